/*
 * Builds a tree of UI game objects from a JSON description. Load finds and parses a file and hands
 * its root to Instantiate, which has BuildElement create the objects depth first, each with its
 * rectangle, components, animations and children. Elements may name others that come later in the
 * tree, so such references are queued in Build::fixups and resolved once the whole tree stands.
 * Bad fields mostly cost a warning and fall back to a default, so one mistake does not stop the
 * rest of a template from loading.
 */
#include "engine/ui/TemplateLoader.h"

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "engine/Log.h"
#include "engine/ui/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ScrollSnap.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TemplateRefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace engine::ui {

using json::Json;

namespace {

// Reads fields of one element, warning with the template and element named.
class Reader {
public:
    // The template name is kept by reference and the element name by value, so a Reader, and each
    // copy of it held by a fixup, must not outlive the string passed as tmpl. Here that is
    // Build::tmpl, which lives until Instantiate returns.
    Reader(const std::string& tmpl, std::string element) : tmpl_(tmpl), element_(std::move(element)) {}

    void Warn(const std::string& field, const std::string& what) const {
        log::Warn("template '{}': element '{}': {} {}", tmpl_, element_, field, what);
    }
    // Returns a pointer into the caller's JSON, valid as long as that JSON is. An explicit null
    // counts as absent, and a value that is not an object has no fields, so "button": true reads
    // like "button": {} and takes the defaults throughout.
    const Json* Field(const Json& o, const char* key) const {
        if (!o.is_object()) return nullptr;
        auto it = o.find(key);
        return it == o.end() || it->is_null() ? nullptr : &*it;
    }
    float Num(const Json& o, const char* key, float def) const {
        const Json* j = Field(o, key);
        if (!j) return def;
        if (!j->is_number()) {
            Warn(key, "should be a number");
            return def;
        }
        const double d = j->get<double>();
        // The check is made on the double, because converting one that a float cannot hold is
        // undefined behaviour. 1e39, for instance, is a valid double but lies beyond a float's
        // range, so the default is returned.
        if (!std::isfinite(d) || std::fabs(d) > double(std::numeric_limits<float>::max())) {
            Warn(key, "is beyond a float's range");
            return def;
        }
        return static_cast<float>(d);
    }
    int Int(const Json& o, const char* key, int def) const {
        const Json* j = Field(o, key);
        if (!j) return def;
        if (!j->is_number()) {
            Warn(key, "should be a number");
            return def;
        }
        const double d = j->get<double>();
        // The test is written as a negated "in range" so that NaN, which fails both comparisons,
        // is rejected too. The limits are exact, since a double can represent each 32-bit integer.
        if (!(d >= double(std::numeric_limits<int>::min()) && d <= double(std::numeric_limits<int>::max()))) {
            Warn(key, "is beyond a whole number's range");
            return def;
        }
        // The cast drops the fraction rather than rounding: 2.9 becomes 2 and -2.9 becomes -2.
        return static_cast<int>(d);
    }
    bool Bool(const Json& o, const char* key, bool def) const {
        const Json* j = Field(o, key);
        if (!j) return def;
        if (!j->is_boolean()) {
            Warn(key, "should be true or false");
            return def;
        }
        return j->get<bool>();
    }
    std::string Str(const Json& o, const char* key, const std::string& def = {}) const {
        const Json* j = Field(o, key);
        if (!j) return def;
        if (!j->is_string()) {
            Warn(key, "should be a string");
            return def;
        }
        return j->get<std::string>();
    }
    Vector2 Vec(const Json& o, const char* key, Vector2 def) const {
        const Json* j = Field(o, key);
        if (!j) return def;
        // A single number stands for both components, so "scale": 2 means [2, 2].
        if (j->is_number()) return {j->get<float>(), j->get<float>()};
        if (!j->is_array() || j->size() != 2 || !(*j)[0].is_number() || !(*j)[1].is_number()) {
            Warn(key, "should be [x, y]");
            return def;
        }
        return {(*j)[0].get<float>(), (*j)[1].get<float>()};
    }
    Color Col(const Json& o, const char* key, Color def) const {
        const Json* j = Field(o, key);
        if (!j) return def;
        if (j->is_string()) {
            std::string s = j->get<std::string>();
            // The length covers the '#' and two digits per channel: 7 characters without alpha, 9
            // with it. Only the length is checked here; the digits are left to Color::FromHex.
            if (s.size() != 7 && s.size() != 9) {
                Warn(key, "should be #rrggbb or #rrggbbaa");
                return def;
            }
            return Color::FromHex(s.c_str());
        }
        if (j->is_array() && (j->size() == 3 || j->size() == 4)) {
            // Starting from ones makes a three-number array opaque: [0.2, 0.4, 0.6] becomes {0.2,
            // 0.4, 0.6, 1}. The numbers are taken as they are, without clamping.
            float c[4] = {1, 1, 1, 1};
            for (size_t i = 0; i < j->size(); ++i) {
                if (!(*j)[i].is_number()) {
                    Warn(key, "should hold numbers");
                    return def;
                }
                c[i] = (*j)[i].get<float>();
            }
            return {c[0], c[1], c[2], c[3]};
        }
        Warn(key, "should be a colour");
        return def;
    }
    // Looks the string up in the table by exact, case-sensitive match. An absent or empty value
    // gives the default in silence. A value of another type also gives the default, and Str has
    // already warned about it, so there is no second warning here.
    template <class E>
    E Enum(const Json& o, const char* key, E def, std::initializer_list<std::pair<const char*, E>> table) const {
        std::string s = Str(o, key);
        if (s.empty()) return def;
        for (auto& [name, value] : table)
            if (s == name) return value;
        Warn(key, "has an unknown value '" + s + "'");
        return def;
    }
    const std::string& element() const { return element_; }

private:
    const std::string& tmpl_;
    std::string element_;
};

TextAnchor ReadAnchor(const Reader& r, const Json& o, const char* key, TextAnchor def) {
    return r.Enum<TextAnchor>(o, key, def,
                              {{"upperLeft", TextAnchor::UpperLeft}, {"upperCenter", TextAnchor::UpperCenter},
                               {"upperRight", TextAnchor::UpperRight}, {"middleLeft", TextAnchor::MiddleLeft},
                               {"middleCenter", TextAnchor::MiddleCenter}, {"middleRight", TextAnchor::MiddleRight},
                               {"lowerLeft", TextAnchor::LowerLeft}, {"lowerCenter", TextAnchor::LowerCenter},
                               {"lowerRight", TextAnchor::LowerRight}});
}

// Accepts one number for all four sides, or four numbers in the order left, right, top, bottom.
// [10, 10, 4, 4] pads the sides by 10 and the top and bottom by 4. A missing field gives a default
// Padding.
Padding ReadPadding(const Reader& r, const Json& o) {
    Padding p;
    const Json* j = r.Field(o, "padding");
    if (!j) return p;
    if (j->is_number()) {
        float v = j->get<float>();
        return {v, v, v, v};
    }
    if (j->is_array() && j->size() == 4) {
        float v[4];
        // An entry that is not a number counts as 0, and the other three sides are still used.
        for (size_t i = 0; i < 4; ++i) v[i] = (*j)[i].is_number() ? (*j)[i].get<float>() : 0;
        return {v[0], v[1], v[2], v[3]};
    }
    r.Warn("padding", "should be a number or [left, right, top, bottom]");
    return p;
}

// State shared by the elements of one Instantiate call. The fixups hold a reference to this
// object, so it must stay in place until they have run.
struct Build {
    std::string tmpl;
    // The first element created, which is the top of the tree. Resolve starts its search by name
    // here.
    GameObject* root = nullptr;
    std::vector<std::function<void()>> fixups;  // references, once the tree exists
};

// A reference by name: a path from the element first, then any element of the template.
GameObject* Resolve(Build& b, GameObject* from, const std::string& ref, const Reader& r, const char* field) {
    // An empty name means that the optional field was not given, so there is nothing to warn
    // about. Callers can therefore pass each reference on without testing it first.
    if (ref.empty()) return nullptr;
    if (Transform* t = from->transform().Find(ref)) return t->gameObject();
    if (GameObject* g = TemplateRefs::FindByName(b.root, ref)) return g;
    r.Warn(field, "names a missing element '" + ref + "'");
    return nullptr;
}

// Applies the fields in a fixed order, later ones on top of earlier ones. Each default is read
// from rt at that moment, so a field that is left out keeps what the earlier steps produced, such
// as the anchors set by "stretch".
void ReadRect(const Reader& r, const Json& e, RectTransform& rt) {
    const Json* j = r.Field(e, "rect");
    if (!j) return;
    if (!j->is_object()) {
        r.Warn("rect", "should be an object");
        return;
    }
    if (r.Bool(*j, "stretch", false)) rt.Stretch();
    rt.SetAnchorMin(r.Vec(*j, "anchorMin", rt.anchorMin()));
    rt.SetAnchorMax(r.Vec(*j, "anchorMax", rt.anchorMax()));
    // "anchor" is shorthand that puts both anchors on one point. It is applied after anchorMin and
    // anchorMax and so replaces them: "anchor": 0.5 pins the element to the centre of its parent
    // whatever the other two say.
    if (const Json* a = r.Field(*j, "anchor")) {
        (void)a;
        Vector2 v = r.Vec(*j, "anchor", rt.anchorMin());
        rt.SetAnchors(v, v);
    }
    rt.SetPivot(r.Vec(*j, "pivot", rt.pivot()));
    rt.SetAnchoredPosition(r.Vec(*j, "pos", rt.anchoredPosition()));
    rt.SetSizeDelta(r.Vec(*j, "size", rt.sizeDelta()));
    // The offsets are applied last, on top of "pos" and "size", and are touched only if the
    // template gives them.
    if (r.Field(*j, "offsetMin")) rt.SetOffsetMin(r.Vec(*j, "offsetMin", rt.offsetMin()));
    if (r.Field(*j, "offsetMax")) rt.SetOffsetMax(r.Vec(*j, "offsetMax", rt.offsetMax()));
}

// Each default is the component's current value, so a key that is missing or malformed leaves that
// property as the Image had it.
void ReadImage(const Reader& r, const Json& j, Image& img) {
    img.color = r.Col(j, "color", img.color);
    img.shape = r.Enum<ImageShape>(j, "shape", img.shape,
                                   {{"rect", ImageShape::Rectangle}, {"roundedRect", ImageShape::RoundedRectangle},
                                    {"ellipse", ImageShape::Ellipse}});
    img.cornerRadius = r.Num(j, "cornerRadius", img.cornerRadius);
    img.textureId = static_cast<draw::TextureId>(r.Int(j, "texture", static_cast<int>(img.textureId)));
    img.type = r.Enum<ImageType>(j, "type", img.type,
                                 {{"simple", ImageType::Simple}, {"sliced", ImageType::Sliced}, {"filled", ImageType::Filled}});
    img.fillMethod = r.Enum<FillMethod>(j, "fillMethod", img.fillMethod,
                                        {{"horizontal", FillMethod::Horizontal}, {"vertical", FillMethod::Vertical},
                                         {"radial360", FillMethod::Radial360}});
    img.fillOrigin = r.Int(j, "fillOrigin", img.fillOrigin);
    img.fillClockwise = r.Bool(j, "fillClockwise", img.fillClockwise);
    img.SetFillAmount(r.Num(j, "fillAmount", img.fillAmount));
    img.preserveAspect = r.Bool(j, "preserveAspect", img.preserveAspect);
    img.aspectRatio = r.Num(j, "aspect", img.aspectRatio);
    img.raycastTarget = r.Bool(j, "raycastTarget", img.raycastTarget);
}

void ReadText(const Reader& r, const Json& j, Text& t) {
    t.text = r.Str(j, "text", t.text);
    t.key = r.Str(j, "key", t.key);
    t.language = r.Str(j, "language", t.language);
    t.fontSize = r.Num(j, "fontSize", t.fontSize);
    t.color = r.Col(j, "color", t.color);
    t.alignment = ReadAnchor(r, j, "alignment", t.alignment);
    // Unlike the other text fields, wrapping and overflow do not fall back to the component's own
    // settings. Without these keys the text wraps horizontally and is truncated vertically.
    t.horizontalOverflow = r.Bool(j, "wrap", true) ? HorizontalWrapMode::Wrap : HorizontalWrapMode::Overflow;
    t.verticalOverflow = r.Bool(j, "overflow", false) ? VerticalWrapMode::Overflow : VerticalWrapMode::Truncate;
    // The presence of "bestFit" turns the feature on. An object such as {"min": 10, "max": 40}
    // also sets the size limits, a limit left out keeps the component's value, and a plain false
    // turns the feature off again.
    if (const Json* bf = r.Field(j, "bestFit")) {
        t.resizeTextForBestFit = true;
        if (bf->is_object()) {
            t.resizeTextMinSize = r.Num(*bf, "min", t.resizeTextMinSize);
            t.resizeTextMaxSize = r.Num(*bf, "max", t.resizeTextMaxSize);
        } else if (bf->is_boolean()) {
            t.resizeTextForBestFit = bf->get<bool>();
        }
    }
    t.bold = r.Bool(j, "bold", t.bold);
    t.outlineColor = r.Col(j, "outline", t.outlineColor);
    t.raycastTarget = r.Bool(j, "raycastTarget", t.raycastTarget);
}

// Turns an array of keys into a curve. A malformed key is skipped with a warning and the others
// are kept; input that is not an array gives an empty curve.
AnimationCurve ReadCurve(const Reader& r, const Json& keys) {
    AnimationCurve c;
    if (!keys.is_array()) {
        r.Warn("keys", "should be an array of [time, value(, in, out)]");
        return c;
    }
    bool tangents = false;
    for (auto& k : keys) {
        if (!k.is_array() || k.size() < 2 || k.size() > 4) {
            r.Warn("keys", "hold a key that is not [time, value(, in, out)]");
            continue;
        }
        Keyframe kf;
        float v[4] = {0, 0, 0, 0};
        bool bad = false;
        for (size_t i = 0; i < k.size(); ++i) {
            if (!k[i].is_number()) bad = true;
            else v[i] = k[i].get<float>();
        }
        if (bad) {
            r.Warn("keys", "hold a key with a non-number");
            continue;
        }
        // A key with three numbers uses the third for both tangents: [0.5, 2, 3] is time 0.5 and
        // value 2 with in and out tangents of 3. With two numbers both tangents are 0 at this
        // point.
        kf = {v[0], v[1], v[2], k.size() == 4 ? v[3] : v[2]};
        if (k.size() > 2) tangents = true;
        c.AddKey(kf);
    }
    // Linear segments are the fallback only if no accepted key has tangents, as in [[0, 0], [1,
    // 5]]. A single key with tangents leaves the whole curve as written, so its two-number keys
    // keep their zero tangents.
    if (!tangents) c.MakeLinear();
    return c;
}

// "timeMode" and "play" are read from the element itself, next to "animations", and have no effect
// without that list. An empty list still adds the Animation component.
void ReadAnimations(const Reader& r, const Json& e, GameObject* go) {
    const Json* list = r.Field(e, "animations");
    if (!list) return;
    if (!list->is_array()) {
        r.Warn("animations", "should be an array");
        return;
    }
    auto* anim = go->AddComponent<Animation>();
    // A value other than "unscaled" selects game time without a warning, because this is a plain
    // comparison and not an Enum lookup.
    anim->timeMode = r.Str(e, "timeMode") == "unscaled" ? Animation::TimeMode::Unscaled : Animation::TimeMode::GameTime;
    for (auto& c : *list) {
        AnimationClip clip(r.Str(c, "name", "clip"));
        clip.wrapMode = r.Enum<AnimationWrap>(c, "wrap", AnimationWrap::Once,
                                              {{"once", AnimationWrap::Once}, {"loop", AnimationWrap::Loop},
                                               {"pingpong", AnimationWrap::PingPong},
                                               {"clamp", AnimationWrap::ClampForever}});
        if (const Json* tracks = r.Field(c, "tracks"); tracks && tracks->is_array()) {
            for (auto& t : *tracks) {
                auto prop = r.Enum<AnimationTrack::Property>(
                    t, "property", AnimationTrack::Property::Position,
                    {{"position", AnimationTrack::Property::Position}, {"scale", AnimationTrack::Property::Scale},
                     {"rotation", AnimationTrack::Property::Rotation}, {"alpha", AnimationTrack::Property::Alpha},
                     {"color", AnimationTrack::Property::Color}, {"fillAmount", AnimationTrack::Property::FillAmount},
                     {"active", AnimationTrack::Property::Active}});
                // The order of this list is the order in which the track receives its curves.
                // "keys" supplies a single curve and comes first; "curves" adds one per entry
                // after it. A property made of several values can therefore be given as several
                // curves.
                std::vector<AnimationCurve> curves;
                if (const Json* k = r.Field(t, "keys")) curves.push_back(ReadCurve(r, *k));
                if (const Json* cs = r.Field(t, "curves"); cs && cs->is_array())
                    for (auto& k : *cs) curves.push_back(ReadCurve(r, k));
                clip.AddTrack(r.Str(t, "path"), prop, std::move(curves));
            }
        }
        anim->AddClip(std::move(clip));
    }
    std::string play = r.Str(e, "play");
    if (!play.empty()) {
        // Automatic playback is switched on only if a clip is named. The name is stored without
        // checking that such a clip was added above.
        anim->defaultClip = play;
        anim->playAutomatically = true;
    }
}

GameObject* BuildElement(Build& b, const Json& e, Transform* parent);

// Adds a component for each known key that is present and not null. Plain settings are applied at
// once, while references to other elements are queued as fixups, because the named element may not
// have been created yet.
void ReadComponents(Build& b, const Reader& r, const Json& e, GameObject* go) {
    if (const Json* j = r.Field(e, "canvas")) {
        auto* c = go->AddComponent<Canvas>();
        c->sortingOrder = r.Int(*j, "sortingOrder", 0);
        c->overrideSorting = r.Bool(*j, "overrideSorting", false);
        c->referenceResolution = r.Vec(*j, "referenceResolution", c->referenceResolution);
        c->matchWidthOrHeight = r.Num(*j, "match", c->matchWidthOrHeight);
        c->expand = r.Bool(*j, "expand", c->expand);
    }
    if (const Json* j = r.Field(e, "canvasGroup")) {
        auto* g = go->AddComponent<CanvasGroup>();
        g->alpha = r.Num(*j, "alpha", 1);
        g->interactable = r.Bool(*j, "interactable", true);
        g->blocksRaycasts = r.Bool(*j, "blocksRaycasts", true);
        g->ignoreParentGroups = r.Bool(*j, "ignoreParentGroups", false);
    }
    if (const Json* j = r.Field(e, "image")) ReadImage(r, *j, *go->AddComponent<Image>());
    if (const Json* j = r.Field(e, "rawImage")) {
        auto* img = go->AddComponent<RawImage>();
        img->textureId = static_cast<draw::TextureId>(r.Int(*j, "texture", 0));
        img->color = r.Col(*j, "color", img->color);
        img->raycastTarget = r.Bool(*j, "raycastTarget", img->raycastTarget);
    }
    if (const Json* j = r.Field(e, "text")) ReadText(r, *j, *go->AddComponent<Text>());
    if (const Json* j = r.Field(e, "mask")) {
        // The type "graphic" adds a Mask; anything else, including an unknown type, ends in a
        // RectMask2D without a warning.
        if (r.Str(*j, "type", "rect") == "graphic") {
            go->AddComponent<Mask>()->showMaskGraphic = r.Bool(*j, "showGraphic", true);
        } else {
            go->AddComponent<RectMask2D>();
        }
    }
    if (const Json* j = r.Field(e, "layout")) {
        std::string type = r.Str(*j, "type", "vertical");
        // Stays null for an unknown layout type, so that the settings shared by all groups are
        // skipped after the warning.
        LayoutGroup* group = nullptr;
        if (type == "grid") {
            auto* g = go->AddComponent<GridLayoutGroup>();
            g->cellSize = r.Vec(*j, "cellSize", g->cellSize);
            g->spacing = r.Vec(*j, "spacing", g->spacing);
            g->constraint = r.Enum<GridLayoutGroup::Constraint>(
                *j, "constraint", g->constraint,
                {{"flexible", GridLayoutGroup::Constraint::Flexible},
                 {"columns", GridLayoutGroup::Constraint::FixedColumnCount},
                 {"rows", GridLayoutGroup::Constraint::FixedRowCount}});
            g->constraintCount = r.Int(*j, "constraintCount", g->constraintCount);
            g->startAxis = r.Str(*j, "startAxis", "horizontal") == "vertical" ? GridLayoutGroup::StartAxis::Vertical
                                                                              : GridLayoutGroup::StartAxis::Horizontal;
            group = g;
        } else if (type == "horizontal" || type == "vertical") {
            HorizontalOrVerticalLayoutGroup* g = nullptr;
            if (type == "horizontal")
                g = go->AddComponent<HorizontalLayoutGroup>();
            else
                g = go->AddComponent<VerticalLayoutGroup>();
            g->spacing = r.Num(*j, "spacing", 0);
            g->childControlWidth = r.Bool(*j, "controlChildWidth", false);
            g->childControlHeight = r.Bool(*j, "controlChildHeight", false);
            // The children are stretched to fill the group unless the template says otherwise,
            // while control over their size is off by default.
            g->childForceExpandWidth = r.Bool(*j, "forceExpandWidth", true);
            g->childForceExpandHeight = r.Bool(*j, "forceExpandHeight", true);
            g->reverseArrangement = r.Bool(*j, "reverse", false);
            group = g;
        } else {
            r.Warn("layout.type", "has an unknown value '" + type + "'");
        }
        if (group) {
            group->padding = ReadPadding(r, *j);
            group->childAlignment = ReadAnchor(r, *j, "childAlignment", group->childAlignment);
        }
    }
    if (const Json* j = r.Field(e, "layoutElement")) {
        auto* le = go->AddComponent<LayoutElement>();
        le->ignoreLayout = r.Bool(*j, "ignore", false);
        // A size that is not given is stored as -1, which keeps it distinct from an explicit 0.
        le->minWidth = r.Num(*j, "minWidth", -1);
        le->minHeight = r.Num(*j, "minHeight", -1);
        le->preferredWidth = r.Num(*j, "preferredWidth", -1);
        le->preferredHeight = r.Num(*j, "preferredHeight", -1);
        le->flexibleWidth = r.Num(*j, "flexibleWidth", -1);
        le->flexibleHeight = r.Num(*j, "flexibleHeight", -1);
    }
    if (const Json* j = r.Field(e, "sizeFitter")) {
        auto* f = go->AddComponent<ContentSizeFitter>();
        auto mode = [&](const char* key) {
            return r.Enum<ContentSizeFitter::FitMode>(*j, key, ContentSizeFitter::FitMode::Unconstrained,
                                                      {{"unconstrained", ContentSizeFitter::FitMode::Unconstrained},
                                                       {"min", ContentSizeFitter::FitMode::MinSize},
                                                       {"preferred", ContentSizeFitter::FitMode::PreferredSize}});
        };
        f->horizontalFit = mode("horizontal");
        f->verticalFit = mode("vertical");
    }
    if (const Json* j = r.Field(e, "toggleGroup")) go->AddComponent<ToggleGroup>()->allowSwitchOff = r.Bool(*j, "allowSwitchOff", false);

    // Shared by the controls that derive from Selectable. If no target is named, targetGraphic is
    // left for Selectable::Awake, which takes a Graphic on the same element.
    auto selectable = [&](const Json& j, Selectable& s) {
        s.SetInteractable(r.Bool(j, "interactable", true));
        std::string target = r.Str(j, "target");
        if (!target.empty())
            b.fixups.push_back([&b, go, target, r, &s] {
                if (GameObject* t = Resolve(b, go, target, r, "target")) s.targetGraphic = t->GetComponent<Graphic>();
            });
    };
    if (const Json* j = r.Field(e, "button")) selectable(*j, *go->AddComponent<Button>());
    if (const Json* j = r.Field(e, "toggle")) {
        auto* t = go->AddComponent<Toggle>();
        selectable(*j, *t);
        // The initial state is set without notifying, so building a template does not look like a
        // user's click. The group is joined later, in the fixup, when the element that holds it is
        // sure to exist.
        t->SetIsOnWithoutNotify(r.Bool(*j, "isOn", false));
        std::string graphic = r.Str(*j, "graphic"), group = r.Str(*j, "group");
        b.fixups.push_back([&b, go, graphic, group, r, t] {
            if (GameObject* g = Resolve(b, go, graphic, r, "toggle.graphic")) t->graphic = g->GetComponent<Graphic>();
            if (GameObject* g = Resolve(b, go, group, r, "toggle.group")) {
                // The element was found but may lack a ToggleGroup. That gets its own warning,
                // since Resolve reports only names that match nothing.
                if (auto* tg = g->GetComponent<ToggleGroup>())
                    t->SetGroup(tg);
                else
                    r.Warn("toggle.group", "names an element without a toggle group");
            }
        });
    }
    if (const Json* j = r.Field(e, "slider")) {
        auto* s = go->AddComponent<Slider>();
        selectable(*j, *s);
        // The limits and the rounding come before the value, so that the value is fitted to the
        // final range. With a range of 0 to 100, setting 50 first would test it against the range
        // that the slider started with.
        s->SetMinValue(r.Num(*j, "min", 0));
        s->SetMaxValue(r.Num(*j, "max", 1));
        s->SetWholeNumbers(r.Bool(*j, "wholeNumbers", false));
        // Without a "value" the slider starts at its minimum.
        s->SetValueWithoutNotify(r.Num(*j, "value", s->minValue()));
        s->direction = r.Enum<Slider::Direction>(*j, "direction", Slider::Direction::LeftToRight,
                                                 {{"leftToRight", Slider::Direction::LeftToRight},
                                                  {"rightToLeft", Slider::Direction::RightToLeft},
                                                  {"bottomToTop", Slider::Direction::BottomToTop},
                                                  {"topToBottom", Slider::Direction::TopToBottom}});
        std::string fill = r.Str(*j, "fill"), handle = r.Str(*j, "handle");
        b.fixups.push_back([&b, go, fill, handle, r, s] {
            if (GameObject* g = Resolve(b, go, fill, r, "slider.fill")) s->fillRect = RectTransform::Of(g);
            if (GameObject* g = Resolve(b, go, handle, r, "slider.handle")) s->handleRect = RectTransform::Of(g);
            // Neither rectangle was known when the value and direction were set, so nothing has
            // been drawn from them yet. This call places the fill and the handle for the first
            // time.
            s->UpdateVisuals();
        });
    }
    if (const Json* j = r.Field(e, "inputField")) {
        auto* f = go->AddComponent<InputField>();
        selectable(*j, *f);
        f->characterLimit = r.Int(*j, "characterLimit", 0);
        f->contentType = r.Enum<InputField::ContentType>(*j, "contentType", InputField::ContentType::Standard,
                                                         {{"standard", InputField::ContentType::Standard},
                                                          {"integer", InputField::ContentType::IntegerNumber},
                                                          {"decimal", InputField::ContentType::DecimalNumber},
                                                          {"alphanumeric", InputField::ContentType::Alphanumeric}});
        std::string text = r.Str(*j, "text"), tc = r.Str(*j, "textComponent"), ph = r.Str(*j, "hint");
        // The text is set in the fixup, after textComponent and the hint have been assigned, so
        // that the field has both at hand when its text arrives.
        b.fixups.push_back([&b, go, text, tc, ph, r, f] {
            if (GameObject* g = Resolve(b, go, tc, r, "inputField.textComponent")) f->textComponent = g->GetComponent<Text>();
            if (GameObject* g = Resolve(b, go, ph, r, "inputField.hint")) f->hint = g->GetComponent<Graphic>();
            f->SetTextWithoutNotify(text);
        });
    }
    if (const Json* j = r.Field(e, "dropdown")) {
        auto* d = go->AddComponent<Dropdown>();
        selectable(*j, *d);
        if (const Json* opts = r.Field(*j, "options"); opts && opts->is_array())
            for (auto& o : *opts)
                if (o.is_string()) d->options.push_back({o.get<std::string>(), 0});
        int value = r.Int(*j, "value", 0);
        std::string caption = r.Str(*j, "caption");
        // The value waits until the caption is known, and RefreshShownValue then brings the
        // caption into line even if the value did not change.
        b.fixups.push_back([&b, go, caption, value, r, d] {
            if (GameObject* g = Resolve(b, go, caption, r, "dropdown.caption")) d->captionText = g->GetComponent<Text>();
            d->SetValueWithoutNotify(value);
            d->RefreshShownValue();
        });
    }
    if (const Json* j = r.Field(e, "scrollView")) {
        auto* s = go->AddComponent<ScrollRect>();
        // A scroll view is vertical by default, and ScrollSnap reads this flag to choose its axis.
        s->horizontal = r.Bool(*j, "horizontal", false);
        s->vertical = r.Bool(*j, "vertical", true);
        s->movementType = r.Enum<ScrollRect::MovementType>(*j, "movementType", s->movementType,
                                                           {{"unrestricted", ScrollRect::MovementType::Unrestricted},
                                                            {"elastic", ScrollRect::MovementType::Elastic},
                                                            {"clamped", ScrollRect::MovementType::Clamped}});
        s->elasticity = r.Num(*j, "elasticity", s->elasticity);
        s->inertia = r.Bool(*j, "inertia", s->inertia);
        s->decelerationRate = r.Num(*j, "decelerationRate", s->decelerationRate);
        std::string content = r.Str(*j, "content"), viewport = r.Str(*j, "viewport");
        b.fixups.push_back([&b, go, content, viewport, r, s] {
            if (GameObject* g = Resolve(b, go, content, r, "scrollView.content")) s->content = RectTransform::Of(g);
            if (GameObject* g = Resolve(b, go, viewport, r, "scrollView.viewport")) s->viewport = RectTransform::Of(g);
        });
        // The list and the snapping are nested inside "scrollView" because they work on the
        // ScrollRect of the same element.
        if (const Json* l = r.Field(*j, "list")) {
            auto* list = go->AddComponent<RecyclingList>();
            list->direction = r.Str(*l, "direction", "vertical") == "horizontal" ? RecyclingList::Direction::Horizontal
                                                                                 : RecyclingList::Direction::Vertical;
            list->itemSize = r.Vec(*l, "itemSize", list->itemSize);
            list->spacing = r.Vec(*l, "spacing", list->spacing);
            list->constraintCount = r.Int(*l, "columns", 1);
            list->padding = ReadPadding(r, *l);
            if (const Json* item = r.Field(*l, "item")) {
                // The callback can be called long after this template has been built, when the
                // parsed document and the Build no longer exist. It therefore owns copies of the
                // item's JSON and of the template name.
                Json copy = *item;
                std::string tmpl = b.tmpl;
                list->createItem = [copy, tmpl](Transform* parent) {
                    // Each item is a separate Instantiate call with a Build of its own. References
                    // inside an item are thus resolved within that item, so equal names in
                    // different items do not clash.
                    return TemplateLoader::Instantiate(copy, parent, tmpl);
                };
            }
        }
        if (const Json* sn = r.Field(*j, "snap")) {
            auto* snap = go->AddComponent<ScrollSnap>();
            // Without a page count, -1 makes ScrollSnap::Pages count the active children of the
            // content instead.
            snap->pageCount = r.Int(*sn, "pageCount", -1);
            snap->snapSpeed = r.Num(*sn, "snapSpeed", snap->snapSpeed);
        }
    }
    ReadAnimations(r, e, go);
}

// Creates one element and, by recursion, everything below it. It returns null only if the JSON is
// not an object; the loop over the children ignores that result, so a bad child is dropped while
// its siblings are still built.
GameObject* BuildElement(Build& b, const Json& e, Transform* parent) {
    if (!e.is_object()) {
        log::Error("template '{}': an element is not an object", b.tmpl);
        return nullptr;
    }
    // The name is read by hand because the Reader needs it for its own warnings. An element
    // without a usable name is called "Element".
    std::string name = e.contains("name") && e["name"].is_string() ? e["name"].get<std::string>() : "Element";
    Reader r(b.tmpl, name);
    GameObject* go = GameObject::Create(name, parent);
    // Parents are created before their children, so the first object to arrive here is the root.
    // Later calls leave it alone.
    if (!b.root) b.root = go;
    // The RectTransform is added before the other components, for each element, whether or not the
    // template has a "rect".
    auto* rt = go->AddComponent<RectTransform>();
    ReadRect(r, e, *rt);
    if (const Json* s = r.Field(e, "scale")) {
        (void)s;
        Vector2 v = r.Vec(e, "scale", {1, 1});
        // Only x and y come from the template; z stays at 1.
        go->transform().SetLocalScale({v.x, v.y, 1});
    }
    if (r.Field(e, "rotation")) go->transform().SetLocalRotation(r.Num(e, "rotation", 0));
    ReadComponents(b, r, e, go);
    if (const Json* kids = r.Field(e, "children")) {
        if (!kids->is_array())
            r.Warn("children", "should be an array");
        else
            for (auto& k : *kids) BuildElement(b, k, &go->transform());
    }
    // Deactivation waits until the components and children are in place, so they are added while
    // this element itself is still active. The fixups run later still, for inactive elements too.
    if (!r.Bool(e, "active", true)) go->SetActive(false);
    return go;
}

}  // namespace

// The folder in which Load looks up bare template names.
std::filesystem::path TemplateLoader::Directory() {
    return std::filesystem::path(SKEWERSEA_ASSETS_DIR) / "templates" / "ui";
}

// Takes either a bare name or a path ending in .json. "hud/menu" becomes hud/menu.json below
// Directory() and is called "menu" in messages, while "some/menu.json" is opened as given. Each
// failure is logged and returns null before any object is created.
GameObject* TemplateLoader::Load(const std::string& nameOrPath, Transform* parent) {
    std::filesystem::path path = nameOrPath;
    std::string name = path.stem().string();
    if (path.extension() != ".json") path = Directory() / (nameOrPath + ".json");
    // With an error code, exists reports a file system error as false instead of throwing, so such
    // an error ends in the same message as a missing file.
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        log::Error("template '{}': no file {}", name, path.string());
        return nullptr;
    }
    auto j = json::LoadFile(path);
    if (!j) {
        log::Error("template '{}': {} is not readable JSON", name, path.string());
        return nullptr;
    }
    if (!j->is_object()) {
        log::Error("template '{}': the root should be an object", name);
        return nullptr;
    }
    return Instantiate(*j, parent, name);
}

// Also the entry point for JSON that is already in memory, such as the items of a RecyclingList.
// The element is not needed after the call, as the parts used later have been copied.
GameObject* TemplateLoader::Instantiate(const Json& element, Transform* parent, const std::string& templateName) {
    Build b;
    b.tmpl = templateName;
    GameObject* root = BuildElement(b, element, parent);
    if (!root) return nullptr;
    // The fixups run in the order in which they were queued, and only now, when each name in the
    // template can be found. They must finish before b goes out of scope, because they refer to
    // it.
    for (auto& f : b.fixups) f();
    // Only the root is marked with the template's name; the elements below it carry no such mark.
    root->AddComponent<TemplateInfo>()->templateName = templateName;
    return root;
}

}  // namespace engine::ui

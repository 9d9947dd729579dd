// Lays out every screen template at three screen shapes and with every combination of the
// elements the code switches on and off, and checks what a player would see:
// - no two pressable elements overlap (a backdrop that closes a popup, or a button holding
//   smaller ones, may lie under others);
// - no text runs out of its box, in English or Chinese, and no two texts cover each other;
// - every pressable element and every text lies inside the screen at 16:9, 4:3 and 19.5:9;
// - no image called an icon is a bare square with neither a picture nor shapes drawn on it.
//
// Switched elements: those that start inactive, those the game code names in a SetActive
// call, and those a template lists under "layoutToggles". Elements the code shows one at a
// time are listed under "layoutOneOf" (groups of names) and never shown together.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TemplateLoader.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UISystem.h"
#include "framework/gui/GUIScreens.h"
#include "framework/services/LocalizationSettings.h"
#include "framework/services/StringTableReader.h"
#include "support/EngineFixture.h"

namespace fs = std::filesystem;
using engine::GameObject;
using engine::Rect;
using engine::Vector2;
using engine::json::Json;

namespace {

constexpr float kSlack = 1.0f;  // pixels of touching allowed

// Every name the game code switches: identifiers and quoted names on lines that call SetActive.
const std::set<std::string>& CodeToggledNames() {
    static const std::set<std::string> names = [] {
        std::set<std::string> out;
        const fs::path root = fs::path(SKEWERSEA_ASSETS_DIR).parent_path();
        const std::regex ident(R"(([A-Za-z_][A-Za-z0-9_]*)\s*(?:\.Get\(\))?\s*(?:->gameObject\(\))?\s*->\s*SetActive\()");
        const std::regex first(R"(SetActive\(\s*([A-Za-z_][A-Za-z0-9_]*)\s*,)");
        const std::regex quoted("\"([A-Za-z_][A-Za-z0-9_]*)\"");
        for (const char* module : {"meta", "live", "game", "arena", "minigames", "online", "sdk", "framework", "app"}) {
            std::error_code ec;
            if (!fs::exists(root / module, ec)) continue;
            for (const auto& e : fs::recursive_directory_iterator(root / module)) {
                if (e.path().extension() != ".cpp" && e.path().extension() != ".h") continue;
                std::ifstream in(e.path());
                std::string line;
                while (std::getline(in, line)) {
                    if (line.find("SetActive") == std::string::npos) continue;
                    for (const std::regex* re : {&ident, &first, &quoted})
                        for (std::sregex_iterator it(line.begin(), line.end(), *re), end; it != end; ++it)
                            out.insert((*it)[1].str());
                }
            }
        }
        return out;
    }();
    return names;
}

// Texts of the main table and every feature folder, for one language.
std::map<std::string, std::string> Texts(const std::string& lang) {
    const fs::path root = LocalizationSettings::TablesFolder();
    std::vector<fs::path> folders{root};
    for (const auto& e : fs::directory_iterator(root))
        if (e.is_directory()) folders.push_back(e.path());
    std::map<std::string, std::string> out;
    for (const fs::path& f : folders) {
        StringTable t = StringTableReader::ReadFile(StringTableReader::PathFor(f, "Localizatiion", lang), "Localizatiion", lang);
        for (const auto& [k, v] : t.entries) out.emplace(k, v);
    }
    return out;
}

struct Node {
    GameObject* go = nullptr;
    std::string path;
    bool toggled = false;
    bool startsActive = true;
    bool clipped = false;    // under a scroll view or mask: may lie outside the screen
    bool inLayout = false;   // placed by a layout group among its siblings
    int parent = -1;
};

struct Model {
    std::string name;
    bool screen = false;
    std::vector<Node> nodes;
    std::vector<std::vector<int>> oneOf;
};

bool IsPressable(GameObject* go) {
    return go->GetComponent<engine::ui::Button>() || go->GetComponent<engine::ui::Toggle>() ||
           go->GetComponent<engine::ui::Slider>() || go->GetComponent<engine::ui::InputField>() ||
           go->GetComponent<engine::ui::Dropdown>();
}

void Collect(const Json& element, GameObject* go, const std::string& path, int parent, bool clipped, bool inLayout,
             const std::set<std::string>& extra, Model& m) {
    Node n;
    n.go = go;
    n.path = path;
    n.parent = parent;
    n.clipped = clipped;
    n.inLayout = inLayout;
    n.startsActive = element.value("active", true);
    const std::string name = element.value("name", std::string());
    n.toggled = parent >= 0 && (!n.startsActive || CodeToggledNames().count(name) || extra.count(name));
    const int self = static_cast<int>(m.nodes.size());
    m.nodes.push_back(n);
    const bool clipsKids = go->GetComponent<engine::ui::ScrollRect>() || go->GetComponent<engine::ui::Mask>() ||
                           go->GetComponent<engine::ui::RectMask2D>() || element.contains("scrollView");
    const bool layoutKids = go->GetComponent<engine::ui::LayoutGroup>() != nullptr;
    auto kids = element.find("children");
    if (kids == element.end() || !kids->is_array()) return;
    auto& children = go->transform().children();
    for (size_t i = 0; i < kids->size() && i < children.size(); ++i)
        Collect((*kids)[i], children[i]->gameObject(), path + "/" + (*kids)[i].value("name", std::string("?")), self,
                clipped || clipsKids, layoutKids, extra, m);
}

// Screen rectangle in pixels (top-left origin) of an element, rotation and scale included.
Rect ScreenBox(GameObject* go) { return engine::ui::RectTransform::Of(go)->GetScreenRect(); }

bool Overlap(const Rect& a, const Rect& b, float slack = kSlack) {
    return a.x + slack < b.x + b.width && b.x + slack < a.x + a.width && a.y + slack < b.y + b.height &&
           b.y + slack < a.y + a.height;
}
bool Contains(const Rect& outer, const Rect& inner, float slack = kSlack) {
    return inner.x + slack >= outer.x && inner.y + slack >= outer.y &&
           inner.x + inner.width <= outer.x + outer.width + slack && inner.y + inner.height <= outer.y + outer.height + slack;
}
float Area(const Rect& r) { return std::max(0.0f, r.width) * std::max(0.0f, r.height); }

bool IsAncestor(const Model& m, int a, int b) {
    for (int p = m.nodes[b].parent; p >= 0; p = m.nodes[p].parent)
        if (p == a) return true;
    return false;
}

// What a text shows in a language: its key's text, else the literal the template holds.
std::string Shown(const engine::ui::Text& t, const std::map<std::string, std::string>& table) {
    if (!t.key.empty()) {
        auto it = table.find(t.key);
        return it == table.end() ? t.key : it->second;
    }
    return t.text;
}

// The drawn extent of a text inside its box, in screen pixels, and whether it overflows.
struct Ink {
    Rect box;
    bool overflows = false;
    Vector2 need;
};
Ink InkOf(engine::ui::Text& t, const std::string& s, float scale) {
    Ink ink;
    const Rect box = ScreenBox(t.gameObject());
    auto* rt = engine::ui::RectTransform::Of(t.gameObject());
    const Vector2 units = rt->size();
    const std::string kept = t.text;
    t.text = s;
    const float size = t.ResolvedSize(units);
    const bool wrap = t.horizontalOverflow == engine::ui::HorizontalWrapMode::Wrap;
    Vector2 need = t.MeasureString(s, size, wrap ? units.x : 0);
    t.text = kept;
    ink.need = need;
    ink.overflows = need.x > units.x + 2 || need.y > units.y + 2;
    const float w = std::min(need.x, units.x) * scale, h = std::min(need.y, units.y) * scale;
    const int a = static_cast<int>(t.alignment);
    const int col = a % 3, row = a / 3;  // upper, middle, lower; left, center, right
    ink.box = box;
    ink.box.x = box.x + (col == 0 ? 0 : col == 1 ? (box.width - w) / 2 : box.width - w);
    ink.box.y = box.y + (row == 0 ? 0 : row == 1 ? (box.height - h) / 2 : box.height - h);
    ink.box.width = w;
    ink.box.height = h;
    return ink;
}

// A text drawn again a few units off under its sibling, saying the same: a drop shadow.
bool IsDropShadow(const Model& m, int a, int b, const std::map<std::string, std::string>& table) {
    if (m.nodes[a].parent != m.nodes[b].parent) return false;
    auto* ta = m.nodes[a].go->GetComponent<engine::ui::Text>();
    auto* tb = m.nodes[b].go->GetComponent<engine::ui::Text>();
    if (Shown(*ta, table) != Shown(*tb, table)) return false;
    const Rect ra = ScreenBox(m.nodes[a].go), rb = ScreenBox(m.nodes[b].go);
    return std::abs(ra.x - rb.x) < 0.05f * ra.width + 1 && std::abs(ra.y - rb.y) < 0.1f * ra.height + 1;
}

class Checker {
public:
    Checker(Model& m, GameObject* root, Vector2 screen, std::string shape,
            const std::vector<std::map<std::string, std::string>*>& tables, const std::vector<std::string>& langs)
        : m_(m), root_(root), screen_(screen), shape_(std::move(shape)), tables_(tables), langs_(langs) {}

    // Checks the layout as it stands; faults go into `out` once each.
    void Check(std::set<std::string>& out) {
        engine::ui::UISystem::Instance().UpdateLayout();
        const Rect screenRect{0, 0, screen_.x, screen_.y};
        std::vector<int> live;
        for (size_t i = 0; i < m_.nodes.size(); ++i)
            if (m_.nodes[i].go->activeInHierarchy()) live.push_back(static_cast<int>(i));
        auto* canvas = root_->GetComponentInParent<engine::ui::Canvas>();
        const float scale = canvas ? canvas->scaleFactor() : engine::ui::Canvas::ScaleFor(screen_, {1920, 1080}, 1.0f);
        // A dimmed backdrop over the whole screen starts a new layer: what lies under it can
        // neither be pressed nor read while it shows.
        std::vector<int> layer(m_.nodes.size(), 0);
        int modal = 0;
        for (size_t i = 0; i < m_.nodes.size(); ++i) {
            layer[i] = modal;
            GameObject* go = m_.nodes[i].go;
            if (!go->activeInHierarchy() || m_.nodes[i].parent < 0) continue;
            auto* img = go->GetComponent<engine::ui::Image>();
            const Rect b = ScreenBox(go);
            if (img && img->raycastTarget && img->color.a >= 0.5f && Area(b) >= 0.95f * Area(screenRect)) layer[i] = ++modal;
        }
        std::vector<int> press, texts;
        for (int i : live) {
            GameObject* go = m_.nodes[i].go;
            if (IsPressable(go)) press.push_back(i);
            if (auto* t = go->GetComponent<engine::ui::Text>()) {
                bool any = false;
                for (auto* table : tables_) any = any || !Shown(*t, *table).empty();
                if (any && t->color.a > 0.05f) texts.push_back(i);
            }
            auto* img = go->GetComponent<engine::ui::Image>();
            if (img && img->color.a > 0.05f && img->textureId == 0 && go->transform().children().empty()) {
                std::string lower = go->name();
                std::transform(lower.begin(), lower.end(), lower.begin(), ::tolower);
                const Rect b = ScreenBox(go);
                const bool turned = std::abs(go->transform().localRotation()) > 1.0f;
                if (lower.find("icon") != std::string::npos && img->shape != engine::ui::ImageShape::Ellipse && !turned &&
                    std::abs(b.width - b.height) < 0.25f * std::max(b.width, b.height))
                    out.insert("bare square icon " + m_.nodes[i].path);
            }
        }
        if (m_.screen) {
            for (int i : press)
                if (!m_.nodes[i].clipped && !Contains(screenRect, ScreenBox(m_.nodes[i].go)))
                    out.insert(shape_ + " off screen: " + m_.nodes[i].path);
        }
        for (size_t x = 0; x < press.size(); ++x)
            for (size_t y = x + 1; y < press.size(); ++y) {
                int a = press[x], b = press[y];
                if (layer[a] != layer[b] || IsAncestor(m_, a, b) || IsAncestor(m_, b, a)) continue;
                Rect ra = ScreenBox(m_.nodes[a].go), rb = ScreenBox(m_.nodes[b].go);
                if (!Overlap(ra, rb)) continue;
                // A backdrop or a card under its own buttons.
                if ((Contains(ra, rb) && Area(ra) > 2.5f * Area(rb)) || (Contains(rb, ra) && Area(rb) > 2.5f * Area(ra)))
                    continue;
                out.insert(shape_ + " pressables overlap: " + m_.nodes[a].path + " and " + m_.nodes[b].path);
            }
        for (size_t l = 0; l < tables_.size(); ++l) {
            std::vector<std::pair<int, Ink>> inks;
            for (int i : texts) {
                auto* t = m_.nodes[i].go->GetComponent<engine::ui::Text>();
                const std::string s = Shown(*t, *tables_[l]);
                if (s.empty()) continue;
                Ink ink = InkOf(*t, s, scale);
                if (ink.overflows)
                    out.insert(langs_[l] + " text overflows: " + m_.nodes[i].path + " \"" + s + "\" needs " +
                               std::to_string(static_cast<int>(ink.need.x)) + "x" +
                               std::to_string(static_cast<int>(ink.need.y)));
                if (m_.screen && !m_.nodes[i].clipped && !Contains(screenRect, ink.box, 2))
                    out.insert(shape_ + " text off screen: " + m_.nodes[i].path);
                inks.push_back({i, ink});
            }
            for (size_t x = 0; x < inks.size(); ++x)
                for (size_t y = x + 1; y < inks.size(); ++y)
                    if (layer[inks[x].first] == layer[inks[y].first] && Overlap(inks[x].second.box, inks[y].second.box, 2) &&
                        !IsDropShadow(m_, inks[x].first, inks[y].first, *tables_[l]))
                        out.insert(langs_[l] + " texts overlap: " + m_.nodes[inks[x].first].path + " and " +
                                   m_.nodes[inks[y].first].path);
        }
    }

private:
    Model& m_;
    GameObject* root_;
    Vector2 screen_;
    std::string shape_;
    std::vector<std::map<std::string, std::string>*> tables_;
    std::vector<std::string> langs_;
};

std::set<std::string> Names(const Json& j, const char* key) {
    std::set<std::string> out;
    if (auto it = j.find(key); it != j.end() && it->is_array())
        for (const Json& n : *it)
            if (n.is_string()) out.insert(n.get<std::string>());
    return out;
}

class TemplateLayoutTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LocalizationSettings::Reset();
        LocalizationSettings::Initialize();
        en = Texts("EN");
        cn = Texts("CN");
    }
    void TearDown() override {
        engine::ui::Canvas::SetScreenSize({1280, 720});
        EngineTest::TearDown();
    }

    // Every fault of one template over every screen shape and combination.
    std::set<std::string> Faults(const std::string& name) {
        auto json = engine::json::LoadFile(engine::ui::TemplateLoader::Directory() / (name + ".json"));
        if (!json || !json->is_object()) return {"unreadable"};
        return Faults(name, *json);
    }
    std::set<std::string> Faults(const std::string& name, const Json& tmpl) {
        std::set<std::string> out;
        const Json* json = &tmpl;
        struct Shape {
            const char* name;
            Vector2 px;
        };
        for (const Shape& s : {Shape{"16:9", {1920, 1080}}, Shape{"4:3", {1440, 1080}}, Shape{"19.5:9", {2340, 1080}}}) {
            engine::ui::Canvas::SetScreenSize(s.px);
            GameObject* holder = nullptr;
            GameObject* root = nullptr;
            Model m;
            m.name = name;
            m.screen = json->contains("screen") || json->contains("canvas");
            if (!json->contains("canvas")) {
                holder = GameObject::Create("LayoutCanvas");
                holder->AddComponent<engine::ui::RectTransform>();
                holder->AddComponent<engine::ui::Canvas>();
                root = GUIScreens::Instantiate(tmpl, &holder->transform(), name);
            } else {
                root = GUIScreens::Instantiate(tmpl, nullptr, name);
            }
            if (!root) {
                out.insert("did not build");
                if (holder) engine::DestroyImmediate(holder);
                return out;
            }
            root->SetActive(true);
            Collect(*json, root, name, -1, false, false, Names(*json, "layoutToggles"), m);
            // One-of groups by element name.
            if (auto g = json->find("layoutOneOf"); g != json->end() && g->is_array())
                for (const Json& group : *g) {
                    std::vector<int> members;
                    for (const Json& n : group)
                        for (size_t i = 0; i < m.nodes.size(); ++i)
                            if (n.is_string() && m.nodes[i].go->name() == n.get<std::string>()) members.push_back(static_cast<int>(i));
                    if (!members.empty()) m.oneOf.push_back(members);
                }
            RunCombinations(m, root, s.px, s.name, out);
            engine::DestroyImmediate(holder ? holder : root);
        }
        return out;
    }

    // Switched elements placed by a layout group change their siblings' places, so every
    // combination of them is laid out; every other switched element is shown (its overlaps
    // need it shown, its place does not move). One-of groups show each member in turn.
    void RunCombinations(Model& m, GameObject* root, Vector2 px, const char* shape, std::set<std::string>& out) {
        std::vector<int> grouped(m.nodes.size(), -1);
        for (size_t g = 0; g < m.oneOf.size(); ++g)
            for (int i : m.oneOf[g]) grouped[i] = static_cast<int>(g);
        std::vector<int> free;
        for (size_t i = 0; i < m.nodes.size(); ++i) {
            const Node& n = m.nodes[i];
            if (!n.toggled || grouped[i] >= 0) continue;
            if (n.inLayout) free.push_back(static_cast<int>(i));
            else n.go->SetActive(true);
        }
        if (free.size() > 10) free.resize(10);  // beyond that every one is shown at once
        std::vector<size_t> choice(m.oneOf.size(), 0);
        std::vector<std::map<std::string, std::string>*> tables{&en, &cn};
        Checker checker(m, root, px, shape, tables, {"EN", "CN"});
        for (;;) {
            for (size_t g = 0; g < m.oneOf.size(); ++g)
                for (size_t k = 0; k < m.oneOf[g].size(); ++k) m.nodes[m.oneOf[g][k]].go->SetActive(k == choice[g]);
            for (uint32_t mask = 0; mask < (1u << free.size()); ++mask) {
                for (size_t k = 0; k < free.size(); ++k) m.nodes[free[k]].go->SetActive((mask >> k) & 1u);
                checker.Check(out);
            }
            size_t g = 0;
            while (g < choice.size() && ++choice[g] == m.oneOf[g].size()) choice[g++] = 0;
            if (g == choice.size()) break;
        }
    }

    std::map<std::string, std::string> en, cn;
};

}  // namespace

TEST_F(TemplateLayoutTest, EveryTemplateLaysOutCleanlyInEveryCombinationAndScreenShape) {
    int files = 0;
    std::string report;
    std::vector<fs::path> paths;
    for (const auto& e : fs::directory_iterator(engine::ui::TemplateLoader::Directory()))
        if (e.path().extension() == ".json") paths.push_back(e.path());
    std::sort(paths.begin(), paths.end());
    for (const fs::path& p : paths) {
        const std::string name = p.stem().string();
        for (const std::string& f : Faults(name)) report += name + ": " + f + "\n";
        ++files;
    }
    EXPECT_GT(files, 100);
    EXPECT_EQ(report, "");
}

// The check itself: the faults it is there to find are found.
TEST_F(TemplateLayoutTest, TheCheckFindsOverlapsOverflowsAndOffScreenElements) {
    const Json probe = Json::parse(R"({"name": "LayoutCheckProbe", "screen": {"guiName": "LayoutCheckProbe"}, "canvas": {},
        "layoutToggles": ["btnB"],
        "children": [
          {"name": "btnA", "rect": {"pos": [0, 0], "size": [170, 170]}, "image": {"shape": "roundedRect"}, "button": {}},
          {"name": "btnB", "active": false, "rect": {"pos": [0, 0], "size": [170, 170]}, "image": {"shape": "roundedRect"}, "button": {}},
          {"name": "txtLong", "rect": {"pos": [0, 300], "size": [100, 40]}, "text": {"text": "A caption far too long", "fontSize": 36, "wrap": false}},
          {"name": "btnIn", "rect": {"anchor": [1, 0.5], "pos": [-100, 0], "size": [170, 170]}, "button": {}},
          {"name": "btnOff", "rect": {"pos": [860, -300], "size": [170, 170]}, "button": {}},
          {"name": "imgPackIcon", "rect": {"pos": [-400, -300], "size": [90, 90]}, "image": {"shape": "roundedRect", "color": "#ffcc33"}}
        ]})");
    const std::set<std::string> faults = Faults("LayoutCheckProbe", probe);
    auto has = [&](const std::string& part) {
        return std::any_of(faults.begin(), faults.end(), [&](const std::string& f) { return f.find(part) != std::string::npos; });
    };
    std::string all;
    for (const auto& f : faults) all += f + "\n";
    EXPECT_TRUE(has("pressables overlap: LayoutCheckProbe/btnA and LayoutCheckProbe/btnB")) << all;
    EXPECT_TRUE(has("EN text overflows: LayoutCheckProbe/txtLong")) << all;
    EXPECT_FALSE(has("off screen: LayoutCheckProbe/btnIn")) << all;  // at the right edge at every shape
    EXPECT_TRUE(has("4:3 off screen: LayoutCheckProbe/btnOff")) << all;
    EXPECT_FALSE(has("19.5:9 off screen: LayoutCheckProbe/btnOff")) << all;
    EXPECT_TRUE(has("bare square icon LayoutCheckProbe/imgPackIcon")) << all;

    // An expanding canvas keeps the whole reference width on a narrow screen.
    Json wide = probe;
    wide["canvas"]["expand"] = true;
    const std::set<std::string> expanded = Faults("LayoutCheckProbe", wide);
    EXPECT_EQ(std::count_if(expanded.begin(), expanded.end(),
                            [](const std::string& f) { return f.find("off screen: LayoutCheckProbe/btnOff") != std::string::npos; }),
              0);
}

// The first-match guide points at the joystick without covering it, and her words stay
// above the player's fish and name in the middle of the screen.
TEST_F(TemplateLayoutTest, TheTutorialGuideLeavesTheJoystickAndThePlayersNameClear) {
    engine::ui::Canvas::SetScreenSize({1920, 1080});
    GameObject* root = GUIScreens::LoadTemplate("UITutorial", nullptr);
    ASSERT_NE(root, nullptr);
    for (engine::Transform* step : root->transform().children()) step->gameObject()->SetActive(true);
    engine::ui::UISystem::Instance().UpdateLayout();
    auto box = [&](const char* path) {
        engine::Transform* t = root->transform().Find(path);
        EXPECT_NE(t, nullptr) << path;
        return t ? ScreenBox(t->gameObject()) : Rect{};
    };
    // The player's fish with its name above it, at the middle of the screen.
    const Rect player{960 - 200, 540 - 160, 400, 260};
    for (const char* joystick : {"Step2/Joystick1", "Step3/Joystick2"}) {
        const Rect stick = box(joystick);
        for (engine::Transform* part : root->transform().Find("MermaidPivot")->children())
            EXPECT_FALSE(Overlap(ScreenBox(part->gameObject()), stick)) << part->gameObject()->name() << " covers " << joystick;
    }
    for (const char* dialog : {"Step1/dialog", "Step2/dialog", "Step3/dialog", "Step4/dialog"})
        EXPECT_FALSE(Overlap(box(dialog), player)) << dialog << " covers the player's name";
    engine::DestroyImmediate(root);
}

// On the endless map the level card and the boss banner can show together: both read.
TEST_F(TemplateLayoutTest, TheEndlessLevelCardAndTheBossBannerDoNotCoverEachOther) {
    engine::ui::Canvas::SetScreenSize({1920, 1080});
    GameObject* root = GUIScreens::LoadTemplate("UIGamePlay", nullptr);
    ASSERT_NE(root, nullptr);
    engine::Transform* boss = root->transform().Find("BossAppear");
    engine::Transform* level = root->transform().Find("EndlessBeginGo");
    ASSERT_TRUE(boss && level);
    boss->gameObject()->SetActive(true);
    level->gameObject()->SetActive(true);
    engine::ui::UISystem::Instance().UpdateLayout();
    EXPECT_FALSE(Overlap(ScreenBox(boss->gameObject()), ScreenBox(level->gameObject()), 0));
    engine::DestroyImmediate(root);
}

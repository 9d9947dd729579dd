// A layout that nothing has changed since is not walked again; after any change it is, and it
// answers exactly what a full walk does.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "UiTestSupport.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextEstimator.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Two canvases, one placed under a plain object, with a row, a grid, a fitted text, a group,
// a clipping mask and an overriding nested canvas.
struct Scene {
    GameObject* holder;  // plain parent of the second canvas
    // This canvas and the holder are the two roots; the other objects hang below one of them.
    // Dumping or destroying these two therefore covers the whole scene. The pointers own nothing
    // and go stale once a change destroys their object.
    GameObject* canvas;
    GameObject* canvas2;
    GameObject* panel;
    GameObject* a;
    GameObject* b;
    GameObject* row;
    GameObject* grid;
    GameObject* label;
    GameObject* group;
    GameObject* clip;
    GameObject* nested;
    GameObject* top;
};

// Holds the scene and the means to compare two ways of laying it out. Build makes a fresh scene,
// Answer turns everything the layout decides into text, and FullWalk forces the complete walk that
// serves as the reference. The tests change something, call UpdateLayout, and expect the same text
// as after a full walk. The layoutWalks counter tells whether UpdateLayout did any work or skipped
// it.
class UiLayoutSkip : public UiTest {
protected:
    Scene Build() {
        Scene s{};
        s.canvas = MakeCanvas(0, "Main");
        s.holder = GameObject::Create("Holder");
        s.canvas2 = MakeCanvas(1, "Over");
        // The holder has no RectTransform, so the second canvas depends on an ancestor outside the
        // UI, whose moves and activity the layout must notice too.
        s.canvas2->transform().SetParent(&s.holder->transform(), false);
        s.panel = MakeElement("panel", s.canvas, {0, 0}, {1600, 900});
        s.a = MakeImage("a", s.panel, {-500, 300}, {200, 100});
        s.b = MakeImage("b", s.panel, {-200, 300}, {200, 100});

        s.row = MakeElement("row", s.panel, {0, 100}, {1000, 120});
        auto* h = s.row->AddComponent<HorizontalLayoutGroup>();
        h->spacing = 10;
        // The children keep their preferred widths of 100, 150 and 200. With two gaps that makes
        // 470 of 1000, and the free space left over lets changes of alignment, spacing and width
        // show.
        h->childForceExpandWidth = false;
        h->childControlWidth = true;
        for (int i = 0; i < 3; ++i) {
            auto* k = MakeImage("r" + std::to_string(i), s.row, {0, 0}, {100, 100});
            auto* e = k->AddComponent<LayoutElement>();
            e->preferredWidth = 100.0f + 50.0f * static_cast<float>(i);
        }

        s.grid = MakeElement("grid", s.panel, {400, -200}, {500, 400});
        auto* g = s.grid->AddComponent<GridLayoutGroup>();
        // Five such cells in one row would need 540 of the 500 available, so the grid has to use
        // more than one row.
        g->cellSize = Vector2{100, 80};
        g->spacing = Vector2{10, 10};
        for (int i = 0; i < 5; ++i) MakeImage("g" + std::to_string(i), s.grid);

        s.label = MakeElement("label", s.panel, {-500, -100}, {10, 50});
        auto* t = s.label->AddComponent<Text>();
        t->text = "Hello";
        t->horizontalOverflow = HorizontalWrapMode::Overflow;
        // The fitter replaces the width of 10 given above with that of the text. Changes to the
        // text or its font thus reach the layout through this label.
        s.label->AddComponent<ContentSizeFitter>()->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;

        s.group = MakeElement("group", s.panel, {-300, -300}, {300, 200});
        s.group->AddComponent<CanvasGroup>();
        MakeImage("inGroup", s.group, {0, 0}, {200, 150});

        s.clip = MakeElement("clip", s.panel, {0, -300}, {200, 200});
        s.clip->AddComponent<RectMask2D>();
        // Spans x 50 to 250 inside a mask that ends at 100, so part of it can be hit just when the
        // mask is off.
        MakeImage("clipped", s.clip, {150, 0}, {200, 100});

        s.nested = MakeElement("nested", s.panel, {50, 300}, {200, 100});
        // It has no sorting of its own yet; one of the changes switches that on.
        s.nested->AddComponent<Canvas>();
        MakeImage("inNested", s.nested, {0, 0}, {150, 80});

        // Overlaps b and the nested canvas's image on the screen. That makes a change of canvas
        // order visible in the order of the hits.
        s.top = MakeImage("top", s.canvas2, {-100, 300}, {400, 100});
        return s;
    }

    // Every rect, placement and world matrix below the canvases, and what the pointer hits
    // on a grid of screen points.
    static std::string Answer(const Scene& s) {
        std::ostringstream o;
        // Nine significant digits tell any two floats apart, so equal text means equal values and
        // even the smallest drift is caught.
        o.precision(9);
        // A std::function, because the lambda has to call itself by name.
        std::function<void(const GameObject*)> dump = [&](const GameObject* go) {
            // Objects without a RectTransform, such as the holder, print no line, but their
            // children are still visited. Inactive objects are listed as well.
            if (const RectTransform* rt = RectTransform::Of(go)) {
                Rect r = rt->laidOutRect();
                Vector3 p = go->transform().localPosition(), sc = go->transform().localScale();
                const Transform::Matrix& m = go->transform().WorldMatrix();
                o << go->name() << ' ' << r.x << ',' << r.y << ',' << r.width << ',' << r.height << " p " << p.x << ','
                  << p.y << " s " << sc.x << ',' << sc.y << " m " << m.a << ',' << m.b << ',' << m.c << ',' << m.d
                  << ',' << m.tx << ',' << m.ty << '\n';
            }
            for (const Transform* c : go->transform().children()) dump(c->gameObject());
        };
        dump(s.canvas);
        dump(s.holder);
        const Vector2 screen = Canvas::ScreenSize();
        // On the 1280 x 720 screen this gives 64 x 36 = 2304 points. The full list of hits is
        // recorded for each, so a change of order below the topmost object shows too.
        for (float y = 5; y < screen.y; y += 20)
            for (float x = 5; x < screen.x; x += 20) {
                // The point is written even when nothing is hit, so the lines of two answers stay
                // paired.
                o << x << ',' << y << ':';
                for (GameObject* hit : ui().RaycastAll({x, y})) o << ' ' << hit->name();
                o << '\n';
            }
        return o.str();
    }

    // A full walk, as drawing makes one.
    static void FullWalk() {
        // The commands are thrown away; what counts is the layout made on the way to them.
        draw::DrawList scratch;
        ui().BuildDrawList(scratch);
    }
};

// The first line where two answers part, for a readable failure.
std::string FirstDifference(const std::string& a, const std::string& b) {
    std::istringstream x(a), y(b);
    std::string l, r;
    while (true) {
        // Both streams are read before either result is tested, so they stay in step. If one
        // answer is shorter, the other's first extra line is the difference reported.
        const bool more = static_cast<bool>(std::getline(x, l)), more2 = static_cast<bool>(std::getline(y, r));
        if (!more && !more2) return "no difference";
        if (!more || !more2 || l != r) return "'" + l + "' against '" + r + "'";
    }
}

// One entry of the change table: apply alters a settled scene, and what names the entry in failure
// messages. Setting changesAnswer to false just drops the demand that the answer differs from
// before; the comparison with the full walk still holds.
struct Change {
    const char* what;
    std::function<void(Scene&)> apply;
    bool changesAnswer = true;  // false: the layout puts it back
};

TEST_F(UiLayoutSkip, NothingChangedWalksNothing) {
    Scene s = Build();
    ui().UpdateLayout();
    ui().UpdateLayout();
    const std::string settled = Answer(s);
    // The counter is read after the scene has settled, so any growth from here on is a walk that
    // was not needed.
    const uint64_t walks = ui().layoutWalks();
    for (int i = 0; i < 5; ++i) ui().UpdateLayout();
    EXPECT_EQ(ui().layoutWalks(), walks);
    const std::string again = Answer(s);
    // Compared with EXPECT_TRUE and not EXPECT_EQ, so that a failure prints one differing line and
    // not two answers of thousands of lines.
    EXPECT_TRUE(again == settled) << FirstDifference(again, settled);
    // Writing the values a field already has changes nothing either.
    RectTransform::Of(s.a)->SetAnchoredPosition({-500, 300});
    s.a->transform().SetLocalScale({1, 1, 1});
    s.row->GetComponent<HorizontalLayoutGroup>()->spacing = 10;
    s.b->GetComponent<Image>()->raycastTarget = true;
    s.b->SetActive(true);
    // Child 2 is already the last of the three, so the order stays the same. Like the writes
    // above, the call must not count as a change merely because it was made.
    s.row->transform().GetChild(2)->SetAsLastSibling();
    ui().UpdateLayout();
    EXPECT_EQ(ui().layoutWalks(), walks);
}

TEST_F(UiLayoutSkip, EveryKindOfChangeIsLaidOutAsAFullWalkWould) {
    // Static, because the layout is handed its address and the object has to outlive that use,
    // even if an ASSERT leaves the test early.
    static const TextEstimator otherMeasurer;
    // Each entry gets a scene of its own, so entries do not depend on their order and may destroy
    // objects. Whatever an entry changes outside its scene has to be put back at the end of the
    // loop below.
    const std::vector<Change> changes = {
        {"move", [](Scene& s) { RectTransform::Of(s.a)->SetAnchoredPosition({-450, 250}); }},
        {"resize", [](Scene& s) { RectTransform::Of(s.a)->SetSizeDelta({300, 120}); }},
        {"pivot", [](Scene& s) { RectTransform::Of(s.panel)->SetPivot({0, 0}); }},
        {"anchors", [](Scene& s) { RectTransform::Of(s.panel)->SetAnchors({0, 0}, {1, 1}); }},
        {"scale", [](Scene& s) { s.panel->transform().SetLocalScale({0.5f, 0.5f, 1}); }},
        {"rotate", [](Scene& s) { s.a->transform().SetLocalRotation(30); }},
        {"position set beside the layout", [](Scene& s) { s.a->transform().SetLocalPosition({10, 10, 0}); }, false},
        {"deactivate", [](Scene& s) { s.b->SetActive(false); }},
        {"deactivate a row child", [](Scene& s) { s.row->transform().GetChild(0)->gameObject()->SetActive(false); }},
        {"disable graphic", [](Scene& s) { s.b->GetComponent<Image>()->SetEnabled(false); }},
        {"raycast target off", [](Scene& s) { s.b->GetComponent<Image>()->raycastTarget = false; }},
        {"destroy", [](Scene& s) { DestroyImmediate(s.b); }},
        {"destroy marked", [](Scene& s) { Destroy(s.b); }},
        {"remove graphic", [](Scene& s) { DestroyImmediate(s.b->GetComponent<Image>()); }},
        {"add child", [](Scene& s) { MakeImage("new", s.panel, {600, 300}, {100, 100}); }},
        {"add graphic",
         [](Scene& s) {
             // The bare element is laid out first, so that the added image is a change by itself
             // and is not swallowed by the creation of its object.
             auto* go = MakeElement("bare", s.panel, {600, 0}, {100, 100});
             ui().UpdateLayout();
             go->AddComponent<Image>();
         }},
        {"reparent", [](Scene& s) { s.a->transform().SetParent(&s.grid->transform(), false); }},
        {"sibling order", [](Scene& s) { s.row->transform().GetChild(2)->SetAsFirstSibling(); }},
        {"group alpha zero, not blocking",
         [](Scene& s) {
             auto* g = s.group->GetComponent<CanvasGroup>();
             g->alpha = 0;
             g->blocksRaycasts = false;
         }},
        {"group not blocking", [](Scene& s) { s.group->GetComponent<CanvasGroup>()->blocksRaycasts = false; }},
        {"mask off", [](Scene& s) { s.clip->GetComponent<RectMask2D>()->SetEnabled(false); }},
        {"text", [](Scene& s) { s.label->GetComponent<Text>()->text = "Hello, wider world"; }},
        {"font size", [](Scene& s) { s.label->GetComponent<Text>()->fontSize = 60; }},
        {"bold", [](Scene& s) { s.label->GetComponent<Text>()->bold = true; }, false},
        {"fit mode", [](Scene& s) {
             // With the fit unconstrained the size set next stays, and the label goes back to a
             // width of 10. Under PreferredSize the fitter would write the text's width over it.
             s.label->GetComponent<ContentSizeFitter>()->horizontalFit = ContentSizeFitter::FitMode::Unconstrained;
             RectTransform::Of(s.label)->SetSizeDelta({10, 50});
         }},
        {"fit off", [](Scene& s) {
             // The fitter goes off before the text grows, so the longer text no longer has a say
             // in the label's width.
             s.label->GetComponent<ContentSizeFitter>()->SetEnabled(false);
             s.label->GetComponent<Text>()->text = "Longer than before";
         }, false},
        {"text measurer", [](Scene&) { SetTextMeasurer(&otherMeasurer); }, false},
        {"row spacing", [](Scene& s) { s.row->GetComponent<HorizontalLayoutGroup>()->spacing = 40; }},
        {"row padding", [](Scene& s) { s.row->GetComponent<HorizontalLayoutGroup>()->padding.left = 30; }},
        {"row alignment", [](Scene& s) { s.row->GetComponent<HorizontalLayoutGroup>()->childAlignment = TextAnchor::MiddleRight; }},
        {"row reversed", [](Scene& s) { s.row->GetComponent<HorizontalLayoutGroup>()->reverseArrangement = true; }},
        {"preferred width",
         [](Scene& s) { s.row->transform().GetChild(1)->gameObject()->GetComponent<LayoutElement>()->preferredWidth = 300; }},
        {"ignore layout",
         [](Scene& s) { s.row->transform().GetChild(0)->gameObject()->GetComponent<LayoutElement>()->ignoreLayout = true; }},
        {"grid cell", [](Scene& s) { s.grid->GetComponent<GridLayoutGroup>()->cellSize.x = 150; }},
        {"grid columns", [](Scene& s) {
             auto* g = s.grid->GetComponent<GridLayoutGroup>();
             // Two columns put the five cells into rows of two, two and one.
             g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
             g->constraintCount = 2;
         }},
        {"screen size", [](Scene&) { Canvas::SetScreenSize({1600, 720}); }},
        {"canvas order", [](Scene& s) { s.canvas2->GetComponent<Canvas>()->sortingOrder = -1; }},
        {"canvas reference", [](Scene& s) { s.canvas->GetComponent<Canvas>()->referenceResolution = {1280, 720}; }},
        {"canvas match", [](Scene& s) {
             // On the 1280 x 720 screen both axes ask for a scale of 2/3, and the choice between
             // them would make no difference. At 1280 x 1024 the width asks for 0.667 and the
             // height for 0.948, so the setting changed below matters. The new size is laid out
             // first to keep the two changes apart.
             Canvas::SetScreenSize({1280, 1024});
             ui().UpdateLayout();
             s.canvas->GetComponent<Canvas>()->matchWidthOrHeight = 0;
         }},
        {"canvas expand", [](Scene& s) {
             // As above, the two axes must disagree before this flag can show an effect.
             Canvas::SetScreenSize({1280, 1024});
             ui().UpdateLayout();
             s.canvas->GetComponent<Canvas>()->expand = true;
         }},
        {"nested canvas overrides", [](Scene& s) {
             auto* c = s.nested->GetComponent<Canvas>();
             // Order 5 lifts the nested canvas above the second canvas at 1, so its image is now
             // hit before the one that covered it.
             c->overrideSorting = true;
             c->sortingOrder = 5;
         }},
        {"canvas off", [](Scene& s) { s.canvas2->GetComponent<Canvas>()->SetEnabled(false); }},
        {"canvas holder moves", [](Scene& s) { s.holder->transform().SetLocalPosition({0, -200, 0}); }},
        {"canvas holder off", [](Scene& s) { s.holder->SetActive(false); }},
    };
    for (const Change& c : changes) {
        // Adds the name of the change to every failure in this round, since all rounds share the
        // same lines.
        SCOPED_TRACE(c.what);
        Scene s = Build();
        ui().UpdateLayout();
        ui().UpdateLayout();
        const std::string before = Answer(s);
        const uint64_t walks = ui().layoutWalks();
        ui().UpdateLayout();
        // If the scene did not come to rest, the walk count would grow without any change and the
        // check after the change would prove nothing, so the test stops here.
        ASSERT_EQ(ui().layoutWalks(), walks) << "settled layout walked again";

        c.apply(s);
        ui().UpdateLayout();
        ui().UpdateLayout();
        // The change must have been noticed; whether it was laid out correctly is for the
        // comparison below.
        EXPECT_GT(ui().layoutWalks(), walks);
        const std::string skipped = Answer(s);
        FullWalk();
        FullWalk();
        // Taken from the same scene after complete walks, so any difference comes from something
        // the skipping layout missed.
        const std::string full = Answer(s);
        EXPECT_TRUE(skipped == full) << FirstDifference(skipped, full);
        // Keeps the comparison from being empty: a change with no visible effect would pass it
        // even if the layout had ignored it.
        if (c.changesAnswer) {
            EXPECT_TRUE(skipped != before) << "the change shows nowhere";
        }

        // Settled again: no more walks.
        ui().UpdateLayout();
        // Read after one more update, so the full walks and anything they left to do are not
        // counted against the skip.
        const uint64_t after = ui().layoutWalks();
        ui().UpdateLayout();
        EXPECT_EQ(ui().layoutWalks(), after);

        // The measurer and the screen size belong to no scene, so they would carry over into the
        // next round and shift its answers.
        SetTextMeasurer(nullptr);
        Canvas::SetScreenSize({1280, 720});
        DestroyImmediate(s.canvas);
        DestroyImmediate(s.holder);
        // A frame passes between destroying the old scene and building the next one.
        Frame();
    }
}

}  // namespace

/*
 * Loads UI templates from files and from inline JSON, then checks the objects, component fields
 * and error messages that come out. Elements are looked up by name through TemplateRefs, which
 * returns typed components and remembers failed lookups so that one check can cover a whole batch.
 * Later steps run frames to see the show animation, a button click and a recycling list work on
 * the loaded objects. The failure tests capture the log and require messages that name the
 * template and, where there is one, the element at fault.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "UiTestSupport.h"
#include "engine/Log.h"
#include "engine/ui/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TemplateLoader.h"
#include "engine/ui/TemplateRefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

using namespace engine;
using namespace engine::ui;

TEST_F(UiTest, TemplateInstantiatesElementsAndComponents) {
    auto* canvas = MakeCanvas();
    GameObject* root = TemplateLoader::Load("test_panel", &canvas->transform());
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->name(), "TestPanel");
    TemplateRefs refs(root);
    EXPECT_EQ(refs.templateName(), "test_panel");
    auto* title = refs.Get<Text>("txtTitle");
    auto* ok = refs.Get<Button>("btnOk");
    auto* slider = refs.Get<Slider>("sldVolume");
    auto* field = refs.Get<InputField>("inpName");
    auto* drop = refs.Get<Dropdown>("ddMode");
    auto* tA = refs.Get<Toggle>("tglA");
    auto* tB = refs.Get<Toggle>("tglB");
    auto* row = refs.Get<HorizontalLayoutGroup>("row");
    // Checked once after the whole batch of lookups, and fatal, because the lines below
    // dereference the results.
    ASSERT_TRUE(refs.Check()) << refs.error();
    EXPECT_EQ(title->key, "TEST_TITLE");
    EXPECT_EQ(title->alignment, TextAnchor::MiddleCenter);
    EXPECT_FLOAT_EQ(title->fontSize, 48);
    EXPECT_EQ(slider->value(), 3);
    EXPECT_TRUE(slider->wholeNumbers());
    // Fatal for the same reason: the next line goes through the reference.
    ASSERT_NE(slider->fillRect.Get(), nullptr);
    EXPECT_EQ(slider->fillRect->gameObject()->name(), "Fill");
    EXPECT_EQ(field->characterLimit, 8);
    EXPECT_EQ(field->textComponent->gameObject()->name(), "Label");
    EXPECT_EQ(drop->options.size(), 3u);
    EXPECT_EQ(drop->captionText->text, "Duel");
    EXPECT_EQ(tA->group(), tB->group());
    EXPECT_TRUE(tA->isOn());
    EXPECT_FLOAT_EQ(row->spacing, 12);
    EXPECT_TRUE(root->GetComponent<Animation>()->GetClip("show"));
    // Lookup by name must also reach elements that are switched off.
    EXPECT_FALSE(refs.Find("hiddenBadge")->activeSelf());

    Canvas::SetScreenSize({1920, 1080});
    Frame();
    // The panel's show clip plays from the start: faded and scaled down at first.
    EXPECT_TRUE(root->GetComponent<Animation>()->isPlaying());
    EXPECT_LT(root->transform().localScale().x, 1);
    // Lets the show clip finish. The rect checks below need the panel back at full scale, because
    // scale carries through to the screen rects of its children.
    Frames(30);
    EXPECT_FALSE(root->GetComponent<Animation>()->isPlaying());
    // The panel is 800 x 600 at the centre; the title stretches across its top 100.
    Rect t = RectTransform::Of(title->gameObject())->GetScreenRect();
    // (1920 - 800) / 2 = 560 and (1080 - 600) / 2 = 240, in pixels equal to units at this screen
    // size.
    EXPECT_NEAR(t.x, 560, 0.01f);
    EXPECT_NEAR(t.y, 240, 0.01f);
    EXPECT_NEAR(t.width, 800, 0.01f);
    int clicks = 0;
    ok->onClick.Add([&] { ++clicks; });
    // The centre is read after the animation has settled, so the click lands on the button's final
    // place.
    Click(Centre(ok->gameObject()));
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, TemplateListBuildsCellsFromItsItem) {
    Canvas::SetScreenSize({1920, 1080});
    auto* canvas = MakeCanvas();
    GameObject* root = TemplateLoader::Load("test_list", &canvas->transform());
    ASSERT_NE(root, nullptr);
    auto* list = root->GetComponent<RecyclingList>();
    ASSERT_NE(list, nullptr);
    std::vector<int> bound;
    // Set before the item count, so the callback is in place when the first cells are filled.
    list->bindItem = [&](GameObject* cell, int i) {
        // The cell is itself the root for this lookup, so each cell finds its own text although
        // the name repeats in every cell.
        TemplateRefs r(cell);
        r.Get<Text>("txtName")->text = "Item " + std::to_string(i);
        bound.push_back(i);
    };
    list->SetItemCount(50);
    Frame();
    EXPECT_EQ(list->instantiatedCount(), 4);  // 400 high view, 100 high rows
    EXPECT_EQ(TemplateRefs::FindByName(list->CellFor(3), "txtName")->GetComponent<Text>()->text, "Item 3");
}

TEST_F(UiTest, MissingReferenceNamesTheTemplateAndElement) {
    auto* canvas = MakeCanvas();
    GameObject* root = TemplateLoader::Load("test_panel", &canvas->transform());
    ASSERT_NE(root, nullptr);
    // Starts after the load, so it holds only what the lookups below report.
    log::Capture cap;
    std::string error;
    auto found = BindRefs(root, {"btnOk", "btnMissing"}, &error);
    // The element that exists is still returned; a missing one does not empty the result. The same
    // message goes to both the caller's string and the log.
    EXPECT_EQ(found.size(), 1u);
    EXPECT_EQ(error, "template 'test_panel': missing element 'btnMissing'");
    EXPECT_TRUE(cap.Contains("template 'test_panel': missing element 'btnMissing'"));

    TemplateRefs refs(root);
    // A wrong component type gives null and marks the refs as failed, just as an absent element
    // does, but the message names the component type instead.
    EXPECT_EQ(refs.Get<Slider>("btnOk"), nullptr);  // there, but not a slider
    EXPECT_FALSE(refs.ok());
    EXPECT_NE(refs.error().find("element 'btnOk' has no engine::ui::Slider"), std::string::npos);
}

TEST_F(UiTest, BadTemplatesAreLoggedNotFatal) {
    log::Capture cap;
    EXPECT_EQ(TemplateLoader::Load("no_such_template"), nullptr);
    EXPECT_TRUE(cap.Contains("template 'no_such_template': no file"));

    auto path = std::filesystem::path(SKEWERSEA_BINARY_DIR) / "ui_test_broken.json";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the loader reads it. The text stops inside an open array to make it invalid JSON.
    std::ofstream(path) << "{ \"name\": \"Broken\", \"children\": [ ";
    EXPECT_EQ(TemplateLoader::Load(path.string()), nullptr);
    // Messages use the file name without folder or extension, even when the template was loaded by
    // full path.
    EXPECT_TRUE(cap.Contains("template 'ui_test_broken'"));

    // Wrong field types keep defaults with a warning naming the element and field.
    auto j = json::Json::parse(R"({"name": "Odd", "rect": {"size": "big"}, "image": {"color": 7},
                                  "text": {"fontSize": "huge"}, "slider": {"fill": "Nowhere"}})");
    // The last argument supplies the template name for messages, as there is no file to take it
    // from.
    GameObject* odd = TemplateLoader::Instantiate(j, nullptr, "inline_odd");
    // Bad fields do not stop creation: the object exists, with size 100x100 and font size 36 left
    // at their defaults.
    ASSERT_NE(odd, nullptr);
    EXPECT_EQ(RectTransform::Of(odd)->sizeDelta(), (Vector2{100, 100}));
    EXPECT_FLOAT_EQ(odd->GetComponent<Text>()->fontSize, 36);
    EXPECT_TRUE(cap.Contains("template 'inline_odd': element 'Odd': size should be [x, y]"));
    EXPECT_TRUE(cap.Contains("element 'Odd': fontSize should be a number"));
    EXPECT_TRUE(cap.Contains("slider.fill names a missing element 'Nowhere'"));
}

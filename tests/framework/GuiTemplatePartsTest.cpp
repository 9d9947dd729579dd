// Parts of screens built outside the screen list (the match display, overlays, cloned
// buttons) read their template as screens do: an element's "gradient" paints its image.
#include <filesystem>
#include <string>

#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/TemplateLoader.h"
#include "framework/gui/GUIGradientImage.h"
#include "framework/gui/GUIScreens.h"
#include "support/EngineFixture.h"

using engine::GameObject;
using engine::json::Json;

namespace {

// It adds nothing to EngineTest; the type exists so that the three tests below share a suite name
// and run with the engine up.
class GuiTemplatePartsTest : public EngineTest {};

// Walks the element tree and the built objects together; counts the gradients found painted
// and adds the paths of those left plain to `plain`.
int CountPainted(const Json& element, GameObject* go, const std::string& path, std::string& plain) {
    int painted = 0;
    if (element.contains("gradient")) {
        // The lookup is for the base Image type, so the cast is what tells a gradient image from a
        // plain one. An object with no Image yields null and is listed as plain too.
        if (dynamic_cast<GUIGradientImage*>(go->GetComponent<engine::ui::Image>()))
            ++painted;
        else
            plain += path + " ";
    }
    auto kids = element.find("children");
    if (kids == element.end() || !kids->is_array()) return painted;
    auto& children = go->transform().children();
    // Elements and objects are paired by index, so this relies on children being built in template
    // order. The walk stops at the shorter list: a child that was not built adds nothing to the
    // count or to `plain`, and shows up only as a lower total.
    for (size_t i = 0; i < kids->size() && i < children.size(); ++i)
        painted += CountPainted((*kids)[i], children[i]->gameObject(),
                                path + "/" + (*kids)[i].value("name", std::string("?")), plain);
    return painted;
}

// The expected total, taken from the JSON alone so that it does not depend on what was built.
int CountGradients(const Json& element) {
    int n = element.contains("gradient") ? 1 : 0;
    if (auto kids = element.find("children"); kids != element.end() && kids->is_array())
        for (const Json& k : *kids) n += CountGradients(k);
    return n;
}

}  // namespace

TEST_F(GuiTemplatePartsTest, EveryTemplateLoadedAsAPartKeepsItsGradients) {
    int files = 0;
    for (const auto& e : std::filesystem::directory_iterator(engine::ui::TemplateLoader::Directory())) {
        if (e.path().extension() != ".json") continue;
        auto json = engine::json::LoadFile(e.path());
        if (!json || !json->is_object() || CountGradients(*json) == 0) continue;
        const std::string name = e.path().stem().string();
        GameObject* root = GUIScreens::LoadTemplate(name, nullptr);
        ASSERT_NE(root, nullptr) << name;
        std::string plain;
        // On a mismatch the message lists the paths of the elements left plain, such as
        // "Popup/Panel/Btn".
        EXPECT_EQ(CountPainted(*json, root, name, plain), CountGradients(*json)) << plain;
        engine::DestroyImmediate(root);
        ++files;
    }
    // Without this the test would pass on an empty folder, or on one where no template has a
    // gradient.
    EXPECT_GT(files, 0);
}

TEST_F(GuiTemplatePartsTest, AClonedElementIsPaintedAndItsButtonTintsTheGradient) {
    const Json element = Json::parse(R"({"name": "Btn", "rect": {"size": [100, 40]},
        "image": {"color": "#ffffff", "shape": "roundedRect", "cornerRadius": 10},
        "gradient": ["#6cc6ff", "#1f6fd0"], "button": {}})");
    GameObject* go = GUIScreens::Instantiate(element, nullptr, "clone");
    ASSERT_NE(go, nullptr);
    auto* img = dynamic_cast<GUIGradientImage*>(go->GetComponent<engine::ui::Image>());
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(img->topColor, engine::Color::FromHex("#6cc6ff"));
    // The radius comes from the "image" block, so painting the gradient must keep the shape
    // settings given beside it.
    EXPECT_EQ(img->cornerRadius, 10.0f);
    // The "button" block is empty and names no target, so the button has to end up with the very
    // component that was painted.
    EXPECT_EQ(go->GetComponent<engine::ui::Button>()->targetGraphic.Get(), img);
}

TEST_F(GuiTemplatePartsTest, AMissingTemplateIsNamedAndBuildsNothing) {
    engine::log::Capture cap;
    EXPECT_EQ(GUIScreens::LoadTemplate("NoSuchTemplate", nullptr), nullptr);
    EXPECT_TRUE(cap.Contains("NoSuchTemplate"));
}

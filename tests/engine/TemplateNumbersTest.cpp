// Template numbers beyond a float or an int keep the defaults with a warning, and best fit
// takes any size range without an undefined conversion.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "UiTestSupport.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/TemplateLoader.h"
#include "engine/ui/Text.h"

using namespace engine;
using namespace engine::ui;

TEST_F(UiTest, TemplateNumbersBeyondTheirTypeKeepTheDefaultsWithAWarning) {
    log::Capture cap;
    // The numbers are valid doubles, so parsing succeeds and the range check is left to the
    // loader: 3e9 exceeds the int limit of 2147483647, and 1e39 exceeds the float limit of about
    // 3.4e38.
    auto j = json::Json::parse(R"({"name": "Huge", "image": {"fillOrigin": 3e9, "cornerRadius": 1e39},
                                  "text": {"text": "Play", "fontSize": -1e300, "bestFit": {"min": 1e39, "max": 1e300}}})");
    GameObject* go = TemplateLoader::Instantiate(j, nullptr, "inline_huge");
    ASSERT_NE(go, nullptr);
    auto* text = go->GetComponent<Text>();
    auto* image = go->GetComponent<Image>();
    ASSERT_NE(text, nullptr);
    ASSERT_NE(image, nullptr);
    // The expected defaults are read from a new object, so the test still holds if a default
    // changes.
    const Text fresh;
    EXPECT_EQ(text->fontSize, fresh.fontSize);
    EXPECT_EQ(text->resizeTextMinSize, fresh.resizeTextMinSize);
    EXPECT_EQ(text->resizeTextMaxSize, fresh.resizeTextMaxSize);
    EXPECT_EQ(image->fillOrigin, Image{}.fillOrigin);
    // A warning is expected for each rejected field, with the element's name. For cornerRadius
    // this message is the only thing checked.
    for (const char* line : {"element 'Huge': fillOrigin is beyond a whole number's range",
                             "element 'Huge': cornerRadius is beyond a float's range",
                             "element 'Huge': fontSize is beyond a float's range",
                             "element 'Huge': min is beyond a float's range", "element 'Huge': max is beyond a float's range"})
        EXPECT_TRUE(cap.Contains(line)) << line;
}

TEST_F(UiTest, BestFitTakesAnySizeRange) {
    auto* canvas = MakeCanvas();
    auto* go = GameObject::Create("Label", &canvas->transform());
    go->AddComponent<RectTransform>();
    auto* t = go->AddComponent<Text>();
    t->text = "Play";
    t->resizeTextForBestFit = true;
    struct Case {
        float min, max;
    };
    const float inf = std::numeric_limits<float>::infinity();
    // Covers huge, infinite, NaN and negative limits, including pairs where just one end is
    // usable.
    for (const Case& c : {Case{1e30f, 3e38f}, Case{inf, inf}, Case{-inf, 1e20f}, Case{std::nanf(""), 40},
                          Case{10, std::nanf("")}, Case{-5, -1}}) {
        t->resizeTextMinSize = c.min;
        t->resizeTextMaxSize = c.max;
        const float size = t->ResolvedSize({200, 80});
        // Comparisons with NaN are false, so a NaN result fails here too. Zero is allowed because
        // a range such as -5 to -1 holds no positive size.
        EXPECT_TRUE(size >= 0 && size <= float(Text::kMaxBestFitSize)) << c.min << " .. " << c.max << ": " << size;
    }
}

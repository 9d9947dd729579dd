// The first-match guide drawn offscreen: a mermaid made of shapes (hair, face, arms, a tail
// unbroken from her hips to its fin, bands and scales on it), saved in English and
// Chinese with the joystick step's words.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "meta/tutorials/TutorialService.h"
#include "meta/tutorials/UITutorial.h"
#include "support/ScreenFixture.h"
#include "support/ScreenTexts.h"

namespace {

class TutorialGuideTest : public ScreenTest {
protected:
    TutorialGuideTest() : ScreenTest(engine::PlatformMode::Offscreen) {}
};

bool Touch(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

}  // namespace

TEST_F(TutorialGuideTest, TheGuideIsAMermaidWithHairArmsAndAFinnedTail) {
    BuildScreens();
    engine::GameObject* match = engine::GameObject::Create("Match");
    TutorialService service;
    ASSERT_TRUE(service.StartFirstMatchTutorial(*match, [](const std::string&, bool) {}, [](bool) {}));
    UITutorial* overlay = service.Overlay();
    ASSERT_NE(overlay, nullptr);
    overlay->OnFinishStep1();  // the joystick step: her words and the joystick
    Frames(5);
    engine::ui::UISystem::Instance().UpdateLayout();
    engine::Transform* pivot = overlay->transform().Find("MermaidPivot");
    ASSERT_NE(pivot, nullptr);

    // Each part is a drawn shape of her own; its box on screen.
    auto part = [&](const char* name) {
        engine::Transform* t = pivot->Find(name);
        EXPECT_NE(t, nullptr) << name;
        if (!t) return engine::Rect{};
        auto* img = t->gameObject()->GetComponent<engine::ui::Image>();
        EXPECT_TRUE(img && img->isActiveAndEnabled() && img->EffectiveColor().a > 0.2f) << name << " is drawn";
        return engine::ui::RectTransform::Of(t->gameObject())->GetScreenRect();
    };
    // Hair around her face, and the face itself.
    for (const char* name : {"HairBack", "HairLockL", "HairLockR", "Fringe", "Face", "EyeL", "EyeR", "Smile"}) part(name);
    // Two arms, each with its hand at its end, reaching out from her body.
    const engine::Rect body = part("Body");
    for (auto [arm, hand] : {std::pair{"ArmL", "HandL"}, std::pair{"ArmR", "HandR"}}) {
        const engine::Rect a = part(arm);
        EXPECT_TRUE(Touch(a, body)) << arm << " joins her body";
        EXPECT_TRUE(Touch(a, part(hand))) << hand << " is at the end of " << arm;
    }
    // The tail unbroken: body, hips, middle, end, and both lobes of the fin at its end,
    // the fin her lowest part.
    const char* tail[] = {"Body", "Hips", "TailMid", "TailEnd"};
    for (size_t i = 0; i + 1 < std::size(tail); ++i)
        EXPECT_TRUE(Touch(part(tail[i]), part(tail[i + 1]))) << tail[i] << " and " << tail[i + 1];
    const engine::Rect end = part("TailEnd");
    for (const char* lobe : {"FinL", "FinR"}) {
        const engine::Rect fin = part(lobe);
        EXPECT_TRUE(Touch(fin, end)) << lobe << " at the tail's end";
        EXPECT_GT(fin.y + fin.height, end.y + end.height) << lobe << " below the tail";
    }
    // Bands and scales across the tail, each on it.
    int marks = 0;
    for (engine::Transform* t : pivot->children()) {
        const std::string name = t->gameObject()->name();
        if (name.rfind("Band", 0) != 0 && name.rfind("Scale", 0) != 0) continue;
        const engine::Rect r = part(name.c_str());
        EXPECT_TRUE(Touch(r, part("Hips")) || Touch(r, part("TailMid")) || Touch(r, end)) << name << " on the tail";
        ++marks;
    }
    EXPECT_GE(marks, 4) << "bands and scales on her tail";

    EXPECT_TRUE(ShootInEnglishAndChinese("tutorial_guide", {}, 5000));
    engine::DestroyImmediate(match);
}

/*
 * Sends pointer and key input into the UI and checks which object receives it and how the controls
 * answer. The tests build canvases and controls, run a Frame so that the layout is in place,
 * inject input at screen points, and read back state or counters filled by listeners. Who gets a
 * click follows from canvas order, sibling order, raycastTarget and CanvasGroup, which the first
 * two tests pin down and the later ones build on. Listeners capture locals by reference, so those
 * locals must stay alive while frames can still raise events.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/draw/DrawSystem.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

using namespace engine;
using namespace engine::ui;

TEST_F(UiTest, RaycastReachesTheTopMostElement) {
    auto* low = MakeCanvas(1, "low");
    auto* high = MakeCanvas(5, "high");
    auto* under = MakeImage("under", low, {0, 0}, {400, 400});
    auto* first = MakeImage("first", high, {0, 0}, {200, 200});
    auto* second = MakeImage("second", high, {0, 0}, {200, 200});  // later sibling: on top
    auto* noTarget = MakeImage("noTarget", high, {0, 0}, {200, 200});
    noTarget->GetComponent<Image>()->raycastTarget = false;
    (void)first;
    // Hits are tested against laid-out rects, so a frame has to pass after building the scene and
    // again after changing it.
    Frame();
    Vector2 c = Centre(second);
    EXPECT_EQ(ui().Raycast(c), second);
    auto all = ui().RaycastAll(c);
    // The hits come topmost first. The image that is no raycast target is missing, although it is
    // the last sibling and would lead the list.
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[1], first);
    EXPECT_EQ(all[2], under);
    // Only the bigger lower element is under a point off the small ones.
    Vector2 edge = c + Vector2{150 * 2.f / 3, 0};
    // The point is 100 pixels from the centre. At 2/3 the small images reach 66.7 pixels and the
    // lower one 133.3, so it falls between the two edges.
    EXPECT_EQ(ui().Raycast(edge), under);
    // An inactive element is skipped.
    second->SetActive(false);
    first->SetActive(false);
    Frame();
    EXPECT_EQ(ui().Raycast(c), under);
}

TEST_F(UiTest, CanvasGroupThatDoesNotBlockLetsTheClickThrough) {
    auto* low = MakeCanvas(0, "low");
    auto* high = MakeCanvas(10, "high");
    auto* back = MakeImage("back", low, {0, 0}, {300, 300});
    auto* backBtn = back->AddComponent<Button>();
    auto* front = MakeImage("front", high, {0, 0}, {300, 300});
    auto* frontBtn = front->AddComponent<Button>();
    int backClicks = 0, frontClicks = 0;
    backBtn->onClick.Add([&] { ++backClicks; });
    frontBtn->onClick.Add([&] { ++frontClicks; });
    Frame();
    Click(Centre(front));
    EXPECT_EQ(frontClicks, 1);
    EXPECT_EQ(backClicks, 0);

    auto* group = high->AddComponent<CanvasGroup>();
    // The group sits on the canvas itself, so it takes everything below that canvas out of the
    // raycast, and the click reaches the lower canvas.
    group->blocksRaycasts = false;
    Frame();
    Click(Centre(front));
    EXPECT_EQ(frontClicks, 1);
    EXPECT_EQ(backClicks, 1);

    // Not interactable: the group blocks but its buttons ignore the click.
    group->blocksRaycasts = true;
    // Both counters must stay as they are: the front button refuses the click, and because the
    // group blocks again, the back button does not get it either.
    group->interactable = false;
    Frame();
    Click(Centre(front));
    EXPECT_EQ(frontClicks, 1);
    EXPECT_EQ(backClicks, 1);
}

// One combination of where the pointer goes down and where it comes up; clicks is the number of
// onClick events expected from it.
struct ClickCase {
    const char* name;
    bool pressInside;
    bool releaseInside;
    int clicks;
};

class UiButtonClick : public UiTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(UiButtonClick, ClickOnlyWhenPressAndReleaseAreInside) {
    auto* canvas = MakeCanvas();
    auto* go = MakeImage("btn", canvas, {0, 0}, {300, 120});
    auto* btn = go->AddComponent<Button>();
    MakeImage("elsewhere", canvas, {-700, 0}, {200, 200});
    int clicks = 0;
    btn->onClick.Add([&] { ++clicks; });
    Frame();
    Vector2 inside = Centre(go);
    // In screen pixels. At 2/3 the button covers x 540 to 740 and y 320 to 400, so this point is
    // level with it but far to the left.
    Vector2 outside{60, 360};
    Vector2 a = GetParam().pressInside ? inside : outside;
    Vector2 b = GetParam().releaseInside ? inside : outside;
    Move(a);
    Press(a);
    // The press gets a frame of its own, so the button has seen it before the pointer moves away
    // or arrives.
    Frame();
    Move(b);
    Release(b);
    Frame();
    EXPECT_EQ(clicks, GetParam().clicks);
}

INSTANTIATE_TEST_SUITE_P(Ui, UiButtonClick,
                         ::testing::Values(ClickCase{"inIn", true, true, 1}, ClickCase{"inOut", true, false, 0},
                                           ClickCase{"outIn", false, true, 0}, ClickCase{"outOut", false, false, 0}),
                         [](const ::testing::TestParamInfo<ClickCase>& i) { return std::string(i.param.name); });

TEST_F(UiTest, ButtonTintFollowsPointerStates) {
    auto* canvas = MakeCanvas();
    auto* go = MakeImage("btn", canvas, {0, 0}, {300, 120});
    auto* btn = go->AddComponent<Button>();
    auto* img = go->GetComponent<Image>();
    Frame();
    Move(Centre(go));
    Frame();
    EXPECT_EQ(btn->currentState(), SelectionState::Highlighted);
    Press(Centre(go));
    Frame();
    EXPECT_EQ(btn->currentState(), SelectionState::Pressed);
    // The state color goes into tint, a member separate from the image's own color.
    EXPECT_EQ(img->tint, btn->colors.pressedColor);
    btn->SetInteractable(false);
    // No frame runs in between: the disabled color must be there as soon as SetInteractable
    // returns, even with the pointer still held down.
    EXPECT_EQ(img->tint, btn->colors.disabledColor);
}

TEST_F(UiTest, ToggleGroupKeepsOneOn) {
    auto* canvas = MakeCanvas();
    auto* groupGo = MakeElement("group", canvas, {0, 0}, {900, 200});
    auto* group = groupGo->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    // Counts the value changes of each toggle, to show that a click without effect raises no
    // event.
    std::vector<int> changes(3, 0);
    for (int i = 0; i < 3; ++i) {
        auto* t = MakeImage("t" + std::to_string(i), groupGo, {-300.f + 300.f * static_cast<float>(i), 0}, {200, 200});
        auto* tg = t->AddComponent<Toggle>();
        tg->SetGroup(group);
        // The index is captured by value because the loop variable is gone when the event comes;
        // the vector is captured by reference and outlives the clicks.
        tg->onValueChanged.Add([&changes, i](bool) { ++changes[static_cast<size_t>(i)]; });
        toggles.push_back(tg);
    }
    Frame();
    // Without switch-off the group starts with the first one on.
    EXPECT_TRUE(toggles[0]->isOn());
    Click(Centre(toggles[1]->gameObject()));
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_TRUE(toggles[1]->isOn());
    EXPECT_FALSE(toggles[2]->isOn());
    // Clicking the one that is on keeps it on.
    Click(Centre(toggles[1]->gameObject()));
    EXPECT_TRUE(toggles[1]->isOn());
    Click(Centre(toggles[2]->gameObject()));
    EXPECT_EQ(group->ActiveToggles(), std::vector<Toggle*>{toggles[2]});
    // The second click on this toggle left it on and must not count.
    EXPECT_EQ(changes[1], 2);  // on, then off

    group->allowSwitchOff = true;
    Click(Centre(toggles[2]->gameObject()));
    // Once switching off is allowed, the same click that was refused before leaves the group with
    // none on.
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(UiTest, SliderDragMapsToValue) {
    // A screen of the reference size makes the scale 1, so canvas units and pixels agree in the
    // drag points below.
    Canvas::SetScreenSize({1920, 1080});
    auto* canvas = MakeCanvas();
    auto* go = MakeElement("slider", canvas, {0, 0}, {600, 40});
    // This image gives the pointer something to hit; the fill above it is no raycast target, so
    // presses land on the slider object itself.
    go->AddComponent<Image>();
    auto* fillArea = GameObject::Create("Fill Area", &go->transform());
    fillArea->AddComponent<RectTransform>()->Stretch();
    auto* fill = GameObject::Create("Fill", &fillArea->transform());
    fill->AddComponent<RectTransform>()->Stretch();
    fill->AddComponent<Image>()->raycastTarget = false;
    auto* slider = go->AddComponent<Slider>();
    slider->fillRect = RectTransform::Of(fill);
    slider->SetMaxValue(100);
    slider->SetWholeNumbers(true);
    std::vector<float> seen;
    slider->onValueChanged.Add([&](float v) { seen.push_back(v); });
    Frame();
    // Slider spans x 660..1260 on screen.
    Drag({660 + 150, 540}, {660 + 450, 540});
    // The drag ends 450 of 600 pixels along, which is 0.75 of the range 0 to 100.
    EXPECT_FLOAT_EQ(slider->value(), 75);
    ASSERT_FALSE(seen.empty());
    EXPECT_FLOAT_EQ(seen.front(), 25);  // the press itself sets the value
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.75f);
    // The slider shows its value by moving the fill's right anchor, so the stretched fill covers
    // the same share of its parent.
    EXPECT_FLOAT_EQ(RectTransform::Of(fill)->anchorMax().x, 0.75f);
    // Past the end clamps.
    Drag({660 + 450, 540}, {1500, 540});
    // 1500 would be 1.4 of the width and is held at the maximum.
    EXPECT_FLOAT_EQ(slider->value(), 100);
}

TEST_F(UiTest, InputFieldEndsEditOnEnter) {
    auto* canvas = MakeCanvas();
    auto* go = MakeImage("field", canvas, {0, 0}, {500, 80});
    auto* label = GameObject::Create("Text", &go->transform());
    label->AddComponent<RectTransform>()->Stretch();
    auto* text = label->AddComponent<Text>();
    // The label covers the whole field, so it must let the click through to the image that carries
    // the InputField.
    text->raycastTarget = false;
    auto* field = go->AddComponent<InputField>();
    field->textComponent = text;
    field->contentType = InputField::ContentType::IntegerNumber;
    field->characterLimit = 4;
    std::vector<std::string> ended;
    int changes = 0;
    field->onEndEdit.Add([&](const std::string& s) { ended.push_back(s); });
    field->onValueChanged.Add([&](const std::string&) { ++changes; });
    Frame();
    Click(Centre(go));
    // Without focus the injected text would go nowhere and the checks below would say little, so
    // the test stops here.
    ASSERT_TRUE(field->isFocused());
    EXPECT_TRUE(ui().IsEditingText());
    ui().InjectText("1a2-3");  // the letter and the inner minus are refused
    // The field holds 123 with a limit of 4, so the 4 goes in and the 5 is dropped. The backspace
    // then removes the 4 again.
    ui().InjectText("45");
    ui().InjectKey(UIKey::Backspace);
    Frame();
    EXPECT_EQ(field->text(), "123");
    EXPECT_EQ(text->text, "123");
    EXPECT_TRUE(ended.empty());
    ui().InjectKey(UIKey::Return);
    Frame();
    EXPECT_FALSE(field->isFocused());
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0], "123");
    // The text that was partly refused still counts as one change, and Return adds none.
    EXPECT_EQ(changes, 3);  // one per text event and one for the backspace
    // Typing after the edit ended goes nowhere.
    ui().InjectText("9");
    Frame();
    EXPECT_EQ(field->text(), "123");
}

TEST_F(UiTest, EngineInputDrivesButtonsAndTheDrawSystemLayer) {
    ASSERT_TRUE(Platform::Init(PlatformMode::Null));
    auto* canvas = MakeCanvas();
    auto* go = MakeImage("btn", canvas, {0, 0}, {300, 120});
    int clicks = 0;
    go->AddComponent<Button>()->onClick.Add([&] { ++clicks; });
    Frame();
    // The click enters through the engine's Input and not through the fixture's helpers, so this
    // covers the link between the two.
    Input::InjectClick(Centre(go));
    Frames(3);
    EXPECT_EQ(clicks, 1);
    EXPECT_GT(draw::DrawSystem::Instance().screen().size(), 0u);
    // The checks since Init are EXPECT ones, which do not return, so a failing check still leads
    // here. An ASSERT in between could leave the platform initialised for later tests.
    Platform::Shutdown();
}

TEST_F(UiTest, WithDrawingOffClicksStillLandButNoMeshesAreMade) {
    auto* canvas = MakeCanvas(0, "c");
    auto* go = MakeImage("btn", canvas, {0, 0}, {200, 200});
    auto* btn = go->AddComponent<Button>();
    int clicks = 0;
    btn->onClick.Add([&] { ++clicks; });
    auto& draw = draw::DrawSystem::Instance();
    // The draw system is shared by all tests, so the flag must be on again however this one ends.
    // The destructor also runs when an ASSERT returns early.
    struct Restore {
        draw::DrawSystem& d;
        ~Restore() { d.drawEnabled = true; }
    } restore{draw};
    draw.drawEnabled = false;
    Frame();
    // Nothing is drawn, yet the click below has to land, so layout and hit testing cannot depend
    // on meshes being built.
    EXPECT_EQ(ui().frameDrawList().size(), 0u);
    Click(Centre(go));
    EXPECT_EQ(clicks, 1);
    draw.drawEnabled = true;
    Frame();
    EXPECT_GT(ui().frameDrawList().size(), 0u);
}

/*
 * Drives the engine's polled input without a device: a test queues events through the Inject
 * calls, steps the engine with the fixture's frame helpers, then reads the state back through the
 * query calls. An injected event shows only once the next frame has run, so a frame step sits
 * between an injection and the result expected from it. Down and up edges, text and scroll last a
 * single frame, while held state persists until a release is injected.
 */
#include <gtest/gtest.h>

#include "DrawFixture.h"
#include "engine/input/Input.h"

using namespace engine;

class InputTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        Use(PlatformMode::Null);
    }
};

TEST_F(InputTest, KeyEdgesLastExactlyOneFrame) {
    Input::InjectKey(Key::Escape, true);
    EXPECT_FALSE(Input::GetKey(Key::Escape));  // not before the next frame
    struct Step {
        bool down, held, up;
    };
    // One row for each frame after the press: the down edge shows in the first row alone, while
    // held stays true until the release below.
    std::vector<Step> want = {{true, true, false}, {false, true, false}, {false, true, false}};
    for (auto& w : want) {
        Frame();
        EXPECT_EQ(Input::GetKeyDown(Key::Escape), w.down);
        EXPECT_EQ(Input::GetKey(Key::Escape), w.held);
        EXPECT_EQ(Input::GetKeyUp(Key::Escape), w.up);
    }
    Input::InjectKey(Key::Escape, false);
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(Key::Escape));
    EXPECT_FALSE(Input::GetKey(Key::Escape));
    Frame();
    EXPECT_FALSE(Input::GetKeyUp(Key::Escape));
    EXPECT_FALSE(Input::anyKey());
}

TEST_F(InputTest, KeyPressSpansTwoFramesAndOtherKeysStayUp) {
    // One call queues both halves of the press. The release waits for the second frame, so the
    // down edge is not lost, and the queue is then empty.
    Input::InjectKeyPress(Key::Space);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(Key::Space));
    EXPECT_FALSE(Input::GetKeyDown(Key::Enter));
    EXPECT_TRUE(Input::anyKeyDown());
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(Key::Space));
    EXPECT_EQ(Input::pendingInjected(), 0u);
}

TEST_F(InputTest, EventsInjectedDuringAFrameArriveOnTheNext) {
    struct Injector : Component {
        void Update() override {
            // Queued from inside Update while frame 2 runs, so the key must still read as up when
            // that frame is over.
            if (Time::frameCount() == 2) Input::InjectKey(Key::A, true);
        }
    };
    GameObject::Create("i")->AddComponent<Injector>();
    Frames(2);
    EXPECT_FALSE(Input::GetKey(Key::A));
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(Key::A));
}

TEST_F(InputTest, MouseStandsInForOneTouch) {
    Input::InjectMouseMove({100, 50});
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::mousePosition(), (Vector2{100, 50}));
    // The bottom-left form flips y against the screen height: 720 - 50 = 670.
    EXPECT_EQ(Input::mousePositionBottomLeft(), (Vector2{100, 670}));

    Input::InjectMouseButton(0, true, {100, 50});
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));

    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));

    Input::InjectMouseMove({130, 10});
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // The delta is measured from the previous position: 130 - 100 = 30 and 10 - 50 = -40.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{30, -40}));

    Input::InjectMouseButton(0, false, {130, 10});
    Frame();
    // An ended touch can still be read for this one frame; the count drops to 0 on the next.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

TEST_F(InputTest, ClickAndTextAndScroll) {
    Input::InjectClick({5, 6});
    Input::InjectText("xin chào");
    Input::InjectText(" 中");
    Input::InjectScroll({0, -1});
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::inputString(), "xin chào 中");
    EXPECT_EQ(Input::mouseScrollDelta(), (Vector2{0, -1}));
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::inputString(), "");
    EXPECT_EQ(Input::mouseScrollDelta(), (Vector2{0, 0}));
}

TEST_F(InputTest, OutOfRangeQueriesAnswerFalse) {
    EXPECT_FALSE(Input::GetMouseButton(7));
    EXPECT_FALSE(Input::GetMouseButtonDown(-1));
    EXPECT_FALSE(Input::GetKey(Key::Count));
    Input::InjectMouseButton(5, true, {1, 1});
    Frame();
    EXPECT_EQ(Input::mousePosition(), (Vector2{1, 1}));
    EXPECT_STREQ(KeyName(Key::Escape), "Escape");
    EXPECT_STREQ(KeyName(Key::F12), "F12");
}

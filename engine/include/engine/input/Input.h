#pragma once
// Pointer, touch and keys, sampled once per frame at the start of the frame.
// Down and up edges last exactly one frame. Screen positions are pixels with the origin
// at the top-left, y down; mousePositionBottomLeft flips y.
// The mouse stands in for one touch (finger 0) while its left button is held.
// Scripted input (tests, autoplay): Inject* queues events that arrive at the start of the
// next frame, in the order they were injected.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

enum class Key : uint16_t {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Space, Enter, Escape, Backspace, Tab, Delete, Insert, Home, End, PageUp, PageDown,
    LeftArrow, RightArrow, UpArrow, DownArrow,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    Count
};
const char* KeyName(Key key);

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

struct InputEvent {
    enum class Type { MouseMove, MouseButton, Key, Text, Scroll };
    Type type = Type::MouseMove;
    Vector2 position;   // MouseMove, MouseButton (when hasPosition)
    bool hasPosition = false;
    int button = 0;     // 0 left, 1 right, 2 middle
    bool down = false;  // MouseButton, Key
    Key key = Key::None;
    std::string text;   // Text
    Vector2 scroll;     // Scroll
};

class Input {
public:
    static Vector2 mousePosition();
    static Vector2 mousePositionBottomLeft();
    static Vector2 mouseDelta();
    static Vector2 mouseScrollDelta();
    static bool mousePresent() { return true; }

    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    static int touchCount();
    static Touch GetTouch(int index);  // index 0 only

    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);
    static bool anyKey();
    static bool anyKeyDown();
    // Text typed this frame (UTF-8), for input fields.
    static const std::string& inputString();

    // Scripted input, arriving at the start of the next frame (plus `laterFrames`).
    static void Inject(InputEvent event, int laterFrames = 0);
    static void InjectMouseMove(Vector2 position);
    static void InjectMouseButton(int button, bool down, Vector2 position, int laterFrames = 0);
    static void InjectKey(Key key, bool down);
    static void InjectKeyPress(Key key);          // down next frame, up the frame after
    static void InjectClick(Vector2 position);    // left down next frame, up the frame after
    static void InjectText(std::string utf8);
    static void InjectScroll(Vector2 delta);
    static size_t pendingInjected();

    // Frame hooks, called by the input module: start a frame (clears the edges and applies
    // the injected events due), feed the back end's events, then finish the frame.
    static void BeginFrame();
    static void Feed(const InputEvent& event);
    static void EndFrame();
    static void SetScreenSize(Vector2 pixels);
    // Forget every state and queued event.
    static void Reset();
};

}  // namespace engine

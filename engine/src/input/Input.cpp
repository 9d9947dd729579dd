/*
 * Keeps the program's keyboard, mouse, text and touch state and answers queries about the current
 * frame. A frame runs BeginFrame, then Feed for live events, then EndFrame: BeginFrame wipes the
 * one-frame flags, and EndFrame derives a single touch from button 0. Injected events wait in a
 * queue and pass through the same Feed, so they behave like live ones.
 */
#include "engine/input/Input.h"

#include <array>
#include <bitset>
#include <deque>

namespace engine {

namespace {
constexpr size_t kKeys = static_cast<size_t>(Key::Count);

struct State {
    std::bitset<kKeys> held, down, up;
    std::array<bool, 3> buttons{}, buttonsDown{}, buttonsUp{};
    Vector2 mouse, prevMouse, scroll;
    std::string text;
    Vector2 screen{1280, 720};
    bool touching = false;
    Touch touch;
    long frame = 0;
    struct Queued {
        // The value of State::frame at which the event is to be fed.
        long due;
        InputEvent event;
    };
    std::deque<Queued> queue;
};
State& S() {
    static State s;
    return s;
}
size_t K(Key k) { return static_cast<size_t>(k); }
bool ValidButton(int b) { return b >= 0 && b < 3; }
}  // namespace

const char* KeyName(Key key) {
    static const char* names[] = {
        "None", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S",
        "T", "U", "V", "W", "X", "Y", "Z", "Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4", "Alpha5", "Alpha6",
        "Alpha7", "Alpha8", "Alpha9", "Space", "Enter", "Escape", "Backspace", "Tab", "Delete", "Insert", "Home",
        "End", "PageUp", "PageDown", "LeftArrow", "RightArrow", "UpArrow", "DownArrow", "F1", "F2", "F3", "F4",
        "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12", "LeftShift", "RightShift", "LeftControl",
        "RightControl", "LeftAlt", "RightAlt"};
    // The table is indexed by the enum value, so its order must follow Key. A value past the end
    // reads as "None".
    size_t i = K(key);
    return i < sizeof(names) / sizeof(names[0]) ? names[i] : "None";
}

Vector2 Input::mousePosition() { return S().mouse; }
// Stored positions count y downwards from the top: with a screen height of 720, y = 100 becomes
// 620.
Vector2 Input::mousePositionBottomLeft() { return {S().mouse.x, S().screen.y - S().mouse.y}; }
Vector2 Input::mouseDelta() { return S().mouse - S().prevMouse; }
Vector2 Input::mouseScrollDelta() { return S().scroll; }

bool Input::GetMouseButton(int b) { return ValidButton(b) && S().buttons[b]; }
bool Input::GetMouseButtonDown(int b) { return ValidButton(b) && S().buttonsDown[b]; }
bool Input::GetMouseButtonUp(int b) { return ValidButton(b) && S().buttonsUp[b]; }

int Input::touchCount() { return S().touching ? 1 : 0; }
// Index 0 is the sole touch; another index, or no touch, yields a default Touch.
Touch Input::GetTouch(int index) { return index == 0 && S().touching ? S().touch : Touch{}; }

bool Input::GetKey(Key k) { return K(k) < kKeys && S().held[K(k)]; }
bool Input::GetKeyDown(Key k) { return K(k) < kKeys && S().down[K(k)]; }
bool Input::GetKeyUp(Key k) { return K(k) < kKeys && S().up[K(k)]; }
bool Input::anyKey() { return S().held.any() || S().buttons[0] || S().buttons[1] || S().buttons[2]; }
bool Input::anyKeyDown() {
    return S().down.any() || S().buttonsDown[0] || S().buttonsDown[1] || S().buttonsDown[2];
}
const std::string& Input::inputString() { return S().text; }

void Input::Inject(InputEvent e, int laterFrames) {
    // The earliest delivery is the next BeginFrame. At frame 10 a delay of 0 is due at 11 and a
    // delay of 1 at 12; negative delays count as 0.
    S().queue.push_back({S().frame + 1 + std::max(0, laterFrames), std::move(e)});
}
void Input::InjectMouseMove(Vector2 p) {
    InputEvent e;
    e.type = InputEvent::Type::MouseMove;
    e.position = p;
    e.hasPosition = true;
    Inject(e);
}
void Input::InjectMouseButton(int button, bool down, Vector2 p, int laterFrames) {
    InputEvent e;
    e.type = InputEvent::Type::MouseButton;
    e.button = button;
    e.down = down;
    e.position = p;
    e.hasPosition = true;
    Inject(e, laterFrames);
}
void Input::InjectKey(Key key, bool down) {
    InputEvent e;
    e.type = InputEvent::Type::Key;
    e.key = key;
    e.down = down;
    Inject(e);
}
void Input::InjectKeyPress(Key key) {
    InputEvent e;
    e.type = InputEvent::Type::Key;
    e.key = key;
    e.down = true;
    Inject(e);
    e.down = false;
    // The release comes one frame after the press, so the key reads as held for a whole frame.
    Inject(e, 1);
}
void Input::InjectClick(Vector2 p) {
    InputEvent e;
    e.type = InputEvent::Type::MouseButton;
    e.position = p;
    e.hasPosition = true;
    e.down = true;
    Inject(e);
    e.down = false;
    Inject(e, 1);
}
void Input::InjectText(std::string utf8) {
    InputEvent e;
    e.type = InputEvent::Type::Text;
    e.text = std::move(utf8);
    Inject(e);
}
void Input::InjectScroll(Vector2 d) {
    InputEvent e;
    e.type = InputEvent::Type::Scroll;
    e.scroll = d;
    Inject(e);
}
size_t Input::pendingInjected() { return S().queue.size(); }

void Input::BeginFrame() {
    auto& s = S();
    ++s.frame;
    s.down.reset();
    s.up.reset();
    s.buttonsDown = {};
    s.buttonsUp = {};
    s.scroll = {};
    s.text.clear();
    // This must precede the feeding below, or injected moves would be missing from mouseDelta.
    s.prevMouse = s.mouse;
    // Injected events due this frame, in order; later ones wait.
    std::deque<State::Queued> later;
    // The queue is moved out before the loop, so an Inject during feeding cannot invalidate the
    // iteration.
    auto queue = std::move(s.queue);
    s.queue.clear();
    for (auto& q : queue) {
        if (q.due <= s.frame) Feed(q.event);
        else later.push_back(std::move(q));
    }
    // Events already waiting go in front of the newly injected ones, which keeps injection order
    // for equal due frames.
    for (auto& q : s.queue) later.push_back(std::move(q));  // injected while feeding
    s.queue = std::move(later);
}

void Input::Feed(const InputEvent& e) {
    auto& s = S();
    switch (e.type) {
        case InputEvent::Type::MouseMove: s.mouse = e.position; break;
        case InputEvent::Type::MouseButton:
            if (e.hasPosition) s.mouse = e.position;
            if (!ValidButton(e.button)) break;
            // The edge flags are raised on a change of state, so a repeated down event while held
            // does not count as a new press. A press and release within one frame sets both flags
            // and leaves the button up.
            if (e.down && !s.buttons[e.button]) s.buttonsDown[e.button] = true;
            if (!e.down && s.buttons[e.button]) s.buttonsUp[e.button] = true;
            s.buttons[e.button] = e.down;
            break;
        case InputEvent::Type::Key: {
            size_t k = K(e.key);
            // Key 0 is the "None" entry and never becomes held; values beyond the bitset are
            // dropped as well.
            if (k == 0 || k >= kKeys) break;
            if (e.down && !s.held[k]) s.down[k] = true;
            if (!e.down && s.held[k]) s.up[k] = true;
            s.held[k] = e.down;
            break;
        }
        case InputEvent::Type::Text: s.text += e.text; break;
        case InputEvent::Type::Scroll: s.scroll += e.scroll; break;
    }
}

void Input::EndFrame() {
    auto& s = S();
    // Needs the frame's final mouse position, so EndFrame must come after the last Feed.
    Vector2 delta = s.mouse - s.prevMouse;
    // Began is tested first and so wins when press and release share a frame. Its delta is zero
    // even if the mouse moved.
    if (s.buttonsDown[0]) {
        s.touching = true;
        s.touch = {0, s.mouse, {0, 0}, TouchPhase::Began};
    } else if (s.buttonsUp[0]) {
        // The touch stays present for the release frame so that Ended can be read; the next frame
        // without the button removes it.
        s.touching = true;
        s.touch = {0, s.mouse, delta, TouchPhase::Ended};
    } else if (s.buttons[0]) {
        s.touching = true;
        bool moved = delta.SqrMagnitude() > 0;
        s.touch = {0, s.mouse, delta, moved ? TouchPhase::Moved : TouchPhase::Stationary};
    } else {
        s.touching = false;
    }
}

void Input::SetScreenSize(Vector2 px) { S().screen = px; }

// Also drops queued events, restarts the frame count and puts the screen size back to 1280x720.
void Input::Reset() { S() = State{}; }

}  // namespace engine

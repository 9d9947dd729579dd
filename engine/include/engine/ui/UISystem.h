#pragma once
// Runs the UI each frame: lays out every active canvas, keeps the raycast targets, turns
// pointer and keyboard input into events on UI components, and builds the screen draw
// commands (sorted by canvas order, then hierarchy; masks clip, canvas groups fade).
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/draw/DrawList.h"
#include "engine/ui/PointerEventData.h"

namespace engine::ui {

class Canvas;
class Graphic;
class RectTransform;
class Text;

// One pointer happening, in screen pixels with the top-left origin.
struct PointerInput {
    enum class Kind { Move, Down, Up, Scroll };
    Kind kind = Kind::Move;
    Vector2 position;
    int pointerId = 0;
    int button = 0;
    Vector2 scroll;
};

class UISystem final : public EngineModule {
public:
    static UISystem& Instance();
    // Plugs the system into the engine loop (done by the first canvas enabled).
    void EnsureRegistered();

    // Queued input, handled at the start of the next frame's update (or by ProcessEvents).
    void InjectPointer(const PointerInput& p);
    void InjectKey(UIKey key);
    void InjectText(const std::string& utf8);
    void ProcessEvents();

    // Lays out every canvas and appends the screen commands of all of them.
    void BuildDrawList(draw::DrawList& out);
    // Layout and raycast targets only. Skipped when nothing the last layout read has changed
    // since and that layout changed nothing itself: it would come out the same.
    void UpdateLayout();
    // Layout walks made so far (skipped ones not counted).
    uint64_t layoutWalks() const { return walks_; }
    // The commands built for the last frame.
    const draw::DrawList& frameDrawList() const { return frame_; }

    // Top-most raycast target under a screen point (last layout), or nothing.
    GameObject* Raycast(Vector2 screenTopLeft) const;
    // All raycast targets under the point, top-most first.
    std::vector<GameObject*> RaycastAll(Vector2 screenTopLeft) const;

    GameObject* selected() const { return selected_.Get(); }
    void SetSelected(GameObject* go);
    bool IsPointerOverUI(int pointerId = 0) const;
    bool IsPointerDown(int pointerId = 0) const;
    // An input field has the keyboard (Escape and Enter go to it).
    bool IsEditingText() const;
    // Read the engine's pointer, keys and typed text each frame (on by default).
    bool useEngineInput = true;

    float dragThreshold = 10;  // pixels

    // Engine hooks
    void PreUpdate() override;
    void Draw() override;
    void Shutdown() override;

    // Dispatch to every enabled component of `go` implementing H; false when none.
    template <class H, class F>
    static bool Execute(GameObject* go, F&& f);
    // First object from `go` up the hierarchy with an enabled handler H.
    template <class H>
    static GameObject* FindHandler(GameObject* go);

private:
    UISystem() = default;
    struct RayTarget {
        Ref<Graphic> graphic;
        Vector2 corners[4];      // screen, top-left origin
        std::optional<Rect> clip;
        int order = 0;
    };
    struct WalkState {
        float alpha = 1;
        bool blocks = true;
        std::optional<Rect> clip;
        int order = 0;
    };
    struct PointerState {
        PointerEventData data;
        bool down = false;
        Ref<GameObject> clickTarget;
    };

    void Walk(draw::DrawList* out);
    std::vector<Canvas*> SortedRoots() const;
    bool LastLayoutHolds(const std::vector<Canvas*>& roots) const;
    void KeepLayoutState(const std::vector<Canvas*>& roots, uint64_t stampBefore, uint64_t versionBefore);
    void WalkNode(RectTransform* rt, const Rect& parentRect, WalkState st, draw::DrawList* out);
    void Emit(Graphic& g, RectTransform& rt, const WalkState& st, draw::DrawList& out);
    void HandlePointer(const PointerInput& p);
    void UpdateHover(PointerState& s, GameObject* hit);

    struct Queued {
        enum class Type { Pointer, Key, Text } type = Type::Pointer;
        PointerInput pointer;
        UIKey key = UIKey::Return;
        std::string text;
    };
    std::deque<Queued> queue_;
    std::map<int, PointerState> pointers_;
    Ref<GameObject> selected_;
    std::vector<RayTarget> targets_;
    std::vector<draw::Vertex> scratch_;
    draw::DrawList frame_;
    int builtFrame_ = -1;
    // What the last layout read that no stamp covers, and whether it still holds.
    struct TextRead {
        Ref<Text> text;
        std::string string;
        std::string language;
        float fontSize = 0;
        bool bold = false;
        int overflow = 0;
    };
    bool layoutHolds_ = false;
    uint64_t heldStamp_ = 0;
    uint64_t heldVersion_ = 0;
    const void* heldMeasurer_ = nullptr;
    std::vector<Canvas*> heldRoots_;
    // Every enabled canvas with the fields the walk reads of it.
    struct CanvasRead {
        Canvas* canvas = nullptr;
        int sortingOrder = 0;
        bool overrideSorting = false;
        bool expand = false;
        float match = 0;
        Vector2 reference;
        bool operator==(const CanvasRead&) const = default;
    };
    std::vector<CanvasRead> heldCanvases_;
    static CanvasRead ReadOf(Canvas* c);
    std::vector<TextRead> heldTexts_;
    std::vector<const Text*> textsRead_;
    uint64_t walks_ = 0;
    bool registered_ = false;
    int screenLayerId_ = 0;
    Vector2 lastMouse_{-1, -1};
    void PollInput();
    float screenH_ = 720;
    // Batching: the last vertex command appended.
    draw::Command* batch_ = nullptr;
    draw::DrawList* batchList_ = nullptr;
    size_t batchIndex_ = 0;
};

template <class H, class F>
bool UISystem::Execute(GameObject* go, F&& f) {
    if (!go || go->IsDestroyMarked()) return false;
    bool any = false;
    std::vector<Ref<Component>> list;
    for (auto& c : go->components())
        if (dynamic_cast<H*>(c.get())) list.emplace_back(c.get());
    for (auto& r : list) {
        Component* c = r.Get();
        if (!c || !c->isActiveAndEnabled()) continue;
        f(*dynamic_cast<H*>(c));
        any = true;
    }
    return any;
}

template <class H>
GameObject* UISystem::FindHandler(GameObject* go) {
    for (GameObject* g = go; g;) {
        if (!g->IsDestroyMarked())
            for (auto& c : g->components())
                if (c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) return g;
        Transform* p = g->transform().parent();
        g = p ? p->gameObject() : nullptr;
    }
    return nullptr;
}

}  // namespace engine::ui

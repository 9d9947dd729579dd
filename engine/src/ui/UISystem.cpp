/*
 * Turns input into handler calls, lays out the canvases and fills draw lists with their graphics.
 * Input waits in a queue until ProcessEvents sends pointer events to whatever Raycast finds, and
 * keys and text to the selected object. Walk goes through the root canvases in sorted order,
 * places each node, emits its graphic and rebuilds targets_. Raycast searches that list, so
 * pointer events act on the layout of the last walk, not on changes made since.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/Scene.h"
#include "engine/draw/DrawSystem.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextEstimator.h"

namespace engine::ui {

namespace {

// Without a clip so far, b is the result. Rects that do not meet give a zero-sized rect rather
// than no clip: x spans 0 to 10 and 20 to 30 give x 20 with width 0.
std::optional<Rect> Intersect(const std::optional<Rect>& a, const Rect& b) {
    if (!a) return b;
    float x0 = std::max(a->x, b.x), y0 = std::max(a->y, b.y);
    float x1 = std::min(a->xMax(), b.xMax()), y1 = std::min(a->yMax(), b.yMax());
    return Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Rects that merely touch count as overlapping.
bool Overlaps(const Rect& a, const Rect& b) {
    return a.x <= b.xMax() && b.x <= a.xMax() && a.y <= b.yMax() && b.y <= a.yMax();
}

// A point is inside a convex quad when it lies on the same side of all four edges. Accepting
// either sign makes this work for both windings, so mirrored elements can be hit too. Points
// within the tolerance of an edge count as inside.
bool InQuad(const Vector2 (&q)[4], Vector2 p) {
    bool pos = false, neg = false;
    for (int i = 0; i < 4; ++i) {
        Vector2 a = q[i], b = q[(i + 1) % 4];
        float c = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        if (c > 1e-4f) pos = true;
        if (c < -1e-4f) neg = true;
    }
    return !(pos && neg);
}

// Scene index, then sibling indices from the root: the hierarchy order of an object.
std::vector<int> HierarchyKey(const GameObject* go) {
    // Filled from the object up to its scene and reversed at the end. The third child of the
    // second root in the first scene gives {0, 1, 2}. Vectors compare element by element, so a
    // parent sorts before its descendants.
    std::vector<int> key;
    for (const Transform* t = &go->transform(); t; t = t->parent()) {
        if (t->parent()) {
            key.push_back(t->GetSiblingIndex());
        } else {
            Scene* s = t->gameObject()->scene();
            int idx = 0;
            if (s) {
                auto& roots = s->GetRootGameObjects();
                idx = static_cast<int>(std::find(roots.begin(), roots.end(), t->gameObject()) - roots.begin());
            }
            key.push_back(idx);
            int sceneIdx = 0;
            for (int i = 0; i < SceneManager::sceneCount(); ++i)
                if (SceneManager::GetSceneAt(i) == s) sceneIdx = i;
            key.push_back(sceneIdx);
        }
    }
    std::reverse(key.begin(), key.end());
    return key;
}

}  // namespace

UISystem& UISystem::Instance() {
    static UISystem s;
    return s;
}

void UISystem::EnsureRegistered() {
    // A repeated call must not add the module and the screen layer a second time.
    if (registered_) return;
    Engine::Instance().AddModule(this);
    // Drawn as a screen layer whenever the platform's draw system runs.
    screenLayerId_ = draw::DrawSystem::Instance().AddScreenLayer([this](draw::DrawList& l) { BuildDrawList(l); }, 0);
    registered_ = true;
}

void UISystem::Shutdown() {
    queue_.clear();
    pointers_.clear();
    selected_.Reset();
    targets_.clear();
    frame_.Clear();
    batch_ = nullptr;
    batchList_ = nullptr;
    // Forgets the last built frame, so a Draw in the current frame does not take its work as done.
    builtFrame_ = -1;
    layoutHolds_ = false;
    heldRoots_.clear();
    heldCanvases_.clear();
    heldTexts_.clear();
    if (registered_) Engine::Instance().RemoveModule(this);
    if (screenLayerId_) draw::DrawSystem::Instance().RemoveScreenLayer(screenLayerId_);
    screenLayerId_ = 0;
    lastMouse_ = {-1, -1};
    registered_ = false;
}

// ---- input ----

void UISystem::InjectPointer(const PointerInput& p) {
    Queued q;
    q.type = Queued::Type::Pointer;
    q.pointer = p;
    queue_.push_back(std::move(q));
}

void UISystem::InjectKey(UIKey key) {
    Queued q;
    q.type = Queued::Type::Key;
    q.key = key;
    queue_.push_back(std::move(q));
}

void UISystem::InjectText(const std::string& utf8) {
    Queued q;
    q.type = Queued::Type::Text;
    q.text = utf8;
    queue_.push_back(std::move(q));
}

void UISystem::PreUpdate() {
    // Polled input goes to the back of the same queue, behind events that were injected earlier.
    if (useEngineInput) PollInput();
    ProcessEvents();
}

void UISystem::PollInput() {
    Vector2 pos = Input::mousePosition();
    bool anyEdge = false;
    for (int b = 0; b < 3; ++b) anyEdge = anyEdge || Input::GetMouseButtonDown(b) || Input::GetMouseButtonUp(b);
    if (pos != lastMouse_ || anyEdge) {
        // A move first, so presses and releases see the pointer where it is now.
        if (pos != lastMouse_) InjectPointer({PointerInput::Kind::Move, pos, 0, 0, {}});
        lastMouse_ = pos;
    }
    // For each button the press is queued before the release, so both edges in one frame still
    // make a full click.
    for (int b = 0; b < 3; ++b) {
        if (Input::GetMouseButtonDown(b)) InjectPointer({PointerInput::Kind::Down, pos, 0, b, {}});
        if (Input::GetMouseButtonUp(b)) InjectPointer({PointerInput::Kind::Up, pos, 0, b, {}});
    }
    Vector2 scroll = Input::mouseScrollDelta();
    if (scroll != Vector2{}) InjectPointer({PointerInput::Kind::Scroll, pos, 0, 0, scroll});
    // Without a selection, typed text and keys are dropped, not kept for later. The test sees the
    // selection as it was before this frame's queued clicks are handled.
    if (!selected_) return;
    // Text is queued ahead of the keys, so characters typed in the same frame as Enter arrive
    // before it.
    if (const std::string& typed = Input::inputString(); !typed.empty()) InjectText(typed);
    static const std::pair<Key, UIKey> keys[] = {
        {Key::Enter, UIKey::Return},   {Key::Backspace, UIKey::Backspace}, {Key::Delete, UIKey::Delete},
        {Key::LeftArrow, UIKey::Left}, {Key::RightArrow, UIKey::Right},    {Key::Home, UIKey::Home},
        {Key::End, UIKey::End},        {Key::Escape, UIKey::Escape},       {Key::Tab, UIKey::Tab}};
    for (auto& [k, u] : keys)
        if (Input::GetKeyDown(k)) InjectKey(u);
}

// True when an active component on the selected object says it wants the keyboard; being selected
// is not enough.
bool UISystem::IsEditingText() const {
    GameObject* sel = selected_.Get();
    if (!sel) return false;
    for (auto& c : sel->components())
        if (auto* k = dynamic_cast<IKeyboardHandler*>(c.get()); k && c->isActiveAndEnabled() && k->WantsKeyboard())
            return true;
    return false;
}

void UISystem::ProcessEvents() {
    while (!queue_.empty()) {
        // The entry leaves the queue before its handler runs, so events injected by a handler are
        // handled in this same loop, after those already waiting.
        Queued q = std::move(queue_.front());
        queue_.pop_front();
        switch (q.type) {
            case Queued::Type::Pointer:
                HandlePointer(q.pointer);
                break;
            case Queued::Type::Key:
                // The selection is read at dispatch, so a click earlier in the queue decides who
                // receives this key.
                Execute<IKeyboardHandler>(selected_.Get(), [&](IKeyboardHandler& h) { h.OnKey(q.key); });
                break;
            case Queued::Type::Text:
                Execute<IKeyboardHandler>(selected_.Get(), [&](IKeyboardHandler& h) { h.OnTextInput(q.text); });
                break;
        }
    }
}

// selected_ changes before either callback, so OnDeselect already sees the new selection.
void UISystem::SetSelected(GameObject* go) {
    GameObject* old = selected_.Get();
    if (old == go) return;
    selected_ = go;
    if (old) Execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
    // OnDeselect may have selected something else or destroyed go. In that case go must not be
    // told that it is selected.
    if (go && selected_.Get() == go) Execute<ISelectHandler>(go, [](ISelectHandler& h) { h.OnSelect(); });
}

// Answers from the pointer's last handled event without a new raycast. An id with no event yet
// gives false.
bool UISystem::IsPointerOverUI(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it != pointers_.end() && it->second.data.hit.Get() != nullptr;
}

bool UISystem::IsPointerDown(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it != pointers_.end() && it->second.down;
}

// Sends exits from the old object upward to the nearest shared ancestor, then enters from the new
// object up to it. Moving from A/B/C to A/B/D exits C and enters D, while A and B hear nothing. A
// null hit exits the whole old chain.
void UISystem::UpdateHover(PointerState& s, GameObject* hit) {
    auto& d = s.data;
    GameObject* old = d.pointerEnter.Get();
    if (old == hit) return;
    std::set<const GameObject*> newChain;
    for (GameObject* g = hit; g; g = g->transform().parent() ? g->transform().parent()->gameObject() : nullptr)
        newChain.insert(g);
    const GameObject* common = nullptr;
    for (GameObject* g = old; g; g = g->transform().parent() ? g->transform().parent()->gameObject() : nullptr) {
        if (newChain.count(g)) {
            common = g;
            break;
        }
        Execute<IPointerExitHandler>(g, [&](IPointerExitHandler& h) { h.OnPointerExit(d); });
    }
    // Set between the two loops, so exit handlers still read the old object here and enter
    // handlers the new one.
    d.pointerEnter = hit;
    for (GameObject* g = hit; g && g != common;
         g = g->transform().parent() ? g->transform().parent()->gameObject() : nullptr)
        Execute<IPointerEnterHandler>(g, [&](IPointerEnterHandler& h) { h.OnPointerEnter(d); });
}

// Handles one event for one pointer. Press, drag and click state is kept per pointer id between
// calls, so several pointers can be down without disturbing each other.
void UISystem::HandlePointer(const PointerInput& p) {
    PointerState& s = pointers_[p.pointerId];
    PointerEventData& d = s.data;
    d.pointerId = p.pointerId;
    d.button = p.button;
    // The delta needs the previous position, so it is computed before that is overwritten.
    d.delta = p.position - d.position;
    d.position = p.position;
    d.used = false;
    GameObject* hit = Raycast(p.position);
    d.hit = hit;

    switch (p.kind) {
        case PointerInput::Kind::Move: {
            UpdateHover(s, hit);
            if (!s.down) break;
            GameObject* drag = d.pointerDrag.Get();
            if (!drag) break;
            if (!d.dragging) {
                float moved = (d.position - d.pressPosition).Magnitude();
                // With a threshold of 10, a press at (100, 100) starts dragging at (106, 108),
                // exactly 10 away. A handler can clear useDragThreshold in
                // OnInitializePotentialDrag to start on the first move.
                if (!d.useDragThreshold || moved >= dragThreshold) {
                    d.dragging = true;
                    Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
                    GameObject* press = d.pointerPress.Get();
                    if (press && press != drag) {
                        // The drag takes over: the pressed element lets go without a click.
                        Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
                        d.eligibleForClick = false;
                        d.pointerPress.Reset();
                        s.clickTarget.Reset();
                    }
                }
            }
            // The move that begins a drag also delivers the first OnDrag. The target is fetched
            // again because a handler above may have destroyed it.
            if (d.dragging)
                if (GameObject* dr = d.pointerDrag.Get())
                    Execute<IDragHandler>(dr, [&](IDragHandler& h) { h.OnDrag(d); });
            break;
        }
        case PointerInput::Kind::Down: {
            UpdateHover(s, hit);
            s.down = true;
            d.pressPosition = p.position;
            d.delta = {};
            d.dragging = false;
            d.eligibleForClick = true;
            // Reset on each press, before OnInitializePotentialDrag below gets its chance to
            // change it.
            d.useDragThreshold = true;
            // A press that finds no select handler passes null and so clears the selection.
            SetSelected(FindHandler<ISelectHandler>(hit));
            GameObject* press = FindHandler<IPointerDownHandler>(hit);
            GameObject* click = FindHandler<IPointerClickHandler>(hit);
            if (press) Execute<IPointerDownHandler>(press, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
            // Without a down handler, the click handler's object stands in as the pressed one and
            // is offered the pointer up.
            if (!press) press = click;
            d.pointerPress = press;
            s.clickTarget = click;
            GameObject* drag = FindHandler<IDragHandler>(hit);
            d.pointerDrag = drag;
            if (drag)
                Execute<IInitializePotentialDragHandler>(
                    drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
            break;
        }
        case PointerInput::Kind::Up: {
            // A release with no recorded press just refreshes the hover state.
            if (!s.down) {
                UpdateHover(s, hit);
                break;
            }
            if (GameObject* press = d.pointerPress.Get())
                Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
            GameObject* click = FindHandler<IPointerClickHandler>(hit);
            // The release must resolve to the same click handler as the press. A drag that took
            // over from a different pressed object has already cleared eligibleForClick; dragging
            // the pressed object itself does not.
            if (d.eligibleForClick && click && click == s.clickTarget.Get()) {
                ++d.clickCount;
                Execute<IPointerClickHandler>(click, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
            }
            if (d.dragging)
                if (GameObject* dr = d.pointerDrag.Get())
                    Execute<IEndDragHandler>(dr, [&](IEndDragHandler& h) { h.OnEndDrag(d); });
            // Press state is cleared after the up, click and end-drag handlers, which can still
            // read it, and before the hover update.
            s.down = false;
            d.dragging = false;
            d.eligibleForClick = false;
            d.pointerPress.Reset();
            d.pointerDrag.Reset();
            s.clickTarget.Reset();
            UpdateHover(s, hit);
            break;
        }
        case PointerInput::Kind::Scroll: {
            d.scrollDelta = p.scroll;
            if (GameObject* h = FindHandler<IScrollHandler>(hit))
                Execute<IScrollHandler>(h, [&](IScrollHandler& x) { x.OnScroll(d); });
            break;
        }
    }
}

// ---- raycast ----

GameObject* UISystem::Raycast(Vector2 p) const {
    // targets_ runs from bottom to top, so searching backwards meets the topmost element first.
    for (auto it = targets_.rbegin(); it != targets_.rend(); ++it) {
        Graphic* g = it->graphic.Get();
        // The list dates from the last walk. Since then the graphic may have been destroyed,
        // disabled or taken out of raycasting.
        if (!g || !g->isActiveAndEnabled() || !g->raycastTarget) continue;
        if (it->clip && !it->clip->Contains(p)) continue;
        if (InQuad(it->corners, p)) return g->gameObject();
    }
    return nullptr;
}

// Applies the same tests as Raycast but collects every hit, topmost first.
std::vector<GameObject*> UISystem::RaycastAll(Vector2 p) const {
    std::vector<GameObject*> out;
    for (auto it = targets_.rbegin(); it != targets_.rend(); ++it) {
        Graphic* g = it->graphic.Get();
        if (!g || !g->isActiveAndEnabled() || !g->raycastTarget) continue;
        if (it->clip && !it->clip->Contains(p)) continue;
        if (InQuad(it->corners, p)) out.push_back(g->gameObject());
    }
    return out;
}

// ---- layout and drawing ----

void UISystem::UpdateLayout() { Walk(nullptr); }

void UISystem::BuildDrawList(draw::DrawList& out) {
    Walk(&out);
    // Tells Draw that this frame is done, so it does not walk again.
    builtFrame_ = Time::frameCount();
}

void UISystem::Draw() {
    if (builtFrame_ == Time::frameCount()) return;
    const bool drawing = draw::DrawSystem::Instance().drawEnabled;
    // The platform's draw system calls the screen layer itself (it may come after us).
    if (Platform::IsInitialized() && drawing) return;
    frame_.Clear();
    // With drawing off only the layout and the pointer targets are made, no meshes.
    Walk(drawing ? &frame_ : nullptr);
    builtFrame_ = Time::frameCount();
}

std::vector<Canvas*> UISystem::SortedRoots() const {
    std::vector<Canvas*> roots;
    for (Canvas* c : Canvas::All())
        if (c->isActiveAndEnabled() && c->isRootCanvas()) roots.push_back(c);
    // A single root needs no ordering, which saves building its key.
    if (roots.size() > 1) {
        std::vector<std::pair<std::vector<int>, Canvas*>> keyed;
        for (Canvas* c : roots) keyed.push_back({HierarchyKey(c->gameObject()), c});
        // sortingOrder decides first and hierarchy order breaks ties. Later roots are walked
        // later, so at equal order their graphics come after the earlier ones.
        std::stable_sort(keyed.begin(), keyed.end(), [](auto& a, auto& b) {
            if (a.second->sortingOrder != b.second->sortingOrder) return a.second->sortingOrder < b.second->sortingOrder;
            return a.first < b.first;
        });
        for (size_t i = 0; i < keyed.size(); ++i) roots[i] = keyed[i].second;
    }
    return roots;
}

// Captures the canvas settings that LastLayoutHolds compares by value. A setting missing here is
// noticed there only if changing it moves a stamp.
UISystem::CanvasRead UISystem::ReadOf(Canvas* c) {
    return {c, c->sortingOrder, c->overrideSorting, c->expand, c->matchWidthOrHeight, c->referenceResolution};
}

// The walk reads only what the stamps cover, the root order and the texts it measured; when
// none of them moved and the last walk moved none itself, walking again changes nothing.
bool UISystem::LastLayoutHolds(const std::vector<Canvas*>& roots) const {
    // The counters are compared first because they are cheap; the lists and strings below cost
    // more.
    if (!layoutHolds_ || LayoutStamp::Current() != heldStamp_ || RectTransform::LayoutVersion() != heldVersion_)
        return false;
    if (roots != heldRoots_ || &GetTextMeasurer() != heldMeasurer_) return false;
    const auto& all = Canvas::All();
    if (all.size() != heldCanvases_.size()) return false;
    for (size_t i = 0; i < all.size(); ++i)
        if (!(ReadOf(all[i]) == heldCanvases_[i])) return false;
    for (const TextRead& r : heldTexts_) {
        // A text destroyed since the last walk reads as null and forces a new walk.
        const Text* t = r.text.Get();
        if (!t || t->text != r.string || t->fontSize != r.fontSize || t->bold != r.bold || t->language != r.language ||
            static_cast<int>(t->horizontalOverflow) != r.overflow)
            return false;
    }
    return true;
}

void UISystem::KeepLayoutState(const std::vector<Canvas*>& roots, uint64_t stampBefore, uint64_t versionBefore) {
    heldStamp_ = LayoutStamp::Current();
    heldVersion_ = RectTransform::LayoutVersion();
    // If the walk itself moved a counter, its result may not have settled. A stamp of 7 before and
    // 8 after leaves layoutHolds_ false, so the next layout walk runs in full.
    layoutHolds_ = heldStamp_ == stampBefore && heldVersion_ == versionBefore;
    heldRoots_ = roots;
    heldMeasurer_ = &GetTextMeasurer();
    heldCanvases_.clear();
    for (Canvas* c : Canvas::All()) heldCanvases_.push_back(ReadOf(c));
    heldTexts_.clear();
    // One text can be measured several times in a walk; sorting brings the repeats together so
    // that unique can remove them.
    std::sort(textsRead_.begin(), textsRead_.end());
    textsRead_.erase(std::unique(textsRead_.begin(), textsRead_.end()), textsRead_.end());
    // The raw pointers are turned into Refs with copied values right after the walk, so a later
    // comparison can tell when a text is gone.
    for (const Text* t : textsRead_)
        heldTexts_.push_back({Ref<Text>(t), t->text, t->language, t->fontSize, t->bold,
                              static_cast<int>(t->horizontalOverflow)});
    textsRead_.clear();
}

void UISystem::Walk(draw::DrawList* out) {
    // The open batch points into a list from an earlier walk, which may have been cleared or freed
    // since.
    batch_ = nullptr;
    batchList_ = nullptr;
    // Set before the roots are laid out, since root canvases size themselves from it.
    if (Platform::IsInitialized()) Canvas::SetScreenSize(draw::DrawSystem::Instance().screenSize());
    screenH_ = Canvas::ScreenSize().y;

    std::vector<Canvas*> roots = SortedRoots();
    // Without drawing the walk only lays out and finds the pointer targets: keep the last.
    if (!out && LastLayoutHolds(roots)) return;
    // Read before anything is laid out, so KeepLayoutState can tell whether this walk moved them.
    const uint64_t stampBefore = LayoutStamp::Current(), versionBefore = RectTransform::LayoutVersion();
    ++walks_;
    targets_.clear();
    textsRead_.clear();
    // While this shared pointer is set, layout code can record the texts it measures. It is
    // cleared after the loop so that measuring outside a walk is not recorded.
    LayoutUtility::textsRead = &textsRead_;
    for (Canvas* c : roots) {
        // The root's ancestors place it too.
        for (const Transform* t = &c->transform(); t; t = t->parent()) t->WatchForLayout();
        RectTransform* rt = c->gameObject()->GetOrAddComponent<RectTransform>();
        WalkState st;
        st.order = c->sortingOrder;
        (void)rt->rect();  // a root canvas sizes itself from the screen
        WalkNode(rt, Rect{}, st, out);
    }
    LayoutUtility::textsRead = nullptr;
    // A nested canvas with its own order can put targets out of sequence. The stable sort keeps
    // walk order among equals, and Raycast relies on that to find the topmost.
    std::stable_sort(targets_.begin(), targets_.end(), [](const RayTarget& a, const RayTarget& b) {
        return a.order < b.order;
    });
    batch_ = nullptr;
    batchList_ = nullptr;
    KeepLayoutState(roots, stampBefore, versionBefore);
}

// Places one node, emits it, then recurses into its children. st is passed by value, so the order,
// alpha and clip set here reach the descendants but not the siblings.
void UISystem::WalkNode(RectTransform* rt, const Rect& parentRect, WalkState st, draw::DrawList* out) {
    const RectTransform::Parts& parts = rt->parts();
    // A canvas nested under another rect is not a root and is laid out like any other node.
    const bool isRoot = parts.canvas && !rt->parentRect();
    if (!isRoot) {
        // A canvas that overrides sorting also escapes the clips of its ancestors, yet keeps their
        // alpha and raycast blocking.
        if (parts.canvas && parts.canvas->enabled() && parts.canvas->overrideSorting) {
            st.order = parts.canvas->sortingOrder;
            st.clip.reset();
        }
        // The fitter runs before this node's rect is worked out, and the layout group after it but
        // before the children, whose layout starts from r.
        if (parts.fitter && parts.fitter->enabled()) parts.fitter->Fit(*rt);
        rt->LayoutFrom(parentRect);
    }
    const Rect r = isRoot ? rt->rect() : rt->laidOutRect();
    if (parts.layoutGroup && parts.layoutGroup->enabled()) parts.layoutGroup->Arrange(*rt);
    if (parts.group && parts.group->enabled()) {
        // Ignoring the parents replaces the inherited values. Otherwise alphas multiply, 0.5
        // inside 0.5 giving 0.25, and one non-blocking group turns off raycasts for everything
        // below it.
        if (parts.group->ignoreParentGroups) {
            st.alpha = parts.group->alpha;
            st.blocks = parts.group->blocksRaycasts;
        } else {
            st.alpha *= parts.group->alpha;
            st.blocks = st.blocks && parts.group->blocksRaycasts;
        }
    }
    // Nothing below can be seen or hit.
    if (st.alpha <= 0 && !st.blocks) return;

    const bool clips = (parts.mask && parts.mask->enabled()) || (parts.rectMask && parts.rectMask->enabled());
    Graphic* g = parts.graphic;
    const bool hasGraphic = g && g->enabled() && !g->IsDestroyMarked();
    Rect bounds{};
    if (hasGraphic || clips) {
        const Transform::Matrix& m = rt->transform().WorldMatrix();
        Vector2 corners[4];
        const Vector2 local[4] = {{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
        float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
        for (int i = 0; i < 4; ++i) {
            Vector2 w{m.a * local[i].x + m.c * local[i].y + m.tx, m.b * local[i].x + m.d * local[i].y + m.ty};
            // World y grows upward and screen y downward. On a screen 1080 high, world y 1000
            // becomes 80.
            corners[i] = {w.x, screenH_ - w.y};
            x0 = std::min(x0, corners[i].x);
            x1 = std::max(x1, corners[i].x);
            y0 = std::min(y0, corners[i].y);
            y1 = std::max(y1, corners[i].y);
        }
        // The box is axis-aligned, so a rotated mask clips to its bounding box and not to its
        // tilted shape.
        bounds = {x0, y0, x1 - x0, y1 - y0};
        // Culling drops this node's own graphic alone. The children are still walked, as they may
        // lie outside their parent's rect.
        bool culled = st.clip && !Overlaps(*st.clip, bounds);
        if (hasGraphic && !culled) {
            // A mask with its graphic hidden draws nothing but can still be a raycast target.
            bool show = !(parts.mask && parts.mask->enabled() && !parts.mask->showMaskGraphic);
            if (out && show && st.alpha > 0) Emit(*g, *rt, st, *out);
            if (g->raycastTarget && st.blocks) {
                RayTarget t;
                t.graphic = g;
                for (int i = 0; i < 4; ++i) t.corners[i] = corners[i];
                // This is still the clip from the ancestors, because a node's own mask is applied
                // afterwards and limits just its descendants.
                t.clip = st.clip;
                t.order = st.order;
                targets_.push_back(std::move(t));
            }
        }
    }
    if (clips) st.clip = Intersect(st.clip, bounds);

    for (Transform* child : rt->transform().children()) {
        GameObject* go = child->gameObject();
        // Watching comes before the skips below, so inactive children are watched as well.
        child->WatchForLayout();
        if (!go->activeSelf() || go->IsDestroyMarked()) continue;
        RectTransform* crt = RectTransform::Of(go);
        if (!crt) continue;
        WalkNode(crt, r, st, out);
    }
}

// Adds one graphic to the list. Text gets a command of its own, while neighbouring meshes with the
// same texture, order and clip share one.
void UISystem::Emit(Graphic& g, RectTransform& rt, const WalkState& st, draw::DrawList& out) {
    Color c = g.EffectiveColor();
    c.a *= st.alpha;
    const Transform::Matrix& m = rt.transform().WorldMatrix();
    const Rect r = rt.rect();
    if (const Text* t = g.AsText()) {
        if (t->text.empty()) return;
        float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
        const Vector2 local[4] = {{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
        for (auto& l : local) {
            float wx = m.a * l.x + m.c * l.y + m.tx, wy = screenH_ - (m.b * l.x + m.d * l.y + m.ty);
            x0 = std::min(x0, wx);
            x1 = std::max(x1, wx);
            y0 = std::min(y0, wy);
            y1 = std::max(y1, wy);
        }
        // The square root of the determinant is the average scale: 2 by 2 gives 2, 1 by 4 also
        // gives 2, and pure rotation gives 1.
        float scale = std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
        draw::Command& cmd = out.Add(draw::Space::Screen, st.order, 0);
        // Text receives the axis-aligned box around its corners; the rotation itself is not passed
        // on.
        cmd.text = t->MakeRun({x0, y0, x1 - x0, y1 - y0}, scale, c);
        cmd.clip = st.clip;
        // Truncated text is cut to its own box in addition to any inherited clip.
        if (t->verticalOverflow == VerticalWrapMode::Truncate && t->horizontalOverflow == HorizontalWrapMode::Wrap)
            cmd.clip = Intersect(cmd.clip, {x0, y0, x1 - x0, y1 - y0});
        // Closes the batch, so a mesh that follows the text starts a new command and keeps its
        // place in the draw order.
        batch_ = nullptr;
        return;
    }
    scratch_.clear();
    g.PopulateMesh(scratch_, r, c);
    if (scratch_.empty()) return;
    draw::TextureId tex = g.texture();
    draw::Command* cmd = nullptr;
    // The size check comes before batch_ is read. Adding a command may move the stored ones, so
    // the pointer is used only while its command is still the last in the same list.
    if (batch_ && batchList_ == &out && batchIndex_ + 1 == out.size() && batch_->texture == tex &&
        batch_->sortingLayer == st.order && batch_->clip == st.clip) {
        cmd = batch_;
    } else {
        cmd = &out.Add(draw::Space::Screen, st.order, 0);
        cmd->texture = tex;
        cmd->clip = st.clip;
        batch_ = cmd;
        batchList_ = &out;
        batchIndex_ = out.size() - 1;
    }
    const size_t base = cmd->vertices.size();
    cmd->vertices.resize(base + scratch_.size());
    // Taken after the resize, which may move the vertex storage.
    draw::Vertex* dst = cmd->vertices.data() + base;
    for (const auto& v : scratch_) {
        // Applies the same transform and y flip as the corners in WalkNode, so the drawn shape and
        // the hit area agree.
        dst->pos = {m.a * v.pos.x + m.c * v.pos.y + m.tx, screenH_ - (m.b * v.pos.x + m.d * v.pos.y + m.ty)};
        dst->color = v.color;
        dst->uv = v.uv;
        ++dst;
    }
}

}  // namespace engine::ui

// The swipe: a dotted preview while the finger moves, and on release the cut tested by two
// ray casts, one from each end, against the bubbles.
#include <cmath>

#include "engine/Log.h"
#include "engine/draw/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "framework/util/Utils.h"
#include "Mini8Kit.h"
#include "minigames/minigame8/Mini8.h"

using engine::Vector2;
using engine::Vector3;

namespace {
Vector2 Flat(Vector3 v) { return {v.x, v.y}; }
// Drops the depth that comes from the camera, so swipe points lie on the z 0 plane.
Vector3 Ground(Vector3 v) { return {v.x, v.y, 0}; }
// More dots than any screen holds: a tiny spacing must not fill the pool without end.
constexpr size_t kMaxDots = 2000;
}  // namespace

// ---- pointer ----

Vector3 Mini8InputManager::GetMouseWoldPosition() const {
    const auto* cam = Cam8.Get();
    if (!cam) return {};
    Vector2 p = engine::Input::mousePosition();
    return cam->ScreenToWorldPoint({p.x, p.y, 0});
}

// ---- dot pool ----

engine::GameObject* Mini8DotPools::GetDotfromPool() {
    // An empty pool first makes one dot and stores it, so the lines below can take from the front
    // in both cases.
    if (lisPRefabs.empty()) {
        engine::GameObject* dot = PreFabs ? PreFabs(&transform()) : engine::GameObject::Create("dot", &transform());
        dot->transform().SetParent(&transform(), false);
        dot->transform().SetLocalPosition({});
        dot->transform().SetLocalScale({1, 1, 1});
        dot->SetName("dot");
        dot->SetActive(false);
        tempGo = dot;
        lisPRefabs.emplace_back(dot);
    }
    engine::GameObject* dot = lisPRefabs.front().Get();
    lisPRefabs.erase(lisPRefabs.begin());
    return dot;
}

void Mini8DotPools::ReturnDotToPool(engine::GameObject* dot) {
    if (!dot) return;
    dot->SetActive(false);
    dot->transform().SetParent(&transform(), false);
    dot->transform().SetLocalPosition({});
    // A returned dot is left at scale 0, so whoever takes it out has to set the scale again, as
    // GetOneDot does.
    dot->transform().SetLocalScale({0, 0, 0});
    lisPRefabs.emplace_back(dot);
}

// ---- dotted line ----

void Mini8DottedLine::DrawDottedLine(Vector2 start, Vector2 end) {
    // Comes first so the previous preview's dots are back in the pool and can be reused for this
    // one.
    DestroyAllDots();
    positions.clear();
    for (auto [mark, at] : {std::pair{HeadLine.Get(), start}, std::pair{EndLine.Get(), end}}) {
        if (!mark) continue;
        mark->transform().SetLocalPosition({at.x, at.y, 0});
        mark->transform().SetLocalScale({2 * Size, 2 * Size, 2 * Size});
        mark->SetActive(true);
    }
    // Written as a negation so that NaN is refused along with zero and negative spacing.
    if (!(Delta > 0)) {
        engine::log::Error("Mini8DottedLine: dot spacing {} is not positive; no dots drawn", Delta);
        return;
    }
    const Vector2 span = end - start;
    const float length = span.Magnitude();
    // Equal ends leave the two marks showing without dots, and the division by length below is
    // avoided.
    if (length <= 0) return;
    const Vector2 d = span / length;
    // The end itself gets no dot: a length of 1 with Delta 0.25 gives dots at 0, 0.25, 0.5 and
    // 0.75, and the next one at 1 stops the loop.
    for (Vector2 p = start; length > (p - start).Magnitude() && positions.size() < kMaxDots; p = p + d * Delta)
        positions.push_back(p);
    Render();
}

void Mini8DottedLine::Render() {
    for (const Vector2& p : positions) {
        engine::GameObject* dot = GetOneDot();
        if (!dot) continue;
        dot->transform().SetLocalPosition({p.x, p.y, 0});
        // The dots after the first lie on one ray from it, so they share the line's angle.
        dot->transform().SetLocalRotation(Utils::ToAngle(p - positions.front()));
        dots.emplace_back(dot);
    }
}

engine::GameObject* Mini8DottedLine::GetOneDot() {
    auto* pool = DotPools.Get();
    engine::GameObject* dot = pool ? pool->GetDotfromPool() : nullptr;
    if (!dot) return nullptr;
    dot->transform().SetLocalScale({0.7f * Size, 1.3f * Size, 1});
    dot->transform().SetParent(&transform(), false);
    dot->SetActive(true);
    return dot;
}

void Mini8DottedLine::DestroyAllDots() {
    auto* pool = DotPools.Get();
    for (auto& r : dots)
        if (auto* dot = r.Get(); dot && pool) pool->ReturnDotToPool(dot);
    for (auto* mark : {HeadLine.Get(), EndLine.Get()}) {
        if (!mark) continue;
        mark->SetActive(false);
        mark->transform().SetLocalPosition({});
        mark->transform().SetLocalScale({1, 1, 1});
    }
    dots.clear();
}

// ---- the gesture ----

void Mini8BaldeManager::OnEnable() {
    Mini8Manager::OnMini8StateChanged.AddUnique(ENGINE_DELEGATE(void(Mini8State), this, ChangeState));
}
void Mini8BaldeManager::OnDisable() {
    Mini8Manager::OnMini8StateChanged.Remove(ENGINE_DELEGATE(void(Mini8State), this, ChangeState));
}
void Mini8BaldeManager::OnDestroy() { OnDisable(); }

void Mini8BaldeManager::ChangeState(Mini8State state) { canDraw = state == Mini8State::DrawCut; }

bool Mini8BaldeManager::Blocked() const { return !canDraw || !Mini8Manager::TutorialFinished(); }

void Mini8BaldeManager::Update() {
    if (Blocked()) return;
    auto* m = Mini8Manager::TryInstance();
    auto* input = m ? m->InputManager.Get() : nullptr;
    if (!input) return;
    // One pointer reading serves all three steps. Because press is handled before release, a tap
    // that does both in one frame still passes through BeginDraw and EndDraw.
    const Vector3 p = input->GetMouseWoldPosition();
    if (engine::Input::GetMouseButtonDown(0)) BeginDraw(p);
    if (isDrawing) Draw(p);
    // A release without a press of ours (pressed while cutting was off) is no cut.
    if (engine::Input::GetMouseButtonUp(0) && isDrawing) EndDraw(p);
}

void Mini8BaldeManager::BeginDraw(Vector3 world) {
    if (auto* m = Mini8Manager::TryInstance())
        if (auto* t = m->TutorialControl.Get()) t->OnClickMidGame();
    startPos = Ground(world);
    mini8::Sfx("Pop_touch_in_out");
    isDrawing = true;
}

void Mini8BaldeManager::Draw(Vector3 world) {
    tempPos = Ground(world);
    // endPos holds the last end that was drawn. Movement shorter than kRedrawDistance is ignored,
    // which saves rebuilding the dots for tiny steps.
    if (CheckDistance(Flat(tempPos), Flat(endPos), kRedrawDistance)) return;
    endPos = tempPos;
    if (auto* line = DottedLine.Get()) line->DrawDottedLine(Flat(startPos), Flat(endPos));
}

void Mini8BaldeManager::EndDraw(Vector3 world) {
    endPos = Ground(world);
    // Drawn without the distance test, so the line matches the endPos that CheckHit is about to
    // use. The preview is cleared after the test.
    if (auto* line = DottedLine.Get()) line->DrawDottedLine(Flat(startPos), Flat(endPos));
    isDrawing = false;
    CheckHit();
    ClearLine();
}

bool Mini8BaldeManager::CheckDistance(Vector2 a, Vector2 b, float d) { return (a - b).Magnitude() < d; }

void Mini8BaldeManager::ClearLine() {
    if (auto* line = DottedLine.Get()) line->DestroyAllDots();
}

// Reached directly from CheckHit when a ray finds nothing, and through the completion callback
// when the swipe was handed to Split.
void Mini8BaldeManager::CheckLineCount() {
    ++countedCuts;
    if (auto* m = Mini8Manager::TryInstance())
        if (auto* level = m->Level()) level->UpdateLineCount();
}

// Decides what a swipe costs. One no longer than kMinCutLength is not counted; one where either
// ray finds nothing is counted. If both rays hit, but not the same bubble, the swipe is ignored.
// Otherwise Split takes over, and its callback does the counting.
void Mini8BaldeManager::CheckHit() {
    const Vector2 a = Flat(startPos), b = Flat(endPos);
    const float length = (b - a).Magnitude();
    // Bubbles may have been moved or scaled through their transforms since the last physics step;
    // this brings the colliders up to date before the rays are cast.
    engine::Physics2D::SyncTransforms();
    engine::Physics2D::RaycastAll(a, b - a, length, results_1, contactFilter2D);
    // The second ray runs backwards because each ray is used for the bubble it meets first from
    // its own end. Together they give the two points where the swipe crosses the bubble's edge.
    engine::Physics2D::RaycastAll(b, a - b, length, results_2, contactFilter2D);
    if (length <= kMinCutLength) {
        engine::log::Info("------> to close");
        return;
    }
    if (results_1.empty() || results_2.empty()) {
        engine::log::Info("---> Touch Nothing");
        CheckLineCount();
        return;
    }
    const engine::RaycastHit2D& hitA = results_1.front();
    const engine::RaycastHit2D& hitB = results_2.front();
    if (!hitA.collider->CompareTag("Bubble") || !hitB.collider->CompareTag("Bubble")) return;
    auto* bubbleA = hitA.collider->GetComponent<Mini8Bubble>();
    auto* bubbleB = hitB.collider->GetComponent<Mini8Bubble>();
    if (!bubbleA || !bubbleB) {
        engine::log::Info("Bubble null");
        return;
    }
    // Bubbles are told apart by Index, so two that can be hit in one swipe need different values.
    // With a different bubble at each end the swipe cuts neither.
    if (bubbleA->Index != bubbleB->Index) {
        engine::log::Info("two bubble is different");
        return;
    }
    // The hit points describe the cut, while a and b let Split refuse a swipe that started or
    // ended inside the bubble. The count isn't raised here, because Split reports back itself, for
    // a real split only some time later.
    bubbleA->Split(hitA.point, hitB.point, a, b, ENGINE_DELEGATE(void(), this, CheckLineCount));
}

// A bubble and its two prepared halves: a valid cut sends the contents on each side of the
// cut into one half; when the step's cuts are used up, the bubble holding the fish runs the
// bonuses and the fight.
#include <cmath>

#include "engine/Log.h"
#include "engine/physics/CircleCollider2D.h"
#include "framework/util/Utils.h"
#include "Mini8Kit.h"
#include "minigames/minigame8/Mini8.h"

using engine::Vector2;
using engine::Vector3;

namespace {
Vector2 Flat(Vector3 v) { return {v.x, v.y}; }
float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
}  // namespace

// AddUnique keeps the handler single if this runs again, as it can for a half that RunAnimSplit
// switches off and on.
void Mini8Bubble::OnEnable() {
    Mini8Manager::OnMini8StateChanged.AddUnique(ENGINE_DELEGATE(void(Mini8State), this, CheckBubble));
}
void Mini8Bubble::OnDisable() {
    Mini8Manager::OnMini8StateChanged.Remove(ENGINE_DELEGATE(void(Mini8State), this, CheckBubble));
}
void Mini8Bubble::OnDestroy() { OnDisable(); }

// Without a collider the radius is 0. IsPlayerInside compares strictly, so it is then false even
// for a fish at the exact centre.
float Mini8Bubble::Radius() const {
    const auto* c = circleCollider.Get();
    return c ? c->radius() : 0;
}

bool Mini8Bubble::IsInside(Vector2 point) const { return Distance(point, Flat(transform().position())) <= Radius(); }

// Looks the fish up on first use and keeps it. The result is null while there is no manager or
// level; IsPlayerInside covers that, so code that has passed it may use player.Get() directly.
Mini8PlayerControl* Mini8Bubble::GetPlayer() {
    if (!player.Get())
        if (auto* m = Mini8Manager::TryInstance())
            if (auto* level = m->Level()) player = level->Player;
    return player.Get();
}

bool Mini8Bubble::IsPlayerInside() {
    Mini8PlayerControl* p = GetPlayer();
    return p && Distance(Flat(p->transform().position()), Flat(transform().position())) < Radius();
}

// Cuts if CanCut is set, both halves exist and the swipe began and ended outside the circle. start
// and end are the points where the swipe meets the bubble, the mouse positions its own two ends.
// Completion is also reported for a refused cut, at once, while a real split reports after its
// halves are shown.
void Mini8Bubble::Split(Vector2 start, Vector2 end, Vector2 mousePosStart, Vector2 mousePosEnd,
                        engine::Delegate<void()> onCompleteSplit) {
    completeSplit.AddUnique(std::move(onCompleteSplit));
    if (CanCut && SubBubble1.Get() && SubBubble2.Get() && !IsInside(mousePosStart) && !IsInside(mousePosEnd)) {
        startCut = start;
        endCut = end;
        isCutFromLeft = start.x <= end.x;
        CheckGroup();
        RunAnimSplitBubble();
        return;
    }
    CallComplete();
}

void Mini8Bubble::CallComplete() { completeSplit.Invoke(); }

void Mini8Bubble::CheckGroup() {
    // An earlier cut that left one side empty has already filled the groups, so they are emptied
    // before sorting again.
    GroupOb_1.clear();
    GroupOb_2.clear();
    GetPlayer();
    if (IsPlayerInside()) CheckSide(player.Get()->gameObject());
    for (auto& b : ListBuff)
        if (auto* bot = b.Get()) CheckSide(bot->gameObject());
    for (auto& e : ListEnemy)
        if (auto* bot = e.Get()) CheckSide(bot->gameObject());
}

int Mini8Bubble::SideOf(Vector2 point) {
    // Orders the ends by x, so a slanted or level line gives the same sides whichever way it was
    // swiped: from (3,0) to (1,0) isCutFromLeft is false and l is still (1,0). A vertical cut has
    // equal x and takes its start as l.
    const Vector2 l = isCutFromLeft ? startCut : endCut;
    const Vector2 r = isCutFromLeft ? endCut : startCut;
    Utils::GetPointPerpendicular(l, r, point, perpendicularVector, findPos);
    return Utils::Is2VectorSameDiraction(point - findPos, perpendicularVector) ? 1 : 2;
}

void Mini8Bubble::CheckSide(engine::GameObject* object) {
    if (!object) return;
    (SideOf(Flat(object->transform().position())) == 1 ? GroupOb_1 : GroupOb_2).emplace_back(object);
}

void Mini8Bubble::RunAnimSplitBubble() {
    // With all contents on one side there is nothing to divide: the bubble stays whole, but the
    // cut still completes.
    if (!GroupOb_1.empty() && !GroupOb_2.empty()) {
        StopCoroutine(split);
        split = StartCoroutine(RunAnimSplit());
        return;
    }
    CallComplete();
}

float Mini8Bubble::BubbleScaleFor(int count) {
    // Indexed by count - 1: three objects give 1.3 and six give 1.9. Counts outside 1 to 6,
    // including 0, give 1.
    static constexpr float kScales[] = {0.8f, 1.1f, 1.3f, 1.5f, 1.7f, 1.9f};
    return count >= 1 && count <= 6 ? kScales[count - 1] : 1.f;
}

void Mini8Bubble::UpdatePubbleSize(Mini8Bubble* bubble, int count) {
    if (!bubble) return;
    const float s = BubbleScaleFor(count);
    bubble->transform().SetLocalScale({s, s, 1});
}

// Must return exactly n slots, because UpdateItemPos reads slots[k] for each object. Two to five
// objects are spread over the marks, so two take 1 and 5; from six on the slots run from 0 to n -
// 1. A slot for which the half has no mark is logged, and its object stays where it is.
std::vector<int> Mini8Bubble::SlotsFor(int n) {
    switch (n) {
        case 0: return {};
        case 1: return {0};
        case 2: return {1, 5};
        case 3: return {1, 3, 5};
        case 4: return {1, 3, 5, 7};
        case 5: return {0, 2, 4, 6, 8};
        default: {
            std::vector<int> all;
            for (int i = 0; i < n; ++i) all.push_back(i);
            return all;
        }
    }
}

namespace {
std::vector<engine::GameObject*> Live(const std::vector<engine::Ref<engine::GameObject>>& group) {
    std::vector<engine::GameObject*> out;
    for (auto& r : group)
        if (auto* go = r.Get()) out.push_back(go);
    return out;
}
}  // namespace

void Mini8Bubble::UpdateItemPos() {
    auto lay = [](const std::vector<engine::Ref<engine::GameObject>>& group, Mini8Bubble* half) {
        if (!half) return;
        const std::vector<engine::GameObject*> objects = Live(group);
        const std::vector<int> slots = SlotsFor(int(objects.size()));
        for (size_t k = 0; k < objects.size(); ++k) {
            const int slot = slots[k];
            engine::GameObject* mark =
                slot < int(half->ListPosInbubble.size()) ? half->ListPosInbubble[size_t(slot)].Get() : nullptr;
            if (!mark) {
                engine::log::Error("Mini8Bubble: half {} has no slot {}", half->Index, slot);
                continue;
            }
            objects[k]->transform().SetLocalPosition(mark->transform().localPosition());
        }
    };
    lay(GroupOb_1, SubBubble1.Get());
    lay(GroupOb_2, SubBubble2.Get());
}

engine::Routine Mini8Bubble::RunAnimSplit() {
    // Set before the first wait, so a Check state that arrives during the split can't start the
    // fight in a bubble that is being emptied.
    isMainBubble = true;
    co_await engine::WaitForSeconds(0.2f);
    Mini8Bubble* halves[] = {SubBubble1.Get(), SubBubble2.Get()};
    std::vector<engine::Ref<engine::GameObject>>* groups[] = {&GroupOb_1, &GroupOb_2};
    for (int h = 0; h < 2; ++h) {
        Mini8Bubble* half = halves[h];
        if (!half) continue;
        // Kept inactive while it is moved, scaled and filled, so it doesn't appear half built.
        half->gameObject()->SetActive(false);
        const std::vector<engine::GameObject*> objects = Live(*groups[h]);
        Vector2 c = Utils::CenterPointOfPoints(&objects);
        half->transform().SetLocalPosition({c.x, c.y, 0});
        UpdatePubbleSize(half, int(objects.size()));
        for (auto* go : objects) {
            if (auto* bot = go->GetComponent<Mini8BotControler>())
                (bot->Type == Mini8ItemType::Buff ? half->ListBuff : half->ListEnemy).emplace_back(bot);
            go->transform().SetParent(&half->transform(), true);
        }
    }
    for (auto* half : halves) {
        if (!half) continue;
        half->GetPlayer();
    }
    // The marks give local positions, so this has to follow the loop that puts the objects under
    // their halves.
    UpdateItemPos();
    for (auto* half : halves) {
        if (!half) continue;
        half->gameObject()->SetActive(true);
        if (auto* c = half->circleCollider.Get()) c->SetEnabled(true);
    }
    OffMainBubble();
    co_await engine::WaitForEndOfFrame();
    CallComplete();
}

// Turns off the collider and the picture but not the bubble's own object, since both routines that
// call this still have work to do afterwards.
void Mini8Bubble::OffMainBubble() {
    mini8::Sfx("Bubble_pop");
    if (auto* fx = BubbleBrakeEffect.Get()) {
        fx->SetActive(true);
        Invoke("BrakeEffect", 0.5f, [this] {
            if (auto* f = BubbleBrakeEffect.Get()) f->SetActive(false);
        });
    }
    if (auto* c = circleCollider.Get()) c->SetEnabled(false);
    if (auto* r = BubbleRender.Get()) r->SetActive(false);
}

void Mini8Bubble::CheckBubble(Mini8State state) {
    // isMainBubble is set once a bubble has been split or has finished its check, so neither kind
    // runs the check again.
    if (state != Mini8State::Check || isMainBubble || !IsPlayerInside()) return;
    // Halves may overlap: only the bubble the fish was placed in runs the check.
    if (player.Get()->transform().parent() != &transform()) return;
    isCompleteBuff = false;
    isCompleteCommbat = false;
    StopCoroutine(check);
    check = StartCoroutine(ICheck());
}

engine::Routine Mini8Bubble::IEatBuff() {
    co_await engine::WaitForSeconds(0.5f);
    Mini8BotControler* first = ListBuff.empty() ? nullptr : ListBuff.front().Get();
    // The first entry decides whether the fish moves, though the whole list is handed over. If
    // that entry is gone or the fish is outside, the step completes at once, so ICheck isn't left
    // waiting.
    if (first && IsPlayerInside()) {
        player.Get()->UpdateTaget(&first->transform());
        player.Get()->MoveToPos([ref = engine::Ref<Mini8Bubble>(this)] {
            if (auto* b = ref.Get()) b->CompleteEatBuff();
        }, &ListBuff, false);
    } else {
        CompleteEatBuff();
    }
}

engine::Routine Mini8Bubble::ICombat() {
    co_await engine::WaitForSeconds(0.5f);
    Mini8BotControler* fighter = nullptr;
    // There is no break, so of several bosses the last one fights. Without a boss it is the first
    // enemy.
    for (auto& e : ListEnemy)
        if (auto* bot = e.Get(); bot && bot->isBoss) fighter = bot;
    if (!fighter && !ListEnemy.empty()) fighter = ListEnemy.front().Get();
    if (fighter && IsPlayerInside()) {
        fighter->UpdateTaget(&player.Get()->transform());
        fighter->Combat([ref = engine::Ref<Mini8Bubble>(this)] {
            if (auto* b = ref.Get()) b->CompleteCombat();
        }, player.Get());
    } else {
        CompleteCombat();
    }
}

engine::Routine Mini8Bubble::ICheck() {
    auto eat = StartCoroutine(IEatBuff());
    co_await engine::WaitFor(eat);
    // IEatBuff ends once the move has been started, not when it is over, so the flag is awaited
    // too. The fight below follows the same pattern.
    auto eaten = engine::WaitUntil([this] { return isCompleteBuff; });
    co_await eaten;
    auto fight = StartCoroutine(ICombat());
    co_await engine::WaitFor(fight);
    auto fought = engine::WaitUntil([this] { return isCompleteCommbat; });
    co_await fought;
    co_await engine::WaitForSeconds(0.5f);
    // The waits give the fish time to leave or disappear; in that case neither the pop nor the
    // Decide state follows.
    if (!isCompleteBuff || !isCompleteCommbat || !IsPlayerInside()) co_return;
    OffMainBubble();
    if (auto* m = Mini8Manager::TryInstance()) m->UpdateMini8State(Mini8State::Decide);
    isMainBubble = true;
}

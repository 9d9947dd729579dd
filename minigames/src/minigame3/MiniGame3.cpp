/*
 * Runs a drawing game in which the player shields a fish with one line per round, driven by a
 * state machine in Mini3Manager. Each state change is stored, sent to the drawer, fish and
 * attackers through a static event, and then handled by the manager itself. A round goes from
 * CreateBot to DrawShape, FishAttack and Decide, with the display's countdowns causing the last
 * two steps. A living fish then swims through the opened door to the next stop and a new round
 * starts, while a dead one leads to the retry screen. When the attacker groups run out, a boss
 * fight ends in Win.
 */
#include "minigames/minigame3/MiniGame3.h"

#include <algorithm>
#include <cmath>

#include "arena/visuals/FishAnimator.h"
#include "arena/visuals/FishBody.h"
#include "data/player/UserDataService.h"
#include "data/ports/SdkPort.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/Port.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "engine/draw/Camera.h"
#include "engine/draw/LineRenderer.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/draw/TextMesh.h"
#include "engine/input/Input.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "framework/gui/GUIName.h"
#include "game/flow/GameService.h"
#include "framework/services/AudioController.h"
#include "minigames/common/MiniGameRoad.h"

using engine::Vector2;
using engine::Vector3;

namespace {
engine::TweenManager& Tweens() { return engine::TweenManager::Instance(); }
// Strokes with fewer points are thrown away in EndDraw, so a tap or a tiny scribble does not use
// up the player's turn.
constexpr int kMinLinePoints = 5;
constexpr float kDrawCountdown = 3;
constexpr float kAttackCountdown = 6;
constexpr float kTripLimit = 5;

void Sfx(const std::string& name, float volume = 1) {
    if (auto* a = AudioController::TryInstance()) a->PlaySFX(name, volume);
}
float Length(Vector2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
// Drops the depth, so distances and directions are measured on the board plane alone.
Vector2 Flat(Vector3 v) { return {v.x, v.y}; }
}  // namespace

// The event is static and belongs to no single scene object, so each listener has to remove itself
// in OnDisable or it would be called after it is gone.
engine::Event<void(Mini3State)> Mini3Manager::OnMini3StateChanged;

// ---- line ----

void Mini3Line::AddPoint(Vector2 p) {
    // The first point is always taken. Later ones must lie at least pointMinDistance from the
    // last, which also limits the number of colliders, since every accepted point adds one.
    if (!points.empty() && Length(p - GetLastPoint()) < pointMinDistance) return;
    points.push_back(p);
    ++pointCount;
    if (lineRender) lineRender->points = points;
    // The circles give the line its thickness and the edge collider closes the gaps between them.
    // The edge needs two points, so a line of one point has just its circle.
    auto* c = gameObject()->AddComponent<engine::CircleCollider2D>();
    c->SetOffset(p);
    c->SetRadius(circleCollider2DRadius);
    if (lineEdgeCollider && points.size() >= 2) lineEdgeCollider->SetPoints(points);
}
Vector2 Mini3Line::GetLastPoint() const { return points.empty() ? Vector2{} : points.back(); }
// Sets the drawn width and the circle radius together. AddPoint reads the radius as it makes each
// circle, so this must be called before the first point; circles already made keep their old size.
void Mini3Line::SetLineWidth(float w) {
    if (lineRender) lineRender->SetWidth(w);
    circleCollider2DRadius = w / 2;
}
// The line is kinematic while it is being drawn, so it does not fall under the pointer, and turns
// dynamic once the stroke is done.
void Mini3Line::UsePhysic(bool on) {
    if (lineRb) lineRb->SetBodyType(on ? engine::RigidbodyType2D::Dynamic : engine::RigidbodyType2D::Kinematic);
}
void Mini3Line::OnCollisionEnter2D(engine::Collider2D* other) {
    // At most one hit sound starts every 0.1 seconds, however many attackers touch the line. The
    // counter therefore counts sounds, not contacts.
    if (!other->CompareTag("Enemy") || isplayingSound) return;
    isplayingSound = true;
    ++hitSounds;
    Sfx("ShapeHtting", 0.5f);
    Invoke("hitSound", 0.1f, [this] { isplayingSound = false; });
}

// ---- drawer ----

void Mini3LineDrawer::Awake() { canDrawOverLayerIndex = engine::Layers::NameToLayer("Stoper"); }
void Mini3LineDrawer::OnEnable() {
    Mini3Manager::OnMini3StateChanged.AddUnique(ENGINE_DELEGATE(void(Mini3State), this, ChangeState));
}
void Mini3LineDrawer::OnDisable() {
    Mini3Manager::OnMini3StateChanged.Remove(ENGINE_DELEGATE(void(Mini3State), this, ChangeState));
}
// Drawing is allowed from DrawShape until EndDraw accepts a line, which makes one line per round.
// After Decide the line stays for 0.5 seconds, the same delay after which the attackers freeze.
void Mini3LineDrawer::ChangeState(Mini3State s) {
    if (s == Mini3State::DrawShape) canDraw = true;
    if (s == Mini3State::Decide) Invoke("clearLines", 0.5f, [this] { DestroyLine(); });
}
void Mini3LineDrawer::Update() {
    if (!canDraw) return;
    // The order matters within one frame: a press already lays its first point, and a release
    // still adds the last point before the line is closed. If Draw has ended the stroke itself,
    // the later EndDraw finds no line and returns.
    if (engine::Input::GetMouseButtonDown(0)) BeginDraw();
    if (currentLine) Draw();
    if (engine::Input::GetMouseButtonUp(0)) EndDraw();
}
void Mini3LineDrawer::DestroyLine() {
    for (auto& r : lineCLone)
        if (auto* go = r.Get()) {
            go->SetActive(false);  // out of the physics at once
            engine::Destroy(go);
        }
    lineCLone.clear();
}
// The first press counts as having understood the tutorial and is passed to the game service. The
// previous line is removed before the new one is built, so two shields do not stand at once.
void Mini3LineDrawer::BeginDraw() {
    if (auto* m = Mini3Manager::Instance()) {
        if (!m->isFinishTutorial) {
            m->isFinishTutorial = true;
            if (auto* gs = GameService::TryInstance()) gs->SetIsFinishMinigame3Tutorial(true);
        }
        if (m->tutorialStep1) m->tutorialStep1->SetActive(false);
    }
    DestroyLine();
    // Drops a stroke that was started but never ended.
    if (currentLine) engine::Destroy(currentLine->gameObject());
    auto* go = engine::GameObject::Create("Line", &transform());
    go->SetTag("FallBack");
    auto* line = go->AddComponent<Mini3Line>();
    line->lineRender = go->AddComponent<engine::draw::LineRenderer>();
    // Points are kept in the line's own space so that the picture moves with the body once physics
    // takes over. They come from the pointer as world positions, so the drawer has to stay at the
    // origin, unturned and unscaled, for the two to agree.
    line->lineRender->useWorldSpace = false;
    line->lineRender->SetColor(lineColor);
    line->lineRender->SetSortingLayer("Map");
    line->lineRb = go->AddComponent<engine::Rigidbody2D>();
    line->UsePhysic(false);
    line->lineEdgeCollider = go->AddComponent<engine::EdgeCollider2D>();
    line->lineEdgeCollider->SetPoints({});
    line->pointMinDistance = linePointMinDistance;
    line->SetLineWidth(lineWidth);
    currentLine = line;
}
void Mini3LineDrawer::Draw() {
    auto* m = Mini3Manager::Instance();
    if (m) Draw(Flat(m->PointerWorld()));
}
void Mini3LineDrawer::Draw(Vector2 p) {
    if (!currentLine) return;
    if (canDrawOverLayer != 0 && engine::Physics2D::OverlapCircle(p, lineWidth / 3, canDrawOverLayer)) {
        EndDraw();
        return;
    }
    currentLine->AddPoint(p);
}
void Mini3LineDrawer::EndDraw() {
    if (!currentLine) return;
    Mini3Line* line = currentLine.Get();
    // Cleared first, so the stroke is closed whichever way this goes. A stroke that is too short
    // returns with canDraw still true and the player may try again.
    currentLine = nullptr;
    if (line->pointCount < kMinLinePoints) {
        line->gameObject()->SetActive(false);
        engine::Destroy(line->gameObject());
        return;
    }
    line->UsePhysic(true);
    // A negative index means the layer name was not found; the line then keeps the layer it has.
    if (canDrawOverLayerIndex >= 0) line->gameObject()->SetLayer(canDrawOverLayerIndex);
    lineCLone.emplace_back(line->gameObject());
    canDraw = false;
    // When these 3 seconds run out, the display moves the game from DrawShape to FishAttack.
    if (auto* m = Mini3Manager::Instance(); m && m->UiControl) m->UiControl->ShowCountDown(kDrawCountdown);
}

// ---- fish ----

void Mini3PlayerControl::OnEnable() {
    Mini3Manager::OnMini3StateChanged.AddUnique(ENGINE_DELEGATE(void(Mini3State), this, ChangeFishEmotion));
}
void Mini3PlayerControl::OnDisable() {
    Mini3Manager::OnMini3StateChanged.Remove(ENGINE_DELEGATE(void(Mini3State), this, ChangeFishEmotion));
}
void Mini3PlayerControl::Start() {
    // The first sprite's colour is the one restored to all sprites after a hit, so they are
    // expected to share one tint.
    if (!sprites.empty() && sprites[0]) originColor = sprites[0]->color;
    lastPoint = currentPoint;
    if (textPoint) textPoint->text = std::to_string(currentPoint);
}
// The direction is worked out once, here, and not corrected on the way, so the fish swims in a
// straight line. A target at the fish's own position gives a zero direction instead of a division
// by zero, and Update then reports arrival on its next run.
void Mini3PlayerControl::SetNewTaget(Vector3 target, std::function<void()> onReach) {
    taget = target;
    OnReachTaget = std::move(onReach);
    Vector2 d = Flat(target - transform().position());
    float len = Length(d);
    dir = len > 1e-5f ? Vector2{d.x / len, d.y / len} : Vector2{};
    isReachTaget = false;
    timeCountToDes = 0;
}
void Mini3PlayerControl::Update() {
    if (isReachTaget) return;
    float d = Length(Flat(taget - transform().position()));
    // A trip may take 5 seconds. A fish that is held up for longer counts as lost.
    if (timeCountToDes < kTripLimit) {
        timeCountToDes += engine::Time::deltaTime();
    } else {
        engine::log::Info("=====> Is over time");
        isReachTaget = true;
        // Must be set before the state change, because HandleDecide reads it during that call to
        // choose between opening a door and losing.
        isDead = true;
        if (auto* m = Mini3Manager::Instance()) m->UpdateMini3State(Mini3State::Decide);
        return;
    }
    // The arrival radius must be wide enough that one step cannot jump over it, since the fish
    // does not turn back. At a speed of 10 and a step of 0.02 it moves 0.2 units at a time.
    if (d <= 0.5f) {
        isReachTaget = true;
        timeCountToDes = 0;
        if (rb) rb->velocity = {};
        // A copy is called, so the stored callback can be replaced by SetNewTaget while it is
        // running.
        if (auto cb = OnReachTaget) cb();
    }
}
// The velocity is written anew in each physics step, so a knock cannot carry the fish off its
// course, and a fish that has arrived is held still.
void Mini3PlayerControl::FixedUpdate() {
    if (rb) rb->velocity = isReachTaget ? Vector2{} : Vector2{Speed * dir.x, Speed * dir.y};
}
void Mini3PlayerControl::OnCollisionEnter2D(engine::Collider2D* other) {
    if (!other->CompareTag("Enemy") || delay) return;
    // Only the first hit starts the death sequence. Later hits still play the sound and the red
    // flash.
    if (!isDead) {
        isDead = true;
        death = StartCoroutine(DeathSequence());
    }
    Sfx("EatSushi");
    ChangeFishColor(engine::Color{1, 0.2f, 0.2f, 1});
    FishEmotion(Emotion::Sad);
    Invoke("flash", 0.5f, [this] {
        ChangeFishColor(originColor);
        delay = false;
    });
}
// After the hit the bones appear at 2 seconds, Decide is raised at 2.5 and the bones vanish at 5.
// isDead was set before the start, so this Decide takes the losing path.
engine::Routine Mini3PlayerControl::DeathSequence() {
    co_await engine::WaitForSeconds(2);
    if (boneEffect) boneEffect->SetActive(true);
    co_await engine::WaitForSeconds(0.5f);
    if (auto* m = Mini3Manager::Instance()) m->UpdateMini3State(Mini3State::Decide);
    if (textPoint) textPoint->gameObject()->SetActive(false);
    if (bodyRenderer) bodyRenderer->SetActive(false);
    co_await engine::WaitForSeconds(2.5f);
    if (boneEffect) boneEffect->SetActive(false);
}
void Mini3PlayerControl::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other->CompareTag("PickableObj")) return;
    if (auto* c = other->GetComponent<Mini3Collectable>()) UpdatePoint(c, 0);
}
// A null pickup means boss points, and then 0 changes nothing. Sushi adds and every other type
// multiplies: from 10 points, a sushi worth 5 gives 15, while a factor of 3 gives 30.
void Mini3PlayerControl::UpdatePoint(const Mini3Collectable* collect, int bossPoin) {
    lastPoint = currentPoint;
    if (!collect) {
        if (bossPoin == 0) return;
        currentPoint += bossPoin;
        CountUp();
    } else if (collect->type == Mini3Collectable::CollectType::Sushi) {
        currentPoint += collect->point;
        CountUp();
    } else {
        currentPoint *= collect->multiplePoin;
        // The total has already changed; only the display waits 0.7 seconds. A pickup taken in
        // between therefore builds on the new total.
        Invoke("countUp", 0.7f, [this] { CountUp(); });
    }
}
void Mini3PlayerControl::CountUp() {
    // A running count is stopped first, or two of them would write to the same text. Kill finds it
    // by the target set below, so SetTarget must stay.
    Tweens().Kill(this);
    Tweens()
        .Int(lastPoint, currentPoint, 0.5f, [this](int v) {
            lastPoint = v;
            if (textPoint) textPoint->text = std::to_string(v);
        })
        .SetEase(engine::Ease::Linear)
        .SetTarget(this)
        .SetLink(this);
}
// The flag is set even when there is no look to animate. Mini3BiteAnimCallback watches it and
// clears it through EndAnimBite when the bite is over.
void Mini3PlayerControl::SetBite(bool on) {
    isBite = on;
    if (!on || !bodyRenderer) return;
    if (auto* look = bodyRenderer->transform().Find("FishLook"))
        if (auto* body = look->gameObject()->GetComponent<FishBody>()) body->PlayBite();
}
void Mini3PlayerControl::EndAnimBite() { isBite = false; }
void Mini3PlayerControl::ChangeFishEmotion(Mini3State s) {
    if (s == Mini3State::Decide) FishEmotion(isDead ? Emotion::Sad : Emotion::Happy);
    else if (s == Mini3State::FishAttack) FishEmotion(Emotion::Sad);
}
void Mini3PlayerControl::FishEmotion(Emotion e) {
    if (happyEye) happyEye->SetActive(e == Emotion::Happy);
    if (sadEye) sadEye->SetActive(e == Emotion::Sad);
}
void Mini3PlayerControl::ChangeFishColor(engine::Color c) {
    for (const auto& s : sprites)
        if (s) s->color = c;
}

// ---- bite and pickups ----

void Mini3BiteAnimCallback::Update() {
    // The timer is held at 0 between bites, so each bite is timed from its own start.
    if (!playerControl || !playerControl->isBite) {
        biteTime_ = 0;
        return;
    }
    biteTime_ += engine::Time::deltaTime();
    const FishAnimator* anim = nullptr;
    if (auto* look = transform().Find("FishLook"))
        if (auto* body = look->gameObject()->GetComponent<FishBody>()) anim = body->animator.Get();
    // With an animator the bite lasts until the animation leaves "Bite". Without one it ends after
    // biteLength seconds, so the flag cannot stay set forever.
    bool over = anim ? anim->CurrentState() != "Bite" : biteTime_ >= biteLength;
    if (over) EndAnim();
}
void Mini3BiteAnimCallback::EndAnim() {
    biteTime_ = 0;
    if (playerControl) playerControl->EndAnimBite();
}

void Mini3Collectable::Start() {
    if (type == CollectType::Treasure) return;
    Vector3 rest = transform().localPosition();
    // Each pickup draws its own time of 1 to 1.5 seconds for a half swing, so they do not bob in
    // step.
    float leg = engine::Random::Global().Range(1.f, 1.5f);
    Tweens()
        .LocalMove(transform(), {rest.x, rest.y + 0.5f, rest.z}, leg)
        .SetEase(ease)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetLink(this);
}
void Mini3Collectable::OnTriggerEnter2D(engine::Collider2D* other) {
    // The flag makes a pickup count once on this side, even if a second contact arrives before the
    // object is hidden. The points are not added here but in the fish's own trigger handler.
    if (collected || !other->CompareTag("Player")) return;
    collected = true;
    if (cirCollider) cirCollider->SetEnabled(false);
    if (type == CollectType::Sushi) {
        if (auto* p = other->GetComponent<Mini3PlayerControl>()) p->SetBite(true);
        Invoke("eat", 0.1f, [this] {
            Sfx("EatSushi", 0.85f);
            gameObject()->SetActive(false);
        });
        return;
    }
    // Every type other than sushi is opened as a chest, with 100 coins credited and saved before
    // the animation starts.
    Invoke("open", 0.1f, [this] {
        Sfx("CollectTreasure");
        if (auto* uds = UserDataService::TryInstance()) {
            uds->PlusCoinBalance(100);
            uds->Save();
        }
        OpenChest();
    });
}
void Mini3Collectable::OpenChest() {
    // "ChestOpenMiniGame": the lid swings up.
    if (chesAnim) Tweens().LocalRotate(chesAnim->transform(), 110, 0.3f).SetLink(this);
    // The rewards play one after another behind the 0.3 second lid: each rises 5 units in 1 second
    // and fades in the second half. Two rewards therefore take 2.3 seconds before the chest hides
    // itself.
    auto& seq = Tweens().NewSequence();
    seq.AppendInterval(0.3f);
    for (const auto& reward : ListReward) {
        engine::draw::SpriteRenderer* coin = reward.Get();
        if (!coin) continue;
        Vector3 from = coin->transform().localPosition();
        // The steps run later, so they hold the Ref and look the coin up again each time; one that
        // is gone by then is skipped.
        seq.AppendCallback([reward] {
            if (auto* c = reward.Get()) {
                c->gameObject()->SetActive(true);
                c->SetAlpha(1);
            }
        });
        seq.Append(Tweens().LocalMove(coin->transform(), {from.x, from.y + 5, from.z}, 1));
        seq.Join(Tweens()
                     .Fade(
                         coin,
                         [reward] {
                             auto* c = reward.Get();
                             return c ? c->alpha() : 0.0f;
                         },
                         [reward](float a) {
                             if (auto* c = reward.Get()) c->SetAlpha(a);
                         },
                         0, 0.5f)
                     .SetDelay(0.5f));
    }
    seq.AppendCallback([this] { gameObject()->SetActive(false); });
    seq.SetLink(this);
}

// ---- attackers ----

void Mini3BotControl::OnEnable() {
    Mini3Manager::OnMini3StateChanged.AddUnique(ENGINE_DELEGATE(void(Mini3State), this, ChangeState));
}
void Mini3BotControl::OnDisable() {
    Mini3Manager::OnMini3StateChanged.Remove(ENGINE_DELEGATE(void(Mini3State), this, ChangeState));
}
// The target is chosen before the callback because AddForeAtBegin, called from inside it, aims at
// that target. The callback runs at once, within this call.
void Mini3BotControl::Init(const std::vector<Vector3>& targets, const std::function<void()>& onComplete) {
    currentBotState = BotState::Begin;
    listTarget = targets;
    if (!listTarget.empty())
        taget = listTarget[engine::Random::Global().Below(static_cast<uint32_t>(listTarget.size()))];
    if (onComplete) onComplete();
}
void Mini3BotControl::AddForeAtBegin() {
    Vector2 d = Flat(taget - transform().position());
    float len = Length(d);
    dir = len > 1e-5f ? Vector3{d.x / len, d.y / len, 0} : Vector3{};
    if (Rb) Rb->velocity = {foreAtBegin * dir.x, foreAtBegin * dir.y};
}
void Mini3BotControl::ChangeState(Mini3State s) {
    // Entry 0 is the final goal and the others are detours. With three targets, a draw of 2 sends
    // the attacker to listTarget[2] first and then to listTarget[0], while a draw of 0 attacks
    // directly. Stopped attackers from earlier rounds are not woken.
    if (s == Mini3State::FishAttack && currentBotState != BotState::Stop && !listTarget.empty()) {
        uint32_t a = engine::Random::Global().Below(static_cast<uint32_t>(listTarget.size()));
        taget = listTarget[a];
        currentBotState = a == 0 ? BotState::Attack : BotState::MoveToPos;
    } else if (s == Mini3State::Decide && currentBotState != BotState::Stop) {
        currentBotState = BotState::Stop;
        // The state changes at once but the collider and body are shut down 0.5 seconds later, and
        // not at all if the object is inactive by then.
        Invoke("freeze", 0.5f, [this] {
            if (!gameObject()->activeInHierarchy()) return;
            if (auto* c = GetComponent<engine::Collider2D>()) c->SetEnabled(false);
            if (Rb) {
                Rb->velocity = {};
                Rb->SetBodyType(engine::RigidbodyType2D::Kinematic);
            }
        });
    }
}
void Mini3BotControl::Update() {
    if (currentBotState != BotState::MoveToPos && currentBotState != BotState::Attack) return;
    Vector2 d = Flat(taget - transform().position());
    float len = Length(d);
    dir = len > 1e-5f ? Vector3{d.x / len, d.y / len, 0} : Vector3{};
    // The angle is brought into the range above 0 up to 360: -90 becomes 270, and 0 becomes 360.
    // The flip test below therefore leaves the sprite unflipped only for headings with an upward
    // part.
    float angle = std::atan2(dir.y, dir.x) * 57.29578f;
    if (angle <= 0) angle += 360.f;
    transform().SetLocalEulerAngles({0, 0, angle});
    if (botRenderer)
        if (auto* sr = botRenderer->GetComponent<engine::draw::SpriteRenderer>())
            sr->flipY = !(angle > 0 && angle < 180);
    // Only a detour ends on arrival. An attack has no such end and keeps aiming at its target
    // until Decide stops it. Entry 0 exists here because ChangeState does not leave Begin for
    // these states with an empty list.
    if (currentBotState == BotState::MoveToPos && len <= 0.5f) {
        currentBotState = BotState::Attack;
        taget = listTarget[0];
    }
}
void Mini3BotControl::FixedUpdate() {
    // During a recoil the velocity is left alone, or the next physics step would cancel the
    // bounce.
    if (!Rb || delay) return;
    if (currentBotState == BotState::Begin) {
        // The entering drift slows down in the water.
        float k = std::max(0.f, 1 - drag * engine::Time::fixedDeltaTime());
        Rb->velocity = {Rb->velocity.x * k, Rb->velocity.y * k};
    } else if (currentBotState == BotState::MoveToPos || currentBotState == BotState::Attack) {
        Rb->velocity = {Speed * dir.x, Speed * dir.y};
    } else {
        Rb->velocity = {};
    }
}
void Mini3BotControl::OnCollisionEnter2D(engine::Collider2D* other) {
    if (delay || !Rb || !(other->CompareTag("FallBack") || other->CompareTag("Player"))) return;
    // Bodies are not pushed apart by the world: the bounce is a recoil off the line or the fish.
    delay = true;
    // The recoil uses full speed against the current heading and lasts delayTime. Contacts in that
    // time are ignored, and afterwards FixedUpdate steers by dir again.
    Rb->velocity = {-Speed * dir.x, -Speed * dir.y};
    Invoke("bounce", delayTime, [this] { delay = false; });
}

void Mini3BotManager::BotAppear() {
    botCount = 0;
    // Steps are matched to DefendingDoor and run up to the number of groups: with three groups,
    // steps 1 to 3 bring attackers and step 4 brings the boss.
    if (currentStep > static_cast<int>(ListBotInfor.size())) {
        engine::log::Info("------> No more step");
        BossAppear();
        return;
    }
    const Mini3BotGroup* group = nullptr;
    for (const auto& g : ListBotInfor)
        if (g.DefendingDoor == currentStep) group = &g;
    if (!group || group->ListBot.empty()) {
        engine::log::Error("Mini3BotManager: no attackers for step {}", currentStep);
        return;
    }
    const size_t size = group->ListBot.size();
    const std::vector<Vector3> targets = group->ListRandomTaget;
    for (const auto& ref : group->ListBot) {
        Mini3BotControl* bot = ref.Get();
        if (!bot) continue;
        bot->Init(targets, [this, ref, size] {
            ++botCount;
            if (Mini3BotControl* b = ref.Get()) {
                b->gameObject()->SetActive(true);
                b->AddForeAtBegin();
            }
            // Init calls back immediately, so this is reached inside the loop above, and the last
            // attacker's report opens the drawing phase.
            if (botCount == static_cast<int>(size)) {
                if (auto* m = Mini3Manager::Instance()) m->UpdateMini3State(Mini3State::DrawShape);
                ++currentStep;
            }
        });
    }
}
void Mini3BotManager::BossAppear() {
    StopCoroutine(fight);
    fight = StartCoroutine(BossFight());
}
engine::Routine Mini3BotManager::BossFight() {
    auto* m = Mini3Manager::Instance();
    engine::Transform* fish = m && m->Player ? &m->Player->transform() : nullptr;
    co_await engine::WaitForSeconds(0.5f);
    if (FightEffect) FightEffect->SetActive(true);
    // Fish and boss are scaled to nothing behind the fight effect instead of being deactivated, so
    // their components stay enabled. Win follows 4.9 seconds after the start: 0.5, 2, 0.2, 0.7 and
    // 1.5.
    if (fish) fish->SetLocalScale({0, 0, 1});
    if (BossGo) BossGo->transform().SetLocalScale({0, 0, 1});
    Sfx("Fighting");
    co_await engine::WaitForSeconds(2);
    if (FightEffect) FightEffect->SetActive(false);
    Sfx("EndFighting");
    co_await engine::WaitForSeconds(0.2f);
    bossDead = true;
    if (bossScore) bossScore->gameObject()->SetActive(false);
    if (BossGo) {
        BossGo->transform().SetLocalScale({1, 1, 1});
        BossGo->transform().SetLocalEulerAngles({0, 0, 180});  // belly up
    }
    if (fish) fish->SetLocalScale({1, 1, 1});
    co_await engine::WaitForSeconds(0.7f);
    if (m && m->Player) m->Player->UpdatePoint(nullptr, BossPoin);
    co_await engine::WaitForSeconds(1.5f);
    if (auto* mm = Mini3Manager::Instance()) mm->UpdateMini3State(Mini3State::Win);
}

void Mini3DoorControl::Opendoor(int door, std::function<void()> onComplete) {
    // The level offers its current number to the door, and a door with another number ignores the
    // call and does not run the callback.
    if (door != doorNumber) return;
    completeOpen = std::move(onComplete);
    Sfx("OpenDoor");
    Tweens()
        .Rotate(transform(), 89, 2)
        .SetEase(engine::Ease::InOutBack)
        .OnComplete([this] {
            opened = true;
            // The colliders go only after the 2 second swing, so the way is blocked until the door
            // is fully open. The callback that sends the fish through comes after that.
            for (auto* c : gameObject()->GetComponentsInChildren<engine::Collider2D>()) c->SetEnabled(false);
            if (auto cb = completeOpen) cb();
        });
}

// ---- level ----

void Mini3LevelControl::Init() {
    currentDoor = 1;
    if (auto* m = Mini3Manager::Instance()) _cam = m->GpCamMini3;
    // Entry 0 is the starting view and entry n is the stop behind door n, which is why door
    // numbers begin at 1.
    if (!LisCamPos.empty()) CamFollow(LisCamPos[0]);
}
void Mini3LevelControl::CamFollow(Vector3 endPos) {
    if (!_cam) return;
    engine::Transform& t = _cam->transform();
    Vector3 to = t.position();
    // Only x is followed; the camera keeps its own height and depth. A moveCamTime of 0 or less
    // jumps there at once.
    to.x = endPos.x;
    if (moveCamTime <= 0) t.SetPosition(to);
    else Tweens().Move(t, to, moveCamTime);
}
void Mini3LevelControl::OpenDoor() {
    bool any = false;
    for (const auto& door : listdoor)
        if (Mini3DoorControl* d = door.Get(); d && d->doorNumber == currentDoor) {
            any = true;
            d->Opendoor(currentDoor, [this] { CompleteOpen(); });
        }
    // A missing door is logged and treated as opened, so the game goes on instead of waiting for a
    // callback that would not come.
    if (!any) {
        engine::log::Error("Mini3LevelControl: level {} has no door {}", Level, currentDoor);
        CompleteOpen();
    }
}
void Mini3LevelControl::CompleteOpen() {
    auto* m = Mini3Manager::Instance();
    // With three entries in LisCamPos, doors 1 and 2 have a stop behind them and door 3 has none.
    // The step then starts without a trip.
    if (currentDoor >= static_cast<int>(LisCamPos.size())) {
        // No stop behind this door: the fish stays and the next step comes.
        engine::log::Error("Mini3LevelControl: level {} has no stop behind door {}", Level, currentDoor);
        ++currentDoor;
        OnPlayerReachTaget();
        return;
    }
    Vector3 stop = LisCamPos[currentDoor];
    CamFollow(stop);
    if (m && m->Player) m->Player->SetNewTaget(stop, [this] { OnPlayerReachTaget(); });
    ++currentDoor;
}
void Mini3LevelControl::OnPlayerReachTaget() {
    // The new round goes through the manager instead of calling CreateBot directly, so the state
    // is recorded and the listeners hear of it.
    if (auto* m = Mini3Manager::Instance()) m->UpdateMini3State(Mini3State::CreateBot);
}
void Mini3LevelControl::CreateBot() {
    if (botManager) botManager->BotAppear();
}

// ---- display ----

void Mini3UIControl::ShowCountDown(float seconds) {
    // Stops the previous count, so two of them never drive the same label.
    Tweens().Kill(this);
    if (popupCountdown) popupCountdown->SetActive(true);
    curCountdown = 0;
    sliderCountdown = 1;
    countdownLength = seconds;
    auto show = [this, seconds] {
        sliderCountdown = 1 - curCountdown / seconds;
        // Both values are cut to whole numbers: a 3 second count shows 3 during the first second,
        // then 2, then 1, and reaches 0 at the very end.
        if (txtCountdown) txtCountdown->text = std::to_string(int(std::trunc(seconds)) - int(std::trunc(curCountdown)));
    };
    show();
    Tweens()
        .Float(0, seconds, seconds, [this, show](float v) { curCountdown = v; show(); })
        .SetEase(engine::Ease::Linear)
        .SetTarget(this)
        .SetLink(this)
        .OnComplete([this] {
            sliderCountdown = 0;
            // The popup is hidden before the state changes, because FishAttack starts the next
            // count at once and shows it again. In the other order the new count would run unseen.
            if (popupCountdown) popupCountdown->SetActive(false);
            auto* m = Mini3Manager::Instance();
            if (!m) return;
            // The next step depends on the state at the end of the count, not at its start. If the
            // fish's death has already moved the game to Decide, the count ends without effect.
            if (m->CurrentState == Mini3State::DrawShape) m->UpdateMini3State(Mini3State::FishAttack);
            else if (m->CurrentState == Mini3State::FishAttack) m->UpdateMini3State(Mini3State::Decide);
        });
}
void Mini3UIControl::StarWinEffect() {
    // A coroutine needs an active object. Stopping the earlier run first means a repeated call
    // restarts the sequence instead of running two.
    if (!gameObject()->activeInHierarchy()) return;
    StopCoroutine(winEffect);
    winEffect = StartCoroutine(WinSequence());
}
void Mini3UIControl::StarLoseEffect() {
    if (!gameObject()->activeInHierarchy()) return;
    StopCoroutine(loseEffect);
    loseEffect = StartCoroutine(LoseSequence());
}
engine::Routine Mini3UIControl::WinSequence() {
    if (victoryGo) victoryGo->SetActive(true);
    Sfx("win");
    co_await engine::WaitForSeconds(2);
    bool gateDone = false;
    MiniGameRoad::MiniGameAdGate(3, [&gateDone] { gateDone = true; });
    // The wait checks the flag, so it does not matter whether the gate calls back at once or many
    // frames later. The reward screen is opened only after that.
    auto gate = engine::WaitUntil([&gateDone] { return gateDone; });
    co_await gate;
    if (victoryGo) victoryGo->SetActive(false);
    MiniGameRoad::OpenReward(&Mini3UIControl::OnClickHome);
    openedScreen = GUIName::GUI_OfferMiniGameRewardHandler;
}
engine::Routine Mini3UIControl::LoseSequence() {
    co_await engine::WaitForSeconds(1);
    Sfx("GameOver");
    if (loseGo) loseGo->SetActive(true);
    co_await engine::WaitForSeconds(1);
    bool gateDone = false;
    MiniGameRoad::MiniGameAdGate(3, [&gateDone] { gateDone = true; });
    auto gate = engine::WaitUntil([&gateDone] { return gateDone; });
    co_await gate;
    MiniGameRoad::OpenRetry(&Mini3UIControl::OnClickHome);
    openedScreen = GUIName::GUI_OfferRetryMiniGameHandler;
}
void Mini3UIControl::OnClickHome() { MiniGameRoad::Home(); }
void Mini3UIControl::OnClickSkip() { MiniGameRoad::Skip(true, &Mini3UIControl::OnClickHome); }

// ---- manager ----

namespace {
// A Ref is kept so that Instance gives null once the manager is destroyed; callers test for that.
engine::Ref<Mini3Manager> gMini3;
}
Mini3Manager* Mini3Manager::Instance() { return gMini3.Get(); }
void Mini3Manager::Awake() { gMini3 = engine::Ref<Mini3Manager>(this); }
void Mini3Manager::OnDestroy() {
    // Cleared only if it still points here, since the Awake of a newer manager may already have
    // replaced it.
    if (gMini3.Get() == this) gMini3 = {};
}
void Mini3Manager::Start() {
    auto* u = UserDataService::TryInstance();
    // A stored level is used only when it is above 0; otherwise CurrentLevel keeps the value it
    // had. This has to happen before Init, because HandleInit picks the level by that number.
    if (u && u->UserData() && u->UserData()->CurrMiniGameLevel > 0) CurrentLevel = u->UserData()->CurrMiniGameLevel;
    UpdateMini3State(Mini3State::Init);
    if (CurrentLevel != 99)
        Invoke("tutorial", 1, [this] {
            if (auto* gs = GameService::TryInstance()) isFinishTutorial = gs->IsFinishMinigame3Tutorial();
            if (!isFinishTutorial && tutorialStep1) tutorialStep1->SetActive(true);
        });
    if (auto* a = AudioController::TryInstance()) a->PlayBgMusic("bgMusic");
    engine::Port<SdkPort>::Get().SetAdsStartCount(true);
}
void Mini3Manager::Update() {
    // The second hint belongs to the round after the first door, when currentDoor has become 2.
    // Level 99 gets neither hint.
    if (isShowTutorialStep2 || CurrentLevel == 99 || !CurrentLevelScrt || CurrentLevelScrt->currentDoor != 2 ||
        CurrentState != Mini3State::DrawShape)
        return;
    if (engine::Input::GetMouseButtonDown(0)) {
        countTime = 0;
        // A press shows that the player needs no help, so the hint is given up for good. Otherwise
        // it appears after WaitTutorialTime seconds of drawing time and is hidden by BeginDraw.
        isShowTutorialStep2 = true;
        return;
    }
    countTime += engine::Time::deltaTime();
    if (countTime < WaitTutorialTime) return;
    isShowTutorialStep2 = true;
    if (tutorialStep1) tutorialStep1->SetActive(true);
}
// The state is stored before anyone is told, and the listeners run before the manager's own
// handler. Calls nest: Init leads to CreateBot and on to DrawShape inside one call, so
// CurrentState may have moved on by the time an outer call returns.
void Mini3Manager::UpdateMini3State(Mini3State s) {
    CurrentState = s;
    OnMini3StateChanged.Invoke(s);
    switch (s) {
        case Mini3State::Init: HandleInit(); break;
        case Mini3State::CreateBot:
            if (CurrentLevelScrt) CurrentLevelScrt->CreateBot();
            break;
        case Mini3State::FishAttack:
            if (UiControl) UiControl->ShowCountDown(kAttackCountdown);
            break;
        case Mini3State::Decide: HandleDecide(); break;
        case Mini3State::Win:
            MiniGameRoad::Complete();
            if (UiControl) UiControl->StarWinEffect();
            break;
        default: break;
    }
}
void Mini3Manager::HandleInit() {
    CurrentLevelScrt = nullptr;
    for (const auto& level : ListLevelcontrol) {
        Mini3LevelControl* lc = level.Get();
        if (!lc) continue;
        bool match = lc->Level == CurrentLevel;
        // Levels that do not match are switched off here, so the scene may hold them all at once.
        // If none matches, the error is logged and the game stays in Init.
        lc->gameObject()->SetActive(match);
        if (match) {
            CurrentLevelScrt = lc;
            lc->Init();
        }
    }
    if (!CurrentLevelScrt) {
        engine::log::Error("Mini3Manager: no level {} in the scene", CurrentLevel);
        return;
    }
    UpdateMini3State(Mini3State::CreateBot);
}
void Mini3Manager::HandleDecide() {
    if (!Player || !CurrentLevelScrt) return;
    // Decide is where a round forks: a living fish gets the door opened, and a dead one gets the
    // camera moved to it and the losing sequence.
    if (!Player->isDead) {
        CurrentLevelScrt->OpenDoor();
        return;
    }
    CurrentLevelScrt->CamFollow(Player->transform().position());
    if (UiControl) UiControl->StarLoseEffect();
}
// Without a camera the origin is returned. The depth is set to 0 so the result lies on the board
// plane.
Vector3 Mini3Manager::PointerWorld() const {
    Vector2 p = engine::Input::mousePosition();
    if (!GpCamMini3) return {};
    Vector3 w = GpCamMini3->ScreenToWorldPoint({p.x, p.y, 0});
    return {w.x, w.y, 0};
}

/*
 * Runs a minigame in which the player drags a shape into place to shield a fish from spawned
 * attackers. MiniGame2Manager owns the state and broadcasts each change through the static
 * OnGameStateChange, to which level, fish, attackers, tutorial and display subscribe while
 * enabled. Releasing a shape moves PlayerChoseShape to PrepareAttack; the display's countdowns
 * then lead to EnemyAttack and on to Decide. A hit fish can also ask for Decide, which becomes
 * lose if the fish is dead and win otherwise. Listeners run inside UpDateGameState, before the
 * manager's own handling of that state.
 */
#include "minigames/minigame2/MiniGame2.h"

#include <algorithm>
#include <cmath>

#include "data/config/GameConfigManager.h"
#include "data/player/UserDataService.h"
#include "data/ports/GameServicePort.h"
#include "data/ports/SdkPort.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Port.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "engine/draw/Camera.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/draw/TextMesh.h"
#include "engine/input/Input.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "framework/services/AudioController.h"
#include "game/flow/GameService.h"
#include "minigames/common/MiniGameRoad.h"

using engine::Vector2;
using engine::Vector3;

namespace {
constexpr float kGravity = 18.f;
const engine::Color kRed{1, 0.2f, 0.2f, 1};

void Sfx(const std::string& name, float volume = 1) {
    if (auto* a = AudioController::TryInstance()) a->PlaySFX(name, volume);
}
// Gives degrees in (0, 360]. atan2 returns 0 for straight right and -90 for straight down; adding
// 360 to values at or below zero turns these into 360 and 270. A zero vector also gives 360.
float ToAngle(Vector3 d) {
    float a = std::atan2(d.y, d.x) * 57.29578f;
    return a <= 0 ? a + 360.f : a;
}
}  // namespace

// Static, so it outlives its listeners; each one has to remove its delegate in OnDisable or it
// could be called after it is gone.
engine::Event<void(MiniGame2State)> MiniGame2Manager::OnGameStateChange;

// ---- shape ----

bool MiniGame2Shape::isCaninterac() const {
    auto* m = MiniGame2Manager::Instance();
    return m && m->CurSate == MiniGame2State::PlayerChoseShape;
}
void MiniGame2Shape::Start() {
    if (auto* m = MiniGame2Manager::Instance()) levelControl = m->LevelSript;
}
void MiniGame2Shape::OnPress(Vector3 p) {
    // Read again on each press, since Start may have run before the manager picked a level.
    if (auto* m = MiniGame2Manager::Instance()) levelControl = m->LevelSript;
    // Keeps the grabbed point under the pointer: a shape at x 5 pressed at x 4 stores 1, so a
    // pointer at 6 puts the shape at 7.
    offsetDrag = transform().position() - p;
}
void MiniGame2Shape::OnDrag(Vector3 p) {
    if (!isCaninterac()) return;
    Vector3 to = p + offsetDrag;
    transform().SetPosition({to.x, to.y, 0});
    transform().SetLocalScale({2, 2, 1});
    // The overlap query in CheckIsValid works on colliders, which must first take over the
    // position and scale just set.
    engine::Physics2D::SyncTransforms();
    CheckIsValid();
}
void MiniGame2Shape::OnRelease() {
    if (!isCaninterac()) return;
    // The level's Prepare listens for this state and settles the shape before the call returns.
    MiniGame2Manager::Instance()->UpDateGameState(MiniGame2State::PrepareAttack);
}
// Tests the largest circle that fits the collider's bounds, not its real outline: bounds of 4 by 2
// give radius 1 around the centre, so overlap near the long ends does not count. The shape's own
// collider is skipped because the query can find it too.
bool MiniGame2Shape::OverlapsSomething() const {
    auto* own = GetComponent<engine::Collider2D>();
    if (!own) return false;
    engine::Rect b = own->bounds();
    Vector2 c{b.x + b.width / 2, b.y + b.height / 2};
    float r = std::min(b.width, b.height) / 2;
    for (auto* col : engine::Physics2D::OverlapCircleAll(c, r, engine::Physics2D::kAllLayers, 10))
        if (col != own) return true;
    return false;
}
void MiniGame2Shape::CheckIsValid() {
    if (!ShapeRender || !levelControl) return;
    // The correct shape within its place stays black even if it overlaps something; otherwise an
    // overlap turns it red.
    bool right = ShapeNumber == levelControl->CorrectShape && levelControl->IsRightPlace(transform().position());
    ShapeRender->color = right || !OverlapsSomething() ? engine::Color::Black() : kRed;
}
void MiniGame2Shape::FixedUpdate() {
    // A dropped shape falls until it lands on the ground.
    if (!rb || rb->bodyType() != engine::RigidbodyType2D::Dynamic || landed) return;
    // Gravity is added by hand: a step of 0.02 s takes 0.36 off the vertical speed.
    rb->velocity.y -= kGravity * engine::Time::fixedDeltaTime();
}
void MiniGame2Shape::OnCollisionEnter2D(engine::Collider2D* other) {
    if (other->CompareTag("Ground") && rb && rb->bodyType() == engine::RigidbodyType2D::Dynamic) {
        landed = true;
        rb->velocity = {};
        // Limits the drop sound to the first landing, however often ground contact is reported.
        if (!firstTouch) {
            firstTouch = true;
            ++dropSounds;
            Sfx("Drop");
        }
    }
    if (other->CompareTag("Enemy") && !isplayingSound) {
        // Holds back further hit sounds for 0.1 s, so attackers striking together make one sound.
        isplayingSound = true;
        ++hitSounds;
        Sfx("ShapeHtting", 0.5f);
        Invoke("hitSound", 0.1f, [this] { isplayingSound = false; });
    }
}

// ---- fish ----

void MiniGame2PlayerControl::OnEnable() {
    MiniGame2Manager::OnGameStateChange.AddUnique(ENGINE_DELEGATE(void(MiniGame2State), this, ShowAction));
}
void MiniGame2PlayerControl::OnDisable() {
    MiniGame2Manager::OnGameStateChange.Remove(ENGINE_DELEGATE(void(MiniGame2State), this, ShowAction));
}
void MiniGame2PlayerControl::Start() {
    isdead = false;
    if (bodyRenderer) originColor = bodyRenderer->color;
}
void MiniGame2PlayerControl::ShowAction(MiniGame2State state) {
    gameState = state;
    if (state == MiniGame2State::win) EyeControl(Eyes::HappyEye, true);
}
void MiniGame2PlayerControl::EyeControl(Eyes eye, bool open) {
    // Both eyes are hidden first, so at most one shows; passing open as false leaves both hidden.
    if (eyeHappyRenderer) eyeHappyRenderer->gameObject()->SetActive(false);
    if (eyeSadRenderer) eyeSadRenderer->gameObject()->SetActive(false);
    auto* r = (eye == Eyes::HappyEye ? eyeHappyRenderer : eyeSadRenderer).Get();
    if (r) r->gameObject()->SetActive(open);
}
void MiniGame2PlayerControl::ChangerColor(engine::Color color, float time) {
    for (auto* r : {bodyRenderer.Get(), eyeHappyRenderer.Get(), eyeSadRenderer.Get()})
        if (r) engine::draw::ColorSprite(*r, color, time);
}
void MiniGame2PlayerControl::OnCollisionEnter2D(engine::Collider2D* other) {
    // delay swallows contacts for 0.1 s after a hit, so the red flash can finish before it is
    // restarted.
    if (!other->CompareTag("Enemy") || delay) return;
    if (rb) rb->SetBodyType(engine::RigidbodyType2D::Dynamic);
    delay = true;
    Sfx("EatSushi");
    EyeControl(Eyes::SadEye, true);
    ChangerColor(kRed, 0.1f);
    Invoke("touchBack", 0.1f, [this] {
        ChangerColor(originColor, 0.2f);
        delay = false;
    });
    // Later hits still flash and play the sound, but death is scheduled once, and not at all after
    // a win.
    if (isdead || gameState == MiniGame2State::win) return;
    isdead = true;
    // Counted from the fatal hit: Decide and the bone at 2 s, body hidden at 2.5 s, bone hidden at
    // 5 s. isdead is already set, so if the countdown ends first the result is still lose, and the
    // Decide sent here is then ignored.
    Invoke("decide", 2.f, [this] {
        MiniGame2Manager::Instance()->UpDateGameState(MiniGame2State::Decide);
        if (fishBone) fishBone->SetActive(true);
        Invoke("bone", 0.5f, [this] {
            if (bodyRenderer) bodyRenderer->gameObject()->SetActive(false);
            Invoke("boneOff", 2.5f, [this] {
                if (fishBone) fishBone->SetActive(false);
            });
        });
    });
}

// ---- attacker ----

void MiniGame2BotControl::OnEnable() { MiniGame2Manager::OnGameStateChange.AddUnique(ENGINE_DELEGATE(void(MiniGame2State), this, StopBot)); }
void MiniGame2BotControl::OnDisable() { MiniGame2Manager::OnGameStateChange.Remove(ENGINE_DELEGATE(void(MiniGame2State), this, StopBot)); }
void MiniGame2BotControl::Init() {
    rootAngle = transform().localEulerAngles();
    if (botRenderer) rendererAngle = botRenderer->transform().localEulerAngles();
    botCurState = BotState::Start;
    HandleStart();
}
void MiniGame2BotControl::UpDateBotState(BotState s) {
    botCurState = s;
    if (s == BotState::Start) HandleStart();
    else if (s == BotState::MoveToEntrance) HandleMoveToEntrance();
    else if (s == BotState::Attack) HandleAttack();
}
void MiniGame2BotControl::HandleStart() {
    // The launch: flung to the left, then free flight.
    if (Rb) Rb->velocity = {-beginForce, 0};
    // The launch velocity survives because FixedUpdate does nothing while the state is Start; the
    // timer ends both the delay and that state.
    delay = true;
    Invoke("launch", delayTimeAtBegin, [this] {
        delay = false;
        UpDateBotState(BotState::MoveToEntrance);
    });
}
void MiniGame2BotControl::HandleMoveToEntrance() {
    canMoveToEntrance = true;
    if (auto* m = MiniGame2Manager::Instance(); m && m->LevelSript) taget = m->LevelSript->Entrance;
    hasTaget = true;
}
void MiniGame2BotControl::HandleAttack() {
    if (auto* m = MiniGame2Manager::Instance(); m && m->Player) taget = m->Player->transform().position();
    hasTaget = true;
}
void MiniGame2BotControl::StopBot(MiniGame2State state) {
    // Decide is passed over because HandleDecide follows it at once with win or lose, and that
    // change halts the attacker.
    if (state == MiniGame2State::Decide || !Rb) return;
    Rb->velocity = {};
    Rb->SetBodyType(engine::RigidbodyType2D::Kinematic);
    delay = true;
    hasTaget = false;
}
// Picks the target and heading each frame; FixedUpdate turns the resulting dir into velocity.
// During a recoil it returns early, so the old dir is kept.
void MiniGame2BotControl::Update() {
    if (botCurState == BotState::Start || delay || !hasTaget) return;
    // The fish can move once it is hit, so its position is read anew each frame, while the
    // entrance target stays fixed.
    if (botCurState == BotState::Attack)
        if (auto* m = MiniGame2Manager::Instance(); m && m->Player) taget = m->Player->transform().position();
    Vector3 d = taget - transform().position();
    d.z = 0;
    float len = std::sqrt(d.x * d.x + d.y * d.y);
    // An offset of (3, 4) has length 5 and gives (0.6, 0.8). Right on the target the length is
    // near zero, and a zero direction avoids dividing by it.
    dir = len > 1e-5f ? Vector3{d.x / len, d.y / len, 0} : Vector3{};
    rootAngle.z = ToAngle(dir);
    transform().SetLocalEulerAngles(rootAngle);
    // Headings from 180 to 360 are flipped: down at 270 is, up at 90 is not. Exactly left (180)
    // and right (360) fall on the flipped side.
    if (botRenderer)
        if (auto* sr = botRenderer->GetComponent<engine::draw::SpriteRenderer>())
            sr->flipY = !(rootAngle.z > 0 && rootAngle.z < 180);
    // Coming within 1.5 units of the entrance is enough to turn on the fish; the exact point need
    // not be reached.
    if (botCurState == BotState::MoveToEntrance && canMoveToEntrance && len <= 1.5f) {
        botCurState = BotState::Attack;
        HandleAttack();
    }
}
void MiniGame2BotControl::FixedUpdate() {
    auto* m = MiniGame2Manager::Instance();
    // The state check is needed besides delay: a launch or bounce timer still pending after
    // StopBot clears delay, and the attacker must not start moving again.
    if (!Rb || botCurState == BotState::Start || delay || !m || m->CurSate != MiniGame2State::EnemyAttack) return;
    Rb->velocity = {Speed * dir.x, Speed * dir.y};
}
void MiniGame2BotControl::OnCollisionEnter2D(engine::Collider2D* other) {
    if (!other->CompareTag("FallBack") || delay || !Rb) return;
    // Bodies are not pushed apart by the world: the bounce is a recoil away from the shield.
    delay = true;
    // delay keeps FixedUpdate from overwriting the recoil. With dir (0.6, 0.8) and Speed 5 the
    // velocity is (-3, -4) until delayTime has passed.
    Rb->velocity = {-Speed * dir.x, -Speed * dir.y};
    Invoke("bounce", delayTime, [this] { delay = false; });
}

// ---- level ----

void MiniGame2LevelControl::OnEnable() {
    MiniGame2Manager::OnGameStateChange.AddUnique(ENGINE_DELEGATE(void(MiniGame2State), this, Prepare));
    MiniGame2Manager::OnGameStateChange.AddUnique(ENGINE_DELEGATE(void(MiniGame2State), this, EnemyAttack));
}
void MiniGame2LevelControl::OnDisable() {
    MiniGame2Manager::OnGameStateChange.Remove(ENGINE_DELEGATE(void(MiniGame2State), this, Prepare));
    MiniGame2Manager::OnGameStateChange.Remove(ENGINE_DELEGATE(void(MiniGame2State), this, EnemyAttack));
}
void MiniGame2LevelControl::Init() {
    countBot = 0;
    startSpawn = false;
    auto* m = MiniGame2Manager::Instance();
    playerRb = m && m->Player ? m->Player->GetComponent<engine::Rigidbody2D>() : nullptr;
    // Kinematic, so the fish keeps its place until a hit makes its body dynamic.
    if (playerRb) playerRb->SetBodyType(engine::RigidbodyType2D::Kinematic);
}
void MiniGame2LevelControl::CreateShape(int shapeNumber) {
    auto* m = MiniGame2Manager::Instance();
    if (!m || m->CurSate != MiniGame2State::PlayerChoseShape) return;
    for (const auto& shape : ListShapes) {
        MiniGame2Shape* s = shape.Get();
        if (!s) continue;
        if (s->ShapeNumber == shapeNumber) {
            // If no shape has the number, the earlier selection stays, which is why PressButton
            // compares numbers after this call.
            SelectedShapeGo = s;
            s->transform().SetPosition(SpawnShapePosition);
            s->gameObject()->SetActive(true);
        } else {
            s->gameObject()->SetActive(false);
        }
    }
    Sfx("BtnPress");
}
bool MiniGame2LevelControl::IsRightPlace(Vector3 p) const {
    return p.x >= StartPosition.x - 4 && p.x <= StartPosition.x + 4 && p.y >= StartPosition.y - 4 &&
           p.y <= StartPosition.y + 4;
}
// Nothing here is random: the shape keeps its x as far as the range allows and takes the y of
// ShapeEndPosition. With ShapeEndPosition.x at 5 the range is -3 to 7, so a shape at x 10 moves to
// 7.
Vector3 MiniGame2LevelControl::RandomPosAllow() const {
    float x = SelectedShapeGo ? SelectedShapeGo->transform().position().x : ShapeEndPosition.x;
    return {std::clamp(x, ShapeEndPosition.x - 8, ShapeEndPosition.x + 2), ShapeEndPosition.y, 0};
}
void MiniGame2LevelControl::ShowEyeEffect(bool show) {
    if (EyeEffect) EyeEffect->SetActive(show);
}
void MiniGame2LevelControl::Prepare(MiniGame2State state) {
    if (state != MiniGame2State::PrepareAttack || !SelectedShapeGo) return;
    MiniGame2Shape* s = SelectedShapeGo.Get();
    // Records only which shape was chosen, not where it was dropped; ShowCountDown later uses it
    // to halve the attack time.
    isCorrectShape = s->ShapeNumber == CorrectShape;
    if (isCorrectShape && IsRightPlace(s->transform().position())) {
        s->transform().SetPosition(StartPosition);
    } else if (s->OverlapsSomething()) {
        // Clears the red that dragging may have left, as the shape is about to be moved to its
        // drop position.
        if (s->ShapeRender) s->ShapeRender->color = engine::Color::Black();
        s->transform().SetPosition(RandomPosAllow());
    }
    // Colliders must match the new position before the body turns dynamic and starts to fall.
    engine::Physics2D::SyncTransforms();
    if (s->rb) s->rb->SetBodyType(engine::RigidbodyType2D::Dynamic);
}
void MiniGame2LevelControl::EnemyAttack(MiniGame2State state) {
    if (state != MiniGame2State::EnemyAttack) return;
    startSpawn = true;
    // Counts as a full wait already served, so the first attacker appears on the next Update.
    countSpawnTime = TimeBetweenSpawn;
    ShowEyeEffect(false);
    Sfx("BubbleSpawn");
    // The burst is visible from 0.1 to 0.3 s after the attack begins.
    Invoke("burst", 0.1f, [this] {
        if (EffectSpawn) EffectSpawn->SetActive(true);
        Invoke("burstOff", 0.2f, [this] {
            if (EffectSpawn) EffectSpawn->SetActive(false);
        });
    });
}
void MiniGame2LevelControl::Update() {
    if (!startSpawn || countBot >= Maxbot) return;
    if (countSpawnTime < TimeBetweenSpawn) {
        countSpawnTime += engine::Time::deltaTime();
        return;
    }
    ++countBot;
    // Each wait is half the one before: starting from 2 s, attackers come at about 0, 1, 1.5 and
    // 1.75 s, until Maxbot is reached.
    TimeBetweenSpawn *= 0.5f;
    countSpawnTime = 0;
    SpawnBot();
}
void MiniGame2LevelControl::SpawnBot() {
    auto* go = engine::GameObject::Create("Attacker", botParent ? &botParent->transform() : nullptr);
    go->SetTag("Enemy");
    go->transform().SetLocalScale({-0.5f, 0.5f, 1});
    go->transform().SetLocalPosition({0, engine::Random::Global().Range(-0.9f, 0.4f), 0});
    auto* pic = engine::GameObject::Create("Renderer", &go->transform());
    auto* sr = pic->AddComponent<engine::draw::SpriteRenderer>();
    sr->SetShape(engine::draw::Shape::Ellipse({2.4f, 1.2f}, engine::Color::FromHex("#7a2a8c"))
                     .WithOutline(engine::Color::FromHex("#2a0a33"), 0.12f));
    sr->SetSortingLayer("Fish");
    auto* rb = go->AddComponent<engine::Rigidbody2D>();
    go->AddComponent<engine::CircleCollider2D>()->SetRadius(0.6f);
    auto* bot = go->AddComponent<MiniGame2BotControl>();
    bot->Rb = rb;
    bot->botRenderer = pic;
    spawned.push_back(engine::Ref<engine::GameObject>(go));
    // Has to come last, because it launches through Rb and reads the angle of botRenderer, both
    // assigned above.
    bot->Init();
}

// ---- display ----

void UiMiniGame2::Awake() {}
void UiMiniGame2::OnEnable() {
    MiniGame2Manager::OnGameStateChange.AddUnique(ENGINE_DELEGATE(void(MiniGame2State), this, DisaBleItem));
    MiniGame2Manager::OnGameStateChange.AddUnique(ENGINE_DELEGATE(void(MiniGame2State), this, ShowCountDown));
    MiniGame2Manager::OnGameStateChange.AddUnique(ENGINE_DELEGATE(void(MiniGame2State), this, ShowEndGame));
}
void UiMiniGame2::OnDisable() {
    MiniGame2Manager::OnGameStateChange.Remove(ENGINE_DELEGATE(void(MiniGame2State), this, DisaBleItem));
    MiniGame2Manager::OnGameStateChange.Remove(ENGINE_DELEGATE(void(MiniGame2State), this, ShowCountDown));
    MiniGame2Manager::OnGameStateChange.Remove(ENGINE_DELEGATE(void(MiniGame2State), this, ShowEndGame));
}
void UiMiniGame2::BindRefs() {}
void MiniGame2Tutorial::OnEnable() {
    MiniGame2Manager::OnGameStateChange.AddUnique(ENGINE_DELEGATE(void(MiniGame2State), this, ShowTutorial));
}
void MiniGame2Tutorial::OnDisable() {
    MiniGame2Manager::OnGameStateChange.Remove(ENGINE_DELEGATE(void(MiniGame2State), this, ShowTutorial));
}
void MiniGame2Tutorial::OnLickStep_1() {
    // Takes effect only in PlayerChoseShape; CreateShape ignores calls in other states.
    if (auto* m = MiniGame2Manager::Instance(); m && m->LevelSript) m->LevelSript->CreateShape(2);
    if (Step2) Step2->SetActive(true);
    if (Step1) Step1->SetActive(false);
}
void MiniGame2Tutorial::ShowTutorial(MiniGame2State s) {
    GameService* gs = GameService::TryInstance();
    if (!gs || gs->IsFinishMinigame2Tutorial()) return;
    if (s == MiniGame2State::PlayerChoseShape) {
        if (Step2) Step2->SetActive(false);
        if (Step1) Step1->SetActive(true);
    } else if (s == MiniGame2State::PrepareAttack) {
        if (Step1) Step1->SetActive(false);
        if (Step2) Step2->SetActive(false);
        // Releasing the first shape ends the tutorial whichever step was showing, and the flag
        // keeps both steps from being shown by later states.
        gs->SetIsFinishMinigame2Tutorial(true);
    }
}
void UiMiniGame2::DisaBleItem(MiniGame2State s) {
    for (const auto& b : listButtons)
        if (b) b->SetActive(s == MiniGame2State::PlayerChoseShape);
}
void UiMiniGame2::ShowCountDown(MiniGame2State s) {
    // Drops the count of the previous state; left running, it would complete later and push the
    // new state on too early.
    engine::TweenManager::Instance().Kill(this);
    if (popupCountdown) popupCountdown->SetActive(false);
    curCountdown = 0;
    slider = 1;
    auto* m = MiniGame2Manager::Instance();
    if (s == MiniGame2State::PrepareAttack && m && m->LevelSript) Count(m->LevelSript->CountdowBegin);
    // Prepare set isCorrectShape during the previous state. With CountdowAttack at 10 the fish
    // must hold out 5 s behind the correct shape and 10 s behind another.
    if (s == MiniGame2State::EnemyAttack && m && m->LevelSript)
        Count(m->LevelSript->isCorrectShape ? m->LevelSript->CountdowAttack * 0.5f : m->LevelSript->CountdowAttack);
}
void UiMiniGame2::Count(float d) {
    if (popupCountdown) popupCountdown->SetActive(true);
    countdownLength = d;
    auto show = [this, d] {
        // With d at 5 and 2.5 s gone, slider is 0.5 and the label is 5 - 2 = 3. Both numbers are
        // truncated before subtracting, so a d of 7.5 starts at 7.
        slider = 1 - curCountdown / d;
        countdownLabel = std::to_string(int(std::trunc(d)) - int(std::trunc(curCountdown)));
        if (popupCountdown)
            if (auto* t = popupCountdown->GetComponentInChildren<engine::draw::TextMesh>()) t->text = countdownLabel;
    };
    // Fills in the label at once instead of leaving old text until the tween's first update.
    show();
    engine::TweenManager::Instance()
        .Float(0, d, d, [this, show](float v) { curCountdown = v; show(); })
        .SetEase(engine::Ease::Linear)
        .SetTarget(this)
        .SetLink(this)
        .OnComplete([this] {
            slider = 0;
            // Must precede the state change below: entering EnemyAttack runs ShowCountDown again
            // from inside that call, and it shows this popup for the next count.
            if (popupCountdown) popupCountdown->SetActive(false);
            auto* m = MiniGame2Manager::Instance();
            if (!m) return;
            if (m->CurSate == MiniGame2State::PrepareAttack) m->UpDateGameState(MiniGame2State::EnemyAttack);
            else if (m->CurSate == MiniGame2State::EnemyAttack) m->UpDateGameState(MiniGame2State::Decide);
        });
}
void UiMiniGame2::ShowEndGame(MiniGame2State s) {
    // An inactive display starts no sequence.
    if (!gameObject()->activeInHierarchy()) return;
    if (s == MiniGame2State::lose) {
        StopCoroutine(loseEffect);
        loseEffect = StartCoroutine(LoseSequence());
    } else if (s == MiniGame2State::win) {
        StopCoroutine(winEffect);
        winEffect = StartCoroutine(WinSequence());
    }
}
// Shows the victory object for 2 s, then waits for the ad gate to report back before opening the
// reward, so the reward does not appear while the gate is still pending.
engine::Routine UiMiniGame2::WinSequence() {
    if (victoryGo) victoryGo->SetActive(true);
    Sfx("win");
    co_await engine::WaitForSeconds(2);
    bool gateDone = false;
    MiniGameRoad::MiniGameAdGate(2, [&gateDone] { gateDone = true; });
    auto gate = engine::WaitUntil([&gateDone] { return gateDone; });
    co_await gate;
    if (victoryGo) victoryGo->SetActive(false);
    MiniGameRoad::OpenReward(&UiMiniGame2::OnClickHome);
    openedScreen = GUIName::GUI_OfferMiniGameRewardHandler;
}
engine::Routine UiMiniGame2::LoseSequence() {
    // One second passes before the sound and the lose object appear, and another before the ad
    // gate; the retry screen waits for the gate's callback.
    co_await engine::WaitForSeconds(1);
    Sfx("GameOver");
    if (loseGo) loseGo->SetActive(true);
    co_await engine::WaitForSeconds(1);
    bool gateDone = false;
    MiniGameRoad::MiniGameAdGate(2, [&gateDone] { gateDone = true; });
    auto gate = engine::WaitUntil([&gateDone] { return gateDone; });
    co_await gate;
    MiniGameRoad::OpenRetry(&UiMiniGame2::OnClickHome);
    openedScreen = GUIName::GUI_OfferRetryMiniGameHandler;
}
void UiMiniGame2::OnClickHome() { MiniGameRoad::Home(); }

// ---- manager ----

namespace {
engine::Ref<MiniGame2Manager> gManager;
}
MiniGame2Manager* MiniGame2Manager::Instance() { return gManager.Get(); }
void MiniGame2Manager::Awake() { gManager = engine::Ref<MiniGame2Manager>(this); }
void MiniGame2Manager::OnDestroy() {
    // A manager destroyed after a newer one woke must not clear the newer one's reference.
    if (gManager.Get() == this) gManager = {};
}
void MiniGame2Manager::Start() {
    // This one call runs through InitPlayer and InitLevel to PlayerChoseShape, so the level is
    // chosen by the time it returns.
    UpDateGameState(MiniGame2State::InitPlayer);
    if (auto* a = AudioController::TryInstance()) a->PlayBgMusic("bgMusic");
    engine::Port<SdkPort>::Get().SetAdsStartCount(true);
}
void MiniGame2Manager::UpDateGameState(MiniGame2State s) {
    // Both the countdown and a hit fish can ask for Decide; the later request must not reopen a
    // settled result.
    if (s == MiniGame2State::Decide && (CurSate == MiniGame2State::win || CurSate == MiniGame2State::lose)) return;
    CurSate = s;
    OnGameStateChange.Invoke(s);
    if (s == MiniGame2State::InitPlayer) UpDateGameState(MiniGame2State::InitLevel);
    else if (s == MiniGame2State::InitLevel) HandleInitLevel();
    else if (s == MiniGame2State::Decide) HandleDecide();
}
void MiniGame2Manager::HandleInitLevel() {
    curLevel = 1;
    for (const auto& level : ListLevel) {
        engine::GameObject* go = level.Get();
        if (!go) continue;
        auto* lc = go->GetComponent<MiniGame2LevelControl>();
        bool match = lc && lc->Level == curLevel;
        // Comes before the broadcast of PlayerChoseShape below, so that the level is active and
        // other levels are off when play opens.
        go->SetActive(match);
        if (match) {
            LevelSript = lc;
            lc->Init();
        }
    }
    UpDateGameState(MiniGame2State::PlayerChoseShape);
}
void MiniGame2Manager::HandleDecide() {
    if (auto* a = AudioController::TryInstance()) a->StopBgMusic();
    auto* pc = Player ? Player->GetComponent<MiniGame2PlayerControl>() : nullptr;
    // Surviving until Decide is enough to win; it does not matter whether the shape was the
    // correct one.
    if (pc && pc->isdead) {
        UpDateGameState(MiniGame2State::lose);
        return;
    }
    UpDateGameState(MiniGame2State::win);
    MiniGameRoad::Complete();
}
Vector3 MiniGame2Manager::PointerWorld() const {
    Vector2 p = engine::Input::mousePosition();
    if (!GPCamera2) return {};
    Vector3 w = GPCamera2->ScreenToWorldPoint({p.x, p.y, 0});
    return {w.x, w.y, 0};
}
// size is the full width and height around the centre, edges included: a 2 by 1 button at (3, 0)
// covers x 2 to 4 and y -0.5 to 0.5.
bool MiniGame2ShapeButton::Contains(Vector3 w) const {
    Vector3 c = transform().position();
    return std::abs(w.x - c.x) <= size.x / 2 && std::abs(w.y - c.y) <= size.y / 2;
}
MiniGame2Shape* MiniGame2Manager::PressButton(Vector3 w) {
    if (CurSate != MiniGame2State::PlayerChoseShape || !LevelSript || !uiMiniGame2) return nullptr;
    for (const auto& button : uiMiniGame2->listButtons) {
        engine::GameObject* b = button.Get();
        auto* sb = b && b->activeInHierarchy() ? b->GetComponent<MiniGame2ShapeButton>() : nullptr;
        if (!sb || !sb->Contains(w)) continue;
        LevelSript->CreateShape(sb->ShapeNumber);
        MiniGame2Shape* s = LevelSript->SelectedShapeGo.Get();
        if (!s || s->ShapeNumber != sb->ShapeNumber) return nullptr;
        // Placed under the pointer so that OnPress, called next by Update, stores a zero offset in
        // x and y.
        s->transform().SetPosition(w);
        return s;
    }
    return nullptr;
}
void MiniGame2Manager::Update() {
    // Press on a shape button or on the chosen shape, drag, release.
    if (engine::Input::GetMouseButtonDown(0)) {
        Vector3 w = PointerWorld();
        // Buttons come before the shape itself. A press on neither leaves dragged null, and the
        // rest of that gesture does nothing.
        dragged = PressButton(w);
        dragFromButton = dragged != nullptr;
        if (!dragged && LevelSript && LevelSript->SelectedShapeGo &&
            LevelSript->SelectedShapeGo->gameObject()->activeInHierarchy()) {
            auto* col = LevelSript->SelectedShapeGo->GetComponent<engine::Collider2D>();
            if (col && col->OverlapPoint({w.x, w.y})) dragged = LevelSript->SelectedShapeGo;
        }
        pressStart = w;
        if (dragged) dragged->OnPress(w);
    } else if (dragged && engine::Input::GetMouseButton(0)) {
        dragged->OnDrag(PointerWorld());
    }
    // Kept apart from the chain above so that a release in the same frame as its press is still
    // handled.
    if (dragged && engine::Input::GetMouseButtonUp(0)) {
        MiniGame2Shape* s = dragged.Get();
        dragged = nullptr;
        Vector3 d = PointerWorld() - pressStart;
        // The 0.25 is a squared distance, so moves under 0.5 units count as a tap: (0.3, 0.3)
        // gives 0.18, while (0.4, 0.4) gives 0.32 and is a drag. A press on the shape itself goes
        // to OnRelease even if it did not move.
        if (dragFromButton && d.x * d.x + d.y * d.y < 0.25f) {
            // A tap on a button only brings the shape out, ready to be dragged.
            s->transform().SetPosition(LevelSript->SpawnShapePosition);
            // OnDrag may have doubled the scale during a small movement.
            s->transform().SetLocalScale({1, 1, 1});
        } else {
            s->OnRelease();
        }
    }
}

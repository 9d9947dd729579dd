/*
 * Runs one board of mini-game 1: the fish waits on a node, a tap picks a reachable node, and the
 * fish swims there and meets what it finds. Init places the fish and WaitToBegin opens input; then
 * Update, TapAt, MovePlayer, Arrive, CheckPoint and, at a defended node, StartFighting follow one
 * another. _canClick is the lock for this cycle: MovePlayer closes it, and CheckPoint or
 * StartFighting opens it again unless the game is over. GetcurNoteInfo refreshes the node lists
 * and flags that the later steps read, so it must run before them.
 */
#include "minigames/minigame1/LevelControler.h"

#include <cmath>

#include "arena/visuals/FishBody.h"
#include "data/player/UserDataService.h"
#include "engine/Log.h"
#include "engine/Tween.h"
#include "engine/draw/Camera.h"
#include "engine/draw/TextMesh.h"
#include "engine/input/Input.h"
#include "framework/services/AudioController.h"
#include "framework/util/Utils.h"
#include "minigames/minigame1/MiniGame1Controler.h"
#include "minigames/minigame1/PointBase.h"

namespace {
constexpr engine::Color kBeatable{0.1131f, 0.9192f, 0.091f, 1};
constexpr engine::Color kTooStrong{1, 0, 0, 1};

engine::TweenManager& Tweens() { return engine::TweenManager::Instance(); }

void SetBodyState(MiniGame1Controler* c, FishState state) {
    engine::GameObject* body = c ? c->fishGo.Get() : nullptr;
    if (auto* visual = body ? body->GetComponent<FishBody>() : nullptr) visual->SetState(state);
}

void Sfx(const char* name) {
    if (auto* audio = AudioController::TryInstance()) audio->PlaySFX(name);
}

// The tap area is a square with its edges included: a node at x 10 with an offset of 3 takes taps
// from x 7 to 13, and likewise in y.
bool Within(engine::Vector3 node, engine::Vector2 tap, float offset) {
    return tap.x >= node.x - offset && tap.x <= node.x + offset && tap.y >= node.y - offset && tap.y <= node.y + offset;
}

// There is no tolerance, so the fish must come to rest on a node's own coordinates, z included,
// for GetCurNote to find it.
bool Same(engine::Vector3 a, engine::Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

void SetTextAlpha(engine::draw::TextMesh* t, float a) {
    if (t) t->SetOpacity(a);
}
}  // namespace

void LevelControler::Init() {
    PointBase* first = firstNote.Get();
    engine::GameObject* player = _playerTran.Get();
    engine::GameObject* render = _fishRender.Get();
    if (!first || !player || !render) {
        engine::log::Error("Mini-game 1: level {} is missing its fish or start node", Level);
        return;
    }
    Mini1Control = MiniGame1Controler::instance;
    player->SetActive(false);
    // The fish must stand on the start node before GetcurNoteInfo runs below, because that method
    // looks the node up by position.
    player->transform().SetPosition(first->position());
    // The size is saved before the fish is shrunk to nothing; WaitToBegin grows it back to this
    // value.
    curScale = render->transform().localScale();
    render->transform().SetLocalScale({0, 0, 0});
    if (MiniGame1Controler* c = Mini1Control.Get()) {
        _moveDuration = c->moveDuration;
        _rotateDuration = c->rotateDuration;
    }
    _canClick = false;
    MiniGame1Controler* c = Mini1Control.Get();
    playerScore = Mini1StartScore(Level, c ? c->PlayerScore : 0);
    GetcurNoteInfo();
    UpdateTextColor();
    UpdateTextPoint(playerScore);
    StartCoroutine(WaitToBegin());
}

// The fish appears after 0.5 s and grows for another 0.5 s; taps open 1.5 s after the start, when
// the growth is over.
engine::Routine LevelControler::WaitToBegin() {
    co_await engine::WaitForSeconds(0.5f);
    if (engine::GameObject* p = _playerTran.Get()) p->SetActive(true);
    if (engine::GameObject* r = _fishRender.Get()) Tweens().Scale(r->transform(), curScale, 0.5f);
    co_await engine::WaitForSeconds(1);
    _canClick = true;
}

void LevelControler::Update() {
    if (!_canClick || !engine::Input::GetMouseButtonDown(0)) return;
    MiniGame1Controler* c = Mini1Control.Get();
    engine::draw::Camera* cam = c ? c->GPCamera.Get() : nullptr;
    if (!cam) return;
    engine::Vector2 screen = engine::Input::mousePosition();
    engine::Vector3 world = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
    TapAt({world.x, world.y});
}

// Turns a tap into a target. Direct neighbours are tested first, then the nodes behind a corner,
// and a hit in the second list replaces one in the first. The enemyPoint stored here is what
// StartFighting later uses as the opponent's score.
void LevelControler::TapAt(engine::Vector2 worldPosition) {
    if (!_canClick) return;
    engine::GameObject* player = _playerTran.Get();
    if (!player) return;
    nextIsConner = false;
    engine::Vector3 result = player->transform().position();
    for (const auto& ref : NextNote) {
        PointBase* p = ref.Get();
        if (!p || !Within(p->position(), worldPosition, offset)) continue;
        enemyPoint = p->node.defendScore;
        result = p->position();
        if (p->node.isConner) isClickConer = true;
        break;
    }
    for (const auto& ref : NoteAfterConner) {
        PointBase* p = ref.Get();
        if (!p || !Within(p->position(), worldPosition, offset)) continue;
        enemyPoint = p->node.defendScore;
        nextIsConner = true;
        result = p->position();
        break;
    }
    noteCiked = result;
    // A corner is only passed through, so a tap on it is used up here and the flag is cleared for
    // the next tap.
    if (isClickConer) {
        isClickConer = false;
        return;
    }
    const engine::Vector3 at = player->transform().position();
    // A result equal to the fish's present place means that no other node was hit; leaving here
    // keeps _canClick true for the next tap.
    if (std::fabs(result.x - at.x) < 1e-5f && std::fabs(result.y - at.y) < 1e-5f) return;
    MovePlayer();
}

// Finds the neighbour to swim through by looking for one that leads to pos. When several do, the
// last in NextNote wins, as the loop doesn't stop at a match. On null, MovePlayer goes straight to
// the target.
PointBase* LevelControler::ChooseConner(engine::Vector3 pos) {
    PointBase* found = nullptr;
    for (const auto& ref : NextNote) {
        PointBase* p = ref.Get();
        if (!p) continue;
        for (const auto& next : p->ListNextPosition)
            if (PointBase* n = next.Get(); n && Same(n->position(), {pos.x, pos.y, 0})) found = p;
    }
    return found;
}

// Besides computing the angle, it counts its calls since MovePlayer set countFlip to 0. Only the
// first call of a move may mirror the fish, so on a route with a corner the first leg decides
// which way it faces.
float LevelControler::CalculateAngle(engine::Vector3 root, engine::Vector3 target) {
    ++countFlip;
    const float angle = Utils::ToAngle(engine::Vector2{root.x - target.x, root.y - target.y}.Normalized()) - 90.0f;
    if (countFlip == 1) FlipFish(target);
    return angle;
}

// The sign of the y scale holds the direction: positive for targets to the right, negative for
// those to the left. At x 5 with a y scale of 1, a target at x 2 makes it -1; an equal x counts as
// right.
void LevelControler::FlipFish(engine::Vector3 target) {
    engine::GameObject* player = _playerTran.Get();
    if (!player) return;
    engine::Vector3 s = player->transform().localScale();
    const float x = player->transform().position().x;
    if ((s.y > 0 && target.x < x) || (s.y < 0 && target.x >= x)) player->transform().SetLocalScale({s.x, -s.y, s.z});
}

void LevelControler::MovePlayer() {
    engine::GameObject* player = _playerTran.Get();
    engine::GameObject* render = _fishRender.Get();
    if (!player || !render) return;
    _canClick = false;
    countFlip = 0;
    SetBodyState(Mini1Control.Get(), FishState::Rush);
    engine::Sequence& seq = Tweens().NewSequence();
    const engine::Vector3 from = player->transform().position();
    const engine::Vector3 target{noteCiked.x, noteCiked.y, 0};
    PointBase* corner = nextIsConner ? ChooseConner(noteCiked) : nullptr;
    if (corner) {
        const float a = CalculateAngle(from, corner->position());
        const float b = CalculateAngle(corner->position(), target);
        seq.Append(Tweens().LocalRotate(render->transform(), a, _rotateDuration));
        seq.Append(Tweens().Move(player->transform(), corner->position(), _moveDuration));
        seq.Append(Tweens().LocalRotate(render->transform(), b, _rotateDuration));
        seq.Append(Tweens().Move(player->transform(), target, _moveDuration));
    } else {
        const float a = CalculateAngle(from, target);
        seq.Append(Tweens().LocalRotate(render->transform(), a, _rotateDuration));
        seq.Append(Tweens().Move(player->transform(), target, _moveDuration));
    }
    // The tween may outlive this component, so the callback holds a Ref and does nothing once the
    // component has gone.
    engine::Ref<LevelControler> self = this;
    seq.OnComplete([self] {
        if (LevelControler* l = self.Get()) l->Arrive();
    });
}

// The order matters: GetcurNoteInfo sets curNoteScript and the fight flags from the new position,
// and CheckPoint acts on them.
void LevelControler::Arrive() {
    countFlip = 0;
    if (engine::GameObject* render = _fishRender.Get()) Tweens().LocalRotate(render->transform(), 0, _rotateDuration);
    GetcurNoteInfo();
    CheckPoint();
    SetBodyState(Mini1Control.Get(), FishState::Idle);
}

PointBase* LevelControler::GetCurNote(engine::Vector3 pos) {
    for (const auto& ref : ListNoteCanMove)
        if (PointBase* p = ref.Get(); p && Same(p->position(), pos)) return p;
    return nullptr;
}

// Looks up the node under the fish and caches what can be reached from it. NextNote holds the
// direct neighbours, corners included; NoteAfterConner holds the nodes one step past a corner.
// With no node at this position both lists stay empty, so no tap finds a target.
void LevelControler::GetcurNoteInfo() {
    NextNote.clear();
    NoteAfterConner.clear();
    isChangeFish = isBoss = isUpgradeWeapon = false;
    engine::GameObject* player = _playerTran.Get();
    PointBase* cur = player ? GetCurNote(player->transform().position()) : nullptr;
    curNoteScript = cur;
    if (!cur) {
        engine::log::Error("Null here");
        return;
    }
    for (const auto& ref : cur->ListNextPosition) {
        PointBase* n = ref.Get();
        if (!n) break;
        NextNote.push_back(n);
        if (n->node.isConner)
            for (const auto& after : n->ListNextPosition) NoteAfterConner.push_back(after);
    }
    if (cur->ListNextPosition.empty()) {
        player->transform().SetLocalScale({1, 1, 1});
        engine::log::Error("Can't move anymore");
    }
    if (cur->node.moveCamera)
        if (MiniGame1Controler* c = Mini1Control.Get()) c->CameraFollow(cur->node.camPos);
    isBoss = cur->node.isBoss;
    isUpgradeWeapon = cur->node.isUpgradeWeapon;
    isX2Score = cur->node.isX2Score;
    isChangeFish = cur->node.isChangeFish;
    fishChangeID = cur->node.fishChangeID;
    bladeUpgradeID = cur->node.bladeUpgradeID;
}

void LevelControler::CheckPoint() {
    PointBase* cur = curNoteScript.Get();
    if (cur && cur->HasDefender()) {
        StartCoroutine(StartFighting());
        return;
    }
    UpdateTextColor();
    _canClick = true;
}

// Plays the meeting with a defender. Without isX2Score both sides are hidden for 2 s and
// Mini1Fight settles the scores; with it the player's score is doubled and the fish or its blade
// can change. Either way BreakGlass runs at the end, and taps reopen unless the game is over.
engine::Routine LevelControler::StartFighting() {
    MiniGame1Controler* c = Mini1Control.Get();
    PointBase* cur = curNoteScript.Get();
    engine::GameObject* render = _fishRender.Get();
    if (!c || !cur || !render) co_return;
    // Objects can be destroyed during a wait, so refs are kept and the raw pointers are fetched
    // and checked again after it.
    engine::Ref<PointBase> curRef = cur;
    engine::GameObject* def = cur->defender.Get();
    const engine::Vector3 defenderScale = def ? def->transform().localScale() : engine::Vector3{1, 1, 1};
    curScale = render->transform().localScale();
    Tweens().Scale(render->transform(), {0, 0, 0}, 0.2f);
    if (isBoss)
        if (engine::GameObject* rescue = reScueFish.Get()) rescue->transform().SetLocalScale({0, 0, 0});
    cur->DoScaleDefender(0);
    SetTextAlpha(cur->scoreText.Get(), 0);
    SetTextAlpha(c->pointText.Get(), 0);
    bool over = false;
    if (!isX2Score) {
        if (engine::GameObject* fx = c->fightEffect.Get()) fx->SetActive(true);
        Sfx("Fighting");
        co_await engine::WaitForSeconds(2);
        cur = curRef.Get();
        c = Mini1Control.Get();
        render = _fishRender.Get();
        if (!cur || !c || !render) co_return;
        Sfx("EndFighting");
        const Mini1FightResult r = Mini1Fight(playerScore, enemyPoint);
        if (!r.won) {
            // On a defeat the player's fish stays hidden and its score unchanged; the defender
            // returns and takes the sum, so 10 against 25 leaves 35 on the node.
            if (engine::GameObject* d = cur->defender.Get())
                engine::TweenManager::Instance().Scale(d->transform(), defenderScale, 0.1f);
            SetTextAlpha(cur->scoreText.Get(), 1);
            cur->node.defendScore = r.defendScore;
            cur->UpdateScore();
            c->Lose();
            _canClick = false;
            over = true;
        } else {
            // A dead end is tested before the boss flag and ends the game as lost, so a boss node
            // needs at least one next node to count as a win.
            if (cur->ListNextPosition.empty()) {
                c->Lose();
                _canClick = false;
                over = true;
            } else if (isBoss) {
                if (engine::GameObject* p = _playerTran.Get()) p->transform().Translate({-3, 0, 0});
                if (engine::GameObject* rescue = reScueFish.Get()) {
                    engine::Vector3 at = rescue->transform().position();
                    rescue->transform().SetPosition({at.x + 4, at.y + 1.3f, 0});
                    const float s = (Level == 3 || Level == 5 || Level == 6) ? 2.0f : 1.1f;
                    Tweens().Scale(rescue->transform(), {s, s, 1}, 0.3f);
                }
                if (engine::GameObject* blade = c->bladeGo.Get()) blade->SetActive(false);
                c->Win();
                over = true;  // the game is won: no more taps
            }
            playerScore = r.playerScore;
            UpdateTextPoint(playerScore);
            cur->KillDefender();
            PlusCoin(*cur);
            render->transform().SetLocalScale(curScale);
            SetTextAlpha(c->pointText.Get(), 1);
        }
        if (engine::GameObject* fx = c->fightEffect.Get()) fx->SetActive(false);
        UpdateTextColor();
        co_await engine::WaitForSeconds(1);
    } else {
        if (engine::GameObject* fx = c->revolutionEffect.Get()) fx->SetActive(true);
        UserDataService* s = UserDataService::TryInstance();
        UserData* u = s ? s->UserData() : nullptr;
        if (isUpgradeWeapon) c->InitPlayer(u ? u->FishIdSelected : std::string(), bladeUpgradeID);
        else if (isChangeFish) c->InitPlayer(fishChangeID, u ? u->BladeIdSelected : std::string());
        co_await engine::WaitForSeconds(1);
        cur = curRef.Get();
        c = Mini1Control.Get();
        render = _fishRender.Get();
        if (!cur || !c || !render) co_return;
        playerScore *= 2;
        UpdateTextPoint(playerScore);
        if (!cur->ListNextPosition.empty()) {
            cur->KillDefender();
        } else {
            c->Lose();
            _canClick = false;
            over = true;
        }
        render->transform().SetLocalScale(curScale);
        SetTextAlpha(c->pointText.Get(), 1);
        isChangeFish = isUpgradeWeapon = isX2Score = false;
        if (engine::GameObject* fx = c->revolutionEffect.Get()) fx->SetActive(false);
        if (engine::GameObject* fx = c->fightEffect.Get()) fx->SetActive(false);
        UpdateTextColor();
        co_await engine::WaitForSeconds(1);
    }
    BreakGlass();
    if (!over) _canClick = true;
}

// The balance is raised first and doesn't depend on the label; a missing label or player only
// drops the floating text.
void LevelControler::PlusCoin(PointBase& p) {
    if (p.node.CoinAmount <= 0) return;
    if (UserDataService* s = UserDataService::TryInstance()) s->PlusCoinBalance(p.node.CoinAmount);
    MiniGame1Controler* c = Mini1Control.Get();
    engine::GameObject* player = _playerTran.Get();
    if (c && player)
        if (auto* coin = c->CoinPoinShow.Get()) {
            coin->text = "+" + std::to_string(p.node.CoinAmount);
            engine::Vector3 at = player->transform().position();
            coin->transform().SetPosition({at.x, at.y + 4, 0});
            coin->gameObject()->SetActive(true);
        }
    Sfx("CollectCoin");
}

void LevelControler::BreakGlass() {
    PointBase* cur = curNoteScript.Get();
    if (!cur) return;
    for (const auto& ref : cur->ListPrePosition) {
        PointBase* p = ref.Get();
        if (!p) break;
        p->RunCrack();
    }
}

// An equal score counts as beatable, matching Mini1Fight. Nodes past a corner are coloured as
// well, because the player taps those directly. It must run after a change of playerScore, or the
// colours still show the old score.
void LevelControler::UpdateTextColor() {
    PointBase* cur = curNoteScript.Get();
    if (!cur) return;
    auto colour = [this](PointBase* p) {
        if (auto* t = p ? p->scoreText.Get() : nullptr) t->color = playerScore >= p->node.defendScore ? kBeatable : kTooStrong;
    };
    for (const auto& ref : cur->ListNextPosition) {
        PointBase* p = ref.Get();
        if (!p) continue;
        if (p->node.isConner)
            for (const auto& after : p->ListNextPosition) colour(after.Get());
        colour(p);
    }
}

void LevelControler::UpdateTextPoint(int score) {
    MiniGame1Controler* c = Mini1Control.Get();
    if (auto* t = c ? c->pointText.Get() : nullptr) t->text = std::to_string(score);
}

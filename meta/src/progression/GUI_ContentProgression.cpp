/*
 * Shows the player's match result and animates progress on a reward ladder. Init reads the match
 * into player, then CheckProgressData loads the current step and RunAnimProgression starts
 * ICollectFishHead, which waits for FinishAnimEndgame before heads fly to the bar.
 * OnCompleteAnimHead then settles the bar on the ladder's count, opens the follow-up if the step
 * is reached and fires OnFinishAnimCollectHead. Closing an offer slides in the next card. These
 * stages share currentProgressInfo, LastFragmentCount and fishHeadRequire, and BindRefs has to run
 * before Init because it supplies the panel's references.
 */
#include "meta/progression/GUI_ContentProgression.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "LadderCalls.h"
#include "data/player/UserRecord.h"
#include "framework/util/RefSetters.h"
#include "meta/progression/UiArt.h"
#include "arena/fish/PlayerController.h"
#include "data/config/GameConfigManager.h"
#include "data/player/PlayerPrefsHelper.h"
#include "data/player/UserDataService.h"
#include "data/ports/SdkPort.h"
#include "engine/Log.h"
#include "engine/Port.h"
#include "engine/ui/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TemplateRefs.h"
#include "engine/ui/Text.h"
#include "framework/events/MessageBus.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "framework/gui/MessagePopupData.h"
#include "framework/services/AudioController.h"
#include "framework/services/LocalizedManager.h"
#include "framework/services/LocalizedText.h"
#include "game/flow/GameService.h"
#include "game/match/GamePlayManager.h"
#include "meta/ports/XmasPanelPort.h"
#include "meta/progression/ProgressionScreenData.h"
#include "sdk/ads/QmAdsManager.h"

using engine::GameObject;
using engine::Vector2;
namespace ui = engine::ui;

namespace {

constexpr Vector2 kHeadSize{64, 64};
// Smaller than the 64-unit head width, so neighbouring heads on the blade overlap by 18 units.
constexpr float kHeadSpacing = 46;
// Fragment icons by step kind: 0 fish and mini-game, 1 blade, 2 trail.
const char* const kFragmentIcons[] = {"head_fish_round:#FFB13B:#C76A12", "icon_blade:#C9D6E8", "icon_trail:#9BE7FF"};

using fw::Gui;
using user_record::Service;
using user_record::Record;
// May be null; callers test the result before they use it.
GameConfigManager* Configs() { return GameConfigManager::TryInstance(); }

using fw::SetActive;
void SetText(const engine::Ref<ui::Text>& t, const std::string& s) {
    if (ui::Text* text = t.Get()) text->SetText(s);
}
ui::RectTransform* Rect(GameObject* go) { return go ? ui::RectTransform::Of(go) : nullptr; }
ui::RectTransform* Rect(const engine::Ref<GameObject>& go) { return Rect(go.Get()); }

void SetAlpha(GameObject* go, float a) {
    if (!go) return;
    if (auto* g = go->GetComponent<ui::CanvasGroup>()) g->alpha = a;
    else ui_art::SetAlpha(go, a);
}
// A missing object reads as 0, and one without a CanvasGroup as fully opaque. AnimNextProgression
// takes its starting alpha from here.
float Alpha(GameObject* go) {
    if (!go) return 0;
    if (auto* g = go->GetComponent<ui::CanvasGroup>()) return g->alpha;
    return 1;
}

// The centre of an element in the local space of another (both under the same canvas).
Vector2 CentreIn(ui::RectTransform* of, ui::RectTransform* space) {
    // Goes through screen space, so the two elements may have different parents, scales and
    // anchors. If either is missing the result is (0, 0).
    if (!of || !space) return {};
    engine::Rect r = of->GetScreenRect();
    return space->ScreenToLocal({r.x + r.width / 2, r.y + r.height / 2});
}

bool Shown(int id) {
    GUIManagerBase* gui = Gui();
    return gui && gui->IsShowed(id);
}

// The ocean map's tutorial for the last map unlocked is done.
bool OceanMapTutorialFinished() {
    UserData* u = Record();
    std::string last = u && !u->listMapUnlocked.empty() ? u->listMapUnlocked.back() : std::string();
    // The flag is kept per map id, so unlocking another map asks for its own tutorial. A
    // preference that was not stored reads 0 and counts as not finished.
    return PlayerPrefsHelper::GetInt("MapOceanTutorialFinished_" + last, 0) > 0;
}

void AnnounceCoins() {
    if (MessageBus::IsInstanceValid()) MessageBus::Annouce(Message(MessageBusType::UpdateCoinBalance));
}

}  // namespace

// ---------------------------------------------------------------- binding

void GUI_ContentProgression::BindRefs(GameObject* root) {
    ui::TemplateRefs refs(root);
    TitleProgress = refs.Get<ui::Text>("TitleProgress");
    NoProgress = refs.Get<ui::Text>("NoProgress");
    coinPlusText = refs.Get<ui::Text>("coinPlusText");
    txtProgress = refs.Get<ui::Text>("txtProgress");
    txtNumberHeadDouble = refs.Get<ui::Text>("txtNumberHeadDouble");
    numberKilled = refs.Get<ui::Text>("numberKilled");
    numberCurRanking = refs.Get<ui::Text>("numberCurRanking");
    totalcoinPlusText = refs.Get<ui::Text>("totalcoinPlusText");
    coinProgressionText = refs.Get<ui::Text>("coinProgressionText");
    sliderProgress = refs.Get<ui::Slider>("sliderProgress");
    btnDoubleReward = refs.Get<ui::Button>("btnDoubleReward");
    btnRetry = refs.Get<ui::Button>("btnRetry");
    for (auto [ref, name] : std::initializer_list<std::pair<engine::Ref<GameObject>*, const char*>>{
             {&imgCurrentProgress, "imgCurrentProgress"}, {&imgNextProgress, "imgNextProgress"},
             {&LockIconProgress, "LockIconProgress"}, {&FishHeadContent, "FishHeadContent"}, {&rewardGo, "rewardGo"},
             {&retryGo, "retryGo"}, {&img_Coin, "img_Coin"}, {&PosClone, "PosClone"},
             {&posHeadCollected, "posHeadCollected"}, {&mapButton, "mapButton"}, {&coinPos, "coinPos"},
             {&bgLegend, "bgLegend"}, {&bgRare, "bgRare"}, {&tagLegend, "tagLegend"}, {&tagRare, "tagRare"},
             {&particleHeadCollected, "particleHeadCollected"}, {&iconFragment, "iconFragment"},
             {&iconFragment2, "iconFragment2"}})
        *ref = refs.Find(name);
    // A failed check leaves by exception here, before the click handler and the flight layer are
    // added.
    if (!refs.Check()) throw std::runtime_error(refs.error());
    // Keeps the card's height from the layout. Later resets and slides move the cards along x and
    // put them back on this y.
    if (auto* rt = Rect(imgCurrentProgress)) cardY = rt->anchoredPosition().y;
    engine::Ref<GUI_ContentProgression> self(this);
    btnDoubleReward->onClick.Add(ENGINE_DELEGATE(void(), this, OnClickDoubleReward));
    // A layer over the panel that the heads fly in.
    auto* fly = GameObject::Create("HeadFlight", &root->transform());
    auto* frt = fly->AddComponent<ui::RectTransform>();
    frt->Stretch();
    flyLayer = fly;
}

// ---------------------------------------------------------------- set-up

bool GUI_ContentProgression::ReadMatchPlayer(MatchPlayer& out) {
    GamePlayManager* gm = GamePlayManager::Live();
    MatchFish* fish = gm ? gm->Player() : nullptr;
    // Leaves out untouched on failure; Init then resets player itself.
    if (!fish) return false;
    out = {};
    // The fish kind of the match (the registry id of the player's fish is its own).
    GameService* gs = GameService::TryInstance();
    out.fishId = gs && !gs->CurrentSession.FishId.empty() ? gs->CurrentSession.FishId : fish->FishId();
    out.kills = fish->GetCurKill();
    out.ranking = gm->PlayerRanking();
    out.curCoinCollected = fish->GetCurCoinCollected();
    if (auto* pc = dynamic_cast<PlayerController*>(fish)) {
        out.listHeadInOrder = pc->listHeadInOrder;
        out.hasHeadTable = !pc->listFishHeadCollected.empty();
        out.listMiniFishId = pc->listMiniFishId;
        out.bladeId = pc->bladeID;
        // Gives the number of heads that stand on the blade at once: level 1 holds 3, level 2
        // holds 5, level 3 holds 7. A level below 1 counts as 1, so the result is at least 3.
        out.bladeMaxHead = 2 * std::max(1, pc->CurBladeLevel) + 1;
    } else {
        // A fish without head records: its own head for each one collected.
        out.listHeadInOrder.assign(static_cast<size_t>(std::max(0, fish->HeadCollectedCount())), out.fishId);
        out.hasHeadTable = !out.listHeadInOrder.empty();
    }
    if (out.bladeId.empty())
        if (UserData* u = Record()) out.bladeId = u->BladeIdSelected;
    return true;
}

// Can run again on the same panel, so running coroutines, the old fish clone and the old callback
// are replaced rather than added to. Without a live player fish the texts fall back to the rank
// and kills kept by the match manager, and with neither they stay as they were.
void GUI_ContentProgression::Init(std::function<void()> onFinishCollectHead) {
    UserData* user = Record();
    SetActive(mapButton, user && user->IsActiveMapOcean);
    isHeadAnimDone = false;
    hasPlayer = ReadMatchPlayer(player);
    if (!hasPlayer) player = {};
    if (hasPlayer) {
        SetText(numberKilled, std::to_string(player.listHeadInOrder.size()));
        SetText(numberCurRanking, std::to_string(player.ranking));
        if (totalcoinPlusText) {
            SetText(totalcoinPlusText, "+" + std::to_string(player.curCoinCollected));
            if (player.curCoinCollected > 0) {
                if (AudioController* audio = AudioController::TryInstance()) audio->PlaySFX("IncreaseCoin");
                // Ends an earlier flight first; two of them would move the same coin image at
                // once.
                StopCoroutine(coinFlight);
                coinFlight = StartCoroutine(MovingCoinIMG());
            }
        }
        BuildFishClone();
        // The double reward adds as many fragments as heads were collected, so 6 heads are worth 6
        // more. SetUpMiniFishCollect raises this when companion fish count too.
        doubleFragmentCount = static_cast<int>(player.listHeadInOrder.size());
        // True means that the double reward is used up or not on offer. This is a first value:
        // RunAnimProgression sets it again from the ladder step when there is one to show.
        isDoubleReward = !player.hasHeadTable;
    } else if (GamePlayManager* gm = GamePlayManager::Live(); gm && gm->PlayerRanking() > 0) {
        // A room match's fish went with the room before the result: its rank and kills stay.
        SetText(numberKilled, std::to_string(gm->PlayerKills()));
        SetText(numberCurRanking, std::to_string(gm->PlayerRanking()));
        // Its card still shows the player's own fish and blade.
        GameService* gs = GameService::TryInstance();
        UserData* u = Record();
        player.fishId = gs && !gs->CurrentSession.FishId.empty() ? gs->CurrentSession.FishId
                        : u                                       ? u->FishIdSelected
                                                                  : std::string();
        player.bladeId = u ? u->BladeIdSelected : std::string();
        BuildFishClone();
    }
    // Set before CheckProgressData, which fires the callback before it returns when the ladder is
    // finished. Clearing first keeps a callback from an earlier Init from running again.
    OnFinishAnimCollectHead.Clear();
    OnFinishAnimCollectHead += std::move(onFinishCollectHead);
    GameService* gs = GameService::TryInstance();
    // During the tutorial there is no ladder: the content is hidden and the callback fires at
    // once, so whoever waits for the heads is not held up.
    if (gs && gs->IsFinishTutorial() && gs->TutorialSession() < 0) {
        CheckProgressData();
    } else {
        SetActive(FishHeadContent, false);
        OnFinishAnimCollectHead();
    }
    // These two come last because they depend on the branch above: the reward button follows
    // isDoubleReward, and the player card's position follows whether FishHeadContent is active.
    RefreshDoubleReward();
    PlacePlayerCard();
}

void GUI_ContentProgression::PlacePlayerCard() {
    // Beside the ladder card while it shows, else in the middle of the screen.
    engine::GameObject* card = engine::ui::TemplateRefs::FindByName(gameObject(), "PlayerCard");
    auto* rt = card ? engine::ui::RectTransform::Of(card) : nullptr;
    if (!rt) return;
    const engine::GameObject* ladder = FishHeadContent.Get();
    engine::Vector2 at = rt->anchoredPosition();
    at.x = ladder && ladder->activeSelf() ? kPlayerCardBesideLadderX : 0.0f;
    rt->SetAnchoredPosition(at);
}

void GUI_ContentProgression::CheckProgressData() {
    GameService* gs = GameService::TryInstance();
    currentMapId = gs ? gs->CurrentSession.MapId : std::string();
    // Stays Default when the config, the map or its shop data is missing, so the panel then uses
    // the default ladder.
    currentMapEvent = MapEvent::Default;
    if (GameConfigManager* cfg = Configs())
        if (MapData* map = cfg->FishDataConfig.GetMapById(currentMapId); map && map->ShopData)
            currentMapEvent = map->ShopData->MapEvent;
    const bool finished = ladder_calls::IsFinished(currentMapEvent);
    UpdateProgressionUserInfo();
    if (!finished) {
        SetActive(FishHeadContent, true);
        RunAnimProgression();
    } else {
        SetActive(FishHeadContent, false);
        OnFinishAnimCollectHead();
    }
}

// Takes the step from the ladder again. Code that adds fragments calls this afterwards, because
// the bar and the test for a reached step work on currentProgressInfo and would otherwise see the
// old count.
void GUI_ContentProgression::UpdateProgressionUserInfo() {
    currentProgressInfo = ladder_calls::CurrentStep(currentMapEvent);
    if (currentMapEvent == MapEvent::Default)
        engine::log::Info("currentProgressInfo::coinPlus1: {}", currentProgressInfo.CurrentCoinPlusProgression);
}

// Starts the bar at the count from before the match, while currentProgressInfo already holds the
// count after it. The flight only plays the difference. With 12 before, 17 after and a target of
// 20, the bar opens at 12/20 and ends at 17/20.
void GUI_ContentProgression::RunAnimProgression() {
    isFinishAnimEndgame = false;
    LastFragmentCount = currentProgressInfo.LastFragmentProgression;
    fishHeadRequire = currentProgressInfo.TargetFragmentProgression;
    TotalFragmentCollected = currentProgressInfo.CurrentFragmentProgression;
    // A slide still running would go on moving the two cards that are reset below.
    slideSequence.Kill();
    if (auto* rt = Rect(imgCurrentProgress)) {
        // AnimNextProgression leaves this card at x -600, shrunk and faded out, so position, scale
        // and alpha all have to be restored.
        rt->SetAnchoredPosition({0, cardY});
        imgCurrentProgress->transform().SetLocalScale({1, 1, 1});
    }
    SetAlpha(imgCurrentProgress.Get(), 1);
    // Parks the next card to the right and invisible, where the next slide picks it up.
    if (auto* rt = Rect(imgNextProgress)) rt->SetAnchoredPosition({600, cardY});
    SetAlpha(imgNextProgress.Get(), 0);
    FillCard(imgCurrentProgress.Get(), currentProgressInfo, CardView::Step);
    RefreshProgressionCoinPlus(currentProgressInfo);
    // Nothing can be doubled without heads, and a step that is already full needs no more
    // fragments. Init applies the result through RefreshDoubleReward once this returns.
    isDoubleReward = player.listHeadInOrder.empty() ||
                     currentProgressInfo.CurrentFragmentProgression >= currentProgressInfo.TargetFragmentProgression;
    SetBar(LastFragmentCount, fishHeadRequire);
    SetText(txtNumberHeadDouble, "+0");
    // The step index counts from 0, the number on the panel from 1.
    SetText(NoProgress, std::to_string(currentProgressInfo.CurrentIndexProgression + 1));
    // Locked while heads fly, so that a double reward cannot change the count during the flight.
    // OnCompleteAnimHead unlocks it.
    if (ui::Button* b = btnDoubleReward.Get()) b->SetInteractable(false);
    StopCoroutine(collectHead);
    collectHead = StartCoroutine(ICollectFishHead());
}

// Opens the gate that ICollectFishHead waits on. The flag holds until the next RunAnimProgression
// clears it, so a call that comes before the coroutine reaches the gate still counts.
void GUI_ContentProgression::FinishAnimEndgame() { isFinishAnimEndgame = true; }

float GUI_ContentProgression::BarValue() const {
    ui::Slider* s = sliderProgress.Get();
    return s ? s->value() : 0;
}

// Sets bar and label together, without raising the slider's change event: 7 of 20 gives 0.35 and
// "7/20". A target of 0 or less shows an empty bar instead of dividing by zero.
void GUI_ContentProgression::SetBar(int value, int target) {
    if (ui::Slider* s = sliderProgress.Get())
        s->SetValueWithoutNotify(target > 0 ? static_cast<float>(value) / static_cast<float>(target) : 0.0f);
    SetText(txtProgress, std::to_string(value) + "/" + std::to_string(target));
}

// ---------------------------------------------------------------- cards

void GUI_ContentProgression::SetTitle(const std::string& key) {
    ui::Text* t = TitleProgress.Get();
    if (!t) return;
    LocalizedText* lt = LocalizedText::Bind(*t, key);
    lt->SetEntry(LocalizedManager::kTable, key);
    // An empty key blanks the title directly, since there is no entry to look up. The unknown-kind
    // branches use this.
    if (key.empty()) t->SetText("");
    else lt->RefreshString();
}

// Rate matters only when rated is true; maps, coins and minigames pass false and get neither
// background nor tag.
void GUI_ContentProgression::SetBackground(ItemRate rate, bool rated) {
    const bool rare = rated && rate == ItemRate::Rare, legend = rated && rate == ItemRate::Legend;
    SetActive(bgRare, rare);
    SetActive(tagRare, rare);
    SetActive(bgLegend, legend);
    SetActive(tagLegend, legend);
    // Hides the coin amount for whatever kind is drawn, so FillCard must switch it on for coins
    // after this call.
    if (coinProgressionText) coinProgressionText->gameObject()->SetActive(false);
}

// Maps, coins and unknown kinds have no fragment picture of their own and leave the icons
// unchanged.
void GUI_ContentProgression::SetFragmentIcons(const std::string& kind) {
    int index = kind == "blade" ? 1 : kind == "trail" ? 2 : (kind == "fish" || kind == "minigame") ? 0 : -1;
    if (index < 0) return;
    ui_art::Fill(iconFragment.Get(), kFragmentIcons[index]);
    ui_art::Fill(iconFragment2.Get(), kFragmentIcons[index]);
}

// Draws a step's item on a card, with view choosing what else changes. Step also sets the title
// and fragment icons and shows the lock. Claimed switches to the claimed title and hides the lock.
// Next leaves title, icons and lock to RefreshNextProgressItem, which runs after the slide.
// Returns false without a card or config, for an unknown kind, or when Next names an item that is
// not in the catalogue.
bool GUI_ContentProgression::FillCard(GameObject* card, const ProgressionUserInfo& info, CardView view) {
    GameConfigManager* cfg = Configs();
    if (!card || !cfg) return false;
    const std::string& kind = info.CurrentTypeProgression;
    const std::string& id = info.CurrentIDProgression;
    auto& catalogue = cfg->FishDataConfig;
    auto& art = cfg->FishAssetsConfig;
    std::string picture, stepKey, claimedKey;
    Vector2 size{250, 250};
    float angle = 0;
    ItemRate rate = ItemRate::Normal;
    // found starts true because coins have no catalogue entry to look up; the other kinds
    // overwrite it.
    bool rated = false, coin = false, found = true;
    if (kind == "fish") {
        const FishData* f = catalogue.GetFishShopById(id);
        found = f && f->ShopData;
        if (found) rate = f->ShopData->Rate;
        // Looks for art under the catalogue's asset id first and then under the step's own id. If
        // neither exists, picture stays empty and the holder is hidden below. Blades, trails and
        // maps follow the same order.
        if (const FishAsset* a = art.FindFishAssetById(f ? f->AssetId : id); a) picture = a->Img;
        else if (const FishAsset* b = art.FindFishAssetById(id)) picture = b->Img;
        size = fishImagesize;
        rated = true;
        stepKey = "ID_GUI_ENDGAME_UNLOCK_FISH";
        claimedKey = "ID_GUI_ENDGAME_UNLOCKED_FISH";
    } else if (kind == "blade") {
        const BladeData* b = catalogue.GetBladeShopById(id);
        found = b && b->ShopData;
        if (found) rate = b->ShopData->Rate;
        if (const BladeAsset* a = art.FindBladeAssetById(b ? b->AssetId : id); a) picture = a->Img;
        else if (const BladeAsset* c = art.FindBladeAssetById(id)) picture = c->Img;
        size = bladeImagesize;
        // Legend blades stay level; the others are tilted by bladeAngle.
        if (rate != ItemRate::Legend) angle = bladeAngle;
        rated = true;
        stepKey = "ID_GUI_ENDGAME_UNLOCK_HORN";
        claimedKey = "ID_GUI_ENDGAME_UNLOCKED_HORN";
    } else if (kind == "trail") {
        const TrailData* t = catalogue.GetTrailShopById(id);
        found = t && t->ShopData;
        if (found) rate = t->ShopData->Rate;
        if (const TrailAsset* a = art.FindTrailAssetById(t ? t->AssetId : id); a) picture = a->Img;
        else if (const TrailAsset* c = art.FindTrailAssetById(id)) picture = c->Img;
        size = trailImagesize;
        rated = true;
        stepKey = claimedKey = "ID_GUI_ENDGAME_UNLOCK_TRAIL";
    } else if (kind == "minigame") {
        found = catalogue.GetMiniGameById(id) != nullptr;
        const MinigameAsset* a = art.FindMiniGameAssetById(id);
        picture = a ? a->Img : "icon_minigame:#FF9F1C";
        size = miniGameImagesize;
        stepKey = claimedKey = "ID_GUI_ENDGAME_UNLOCK_MINIGAME";
    } else if (kind == "map") {
        const MapData* m = catalogue.GetMapById(id);
        found = m && m->ShopData;
        if (const MapAsset* a = art.FindMapAssetById(m ? m->AssetId : id); a) picture = a->Img;
        else if (const MapAsset* c = art.FindMapAssetById(id)) picture = c->Img;
        size = mapImagesize;
        stepKey = "ID_GUI_ENDGAME_UNLOCK_MAP";
        claimedKey = "ID_GUI_ENDGAME_UNLOCKED_MAP";
    } else if (kind == "coin") {
        const CoinAsset* a = art.FindCoinAssetById(id.empty() ? "coin" : id);
        // An id without art of its own falls back to the plain coin, and then to a fixed drawing,
        // so a coin step still has a picture.
        if (!a) a = art.FindCoinAssetById("coin");
        picture = a ? a->Img : "coin:#F4D03F";
        size = coinImagesize;
        coin = true;
        stepKey = claimedKey = "ID_GUI_ENDGAME_UNLOCKED_COIN";
    } else {
        engine::log::Error("{}{}", view == CardView::Claimed ? "UnknowType:" : "Undefine type:", kind);
        // The title still belongs to the current card while the next one is being prepared, so
        // Next must not blank it.
        if (view != CardView::Next) SetTitle("");
        return false;
    }
    // An unlisted item stops the slide to a new card. Step and Claimed go on and draw whatever art
    // was found, at the Normal rate.
    if (view == CardView::Next && !found) return false;

    if (GameObject* holder = engine::ui::TemplateRefs::FindByName(card, "Picture")) {
        // Claimed redraws the item that the card already shows, so the size from its Step pass
        // still fits.
        if (view != CardView::Claimed)
            if (auto* rt = Rect(holder)) rt->SetSizeDelta(size);
        // Set for each kind, zero included; otherwise a card that last showed a tilted blade would
        // tilt the next item as well.
        holder->transform().SetLocalRotation(angle);
        if (!picture.empty()) ui_art::Fill(holder, picture);
        holder->SetActive(!picture.empty());
    }
    SetBackground(rate, rated);
    // Has to follow SetBackground, which has just hidden this text.
    if (coin && coinProgressionText) {
        coinProgressionText->gameObject()->SetActive(true);
        coinProgressionText->SetText("+" + std::to_string(info.CurrentCoinProgression));
    }
    if (view == CardView::Step) {
        SetFragmentIcons(kind);
        SetTitle(stepKey);
    } else if (view == CardView::Claimed) {
        SetTitle(claimedKey);
    }
    if (view == CardView::Claimed) SetActive(LockIconProgress, false);
    else if (view == CardView::Step) SetActive(LockIconProgress, true);
    return true;
}

void GUI_ContentProgression::RefreshProgressionCoinPlus(const ProgressionUserInfo& info) {
    ui::Text* t = coinPlusText.Get();
    if (!t) return;
    const bool on = info.CurrentCoinPlusProgression > 0;
    t->gameObject()->SetActive(on);
    if (on) t->SetText("+" + std::to_string(info.CurrentCoinPlusProgression));
}

void GUI_ContentProgression::RefreshDoubleReward() { SetActive(rewardGo, !isDoubleReward); }

// ---------------------------------------------------------------- the fish and its heads

void GUI_ContentProgression::BuildFishClone() {
    // Removed at once rather than later, so the old and new fish do not share the card when Init
    // runs again.
    if (GameObject* old = cloneFishBody.Get()) engine::DestroyImmediate(old);
    GameObject* pos = PosClone.Get();
    GameConfigManager* cfg = Configs();
    if (!pos || !cfg) return;
    float scale = 1;
    if (const FishData* f = cfg->FishDataConfig.GetFishShopById(player.fishId); f && f->ShopData)
        scale = static_cast<float>(f->ShopData->FishScaleChoseFish) / 100.0f;
    // The configured scale is a percentage, so 80 gives 0.8. Zero or a negative value becomes 1,
    // which also keeps the division by scale below valid.
    if (scale <= 0) scale = 1;
    // The fish (its body from -180) and its blade (to 415) stand centred on the card, no
    // wider than the card leaves room for.
    constexpr float kLeft = -180, kRight = 415, kMargin = 40;
    float posX = 0;
    if (auto* posRt = ui::RectTransform::Of(pos)) posX = posRt->anchoredPosition().x;
    // Only ever shrinks the fish. It spans 415 + 180 = 595 units, so on a card 480 wide the limit
    // is (480 - 80) / 595, about 0.67. Cards of 80 units or less skip the limit, which would be
    // zero or negative there.
    if (engine::Transform* card = pos->transform().parent())
        if (auto* cardRt = ui::RectTransform::Of(card->gameObject()); cardRt && cardRt->rect().width > 2 * kMargin)
            scale = std::min(scale, (cardRt->rect().width - 2 * kMargin) / (kRight - kLeft));
    pos->transform().SetLocalScale({scale, scale, 1});
    const FishAsset* fa = cfg->FishAssetsConfig.FindFishAssetById(player.fishId);
    const BladeAsset* ba = cfg->FishAssetsConfig.FindBladeAssetById(player.bladeId);
    auto* clone = GameObject::Create("FishClone", &pos->transform());
    auto* rt = clone->AddComponent<ui::RectTransform>();
    // Cancels the holder's own offset and the lopsided span, whose middle lies at (415 - 180) / 2
    // = 117.5. The offset is divided by scale because the clone lives in the scaled space. For
    // posX 60 and scale 0.5, x is -120 - 117.5 = -237.5; the span's middle then lands at 60 + 0.5
    // * (-237.5 + 117.5) = 0.
    rt->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-posX / scale - (kLeft + kRight) / 2, 0}, {420, 240});
    // kLeft and kRight come from these two rects: the body covers -180 to 180 and the blade,
    // centred on 250 and 330 wide, covers 85 to 415. Change them together.
    ui_art::Make(&clone->transform(), "Blade", ba ? ba->Lv1 : "blade_1:#A0522D", {250, 6}, {330, 90});
    ui_art::Make(&clone->transform(), "Body", fa ? fa->Body : "fish_round:#3AA0FF:#1E5A99", {0, 0}, {360, 240});
    auto* heads = GameObject::Create("BladeHeads", &clone->transform());
    // Same rect as the blade, so head positions in LayoutHeadsOnBlade are measured from the
    // blade's centre.
    heads->AddComponent<ui::RectTransform>()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {250, 6}, {330, 90});
    bladeHeads = heads;
    cloneFishBody = clone;
}

// Looks among the bosses first and then among the fish. Returns null for an id found in neither,
// or when there is no blade to hold the head; PutHeadsOnBlade takes null as the signal to stop
// adding.
GameObject* GUI_ContentProgression::MakeHead(const std::string& id) {
    GameConfigManager* cfg = Configs();
    const FishAsset* a = cfg ? cfg->FishAssetsConfig.FindBossAssetById(id) : nullptr;
    if (!a && cfg) a = cfg->FishAssetsConfig.FindFishAssetById(id);
    if (!a) {
        engine::log::Error("Can found fishAssset: {}", id);
        engine::log::Error("Can't found fish on ID {}", id);
        return nullptr;
    }
    GameObject* parent = bladeHeads.Get();
    if (!parent) return nullptr;
    return ui_art::Make(&parent->transform(), "Head_" + id, a->Head, {0, 0}, kHeadSize);
}

// Puts up to `count` more heads on the blade, each older than the ones already there.
void GUI_ContentProgression::PutHeadsOnBlade(int count) {
    for (int i = 0; i < count && headsPlaced < headsToFly.size(); ++i) {
        // Walks headsToFly from its end, where the newest heads are. With 5 heads and 2 already
        // placed, the index is 5 - 1 - 2 = 2.
        const std::string& id = headsToFly[headsToFly.size() - 1 - headsPlaced];
        GameObject* head = MakeHead(id);
        if (!head) {
            headsPlaced = headsToFly.size();  // no further heads are added
            break;
        }
        ++headsPlaced;
        // Inserting at the front keeps the list ordered from oldest to newest, so the back is the
        // next head to fly.
        listHeadGo.insert(listHeadGo.begin(), engine::Ref<GameObject>(head));
        // Keeps a reference to each head after it has left listHeadGo, so OnHide can still reach
        // the ones in flight.
        listHeadAnim.emplace_back(head);
    }
    LayoutHeadsOnBlade();
}

// Oldest at the tip, the newest nearest the fish.
void GUI_ContentProgression::LayoutHeadsOnBlade() {
    // Places heads at 130, 84, 38 and so on. When the newest has flown off and an older one joins
    // at the front, the remaining heads each move 46 units towards the fish. A destroyed head is
    // passed over and leaves no gap.
    float x = 130;
    for (auto& ref : listHeadGo)
        if (auto* rt = Rect(ref)) {
            rt->SetAnchoredPosition({x, 0});
            x -= kHeadSpacing;
        }
}

// Clears the last showing, fills the blade, waits for the end-of-match animation, then sends heads
// to the bar one by one and refills the blade from behind. It finishes through OnCompleteAnimHead
// on both ways out, unless it is stopped from outside.
engine::Routine GUI_ContentProgression::ICollectFishHead() {
    for (auto& h : listHeadGo)
        if (GameObject* g = h.Get()) engine::DestroyImmediate(g);
    listHeadGo.clear();
    listHeadAnim.clear();
    headsToFly = player.listHeadInOrder;
    headsPlaced = 0;
    arrived_ = flown_ = 0;
    int maxAnim = 11;
    if (GameConfigManager* cfg = Configs()) maxAnim = cfg->GamePlayConfig.MaxNumberHeadAnim;
    // Keeps the newest heads only: 15 heads with a limit of 11 drop the first 4. A negative limit
    // keeps them all and 0 leaves none. The shortfall does not last, because OnCompleteAnimHead
    // sets the bar and label from the full counts.
    if (maxAnim >= 0 && headsToFly.size() > static_cast<size_t>(maxAnim))
        headsToFly.erase(headsToFly.begin(), headsToFly.end() - maxAnim);
    // With no heads to fly there is nothing to wait for, so this finishes without passing the gate
    // below.
    if (headsToFly.empty()) {
        OnCompleteAnimHead();
        co_return;
    }
    PutHeadsOnBlade(player.bladeMaxHead > 0 ? player.bladeMaxHead : 7);

    auto gate = engine::WaitUntil([this] { return isFinishAnimEndgame; });
    co_await gate;

    const size_t total = headsToFly.size();
    for (size_t i = 0; i < total; ++i) {
        // Speeds up as heads land: 0.2 s at first, 0.1 s after ten arrivals, and no less than a
        // sixtieth of a second. Realtime waits run on while game time is paused.
        auto pause = engine::WaitForSecondsRealtime(std::max(0.2f - 0.01f * static_cast<float>(arrived_), 1.0f / 60));
        co_await pause;
        // The blade runs out early when MakeHead failed and no more heads were added.
        if (listHeadGo.empty()) break;
        engine::Ref<GameObject> head = listHeadGo.back();
        listHeadGo.pop_back();
        GameObject* go = head.Get();
        ui::RectTransform* layer = Rect(flyLayer);
        ui::RectTransform* hrt = Rect(go);
        // A head skipped here is not counted in flown_, so the final wait does not expect it to
        // land.
        if (!go || !layer || !hrt) continue;
        // Both points must be measured before SetParent, since reparenting without keeping the
        // world position would move the head and spoil the start point.
        const Vector2 from = CentreIn(hrt, layer);
        const Vector2 to = CentreIn(Rect(posHeadCollected), layer);
        go->transform().SetParent(&flyLayer->transform(), false);
        hrt->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, from, kHeadSize);
        // Counts flights started, while arrived_ counts flights completed. The coroutine ends when
        // the two meet.
        ++flown_;
        engine::Ref<GUI_ContentProgression> self(this);
        engine::tweens()
            .Float(0, 1, 0.2f,
                   [head, from, to](float t) {
                       if (auto* rt = Rect(head)) rt->SetAnchoredPosition(Vector2::Lerp(from, to, t));
                   })
            .SetEase(engine::Ease::InQuart)
            .SetUpdate(true)
            .SetLink(this)
            .SetTarget(go)
            .OnComplete([self, head] {
                // The panel can be gone by the time the flight ends, so it is reached through the
                // reference and not through this.
                GUI_ContentProgression* p = self.Get();
                if (!p) return;
                p->arrived_ += 1;
                // The bar stops at the target while the label keeps counting. From 18 of 20 with
                // five heads, the bar shows 19, 20, 20, 20, 20 and the label ends at +5.
                const int value = std::min(p->LastFragmentCount + p->arrived_, p->fishHeadRequire);
                p->SetBar(value, p->fishHeadRequire);
                SetText(p->txtNumberHeadDouble, "+" + std::to_string(p->arrived_));
                if (GameObject* burst = p->particleHeadCollected.Get()) {
                    burst->SetActive(true);
                    if (auto* anim = burst->GetComponent<ui::Animation>()) anim->Play("burst");
                }
                if (GameObject* g = head.Get()) engine::Destroy(g);
            });
        PutHeadsOnBlade(1);
    }
    // The loop ends when the last head takes off, not when it lands, so completion has to wait for
    // the flights still in the air.
    auto landed = engine::WaitUntil([this] { return arrived_ >= flown_; });
    co_await landed;
    OnCompleteAnimHead();
}

engine::Routine GUI_ContentProgression::MovingCoinIMG() {
    GameObject* coin = img_Coin.Get();
    if (!coin) co_return;
    coin->SetActive(true);
    auto wait = engine::WaitForSecondsRealtime(0.3f);
    co_await wait;
    ui::RectTransform* rt = Rect(img_Coin);
    ui::RectTransform* parent = rt ? ui::RectTransform::Of(rt->transform().parent()) : nullptr;
    if (!rt) co_return;
    const Vector2 home = rt->anchoredPosition();
    // Adds the distance between the two centres to the anchored position, so the result holds
    // whatever the coin's anchors are. Without a parent rect the target is home and the coin stays
    // in place.
    const Vector2 target = parent ? rt->anchoredPosition() + (CentreIn(Rect(coinPos), parent) - CentreIn(rt, parent))
                                  : home;
    engine::Ref<GameObject> ref(coin);
    engine::tweens()
        .Float(1, 2, 0.1f, [ref](float s) {
            if (GameObject* g = ref.Get()) g->transform().SetLocalScale({s, s, 1});
        })
        .SetUpdate(true)
        .SetLink(this);
    engine::tweens()
        .Float(0, 1, 1.0f, [ref, home, target](float t) {
            if (auto* r = Rect(ref)) r->SetAnchoredPosition(Vector2::Lerp(home, target, t));
        })
        .SetEase(engine::Ease::InQuad)
        .SetUpdate(true)
        .SetLink(this);
    // Matches the 1.0 s of the move tween above; a shorter wait would put the coin back before it
    // arrives.
    auto flight = engine::WaitForSecondsRealtime(1.0f);
    co_await flight;
    // Looked up again because the coin may have been destroyed during the wait. Going back to home
    // at scale 1 matters for the next showing, which reads its start point from the image.
    if (auto* r = Rect(img_Coin)) {
        r->SetAnchoredPosition(home);
        r->transform().SetLocalScale({1, 1, 1});
        r->gameObject()->SetActive(false);
    }
}

// ---------------------------------------------------------------- companion fish

void GUI_ContentProgression::SetUpMiniFishCollect() {
    // Companion fish add nothing to a step that is already full.
    if (LastFragmentCount >= fishHeadRequire) return;
    ladder_calls::AddBonusFragments(currentMapEvent, static_cast<int>(player.listMiniFishId.size()));
    UpdateProgressionUserInfo();
    // Companions count for the double reward too: 6 heads and 2 companions make it worth 8
    // fragments.
    doubleFragmentCount = static_cast<int>(player.listHeadInOrder.size() + player.listMiniFishId.size());
    if (ui::Button* b = btnDoubleReward.Get()) b->SetInteractable(false);
    StopCoroutine(miniFishCollect);
    miniFishCollect = StartCoroutine(IMiniFishCollect());
}

// Holds the burst and the bar back for one second in all, then hands over to
// OnFinishAnimCollectMiniFish, which unlocks the buttons.
engine::Routine GUI_ContentProgression::IMiniFishCollect() {
    auto start = engine::WaitForSecondsRealtime(0.3f);
    co_await start;
    auto flight = engine::WaitForSecondsRealtime(0.7f);
    co_await flight;
    if (GameObject* burst = particleHeadCollected.Get()) {
        burst->SetActive(true);
        if (auto* anim = burst->GetComponent<ui::Animation>()) anim->Play("burst");
    }
    OnFinishAnimCollectMiniFish();
}

// ---------------------------------------------------------------- step reached

void GUI_ContentProgression::SetButtonsInteractable(bool on) {
    if (ui::Button* b = btnDoubleReward.Get()) b->SetInteractable(on);
    if (ui::Button* b = btnRetry.Get()) b->SetInteractable(on);
}

void GUI_ContentProgression::OpenOceanMap(int placement) {
    if (GUIManagerBase* gui = Gui()) gui->ShowGUI(GUIName::GUI_MapOceanHandler, {OceanTutorial::Placement(placement)});
}

// The reached step's follow-up shared by the head flight, the companion flight and the video.
void GUI_ContentProgression::ShowReachedStep(bool fromMiniFish) {
    UserData* user = Record();
    const bool ocean = user && user->IsActiveMapOcean;
    // Maps that skip the offer go straight to the ocean map, provided it is active and its
    // tutorial is still open. Every other step gets an offer window. After the companion flight
    // both routes are shorter: they leave other popups alone and start no minigame tutorial.
    if (isSkipOffer()) {
        SetActive(mapButton, ocean);
        if (ocean && !OceanMapTutorialFinished()) {
            if (fromMiniFish) {
                OpenOceanMap(static_cast<int>(OceanTutorial::Placement::EndGame));
                return;
            }
            engine::Port<SdkPort>::Get().HideBannerAds();
            // Clears the popups that would cover the ocean map, so it has to come before the map
            // opens.
            CheckAndShowOtherPopup(true);
            const bool endless = user && user->MapIdSelected == "endless";
            OpenOceanMap(static_cast<int>(endless ? OceanTutorial::Placement::EndGame_Endless
                                                  : OceanTutorial::Placement::EndGame));
        }
        return;
    }
    ShowOfferItem();
    if (fromMiniFish) return;
    ShowTutorialMinigame();
    // Runs last because it looks for the offer windows that ShowOfferItem has just asked for.
    CheckAndShowOtherPopup(false);
}

void GUI_ContentProgression::OnCompleteAnimHead() {
    isHeadAnimDone = true;
    // Takes the ladder's count over the one built up by the flight, which can fall short when the
    // number of flying heads is limited.
    LastFragmentCount = currentProgressInfo.CurrentFragmentProgression;
    SetBar(LastFragmentCount, fishHeadRequire);
    SetText(txtNumberHeadDouble, "+" + std::to_string(player.listHeadInOrder.size()));
    // The check for a positive target keeps an empty step, where both numbers are 0, from counting
    // as reached.
    if (fishHeadRequire > 0 && LastFragmentCount == fishHeadRequire) {
        // The bonus is paid and saved before the follow-up opens, and the announcement lets coin
        // displays update.
        const int bonus = ladder_calls::CurrentCoinBonus();
        if (UserDataService* data = Service(); data && bonus > 0) {
            data->PlusCoinBalance(bonus);
            data->Save(false);
            AnnounceCoins();
        }
        ShowReachedStep(false);
    } else if (!player.listHeadInOrder.empty() &&
               (Shown(GUIName::GUI_EndGameV2Handler) || Shown(GUIName::GUI_EndGameEndlessHandler))) {
        // The hand-over starts here only for a step that was not reached. A reached one shows its
        // follow-up first, and CloseOffer starts the hand-over later.
        StartXmasSwitch();
    }
    SetButtonsInteractable(true);
    // Fired last, when the bar is final and the buttons work again, so a listener may go straight
    // on to SetUpMiniFishCollect.
    OnFinishAnimCollectHead();
}

// Ends the companion flight much as OnCompleteAnimHead ends the head flight, but pays no coin
// bonus and does not fire the callback, which has already run for the heads.
void GUI_ContentProgression::OnFinishAnimCollectMiniFish() {
    LastFragmentCount = currentProgressInfo.CurrentFragmentProgression;
    SetBar(LastFragmentCount, fishHeadRequire);
    SetText(txtNumberHeadDouble,
            "+" + std::to_string(player.listHeadInOrder.size() + player.listMiniFishId.size()));
    if (fishHeadRequire > 0 && LastFragmentCount == fishHeadRequire) ShowReachedStep(true);
    SetButtonsInteractable(true);
}

// Missing config, map or shop data gives false, so a map step without them takes the ordinary
// offer route.
bool GUI_ContentProgression::isSkipOffer() const {
    if (currentProgressInfo.CurrentTypeProgression != "map") return false;
    GameConfigManager* cfg = Configs();
    const MapData* m = cfg ? cfg->FishDataConfig.GetMapById(currentProgressInfo.CurrentIDProgression) : nullptr;
    return m && m->ShopData && m->ShopData->UnlockType == MapUnlockType::ProgressionSkipReward;
}

void GUI_ContentProgression::ShowOfferItem() {
    // currentProgressInfo is not read again after this refresh, so the offer below still describes
    // the step that was just reached.
    ladder_calls::Refresh(MapEvent::Default, true);
    engine::log::Info(" level = {}", currentProgressInfo.CurrentIndexProgression + 1);
    GUIManagerBase* gui = Gui();
    if (!gui) return;
    if (gui->IsShowed(GUIName::GUI_EndlessTutorialHandler)) gui->HideGUI(GUIName::GUI_EndlessTutorialHandler);
    // The minigame offer opens directly and takes no callbacks; other items go through the popup
    // queue with the two actions below.
    if (currentProgressInfo.CurrentTypeProgression == "minigame") {
        gui->ShowGUI(GUIName::GUI_OfferPlayMiniGameHandler, {OfferPlayMiniGameData{currentProgressInfo}});
        return;
    }
    engine::Ref<GUI_ContentProgression> self(this);
    OfferProgressionPopupData d;
    d.ProgressionInfo = currentProgressInfo;
    // The popup holds these actions and may outlast the panel, so they check that it still exists
    // before calling it.
    d.ActionClose = [self] {
        if (auto* p = self.Get()) p->CloseOffer();
    };
    d.ActionFinishWatchVideo = [self] {
        if (auto* p = self.Get()) p->ShowUnlockedItem();
    };
    gui->ShowGUIQueue(GUIName::GUI_OfferProgressionHandler, {d});
}

void GUI_ContentProgression::ShowTutorialMinigame() {
    if (currentProgressInfo.CurrentTypeProgression != "minigame") return;
    UserDataService* data = Service();
    if (data && data->IsMiniGameComplete(currentProgressInfo.CurrentIDProgression)) return;
    // While this message is up the ocean map is not opened; the panel moves on to the next step
    // instead.
    if (Shown(GUIName::GUI_MermaidMessageHandler)) {
        CloseOffer();
        return;
    }
    OpenOceanMap(static_cast<int>(OceanTutorial::Placement::Minigame));
}

void GUI_ContentProgression::CheckAndShowOtherPopup(bool isTutorialMap) {
    static constexpr int kCovering[] = {GUIName::GUI_MermaidMessageHandler, GUIName::GUI_WellcomeNewbiePopupHandler,
                                        GUIName::GUI_OfferLengendPackHandler, GUIName::GUI_MegaPopupHandler};
    GUIManagerBase* gui = Gui();
    if (!gui) return;
    bool any = false;
    for (int id : kCovering) any = any || gui->IsShowed(id);
    // Does nothing unless one of the four covering popups is showing; the offers stay open in that
    // case.
    if (!any) return;
    if (isTutorialMap)
        for (int id : kCovering) gui->HideGUI(id);
    // Closing the item offer runs its close action, which is CloseOffer.
    if (gui->IsShowed(GUIName::GUI_OfferProgressionHandler)) {
        gui->HideGUI(GUIName::GUI_OfferProgressionHandler);
        CloseOffer();
    }
    if (gui->IsShowed(GUIName::GUI_OfferPlayMiniGameHandler)) gui->HideGUI(GUIName::GUI_OfferPlayMiniGameHandler);
}

void GUI_ContentProgression::ShowUnlockedItem() {
    // The claimed look is drawn first, because CloseOffer starts the slide that carries this card
    // away.
    FillCard(imgCurrentProgress.Get(), currentProgressInfo, CardView::Claimed);
    RefreshProgressionCoinPlus(currentProgressInfo);
    CloseOffer();
}

// Refreshes the ladder that the match belongs to and slides in its next step. A finished ladder
// has no next step, so the current card stays. The Christmas hand-over follows on the default
// ladder only.
void GUI_ContentProgression::CloseOffer() {
    if (currentMapEvent != MapEvent::Default) {
        ladder_calls::Refresh(currentMapEvent, true);
        if (!ladder_calls::IsFinished(currentMapEvent)) AnimNextProgression(ladder_calls::CurrentStep(currentMapEvent));
        return;
    }
    ladder_calls::Refresh(MapEvent::Default, true);
    if (ladder_calls::IsFinished(MapEvent::Default)) return;
    AnimNextProgression(ladder_calls::CurrentStep(MapEvent::Default));
    StartXmasSwitch();
}

void GUI_ContentProgression::AnimNextProgression(const ProgressionUserInfo& next) {
    const bool filled = FillCard(imgNextProgress.Get(), next, CardView::Next);
    // The double belonged to the step just left, so it is withdrawn even when no next card could
    // be drawn and the slide is skipped.
    isDoubleReward = true;
    SetActive(rewardGo, false);
    RefreshProgressionCoinPlus(next);
    if (!filled) return;
    // Stopped before the values below are read, so the new slide starts from where the cards
    // really stand and does not jump.
    slideSequence.Kill();
    engine::Ref<GameObject> cur = imgCurrentProgress, nxt = imgNextProgress;
    const float y = cardY;
    const float startAlpha = Alpha(cur.Get());
    const engine::Vector3 curScale = cur ? cur->transform().localScale() : engine::Vector3{1, 1, 1};
    const float curX = Rect(cur) ? Rect(cur)->anchoredPosition().x : 0;
    const float nextX = Rect(nxt) ? Rect(nxt)->anchoredPosition().x : 600;
    const float nextScale = nxt ? nxt->transform().localScale().x : 0;
    engine::Ref<GUI_ContentProgression> self(this);
    engine::Tween& t = engine::tweens()
                           .Float(0, 1, 0.5f,
                                  [cur, nxt, y, startAlpha, curScale, curX, nextX, nextScale](float k) {
                                      SetAlpha(cur.Get(), engine::mathf::Lerp(startAlpha, 0, k));
                                      SetAlpha(nxt.Get(), k);
                                      // The old card reaches scale 0 at k = 0.6, when its alpha is
                                      // still 40 percent of the start value, so it shrinks away
                                      // before it has faded.
                                      const float s = engine::mathf::Lerp(curScale.x, 0, k / 0.6f);
                                      if (GameObject* c = cur.Get()) c->transform().SetLocalScale({s, s, 1});
                                      const float ns = engine::mathf::Lerp(nextScale, 1, k);
                                      if (GameObject* n = nxt.Get()) n->transform().SetLocalScale({ns, ns, 1});
                                      if (auto* r = Rect(cur)) r->SetAnchoredPosition({engine::mathf::Lerp(curX, -600, k), y});
                                      if (auto* r = Rect(nxt)) r->SetAnchoredPosition({engine::mathf::Lerp(nextX, 0, k), y});
                                  })
                           .SetUpdate(true)
                           .SetLink(this)
                           .OnComplete([self, next] {
                               // Title, bar and lock change when the slide is over, since until
                               // then they still describe the old step.
                               if (auto* p = self.Get()) p->RefreshNextProgressItem(next);
                           });
    // Kept so that a new slide, OnHide or OnDestroy can stop this one.
    slideSequence = t.Handle();
}

void GUI_ContentProgression::RefreshNextProgressItem(const ProgressionUserInfo& next) {
    LastFragmentCount = 0;
    fishHeadRequire = next.TargetFragmentProgression;
    TotalFragmentCollected = next.CurrentFragmentProgression;
    // The new step opens with an empty bar against its own target, for example 0/30.
    SetBar(0, fishHeadRequire);
    SetText(NoProgress, std::to_string(next.CurrentIndexProgression + 1));
    const std::string& kind = next.CurrentTypeProgression;
    SetFragmentIcons(kind);
    if (kind == "fish") SetTitle("ID_GUI_ENDGAME_UNLOCK_FISH");
    else if (kind == "blade") SetTitle("ID_GUI_ENDGAME_UNLOCK_HORN");
    else if (kind == "trail") SetTitle("ID_GUI_ENDGAME_UNLOCK_TRAIL");
    else if (kind == "minigame") SetTitle("ID_GUI_ENDGAME_UNLOCK_MINIGAME");
    else if (kind == "map") SetTitle("ID_GUI_ENDGAME_UNLOCK_MAP");
    else if (kind == "coin") {
        SetTitle("ID_GUI_ENDGAME_UNLOCK_COIN");
        // FillCard wrote the amount when it prepared the card, so the text only has to be shown.
        if (coinProgressionText) coinProgressionText->gameObject()->SetActive(true);
    } else {
        engine::log::Error("Undefine type:{}", kind);
        SetTitle("");
    }
    SetActive(LockIconProgress, true);
}

// ---------------------------------------------------------------- double fragments

void GUI_ContentProgression::OnClickDoubleReward() {
    engine::Ref<GUI_ContentProgression> self(this);
    QmAdsManager* ads = QmAdsManager::TryInstance();
    // Without the ad service the failure path runs directly and shows the message popup.
    if (!ads) {
        OnCompletedDoubleReward(false, "no ad facade");
        return;
    }
    // The facade shows the "no ad" message itself when the video fails.
    ads->ShowRewardedVideoAd("level_up_mfzs", [self] {
        if (auto* p = self.Get()) p->OnCompletedDoubleReward(true, "");
    });
}

void GUI_ContentProgression::OnCompletedDoubleReward(bool isSuccess, const std::string&) {
    if (!isSuccess) {
        MessagePopupData m;
        m.TitleId = "ID_GUI_COMMON_WARNING_TITLE";
        m.MessageId = "ID_GUI_COMMON_NOAD_MESSAGE";
        if (GUIManagerBase* gui = Gui()) gui->ShowGUI(GUIName::GUI_MessagePopupHandler, {m});
        return;
    }
    if (isDoubleReward) return;  // once a showing
    isDoubleReward = true;
    SetActive(rewardGo, false);
    // Adds the fragments before the step is read again, so the bar below shows the doubled count:
    // 12 of 20 with a double of 6 becomes 18 of 20.
    ladder_calls::AddFragments(currentMapEvent, doubleFragmentCount);
    UpdateProgressionUserInfo();
    LastFragmentCount = currentProgressInfo.CurrentFragmentProgression;
    SetBar(LastFragmentCount, fishHeadRequire);
    if (fishHeadRequire > 0 && LastFragmentCount == fishHeadRequire) {
        if (isSkipOffer()) engine::log::Error("Finish anim, call Tutorial Map Here, and Here");
        ShowReachedStep(false);
    }
}

// ---------------------------------------------------------------- the Christmas hand-over and clean-up

// ChangeProgressForXmas: 0.5 s later, when the pass has a level, the pass panel takes over.
void GUI_ContentProgression::StartXmasSwitch() {
    engine::Ref<GUI_ContentProgression> self(this);
    // Keeps one hand-over pending at most; a second call restarts the half second.
    CancelInvoke("ChangeProgressForXmas");
    Invoke("ChangeProgressForXmas", 0.5f, [self] {
        GUI_ContentProgression* panel = self.Get();
        UserData* u = Record();
        // Checked when the timer fires and not when it is set, so a panel that has gone or a pass
        // without a level cancels the hand-over.
        if (!panel || !u || u->xmas.curLevel <= 0) return;
        engine::Port<XmasPanelPort>::Get().SwitchProgressXmas(panel->gameObject(), true);
    });
}

void GUI_ContentProgression::OnHide() {
    CancelInvoke("ChangeProgressForXmas");
    // The coroutines are stopped before the lists are emptied, because ICollectFishHead takes
    // heads from them and adds new ones.
    StopCoroutine(collectHead);
    StopCoroutine(coinFlight);
    // listHeadGo holds the heads still on the blade, while listHeadAnim also holds those already
    // flying, so going through both leaves none behind.
    for (auto* list : {&listHeadGo, &listHeadAnim})
        for (auto& h : *list)
            if (GameObject* g = h.Get()) {
                // Each flight is registered with its head as the target, so this stops the flight
                // before the head is destroyed.
                engine::tweens().Kill(g);
                engine::Destroy(g);
            }
    listHeadGo.clear();
    listHeadAnim.clear();
    slideSequence.Kill();
    ladder_calls::Refresh(currentMapEvent, true);
    if (GameObject* clone = cloneFishBody.Get()) engine::Destroy(clone);
    cloneFishBody.Reset();
    if (miniFishCollect.IsRunning()) StopCoroutine(miniFishCollect);
}

void GUI_ContentProgression::OnDestroy() { slideSequence.Kill(); }

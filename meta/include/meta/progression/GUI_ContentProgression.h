#pragma once
// The progression panel both result screens embed: the player's fish with the heads of the
// match on its blade, kills, rank and coins picked up, the current ladder step on a card
// with its fragment bar, and the flight of the heads into the bar. A reached step opens its
// offer (or the ocean map), shows the claimed item and slides the card to the next step; a
// rewarded video can add the match's fragments once more.
#include <functional>
#include <string>
#include <vector>

#include "data/config/CatalogueEnums.h"
#include "data/player/UserData.h"
#include "engine/Component.h"
#include "engine/Delegate.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Tween.h"

namespace engine::ui {
class Text;
class Image;
class Slider;
class Button;
class Animation;
}  // namespace engine::ui

class GUI_ContentProgression : public engine::Component {
public:
    // What the panel keeps of the ended match's player (the match is cleared behind the
    // result screen, so the numbers are read once at Init).
    struct MatchPlayer {
        std::string fishId, bladeId;
        std::vector<std::string> listHeadInOrder;  // oldest first
        int kills = 0;
        int ranking = 0;
        int curCoinCollected = 0;
        int bladeMaxHead = 0;
        bool hasHeadTable = false;  // the per-fish head table has entries
        std::vector<std::string> listMiniFishId;
    };

    // Element names on the template.
    engine::Ref<engine::ui::Text> TitleProgress, NoProgress, coinPlusText, txtProgress, txtNumberHeadDouble,
        numberKilled, numberCurRanking, totalcoinPlusText, coinProgressionText;
    engine::Ref<engine::GameObject> imgCurrentProgress, imgNextProgress, LockIconProgress, FishHeadContent, rewardGo,
        retryGo, img_Coin, PosClone, posHeadCollected, mapButton, coinPos, bgLegend, bgRare, tagLegend, tagRare,
        particleHeadCollected, iconFragment, iconFragment2;
    engine::Ref<engine::ui::Slider> sliderProgress;
    engine::Ref<engine::ui::Button> btnDoubleReward, btnRetry;

    // Card picture sizes.
    engine::Vector2 fishImagesize{250, 250}, bladeImagesize{250, 250}, trailImagesize{355, 207},
        mapImagesize{500, 500}, miniGameImagesize{455, 307}, coinImagesize{412, 296};
    float bladeAngle = 30;

    // Run-time state.
    bool hasPlayer = false;
    MatchPlayer player;
    std::string currentMapId;
    MapEvent currentMapEvent = MapEvent::Default;
    ProgressionUserInfo currentProgressInfo;
    int LastFragmentCount = 0;
    int fishHeadRequire = 0;
    int TotalFragmentCollected = 0;
    int doubleFragmentCount = 0;
    bool isDoubleReward = false;
    bool isFinishAnimEndgame = false;
    bool isHeadAnimDone = false;  // OnCompleteAnimHead ran for this showing
    engine::Event<void()> OnFinishAnimCollectHead;
    std::vector<engine::Ref<engine::GameObject>> listHeadGo;    // heads still on the blade, newest last
    std::vector<engine::Ref<engine::GameObject>> listHeadAnim;  // every head made, for clean-up
    engine::Ref<engine::GameObject> cloneFishBody;

    // Finds the elements under root; throws naming the template and the missing ones.
    void BindRefs(engine::GameObject* root);

    void Init(std::function<void()> onFinishCollectHead);
    void FinishAnimEndgame();
    void OnHide();
    void SetUpMiniFishCollect();

    // The step reached, the offers and the next step.
    void OnCompleteAnimHead();
    void OnFinishAnimCollectMiniFish();
    void OnClickDoubleReward();
    void OnCompletedDoubleReward(bool isSuccess, const std::string& errorTxt);
    void ShowOfferItem();
    void ShowTutorialMinigame();
    void CheckAndShowOtherPopup(bool isTutorialMap);
    bool isSkipOffer() const;
    void CloseOffer();
    void ShowUnlockedItem();
    void AnimNextProgression(const ProgressionUserInfo& nextProgressionData);
    void RefreshNextProgressItem(const ProgressionUserInfo& next);
    void RefreshProgressionCoinPlus(const ProgressionUserInfo& info);
    void RefreshDoubleReward();
    // The player card's place: left of the ladder card, or centred when there is none.
    void PlacePlayerCard();
    static constexpr float kPlayerCardBesideLadderX = -520.0f;

    // The bar's value (0..1) and the fly of heads still running.
    float BarValue() const;
    bool IsCollectingHeads() const { return collectHead.IsRunning(); }

    // Reads the ended match's player from the match controller (nothing when none).
    static bool ReadMatchPlayer(MatchPlayer& out);

protected:
    void OnDestroy() override;

private:
    enum class CardView { Step, Claimed, Next };
    void CheckProgressData();
    void UpdateProgressionUserInfo();
    void RunAnimProgression();
    // Fills a card by the step's kind; false for an unknown kind or a missing catalogue record.
    bool FillCard(engine::GameObject* card, const ProgressionUserInfo& info, CardView view);
    void SetFragmentIcons(const std::string& kind);
    void SetBackground(ItemRate rate, bool rated);
    void SetTitle(const std::string& key);
    void SetBar(int value, int target);
    void ShowReachedStep(bool fromMiniFish);
    void OpenOceanMap(int placement);
    void BuildFishClone();
    void PutHeadsOnBlade(int count);
    void LayoutHeadsOnBlade();
    engine::GameObject* MakeHead(const std::string& id);
    void SetButtonsInteractable(bool on);
    void StartXmasSwitch();
    engine::Routine ICollectFishHead();
    engine::Routine MovingCoinIMG();
    engine::Routine IMiniFishCollect();

    std::vector<std::string> headsToFly;  // newest last
    size_t headsPlaced = 0;               // heads of headsToFly already put on the blade
    engine::RoutineHandle collectHead, coinFlight, miniFishCollect;
    engine::TweenHandle slideSequence;
    int arrived_ = 0, flown_ = 0;
    float cardY = 0;
    engine::Ref<engine::GameObject> bladeHeads;
    engine::Ref<engine::GameObject> flyLayer;
};

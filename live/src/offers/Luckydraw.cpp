/*
 * Swings an arrow across a row of multiples and, after a rewarded video, reports the one it
 * stopped on. Update drives Step only while isInited is true; pressing draw or closing clears the
 * flag and so freezes the arrow and IndexSelected. The caller learns the outcome through the
 * callbacks in data, each of which is taken out before it is run. The button for declining appears
 * only after a delay.
 */
#include "live/offers/Luckydraw.h"

#include <stdexcept>
#include <string>

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/TemplateRefs.h"
#include "engine/ui/Text.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "framework/gui/MessagePopupData.h"
#include "framework/services/LocalizedText.h"
#include "meta/popups/PopupKit.h"
#include "meta/popups/TextFormat.h"
#include "sdk/ads/QmAdsManager.h"

namespace {
// The sectors, from the upper end of the swing to the lower: angle, multiple, kind.
const std::vector<LuckydrawItemInfo> kSectors = {
    {60, 2, LuckydrawItemType::Coin}, {30, 3, LuckydrawItemType::Coin}, {0, 5, LuckydrawItemType::Coin},
    {-30, 3, LuckydrawItemType::Coin}, {-60, 2, LuckydrawItemType::Coin},
};
}  // namespace

void Luckydraw::BindRefs() {
    engine::ui::TemplateRefs refs(gameObject());
    MultipleText = refs.Get<engine::ui::Text>("MultipleText");
    ArrowTran = refs.Find("ArrowTran");
    auto* draw = refs.Get<engine::ui::Button>("btnDraw");
    auto* noThanks = refs.Get<engine::ui::Button>("NoThankGo");
    if (!refs.Check()) throw std::runtime_error(refs.error());
    NoThankGo = noThanks->gameObject();
    draw->onClick.Add(ENGINE_DELEGATE(void(), this, OnDrawClicked));
    noThanks->onClick.Add(ENGINE_DELEGATE(void(), this, OnCloseClicked));
    ItemList = kSectors;
    LocalizedText::BindAll(*gameObject());
}

bool Luckydraw::Show(const GUIParams& parameters) {
    KeepData(parameters, data);
    timeSkip = kSkipAfterSeconds;
    curDirection = -1;
    curAngle = ItemList.empty() ? 0 : ItemList.front().Angle;
    if (engine::GameObject* arrow = ArrowTran.Get()) arrow->transform().SetLocalRotation(curAngle);
    PopupKit::SetActive(NoThankGo, false);
    isInited = true;
    return GUIBase::Show(parameters);
}

void Luckydraw::Update() {
    GUIBase::Update();
    if (isInited) Step(engine::Time::deltaTime());
}

void Luckydraw::Step(float dt) {
    if (ItemList.empty()) return;
    curAngle += dt * Speed * static_cast<float>(curDirection);
    // Both limits are shifted by the same offset, so the width of the swing stays the distance
    // between the first and last angles, 120 degrees here.
    const float high = ItemList.front().Angle - kEndOffset;
    const float low = ItemList.back().Angle - kEndOffset;
    if (curAngle >= high) {
        curDirection = -1;
        curAngle = high;
    } else if (curAngle <= low) {
        // The direction goes from -1 to 0 and the arrow is held at the limit. On the next frame it
        // is still there, the direction becomes 1, and the climb starts on the frame after.
        curDirection += 1;  // rests one frame at the low end, then rises
        curAngle = low;
    }
    // The last sector whose angle is not below the arrow wins, which works because the angles
    // descend. At 10 degrees, 60 and 30 qualify and 0 does not, so index 1 with multiple 3 is
    // selected; at -45 it is index 3.
    for (int i = 0; i < static_cast<int>(ItemList.size()); ++i)
        if (curAngle <= ItemList[i].Angle) IndexSelected = i;
    if (engine::GameObject* arrow = ArrowTran.Get()) arrow->transform().SetLocalRotation(curAngle);
    if (engine::ui::Text* t = MultipleText.Get())
        t->SetText(FormatText("(x{0})", {std::to_string(ItemList[IndexSelected].Multiple)}));
    // Counts down only while the arrow is moving. Once it drops to zero or less this block is
    // skipped, so the button is revealed once per show.
    if (timeSkip > 0) {
        timeSkip -= dt;
        if (timeSkip <= 0) OnSkipClicked();
    }
}

void Luckydraw::OnDrawClicked() {
    // Stops the arrow before the video starts, so the multiple on display is the one awarded
    // afterwards.
    isInited = false;
    QmAdsManager* ads = QmAdsManager::TryInstance();
    if (!ads) {
        QmAdsManager::ShowAdFail();
        return;
    }
    engine::Ref<Luckydraw> self = this;
    ads->ShowRewardedVideoAd(kVideoPlacement, [self] {
        if (Luckydraw* p = self.Get()) p->OnCompletedReviveAds(true, "");
    });
}

void Luckydraw::OnCompletedReviveAds(bool isSuccess, const std::string& errorTxt) {
    if (!isSuccess) {
        engine::log::Info("Luckydraw:: no video: {}", errorTxt);
        // Lets the arrow swing on from where it stopped. The callbacks in data are still in place,
        // so another draw can succeed.
        isInited = true;
        MessagePopupData message;
        message.TitleId = "ID_GUI_COMMON_WARNING_TITLE";
        message.MessageId = "ID_GUI_COMMON_NOAD_MESSAGE";
        if (GUIManagerBase* gui = GUIManagerBase::instance()) gui->ShowGUI(GUIName::GUI_MessagePopupHandler, {message});
        return;
    }
    if (data && data->OnDrawed && !ItemList.empty()) {
        // Moved out and cleared before it is called, so a second completion cannot pay the same
        // draw twice. The result is passed as a copy of the sector.
        auto onDrawed = std::move(data->OnDrawed);
        data->OnDrawed = nullptr;
        const ItemInfo won = ItemList[IndexSelected];
        PopupKit::RunAction([&] { onDrawed(won); }, "Luckydraw::OnDrawed");
    }
    PopupKit::HideScreen(GUIName::GUI_LuckydrawHandler);
}

void Luckydraw::OnCloseClicked() {
    isInited = false;
    // Closing reports through OnClosed only; OnDrawed is not called and nothing is awarded.
    if (data && data->OnClosed) {
        auto onClosed = std::move(data->OnClosed);
        data->OnClosed = nullptr;
        PopupKit::RunAction(onClosed, "Luckydraw::OnClosed");
    }
    PopupKit::HideScreen(GUIName::GUI_LuckydrawHandler);
}

void Luckydraw::OnSkipClicked() { PopupKit::SetActive(NoThankGo, true); }

/*
 * Plays the matchmaking screen in which bot players appear one by one. Show keeps the data and
 * fills the slots, each slot reports its reveal to OnSlotRevealed, and the tenth report calls the
 * owner's OnCompleted. Meanwhile Update animates the title and measures how long the screen has
 * been up.
 */
#include "online/screens/RandomNationality.h"

#include <stdexcept>

#include "online/screens/MatchingTitle.h"
#include "engine/Device.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/ui/TemplateRefs.h"
#include "engine/ui/Text.h"
#include "online/screens/RandomPlayerChild.h"
#include "sdk/ads/AdsManager.h"
#include "sdk/ads/QmAdsManager.h"

void RandomNationality::BindRefs() {
    engine::ui::TemplateRefs refs(gameObject());
    TitleText = refs.Get<engine::ui::Text>("TitleText");
    PlayerParent = refs.Find("PlayerParent");
    if (!refs.Check()) throw std::runtime_error(refs.error());
}

bool RandomNationality::Show(const GUIParams& parameter) {
    isFireStuck = false;
    checkStartTime = engine::Time::realtimeSinceStartup();
    KeepData(parameter, data);
    if (data) {
        FillSlots();
        currentTime = 0;
    }
    if (auto* qm = QmAdsManager::TryInstance()) qm->ShowCutScreenAdDelay("extra_win", true, 1);
    return GUIBase::Show(parameter);
}

// Slots are reused between shows and made only when missing. If one cannot be made, the filling
// stops there.
void RandomNationality::FillSlots() {
    successCount = 0;
    engine::Ref<RandomNationality> self(this);
    for (size_t i = 0; i < data->botNames.size(); ++i) {
        RandomPlayerChild* slot = i < playerList.size() ? playerList[i].Get() : nullptr;
        if (!slot) {
            slot = RandomPlayerChild::Make(PlayerParent.Get());
            if (!slot) break;
            // A slot that was destroyed is replaced in place, so index i keeps matching
            // botNames[i].
            if (i < playerList.size())
                playerList[i] = slot;
            else
                playerList.emplace_back(slot);
        }
        const NameInfo& n = data->botNames[i];
        // Each slot gets its own random time, so the names do not all appear together.
        slot->Init(n.Country, n.Name, engine::Random::Global().Range(0.25f, 1.75f), [self] {
            if (auto* s = self.Get()) s->OnSlotRevealed();
        });
        slot->gameObject()->SetActive(true);
    }
    startCheckInternet = true;
}

void RandomNationality::OnSlotRevealed() {
    ++successCount;
    if (successCount >= 10 && data) {
        // Cleared before the callback, so a connection lost later no longer stops the slots.
        startCheckInternet = false;
        if (data->OnCompleted) data->OnCompleted();
    }
}

void RandomNationality::Hide(const GUIParams& parameter) {
    // Slots are hidden but kept. The next fill shows only as many as it has names, so extra ones
    // stay hidden.
    for (auto& ref : playerList)
        if (RandomPlayerChild* slot = ref.Get()) slot->gameObject()->SetActive(false);
    GUIBase::Hide(parameter);
}

void RandomNationality::OnEndShowing() {
    GUIBase::OnEndShowing();
    if (auto* ads = AdsManager::TryInstance()) ads->ShowBannerAds();
}

void RandomNationality::CheckInternet() {
    if (!startCheckInternet || engine::Device::IsNetworkReachable()) return;
    // Cleared so that one loss of connection stops the slots once, until FillSlots sets it again.
    startCheckInternet = false;
    for (auto& ref : playerList)
        if (RandomPlayerChild* slot = ref.Get()) slot->ForceStop();
}

void RandomNationality::Update() {
    GUIBase::Update();
    online::ui::StepMatchingTitle(currentTime, engine::Time::deltaTime(), TitleText.Get());
    // Set once the screen has been up for 20 seconds of real time; the next Show clears it.
    if (engine::Time::realtimeSinceStartup() - checkStartTime >= 20) isFireStuck = true;
}

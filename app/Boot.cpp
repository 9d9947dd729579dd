#include "Boot.h"

#include <memory>

#include "arena/fish/FishSpawner.h"
#include "arena/visuals/FishArtProvider.h"
#include "arena/visuals/FishPreviewProvider.h"
#include "data/ports/GameServicePort.h"
#include "data/ports/InstantUnlockPort.h"
#include "data/ports/LadderPort.h"
#include "data/ports/LeaderboardPort.h"
#include "data/ports/MatchPort.h"
#include "data/ports/SdkPort.h"
#include "data/ports/ShopPort.h"
#include "engine/Port.h"
#include "engine/Scene.h"
#include "framework/gui/GUIScreens.h"
#include "framework/ports/AudioSwitchesPort.h"
#include "framework/services/LocalizationSettings.h"
#include "framework/util/SceneName.h"
#include "game/flow/GameBoot.h"
#include "game/ports/FishArtPort.h"
#include "game/ports/FishPreviewPort.h"
#include "game/ports/FishSpawnPort.h"
#include "game/ports/MultiplayerPort.h"
#include "game/ports/PopupSchedulePort.h"
#include "game/ports/TutorialPort.h"
#include "live/LiveBoot.h"
#include "live/offers/InstantUnlock.h"
#include "live/xmas/XmasPanelProvider.h"
#include "meta/GuiBoot.h"
#include "meta/ports/XmasPanelPort.h"
#include "meta/tutorials/TutorialService.h"
#include "minigames/MinigameBoot.h"
#include "online/OnlineBoot.h"
#include "sdk/SdkService.h"

namespace {

// The services the app builds itself: plain objects that answer ports for the whole run.
// Built in this order and provided in it; withdrawn in reverse, and the members are destroyed
// in reverse too.
struct AppServices {
    SdkService sdk;
    // The arena: the match's fish, and the pool templates drawn from the art records.
    FishSpawner spawner;
    FishArtProvider art;
    FishPreviewProvider previews;
    TutorialService tutorials;
    InstantUnlockProvider instantUnlocks;
    XmasPanelProvider xmasPanel;

    void Provide() {
        engine::Port<SdkPort>::Provide(&sdk);
        engine::Port<FishSpawnPort>::Provide(&spawner);
        engine::Port<FishArtPort>::Provide(&art);
        engine::Port<FishPreviewPort>::Provide(&previews);
        engine::Port<TutorialPort>::Provide(&tutorials);
        engine::Port<InstantUnlockPort>::Provide(&instantUnlocks);
        engine::Port<XmasPanelPort>::Provide(&xmasPanel);
    }
    void Withdraw() {
        engine::Port<XmasPanelPort>::Withdraw(&xmasPanel);
        engine::Port<InstantUnlockPort>::Withdraw(&instantUnlocks);
        engine::Port<TutorialPort>::Withdraw(&tutorials);
        engine::Port<FishPreviewPort>::Withdraw(&previews);
        engine::Port<FishArtPort>::Withdraw(&art);
        engine::Port<FishSpawnPort>::Withdraw(&spawner);
        engine::Port<SdkPort>::Withdraw(&sdk);
    }
};

// The one owner of the app's services: built by the first Boot, kept by a later Boot, torn
// down by Unboot. Held here rather than at namespace scope so that it is built after, and
// destroyed before, the engine it uses.
std::unique_ptr<AppServices>& Services() {
    static std::unique_ptr<AppServices> root;
    return root;
}

// Every port of the game, so that the ones left on their null default can be listed.
template <class... P>
void KnowPorts() {
    ((void)engine::Port<P>::Get(), ...);
}

}  // namespace

void Boot(const BootOptions&) {
    KnowPorts<AudioSwitchesPort, GameServicePort, SdkPort, MatchPort, LadderPort, ShopPort, PopupSchedulePort,
              LeaderboardPort, MultiplayerPort, FishSpawnPort, FishArtPort, FishPreviewPort, TutorialPort,
              InstantUnlockPort, XmasPanelPort>();
    auto& services = Services();
    if (!services) services = std::make_unique<AppServices>();
    services->Provide();
    RegisterGameScenes();
    if (!LocalizationSettings::IsInitialized()) LocalizationSettings::Initialize();
    RegisterMetaScreens();
    RegisterLiveScreens();
    RegisterMinigames();
    RegisterOnlineScreens();
    GUIScreens::Build();
    engine::SceneManager::LoadSceneAsync(SceneName::Initial);
}

void Unboot() {
    auto& services = Services();
    if (!services) return;
    services->Withdraw();
    services.reset();
}

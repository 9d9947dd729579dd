#include "Boot.h"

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

SdkService& Sdk() {
    static SdkService service;
    return service;
}

// The arena: the match's fish, and the pool templates drawn from the art records.
FishSpawner& Spawner() {
    static FishSpawner spawner;
    return spawner;
}

FishArtProvider& ArtProvider() {
    static FishArtProvider art;
    return art;
}

FishPreviewProvider& Previews() {
    static FishPreviewProvider previews;
    return previews;
}

InstantUnlockProvider& InstantUnlocks() {
    static InstantUnlockProvider widget;
    return widget;
}

XmasPanelProvider& XmasPanel() {
    static XmasPanelProvider panel;
    return panel;
}

TutorialService& Tutorials() {
    static TutorialService tutorials;
    return tutorials;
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
    engine::Port<SdkPort>::Provide(&Sdk());
    engine::Port<FishSpawnPort>::Provide(&Spawner());
    engine::Port<FishArtPort>::Provide(&ArtProvider());
    engine::Port<FishPreviewPort>::Provide(&Previews());
    engine::Port<TutorialPort>::Provide(&Tutorials());
    engine::Port<InstantUnlockPort>::Provide(&InstantUnlocks());
    engine::Port<XmasPanelPort>::Provide(&XmasPanel());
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
    engine::Port<SdkPort>::Withdraw(&Sdk());
    engine::Port<FishSpawnPort>::Withdraw(&Spawner());
    engine::Port<FishArtPort>::Withdraw(&ArtProvider());
    engine::Port<FishPreviewPort>::Withdraw(&Previews());
    engine::Port<TutorialPort>::Withdraw(&Tutorials());
    engine::Port<InstantUnlockPort>::Withdraw(&InstantUnlocks());
    engine::Port<XmasPanelPort>::Withdraw(&XmasPanel());
}

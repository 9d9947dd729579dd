#include "meta/GuiBoot.h"

#include <algorithm>
#include <memory>

#include "data/devpanel/GameConfig.h"
#include "engine/Time.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "framework/gui/GUIScreens.h"
#include "framework/services/LocalizationSettings.h"
#include "meta/popups/ChangeLanguage.h"
#include "meta/popups/Loading.h"
#include "meta/popups/LoadingAdsPopup.h"
#include "meta/popups/MessagePopup.h"
#include "meta/home/ChoseFish.h"
#include "meta/popups/RevivePopup.h"
#include "meta/tutorials/EndlessTutorial.h"
#include "sdk/china/QmGmUI.h"
#include "sdk/china/RequestNotificationPopup.h"

namespace {
// The view goes on the template's root and binds its elements; a missing element fails
// the screen's creation with the template and element named.
template <class View>
GUIScreenDesc WithView(GUIScreenDesc d) {
    auto build = d.templ;
    d.templ = [build]() -> engine::GameObject* {
        engine::GameObject* root = build();
        if (!root) return nullptr;
        try {
            root->AddComponent<View>()->BindRefs();
        } catch (...) {
            engine::DestroyImmediate(root);
            throw;
        }
        return root;
    };
    return d;
}

// Until the start-up sequence drives it, the bar fills over three seconds of real time.
constexpr float kBootFillSeconds = 3.0f;
}  // namespace

void RegisterMetaScreens() {
    GUIScreens::Register(GUIName::GUI_LoadingHandler, WithView<Loading>(GUIScreens::FromTemplateFile("Loading")));
    GUIScreens::Register(GUIName::GUI_LoadingAdsHandler,
                         WithView<LoadingAdsPopup>(GUIScreens::FromTemplateFile("LoadingAdsPopup")));
    GUIScreens::Register(GUIName::GUI_MessagePopupHandler,
                         WithView<MessagePopup>(GUIScreens::FromTemplateFile("MessagePopup")));
    GUIScreens::Register(GUIName::GUI_ChangeLanguageHandler,
                         WithView<ChangeLanguage>(GUIScreens::FromTemplateFile("ChangeLanguage")));
    // Home, the revive popup and the endless hints.
    GUIScreens::Register(GUIName::GUI_ChoseFishHandler, WithView<ChoseFish>(GUIScreens::FromTemplateFile("ChoseFish")));
    GUIScreens::Register(GUIName::GUI_HomeHandler, WithView<HomeScreen>(GUIScreens::FromTemplateFile("HomeScreen")));
    GUIScreens::Register(GUIName::GUI_ReviveHandler, WithView<RevivePopup>(GUIScreens::FromTemplateFile("RevivePopup")));
    GUIScreens::Register(GUIName::GUI_EndlessTutorialHandler,
                         WithView<EndlessTutorial>(GUIScreens::FromTemplateFile("EndlessTutorial")));
    GameConfig::RegisterScreen();
    QmGmUI::RegisterScreen();
    RequestNotificationPopup::RegisterScreen();
}

void GuiBoot() {
    if (!LocalizationSettings::IsInitialized()) LocalizationSettings::Initialize();
    RegisterMetaScreens();
    GUIManagerBase* mgr = GUIScreens::Build();
    double start = engine::Time::realtimeSinceStartup();
    Loading::Data data;
    data.GetProgress = [start] {
        return static_cast<float>((engine::Time::realtimeSinceStartup() - start) / kBootFillSeconds);
    };
    mgr->ShowGUI(GUIName::GUI_LoadingHandler, {data});
}

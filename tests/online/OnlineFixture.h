/*
 * Swaps the static link factory before the game boots, so the link the facade uses comes from a
 * service the test owns and can be inspected through one pointer. Tests then open the lobby, add
 * peers and advance time in frames, with the service polled ahead of each frame so that peer
 * traffic and game logic move together. The factory is shared by all tests in the process and is
 * therefore put back at teardown.
 */
#pragma once
// The game booted to its home screen with the facade on an in-memory room service; peers are
// further links of that service driven by the test.
#include <memory>
#include <string>

#include "data/player/PlayerPrefsHelper.h"
#include "engine/GameObject.h"
#include "engine/ui/TemplateRefs.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "game/flow/GameService.h"
#include "online/flow/RoomMatchLaunch.h"
#include "online/net/MultiplayerManager.h"
#include "online/net/ZentrelRegion.h"
#include "support/BootFixture.h"
#include "online/FakeRoomService.h"

class OnlineRoadTest : public BootedGameTest {
protected:
    OnlineRoadTest() : BootedGameTest("online") {}

    FakeRoomService service;
    // Not owned: the factory's caller owns the link. Null until the first link is made, and
    // replaced whenever the factory runs again.
    FakeRoomLink* mine = nullptr;
    std::function<std::unique_ptr<online::RoomLink>()> savedFactory;

    void SetUp() override {
        BootedGameTest::SetUp();
        savedFactory = ServerCallback::LinkFactory();
        ServerCallback::LinkFactory() = [this] {
            auto link = service.NewLink("me-user");
            // The pointer is taken before the return hands the ownership over.
            mine = link.get();
            return link;
        };
        ReturningPlayer();
        ASSERT_TRUE(BootUntilHome(3000));
        ASSERT_NE(Facade(), nullptr);
    }
    void TearDown() override {
        ServerCallback::LinkFactory() = savedFactory;
        ZentrelRegion::SetRunEndpoint("");
        BootedGameTest::TearDown();
    }

    static GUIManagerBase* Gui() { return GUIManagerBase::instance(); }
    static MultiplayerManager* Facade() { return MultiplayerManager::TryInstance(); }
    static RoomMatchLaunch* Launch() { return RoomMatchLaunch::TryInstance(); }
    static bool Shown(int id) { return Gui() && Gui()->IsShowed(id); }
    template <class V>
    static V* View(int id) { return Gui()->GetGUI<V>(id); }
    // Gives null when the handler, its object or the named child is absent.
    static engine::GameObject* Element(int id, const std::string& name) {
        GUIHandlerBase* h = Gui()->Handler(id);
        engine::GameObject* root = h ? h->guiObject.Get() : nullptr;
        return root ? engine::ui::TemplateRefs::FindByName(root, name) : nullptr;
    }
    // Frames with every peer link polled too.
    void Run(int n) {
        for (int i = 0; i < n; ++i) {
            service.PollAll();
            Frame();
        }
    }
    template <class P>
    bool RunUntil(P pred, int limit = 600) {
        // The limit counts frames, so 600 is about 10 s. The condition is tested before each frame
        // and once more after the last.
        for (int i = 0; i < limit; ++i) {
            if (pred()) return true;
            Run(1);
        }
        return pred();
    }
    // A peer connected to the service.
    std::unique_ptr<FakeRoomLink> Peer(const std::string& id, const std::string& nick) {
        auto p = service.NewLink(id);
        p->SetLocalNickName(nick);
        p->Connect("fake", nullptr);
        // One poll lets the connection complete before the peer is used.
        p->Poll();
        return p;
    }
    void OpenLobby() {
        Facade()->StartLobby();
        // A failed ASSERT leaves only this helper, so the calling test carries on.
        ASSERT_TRUE(RunUntil([] { return Shown(GUIName::GUI_LobbyHandler) && !Shown(GUIName::GUI_LoadingAdsHandler); }));
    }
};

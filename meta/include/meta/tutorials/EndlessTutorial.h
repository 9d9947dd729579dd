#pragma once
// The hint popup of the endless modes: game-play hints at the start of the first and the
// third endless runs, and a two-page game-over hint after a death. Opened with
// [EndlessTutorialState, EndlessTutorialData]; the record's callbacks run when a hint closes
// and are kept.
#include <optional>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "framework/gui/GUIBase.h"
#include "game/match/MatchScreenData.h"

namespace engine::ui {
class Text;
}

class EndlessTutorial : public GUIBase {
public:
    using State = EndlessTutorialState;
    using Data = EndlessTutorialData;

    engine::Ref<engine::GameObject> gamePlayGroup;
    engine::Ref<engine::GameObject> gameOverGroup;
    engine::Ref<engine::ui::Text> gamePlayMessage;
    engine::Ref<engine::ui::Text> gameOverMessage;
    engine::Ref<engine::GameObject> gameOverStep1;
    engine::Ref<engine::GameObject> gameOverStep2;
    std::optional<Data> data;

    // Stored counters, read once a run and cached; writing stores and updates the cache.
    static int GamePlayCount();
    static void SetGamePlayCount(int count);
    static bool CanShowGameOverTutorial();
    static void SetCanShowGameOverTutorial(bool can);
    // Tests: forget the cached counters.
    static void ResetCache();

    static bool CanShowGamePlayTutorial();
    static void SetPlayerDead();

    bool Show(const GUIParams& parameters) override;
    void OnGamePlayFinished();
    void OnGameOverStep1Finished();
    void OnGameOverStep2Finished();

    void BindRefs();

private:
    void ShowGroup(bool gamePlay);
    void Close();
};

/*
 * Drives an endless-mode tutorial popup with a gameplay message and a two-step game-over part, and
 * persists the player's progress. The play count goes from 0 to 1 when the first message is
 * confirmed, to 2 on death, and to 3 when the second message is confirmed; Show displays a
 * gameplay message at 0 and 2. A separate flag records whether the game-over part is still due.
 * BindRefs wires the buttons, Show picks the part, and the finishing handlers store progress, hide
 * the popup and then run the callback held in data.
 */
#include "meta/tutorials/EndlessTutorial.h"

#include <exception>
#include <functional>
#include <stdexcept>

#include "data/player/PlayerPrefsHelper.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/TemplateRefs.h"
#include "engine/ui/Text.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "framework/services/LocalizedText.h"
#include "meta/popups/TextFormat.h"

namespace {
constexpr const char* kGamePlayCountKey = "EndlessTutorial_GamePlayCount";
constexpr const char* kCanShowGameOverKey = "EndlessTutorial_CanShowGameOverTutorial";

// An empty optional means "not read yet", which a plain int could not express because 0 is a valid
// count.
std::optional<int>& CachedCount() {
    static std::optional<int> v;
    return v;
}
std::optional<int>& CachedCanShow() {
    static std::optional<int> v;
    return v;
}

void Store(const char* key, int value) {
    PlayerPrefsHelper::SetInt(key, value);
    engine::Settings::Instance().Flush();
}

void Run(const std::function<void()>& f, const char* what) {
    // Calling an empty std::function would throw, so an unset callback is skipped.
    if (!f) return;
    try {
        f();
    } catch (const std::exception& e) {
        engine::log::Error("EndlessTutorial::{}:: {}", what, e.what());
    }
}
}  // namespace

int EndlessTutorial::GamePlayCount() {
    if (!CachedCount()) CachedCount() = PlayerPrefsHelper::GetInt(kGamePlayCountKey, 0);
    return *CachedCount();
}

void EndlessTutorial::SetGamePlayCount(int count) {
    CachedCount() = count;
    Store(kGamePlayCountKey, count);
}

bool EndlessTutorial::CanShowGameOverTutorial() {
    // Defaults to 1, so the game-over tutorial counts as due until a 0 has been stored.
    if (!CachedCanShow()) CachedCanShow() = PlayerPrefsHelper::GetInt(kCanShowGameOverKey, 1);
    return *CachedCanShow() > 0;
}

void EndlessTutorial::SetCanShowGameOverTutorial(bool can) {
    CachedCanShow() = can ? 1 : 0;
    Store(kCanShowGameOverKey, can ? 1 : 0);
}

// Drops only the in-memory copies; the next getter call reads the stored values again.
void EndlessTutorial::ResetCache() {
    CachedCount().reset();
    CachedCanShow().reset();
}

bool EndlessTutorial::CanShowGamePlayTutorial() {
    const int n = GamePlayCount();
    return n == 0 || n == 2;
}

void EndlessTutorial::SetPlayerDead() {
    // Tests the cache without loading it, so the step from 1 to 2 needs a count already read or
    // set since the last reset.
    if (CachedCount() && *CachedCount() == 1) SetGamePlayCount(2);
}

void EndlessTutorial::BindRefs() {
    engine::ui::TemplateRefs refs(gameObject());
    gamePlayGroup = refs.Find("gamePlayGroup");
    gameOverGroup = refs.Find("gameOverGroup");
    gamePlayMessage = refs.Get<engine::ui::Text>("gamePlayMessage");
    gameOverMessage = refs.Get<engine::ui::Text>("gameOverMessage");
    gameOverStep1 = refs.Find("gameOverStep1");
    gameOverStep2 = refs.Find("gameOverStep2");
    auto* play = refs.Get<engine::ui::Button>("btnGamePlayOk");
    auto* next = refs.Get<engine::ui::Button>("btnGameOverNext");
    auto* done = refs.Get<engine::ui::Button>("btnGameOverOk");
    // Must precede the onClick lines, which dereference the button pointers without a null test.
    if (!refs.Check()) throw std::runtime_error(refs.error());
    play->onClick.Add(ENGINE_DELEGATE(void(), this, OnGamePlayFinished));
    next->onClick.Add(ENGINE_DELEGATE(void(), this, OnGameOverStep1Finished));
    done->onClick.Add(ENGINE_DELEGATE(void(), this, OnGameOverStep2Finished));
    LocalizedText::BindAll(*gameObject());
}

void EndlessTutorial::ShowGroup(bool gamePlay) {
    if (engine::GameObject* g = gamePlayGroup.Get()) g->SetActive(gamePlay);
    if (engine::GameObject* g = gameOverGroup.Get()) g->SetActive(!gamePlay);
}

bool EndlessTutorial::Show(const GUIParams& parameters) {
    if (parameters.size() > 1) {
        // The pointer form of any_cast yields null on a type mismatch instead of throwing. A
        // mismatch clears data, while a call with fewer than two parameters keeps the earlier
        // value.
        if (const Data* d = std::any_cast<Data>(&parameters[1])) data = *d;
        else data.reset();
    }
    const State* state = parameters.empty() ? nullptr : std::any_cast<State>(&parameters[0]);
    if (state && *state == State::GameOver) {
        ShowGroup(false);
        if (engine::ui::Text* t = gameOverMessage.Get()) {
            // Without data the round counts as 1 and gets the plain text; Round 5 selects the "1A"
            // text with "5" as its argument.
            const int round = data ? data->Round : 1;
            if (round == 1) SetLocalizedText(*t, "ID_GUI_TUTORIAL_ENDLESS2_1", {});
            else SetLocalizedText(*t, "ID_GUI_TUTORIAL_ENDLESS2_1A", {std::to_string(round)});
            engine::log::Info("ShowGameOver:: {}", t->text);
        }
        // Rewinds to step one, since an earlier run may have left step two visible.
        if (engine::GameObject* g = gameOverStep1.Get()) g->SetActive(true);
        if (engine::GameObject* g = gameOverStep2.Get()) g->SetActive(false);
    } else if (state) {
        const int n = GamePlayCount();
        if (n == 0 || n == 2) {
            ShowGroup(true);
            if (engine::ui::Text* t = gamePlayMessage.Get())
                SetLocalizedText(*t, n == 0 ? "ID_GUI_TUTORIAL_ENDLESS1_1" : "ID_GUI_TUTORIAL_ENDLESS3_1", {});
        }
    }
    return GUIBase::Show(parameters);
}

void EndlessTutorial::Close() {
    if (GUIManagerBase* gui = GUIManagerBase::instance()) gui->HideGUI(GUIName::GUI_EndlessTutorialHandler);
}

void EndlessTutorial::OnGamePlayFinished() {
    const int n = GamePlayCount();
    // Counts other than 0 and 2 stay unchanged, so a repeated click cannot advance progress twice.
    if (n == 0) SetGamePlayCount(1);
    else if (n == 2) SetGamePlayCount(3);
    Close();
    if (data) Run(data->OnGamePlayFinished, "OnGamePlayFinished");
}

void EndlessTutorial::OnGameOverStep1Finished() {
    if (engine::GameObject* g = gameOverStep1.Get()) g->SetActive(false);
    if (engine::GameObject* g = gameOverStep2.Get()) g->SetActive(true);
}

void EndlessTutorial::OnGameOverStep2Finished() {
    // Cleared only here, so leaving after step one keeps the tutorial due.
    SetCanShowGameOverTutorial(false);
    Close();
    if (data) Run(data->OnGameOverFinished, "OnGameOverFinished");
}

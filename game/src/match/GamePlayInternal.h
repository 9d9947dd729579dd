#pragma once
// Helpers shared by the match controller's sources.
#include <any>
#include <string>

#include "data/config/FirebaseConfig.h"
#include "data/player/UserRecord.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/util/RefSetters.h"
#include "game/flow/GameMode.h"
#include "game/match/GameState.h"
#include "game/match/MatchSetup.h"

class GameService;

namespace match {
// The live manager of a type, or null, for reads to which it is optional.
template <class T>
T* Existing() {
    return T::TryInstance();
}
const char* StateName(GameState s);
const char* ModeName(GameMode m);
using user_record::Data;
using user_record::User;
GameService* Flow();
const FirebaseConfig& Remote();
using fw::Gui;
void Sound(const std::string& clip);
void StopLoopingSound();
void Music(const std::string& clip);
void StopMusic();
using fw::SetActive;
bool IsFinishTutorialNow(const MatchSetup& setup);

// Opens a screen with its Data record; false without a screen manager.
bool ShowScreen(int id, std::any data);
// A screen that answers through its Data callbacks: the wait also ends when the screen is
// closed without an answer, or when there is no screen manager at all.
struct ScreenAnswer {
    int value = 0;  // 0 pending
    bool shown = false;
};
bool ScreenGone(int id, const ScreenAnswer& a);
}  // namespace match

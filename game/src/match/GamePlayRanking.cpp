// GamePlayManager: feeding the fish registry and the live ranking, and the display from them.
#include "GamePlayInternal.h"
#include "game/hud/UIGamePlay.h"
#include "game/hud/UIRanking.h"
#include "game/match/GamePlayManager.h"
#include "game/match/MatchFish.h"

MatchFish* GamePlayManager::FindFish(const std::string& id) const { return registry.Find(id); }

std::vector<MatchFish*> GamePlayManager::RegisteredFish() const { return registry.Fish(); }

void GamePlayManager::AddPlayer(const std::string& id, MatchFish* fish) {
    registry.Add(id, fish);
    if (fish) NotifyPointChanged(id);
}

void GamePlayManager::RemovePlayer(const std::string& id) {
    registry.Remove(id);
    NotifyPointChanged("");
}

MatchFish* GamePlayManager::LocalFish() const {
    // In a room match the player's fish is the online fish made the main player.
    return player.Get();
}

void GamePlayManager::NotifyPointChanged(const std::string& id, int, bool) {
    MatchFish* local = LocalFish();
    registry.Rank(id, local);
    if (auto* board = UIRanking.Get()) board->UpdateRanking(registry.Top(5));
    if (local)
        if (auto* ui = UIGame.Get()) ui->UpdatePoint(local->GetPoint());
    registry.LogIfChanged();
}

void GamePlayManager::RemoveAllPlayer() {
    const std::string localId = player ? player->FishId() : std::string("0");
    for (auto& id : registry.Ids()) {
        if (id == localId) continue;
        if (MatchFish* fish = FindFish(id)) fish->Killed(nullptr);
    }
}

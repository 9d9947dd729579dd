// GamePlayManager: the fish registry and the live ranking.
#include <algorithm>

#include "GamePlayInternal.h"
#include "game/hud/UIGamePlay.h"
#include "game/hud/UIRanking.h"
#include "game/match/GamePlayManager.h"
#include "game/match/MatchFish.h"
#include "game/match/MatchLog.h"

GamePlayManager::Entry* GamePlayManager::FindEntry(const std::string& id) {
    for (auto& e : playerList)
        if (e.id == id) return &e;
    return nullptr;
}

const GamePlayManager::Entry* GamePlayManager::FindEntry(const std::string& id) const {
    for (auto& e : playerList)
        if (e.id == id) return &e;
    return nullptr;
}

MatchFish* GamePlayManager::FindFish(const std::string& id) const {
    const Entry* e = FindEntry(id);
    return e ? e->fish.Get() : nullptr;
}

std::vector<MatchFish*> GamePlayManager::RegisteredFish() const {
    std::vector<MatchFish*> out;
    for (auto& e : playerList)
        if (MatchFish* f = e.fish.Get()) out.push_back(f);
    return out;
}

void GamePlayManager::AddPlayer(const std::string& id, MatchFish* fish) {
    if (!FindEntry(id)) playerList.push_back({id, fish});
    if (fish) NotifyPointChanged(id);
}

void GamePlayManager::RemovePlayer(const std::string& id) {
    playerList.erase(std::remove_if(playerList.begin(), playerList.end(), [&](const Entry& e) { return e.id == id; }),
                     playerList.end());
    playerPointList.erase(std::remove_if(playerPointList.begin(), playerPointList.end(),
                                         [&](const FishPoint& p) { return p.fID == id; }),
                          playerPointList.end());
    NotifyPointChanged("");
}

MatchFish* GamePlayManager::LocalFish() const {
    // In a room match the player's fish is the online fish made the main player.
    return player.Get();
}

int GamePlayManager::PlayerKills() const {
    MatchFish* p = player.Get();
    return p ? p->GetCurKill() : keptKills;
}

void GamePlayManager::NotifyPointChanged(const std::string& id, int, bool) {
    if (Entry* e = FindEntry(id))
        if (MatchFish* fish = e->fish.Get()) {
            FishPoint row = fish->GetFishPoint();
            auto it = std::find_if(playerPointList.begin(), playerPointList.end(),
                                   [&](const FishPoint& p) { return p.fID == id; });
            if (it != playerPointList.end()) *it = std::move(row);
            else playerPointList.push_back(std::move(row));
        }

    sortedRanking = playerPointList;
    std::stable_sort(sortedRanking.begin(), sortedRanking.end(),
                     [](const FishPoint& a, const FishPoint& b) { return a.fPoint > b.fPoint; });

    MatchFish* local = LocalFish();
    for (size_t i = 0; i < sortedRanking.size(); ++i) {
        const int rank = static_cast<int>(i) + 1;
        const FishPoint& row = sortedRanking[i];
        Entry* e = FindEntry(row.fID);
        MatchFish* fish = e ? e->fish.Get() : nullptr;
        if (!fish) continue;
        fish->SetCrown(rank);
        if (local && row.fID == local->FishId()) playerRanking = rank;
    }

    if (auto* board = UIRanking.Get()) {
        std::vector<FishPoint> top(sortedRanking.begin(),
                                   sortedRanking.begin() + static_cast<std::ptrdiff_t>(std::min<size_t>(5, sortedRanking.size())));
        board->UpdateRanking(top);
    }
    if (local)
        if (auto* ui = UIGame.Get()) ui->UpdatePoint(local->GetPoint());
    LogRankIfChanged();
}

void GamePlayManager::LogRankIfChanged() {
    if (!MatchLog::Enabled()) return;
    bool same = loggedOrder.size() == sortedRanking.size();
    for (size_t i = 0; same && i < sortedRanking.size(); ++i) same = loggedOrder[i] == sortedRanking[i].fID;
    if (same) return;
    loggedOrder.clear();
    for (auto& row : sortedRanking) loggedOrder.push_back(row.fID);
    MatchLog::Write("rank", {{"order", loggedOrder}});
}

void GamePlayManager::RemoveAllPlayer() {
    const std::string localId = player ? player->FishId() : std::string("0");
    std::vector<std::string> ids;
    for (auto& e : playerList) ids.push_back(e.id);
    for (auto& id : ids) {
        if (id == localId) continue;
        if (MatchFish* fish = FindFish(id)) fish->Killed(nullptr);
    }
}

#pragma once
// The match's fish registry and its live ranking: fish by id in registration order, the
// point table in first-added order, and the ranking sorted from it by points (ties keep the
// table's order). Part of GamePlayManager, which feeds the display from it.
#include <string>
#include <vector>

#include "engine/Object.h"
#include "game/match/FishPoint.h"

class MatchFish;

class MatchRegistry {
public:
    // Forgets every fish, row and rank (a new match).
    void Reset();
    // Forgets the fish only (the match is cleared; the last ranking stays readable).
    void ClearFish();

    // Registers fish under id once.
    void Add(const std::string& id, MatchFish* fish);
    // Drops id's fish and its row.
    void Remove(const std::string& id);
    MatchFish* Find(const std::string& id) const;
    // Registered fish that still live, in registration order.
    std::vector<MatchFish*> Fish() const;
    // Every registered id, and every registered fish's handle, in registration order
    // (copies: callers may change the registry while they walk them).
    std::vector<std::string> Ids() const;
    std::vector<engine::Ref<MatchFish>> Handles() const;

    // Refreshes id's row from its fish (when registered and alive), sorts the ranking again,
    // gives every fish its crown and takes local's rank.
    void Rank(const std::string& id, const MatchFish* local);
    // The first n rows of the ranking.
    std::vector<FishPoint> Top(size_t n) const;
    // Writes a "rank" line to the match log when the order changed since the last one.
    void LogIfChanged();

    const std::vector<FishPoint>& PointTable() const { return points; }
    const std::vector<FishPoint>& Sorted() const { return sorted; }
    int PlayerRanking() const { return playerRanking; }

private:
    struct Entry {
        std::string id;
        engine::Ref<MatchFish> fish;
    };
    const Entry* FindEntry(const std::string& id) const;

    std::vector<Entry> entries;      // registration order
    std::vector<FishPoint> points;   // first-added order
    std::vector<FishPoint> sorted;
    std::vector<std::string> logged;
    int playerRanking = 0;
};

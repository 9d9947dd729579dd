/*
 * Keeps the fish of a match and their ranking. Add and Remove maintain the entries, Rank refreshes
 * one fish's points and rebuilds the sorted order, and Top and LogIfChanged read that order.
 * Entries hold handles, so a destroyed fish can stay listed until it is removed.
 */
#include "game/match/MatchRegistry.h"

#include <algorithm>

#include "game/match/MatchFish.h"
#include "game/match/MatchLog.h"

void MatchRegistry::Reset() {
    entries.clear();
    points.clear();
    sorted.clear();
    logged.clear();
    playerRanking = 0;
}

// Points and ranking stay, so Top still answers after the fish are gone.
void MatchRegistry::ClearFish() { entries.clear(); }

const MatchRegistry::Entry* MatchRegistry::FindEntry(const std::string& id) const {
    for (auto& e : entries)
        if (e.id == id) return &e;
    return nullptr;
}

// A duplicate id is ignored and the first fish stays.
void MatchRegistry::Add(const std::string& id, MatchFish* fish) {
    if (!FindEntry(id)) entries.push_back({id, fish});
}

// The sorted order keeps the removed row until the next Rank.
void MatchRegistry::Remove(const std::string& id) {
    std::erase_if(entries, [&](const Entry& e) { return e.id == id; });
    std::erase_if(points, [&](const FishPoint& p) { return p.fID == id; });
}

MatchFish* MatchRegistry::Find(const std::string& id) const {
    const Entry* e = FindEntry(id);
    return e ? e->fish.Get() : nullptr;
}

std::vector<MatchFish*> MatchRegistry::Fish() const {
    std::vector<MatchFish*> out;
    for (auto& e : entries)
        if (MatchFish* f = e.fish.Get()) out.push_back(f);
    return out;
}

std::vector<std::string> MatchRegistry::Ids() const {
    std::vector<std::string> ids;
    for (auto& e : entries) ids.push_back(e.id);
    return ids;
}

std::vector<engine::Ref<MatchFish>> MatchRegistry::Handles() const {
    std::vector<engine::Ref<MatchFish>> out;
    for (auto& e : entries) out.push_back(e.fish);
    return out;
}

// Ties keep the order in which the fish were first ranked: A 30, B 50, C 50 gives B, C, A. A row
// whose fish is gone still takes up its rank but gets no crown.
void MatchRegistry::Rank(const std::string& id, const MatchFish* local) {
    if (MatchFish* fish = Find(id)) {
        FishPoint row = fish->GetFishPoint();
        auto it = std::find_if(points.begin(), points.end(), [&](const FishPoint& p) { return p.fID == id; });
        if (it != points.end()) *it = std::move(row);
        else points.push_back(std::move(row));
    }

    sorted = points;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const FishPoint& a, const FishPoint& b) { return a.fPoint > b.fPoint; });

    for (size_t i = 0; i < sorted.size(); ++i) {
        const int rank = static_cast<int>(i) + 1;
        const FishPoint& row = sorted[i];
        MatchFish* fish = Find(row.fID);
        if (!fish) continue;
        fish->SetCrown(rank);
        if (local && row.fID == local->FishId()) playerRanking = rank;
    }
}

std::vector<FishPoint> MatchRegistry::Top(size_t n) const {
    return {sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(std::min(n, sorted.size()))};
}

// Compares only the order of ids, so points that change without an overtaking write nothing.
void MatchRegistry::LogIfChanged() {
    if (!MatchLog::Enabled()) return;
    bool same = logged.size() == sorted.size();
    for (size_t i = 0; same && i < sorted.size(); ++i) same = logged[i] == sorted[i].fID;
    if (same) return;
    logged.clear();
    for (auto& row : sorted) logged.push_back(row.fID);
    MatchLog::Write("rank", {{"order", logged}});
}

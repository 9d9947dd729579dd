/*
 * Loads a board's JSON and holds the scoring rules of mini-game 1; a board whose FirstNode names
 * no node is refused.
 */
#include "minigames/minigame1/Mini1Level.h"

#include "data/config/AssetReader.h"

bool Mini1LevelData::Load(int level, Mini1LevelData& out) {
    const std::string path = "minigames/minigame1/level_" + std::to_string(level) + ".json";
    if (!AssetReader::Load(path, out)) return false;
    if (!out.Find(out.FirstNode)) {
        engine::log::Error("Mini-game 1: '{}' has no start node '{}'", path, out.FirstNode);
        return false;
    }
    return true;
}

const Mini1NodeData* Mini1LevelData::Find(const std::string& id) const {
    for (const Mini1NodeData& n : Nodes)
        if (n.Id == id) return &n;
    return nullptr;
}

int Mini1StartScore(int level, int playerScore) {
    switch (level) {
        case 2: return 10;
        case 3: return 100;
        case 4: return 20;
        case 5: return 25;
        case 6: return 50;
        case 99: return 10;
        default: return playerScore;
    }
}

// A tie goes to the player. With 25 against 10 the player ends on 35; with 10 against 25 the
// player loses and the defender rises to 35.
Mini1FightResult Mini1Fight(int playerScore, int defendScore) {
    if (playerScore < defendScore) return {false, playerScore, defendScore + playerScore};
    return {true, playerScore + defendScore, defendScore};
}

#pragma once
// Authored data of one mini-game 1 board (assets/minigames/minigame1/level_N.json) and the
// rule that decides its fights.
#include <string>
#include <vector>

#include "engine/Json.h"

struct Mini1NodeData {
    std::string Id;
    float X = 0;
    float Y = 0;
    std::vector<std::string> Next;  // nodes reachable from here; empty: a dead end
    std::vector<std::string> Pre;   // nodes behind, whose glass breaks after a fight here
    bool HasDefender = false;
    int defendScore = 0;
    int CoinAmount = 0;
    int camPos = 0;
    bool moveCamera = false;
    bool isConner = false;
    bool isBoss = false;
    bool isX2Score = false;
    bool isUpgradeWeapon = false;
    bool isChangeFish = false;
    std::string bladeUpgradeID;
    std::string fishChangeID;
    int CrackCount = 2;
    float timeCrack = 0.15f;
};
ENGINE_JSON_FIELDS(Mini1NodeData, Id, X, Y, Next, Pre, HasDefender, defendScore, CoinAmount, camPos, moveCamera,
                   isConner, isBoss, isX2Score, isUpgradeWeapon, isChangeFish, bladeUpgradeID, fishChangeID,
                   CrackCount, timeCrack);

struct Mini1CamStop {
    float X = 0;
    float Y = 0;
};
ENGINE_JSON_FIELDS(Mini1CamStop, X, Y);

struct Mini1LevelData {
    int Level = 1;
    int PlayerScore = 10;   // start score of levels without a fixed one
    float offset = 4;       // half-size of the square around a node that counts as a tap on it
    float moveDuration = 0.6f;
    float rotateDuration = 0.15f;
    std::string FirstNode;
    std::vector<Mini1NodeData> Nodes;
    std::vector<Mini1CamStop> CamStops;

    // Reads assets/minigames/minigame1/level_<level>.json; false (logged) when missing or malformed.
    static bool Load(int level, Mini1LevelData& out);
    // The node with the id, or null.
    const Mini1NodeData* Find(const std::string& id) const;
};
ENGINE_JSON_FIELDS(Mini1LevelData, Level, PlayerScore, offset, moveDuration, rotateDuration, FirstNode, Nodes, CamStops);

// The start score of a board: fixed for levels 2 to 6 and 99, else the scene's PlayerScore.
int Mini1StartScore(int level, int playerScore);

// A fight: the fish wins when its score is at least the defender's and takes the defender's
// score; a lost fight gives the fish's score to the defender.
struct Mini1FightResult {
    bool won = false;
    int playerScore = 0;
    int defendScore = 0;
};
Mini1FightResult Mini1Fight(int playerScore, int defendScore);

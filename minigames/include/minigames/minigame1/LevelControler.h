#pragma once
// The board of one mini-game 1 level: taps on the nodes the fish can reach, the swim along
// the glass tubes (through a corner in two legs), the fights by score, the doubling, upgrade
// and fish-change nodes, the boss, and the glass that cracks behind the fish.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

class PointBase;
class MiniGame1Controler;

class LevelControler : public engine::Component {
public:
    engine::Ref<engine::GameObject> _playerTran;
    engine::Ref<engine::GameObject> _fishRender;
    engine::Ref<PointBase> firstNote;
    engine::Ref<engine::GameObject> reScueFish;
    int Level = 1;
    float offset = 4;
    std::vector<engine::Vector3> listcamPos;
    int playerScore = 0;
    float _moveDuration = 0.6f;
    float _rotateDuration = 0.15f;
    int enemyPoint = 0;
    int countFlip = 0;
    bool nextIsConner = false;
    bool isClickConer = false;
    bool _canClick = false;
    bool isBoss = false, isUpgradeWeapon = false, isX2Score = false, isChangeFish = false;
    std::string bladeUpgradeID, fishChangeID;
    engine::Vector3 noteCiked;
    engine::Vector3 curScale{1, 1, 1};
    std::vector<engine::Ref<PointBase>> ListNoteCanMove;
    std::vector<engine::Ref<PointBase>> NextNote;
    std::vector<engine::Ref<PointBase>> NoteAfterConner;
    engine::Ref<PointBase> curNoteScript;
    engine::Ref<MiniGame1Controler> Mini1Control;

    void Init();
    // A tap at a world position (what a pointer press resolves to through the camera).
    void TapAt(engine::Vector2 worldPosition);
    void UpdateTextColor();
    void UpdateTextPoint(int score);

protected:
    void Update() override;

private:
    void MovePlayer();
    PointBase* ChooseConner(engine::Vector3 pos);
    float CalculateAngle(engine::Vector3 root, engine::Vector3 target);
    void FlipFish(engine::Vector3 target);
    void Arrive();
    void GetcurNoteInfo();
    PointBase* GetCurNote(engine::Vector3 pos);
    void CheckPoint();
    void PlusCoin(PointBase& p);
    void BreakGlass();
    engine::Routine WaitToBegin();
    engine::Routine StartFighting();
};

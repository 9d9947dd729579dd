#pragma once
// The ruins map's entry points of the giant boss, two per height band (left and right),
// and the three side warnings that show from which band it comes. The map scene builder
// adds it when the map lists its entry points.
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "framework/util/SingletonMono.h"

class EnvironmentRuins : public SingletonMono<EnvironmentRuins> {
public:
    static constexpr const char* kTypeName = "EnvironmentRuins";
    // Heights of the bands: y >= 20 band 1, -12 < y < 20 band 2, y <= -12 band 3.
    static constexpr float kBandTop = 20, kBandBottom = -12;

    engine::Ref<engine::GameObject> Pos1, Pos2, Pos3, Pos4, Pos5, Pos6;
    engine::Ref<engine::GameObject> warning1, warning2, warning3;
    bool isShowWarning1 = false, isShowWarning2 = false, isShowWarning3 = false;

    // The giant's entry point for a player at playerPos: r in {1, 2} picks the band's first
    // or second anchor; the band's warning flag is set and the others cleared.
    engine::Vector2 RandomCouplePoint(engine::Vector2 playerPos);
    static int BandOf(float y);
    // Shows the warning of the band the last entry point came from, on the side of fromX;
    // answers the band.
    int ShowWarning(float fromX);
    void HideWarnings();

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    float warningSide_ = -1;
};

#pragma once
// The offer and event popup scheduler (PopupManager) as the match sees it. The scheduler
// provides it while it lives; with none nothing is counted.
#include "engine/Port.h"

struct PopupSchedulePort {
    static constexpr const char* PortName = "PopupSchedulePort";
    virtual ~PopupSchedulePort() = default;

    // PopupManager.playGameCount + 1: a match started after the scripted tutorial matches.
    virtual void CountPlayedGame() {}
};

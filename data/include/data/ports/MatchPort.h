#pragma once
// The running match as the modules below it see it. GamePlayManager provides it while it
// lives; with no match every question answers "no match" and every command does nothing.
#include "engine/Port.h"

struct MatchPort {
    static constexpr const char* PortName = "MatchPort";
    virtual ~MatchPort() = default;

    // A match controller exists (the "GamePlay" scene is up).
    virtual bool HasMatch() { return false; }
    // GamePlayManager.Init: set-up of a freshly loaded match; may throw.
    virtual void Init() {}
    // GamePlayManager.ClearAll: returns the match's objects to their pools.
    virtual void ClearAll() {}
    // CurState = Pausing / Playing / End
    virtual void Pause() {}
    virtual void Resume() {}
    virtual void End() {}
    // GamePlayManager.ToggleUIInput(isOn)
    virtual void ToggleUIInput(bool isOn) {}
};

#pragma once
// The two-page guide after a match on an event map (GUI_NpcTutorialHandler). Passing the
// first page runs OnFinish (the map stops asking for it), the second closes and runs OnClose.
#include <functional>
#include <optional>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "framework/gui/GUIBase.h"

class NpcTutorial : public GUIBase {
public:
    // Neither action is cleared after it runs.
    struct Data {
        std::function<void()> OnFinish;
        std::function<void()> OnClose;
    };

    engine::Ref<engine::GameObject> girlAnimator, step1, step2;
    std::optional<Data> data;
    // The guide's look ("nocrown" while shown here).
    std::string girlLook;

    bool Show(const GUIParams& parameters) override;
    void OnStep1Finished();
    void OnStep2Finished();

    void BindRefs();
};

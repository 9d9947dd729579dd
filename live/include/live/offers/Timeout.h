#pragma once
// The revive countdown with a skip button (GUI_TimeoutHandler): the shared revive countdown
// with nothing of its own but its data.
#include <functional>
#include <optional>

#include "meta/popups/ReviveCountdown.h"

class Timeout : public ReviveCountdown {
public:
    struct Data {
        std::function<void()> OnSkip;
        std::function<void()> OnRevive;
        int NumberOfReviveLeft = 0;  // not read by the screen
    };

    std::optional<Data> data;

    bool Show(const GUIParams& parameters) override;
    void BindRefs();

protected:
    int ScreenId() const override;
    std::function<void()>* ReviveAction() override { return data ? &data->OnRevive : nullptr; }
    std::function<void()>* SkipAction() override { return data ? &data->OnSkip : nullptr; }
};

#pragma once
// Shows the coins just received (GUI_CoinCollectSuccessHandler) and closes itself 2 s of game
// time after its opening animation.
#include <functional>
#include <optional>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "framework/gui/GUIBase.h"

namespace engine::ui {
class Text;
}

class CoinCollectSuccessPopup : public GUIBase {
public:
    struct Data {
        int TotalCoinCollected = 0;
        std::function<void(bool)> OnClose;
    };
    static constexpr float kCloseAfterSeconds = 2;

    engine::Ref<engine::ui::Text> txtCoinCollected;
    std::optional<Data> data;

    bool Show(const GUIParams& parameters) override;
    void OnEndShowing() override;
    void OnClose();

    void BindRefs();

private:
    engine::Routine CloseLater();
    engine::RoutineHandle closeCo_;
};

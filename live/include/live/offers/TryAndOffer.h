#pragma once
// The offer to try a fish for a match or to unlock it (GUI_TryAndOfferHandler): its preview,
// its passive skill, and the try or the unlock group by the offer's type. Unlocking leaves
// the screen open; closing and trying close it.
#include <functional>
#include <optional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "framework/gui/GUIBase.h"

namespace engine::ui {
class Text;
}
class FishPreview;

class TryAndOffer : public GUIBase {
public:
    enum class Type { Try = 0, Offer = 1 };
    struct Data {
        Type PopupType = Type::Try;
        std::string FishId;
        std::function<void()> OnClose;
        std::function<void()> OnTry;
        std::function<void()> OnUnlock;
    };

    engine::Ref<FishPreview> fishRender;
    engine::Ref<engine::ui::Text> passiveSkillText;
    engine::Ref<engine::GameObject> tryGroup;
    engine::Ref<engine::GameObject> offerGroup;
    engine::Ref<engine::GameObject> tryButton;
    engine::Ref<engine::GameObject> offerButton;
    std::optional<Data> data;

    bool Show(const GUIParams& parameters) override;
    void OnBeginHidding() override;
    void OnBackKeyAndroid() override;
    void OnCloseClicked();
    void OnTryClicked();
    void OnUnlockClicked();
    void Close();

    void BindRefs();
};

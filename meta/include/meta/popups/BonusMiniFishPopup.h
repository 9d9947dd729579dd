#pragma once
// The bonus companion popup of the endless modes: the companion the player has just won,
// its picture, the bonus skill of the level it reaches with the copies owned, and on the
// first companion a word on how companions work. Closing runs the caller's OnClose.
#include <optional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "framework/gui/GUIBase.h"
#include "game/match/MatchScreenData.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

class BonusMiniFishPopup : public GUIBase {
public:
    using Data = BonusMiniFishPopupData;

    engine::Ref<engine::ui::Text> passiveSkillText, TitleText, ContentText;
    engine::Ref<engine::ui::Image> ImgMiniFish;
    std::optional<Data> data;

    bool Show(const GUIParams& parameters) override;
    void OnCloseClicked();
    void OnBackKeyAndroid() override;
    // The key of the skill text for a companion owned `owned` times with `levels`
    // descriptions: "ID_MINIFISH_<id>_<min(owned, levels) - 1>", never below level 0.
    static std::string SkillKey(const std::string& id, int owned, int levels);

    // Finds txtSkill, txtTitle, txtContent, imgMiniFish and btnClose; throws naming the
    // missing elements.
    void BindRefs();
};

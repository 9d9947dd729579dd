#pragma once
// The skill-event map mode's part of the match display: the announcement (name, warning
// bar, the kind's effect icon for 3 s, the siren) and the duration bar.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "game/match/MapSkillEventEnum.h"

namespace engine {
class GameObject;
class Transform;
namespace ui {
class Slider;
class Text;
}  // namespace ui
}  // namespace engine

class UIMapSkillEvent : public engine::Component {
public:
    static constexpr const char* TemplateName = "UIMapSkillEvent";

    std::vector<engine::Ref<engine::GameObject>> SkillEffects;
    engine::Ref<engine::GameObject> TimeCount;
    engine::Ref<engine::ui::Text> EventNameText;
    engine::Ref<engine::ui::Slider> StartEventSlider, TimeEventSlider;
    std::optional<float> curTime;
    engine::Ref<engine::ui::Slider> curSlider;
    engine::Ref<engine::GameObject> curEventGo;
    std::map<MapSkillEventEnum, std::string> MapSkillConfig;

    // The display from its template under parent, bound; null (logged) when it fails.
    static UIMapSkillEvent* Create(engine::Transform* parent);
    bool Bind();

    void Init();
    void ShowEventSkill(MapSkillEventEnum skill, float timeLeft);
    void ShowEventTimeCount(MapSkillEventEnum skill, float timeLeft);
    void HideEventTimeCount();
    void SetSlider(engine::ui::Slider* s, std::optional<float> timeLeft);
    // The kind's display name ("" for a kind without one).
    std::string DisplayName(MapSkillEventEnum skill) const;

protected:
    void Update() override;

private:
    engine::Routine HideEffectLater(engine::Ref<engine::GameObject> effect);
};

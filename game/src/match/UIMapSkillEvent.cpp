/*
 * Shows a map skill event on the match screen: an announcement with name, siren and effect, then a
 * countdown on a slider. Create builds the object from its template and keeps it only if Bind
 * finds the references. ShowEventSkill and ShowEventTimeCount both go through SetSlider, which
 * sets the shared curSlider and curTime that Update runs down each frame. ShowEventTimeCount
 * doesn't activate TimeCount, so it relies on an earlier ShowEventSkill for that.
 */
#include "game/match/UIMapSkillEvent.h"

#include <algorithm>
#include <cctype>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TemplateRefs.h"
#include "engine/ui/Text.h"
#include "framework/gui/GUIScreens.h"
#include "framework/services/AudioController.h"

using engine::GameObject;
using engine::ui::TemplateRefs;

namespace {
void Show(const engine::Ref<GameObject>& go, bool on) {
    if (GameObject* g = go.Get()) g->SetActive(on);
}

}  // namespace

UIMapSkillEvent* UIMapSkillEvent::Create(engine::Transform* parent) {
    GameObject* root = GUIScreens::LoadTemplate(TemplateName, parent);
    if (!root) {
        engine::log::Error("UIMapSkillEvent:: template {} did not load", TemplateName);
        return nullptr;
    }
    auto* ui = root->AddComponent<UIMapSkillEvent>();
    // A failed bind destroys the whole built template, so the caller gets either a bound component
    // or null.
    if (!ui->Bind()) {
        engine::Destroy(root);
        return nullptr;
    }
    return ui;
}

bool UIMapSkillEvent::Bind() {
    TemplateRefs refs(gameObject());
    TimeCount = refs.Find("TimeCount");
    EventNameText = refs.Get<engine::ui::Text>("EventNameText");
    StartEventSlider = refs.Get<engine::ui::Slider>("StartEventSlider");
    TimeEventSlider = refs.Get<engine::ui::Slider>("TimeEventSlider");
    // Cleared first so that binding again doesn't list the effects twice.
    SkillEffects.clear();
    if (GameObject* effects = refs.Find("SkillEffects"))
        for (engine::Transform* c : effects->transform().children()) SkillEffects.emplace_back(c->gameObject());
    MapSkillConfig = {{MapSkillEventEnum::DeadlyShadow, "暗影来袭"}, {MapSkillEventEnum::SnowFall, "冰雪降临"},
                      {MapSkillEventEnum::LongTusk, "长牙攻击"},     {MapSkillEventEnum::UnlimitedRush, "无限冲刺"},
                      {MapSkillEventEnum::FishHunting, "鱼类狩猎"},  {MapSkillEventEnum::BossKiller, "克拉肯帮派"}};
    return refs.Check();
}

std::string UIMapSkillEvent::DisplayName(MapSkillEventEnum skill) const {
    auto it = MapSkillConfig.find(skill);
    return it == MapSkillConfig.end() ? std::string() : it->second;
}

void UIMapSkillEvent::Init() {
    Show(TimeCount, false);
    if (auto* s = StartEventSlider.Get()) s->gameObject()->SetActive(false);
    if (auto* s = TimeEventSlider.Get()) s->gameObject()->SetActive(false);
    for (auto& e : SkillEffects) Show(e, false);
    curTime.reset();
    curSlider = nullptr;
}

void UIMapSkillEvent::ShowEventSkill(MapSkillEventEnum skill, float timeLeft) {
    SetSlider(StartEventSlider.Get(), timeLeft);
    std::string name = DisplayName(skill);
    // The unsigned char parameter matters: toupper is undefined for negative values, which
    // non-ASCII bytes become where char is signed.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    if (auto* t = EventNameText.Get()) t->SetText(name);
    Show(TimeCount, true);
    if (AudioController::IsInstanceValid()) AudioController::Instance()->PlaySFX("siren");
    std::string_view kind = MapSkillEventName(skill);
    // An effect is matched by its object name, so the template's children must be named as
    // MapSkillEventName spells them; without a match no effect shows.
    for (auto& e : SkillEffects) {
        GameObject* go = e.Get();
        if (!go || go->name() != kind) continue;
        go->SetActive(true);
        StartCoroutine(HideEffectLater(e));
        break;
    }
}

// Takes the reference by value, so the coroutine holds its own across the wait, and looks the
// object up again afterwards because it may be gone.
engine::Routine UIMapSkillEvent::HideEffectLater(engine::Ref<GameObject> effect) {
    co_await engine::WaitForSeconds(3);
    if (GameObject* go = effect.Get()) go->SetActive(false);
}

void UIMapSkillEvent::ShowEventTimeCount(MapSkillEventEnum, float timeLeft) {
    SetSlider(TimeEventSlider.Get(), timeLeft);
    curTime = timeLeft;
}

void UIMapSkillEvent::HideEventTimeCount() {
    SetSlider(nullptr, std::nullopt);
    Show(TimeCount, false);
}

// Hides the previous slider before activating the new one, so passing the same slider twice leaves
// it visible. A null slider with no time ends the countdown.
void UIMapSkillEvent::SetSlider(engine::ui::Slider* s, std::optional<float> timeLeft) {
    curTime = timeLeft;
    if (auto* prev = curSlider.Get()) prev->gameObject()->SetActive(false);
    curSlider = s;
    if (!s) return;
    s->SetMinValue(0);
    s->SetMaxValue(1);
    s->SetValueWithoutNotify(1);
    s->gameObject()->SetActive(true);
}

void UIMapSkillEvent::Update() {
    if (!curTime || *curTime <= 0) return;
    // Clamped so the last step lands on zero: 0.01 left minus a 0.016 frame gives 0, which is
    // drawn once before the check above stops further updates.
    curTime = std::max(0.0f, *curTime - engine::Time::deltaTime());
    if (auto* s = curSlider.Get()) s->SetValueWithoutNotify(*curTime);
}

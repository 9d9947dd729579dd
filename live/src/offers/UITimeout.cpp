/*
 * Asks a yes-or-no question against a clock and reports the answer through one callback. Create
 * loads the template, binds it and leaves it hidden; Show arms the callback and the clock; Update
 * counts down and answers no when time runs out. The startCount flag is the shared switch: it is
 * true only between Show and the answer.
 */
#include "live/offers/UITimeout.h"

#include <stdexcept>
#include <utility>

#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/TemplateRefs.h"
#include "engine/ui/Text.h"
#include "framework/gui/GUIScreens.h"
#include "framework/services/LocalizedText.h"

UITimeout* UITimeout::Create(engine::Transform* parent) {
    engine::GameObject* go = GUIScreens::LoadTemplate(kTemplate, parent);
    if (!go) return nullptr;
    auto* t = go->AddComponent<UITimeout>();
    t->BindRefs();
    go->SetActive(false);
    return t;
}

void UITimeout::BindRefs() {
    engine::ui::TemplateRefs refs(gameObject());
    timeCounterText = refs.Get<engine::ui::Text>("timeCounterText");
    auto* no = refs.Get<engine::ui::Button>("btnNo");
    auto* buy = refs.Get<engine::ui::Button>("btnBuy");
    if (!refs.Check()) throw std::runtime_error(refs.error());
    noGo = no->gameObject();
    no->onClick.Add(ENGINE_DELEGATE(void(), this, OnNoClicked));
    buy->onClick.Add(ENGINE_DELEGATE(void(), this, OnBuyClicked));
    LocalizedText::BindAll(*gameObject());
}

void UITimeout::Show(std::function<void(bool)> onContinueAction) {
    // Cleared first, because += adds to the list and an earlier caller would otherwise be answered
    // again.
    onContinueCallback.Clear();
    onContinueCallback += std::move(onContinueAction);
    if (engine::GameObject* no = noGo.Get()) no->SetActive(false);
    curTime = kSeconds;
    if (engine::ui::Text* t = timeCounterText.Get()) t->SetText("6");
    startCount = true;
    gameObject()->SetActive(true);
}

void UITimeout::Update() {
    if (!startCount) return;
    curTime -= engine::Time::deltaTime();
    // The refusal button stays hidden until two seconds or less remain, which gives the offer some
    // time alone on screen.
    if (curTime <= 2)
        if (engine::GameObject* no = noGo.Get()) no->SetActive(true);
    if (curTime <= 0) {
        // Running out of time counts as a refusal and takes the same path as the button.
        OnNoClicked();
        return;
    }
    // The cast drops the fraction: 3.9 seconds left shows as 3, and the last second shows as 0.
    if (engine::ui::Text* t = timeCounterText.Get()) t->SetText(std::to_string(static_cast<int>(curTime)));
}

void UITimeout::OnNoClicked() {
    // Lowered before the callback, so Update cannot report a second answer for the same question.
    startCount = false;
    onContinueCallback(false);
    Hide();
}

void UITimeout::OnBuyClicked() {
    // A press that arrives after the question has been answered is ignored.
    if (!startCount) return;
    startCount = false;
    onContinueCallback(true);
    Hide();
}

void UITimeout::Hide() { gameObject()->SetActive(false); }

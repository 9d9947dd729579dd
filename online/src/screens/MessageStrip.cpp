/*
 * Shows a text and hides it again from a coroutine, keeping one pending timer at most.
 */
#include "MessageStrip.h"

#include "OnlineUi.h"
#include "engine/ui/Text.h"

void MessageStrip::ShowFor(const std::string& value, float seconds) {
    online::ui::SetPlain(text.Get(), value);
    if (auto* go = strip.Get()) go->SetActive(true);
    // Without this, a text shown for 3 seconds, 2 seconds after another 3-second one, would vanish
    // after 1.
    StopCoroutine(hiding);
    hiding = StartCoroutine(IHide(seconds));
}

void MessageStrip::HideNow() {
    StopCoroutine(hiding);
    if (auto* go = strip.Get()) go->SetActive(false);
}

bool MessageStrip::Shown() const {
    auto* go = strip.Get();
    return go && go->activeSelf();
}

std::string MessageStrip::Current() const {
    auto* t = text.Get();
    return t ? t->text : std::string();
}

engine::Routine MessageStrip::IHide(float seconds) {
    auto wait = engine::WaitForSecondsRealtime(seconds);
    co_await wait;
    if (auto* go = strip.Get()) go->SetActive(false);
}

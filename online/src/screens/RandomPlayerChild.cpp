/*
 * Builds one player's slot from a template and shows it as waiting until a countdown ends. Make
 * creates and binds the slot, Init fills in the name and starts the clock, and Update counts down
 * and calls Reveal, which swaps the waiting object for the name. Reveal ends in ForceStop, which
 * stops the clock and runs the completion callback.
 */
#include "online/screens/RandomPlayerChild.h"

#include <exception>
#include <stdexcept>

#include "OnlineUi.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/TemplateLoader.h"
#include "engine/ui/TemplateRefs.h"
#include "engine/ui/Text.h"
#include "framework/services/LocalizedText.h"

void RandomPlayerChild::BindRefs() {
    engine::ui::TemplateRefs refs(gameObject());
    WaitingGo = refs.Find("WaitingGo");
    PlayerNameText = refs.Get<engine::ui::Text>("PlayerNameText");
    if (!refs.Check()) throw std::runtime_error(refs.error());
    LocalizedText::BindAll(*gameObject());
}

RandomPlayerChild* RandomPlayerChild::Make(engine::GameObject* parent) {
    if (!parent) return nullptr;
    engine::GameObject* go = engine::ui::TemplateLoader::Load("RandomPlayerChild", &parent->transform());
    // Null means that no slot was made, so callers must test the result.
    if (!go) {
        engine::log::Error("RandomPlayerChild:: the slot template built nothing");
        return nullptr;
    }
    try {
        auto* slot = go->AddComponent<RandomPlayerChild>();
        slot->BindRefs();
        go->transform().SetLocalScale({1, 1, 1});
        go->SetActive(true);
        return slot;
    } catch (const std::exception& e) {
        engine::log::Error("RandomPlayerChild:: {}", e.what());
        // BindRefs throws when the template lacks a part, so the half-built object is removed here
        // and not left under the parent.
        engine::DestroyImmediate(go);
        return nullptr;
    }
}

void RandomPlayerChild::Init(const std::string&, const std::string& name, float seconds,
                             std::function<void()> completed) {
    if (auto* w = WaitingGo.Get()) w->SetActive(true);
    if (auto* t = PlayerNameText.Get()) {
        t->gameObject()->SetActive(false);
        // Names come from peers and the bot asset: shown as plain text.
        online::ui::SetPlain(t, online::ui::SafeName(name));
    }
    // A repeated Init replaces the callback and restarts the countdown, putting the slot back to
    // waiting.
    onComplete = std::move(completed);
    currentTime = seconds;
    isStop = false;
}

void RandomPlayerChild::ForceStop() {
    isStop = true;
    if (onComplete) {
        // The member is emptied before the call, so the callback runs at most once per Init and
        // may itself call Init without its new callback being wiped.
        auto done = std::move(onComplete);
        onComplete = nullptr;
        done();
    }
}

void RandomPlayerChild::Reveal() {
    if (auto* w = WaitingGo.Get()) w->SetActive(false);
    if (auto* t = PlayerNameText.Get()) t->gameObject()->SetActive(true);
    ForceStop();
}

void RandomPlayerChild::Update() {
    if (isStop) return;
    // A slot started with zero or less never counts down; it stays waiting until Reveal is called
    // directly.
    if (currentTime > 0) {
        currentTime -= engine::Time::deltaTime();
        if (currentTime <= 0) Reveal();
    }
}

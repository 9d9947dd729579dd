#pragma once
// Relays the opening moment of a gift-box animation to the screen that plays it.
#include <functional>

#include "engine/Delegate.h"
#include "framework/util/SingletonMono.h"

class ActionAnimGiftBox : public SingletonMono<ActionAnimGiftBox> {
public:
    static constexpr const char* kTypeName = "ActionAnimGiftBox";
    engine::Event<void()> openItem;

    // Replaces the opening action.
    void Init(std::function<void()> InitOpen) {
        openItem.Clear();
        openItem += std::move(InitOpen);
    }
    // Called by the animation at its opening moment.
    void ContinueOpenGift();
    void PlayOpenSound();
};

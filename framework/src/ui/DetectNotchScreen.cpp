/*
 * Shifts and resizes its rect transform by the gap between the full screen and the safe area,
 * measured once in Start.
 */
#include "framework/ui/DetectNotchScreen.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/NotchScreenUtils.h"

void DetectNotchScreen::Start() {
    engine::Vector2 safe = NotchScreenUtils::GetAreaSafe();
    engine::Vector2 screen = engine::ui::Canvas::ScreenSize();
    engine::log::Info("{} ::areaSafe:: ({}, {})", name(), safe.x, safe.y);
    engine::log::Info("{} ::screenSize:: ({}, {})", name(), screen.x, screen.y);
    Fit(screen, safe);
}

void DetectNotchScreen::Fit(engine::Vector2 screen, engine::Vector2 safe) {
    auto* rt = engine::ui::RectTransform::Of(gameObject());
    if (!rt) {
        engine::log::Error("DetectNotchScreen:: {} has no rect transform", name());
        return;
    }
    engine::Vector2 pos = rt->anchoredPosition();
    engine::Vector2 size = rt->sizeDelta();
    if (GameOrientation == NotchScreenOrientaton::Portrait) {
        // With a screen height of 2400, a safe height of 2200 and no offset, b is 50, giving y
        // -18.75 and a height delta of -62.5.
        float b = (screen.y - safe.y) * 0.25f + offset.y;
        rt->SetAnchoredPosition({pos.x, -0.375f * b});
        rt->SetSizeDelta({size.x, -1.25f * b});
    } else {
        // A width gap of 200 gives b = 100 and a width delta of -200. The values are set rather
        // than added, so calling Fit again does not pile up.
        float b = (screen.x - safe.x) * 0.5f;
        rt->SetAnchoredPosition({0, pos.y});
        rt->SetSizeDelta({-2 * b, size.y});
    }
}

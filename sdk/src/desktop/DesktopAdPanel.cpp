/*
 * Draws a full-screen ad panel in code, counts its time down and reports through a callback
 * whether it ran to its end. Open builds the objects and runs a first Update; later updates add to
 * shown_ until it reaches seconds_, and the close button can end it sooner. Close and OnDestroy
 * both go through Finish, with closed_ keeping the callback to a single call.
 */
#include "sdk/desktop/DesktopAdPanel.h"

#include <climits>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using engine::Color;
using engine::Vector2;
namespace ui = engine::ui;

namespace {
engine::GameObject* Child(const char* name, engine::GameObject* parent) {
    auto* go = engine::GameObject::Create(name, &parent->transform());
    go->AddComponent<ui::RectTransform>();
    return go;
}

ui::Text* Label(engine::GameObject* go, std::string text, float size) {
    auto* t = go->AddComponent<ui::Text>();
    t->text = std::move(text);
    t->fontSize = size;
    t->alignment = ui::TextAnchor::MiddleCenter;
    t->color = Color::White();
    t->raycastTarget = false;
    return t;
}
}  // namespace

DesktopAdPanel* DesktopAdPanel::Open(const std::string& placement, float seconds, OnClosed onClosed) {
    auto* root = engine::GameObject::Create(kObjectName);
    engine::DontDestroyOnLoad(root);
    root->AddComponent<ui::RectTransform>();
    auto* canvas = root->AddComponent<ui::Canvas>();
    canvas->sortingOrder = kSortingOrder;
    auto* panel = root->AddComponent<DesktopAdPanel>();
    panel->placement_ = placement;
    panel->seconds_ = seconds;
    panel->onClosed_ = std::move(onClosed);

    auto* back = Child("Background", root);
    ui::RectTransform::Of(back)->Stretch();
    auto* bg = back->AddComponent<ui::Image>();
    bg->color = Color{0.05f, 0.12f, 0.22f, 0.96f};  // blocks the game below

    auto* title = Child("Title", back);
    ui::RectTransform::Of(title)->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 120}, {1400, 160});
    Label(title, "AD", 120);
    auto* name = Child("Placement", back);
    ui::RectTransform::Of(name)->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -40}, {1400, 80});
    Label(name, placement, 48);
    auto* count = Child("Countdown", back);
    ui::RectTransform::Of(count)->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -160}, {800, 80});
    panel->countdown_ = Label(count, "", 44);

    auto* close = Child("btnClose", back);
    ui::RectTransform::Of(close)->Set({1, 1}, {1, 1}, {1, 1}, {-40, -40}, {120, 120});
    auto* closeImg = close->AddComponent<ui::Image>();
    closeImg->shape = ui::ImageShape::Ellipse;
    closeImg->color = Color{0.85f, 0.2f, 0.2f, 1};
    close->AddComponent<DesktopAdCloseButton>()->panel = panel;
    auto* x = Child("Label", close);
    ui::RectTransform::Of(x)->Stretch();
    Label(x, "X", 64);

    engine::log::Info("SDK: showing ad '{}' for {} s", placement, seconds);
    // Fills the countdown text before the first frame. With seconds at 0 it also closes the panel,
    // so the callback can run before Open returns.
    panel->Update();
    return panel;
}

void DesktopAdPanel::Update() {
    if (closed_) return;
    // Unscaled time keeps the countdown running while the game's time scale is 0.
    shown_ += engine::Time::unscaledDeltaTime();
    if (auto* t = countdown_.Get()) t->text = std::to_string(CountdownSeconds(secondsLeft()));
    if (shown_ >= seconds_) Close();
}

int DesktopAdPanel::CountdownSeconds(float secondsLeft) {
    // The negated test also sends NaN to 0. Positive times round up: 4.2 gives 5 and 0.1 gives 1,
    // so a running ad does not show 0.
    if (!(secondsLeft > 0)) return 0;
    const double up = std::ceil(static_cast<double>(secondsLeft));
    // Casting a double beyond the int range is undefined, so huge or infinite times stop at
    // INT_MAX.
    return up >= static_cast<double>(INT_MAX) ? INT_MAX : static_cast<int>(up);
}

void DesktopAdPanel::Close() {
    if (closed_) return;
    Finish();
    engine::Destroy(gameObject());
}

void DesktopAdPanel::Finish() {
    // Set before the callback runs, so a Close from inside it returns at once and the later
    // OnDestroy does not answer again.
    closed_ = true;
    auto done = std::move(onClosed_);
    onClosed_ = nullptr;
    if (done) done(shown_ >= seconds_);
}

// Taken away before it was closed (a scene reset): it still answers.
void DesktopAdPanel::OnDestroy() {
    if (!closed_) Finish();
}

void DesktopAdCloseButton::OnPointerClick(engine::ui::PointerEventData&) {
    if (auto* p = panel.Get()) p->Close();
}

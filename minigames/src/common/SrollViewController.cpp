/*
 * Moves a scroll view in fixed steps when its up and down arrows are clicked, and hides an arrow
 * at the end it points to. Bind finds the parts and hooks their events; after that clicks go
 * through Step, scroll events through ScrollCallback, and both can end in UpdateArrows. LateUpdate
 * watches the content height and sends the view back to the top when it changes.
 */
#include "minigames/common/SrollViewController.h"

#include <algorithm>

#include "engine/Delegate.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/TemplateRefs.h"

namespace Minigame {

void SrollViewController::Bind() {
    scroll = gameObject()->GetComponent<engine::ui::ScrollRect>();
    // The search for the arrows starts at the parent, so siblings of the scroll view are found
    // too; with no parent it starts at this object.
    engine::Transform* parent = transform().parent();
    engine::GameObject* root = parent ? parent->gameObject() : gameObject();
    upArrow = engine::ui::TemplateRefs::FindByName(root, "upArrow");
    downArrow = engine::ui::TemplateRefs::FindByName(root, "downArrow");
    if (engine::ui::ScrollRect* s = scroll.Get())
        s->onValueChanged.Add(ENGINE_DELEGATE(void(engine::Vector2), this, ScrollCallback));
    for (auto [arrow, up] : {std::pair{upArrow.Get(), true}, std::pair{downArrow.Get(), false}})
        if (auto* b = arrow ? arrow->GetComponent<engine::ui::Button>() : nullptr) {
            if (up) b->onClick.Add(ENGINE_DELEGATE(void(), this, OnUpClicked));
            else b->onClick.Add(ENGINE_DELEGATE(void(), this, OnDownClicked));
        }
}

void SrollViewController::Start() {
    if (engine::GameObject* up = upArrow.Get()) up->SetActive(false);
    if (engine::GameObject* down = downArrow.Get()) down->SetActive(true);
}

void SrollViewController::ResetToTop() {
    _offset = 0;
    engine::ui::ScrollRect* s = scroll.Get();
    if (s) s->SetNormalizedPosition({0, 1});
    // The margin absorbs float noise: content 300.0005 high in a view of 300 counts as fitting, so
    // the down arrow stays hidden.
    const bool longer = s && s->ContentBounds().height > s->ViewBounds().height + 1e-3f;
    if (engine::GameObject* up = upArrow.Get()) up->SetActive(false);
    if (engine::GameObject* down = downArrow.Get()) down->SetActive(longer);
}

void SrollViewController::LateUpdate() {
    engine::ui::ScrollRect* s = scroll.Get();
    if (!s) return;
    const float h = s->ContentBounds().height;
    // The new height is stored before the reset, so the view jumps to the top once per change and
    // not on each frame.
    if (h == contentHeight_) return;
    contentHeight_ = h;
    ResetToTop();
}

void SrollViewController::OnUpClicked() { Step(-offsetPerClick); }
void SrollViewController::OnDownClicked() { Step(offsetPerClick); }

void SrollViewController::Step(float delta) {
    // With offsetPerClick at 0.25, a down click at the top gives an offset of 0.25 and a view
    // position of 0.75; the clamp stops clicks at either end.
    _offset = std::clamp(_offset + delta, 0.f, 1.f);
    // The view counts from the bottom; the offset from the top.
    if (engine::ui::ScrollRect* s = scroll.Get()) s->SetNormalizedPosition({0, 1 - _offset});
    UpdateArrows(_offset);
}

void SrollViewController::ScrollCallback(engine::Vector2 value) {
    engine::ui::ScrollRect* s = scroll.Get();
    if (s && s->ContentBounds().height <= s->ViewBounds().height + 1e-3f) {
        // All of it in view: nothing to step to.
        if (engine::GameObject* up = upArrow.Get()) up->SetActive(false);
        if (engine::GameObject* down = downArrow.Get()) down->SetActive(false);
        return;
    }
    UpdateArrows(1 - value.y);
}

void SrollViewController::UpdateArrows(float v) {
    if (engine::GameObject* up = upArrow.Get()) up->SetActive(v > 0);
    if (engine::GameObject* down = downArrow.Get()) down->SetActive(v < 1);
}

}  // namespace Minigame

/*
 * Brings a ScrollRect on the same object to rest on whole pages. The end of a drag or a call to
 * GoToPage chooses page_, and LateUpdate then eases the scroll position towards it while snapping_
 * is set. Page 0 sits at horizontal position 0 but at vertical position 1, so the conversions
 * between page and position flip the vertical axis.
 */
#include "engine/ui/ScrollSnap.h"

#include <cmath>

#include "engine/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine::ui {

ScrollRect* ScrollSnap::scroll() const { return GetComponent<ScrollRect>(); }

bool ScrollSnap::Horizontal() const {
    ScrollRect* sr = scroll();
    return !sr || sr->horizontal;
}

// A positive pageCount wins; otherwise the active children of the content count as pages, leaving
// out those already marked for destruction.
int ScrollSnap::Pages() const {
    if (pageCount > 0) return pageCount;
    ScrollRect* sr = scroll();
    RectTransform* c = sr ? sr->content.Get() : nullptr;
    if (!c) return 0;
    int n = 0;
    for (Transform* t : c->transform().children())
        if (t->gameObject()->activeSelf() && !t->gameObject()->IsDestroyMarked()) ++n;
    return n;
}

float ScrollSnap::PageNormalized(int page) const {
    int pages = Pages();
    // With one page or none the division below would be by zero, so the start position is
    // returned. Of 5 pages, page 1 lies at 0.25 horizontally and at 0.75 vertically.
    if (pages <= 1) return Horizontal() ? 0.0f : 1.0f;
    float f = static_cast<float>(page) / static_cast<float>(pages - 1);
    return Horizontal() ? f : 1 - f;
}

int ScrollSnap::NearestPage() const {
    ScrollRect* sr = scroll();
    int pages = Pages();
    if (!sr || pages <= 1) return 0;
    Vector2 n = sr->normalizedPosition();
    float f = Horizontal() ? n.x : 1 - n.y;
    return std::clamp(static_cast<int>(std::lround(f * static_cast<float>(pages - 1))), 0, pages - 1);
}

void ScrollSnap::GoToPage(int page, bool animate) {
    ScrollRect* sr = scroll();
    int pages = Pages();
    if (!sr || pages <= 0) return;
    page = std::clamp(page, 0, pages - 1);
    if (page != page_) {
        page_ = page;
        onPageChanged.Invoke(page_);
    }
    sr->StopMovement();
    if (animate) {
        snapping_ = true;
    } else {
        snapping_ = false;
        if (Horizontal())
            sr->SetHorizontalNormalizedPosition(PageNormalized(page_));
        else
            sr->SetVerticalNormalizedPosition(PageNormalized(page_));
    }
}

void ScrollSnap::OnBeginDrag(PointerEventData& e) {
    snapping_ = false;
    dragStart_ = e.position;
}

void ScrollSnap::OnEndDrag(PointerEventData& e) {
    ScrollRect* sr = scroll();
    if (!sr || e.button != 0) return;
    int target = NearestPage();
    Vector2 d = e.position - dragStart_;
    float forward = Horizontal() ? -d.x : -d.y;
    RectTransform* view = sr->viewRect();
    Rect screen = view ? view->GetScreenRect() : Rect{};
    float pageSize = Horizontal() ? screen.width : screen.height;
    // A swipe too short to change the nearest page still turns one page if it is longer than
    // swipeFraction of the view. GoToPage clamps a step past either end.
    if (target == page_ && pageSize > 0 && std::fabs(forward) > swipeFraction * pageSize)
        target = page_ + (forward > 0 ? 1 : -1);
    GoToPage(target, true);
}

void ScrollSnap::LateUpdate() {
    ScrollRect* sr = scroll();
    if (!snapping_ || !sr) return;
    sr->StopMovement();
    const bool h = Horizontal();
    float cur = h ? sr->horizontalNormalizedPosition() : sr->verticalNormalizedPosition();
    float target = PageNormalized(page_);
    // Exponential easing keeps the speed independent of the frame rate, and unscaled time keeps it
    // independent of the game's time scale.
    float k = 1 - std::exp(-snapSpeed * Time::unscaledDeltaTime());
    float next = cur + (target - cur) * k;
    Rect cb = sr->ContentBounds(), vb = sr->ViewBounds();
    float hidden = h ? cb.width - vb.width : cb.height - vb.height;
    // The remaining fraction is turned into a distance over the hidden content; below half a unit
    // the position lands exactly and easing ends.
    if (std::fabs(next - target) * std::max(hidden, 1.0f) < 0.5f) {
        next = target;
        snapping_ = false;
    }
    if (h)
        sr->SetHorizontalNormalizedPosition(next);
    else
        sr->SetVerticalNormalizedPosition(next);
}

}  // namespace engine::ui

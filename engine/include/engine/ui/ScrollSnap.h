#pragma once
// Pages on a scroll rect: after a drag the content settles on the nearest page (or the
// next one in the swipe's direction); next, previous and go-to move by pages.
#include "engine/Component.h"
#include "engine/Delegate.h"
#include "engine/ui/PointerEventData.h"

namespace engine::ui {

class ScrollRect;

class ScrollSnap final : public Component, public IBeginDragHandler, public IEndDragHandler {
public:
    int pageCount = -1;          // -1: the content's active children
    float snapSpeed = 12;        // per second, exponential approach
    float swipeFraction = 0.15f; // of a page: a shorter drag falls back to the nearest page
    Event<void(int)> onPageChanged;

    int currentPage() const { return page_; }
    int Pages() const;
    void NextPage() { GoToPage(page_ + 1); }
    void PreviousPage() { GoToPage(page_ - 1); }
    void GoToPage(int page, bool animate = true);
    bool isSnapping() const { return snapping_; }

    void OnBeginDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;

protected:
    void LateUpdate() override;

private:
    ScrollRect* scroll() const;
    bool Horizontal() const;
    float PageNormalized(int page) const;
    int NearestPage() const;
    int page_ = 0;
    bool snapping_ = false;
    Vector2 dragStart_{};
};

}  // namespace engine::ui

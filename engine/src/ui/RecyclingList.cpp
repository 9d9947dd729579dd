/*
 * Shows count_ items through cells that exist only for the lines in view. UpdateCells sizes the
 * content, derives the visible index range from the scroll bounds, moves cells outside it to
 * spare_, and fills the gaps from spare_ or createItem. A line is a row in a vertical list and a
 * column in a horizontal one, and holds constraintCount items. A cell is bound when it takes on an
 * index, and Refresh binds the current cells again.
 */
#include "engine/ui/RecyclingList.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine::ui {

ScrollRect* RecyclingList::scroll() const { return GetComponent<ScrollRect>(); }

int RecyclingList::Lines() const {
    int cols = std::max(1, constraintCount);
    // Rounds up so that a partly filled line counts: 7 items in 3 columns make 3 lines, and 0
    // items make none.
    return (count_ + cols - 1) / cols;
}

void RecyclingList::Start() { UpdateCells(); }

void RecyclingList::ApplyContentSize() {
    ScrollRect* sr = scroll();
    RectTransform* content = sr ? sr->content.Get() : nullptr;
    if (!content) return;
    const bool vertical = direction == Direction::Vertical;
    const int lines = Lines();
    const int cols = std::max(1, constraintCount);
    // Gaps lie only between lines: 3 lines of 50 with spacing 10 and padding 5 + 5 give 150 + 20 +
    // 10 = 180. The max keeps an empty list from getting a negative gap.
    float mainLen = static_cast<float>(lines) * (vertical ? itemSize.y : itemSize.x) +
                    static_cast<float>(std::max(0, lines - 1)) * (vertical ? spacing.y : spacing.x) +
                    (vertical ? padding.top + padding.bottom : padding.left + padding.right);
    float crossLen = static_cast<float>(cols) * (vertical ? itemSize.x : itemSize.y) +
                     static_cast<float>(cols - 1) * (vertical ? spacing.x : spacing.y) +
                     (vertical ? padding.left + padding.right : padding.top + padding.bottom);
    Vector2 ap = content->anchoredPosition();
    if (vertical) {
        // The anchors span the parent's width, so a cross delta of 0 matches that width, while
        // mainLen is the height outright.
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0, 1});
        content->SetSizeDelta({0, mainLen});
        (void)crossLen;
    } else {
        content->SetAnchors({0, 0}, {0, 1});
        content->SetPivot({0, 1});
        content->SetSizeDelta({mainLen, 0});
    }
    content->SetAnchoredPosition(ap);
}

void RecyclingList::PlaceCell(GameObject* go, int index) {
    RectTransform* rt = go->GetOrAddComponent<RectTransform>();
    const int cols = std::max(1, constraintCount);
    const int line = index / cols, col = index % cols;
    float x, y;
    if (direction == Direction::Vertical) {
        x = padding.left + static_cast<float>(col) * (itemSize.x + spacing.x);
        y = padding.top + static_cast<float>(line) * (itemSize.y + spacing.y);
    } else {
        x = padding.left + static_cast<float>(line) * (itemSize.x + spacing.x);
        y = padding.top + static_cast<float>(col) * (itemSize.y + spacing.y);
    }
    // Cells hang from the content's top left corner, where y points up, hence the minus sign.
    rt->Set({0, 1}, {0, 1}, {0, 1}, {x, -y}, itemSize);
}

GameObject* RecyclingList::CellFor(int index) const {
    for (auto& c : cells_)
        if (c.index == index) return c.go.Get();
    return nullptr;
}

void RecyclingList::UpdateCells() {
    ScrollRect* sr = scroll();
    RectTransform* content = sr ? sr->content.Get() : nullptr;
    if (!content) return;
    ApplyContentSize();
    const bool vertical = direction == Direction::Vertical;
    Rect vb = sr->ViewBounds(), cb = sr->ContentBounds();
    // The distance scrolled from the content's start, positive once the start has left the view.
    float offset = vertical ? cb.yMax() - vb.yMax() : vb.xMin() - cb.xMin();
    float viewLen = vertical ? vb.height : vb.width;
    float step = vertical ? itemSize.y + spacing.y : itemSize.x + spacing.x;
    float padStart = vertical ? padding.top : padding.left;
    const int cols = std::max(1, constraintCount);
    const int lines = Lines();
    // With both at -1 no index is in range, so an empty list puts away all its cells below.
    first_ = last_ = -1;
    if (count_ > 0 && step > 0 && viewLen > 0) {
        int firstLine = static_cast<int>(std::floor((offset - padStart) / step));
        int lastLine = static_cast<int>(std::floor((offset + viewLen - padStart - 1e-3f) / step));
        firstLine = std::max(0, firstLine);
        lastLine = std::min(lines - 1, lastLine);
        if (lastLine >= firstLine) {
            first_ = firstLine * cols;
            // The last line may be short: 7 items in 3 columns end at index 6, not 8.
            last_ = std::min(count_ - 1, (lastLine + 1) * cols - 1);
        }
    }
    // Cells out of view become spares.
    for (auto it = cells_.begin(); it != cells_.end();) {
        GameObject* go = it->go.Get();
        // A cell whose object is gone is dropped, not kept as a spare.
        if (!go) {
            it = cells_.erase(it);
            continue;
        }
        if (it->index < first_ || it->index > last_) {
            go->SetActive(false);
            spare_.push_back(it->go);
            it = cells_.erase(it);
        } else {
            ++it;
        }
    }
    if (first_ < 0) return;
    for (int i = first_; i <= last_; ++i) {
        if (CellFor(i)) continue;
        GameObject* go = nullptr;
        // Spares can have died while waiting, so dead ones are discarded until a live one turns
        // up.
        while (!spare_.empty() && !go) {
            go = spare_.back().Get();
            spare_.pop_back();
        }
        if (go) {
            go->SetActive(true);
        } else {
            if (!createItem) {
                if (!warned_) log::Error("RecyclingList '{}': no createItem callback", gameObject()->name());
                warned_ = true;
                return;
            }
            go = createItem(&content->transform());
            // The index stays without a cell, so the next UpdateCells tries it again.
            if (!go) continue;
            if (go->transform().parent() != &content->transform()) go->transform().SetParent(&content->transform(), false);
        }
        PlaceCell(go, i);
        cells_.push_back({go, i});
        if (bindItem) bindItem(go, i);
    }
}

void RecyclingList::SetItemCount(int n) {
    count_ = std::max(0, n);
    // UpdateCells binds only cells that are new to their index, so Refresh must follow for those
    // that stayed. New cells get bound twice, which bindItem has to tolerate.
    UpdateCells();
    Refresh();
}

void RecyclingList::Refresh() {
    if (!bindItem) return;
    for (auto& c : cells_)
        if (GameObject* go = c.go.Get()) bindItem(go, c.index);
}

void RecyclingList::ScrollToIndex(int index) {
    ScrollRect* sr = scroll();
    RectTransform* content = sr ? sr->content.Get() : nullptr;
    if (!content || count_ == 0) return;
    // Must come first, because total below is read from the size set here.
    ApplyContentSize();
    index = std::clamp(index, 0, count_ - 1);
    const bool vertical = direction == Direction::Vertical;
    const int line = index / std::max(1, constraintCount);
    float step = vertical ? itemSize.y + spacing.y : itemSize.x + spacing.x;
    float padStart = vertical ? padding.top : padding.left;
    Rect vb = sr->ViewBounds();
    float viewLen = vertical ? vb.height : vb.width;
    float total = vertical ? content->sizeDelta().y : content->sizeDelta().x;
    float offset = std::clamp(padStart + static_cast<float>(line) * step, 0.0f, std::max(0.0f, total - viewLen));
    Vector2 ap = content->anchoredPosition();
    // Scrolling forward moves vertical content up and horizontal content left, hence the opposite
    // signs.
    if (vertical)
        ap.y = offset;
    else
        ap.x = -offset;
    content->SetAnchoredPosition(ap);
    // Leftover inertia would otherwise carry the content away from the target.
    sr->StopMovement();
    UpdateCells();
}

}  // namespace engine::ui

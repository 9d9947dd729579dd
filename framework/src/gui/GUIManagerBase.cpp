/*
 * Shows, hides and queries screens through a list of handlers addressed by index. Popups can
 * instead go through a queue: the first is shown at once, later ones wait with their parameters,
 * and hiding through HideGUIQueue brings up the next. Where Announced accepts the index, a
 * ShowGUIPreBehavior event goes out before a screen is shown and after it is told to hide. Closing
 * everything empties both queues, so no waiting popup survives it.
 */
#include "framework/gui/GUIManagerBase.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/ui/Canvas.h"
#include "framework/events/QmEventMgr.h"

// A bad index or a destroyed handler gives null without a log, so callers can pass any int and
// need only a null check.
GUIHandlerBase* GUIManagerBase::Handler(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= listHandler.size()) return nullptr;
    GUIHandlerBase* h = listHandler[static_cast<size_t>(index)].Get();
    return engine::IsAlive(h) ? h : nullptr;
}

// For loops whose i is already within listHandler: there is no range check, and dead entries are
// logged.
GUIHandlerBase* GUIManagerBase::Entry(size_t i) const {
    GUIHandlerBase* h = listHandler[i].Get();
    if (!engine::IsAlive(h)) {
        engine::log::Warn("GUIManager:: listHandler entry {} is empty, skipped", i);
        return nullptr;
    }
    return h;
}

void GUIManagerBase::Announce(bool isOpen) {
    QmEventMgr::Action(QMClient::QMMessage::ShowGUIPreBehavior{isOpen});
}

void GUIManagerBase::ShowGUI(int index, const GUIParams& parameter) {
    GUIHandlerBase* h = Handler(index);
    if (!h) return;
    if (Announced(index)) Announce(true);
    // The handler is looked up again because code reacting to the announcement may have destroyed
    // it.
    if ((h = Handler(index))) h->Show(parameter);
}

void GUIManagerBase::HideGUI(int index, const GUIParams& parameter) {
    // The index leaves the shown queue even when its handler is gone, since otherwise ShowGUIQueue
    // would keep parking new popups.
    auto it = std::find(popupQueueShowed.begin(), popupQueueShowed.end(), index);
    if (it != popupQueueShowed.end()) popupQueueShowed.erase(it);
    GUIHandlerBase* h = Handler(index);
    if (!h) return;
    h->Hide(parameter);
    if (Announced(index)) Announce(false);
}

void GUIManagerBase::ShowGUIQueue(int index, const GUIParams& parameter) {
    if (popupQueueShowed.empty()) {
        popupQueueShowed.push_back(index);
        if (Announced(index)) Announce(true);
        ShowGUI(index, parameter);
    } else {
        popupQueues.push_back({index, parameter});
    }
}

void GUIManagerBase::HideGUIQueue(int index, const GUIParams& parameter) {
    HideGUI(index, parameter);
    if (popupQueues.empty()) return;
    PopupQueueData next = std::move(popupQueues.front());
    popupQueues.pop_front();
    // Marked as shown before ShowGUI runs, so a popup requested while this one opens is parked
    // rather than shown on top.
    popupQueueShowed.push_back(next.Index);
    ShowGUI(next.Index, next.Datas);
    if (Announced(index)) Announce(false);
}

void GUIManagerBase::CloseAllExcept(int exceptIndex) {
    popupQueues.clear();
    popupQueueShowed.clear();
    for (size_t i = 0; i < listHandler.size(); ++i) {
        if (static_cast<int>(i) == exceptIndex) continue;
        GUIHandlerBase* h = Entry(i);
        if (h && (h->status == GUIStatus::Showing || h->status == GUIStatus::Showed)) h->Hide({});
    }
}

void GUIManagerBase::CloseAll() { CloseAllExcept(-1); }

void GUIManagerBase::CloseAll(int exceptIndex) { CloseAllExcept(exceptIndex); }

bool GUIManagerBase::IsShowed(int index) const {
    GUIHandlerBase* h = Handler(index);
    return h && h->IsShowed();
}

bool GUIManagerBase::IsGUIOnTop(std::string_view guiName) const {
    if (guiName.empty()) return false;
    int order = 0;
    for (size_t i = 0; i < listHandler.size(); ++i) {
        GUIHandlerBase* h = Entry(i);
        if (!h || h->guiName != guiName) continue;
        engine::ui::Canvas* c = h->guiCanvas.Get();
        order = engine::IsAlive(c) ? c->sortingOrder : 0;
    }
    int top = 0;
    for (size_t i = 0; i < listHandler.size(); ++i) {
        GUIHandlerBase* h = Entry(i);
        if (!h || !h->IsShowed() || !h->processBackKey) continue;
        engine::ui::Canvas* c = h->guiCanvas.Get();
        if (engine::IsAlive(c)) top = std::max(top, c->sortingOrder);
    }
    // With back-key screens showing at sorting orders 10 and 30, top is 30 and only a screen whose
    // canvas is at 30 passes. Screens with processBackKey off do not raise top.
    if (order != top) return false;
    engine::log::Info("--layer gui on top : {}", order);
    return true;
}

bool GUIManagerBase::IsGUI(int index, const GUIBase* view) const {
    GUIHandlerBase* h = Handler(index);
    return h && view && view->handler.Get() == h;
}

bool GUIManagerBase::HasGUIShowed() const {
    for (size_t i = 0; i < listHandler.size(); ++i) {
        GUIHandlerBase* h = Entry(i);
        if (h && h->IsShowed()) return true;
    }
    return false;
}

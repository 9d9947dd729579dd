#pragma once
// The screen manager: owns the controllers of every screen in a list indexed by GUIName,
// opens and closes screens by id, queues popups so they appear one at a time, and tells
// the views which of them is on top for the back key. Openings and closings are announced
// with ShowGUIPreBehavior, except for the loading (0) and ad-loading (10) screens.
#include <deque>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "framework/gui/GUIHandlerBase.h"
#include "framework/gui/GUITypes.h"
#include "framework/gui/GuiSingletonMono.h"

enum class EScreenType { Portrait = 0, Landscape = 1 };

class GUIManagerBase : public GFramework::GUI::SingletonMono<GUIManagerBase> {
public:
    struct PopupQueueData {
        int Index = 0;
        GUIParams Datas;
    };

    engine::Ref<engine::Component> guiCamera;
    engine::Ref<engine::Component> eventSystem;
    EScreenType ScreenType = EScreenType::Landscape;
    std::vector<engine::Ref<GUIHandlerBase>> listHandler;
    std::deque<PopupQueueData> popupQueues;
    std::vector<int> popupQueueShowed;

    void ShowGUI(int index, const GUIParams& parameter = {});
    void HideGUI(int index, const GUIParams& parameter = {});
    void ShowGUIQueue(int index, const GUIParams& parameter = {});
    void HideGUIQueue(int index, const GUIParams& parameter = {});
    virtual void CloseAll();
    // Everything but the screen at exceptIndex.
    virtual void CloseAll(int exceptIndex);

    bool IsShowed(int index) const;
    template <class T>
    T* GetGUI(int index) const {
        GUIHandlerBase* h = Handler(index);
        return h ? h->GetGUI<T>() : nullptr;
    }
    bool IsGUIOnTop(std::string_view guiName) const;
    bool IsGUI(int index, const GUIBase* view) const;
    template <class T>
    T* GetHandler(int index) const {
        if (index < 0 || static_cast<size_t>(index) >= listHandler.size()) return nullptr;
        return dynamic_cast<T*>(listHandler[static_cast<size_t>(index)].Get());
    }
    bool HasGUIShowed() const;

    // The alive controller of a valid id, else nothing.
    GUIHandlerBase* Handler(int index) const;

private:
    static bool Announced(int index) { return index != 0 && index != 10; }
    static void Announce(bool isOpen);
    // The entry, or nothing with a log line when the entry is empty.
    GUIHandlerBase* Entry(size_t i) const;
    void CloseAllExcept(int exceptIndex);
};

namespace fw {
// The live screen manager, or nothing (a read never creates one).
inline GUIManagerBase* Gui() { return GUIManagerBase::instance(); }
}  // namespace fw

#pragma once
// Parameters of the common message box (GUI_MessagePopupHandler): localised title and message
// keys, whether OK closes it, and the close and OK actions (a close button shows only with a
// close action). The popup's view names it as its Data.
#include <functional>
#include <string>

struct MessagePopupData {
    std::string TitleId;
    std::string MessageId;
    bool AutoClose = true;
    std::function<void()> OnCloseAction;
    std::function<void()> OnOkAction;
};

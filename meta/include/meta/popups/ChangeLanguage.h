#pragma once
// The language screen (GUI_ChangeLanguageHandler): one row per game locale, the saved one
// ticked. A click highlights a row; OK saves the highlighted language and applies it at
// once; close and the back key leave everything as it was.
#include <functional>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "framework/gui/GUIBase.h"
#include "meta/popups/LanguageChild.h"

namespace engine {
class Transform;
}

class ChangeLanguage : public GUIBase {
public:
    engine::Ref<engine::GameObject> content;  // the rows' container
    // Builds one row under the container; the "LanguageChild" template unless replaced.
    std::function<engine::GameObject*(engine::Transform* parent)> childTemplate;
    std::vector<engine::Ref<LanguageChild>> childList;
    engine::Ref<LanguageChild> childSelected;

    bool Show(const GUIParams& parameter) override;
    void OnChildAction(LanguageChild* child);
    void OnOkeClicked();
    void OnCloseClicked();
    void OnBackKeyAndroid() override;

    // Finds content, btnOk and btnClose in the screen's template; throws naming the
    // missing elements.
    void BindRefs();

private:
    LanguageChild* RowAt(size_t index);
    void HideScreen();
};

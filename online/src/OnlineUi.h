#pragma once
// The screens, texts and clicks the online layer uses, in one place.
#include <functional>
#include <string>

#include "engine/GameObject.h"
#include "framework/gui/GUITypes.h"

namespace engine::ui {
class Text;
}

namespace online::ui {
void Show(int id, const GUIParams& parameters = {});
void Hide(int id);
bool IsShowed(int id);
void CloseAll();
void ShowLoadingAds();
void HideLoadingAds();
// The common message box with a warning title; onOk runs when it is closed either way.
void ShowWarning(const std::string& messageKey, std::function<void()> onOk = nullptr);
// The localised text of a key, "{0}" replaced by arg when given.
std::string Text(const std::string& key);
std::string Format(const std::string& key, const std::string& arg);
// Writes a localised key into a text (kept up to date when the language changes).
void SetKey(engine::ui::Text* text, const std::string& key);
// Writes literal text, dropping any localisation binding the text had.
void SetPlain(engine::ui::Text* text, const std::string& value);
// A peer's name for display: control characters dropped, at most 24 code points.
std::string SafeName(const std::string& name);
}  // namespace online::ui

namespace engine::ui {
class InputField;
}

namespace online::ui {
// The name typed into a field: trimmed; an empty one puts the saved name back. Saves it
// through the data service and answers what was kept.
std::string CommitPlayerName(engine::ui::InputField* field, const std::string& typed);
// Opens the shop on a tab (0 fish, 1 blades).
void OpenShop(int shopIndex);
// The saved record's name and rank text ("{0}" of the ladder index + 1).
std::string SavedPlayerName();
std::string RankText();
}  // namespace online::ui

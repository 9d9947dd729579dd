#pragma once
// LocalizedText for text drawn in the world: puts the localised string of a table entry into
// the draw::TextMesh on the same object when enabled and again whenever the display language
// changes, and sets its language so CN, JA and KO draw with the CJK face.
//
//   LocalizedTextMesh::Bind(*banner, "ID_GUI_MINIGAME_WIN");
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine::draw {
class TextMesh;
}

class LocalizedTextMesh : public engine::Component {
public:
    std::string table = "Localizatiion";
    std::string key;

    // Gets or adds the component on the text's object and binds it to the key.
    static LocalizedTextMesh* Bind(engine::draw::TextMesh& text, std::string key);

    // Looks the entry up again and writes it.
    void RefreshString();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Subscribe(bool on);
    bool subscribed_ = false;
};

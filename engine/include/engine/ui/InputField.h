#pragma once
// Editable single-line text: focus by click, typed text from the keyboard, a character
// limit and content type, onValueChanged per edit and onEndEdit when Enter ends editing
// (or focus leaves, or Escape reverts).
#include <string>

#include "engine/Delegate.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Text;
class Image;

class InputField final : public Selectable, public IPointerClickHandler, public IKeyboardHandler {
public:
    enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric };

    Ref<Text> textComponent;
    Ref<Graphic> hint;
    int characterLimit = 0;  // code points; 0: no limit
    ContentType contentType = ContentType::Standard;
    Color caretColor{0.2f, 0.2f, 0.2f, 1};
    float caretWidth = 3;
    Event<void(const std::string&)> onValueChanged;
    Event<void(const std::string&)> onEndEdit;

    const std::string& text() const { return text_; }
    void SetText(const std::string& s) { Set(s, true); }
    void SetTextWithoutNotify(const std::string& s) { Set(s, false); }
    bool isFocused() const { return focused_; }
    int caretPosition() const { return caret_; }
    void SetCaretPosition(int p);
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerClick(PointerEventData& e) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnKey(UIKey key) override;
    void OnTextInput(const std::string& utf8) override;
    bool WantsKeyboard() const override { return focused_; }

    // Whether a code point may go in at a caret position of the current text.
    bool Accepts(char32_t cp, int at) const;

protected:
    void Start() override { UpdateLabel(); }
    void LateUpdate() override;
    void OnDisable() override;

private:
    void Set(const std::string& s, bool notify);
    void UpdateLabel();
    void EndEdit();
    std::string text_;
    std::string original_;
    int caret_ = 0;
    bool focused_ = false;
    float blinkStart_ = 0;
    Ref<Image> caretImage_;
};

}  // namespace engine::ui

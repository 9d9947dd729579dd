/*
 * Edits text one code point at a time and mirrors it to a label, a hint shown while the text is
 * empty, and a blinking caret. Focus starts in ActivateInputField, which saves the text for Escape
 * to restore, and ends through EndEdit or OnDisable, which both raise onEndEdit. Keys and typed
 * text are ignored without focus. caret_ counts code points, so it must go through utf8::Offset
 * before it is used as a byte position.
 */
#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextEstimator.h"
#include "engine/ui/UISystem.h"

namespace engine::ui {

bool InputField::Accepts(char32_t cp, int at) const {
    if (cp < 0x20 || cp == 0x7F) return false;
    switch (contentType) {
        case ContentType::Standard:
            return true;
        case ContentType::IntegerNumber:
            // A digit placed before an existing minus would leave the sign inside the number, so
            // it is refused.
            if (cp >= '0' && cp <= '9') return !(at == 0 && !text_.empty() && text_[0] == '-');
            return cp == '-' && at == 0 && (text_.empty() || text_[0] != '-');
        case ContentType::DecimalNumber:
            if (cp >= '0' && cp <= '9') return !(at == 0 && !text_.empty() && text_[0] == '-');
            if (cp == '-') return at == 0 && (text_.empty() || text_[0] != '-');
            return cp == '.' && text_.find('.') == std::string::npos;
        case ContentType::Alphanumeric:
            return (cp >= '0' && cp <= '9') || (cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z');
    }
    return false;
}

void InputField::Set(const std::string& s, bool notify) {
    // Keep only what the content type and limit allow.
    std::string old = std::move(text_);
    // Rebuilt from empty because Accepts judges each character against the text kept so far: 1-2
    // as an integer becomes 12. The clear is needed since a moved-from string has an unspecified
    // value.
    text_.clear();
    int n = 0;
    for (size_t i = 0; i < s.size();) {
        char32_t cp = utf8::Next(s, i);
        if (characterLimit > 0 && n >= characterLimit) break;
        if (!Accepts(cp, n)) continue;
        utf8::Append(text_, cp);
        ++n;
    }
    // During an edit the caret keeps its place unless the new text is shorter; without focus it
    // goes to the end.
    caret_ = std::min(caret_, n);
    if (!focused_) caret_ = n;
    UpdateLabel();
    if (notify && text_ != old) onValueChanged.Invoke(text_);
}

void InputField::SetCaretPosition(int p) {
    caret_ = std::clamp(p, 0, static_cast<int>(utf8::Length(text_)));
    blinkStart_ = static_cast<float>(Time::unscaledTime());
}

void InputField::ActivateInputField() {
    if (!IsInteractable()) return;
    if (UISystem::Instance().selected() != gameObject()) UISystem::Instance().SetSelected(gameObject());
    // Tested after selecting: if that call reached OnSelect, this method has already run once and
    // the setup must not be repeated.
    if (focused_) return;
    focused_ = true;
    original_ = text_;
    caret_ = static_cast<int>(utf8::Length(text_));
    blinkStart_ = static_cast<float>(Time::unscaledTime());
    UpdateLabel();
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    EndEdit();
}

void InputField::EndEdit() {
    // Cleared before the event, so a handler that calls DeactivateInputField does not end the edit
    // a second time.
    focused_ = false;
    UpdateLabel();
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData& e) {
    if (e.button != 0) return;
    ActivateInputField();
}

void InputField::OnSelect() {
    Selectable::OnSelect();
    ActivateInputField();
}

void InputField::OnDeselect() {
    Selectable::OnDeselect();
    DeactivateInputField();
}

void InputField::OnDisable() {
    if (focused_) {
        // Focus is dropped before the base call, so a deselect arriving later cannot raise
        // onEndEdit again.
        focused_ = false;
        onEndEdit.Invoke(text_);
    }
    if (Image* c = caretImage_.Get()) c->SetEnabled(false);
    Selectable::OnDisable();
}

void InputField::OnKey(UIKey key) {
    if (!focused_) return;
    const int len = static_cast<int>(utf8::Length(text_));
    switch (key) {
        case UIKey::Return:
        case UIKey::KeypadEnter:
            EndEdit();
            return;
        case UIKey::Escape: {
            std::string before = text_;
            text_ = original_;
            caret_ = static_cast<int>(utf8::Length(text_));
            // Listeners hear of the restored value before onEndEdit, and EndEdit then refreshes
            // the label.
            if (text_ != before) onValueChanged.Invoke(text_);
            EndEdit();
            return;
        }
        case UIKey::Backspace:
            if (caret_ > 0) {
                // A code point can take several bytes, so the erased range runs between two
                // offsets: removing a two-byte character after one ASCII letter erases bytes 1 and
                // 2.
                size_t a = utf8::Offset(text_, static_cast<size_t>(caret_ - 1));
                size_t b = utf8::Offset(text_, static_cast<size_t>(caret_));
                text_.erase(a, b - a);
                --caret_;
                UpdateLabel();
                onValueChanged.Invoke(text_);
            }
            break;
        case UIKey::Delete:
            if (caret_ < len) {
                size_t a = utf8::Offset(text_, static_cast<size_t>(caret_));
                size_t b = utf8::Offset(text_, static_cast<size_t>(caret_ + 1));
                text_.erase(a, b - a);
                UpdateLabel();
                onValueChanged.Invoke(text_);
            }
            break;
        case UIKey::Left: caret_ = std::max(0, caret_ - 1); break;
        case UIKey::Right: caret_ = std::min(len, caret_ + 1); break;
        case UIKey::Home: caret_ = 0; break;
        case UIKey::End: caret_ = len; break;
        case UIKey::Tab: break;
    }
    // Restarting the blink makes the caret show right after a key. Return, KeypadEnter and Escape
    // have already left the method.
    blinkStart_ = static_cast<float>(Time::unscaledTime());
}

void InputField::OnTextInput(const std::string& s) {
    if (!focused_) return;
    bool changed = false;
    for (size_t i = 0; i < s.size();) {
        char32_t cp = utf8::Next(s, i);
        int len = static_cast<int>(utf8::Length(text_));
        if (characterLimit > 0 && len >= characterLimit) break;
        // A refused character is skipped and the rest of the input still gets its turn, whereas
        // reaching the limit ends the loop.
        if (!Accepts(cp, caret_)) continue;
        std::string enc;
        utf8::Append(enc, cp);
        text_.insert(utf8::Offset(text_, static_cast<size_t>(caret_)), enc);
        ++caret_;
        changed = true;
    }
    // Input with nothing accepted raises no event; otherwise a single event covers the whole
    // string.
    if (!changed) return;
    blinkStart_ = static_cast<float>(Time::unscaledTime());
    UpdateLabel();
    onValueChanged.Invoke(text_);
}

void InputField::UpdateLabel() {
    if (Text* t = textComponent.Get()) t->text = text_;
    if (Graphic* p = hint.Get()) p->SetEnabled(text_.empty());
}

void InputField::LateUpdate() {
    Text* t = textComponent.Get();
    if (!t) return;
    Image* caret = caretImage_.Get();
    if (!focused_) {
        if (caret) caret->SetEnabled(false);
        return;
    }
    // The caret is created on the first focused update that finds none, as a child of the label
    // whose rect it is placed in.
    if (!caret) {
        GameObject* go = GameObject::Create("Caret", &t->transform());
        go->AddComponent<RectTransform>();
        caret = go->AddComponent<Image>();
        caret->raycastTarget = false;
        caretImage_ = caret;
    }
    float since = static_cast<float>(Time::unscaledTime()) - blinkStart_;
    // Visible for the first half of each second, on unscaled time.
    caret->SetEnabled(std::fmod(since, 1.0f) < 0.5f);
    caret->color = caretColor;
    RectTransform* trt = RectTransform::Of(t->gameObject());
    RectTransform* crt = RectTransform::Of(caret->gameObject());
    if (!trt || !crt) return;
    Rect r = trt->rect();
    std::string prefix = text_.substr(0, utf8::Offset(text_, static_cast<size_t>(caret_)));
    float prefixW = t->MeasureString(prefix, t->fontSize, 0).x;
    float fullW = t->MeasureString(text_, t->fontSize, 0).x;
    Vector2 f = AnchorFraction(t->alignment);
    // Start of the aligned text plus the width before the caret: text 100 wide centred in a rect
    // of 200 starts 50 in, and a prefix of 30 puts the caret at 80.
    float x = r.x + (r.width - fullW) * f.x + prefixW;
    float h = TextEstimator::LineHeight(t->fontSize);
    float y = r.y + (r.height - h) * f.y + h / 2;
    // The anchors sit at the label's centre, so the position is given as an offset from that
    // centre.
    crt->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {x - r.center().x, y - r.center().y}, {caretWidth, h});
}

}  // namespace engine::ui

#pragma once
// Pointer events and the handler interfaces UI components implement to receive them.
// Positions are screen pixels with the top-left origin.
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine::ui {

struct PointerEventData {
    int pointerId = 0;
    int button = 0;                 // 0 left, 1 right, 2 middle
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    Vector2 scrollDelta;
    Ref<GameObject> hit;            // object under the pointer (the raycast target)
    Ref<GameObject> pointerPress;   // object that took the press
    Ref<GameObject> pointerDrag;    // object that takes the drag
    Ref<GameObject> pointerEnter;
    bool dragging = false;
    bool eligibleForClick = false;
    bool useDragThreshold = true;
    int clickCount = 0;
    bool used = false;
    void Use() { used = true; }
};

struct IPointerEnterHandler { virtual ~IPointerEnterHandler() = default; virtual void OnPointerEnter(PointerEventData&) = 0; };
struct IPointerExitHandler { virtual ~IPointerExitHandler() = default; virtual void OnPointerExit(PointerEventData&) = 0; };
struct IPointerDownHandler { virtual ~IPointerDownHandler() = default; virtual void OnPointerDown(PointerEventData&) = 0; };
struct IPointerUpHandler { virtual ~IPointerUpHandler() = default; virtual void OnPointerUp(PointerEventData&) = 0; };
struct IPointerClickHandler { virtual ~IPointerClickHandler() = default; virtual void OnPointerClick(PointerEventData&) = 0; };
// Before a drag can start: a handler may set useDragThreshold false to drag at once.
struct IInitializePotentialDragHandler {
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData&) = 0;
};
struct IBeginDragHandler { virtual ~IBeginDragHandler() = default; virtual void OnBeginDrag(PointerEventData&) = 0; };
struct IDragHandler { virtual ~IDragHandler() = default; virtual void OnDrag(PointerEventData&) = 0; };
struct IEndDragHandler { virtual ~IEndDragHandler() = default; virtual void OnEndDrag(PointerEventData&) = 0; };
struct IScrollHandler { virtual ~IScrollHandler() = default; virtual void OnScroll(PointerEventData&) = 0; };
struct ISelectHandler { virtual ~ISelectHandler() = default; virtual void OnSelect() = 0; };
struct IDeselectHandler { virtual ~IDeselectHandler() = default; virtual void OnDeselect() = 0; };

enum class UIKey { Return, KeypadEnter, Backspace, Delete, Left, Right, Home, End, Escape, Tab };
// Keys and typed text reach the selected object when it implements this.
struct IKeyboardHandler {
    virtual ~IKeyboardHandler() = default;
    virtual void OnKey(UIKey key) = 0;
    virtual void OnTextInput(const std::string& utf8) = 0;
    // True while it takes the keys (an input field being edited).
    virtual bool WantsKeyboard() const { return true; }
};

}  // namespace engine::ui

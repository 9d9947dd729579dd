/*
 * Reads and writes local positions for plain transforms and for RectTransforms, imitates tilting
 * by scaling, and moves a UI element onto another transform.
 */
#include "framework/gui/GUITransform.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

using engine::Vector3;

Vector3 GUITransform::LocalPosition(const engine::Transform& t) {
    if (auto* rt = engine::ui::RectTransform::Of(t.gameObject())) {
        engine::Vector2 p = rt->LocalPositionInParent();
        return {p.x, p.y, t.localPosition().z};
    }
    return t.localPosition();
}

void GUITransform::SetLocalPosition(engine::Transform& t, Vector3 p) {
    if (auto* rt = engine::ui::RectTransform::Of(t.gameObject())) {
        engine::Vector2 cur = rt->LocalPositionInParent();
        engine::Vector2 ap = rt->anchoredPosition();
        // The anchored position moves by the same delta as the local one: at anchored 10 and local
        // 50, a target of 70 gives 30.
        rt->SetAnchoredPosition({ap.x + (p.x - cur.x), ap.y + (p.y - cur.y)});
        t.SetLocalPosition({p.x, p.y, p.z});
        return;
    }
    t.SetLocalPosition(p);
}

void GUITransform::ApplyEulerAngles(engine::Transform& t, Vector3 euler, Vector3 restScale) {
    t.SetLocalRotation(euler.z);
    // Turns about x and y are imitated by a cosine scale: y = 60 halves the width, and past 90 the
    // scale turns negative, mirroring the element.
    float sx = std::cos(euler.y * engine::kDeg2Rad);
    float sy = std::cos(euler.x * engine::kDeg2Rad);
    t.SetLocalScale({restScale.x * sx, restScale.y * sy, restScale.z});
}

void GUITransform::PlaceOnto(engine::Transform& element, const engine::Transform& target) {
    auto* rt = engine::ui::RectTransform::Of(element.gameObject());
    engine::Transform* parent = element.parent();
    auto* parentRt = parent ? engine::ui::RectTransform::Of(parent) : nullptr;
    if (!rt || !parentRt) return;
    const engine::Rect pr = parentRt->rect();
    const engine::Vector3 local = parent->InverseTransformPoint(target.position());
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    // With both anchors at the parent's centre, the offset is measured from there: in a rect from
    // x = 0 with width 200, local 150 becomes 50.
    rt->SetAnchoredPosition({local.x - (pr.x + pr.width / 2), local.y - (pr.y + pr.height / 2)});
}

#pragma once
// The floating name tag of a fish: name text and country flag, placed by its renderer.
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine::draw {
class TextMesh;
class SpriteRenderer;
}  // namespace engine::draw

class FishName : public engine::Component {
public:
    engine::Ref<engine::GameObject> FishRenderer;  // the renderer's object that owns the tag
    engine::Ref<engine::draw::TextMesh> NameText;
    engine::Ref<engine::draw::SpriteRenderer> Flag;      // country flag
    engine::Ref<engine::draw::TextMesh> CountryText;     // country code on the flag

    void Init(const std::string& name, const std::string& country);
    // The first length - 2 characters and "..." when the name has length characters or
    // more; cut on whole characters (code points), never inside one.
    static std::string GetMaxNameStr(const std::string& name, int length);
    void SetActive(bool isActive);
    void SetColor(engine::Color color);
    void ReturnToPool();
};

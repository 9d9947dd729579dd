#pragma once
// Object layers by name (0..31) and the renderer-side hooks that walk a hierarchy.
#include <string>
#include <string_view>

namespace engine {

class GameObject;

// Renderers that have a sorting layer or can show only inside masks implement these.
class ISortingLayerTarget {
public:
    virtual ~ISortingLayerTarget() = default;
    virtual void SetSortingLayerName(std::string_view name) = 0;
};
class IMaskInteractionTarget {
public:
    virtual ~IMaskInteractionTarget() = default;
    virtual void SetVisibleInsideMask(bool insideOnly) = 0;
};

class Layers {
public:
    // Built in: 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water", 5 "UI";
    // other names get the next free index from 8 on when first asked; -1 when all are taken.
    static int NameToLayer(std::string_view name);
    static std::string LayerToName(int layer);
    static int Mask(std::string_view name) {
        int l = NameToLayer(name);
        return l < 0 ? 0 : 1 << l;
    }
    static void SetSortingLayerInChildren(GameObject* root, std::string_view sortingLayer);
    static void SetMaskInteractionInChildren(GameObject* root, bool insideOnly);
};

}  // namespace engine

/*
 * Keeps a drawable in the DrawSystem singleton's register while it is enabled, and stores its
 * sorting layer both by name and by looked-up value.
 */
#include "engine/draw/Drawable.h"

#include "engine/draw/DrawSystem.h"
#include "engine/draw/SortingLayers.h"

namespace engine::draw {

Drawable::~Drawable() { DrawSystem::Instance().Unregister(this); }

void Drawable::SetSortingLayer(std::string_view name) {
    sortingLayerName_ = std::string(name);
    sortingLayer_ = SortingLayers::Value(name);
}

void Drawable::OnEnable() { DrawSystem::Instance().Register(this); }
void Drawable::OnDisable() { DrawSystem::Instance().Unregister(this); }

}  // namespace engine::draw

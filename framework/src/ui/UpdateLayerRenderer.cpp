/*
 * Puts the object's mesh renderer, if it has one, on the configured sorting layer at start.
 */
#include "framework/ui/UpdateLayerRenderer.h"

#include "engine/GameObject.h"
#include "engine/draw/MeshRenderer.h"

void UpdateLayerRenderer::Start() {
    if (auto* renderer = GetComponent<engine::draw::MeshRenderer>()) renderer->SetSortingLayer(SortingLayerName);
}

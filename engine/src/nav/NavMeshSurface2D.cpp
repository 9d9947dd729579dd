/*
 * Owns one navigation mesh and makes it the active one once it is baked and the component is
 * enabled. Disabling or destroying the component clears the active slot only if it still holds
 * this mesh.
 */
#include "engine/nav/NavMeshSurface2D.h"

namespace engine {

NavMeshSurface2D::NavMeshSurface2D() : mesh_(std::make_unique<NavMesh2D>()) {}
NavMeshSurface2D::~NavMeshSurface2D() {
    if (NavMesh2D::Active() == mesh_.get()) NavMesh2D::SetActive(nullptr);
}

bool NavMeshSurface2D::Bake(const Rect& area, const std::vector<std::vector<Vector2>>& barriers,
                            const NavMeshBuildSettings& settings) {
    bool ok = mesh_->Bake(area, barriers, settings);
    // A mesh baked while disabled waits for OnEnable.
    if (ok && isActiveAndEnabled()) NavMesh2D::SetActive(mesh_.get());
    return ok;
}

void NavMeshSurface2D::OnEnable() {
    if (mesh_->IsBuilt()) NavMesh2D::SetActive(mesh_.get());
}

void NavMeshSurface2D::OnDisable() {
    if (NavMesh2D::Active() == mesh_.get()) NavMesh2D::SetActive(nullptr);
}

}  // namespace engine

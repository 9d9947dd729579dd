#pragma once
// Owns a baked navigation mesh and makes it the active one while enabled.
#include <memory>

#include "engine/Component.h"
#include "engine/nav/NavMesh2D.h"

namespace engine {

class NavMeshSurface2D final : public Component {
public:
    NavMeshSurface2D();
    ~NavMeshSurface2D() override;

    bool Bake(const Rect& area, const std::vector<std::vector<Vector2>>& barriers,
              const NavMeshBuildSettings& settings = {});
    NavMesh2D& mesh() { return *mesh_; }
    const NavMesh2D& mesh() const { return *mesh_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::unique_ptr<NavMesh2D> mesh_;
};

}  // namespace engine

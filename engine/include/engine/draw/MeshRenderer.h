#pragma once
// An arbitrary triangle mesh in local space.
#include <cstdint>
#include <vector>

#include "engine/draw/Drawable.h"

namespace engine::draw {

struct Mesh {
    std::vector<Vector2> positions;
    std::vector<Color> colors;       // per vertex; empty: white
    std::vector<Vector2> uvs;        // per vertex; empty: (0, 0)
    std::vector<uint32_t> indices;   // triangles; empty: positions taken three at a time
    void Clear() { *this = {}; }
};

class MeshRenderer : public Drawable {
public:
    Mesh mesh;
    Color color = Color::White();
    TextureId texture = 0;

    void Emit(DrawList& list) override;
};

}  // namespace engine::draw

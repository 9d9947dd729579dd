/*
 * Draws a mesh as one command of textured triangles, moving each vertex to world space, tinting it
 * with the renderer's colour and writing it out unshared, with or without indices.
 */
#include "engine/draw/MeshRenderer.h"

namespace engine::draw {

void MeshRenderer::Emit(DrawList& list) {
    const auto& pos = mesh.positions;
    if (pos.size() < 3 || color.a <= 0) return;
    const Transform::Matrix& m = transform().WorldMatrix();
    Command& c = AddCommand(list);
    c.texture = texture;
    auto vertex = [&](uint32_t i) {
        Vector2 p = pos[i];
        // Colours and uvs may be shorter than the positions: the rest count as white and zero.
        Color col = i < mesh.colors.size() ? mesh.colors[i] : Color::White();
        col = {col.r * color.r, col.g * color.g, col.b * color.b, col.a * color.a};
        Vector2 uv = i < mesh.uvs.size() ? mesh.uvs[i] : Vector2{};
        c.vertices.push_back({{m.a * p.x + m.c * p.y + m.tx, m.b * p.x + m.d * p.y + m.ty}, col, uv});
    };
    if (mesh.indices.empty()) {
        // Corners left over are dropped: 7 positions give two triangles.
        for (uint32_t i = 0; i + 2 < pos.size(); i += 3) {
            vertex(i);
            vertex(i + 1);
            vertex(i + 2);
        }
        return;
    }
    c.vertices.reserve(mesh.indices.size());
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], d = mesh.indices[i + 2];
        if (a >= pos.size() || b >= pos.size() || d >= pos.size()) continue;  // bad index: skip the triangle
        vertex(a);
        vertex(b);
        vertex(d);
    }
}

}  // namespace engine::draw

/*
 * Gathers draw commands, lists them in paint order and keeps their vertex buffers for reuse when
 * the list is cleared.
 */
#include "engine/draw/DrawList.h"

#include <algorithm>

namespace engine::draw {

namespace {
// A buffer this much larger than what it held is let go rather than kept.
constexpr size_t kSlackFactor = 4;
constexpr size_t kSlackVertices = 256;
}  // namespace

void DrawList::Clear() {
    spare_.clear();
    for (auto it = commands_.rbegin(); it != commands_.rend(); ++it) {
        std::vector<Vertex>& v = it->vertices;
        // A buffer that held 10 vertices is kept up to a capacity of 4 * 10 + 256 = 296; above
        // that it is freed with its command.
        if (v.capacity() == 0 || v.capacity() > kSlackFactor * v.size() + kSlackVertices) continue;
        v.clear();
        // Walking backwards leaves the first command's kept buffer at the back of spare_.
        spare_.push_back(std::move(v));
    }
    commands_.clear();
    seq_ = 0;
}

size_t DrawList::spareCapacity() const {
    size_t n = 0;
    for (const auto& v : spare_) n += v.capacity();
    return n;
}

// The pointers lead into commands_, so they must not be used after Clear().
std::vector<const Command*> DrawList::Sorted() const {
    std::vector<const Command*> out;
    out.reserve(commands_.size());
    for (auto& c : commands_) out.push_back(&c);
    std::sort(out.begin(), out.end(), [](const Command* a, const Command* b) {
        if (a->space != b->space) return a->space == Space::World;
        if (a->sortingLayer != b->sortingLayer) return a->sortingLayer < b->sortingLayer;
        if (a->order != b->order) return a->order < b->order;
        // std::sort is not stable; comparing seq keeps commands that tie on everything else in
        // sequence order.
        return a->seq < b->seq;
    });
    return out;
}

// Two triangles, p0 p1 p2 and p0 p2 p3, share the p0-p2 diagonal, so pass the corners in order
// around the edge.
void DrawList::Quad(Command& c, Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3, Color col, Vector2 uv0,
                    Vector2 uv1, Vector2 uv2, Vector2 uv3) {
    c.vertices.push_back({p0, col, uv0});
    c.vertices.push_back({p1, col, uv1});
    c.vertices.push_back({p2, col, uv2});
    c.vertices.push_back({p0, col, uv0});
    c.vertices.push_back({p2, col, uv2});
    c.vertices.push_back({p3, col, uv3});
}

void DrawList::Rect(Command& c, engine::Rect r, Color col) {
    Quad(c, {r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}, col);
}

}  // namespace engine::draw

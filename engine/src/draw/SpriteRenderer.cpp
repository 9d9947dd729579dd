/*
 * Draws a sprite into a draw list, either as a shape mesh or as a textured quad. The setters keep
 * the two sources exclusive by clearing one when the other is set, and Emit relies on that, trying
 * the mesh first and then the texture. For curved shapes Emit also caches a coarser mesh chosen by
 * size on screen. The tween helpers at the end animate the colour that Emit reads.
 */
#include "engine/draw/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/draw/DrawSystem.h"

namespace engine::draw {

void SpriteRenderer::SetShape(const Shape& shape) {
    shape_ = shape;
    mesh_ = ShapeCache::Get(shape);
    // The reduced mesh belongs to the previous shape. SegmentsFor cannot return -1, so the next
    // level-of-detail check is sure to see a change and rebuild.
    lodMesh_.reset();
    lodSegments_ = -1;
    texture_.reset();
    rawTexture_ = 0;
}

void SpriteRenderer::SetTexture(std::shared_ptr<Texture> texture) {
    texture_ = std::move(texture);
    rawTexture_ = 0;
    shape_.reset();
    mesh_.reset();
}

void SpriteRenderer::SetTextureId(TextureId id) {
    texture_.reset();
    rawTexture_ = id;
    shape_.reset();
    mesh_.reset();
}

TextureId SpriteRenderer::textureId() const { return texture_ ? texture_->id() : rawTexture_; }

void SpriteRenderer::ClearSprite() {
    shape_.reset();
    mesh_.reset();
    texture_.reset();
    rawTexture_ = 0;
}

namespace {
bool Curved(ShapeKind k) {
    return k == ShapeKind::Circle || k == ShapeKind::Ellipse || k == ShapeKind::Ring || k == ShapeKind::Capsule ||
           k == ShapeKind::RoundedRectangle;
}
// Segments of a full circle for a shape this many pixels across.
int SegmentsFor(float pixels) {
    if (pixels < 24) return 12;
    if (pixels < 48) return 20;
    if (pixels < 96) return 32;
    return 0;  // full detail
}
Color Mul(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
}  // namespace

void SpriteRenderer::Emit(DrawList& list) {
    if (color.a <= 0) return;
    const Transform::Matrix& m = transform().WorldMatrix();
    float sx = size.x * (flipX ? -1.f : 1.f), sy = size.y * (flipY ? -1.f : 1.f);
    // Size and flip are applied before the world matrix, so a flip mirrors the sprite about its
    // own origin, whatever its rotation.
    auto toWorld = [&](Vector2 p) {
        float x = p.x * sx, y = p.y * sy;
        return Vector2{m.a * x + m.c * y + m.tx, m.b * x + m.d * y + m.ty};
    };
    const ShapeMesh* mesh = mesh_.get();
    float ppu = DrawSystem::Instance().lodPixelsPerUnit();
    // A shape with an explicit segment count keeps it. shape_ can be dereferenced here because the
    // setters set and clear it together with mesh_.
    if (mesh && ppu > 0 && shape_->segments == 0 && Curved(shape_->kind)) {
        // The root of the determinant is the area-preserving mean scale: 4 by 1 gives 2. With an
        // extent of 1 unit and 20 pixels per unit that makes 40 pixels, so 20 segments.
        float scale = std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
        float extent = std::max(mesh_->bounds.width * std::fabs(size.x), mesh_->bounds.height * std::fabs(size.y));
        int seg = SegmentsFor(extent * scale * ppu);
        // The cache is consulted again only when the tier changes. Tier 0 leaves lodMesh_ empty,
        // and the full mesh is drawn.
        if (seg != lodSegments_) {
            lodSegments_ = seg;
            lodMesh_.reset();
            if (seg > 0) {
                Shape s = *shape_;
                s.segments = seg;
                lodMesh_ = ShapeCache::Get(s);
            }
        }
        if (lodMesh_) mesh = lodMesh_.get();
    }
    if (mesh) {
        if (mesh->vertices.empty()) return;
        Command& c = AddCommand(list);
        c.vertices.clear();
        c.vertices.reserve(mesh->vertices.size());
        bool white = color == Color::White();
        for (const Vertex& v : mesh->vertices)
            c.vertices.push_back({toWorld(v.pos), white ? v.color : Mul(v.color, color), v.uv});
        return;
    }
    TextureId tex = textureId();
    if (!tex) return;
    Command& c = AddCommand(list);
    c.texture = tex;
    // Quad corners in units of size, around the pivot; uv y runs down the image.
    float x0 = -pivot.x, x1 = 1 - pivot.x, y0 = -pivot.y, y1 = 1 - pivot.y;
    // A pivot of 0.5 makes the corners run from -0.5 to 0.5. World y goes up while v goes down, so
    // the lower corners take vBottom.
    float u0 = uvRect.x, u1 = uvRect.x + uvRect.width;
    float vTop = uvRect.y, vBottom = uvRect.y + uvRect.height;
    DrawList::Quad(c, toWorld({x0, y0}), toWorld({x1, y0}), toWorld({x1, y1}), toWorld({x0, y1}), color,
                   {u0, vBottom}, {u1, vBottom}, {u1, vTop}, {u0, vTop});
}

Tween& FadeSprite(SpriteRenderer& sprite, float to, float duration) {
    // The callbacks capture a raw pointer, so the sprite must still exist whenever the tween reads
    // or writes it.
    SpriteRenderer* s = &sprite;
    Tween& t = TweenManager::Instance().Fade(
        s, [s] { return s->color.a; }, [s](float a) { s->color.a = a; }, to, duration);
    t.SetLink(s);
    return t;
}

Tween& ColorSprite(SpriteRenderer& sprite, Color to, float duration) {
    SpriteRenderer* s = &sprite;
    Tween& t = TweenManager::Instance().To([s] { return s->color; }, [s](Color c) { s->color = c; }, to, duration);
    t.SetTarget(s).SetLink(s);
    return t;
}

}  // namespace engine::draw

#pragma once
// A sprite: a shape or a texture, tinted, sized and flipped, drawn with its transform.
#include <memory>
#include <optional>

#include "engine/Math.h"
#include "engine/Tween.h"
#include "engine/draw/Drawable.h"
#include "engine/draw/Shape.h"
#include "engine/draw/Texture.h"

namespace engine::draw {

class SpriteRenderer : public Drawable {
public:
    // A shape: its local units are multiplied by `size`.
    void SetShape(const Shape& shape);
    const Shape* shape() const { return shape_ ? &*shape_ : nullptr; }
    // A texture: a quad of `size` local units centred on the pivot.
    void SetTexture(std::shared_ptr<Texture> texture);
    // A texture known only by id (a UI image, a back-end texture).
    void SetTextureId(TextureId id);
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    TextureId textureId() const;
    void ClearSprite();

    Color color = Color::White();   // multiplies the shape's colours or the texture
    Vector2 size{1, 1};
    Vector2 pivot{0.5f, 0.5f};      // texture quads: the point at the transform's origin
    engine::Rect uvRect{0, 0, 1, 1};
    bool flipX = false;
    bool flipY = false;
    // Marks a sprite that takes part in masking; kept for the game's data, the back
    // ends draw it like any other sprite.
    bool masking = false;

    float alpha() const { return color.a; }
    void SetAlpha(float a) { color.a = a; }

    void Emit(DrawList& list) override;

private:
    std::optional<Shape> shape_;
    std::shared_ptr<const ShapeMesh> mesh_;
    std::shared_ptr<const ShapeMesh> lodMesh_;  // curved shapes: fewer segments when small on screen
    int lodSegments_ = -1;
    std::shared_ptr<Texture> texture_;
    TextureId rawTexture_ = 0;
};

// Fades the sprite's alpha; the sprite is the target and the link.
Tween& FadeSprite(SpriteRenderer& sprite, float to, float duration);
// Tints the sprite's colour; the sprite is the target and the link.
Tween& ColorSprite(SpriteRenderer& sprite, Color to, float duration);

}  // namespace engine::draw

#pragma once
// A texture a camera draws into; sprites and UI images show it through its id.
#include <memory>

#include "engine/draw/Texture.h"

namespace engine::draw {

class RenderTexture final : public Texture {
public:
    static std::shared_ptr<RenderTexture> Create(int width, int height);
    ~RenderTexture() override;
    // Made again (blank) when the back end has changed since.
    TextureId id() const override;

    // A texture that follows the size it is shown at on screen: texelsPerPixel texels for
    // each screen pixel it covers, at least minSide texels on its shorter side and at most
    // the size it was created at, the aspect kept. The texture is made at minSide at once;
    // the drawing system fits it every frame its camera draws (FitTo), so the picture is
    // drawn at the size it is seen at. Shown by a world sprite, it keeps its full size.
    void FollowShownSize(float texelsPerPixel, int minSide);
    bool followsShownSize() const { return texelsPerPixel_ > 0; }
    // Fits the texture to a frame in which it covers shownWidth x shownHeight screen pixels
    // (0 x 0: not shown); answers whether its size changed, leaving it blank.
    bool FitTo(float shownWidth, float shownHeight);
    // The size it was created at: the most it is ever made.
    int fullWidth() const { return fullWidth_; }
    int fullHeight() const { return fullHeight_; }

private:
    RenderTexture(int w, int h) : Texture(w, h), fullWidth_(w), fullHeight_(h) {}
    void Make() const;
    bool Resize(int w, int h);
    mutable TextureId made_ = 0;
    mutable uint32_t madeGen_ = 0;
    int fullWidth_ = 0;
    int fullHeight_ = 0;
    float texelsPerPixel_ = 0;
    int minSide_ = 1;
    int unshownFrames_ = 0;
};

}  // namespace engine::draw

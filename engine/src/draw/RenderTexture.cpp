#include "engine/draw/RenderTexture.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Platform.h"

namespace engine::draw {

namespace {
// Sizes go in steps of this many texels, so that a card growing into place is made again
// only every few frames.
constexpr int kStep = 16;
// A texture nobody has looked at for this many frames goes back to its smallest size.
constexpr int kForgetFrames = 120;
}  // namespace

std::shared_ptr<RenderTexture> RenderTexture::Create(int width, int height) {
    auto rt = std::shared_ptr<RenderTexture>(new RenderTexture(std::max(1, width), std::max(1, height)));
    rt->Make();
    return rt;
}

RenderTexture::~RenderTexture() {
    if (made_ && madeGen_ == Platform::generation()) Platform::renderer().DestroyTexture(made_);
}

void RenderTexture::Make() const {
    made_ = Platform::renderer().CreateRenderTarget(width_, height_);
    madeGen_ = Platform::generation();
}

TextureId RenderTexture::id() const {
    if (madeGen_ != Platform::generation()) Make();
    return made_;
}

bool RenderTexture::Resize(int w, int h) {
    w = std::clamp(w, 1, fullWidth_);
    h = std::clamp(h, 1, fullHeight_);
    if (w == width_ && h == height_) return false;
    if (!Platform::renderer().ResizeRenderTarget(id(), w, h)) return false;
    width_ = w;
    height_ = h;
    return true;
}

void RenderTexture::FollowShownSize(float texelsPerPixel, int minSide) {
    texelsPerPixel_ = std::max(0.0f, texelsPerPixel);
    minSide_ = std::max(1, minSide);
    unshownFrames_ = 0;
    if (!followsShownSize()) {
        Resize(fullWidth_, fullHeight_);
        return;
    }
    const float small = static_cast<float>(minSide_) / static_cast<float>(std::min(fullWidth_, fullHeight_));
    if (small < 1)
        Resize(static_cast<int>(std::lround(fullWidth_ * small)), static_cast<int>(std::lround(fullHeight_ * small)));
}

bool RenderTexture::FitTo(float shownWidth, float shownHeight) {
    if (!followsShownSize()) return false;
    const float fw = static_cast<float>(fullWidth_), fh = static_cast<float>(fullHeight_);
    const float smallest = std::min(1.0f, static_cast<float>(minSide_) / std::min(fw, fh));
    float scale;
    if (shownWidth > 0 && shownHeight > 0) {
        unshownFrames_ = 0;
        scale = texelsPerPixel_ * std::max(shownWidth / fw, shownHeight / fh);
    } else {
        if (++unshownFrames_ < kForgetFrames) return false;
        scale = 0;
    }
    scale = std::clamp(scale, smallest, 1.0f);
    // The longer side in whole steps; the other follows it.
    const float longest = std::max(fw, fh);
    const float side = std::min(longest, std::ceil(longest * scale / kStep) * kStep);
    const int w = std::max(1, static_cast<int>(std::lround(fw * side / longest)));
    const int h = std::max(1, static_cast<int>(std::lround(fh * side / longest)));
    // Grown at once; shrunk only when clearly too big (or forgotten), not at every step of
    // a closing animation.
    const bool grow = w > width_ || h > height_;
    const bool shrink = scale == smallest ? (w < width_ || h < height_) : (w * 4 <= width_ * 3 && h * 4 <= height_ * 3);
    if (!grow && !shrink) return false;
    return Resize(w, h);
}

}  // namespace engine::draw

#include "engine/draw/RenderTexture.h"

#include "engine/platform/Platform.h"

namespace engine::draw {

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

}  // namespace engine::draw

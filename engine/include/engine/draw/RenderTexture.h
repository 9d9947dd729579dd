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

private:
    RenderTexture(int w, int h) : Texture(w, h) {}
    void Make() const;
    mutable TextureId made_ = 0;
    mutable uint32_t madeGen_ = 0;
};

}  // namespace engine::draw

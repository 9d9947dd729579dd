#pragma once
// Large untextured meshes that stay the same from one frame to the next (backgrounds,
// overlays, panels) are drawn once into a texture and copied from then on. SDL's software
// triangle filler walks each triangle's whole bounding box, and a blended triangle goes
// through a temporary surface of that size, so a full-screen gradient costs many times a
// copy of its pixels.
//
// A mesh is kept only after it was seen in two frames in a row, so meshes that move or
// animate are drawn as before and cost only a hash. The texture holds the mesh's pixels
// inside the target (no clip: the caller's clip applies to the copy), with straight
// alpha, so copying it with blending gives what drawing the triangles would have: the
// same pixels where one triangle covers a pixel, the same up to rounding where several
// translucent ones do. Entries unused for a while, or beyond the byte and count bounds, are dropped
// least recently used first.
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine::platform {

class SdlMeshCache {
public:
    struct Limits {
        size_t maxBytes = 24u << 20;  // textures and kept vertices together
        size_t maxEntries = 256;
        long minPixels = 4096;        // smaller meshes are drawn directly
        long maxIdleFrames = 300;     // dropped after this many frames unused
    };
    struct Stats {
        size_t entries = 0;
        size_t bytes = 0;
        uint64_t built = 0;
        uint64_t copies = 0;
    };

    explicit SdlMeshCache(SDL_Renderer* renderer) : SdlMeshCache(renderer, Limits{}) {}
    SdlMeshCache(SDL_Renderer* renderer, const Limits& limits);
    ~SdlMeshCache();
    SdlMeshCache(const SdlMeshCache&) = delete;
    SdlMeshCache& operator=(const SdlMeshCache&) = delete;

    // Whether a mesh of these pixel bounds may be kept: big enough, and inside a target of
    // targetW x targetH at all.
    bool Worth(float x0, float y0, float x1, float y1, int targetW, int targetH) const;

    // Copies the kept texture of the mesh (pixels, untextured, `blend` as it would be drawn
    // with) into the current target and answers true; false when the caller draws the mesh
    // itself. A mesh seen in the previous frame is drawn into a new texture here; the
    // renderer's target and clip are restored afterwards. `targetKey` names the target.
    bool Draw(const SDL_Vertex* v, size_t n, bool blend, uint32_t targetKey, int targetW, int targetH);

    // Ends a frame: forgets what was seen two frames ago, drops idle entries and keeps the bounds.
    void EndFrame();
    void Clear();

    Stats stats() const;

private:
    struct Entry {
        std::vector<SDL_Vertex> vertices;
        bool blend = false;
        uint32_t targetKey = 0;
        int targetW = 0, targetH = 0;
        SDL_Texture* texture = nullptr;
        SDL_Rect dst{};
        size_t bytes = 0;
        long lastUsed = 0;
    };
    static uint64_t Hash(const SDL_Vertex* v, size_t n, bool blend, uint32_t targetKey, int targetW, int targetH);
    bool Matches(const Entry& e, const SDL_Vertex* v, size_t n, bool blend, uint32_t targetKey, int targetW,
                 int targetH) const;
    SDL_Texture* Build(const SDL_Vertex* v, size_t n, bool blend, const SDL_Rect& area);
    // Drops least recently used entries (never this frame's) until `extra` more bytes and
    // one more entry fit; answers whether they do.
    bool MakeRoom(size_t extra);
    void Drop(std::unordered_map<uint64_t, Entry>::iterator it);

    SDL_Renderer* renderer_;
    Limits limits_;
    long frame_ = 0;
    size_t bytes_ = 0;
    uint64_t built_ = 0, copies_ = 0;
    std::unordered_map<uint64_t, Entry> entries_;
    std::unordered_set<uint64_t> seenLast_, seenNow_;
    std::vector<SDL_Vertex> shifted_;
    std::vector<uint32_t> pixels_, layered_;
};

}  // namespace engine::platform

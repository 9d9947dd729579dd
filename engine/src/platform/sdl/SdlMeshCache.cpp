/*
 * Recognises a repeated mesh by a hash of its vertices and replaces its triangles with one texture
 * copy. Draw looks the hash up; on a miss it records the sighting, and goes on to MakeRoom and
 * Build only if the hash was also seen last frame. EndFrame has to run once a frame, because it
 * alone turns this frame's sightings into last frame's. The byte total must equal the sum over the
 * entries, so entries leave only through Drop or Clear.
 */
#include "SdlMeshCache.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/Log.h"

namespace engine::platform {

namespace {
static_assert(sizeof(SDL_Vertex) % 4 == 0, "vertices hash as 32-bit words");

// The pixels a mesh of these bounds can touch inside the target: from the first whole pixel
// to one past the last, so the filler's rounding loses none.
SDL_Rect AreaOf(float x0, float y0, float x1, float y1, int w, int h) {
    // Bounds from 10.4 to 20.0 give ax0 = 10 and ax1 = 21, so 11 pixels.
    int ax0 = static_cast<int>(std::floor(std::max(x0, 0.0f)));
    int ay0 = static_cast<int>(std::floor(std::max(y0, 0.0f)));
    // An x1 far beyond the target is cut to w while still a float, as a value too large for int
    // could not be cast.
    int ax1 = static_cast<int>(std::min(static_cast<float>(w), std::floor(x1) + 1));
    int ay1 = static_cast<int>(std::min(static_cast<float>(h), std::floor(y1) + 1));
    // A mesh wholly off the target would give a negative size; 0 makes its area 0.
    return {ax0, ay0, std::max(0, ax1 - ax0), std::max(0, ay1 - ay0)};
}

void Bounds(const SDL_Vertex* v, size_t n, float& x0, float& y0, float& x1, float& y1) {
    // Starts inside out so that the first vertex sets all four sides. With n = 0 it stays so,
    // which Worth refuses.
    x0 = y0 = INFINITY;
    x1 = y1 = -INFINITY;
    for (size_t i = 0; i < n; ++i) {
        x0 = std::min(x0, v[i].position.x);
        y0 = std::min(y0, v[i].position.y);
        x1 = std::max(x1, v[i].position.x);
        y1 = std::max(y1, v[i].position.y);
    }
}
}  // namespace

SdlMeshCache::SdlMeshCache(SDL_Renderer* renderer, const Limits& limits) : renderer_(renderer), limits_(limits) {}

SdlMeshCache::~SdlMeshCache() { Clear(); }

// Entries hold bare texture pointers, so they are destroyed by hand, while the renderer still
// exists. Sightings go too: a mesh must again appear in two frames before it is rebuilt.
void SdlMeshCache::Clear() {
    for (auto& [h, e] : entries_) SDL_DestroyTexture(e.texture);
    entries_.clear();
    bytes_ = 0;
    seenLast_.clear();
    seenNow_.clear();
}

SdlMeshCache::Stats SdlMeshCache::stats() const { return {entries_.size(), bytes_, built_, copies_}; }

bool SdlMeshCache::Worth(float x0, float y0, float x1, float y1, int targetW, int targetH) const {
    if (!(x0 <= x1 && y0 <= y1)) return false;  // also refuses NaN
    SDL_Rect a = AreaOf(x0, y0, x1, y1, targetW, targetH);
    // Only the part inside the target counts. At the default limit of 4096 a visible part of 64 x
    // 64 just qualifies.
    return static_cast<long>(a.w) * a.h >= limits_.minPixels;
}

// Mixes in everything that affects the kept pixels, not the vertices alone: the same mesh on a
// target of another size has other visible pixels and needs its own entry.
uint64_t SdlMeshCache::Hash(const SDL_Vertex* v, size_t n, bool blend, uint32_t targetKey, int targetW, int targetH) {
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](uint32_t w) { h = (h ^ w) * 1099511628211ull; };
    mix(static_cast<uint32_t>(n));
    mix(blend ? 1 : 0);
    mix(targetKey);
    mix(static_cast<uint32_t>(targetW));
    mix(static_cast<uint32_t>(targetH));
    const size_t words = n * sizeof(SDL_Vertex) / 4;
    const auto* bytes = reinterpret_cast<const unsigned char*>(v);
    for (size_t i = 0; i < words; ++i) {
        uint32_t w;
        // memcpy reads the word without breaking alignment or aliasing rules.
        std::memcpy(&w, bytes + i * 4, 4);
        mix(w);
    }
    // Multiplying carries differences only towards the high bits; these shifts bring them back
    // down to the low ones.
    h ^= h >> 29;
    h *= 0xbf58476d1ce4e5b9ull;
    h ^= h >> 32;
    return h;
}

bool SdlMeshCache::Matches(const Entry& e, const SDL_Vertex* v, size_t n, bool blend, uint32_t targetKey, int targetW,
                           int targetH) const {
    // Settles what the hash only suggests. The count is compared before memcmp, which would
    // otherwise read past the shorter list.
    return e.blend == blend && e.targetKey == targetKey && e.targetW == targetW && e.targetH == targetH &&
           e.vertices.size() == n && std::memcmp(e.vertices.data(), v, n * sizeof(SDL_Vertex)) == 0;
}

bool SdlMeshCache::Draw(const SDL_Vertex* v, size_t n, bool blend, uint32_t targetKey, int targetW, int targetH) {
    if (!renderer_ || n < 3) return false;
    const uint64_t h = Hash(v, n, blend, targetKey, targetW, targetH);
    auto it = entries_.find(h);
    if (it != entries_.end()) {
        if (!Matches(it->second, v, n, blend, targetKey, targetW, targetH)) return false;  // another mesh, same hash
    } else {
        seenNow_.insert(h);
        // seenLast_ changes only in EndFrame, so a mesh drawn twice in one frame does not qualify.
        // First seen in frame 7, it is built in frame 8.
        if (!seenLast_.count(h)) return false;
        float x0, y0, x1, y1;
        Bounds(v, n, x0, y0, x1, y1);
        if (!Worth(x0, y0, x1, y1, targetW, targetH)) return false;
        SDL_Rect area = AreaOf(x0, y0, x1, y1, targetW, targetH);
        // For 800 x 600 pixels and 6 vertices of 20 bytes: 1,920,000 + 120 + sizeof(Entry).
        const size_t bytes =
            static_cast<size_t>(area.w) * static_cast<size_t>(area.h) * 4 + n * sizeof(SDL_Vertex) + sizeof(Entry);
        if (!MakeRoom(bytes)) return false;
        SDL_Texture* tex = Build(v, n, blend, area);
        if (!tex) return false;
        Entry e;
        e.vertices.assign(v, v + n);
        e.blend = blend;
        e.targetKey = targetKey;
        e.targetW = targetW;
        e.targetH = targetH;
        e.texture = tex;
        e.dst = area;
        e.bytes = bytes;
        bytes_ += bytes;
        ++built_;
        it = entries_.emplace(h, std::move(e)).first;
    }
    Entry& e = it->second;
    // This stamp keeps MakeRoom from dropping the entry for the rest of the frame.
    e.lastUsed = frame_;
    ++copies_;
    return SDL_RenderCopy(renderer_, e.texture, nullptr, &e.dst) == 0;
}

// Draws the mesh into a temporary target the size of `area`, reads the pixels back and stores them
// in a static texture. Returns null on failure, with the renderer's state put back, and the caller
// then draws the triangles itself.
SDL_Texture* SdlMeshCache::Build(const SDL_Vertex* v, size_t n, bool blend, const SDL_Rect& area) {
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_Rect clip{};
    const bool clipped = SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE;
    if (clipped) SDL_RenderGetClipRect(renderer_, &clip);
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_GetRenderDrawBlendMode(renderer_, &mode);
    auto restore = [&] {
        SDL_SetRenderTarget(renderer_, previous);
        // Set after the target, because a clip applies to whichever target is current.
        SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
        SDL_SetRenderDrawBlendMode(renderer_, mode);
    };

    SDL_Texture* canvas =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, area.w, area.h);
    if (!canvas || SDL_SetRenderTarget(renderer_, canvas) != 0) {
        if (canvas) SDL_DestroyTexture(canvas);
        restore();
        return nullptr;
    }
    // The whole area must be filled, as later copies may come under a different clip.
    SDL_RenderSetClipRect(renderer_, nullptr);
    // Whole-pixel shifts, so the filler rounds every vertex as it would on the target.
    shifted_.assign(v, v + n);
    for (SDL_Vertex& q : shifted_) {
        q.position.x -= static_cast<float>(area.x);
        q.position.y -= static_cast<float>(area.y);
    }
    const size_t count = static_cast<size_t>(area.w) * static_cast<size_t>(area.h);
    auto paint = [&](SDL_BlendMode how, std::vector<uint32_t>& out) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        SDL_RenderClear(renderer_);
        SDL_SetRenderDrawBlendMode(renderer_, how);
        SDL_RenderGeometry(renderer_, nullptr, shifted_.data(), static_cast<int>(n), nullptr, 0);
        out.resize(count);
        return SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, out.data(), area.w * 4) == 0;
    };
    // Unblended, each pixel holds the colour of the last triangle over it: what the copy
    // needs wherever one triangle covers it. Blended, pixels that several translucent
    // triangles cover hold their combination (times its alpha).
    bool read = paint(SDL_BLENDMODE_NONE, pixels_);
    if (read && blend) read = paint(SDL_BLENDMODE_BLEND, layered_);
    SDL_DestroyTexture(canvas);
    restore();
    if (!read) return nullptr;

    bool solid = true;
    for (size_t i = 0; i < count; ++i) {
        uint32_t& p = pixels_[i];
        // Two layers of alpha 128 blend to about 192 while the unblended pass holds 128, so the
        // difference reveals the overlap. With one layer both passes hold 128 and the unblended
        // colour stands.
        if (blend && (layered_[i] >> 24) != (p >> 24)) {
            // Covered more than once: straighten the combination.
            const uint32_t q = layered_[i], a = q >> 24;
            // Divides the alpha back out, rounding to nearest: c = 96 with a = 192 gives (24480 +
            // 96) / 192 = 128.
            auto un = [a](uint32_t c) { return std::min<uint32_t>(255, (c * 255 + a / 2) / a); };
            p = a == 0 ? 0 : (a << 24) | (un((q >> 16) & 255) << 16) | (un((q >> 8) & 255) << 8) | un(q & 255);
        }
        if ((p >> 24) != 255) solid = false;
    }
    SDL_Texture* tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, area.w, area.h);
    if (!tex) return nullptr;
    if (SDL_UpdateTexture(tex, nullptr, pixels_.data(), area.w * 4) != 0) {
        SDL_DestroyTexture(tex);
        return nullptr;
    }
    // Wholly opaque pixels copy without blending, which is faster.
    SDL_SetTextureBlendMode(tex, solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (pixels_.size() > (1u << 20)) {
        pixels_ = {};
        layered_ = {};
    }
    return tex;
}

// The size is subtracted before erase destroys the entry. `it` is invalid afterwards.
void SdlMeshCache::Drop(std::unordered_map<uint64_t, Entry>::iterator it) {
    SDL_DestroyTexture(it->second.texture);
    bytes_ -= it->second.bytes;
    entries_.erase(it);
}

bool SdlMeshCache::MakeRoom(size_t extra) {
    // Without this test a mesh that can never fit would first empty the cache.
    if (extra > limits_.maxBytes) return false;
    while (bytes_ + extra > limits_.maxBytes || entries_.size() + 1 > limits_.maxEntries) {
        auto oldest = entries_.end();
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if (it->second.lastUsed < frame_ && (oldest == entries_.end() || it->second.lastUsed < oldest->second.lastUsed))
                oldest = it;
        if (oldest == entries_.end()) return false;  // everything kept is in use this frame
        Drop(oldest);
    }
    return true;
}

void SdlMeshCache::EndFrame() {
    ++frame_;
    std::swap(seenLast_, seenNow_);
    seenNow_.clear();
    for (auto it = entries_.begin(); it != entries_.end();) {
        // Taken before Drop erases `it`; erasing leaves the map's other iterators valid.
        auto next = std::next(it);
        // With the default of 300, an entry last used in frame 10 survives frame 310 and goes at
        // 311.
        if (frame_ - it->second.lastUsed > limits_.maxIdleFrames) Drop(it);
        it = next;
    }
}

}  // namespace engine::platform

/*
 * Turns sorted draw commands into SDL calls, on a window or an offscreen surface. A frame is
 * BeginFrame, any number of Draw calls, then EndFrame. Draw collects plain rectangles in one list
 * and triangles in another, and Flush sends them; only one of the two lists is ever filled at a
 * time, which keeps the commands in order. Textures are reached by ids, where 0 means none. The
 * mesh cache exists only with SDL's software renderer, and its presence also switches on the
 * scratch copies and the partial clearing of render textures.
 */
#include "SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "ImageIo.h"
#include "SdlKeys.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/input/Input.h"

namespace engine::platform {

namespace {
// Clamps before scaling, so out-of-range colours saturate instead of wrapping. 0.5 gives 127.5,
// which rounds to 128.
Uint8 U8(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }
SDL_Color ToSdl(Color c) { return {U8(c.r), U8(c.g), U8(c.b), U8(c.a)}; }

// ToSdl remembering its last answer: the vertices of a shape mostly share one colour.
class ColorMemo {
public:
    SDL_Color operator()(const Color& c) {
        // has_ is needed because the first colour asked for may equal the initial last_, for which
        // nothing has been converted yet.
        if (!has_ || std::memcmp(&c, &last_, sizeof c) != 0) {
            last_ = c;
            sdl_ = ToSdl(c);
            has_ = true;
        }
        return sdl_;
    }

private:
    Color last_{};
    SDL_Color sdl_{};
    bool has_ = false;
};

bool Same(const SDL_Vertex& a, const SDL_Vertex& b) {
    return a.position.x == b.position.x && a.position.y == b.position.y && a.tex_coord.x == b.tex_coord.x &&
           a.tex_coord.y == b.tex_coord.y;
}

// A quad (a, b, c, a, c, d) of one colour with sides along the axes, in pixels.
bool SolidRect(const std::vector<draw::Vertex>& v, bool world, const View& view, SDL_FRect& out) {
    // Reads six vertices without checking, so the caller tests the size first. Vertices 3 and 4
    // must repeat a and c for the two triangles to share a diagonal.
    if (!(v[3].pos == v[0].pos) || !(v[4].pos == v[2].pos)) return false;
    for (int i = 1; i < 6; ++i)
        if (!(v[i].color == v[0].color)) return false;
    // The four distinct corners in order round the quad: a, b, c, d.
    Vector2 p[4] = {v[0].pos, v[1].pos, v[2].pos, v[5].pos};
    if (world)
        for (auto& q : p) q = view.WorldToPixel(q);
    // Opposite corners a, c; b and d share one coordinate with each.
    bool axis = (p[1].x == p[0].x && p[1].y == p[2].y && p[3].x == p[2].x && p[3].y == p[0].y) ||
                (p[1].y == p[0].y && p[1].x == p[2].x && p[3].y == p[2].y && p[3].x == p[0].x);
    if (!axis) return false;
    // Corner a can be any of the four, and world y runs against pixel y, hence min and fabs: a =
    // (10, 40) with c = (30, 20) gives x 10, y 20, width 20, height 20.
    out = {std::min(p[0].x, p[2].x), std::min(p[0].y, p[2].y), std::fabs(p[2].x - p[0].x), std::fabs(p[2].y - p[0].y)};
    return true;
}

// A quad (a, b, c, a, c, d) along the axes in pixels, untinted, showing its whole texture
// the right way round: top-left texel at the top-left corner.
bool PlainTexturedRect(const std::vector<draw::Vertex>& v, bool world, const View& view, SDL_FRect& out) {
    if (!(v[3].pos == v[0].pos) || !(v[4].pos == v[2].pos) || !(v[3].uv == v[0].uv) || !(v[4].uv == v[2].uv))
        return false;
    // The shortcut copies texels as they are, so a tint would be lost.
    for (const draw::Vertex& q : v)
        if (!(q.color == Color::White())) return false;
    const draw::Vertex* corner[4] = {&v[0], &v[1], &v[2], &v[5]};
    Vector2 p[4];
    for (int i = 0; i < 4; ++i) p[i] = world ? view.WorldToPixel(corner[i]->pos) : corner[i]->pos;
    const float x0 = std::min({p[0].x, p[1].x, p[2].x, p[3].x}), x1 = std::max({p[0].x, p[1].x, p[2].x, p[3].x});
    const float y0 = std::min({p[0].y, p[1].y, p[2].y, p[3].y}), y1 = std::max({p[0].y, p[1].y, p[2].y, p[3].y});
    for (int i = 0; i < 4; ++i) {
        // Exact comparison is enough here, since x1 and y1 were picked from these same values.
        const bool right = p[i].x == x1, bottom = p[i].y == y1;
        if (!(right || p[i].x == x0) || !(bottom || p[i].y == y0)) return false;  // not along the axes
        const Vector2 uv = corner[i]->uv;
        // Rules out mirrored, turned and partly shown textures: u must be 0 on the left and 1 on
        // the right, v 0 at the top and 1 at the bottom.
        if (uv.x != (right ? 1.0f : 0.0f) || uv.y != (bottom ? 1.0f : 0.0f)) return false;
    }
    if (!(x1 > x0) || !(y1 > y0)) return false;
    out = {x0, y0, x1 - x0, y1 - y0};
    return true;
}

struct Area {
    float x0, y0, x1, y1;
};

// The target's pixels inside `clip`, widened by a pixel so that no edge pixel is lost.
Area Reach(float w, float h, const std::optional<engine::Rect>& clip) {
    Area a{0, 0, w, h};
    if (clip) {
        // Rounds as applyClip in Draw does. A clip at x = 10.5 of width 20.2 covers 10 to 10 + 21
        // = 31, and the widening below makes that 9 to 32.
        a.x0 = std::max(a.x0, std::floor(clip->x));
        a.y0 = std::max(a.y0, std::floor(clip->y));
        a.x1 = std::min(a.x1, std::floor(clip->x) + std::ceil(clip->width));
        a.y1 = std::min(a.y1, std::floor(clip->y) + std::ceil(clip->height));
    }
    return {a.x0 - 1, a.y0 - 1, a.x1 + 1, a.y1 + 1};
}

// The vertices' bounds, in their own space.
Area Bounds(const std::vector<draw::Vertex>& v) {
    // Starts inside out so that the first vertex sets every side. An empty list keeps it that way,
    // and Outside then reports it as outside.
    Area b{INFINITY, INFINITY, -INFINITY, -INFINITY};
    for (const draw::Vertex& q : v) {
        const Vector2 p = q.pos;
        b.x0 = std::min(b.x0, p.x);
        b.y0 = std::min(b.y0, p.y);
        b.x1 = std::max(b.x1, p.x);
        b.y1 = std::max(b.y1, p.y);
    }
    return b;
}

// True when the bounds `b` lie wholly beyond one side of `a`.
bool Outside(const Area& b, const Area& a) { return b.x1 < a.x0 || b.y1 < a.y0 || b.x0 > a.x1 || b.y0 > a.y1; }

// SDL's software renderer turns textured quads into rectangle copies, and reads the
// texture wrongly when the quad's shared diagonal runs from bottom-left to top-right.
// Quads made as (a, b, c, a, c, d) with that diagonal are rewritten over the other one.
void FixQuadDiagonals(SDL_Vertex* v, size_t n) {
    for (size_t i = 0; i + 6 <= n; i += 6) {
        SDL_Vertex* q = v + i;
        // Anything not built as (a, b, c, a, c, d) is left alone.
        if (!Same(q[0], q[3]) || !Same(q[2], q[4])) continue;
        float dx = q[2].position.x - q[0].position.x, dy = q[2].position.y - q[0].position.y;
        // Pixel y grows downwards, so a product of 0 or more means that a to c already runs from
        // top-left to bottom-right, or the quad is flat. From (0, 10) to (10, 0) it is 10 * -10 =
        // -100, and the quad is rewritten.
        if (dx * dy >= 0) continue;
        // Copied out first because the writes below overwrite corners still to be read. Triangles
        // bcd and bda cover the same quad as abc and acd.
        SDL_Vertex a = q[0], b = q[1], c = q[2], d = q[5];
        q[0] = b; q[1] = c; q[2] = d; q[3] = b; q[4] = d; q[5] = a;
    }
}
}  // namespace

// Each failure is logged and returns early with renderer_ still null. The object stays usable in
// that state, because the drawing and texture methods test renderer_ and then do nothing or report
// failure.
SdlRenderer::SdlRenderer(const Options& o) {
    fullscreen_ = o.fullscreen;
    if (o.window) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            log::Error("SDL video could not start: {}", SDL_GetError());
            return;
        }
        // Recorded so that the destructor shuts down only what was started here.
        videoInit_ = true;
        // Asks for linear filtering. SDL reads this hint when a texture is created, so it has to
        // be set before the first one.
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
        // With high DPI allowed, the window can have more pixels than its size in window units,
        // which is why UpdateSize asks the renderer for its size and PumpEvents scales the mouse.
        Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        if (fullscreen_) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height,
                                   flags);
        if (!window_) {
            log::Error("Window could not be opened: {}", SDL_GetError());
            return;
        }
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
        if (!renderer_) {
            log::Info("No hardware renderer ({}), using the software one", SDL_GetError());
            renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        }
        if (!renderer_) {
            log::Error("Renderer could not be made: {}", SDL_GetError());
            return;
        }
        SDL_StartTextInput();
    } else {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, o.width, o.height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!surface_) {
            log::Error("Offscreen surface could not be made: {}", SDL_GetError());
            return;
        }
        // Draws straight into surface_, so the surface must outlive this renderer.
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        if (!renderer_) {
            log::Error("Offscreen renderer could not be made: {}", SDL_GetError());
            return;
        }
    }
    // If the query fails, the zeroed info gives the name "?" and no software flag, hence no mesh
    // cache.
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    rendererName_ = info.name ? info.name : "?";
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    text_ = std::make_unique<SdlText>(renderer_);
    // Only the software renderer fills triangles slowly enough for copies to pay: with
    // OpenGL the copies cost more time and memory than the triangles they replace.
    if (info.flags & SDL_RENDERER_SOFTWARE) meshCache_ = std::make_unique<SdlMeshCache>(renderer_);
    UpdateSize();
    log::Info("Drawing {} {}x{} with the {} renderer", window_ ? "in a window" : "offscreen", width_, height_,
              rendererName_);
}

// Runs backwards through the dependencies: caches and textures before the renderer they belong to,
// the renderer before the surface or window it draws on, and the video subsystem last. It also
// copes with a constructor that stopped halfway, as each step tests what it frees.
SdlRenderer::~SdlRenderer() {
    text_.reset();
    meshCache_.reset();
    for (auto& [size, t] : scratch_)
        if (t) SDL_DestroyTexture(t);
    for (auto& [id, t] : textures_) SDL_DestroyTexture(t.texture);
    textures_.clear();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoInit_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

CacheStats SdlRenderer::Caches() const {
    CacheStats s;
    // Figures for a cache that does not exist keep the defaults of CacheStats.
    if (meshCache_) {
        SdlMeshCache::Stats m = meshCache_->stats();
        s.meshes = m.entries;
        s.meshBytes = m.bytes;
    }
    if (text_) {
        s.texts = text_->cachedTextures();
        s.textBytes = text_->cachedBytes();
        s.fonts = text_->openFonts();
    }
    return s;
}

bool SdlRenderer::SetClipboardText(const std::string& text) {
    // Without a window the base class handles the clipboard, here and in ClipboardText.
    if (!window_) return Renderer::SetClipboardText(text);
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        log::Error("The clipboard refused the text: {}", SDL_GetError());
        return false;
    }
    return true;
}

std::string SdlRenderer::ClipboardText() const {
    if (!window_) return Renderer::ClipboardText();
    char* text = SDL_GetClipboardText();
    std::string out = text ? text : "";
    // SDL hands over the buffer, so it is freed here, after the copy. SDL_free accepts null.
    SDL_free(text);
    return out;
}

void SdlRenderer::UpdateSize() {
    if (!renderer_) return;
    int w = 0, h = 0;
    // Pixels, not window units: an 800-wide window at double density reports 1600. The floor of 1
    // keeps the sizes positive, also when the query fails and leaves zeros.
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    width_ = std::max(1, w);
    height_ = std::max(1, h);
}

void SdlRenderer::BeginFrame(Color clear) {
    // The bounds are stored under command addresses, and a later frame may place another command
    // at the same address.
    worldBounds_.clear();
    if (!renderer_) return;
    UpdateSize();
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_Color c = ToSdl(clear);
    // The alpha of `clear` is ignored: the main target always starts opaque.
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    SDL_RenderClear(renderer_);
}

// Sends what is waiting with the current target and clip, so it has to run before either changes
// and before anything is drawn outside the two lists.
void SdlRenderer::Flush() {
    if (!rects_.empty()) {
        // Runs of rectangles of one colour go in one call.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, rectColor_.r, rectColor_.g, rectColor_.b, rectColor_.a);
        SDL_RenderFillRectsF(renderer_, rects_.data(), static_cast<int>(rects_.size()));
        rects_.clear();
    }
    if (batch_.empty()) return;
    // Opaque triangles give the same pixels without blending.
    SDL_SetRenderDrawBlendMode(renderer_, batchOpaque_ ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, batchTexture_, batch_.data(), static_cast<int>(batch_.size()), nullptr, 0);
    batch_.clear();
}

// Walks the commands in the given order. One joins the waiting list while clip, texture and
// opacity stay the same; otherwise the list is flushed first. An id that is unknown or not a
// render target draws nothing at all.
void SdlRenderer::Draw(const std::vector<const draw::Command*>& sorted, const View& view, draw::TextureId target,
                       std::optional<Color> clear) {
    if (!renderer_) return;
    SDL_Texture* targetTex = nullptr;
    if (target) {
        auto it = textures_.find(target);
        if (it == textures_.end() || !it->second.info.renderTarget) return;
        targetTex = it->second.texture;
    }
    SDL_SetRenderTarget(renderer_, targetTex);
    SDL_RenderSetClipRect(renderer_, nullptr);
    // Software renderer: a render texture cleared to the same colour as last time needs
    // only the pixels drawn since then cleared again (a preview draws a fish in a corner
    // of a large texture, every frame).
    Touched* touched = nullptr;
    // Null for the main target and for other renderers, which then clear everything each time.
    if (target && meshCache_) touched = &touched_[target];
    if (clear) {
        SDL_Color c = ToSdl(*clear);
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        if (touched && touched->known && std::memcmp(&touched->clear, &c, sizeof c) == 0) {
            if (touched->x1 > touched->x0 && touched->y1 > touched->y0) {
                // The fill has to replace the old pixels, alpha included; blending a transparent
                // clear colour would leave them standing.
                SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
                const SDL_Rect r{touched->x0, touched->y0, touched->x1 - touched->x0, touched->y1 - touched->y0};
                SDL_RenderFillRect(renderer_, &r);
                SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
            }
        } else {
            SDL_RenderClear(renderer_);
        }
        // Nothing is drawn since this clear, so the area starts empty.
        if (touched) *touched = {true, c, 0, 0, 0, 0};
    }
    // Pixels `b` may reach, added to what the next clear must cover.
    auto touch = [&](float x0, float y0, float x1, float y1) {
        if (!touched) return;
        const TextureInfo& ti = textures_[target].info;
        // Two spare pixels on each side cover rounding in the filler: bounds from 10.3 to 20.6
        // become 8 to 23.
        const int ax0 = std::max(0, static_cast<int>(std::floor(x0)) - 2);
        const int ay0 = std::max(0, static_cast<int>(std::floor(y0)) - 2);
        const int ax1 = std::min(ti.width, static_cast<int>(std::ceil(x1)) + 2);
        const int ay1 = std::min(ti.height, static_cast<int>(std::ceil(y1)) + 2);
        if (ax1 <= ax0 || ay1 <= ay0) return;
        // An empty area is replaced, not merged: a union with its 0, 0 corner would stretch it to
        // the top-left of the texture.
        if (touched->x1 <= touched->x0 || touched->y1 <= touched->y0) {
            touched->x0 = ax0, touched->y0 = ay0, touched->x1 = ax1, touched->y1 = ay1;
            return;
        }
        touched->x0 = std::min(touched->x0, ax0);
        touched->y0 = std::min(touched->y0, ay0);
        touched->x1 = std::max(touched->x1, ax1);
        touched->y1 = std::max(touched->y1, ay1);
    };
    batch_.clear();
    batchTexture_ = nullptr;
    // Null until the first command, so that one always sets its clip. Later it points into a
    // command, which must stay alive during the call.
    const std::optional<engine::Rect>* batchClip = nullptr;
    auto applyClip = [&](const std::optional<engine::Rect>& clip) {
        if (clip) {
            SDL_Rect r{static_cast<int>(std::floor(clip->x)), static_cast<int>(std::floor(clip->y)),
                       static_cast<int>(std::ceil(clip->width)), static_cast<int>(std::ceil(clip->height))};
            SDL_RenderSetClipRect(renderer_, &r);
        } else {
            SDL_RenderSetClipRect(renderer_, nullptr);
        }
    };
    const float ppu = view.PixelsPerUnit();
    ColorMemo toSdl;
    // Pixels a command can reach: the target, narrowed by the command's clip.
    float areaW = static_cast<float>(width_), areaH = static_cast<float>(height_);
    if (target) {
        const TextureInfo& ti = textures_[target].info;
        areaW = static_cast<float>(ti.width);
        areaH = static_cast<float>(ti.height);
    }
    for (const draw::Command* cmd : sorted) {
        const bool world = cmd->space == draw::Space::World;
        if (!batchClip || *batchClip != cmd->clip) {
            Flush();
            applyClip(cmd->clip);
            batchClip = &cmd->clip;
        }
        if (cmd->text) {
            // Text is drawn at once by text_, so shapes waiting from earlier commands have to go
            // out first to stay beneath it.
            Flush();
            touch(0, 0, INFINITY, INFINITY);  // glyphs may overflow their box
            const draw::TextRun& run = *cmd->text;
            SDL_FRect box;
            float px = run.size;
            if (world) {
                // World y points up, so the top of the box is y + height: a box at y = 2 of height
                // 1 has its top at 3.
                Vector2 tl = view.WorldToPixel({run.box.x, run.box.y + run.box.height});
                box = {tl.x, tl.y, run.box.width * ppu, run.box.height * ppu};
                px = run.size * ppu;
            } else {
                box = {run.box.x, run.box.y, run.box.width, run.box.height};
            }
            text_->Draw(run, box, px);
            continue;
        }
        if (cmd->vertices.empty()) continue;
        SDL_Texture* tex = nullptr;
        if (cmd->texture) {
            auto it = textures_.find(cmd->texture);
            if (it == textures_.end()) continue;  // gone: draw nothing rather than a white block
            tex = it->second.texture;
        }
        // Shapes wholly outside the target or their clip draw no pixel: scrolled-away list
        // rows are most of a long list.
        Area bounds;
        if (world) {
            // Cameras of one frame share the world list: its bounds are found once, and each
            // camera maps their corners (the mapping keeps the order along each axis).
            auto [it, fresh] = worldBounds_.try_emplace(cmd);
            if (fresh) {
                Area b = Bounds(cmd->vertices);
                it->second = {b.x0, b.y0, b.x1, b.y1};
            }
            const Vector2 lo = view.WorldToPixel({it->second.x0, it->second.y0});
            const Vector2 hi = view.WorldToPixel({it->second.x1, it->second.y1});
            // The lower world corner lies lower on the screen and so has the larger pixel y; hi.y
            // is therefore the top and lo.y the bottom.
            bounds = {lo.x, hi.y, hi.x, lo.y};
        } else {
            bounds = Bounds(cmd->vertices);
        }
        if (Outside(bounds, Reach(areaW, areaH, cmd->clip))) continue;
        touch(bounds.x0, bounds.y0, bounds.x1, bounds.y1);
        // A texture shown smaller than it is (a render texture on a list card): SDL's
        // software renderer scales and blends in one slow step, so scale into a scratch
        // texture without blending, then blend that unscaled.
        if (tex && meshCache_ && cmd->vertices.size() == 6) {
            SDL_FRect dst;
            const TextureInfo& info = textures_[cmd->texture].info;
            if (PlainTexturedRect(cmd->vertices, world, view, dst)) {
                // CopyShrunk draws immediately, so earlier shapes must be out before it. If it
                // declines, the quad goes on to the triangle list as usual.
                Flush();
                if (CopyShrunk(tex, info, dst, targetTex)) continue;
            }
        }
        // Solid axis-aligned rectangles fill faster than two triangles.
        if (!tex && cmd->vertices.size() == 6) {
            SDL_FRect r;
            if (SolidRect(cmd->vertices, world, view, r)) {
                SDL_Color c = toSdl(cmd->vertices[0].color);
                // Rectangles waiting in rects_ share one colour, and triangles must not wait
                // alongside them. White, white, red therefore makes two fill calls.
                if (!batch_.empty() || (!rects_.empty() && std::memcmp(&c, &rectColor_, sizeof c) != 0)) Flush();
                rectColor_ = c;
                rects_.push_back(r);
                continue;
            }
        }
        // Opaque untextured triangles need no blending, and the software renderer is
        // much quicker without it.
        bool opaque = !tex;
        if (opaque)
            for (const draw::Vertex& v : cmd->vertices)
                if (v.color.a < 1) {
                    opaque = false;
                    break;
                }
        // A large mesh that stays put is copied from its texture once it is kept.
        const bool keep = !tex && meshCache_ && meshCache_->Worth(bounds.x0, bounds.y0, bounds.x1, bounds.y1,
                                                                   static_cast<int>(areaW), static_cast<int>(areaH));
        // A mesh that may be kept always starts a fresh list, because the cache takes the whole of
        // batch_ as that one mesh.
        if (keep || !rects_.empty() || tex != batchTexture_ || opaque != batchOpaque_) {
            Flush();
            batchTexture_ = tex;
            batchOpaque_ = opaque;
        }
        size_t at = batch_.size();
        batch_.resize(at + cmd->vertices.size());
        // Taken after the resize, which may move the storage.
        SDL_Vertex* out = batch_.data() + at;
        for (const draw::Vertex& v : cmd->vertices) {
            Vector2 p = world ? view.WorldToPixel(v.pos) : v.pos;
            *out++ = SDL_Vertex{{p.x, p.y}, toSdl(v.color), {v.uv.x, v.uv.y}};
        }
        // The cache compares converted pixels and colours, so a world mesh counts as unchanged
        // only while the camera stands still too. When it answers false, the vertices stay in the
        // list and are drawn as ordinary triangles.
        if (keep && meshCache_->Draw(batch_.data(), batch_.size(), !opaque, target, static_cast<int>(areaW),
                                     static_cast<int>(areaH))) {
            batch_.clear();
            continue;
        }
        // Done on the converted vertices, since the direction of the diagonal matters in pixels.
        if (tex && cmd->vertices.size() % 6 == 0) FixQuadDiagonals(batch_.data() + at, cmd->vertices.size());
    }
    // The last list has to go out while this target and clip are still set.
    Flush();
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderTarget(renderer_, nullptr);
}

// Scales `tex` into a scratch texture kept for that size, then blends the result onto `target`.
// False tells the caller to draw the quad itself.
bool SdlRenderer::CopyShrunk(SDL_Texture* tex, const TextureInfo& info, const SDL_FRect& dst, SDL_Texture* target) {
    const int w = static_cast<int>(std::lround(dst.w)), h = static_cast<int>(std::lround(dst.h));
    // Only shrinking is handled. A 512 x 512 texture shown at 128 x 128 passes; at 600 x 128, or
    // at its own size, it does not.
    if (w <= 0 || h <= 0 || w > info.width || h > info.height || (w == info.width && h == info.height)) return false;
    // The lookup adds an empty slot for a new size, so the count tested below already includes it.
    SDL_Texture*& scratch = scratch_[{w, h}];
    if (!scratch) {
        if (scratch_.size() > kMaxScratch) {
            for (auto& [size, t] : scratch_)
                if (t) SDL_DestroyTexture(t);
            // Clearing the map leaves the `scratch` reference dangling, so the work starts over
            // instead of going on with it. The second call finds an empty map.
            scratch_.clear();
            return CopyShrunk(tex, info, dst, target);
        }
        scratch = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!scratch) return false;
        SDL_SetTextureBlendMode(scratch, SDL_BLENDMODE_BLEND);
    }
    SDL_Rect clip{};
    const bool clipped = SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE;
    if (clipped) SDL_RenderGetClipRect(renderer_, &clip);
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(tex, &mode);
    SDL_SetRenderTarget(renderer_, scratch);
    // Without blending the copy overwrites every scratch pixel, alpha included, so remains of the
    // previous use need no clearing.
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
    const bool scaled = SDL_RenderCopy(renderer_, tex, nullptr, nullptr) == 0;
    SDL_SetTextureBlendMode(tex, mode);
    SDL_SetRenderTarget(renderer_, target);
    // Put back even when scaling failed, and after the target, since the caller goes on drawing
    // under this clip.
    SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
    if (!scaled) return false;
    // Uses the rounded size, not dst.w and dst.h, so this copy does not scale again.
    const SDL_FRect at{dst.x, dst.y, static_cast<float>(w), static_cast<float>(h)};
    return SDL_RenderCopyF(renderer_, scratch, nullptr, &at) == 0;
}

void SdlRenderer::EndFrame() {
    if (!renderer_) return;
    if (window_) {
        if (keepLastFrame_) {
            lastW_ = width_;
            lastH_ = height_;
            lastFrame_.resize(static_cast<size_t>(lastW_) * static_cast<size_t>(lastH_) * 4);
            // Read before presenting, as the back buffer's contents are undefined afterwards. Draw
            // has already set the target back to the window.
            if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, lastFrame_.data(), lastW_ * 4) != 0)
                lastFrame_.clear();
        }
        SDL_RenderPresent(renderer_);
    } else {
        // SDL queues its drawing commands; this makes them reach the surface.
        SDL_RenderFlush(renderer_);
    }
    text_->EndFrame();
    if (meshCache_) meshCache_->EndFrame();
    worldBounds_.clear();
}

bool SdlRenderer::ReadPixels(std::vector<uint8_t>& rgba, int& w, int& h) {
    if (!renderer_) return false;
    // Offscreen, the surface itself is converted to packed RGBA rows, which also removes any
    // padding its pitch contains.
    if (surface_) {
        SDL_RenderFlush(renderer_);
        w = surface_->w;
        h = surface_->h;
        rgba.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
        SDL_LockSurface(surface_);
        int rc = SDL_ConvertPixels(w, h, surface_->format->format, surface_->pixels, surface_->pitch,
                                   SDL_PIXELFORMAT_RGBA32, rgba.data(), w * 4);
        SDL_UnlockSurface(surface_);
        return rc == 0;
    }
    if (lastFrame_.empty()) {
        log::Warn("The window kept no frame; reading the screen as it stands");
        w = width_;
        h = height_;
        rgba.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
        return SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), w * 4) == 0;
    }
    // The size is the one stored with that frame; the window may have been resized since.
    rgba = lastFrame_;
    w = lastW_;
    h = lastH_;
    return true;
}

// Takes over `t`, which from now on is freed through textures_. Ids only count up, so that of a
// destroyed texture does not come back for another.
draw::TextureId SdlRenderer::Store(SDL_Texture* t, int w, int h, bool target) {
    draw::TextureId id = nextId_++;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    textures_[id] = {t, {w, h, target}};
    return id;
}

// Expects w * h * 4 bytes in R, G, B, A order without row padding. The answer 0 means that no
// texture was made.
draw::TextureId SdlRenderer::CreateTexture(int w, int h, const uint8_t* rgba) {
    if (!renderer_ || w <= 0 || h <= 0 || !rgba) return 0;
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!t) {
        log::Error("Texture {}x{} could not be made: {}", w, h, SDL_GetError());
        return 0;
    }
    SDL_UpdateTexture(t, nullptr, rgba, w * 4);
    return Store(t, w, h, false);
}

draw::TextureId SdlRenderer::LoadTexture(const std::filesystem::path& png) {
    std::vector<uint8_t> px;
    int w = 0, h = 0;
    if (!LoadImageRgba(png, px, w, h)) return 0;
    return CreateTexture(w, h, px.data());
}

draw::TextureId SdlRenderer::CreateRenderTarget(int w, int h) {
    if (!renderer_ || w <= 0 || h <= 0) return 0;
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!t) {
        log::Error("Render texture {}x{} could not be made: {}", w, h, SDL_GetError());
        return 0;
    }
    // A new target's contents are undefined, so it is cleared to transparent. This leaves the main
    // target selected.
    SDL_SetRenderTarget(renderer_, t);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    SDL_SetRenderTarget(renderer_, nullptr);
    return Store(t, w, h, true);
}

// Keeps the id but not the picture: the new texture starts transparent. If it cannot be made, the
// old one stays in use. Asking for the present size succeeds and leaves the contents alone.
bool SdlRenderer::ResizeRenderTarget(draw::TextureId id, int w, int h) {
    auto it = textures_.find(id);
    if (!renderer_ || it == textures_.end() || !it->second.info.renderTarget || w <= 0 || h <= 0) return false;
    if (it->second.info.width == w && it->second.info.height == h) return true;
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!t) {
        log::Error("Render texture {}x{} could not be made: {}", w, h, SDL_GetError());
        return false;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetRenderTarget(renderer_, t);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_DestroyTexture(it->second.texture);
    it->second.texture = t;
    it->second.info.width = w;
    it->second.info.height = h;
    // The record describes the old texture; without it the next clear covers the whole of the new
    // one.
    touched_.erase(id);
    return true;
}

void SdlRenderer::DestroyTexture(draw::TextureId id) {
    auto it = textures_.find(id);
    if (it == textures_.end()) return;
    SDL_DestroyTexture(it->second.texture);
    textures_.erase(it);
    touched_.erase(id);
}

std::optional<TextureInfo> SdlRenderer::GetTextureInfo(draw::TextureId id) const {
    auto it = textures_.find(id);
    if (it == textures_.end()) return std::nullopt;
    return it->second.info;
}

void SdlRenderer::SetFullscreen(bool fs) {
    // Remembered even without a window.
    fullscreen_ = fs;
    if (window_) SDL_SetWindowFullscreen(window_, fs ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void SdlRenderer::PumpEvents() {
    if (!window_) return;
    auto& eng = Engine::Instance();
    int winW = 1, winH = 1;
    SDL_GetWindowSize(window_, &winW, &winH);
    // SDL reports the mouse in window units, while the engine draws in pixels. With 800 units
    // across 1600 pixels sx is 2, and x = 100 becomes 200.
    float sx = static_cast<float>(width_) / static_cast<float>(std::max(1, winW));
    float sy = static_cast<float>(height_) / static_cast<float>(std::max(1, winH));
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: eng.Quit(); break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_GAINED: eng.SetFocused(true); break;
                    case SDL_WINDOWEVENT_FOCUS_LOST: eng.SetFocused(false); break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                        minimized_ = true;
                        eng.SetPaused(true);
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_MAXIMIZED:
                        // Maximising also arrives without an earlier minimise; the flag keeps that
                        // from ending a pause made elsewhere.
                        if (minimized_) {
                            minimized_ = false;
                            eng.SetPaused(false);
                        }
                        break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED: UpdateSize(); break;
                    default: break;
                }
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                // A held key counts as one press. Repeated characters still arrive through
                // SDL_TEXTINPUT.
                if (e.key.repeat) break;
                Key k = KeyFromSdl(e.key.keysym.sym);
                bool down = e.type == SDL_KEYDOWN;
                // The F11 press toggles fullscreen and is fed to the input as well.
                if (down && k == Key::F11) SetFullscreen(!fullscreen_);
                InputEvent ev;
                ev.type = InputEvent::Type::Key;
                ev.key = k;
                ev.down = down;
                Input::Feed(ev);
                break;
            }
            case SDL_MOUSEMOTION: {
                InputEvent ev;
                ev.type = InputEvent::Type::MouseMove;
                ev.position = {static_cast<float>(e.motion.x) * sx, static_cast<float>(e.motion.y) * sy};
                ev.hasPosition = true;
                Input::Feed(ev);
                break;
            }
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                InputEvent ev;
                ev.type = InputEvent::Type::MouseButton;
                // The engine numbers left 0, right 1 and middle 2, unlike SDL, which puts middle
                // before right. Other buttons become -1.
                ev.button = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1
                            : e.button.button == SDL_BUTTON_MIDDLE                                          ? 2
                                                                                                           : -1;
                ev.down = e.type == SDL_MOUSEBUTTONDOWN;
                ev.position = {static_cast<float>(e.button.x) * sx, static_cast<float>(e.button.y) * sy};
                ev.hasPosition = true;
                Input::Feed(ev);
                break;
            }
            case SDL_MOUSEWHEEL: {
                InputEvent ev;
                ev.type = InputEvent::Type::Scroll;
                // The precise values keep the fractions of a step that smooth wheels and touchpads
                // report.
                ev.scroll = {e.wheel.preciseX, e.wheel.preciseY};
                Input::Feed(ev);
                break;
            }
            case SDL_TEXTINPUT: {
                InputEvent ev;
                ev.type = InputEvent::Type::Text;
                // UTF-8 that may hold several characters, so it is passed on as text rather than
                // as keys.
                ev.text = e.text.text;
                Input::Feed(ev);
                break;
            }
            default: break;
        }
    }
}

}  // namespace engine::platform

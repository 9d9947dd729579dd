#include "engine/draw/DrawSystem.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/GameObject.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Drawable.h"
#include "engine/draw/RenderTexture.h"
#include "engine/platform/Platform.h"

namespace engine::draw {

DrawSystem& DrawSystem::Instance() {
    static DrawSystem s;
    return s;
}

int DrawSystem::AddScreenLayer(ScreenLayer layer, int sortingOrder) {
    int id = nextLayerId_++;
    Layer l{id, sortingOrder, std::move(layer)};
    auto at = std::upper_bound(layers_.begin(), layers_.end(), sortingOrder,
                               [](int order, const Layer& x) { return order < x.order; });
    layers_.insert(at, std::move(l));
    return id;
}

void DrawSystem::RemoveScreenLayer(int id) {
    layers_.erase(std::remove_if(layers_.begin(), layers_.end(), [id](const Layer& l) { return l.id == id; }),
                  layers_.end());
}

void DrawSystem::CloseGaps() {
    size_t w = 0;
    for (auto* d : drawables_)
        if (d) {
            d->listIndex_ = static_cast<int>(w);
            drawables_[w++] = d;
        }
    drawables_.resize(w);
    holes_ = 0;
}

void DrawSystem::Register(Drawable* d) {
    if (d->listIndex_ >= 0) return;
    // Without drawing (headless runs) nothing else closes the gaps that objects going on and
    // off leave, and the list would grow with every enable.
    if (holes_ > 64 && holes_ * 2 >= drawables_.size()) CloseGaps();
    d->listIndex_ = static_cast<int>(drawables_.size());
    drawables_.push_back(d);
}

void DrawSystem::Unregister(Drawable* d) {
    if (d->listIndex_ < 0) return;
    auto i = static_cast<size_t>(d->listIndex_);
    if (i < drawables_.size() && drawables_[i] == d) {
        drawables_[i] = nullptr;
        ++holes_;
    }
    d->listIndex_ = -1;
}

void DrawSystem::RegisterCamera(Camera* c) {
    if (std::find(cameras_.begin(), cameras_.end(), c) == cameras_.end()) cameras_.push_back(c);
}

void DrawSystem::UnregisterCamera(Camera* c) { cameras_.erase(std::remove(cameras_.begin(), cameras_.end(), c), cameras_.end()); }

std::vector<Camera*> DrawSystem::cameras() const {
    std::vector<Camera*> out;
    for (auto* c : cameras_)
        if (c->isActiveAndEnabled()) out.push_back(c);
    return out;
}

int DrawSystem::drawableCount() const { return static_cast<int>(drawables_.size() - holes_); }

Vector2 DrawSystem::screenSize() const { return Platform::renderer().ScreenSize(); }

const TextMeasurer& DrawSystem::textMeasurer() const { return Platform::renderer().Measurer(); }

void DrawSystem::Collect() {
    if (holes_ > 0 && holes_ * 2 >= drawables_.size()) CloseGaps();
    world_.Clear();
    screen_.Clear();
    worldObjectLayers_.clear();
    Camera* main = Camera::main();
    lodPixelsPerUnit_ = main ? main->View().PixelsPerUnit() : 0;
    for (size_t i = 0; i < drawables_.size(); ++i) {
        Drawable* d = drawables_[i];
        if (!d || !d->isActiveAndEnabled()) continue;
        d->Emit(world_);
        worldObjectLayers_.resize(world_.size(), d->gameObject()->layer());
    }
    auto layers = layers_;  // a layer may add or remove layers while it runs
    for (auto& l : layers)
        if (l.fn) l.fn(screen_);
}

namespace {
// How large a texture is shown this frame, in screen pixels (the largest of its commands'
// bounds); world commands show it at a size no one pixel count describes.
struct Shown {
    float width = 0, height = 0;
    bool world = false;
};

// Textures this frame's commands may show: any a world command uses (another camera may
// look at it), and those of screen commands not wholly outside the screen or their clip.
std::unordered_map<TextureId, Shown> ShownTextures(const DrawList& world, const DrawList& screen, Vector2 size) {
    std::unordered_map<TextureId, Shown> shown;
    for (const Command& c : world.commands())
        if (c.texture) shown[c.texture].world = true;
    for (const Command& c : screen.commands()) {
        if (!c.texture || c.vertices.empty()) continue;
        float x0 = 0, y0 = 0, x1 = size.x, y1 = size.y;
        if (c.clip) {
            x0 = std::max(x0, c.clip->x);
            y0 = std::max(y0, c.clip->y);
            x1 = std::min(x1, c.clip->x + c.clip->width);
            y1 = std::min(y1, c.clip->y + c.clip->height);
        }
        float bx0 = INFINITY, by0 = INFINITY, bx1 = -INFINITY, by1 = -INFINITY;
        for (const Vertex& v : c.vertices) {
            bx0 = std::min(bx0, v.pos.x);
            by0 = std::min(by0, v.pos.y);
            bx1 = std::max(bx1, v.pos.x);
            by1 = std::max(by1, v.pos.y);
        }
        // A pixel of margin, as the renderer's own culling keeps.
        if (bx1 >= x0 - 1 && by1 >= y0 - 1 && bx0 <= x1 + 1 && by0 <= y1 + 1) {
            Shown& s = shown[c.texture];
            s.width = std::max(s.width, bx1 - bx0);
            s.height = std::max(s.height, by1 - by0);
        }
    }
    return shown;
}
}  // namespace

void DrawSystem::Render() {
    auto& r = Platform::renderer();
    auto cams = cameras();
    std::stable_sort(cams.begin(), cams.end(), [](const Camera* a, const Camera* b) {
        bool ta = a->targetTexture != nullptr, tb = b->targetTexture != nullptr;
        if (ta != tb) return ta;
        return a->depth < b->depth;
    });
    Color clear = Color::Black();
    for (auto* c : cams)
        if (!c->targetTexture && c->clearBackground) {
            clear = c->backgroundColor;
            break;
        }
    r.BeginFrame(clear);
    std::vector<const Command*> sortedWorld = world_.Sorted();
    std::vector<const Command*> filtered;
    // A render texture that nothing on screen shows this frame keeps its last picture: a
    // list keeps a preview camera for every row, and most rows are scrolled away.
    const std::unordered_map<TextureId, Shown> shown = ShownTextures(world_, screen_, r.ScreenSize());
    const Command* base = world_.commands().empty() ? nullptr : &world_.commands()[0];
    bool firstScreenCamera = true;
    for (auto* c : cams) {
        const std::vector<const Command*>* list = &sortedWorld;
        if (c->cullingMask != 0xFFFFFFFFu) {
            filtered.clear();
            for (auto* cmd : sortedWorld) {
                int layer = worldObjectLayers_[static_cast<size_t>(cmd - base)];
                if (layer >= 0 && layer < 32 && (c->cullingMask & (1u << layer))) filtered.push_back(cmd);
            }
            list = &filtered;
        }
        std::optional<Color> bg;
        if (c->clearBackground) bg = c->backgroundColor;
        TextureId target = c->targetTexture ? c->targetTexture->id() : 0;
        if (target) {
            auto it = shown.find(target);
            RenderTexture& rt = *c->targetTexture;
            if (rt.followsShownSize()) {
                if (it == shown.end())
                    rt.FitTo(0, 0);
                else if (it->second.world)
                    rt.FitTo(static_cast<float>(rt.fullWidth()), static_cast<float>(rt.fullHeight()));
                else
                    rt.FitTo(it->second.width, it->second.height);
            }
            if (it == shown.end()) continue;
        }
        if (!target && firstScreenCamera) {
            firstScreenCamera = false;
            bg.reset();  // BeginFrame cleared it already
        }
        r.Draw(*list, c->View(), target, bg);
    }
    platform::View screenView;
    Vector2 sz = r.ScreenSize();
    screenView.pixelWidth = static_cast<int>(sz.x);
    screenView.pixelHeight = static_cast<int>(sz.y);
    r.Draw(screen_.Sorted(), screenView, 0, std::nullopt);
    r.EndFrame();
}

void DrawSystem::Draw() {
    if (!drawEnabled) return;
    Collect();
    Render();
}

void DrawSystem::Shutdown() {
    world_.Clear();
    screen_.Clear();
    worldObjectLayers_.clear();
}

}  // namespace engine::draw

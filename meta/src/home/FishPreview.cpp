/*
 * Shows one fish, blade or trail as a small picture. Init clears the frame and tries ShowRendered
 * first, which puts the texture of a stage from FishPreviewPort into the frame; without a stage or
 * texture the fish is built from flat gradient shapes in its catalogue colours. The stage is kept
 * across Init calls and destroyed with the component. ShowItem goes through Init and then centres
 * the picture or adds a trail, so both steps rely on the children Init has just made.
 */
#include "meta/home/FishPreview.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "arena/visuals/FishArt.h"
#include "data/config/GameConfigManager.h"
#include "engine/GameObject.h"
#include "engine/Port.h"
#include "engine/Transform.h"
#include "engine/draw/RenderTexture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "framework/gui/GUIGradientImage.h"
#include "framework/gui/GUIWidgets.h"
#include "game/ports/FishPreviewPort.h"
#include "meta/home/ChoseFish.h"

namespace {
// The shop entry's AssetId is tried first, then the id itself, then the boss list. For a shop fish
// with id "a" and AssetId "b" the lookups are "b", then "a". No config or no match gives an empty
// string.
std::string FishArtOf(const std::string& id) {
    const GameConfigManager* cfg = GameConfigManager::TryInstance();
    if (!cfg) return {};
    const FishData* fish = cfg->FishDataConfig.GetFishShopById(id);
    const std::string asset = fish && !fish->AssetId.empty() ? fish->AssetId : id;
    const FishAsset* art = cfg->FishAssetsConfig.FindFishAssetById(asset);
    if (!art) art = cfg->FishAssetsConfig.FindFishAssetById(id);
    // A boss (the map popup's preview) has its art in the boss list.
    if (!art)
        if (std::optional<FishData> boss = cfg->FishDataConfig.GetBossById(id))
            art = cfg->FishAssetsConfig.FindBossAssetById(boss->AssetId.empty() ? id : boss->AssetId);
    return art ? art->Body : std::string();
}

// A shop entry wins: an id found in both lists is not a boss here and keeps its drawn blade.
bool IsBoss(const std::string& id) {
    const GameConfigManager* cfg = GameConfigManager::TryInstance();
    return cfg && !cfg->FishDataConfig.GetFishShopById(id) && cfg->FishDataConfig.GetBossById(id).has_value();
}

std::string BladeArtOf(const std::string& id) {
    const GameConfigManager* cfg = GameConfigManager::TryInstance();
    if (!cfg) return {};
    const BladeData* blade = cfg->FishDataConfig.GetBladeShopById(id);
    const std::string asset = blade && !blade->AssetId.empty() ? blade->AssetId : id;
    const BladeAsset* art = cfg->FishAssetsConfig.FindBladeAssetById(asset);
    if (!art) art = cfg->FishAssetsConfig.FindBladeAssetById(id);
    // Of a blade's art only Lv1 is used by the preview.
    return art ? art->Lv1 : std::string();
}

// Where the rendered picture stands in the preview's frame, in frame units.
constexpr float kTextureX = 80, kTextureY = -20, kTextureSize = 960;

engine::Color Darker(engine::Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

void Part(engine::Transform* parent, const char* name, engine::Vector2 pos, engine::Vector2 size, float rotation,
          engine::Color top, engine::Color bottom, engine::ui::ImageShape shape, float radius = 0) {
    GUIGradientImage* img = GUIWidgets::MakePanel(parent, name, pos, size, top, bottom, radius);
    img->shape = shape;
    // Decoration only: taps pass through to whatever lies under the preview.
    img->raycastTarget = false;
    if (rotation != 0) img->gameObject()->transform().SetLocalRotation(rotation);
}
}  // namespace

FishPreview* FishPreview::Create(engine::Transform* parent, const std::string& name, engine::Vector2 pos,
                                 engine::Vector2 size) {
    engine::ui::RectTransform* rt = GUIWidgets::MakeRect(parent, name, pos, {kFrameWidth, kFrameHeight});
    // The smaller ratio keeps the proportions and fits both sides: with ratios of 0.5 and 0.25 the
    // frame is scaled by 0.25. Children can therefore be placed in frame units whatever size was
    // asked for.
    const float scale = std::min(size.x / kFrameWidth, size.y / kFrameHeight);
    rt->transform().SetLocalScale({scale, scale, 1});
    return rt->gameObject()->AddComponent<FishPreview>();
}

void FishPreview::ShowItem(Item kind, const std::string& id) {
    switch (kind) {
        case Item::Fish:
            Init(id, "");
            CentreRendered();
            break;
        case Item::Blade:
            Init("", id);
            CentreRendered();
            break;
        case Item::Trail:
            // A trail is shown on the fish and blade last selected. Init has to come first,
            // because it removes all children, an earlier trail included.
            Init(ChoseFish::LastSelectFishAssetID(), ChoseFish::LastSelectBladeAssetID());
            ShowTrail(id);
            break;
    }
}

void FishPreview::CentreRendered() {
    engine::GameObject* stage = stage_.Get();
    engine::Transform* shown = transform().Find("FishTexture");
    if (!stage || !shown) return;
    engine::Port<FishPreviewPort>::Get().CentreFishPreview(stage);
    // The view's middle, in the middle of the frame.
    if (auto* rt = engine::ui::RectTransform::Of(shown->gameObject())) rt->SetAnchoredPosition({0, kTextureY});
    centrePending_ = true;
}

void FishPreview::LateUpdate() {
    // The body takes its swimming pose in its first update: centre on that pose once more.
    if (!centrePending_) return;
    centrePending_ = false;
    if (engine::GameObject* stage = stage_.Get()) engine::Port<FishPreviewPort>::Get().CentreFishPreview(stage);
}

void FishPreview::OnDestroy() {
    if (engine::GameObject* stage = stage_.Get()) engine::Destroy(stage);
}

void FishPreview::Init(const std::string& fish, const std::string& blade) {
    fishId = fish;
    bladeId = blade;
    trailId.clear();
    centrePending_ = false;
    engine::Transform& root = transform();
    // Collected first, because destroying a child changes the list being walked. DestroyImmediate
    // matters too: ShowTrail and CentreRendered look children up by name right afterwards and must
    // not find the old ones.
    std::vector<engine::GameObject*> old;
    for (engine::Transform* child : root.children()) old.push_back(child->gameObject());
    for (engine::GameObject* go : old) engine::DestroyImmediate(go);
    if (ShowRendered(fish, blade)) return;

    const ArtDescriptor body = ArtDescriptor::Parse(FishArtOf(fish));
    const ArtDescriptor edge = ArtDescriptor::Parse(BladeArtOf(blade));
    const engine::Color main = body.colors[0];
    const engine::Color dark = body.colors[1];
    using Shape = engine::ui::ImageShape;
    engine::Transform* p = &root;
    // Later parts cover earlier ones, so the order is the depth. The blade spans x 150 to 510 and
    // the body -210 to 210: they overlap by 60 units and the body covers the joint.
    Part(p, "Shadow", {0, -190}, {520, 60}, 0, {0, 0, 0, 0.25f}, {0, 0, 0, 0.1f}, Shape::Ellipse);
    Part(p, "TailTop", {-250, 60}, {200, 90}, 30, dark, Darker(dark, 0.8f), Shape::RoundedRectangle, 45);
    Part(p, "TailBottom", {-250, -60}, {200, 90}, -30, dark, Darker(dark, 0.8f), Shape::RoundedRectangle, 45);
    Part(p, "FinTop", {-20, 120}, {180, 80}, -15, dark, Darker(dark, 0.85f), Shape::Ellipse);
    // A boss carries no blade of its own.
    if (!IsBoss(fish)) {
        Part(p, "Blade", {330, 10}, {360, 44}, 0, edge.colors[0], edge.colors[1], Shape::RoundedRectangle, 22);
        Part(p, "BladeGuard", {170, 10}, {40, 110}, 0, edge.colors[1], Darker(edge.colors[1], 0.7f),
             Shape::RoundedRectangle, 16);
    }
    Part(p, "Body", {0, 0}, {420, 250}, 0, main, dark, Shape::Ellipse);
    Part(p, "Belly", {20, -50}, {300, 110}, 0, {1, 1, 1, 0.35f}, {1, 1, 1, 0.1f}, Shape::Ellipse);
    Part(p, "FinSide", {-30, -30}, {110, 60}, 20, Darker(dark, 0.9f), dark, Shape::Ellipse);
    Part(p, "EyeWhite", {110, 40}, {70, 70}, 0, {1, 1, 1, 1}, {0.9f, 0.95f, 1, 1}, Shape::Ellipse);
    Part(p, "Pupil", {120, 40}, {34, 34}, 0, {0.05f, 0.1f, 0.2f, 1}, {0.05f, 0.1f, 0.2f, 1}, Shape::Ellipse);
}

void FishPreview::ShowTrail(const std::string& trail) {
    // Read before the old trail goes: a trail already there means the fish has been moved aside,
    // and shrinking the positions again would give 0.36 of the original instead of 0.6.
    const bool shown = transform().Find("Trail") != nullptr;
    if (engine::Transform* old = transform().Find("Trail")) engine::DestroyImmediate(old->gameObject());
    const GameConfigManager* cfg = GameConfigManager::TryInstance();
    const TrailAsset* art = cfg ? cfg->FishAssetsConfig.FindTrailAssetById(trail) : nullptr;
    if (!art) return;
    trailId = trail;
    // The trail is what a trail card sells: the fish steps aside to the right, smaller, and
    // the puffs take the left of the picture at a size that reads on a card.
    constexpr float kFishScale = 0.6f;
    constexpr float kFishShift = 150.0f;
    if (!shown)
        for (engine::Transform* child : transform().children())
            if (auto* rt = engine::ui::RectTransform::Of(child->gameObject())) {
                const engine::Vector2 p = rt->anchoredPosition();
                // The rendered picture at (80, -20) goes to (80 * 0.6 + 150, -20 * 0.6) = (198,
                // -12). Scaling positions along with sizes keeps the parts of a drawn fish joined.
                rt->SetAnchoredPosition({p.x * kFishScale + kFishShift, p.y * kFishScale});
                child->SetLocalScale({kFishScale, kFishScale, 1});
            }
    const engine::Color c = ArtDescriptor::Parse(art->Trail).colors[0];
    // Made after the loop above, so the group itself is not shifted or shrunk, and put first among
    // the children so that it lies behind the fish.
    engine::ui::RectTransform* group = GUIWidgets::MakeRect(&transform(), "Trail", {0, 0}, {800, 420});
    group->transform().SetAsFirstSibling();
    // Puffs shrinking and fading away from the tail, a little wavy; the first tucks under it.
    constexpr int kPuffs = 4;
    const float sizes[kPuffs] = {190, 160, 130, 104};
    const float xs[kPuffs] = {-110, -205, -282, -340};
    for (int i = 0; i < kPuffs; ++i) {
        engine::Color top = c, bottom = Darker(c, 0.8f);
        // Alpha runs 0.95, 0.81, 0.67, 0.53 from the tail outwards, while the heights alternate
        // between -20 and 30.
        top.a = bottom.a = 0.95f - 0.14f * static_cast<float>(i);
        const engine::Vector2 at{xs[i], (i % 2 ? 30.0f : -20.0f)};
        const std::string name = "Puff" + std::to_string(i);
        Part(&group->transform(), name.c_str(), at, {sizes[i], sizes[i]}, 0, top, bottom,
             engine::ui::ImageShape::Ellipse);
    }
}

bool FishPreview::ShowRendered(const std::string& fish, const std::string& blade) {
    FishPreviewPort& port = engine::Port<FishPreviewPort>::Get();
    // Created on first use and reused by later calls, which only give it a new fish and blade.
    // Either false return below sends Init on to the drawn shapes.
    if (!stage_) stage_ = port.CreateFishPreview(nullptr);
    engine::GameObject* stage = stage_.Get();
    if (!stage) return false;
    port.InitFishPreview(stage, fish, blade, "");
    std::shared_ptr<engine::draw::RenderTexture> texture = port.FishPreviewTexture(stage);
    if (!texture) return false;
    auto* rt = GUIWidgets::MakeRect(&transform(), "FishTexture", {kTextureX, kTextureY}, {kTextureSize, kTextureSize});
    auto* image = rt->gameObject()->AddComponent<engine::ui::RawImage>();
    image->textureId = texture->id();
    image->raycastTarget = false;
    return true;
}

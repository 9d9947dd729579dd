/*
 * Renders a fish with its blade and trail into a texture for the menus. Each preview is a stage
 * far out in the world with its own camera. Init builds the fish first, since blade and trail
 * attach to its body; these parts pass through Put, which resets the transform, switches off
 * colliders and sets the layer. CentreInView, called separately, shifts the fish parent until the
 * visible shapes sit mid-view. FishPreviewProvider offers all this to the menus through plain game
 * objects.
 */
#include "arena/visuals/FishRenderTexture.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "arena/visuals/FishArt.h"
#include "arena/visuals/FishBody.h"
#include "arena/visuals/FishPreviewProvider.h"
#include "data/config/GameConfigManager.h"
#include "data/ports/ShopPort.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/Port.h"
#include "engine/draw/Camera.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/MeshRenderer.h"
#include "engine/draw/RenderTexture.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/physics/Collider2D.h"
#include "framework/util/Utils.h"
#include "game/hud/Existing.h"

namespace {
// Bosses have bigger bodies than shop fish: previewed smaller to fit the same frame.
constexpr float kBossPreviewScale = 0.6f;
// Where a blade shown without a fish starts (its hilt), so that the tilted blade sits mid-view.
const engine::Vector3 kLoneBladeAt{-1.8f, -1.05f, 0};
constexpr float kLoneBladeScale = 1.5f;

// The fish sits left of centre so its blade fits beside it.
const engine::Vector3 kFishAt{-1.5f, 0, 0};

// Stages stand 200 units apart, far beyond every map.
engine::Vector3 NextStagePosition() {
    static int stages = 0;
    // Positions repeat after 64 stages: the third stands at x = 20400 and the 65th is back at
    // 20000, so a stage must be gone before 64 more have followed it.
    int n = stages++ % 64;
    return {20000.0f + 200.0f * static_cast<float>(n), 20000.0f, 0};
}

// Preview parts only show: no contacts.
void Quiet(engine::GameObject* go) {
    go->WalkImpl(true, [](const engine::GameObject* g) {
        for (auto* c : const_cast<engine::GameObject*>(g)->GetComponents<engine::Collider2D>()) c->SetEnabled(false);
        return false;
    });
}
}  // namespace

FishRenderTexture* FishRenderTexture::Create(engine::Transform* parent, int width, int height) {
    auto* stage = engine::GameObject::Create("FishRenderTexture", parent);
    // A world position, so the stage lands there wherever its parent is.
    stage->transform().SetPosition(NextStagePosition());
    auto* preview = stage->AddComponent<FishRenderTexture>();
    auto* fish = engine::GameObject::Create("FishParent", &stage->transform());
    fish->transform().SetLocalPosition(kFishAt);
    preview->FishParent = fish;
    preview->BladeParent = engine::GameObject::Create("BladeParent", &stage->transform());
    auto* camGo = engine::GameObject::Create("FishCamera", &stage->transform());
    camGo->transform().SetLocalPosition({0, 0, 0});
    auto* cam = camGo->AddComponent<engine::draw::Camera>();
    cam->orthographicSize = kViewSize;
    // The camera draws the preview layer alone, so a part left on another layer would be missing
    // from the picture.
    cam->cullingMask = static_cast<uint32_t>(engine::Layers::Mask(Layer));
    cam->backgroundColor = engine::Color::Clear();
    cam->depth = -10;
    cam->targetTexture = engine::draw::RenderTexture::Create(width, height);
    cam->targetTexture->FollowShownSize(kTexelsPerPixel, kMinSize);
    preview->FishCamera = camGo;
    // Done once the children exist; parts added later get the layer in Put.
    Utils::SetLayerAllChild(stage, Layer, true);
    return preview;
}

engine::draw::Camera* FishRenderTexture::Camera() const {
    auto* go = FishCamera.Get();
    return go ? go->GetComponent<engine::draw::Camera>() : nullptr;
}

std::shared_ptr<engine::draw::RenderTexture> FishRenderTexture::Texture() const {
    engine::draw::Camera* cam = Camera();
    return cam ? cam->targetTexture : nullptr;
}

void FishRenderTexture::Init(const std::string& fishId, const std::string& bladeId, const std::string& trailId) {
    // CentreInView may have moved the parent for an earlier fish, so it goes back to its start
    // first.
    if (engine::GameObject* parent = FishParent.Get()) parent->transform().SetLocalPosition(kFishAt);
    // An empty id leaves that part as it was. Blade and trail hang under the body and are not
    // carried over to a new one, so a change of fish needs their ids again.
    if (!fishId.empty()) ChangeFish(fishId);
    if (!bladeId.empty()) ChangeBlade(bladeId, true);
    if (!trailId.empty()) ChangeTrail(trailId);
}

void FishRenderTexture::Put(engine::GameObject* go, engine::Transform* under) {
    go->transform().SetParent(under, false);
    // Clears any offset, so a caller that wants its own position, rotation or scale must set it
    // after Put.
    Utils::ResetTransform(go->transform());
    go->SetActive(true);
    Quiet(go);
    Utils::SetLayerAllChild(go, Layer, true);
}

FishBody* FishRenderTexture::FindBody() {
    if (!fishBody)
        if (auto* go = fishGo.Get()) fishBody = go->GetComponent<FishBody>();
    return fishBody.Get();
}

void FishRenderTexture::ChangeFish(const std::string& fishId, FishState) {
    if (auto* old = fishGo.Get()) engine::Destroy(old);
    // Cleared before the lookups below, so an unknown id leaves no fish on the stage and FindBody
    // cannot return the old body.
    fishGo = nullptr;
    fishBody = nullptr;
    auto* cfg = Existing<GameConfigManager>();
    const FishData* entry = cfg ? cfg->FishDataConfig.GetFishShopById(fishId) : nullptr;
    // Bosses (the map popup's preview) are in the boss list, not the fish catalogue.
    std::optional<FishData> boss;
    // The boss is kept in a local of the whole method because entry points into it from here on.
    if (!entry && cfg && (boss = cfg->FishDataConfig.GetBossById(fishId))) entry = &*boss;
    // A boss without an AssetId uses its own id to find the art.
    const FishAsset* art = !cfg ? nullptr
                           : boss ? cfg->FishAssetsConfig.FindBossAssetById(boss->AssetId.empty() ? fishId : boss->AssetId)
                                  : cfg->FishAssetsConfig.FindFishAssetById(fishId);
    if (!art || !entry) {
        engine::log::Error("FishRenderTexture:: no fish or art \"{}\"", fishId);
        return;
    }
    engine::GameObject* parent = FishParent.Get() ? FishParent.Get() : gameObject();
    engine::GameObject* body = FishArt::BuildBody(art->Id + "Preview", art->Body);
    Put(body, &parent->transform());
    // The catalogue's preview scale is a percentage.
    float scale = entry->ShopData ? static_cast<float>(entry->ShopData->FishScaleChoseFish) / 100.0f
                  : boss          ? kBossPreviewScale
                                  : 1.0f;
    // A catalogue value of 80 gives 0.8; zero or a negative value falls back to 1, so the fish
    // cannot vanish or flip. The scale goes on the parent, so blade and trail shrink with the
    // body.
    if (scale <= 0) scale = 1;
    parent->transform().SetLocalScale({scale, scale, scale});
    fishGo = body;
    if (FishBody* look = FindBody()) {
        // The order matters: Init ends by switching the looks on, so HideEffect(true) has to come
        // after it, and SetupOldEffect sets EffectLow before the Idle state stops it.
        look->Init();
        look->SetupOldEffect();
        look->SetState(FishState::Idle);
        look->HideEffect(true);
    }
    Utils::SetLayerAllChild(body, Layer, true);
}

void FishRenderTexture::ChangeBlade(const std::string& bladeId, bool) {
    if (auto* old = bladeGo.Get()) engine::Destroy(old);
    bladeGo = nullptr;
    FishBody* body = FindBody();
    auto* cfg = Existing<GameConfigManager>();
    const BladeData* blade = cfg ? cfg->FishDataConfig.GetBladeShopById(bladeId) : nullptr;
    // An id that is not in the catalogue is tried as an asset id itself.
    const BladeAsset* art = cfg ? cfg->FishAssetsConfig.FindBladeAssetById(blade ? blade->AssetId : bladeId) : nullptr;
    if (!art) {
        engine::log::Error("FishRenderTexture:: no blade art \"{}\"", bladeId);
        return;
    }
    engine::GameObject* go = FishArt::BuildBlade(art->Id + "_1", art->Lv1, 1);
    if (body) {
        Put(go, body->GetBladeParent());
    } else {
        // A blade on its own (a shop card): on the stage, tilted up across the view.
        engine::GameObject* parent = FishParent.Get() ? FishParent.Get() : gameObject();
        Put(go, &parent->transform());
        go->transform().SetLocalPosition(kLoneBladeAt);
        go->transform().SetLocalRotation(30);
        go->transform().SetLocalScale({kLoneBladeScale, kLoneBladeScale, 1});
    }
    bladeGo = go;
}

void FishRenderTexture::ChangeTrail(const std::string& trailId) {
    if (auto* old = trailGo.Get()) engine::Destroy(old);
    trailGo = nullptr;
    FishBody* body = FindBody();
    auto* cfg = Existing<GameConfigManager>();
    const TrailData* trail = cfg ? cfg->FishDataConfig.GetTrailShopById(trailId) : nullptr;
    const TrailAsset* art = cfg ? cfg->FishAssetsConfig.FindTrailAssetById(trail ? trail->AssetId : trailId) : nullptr;
    // A blade can be shown alone, but a trail needs a body to hang on, so both body and art are
    // required.
    if (!body || !art) {
        engine::log::Error("FishRenderTexture:: no body or trail art \"{}\"", trailId);
        return;
    }
    engine::GameObject* go = FishArt::BuildTrail(art->Id + "Trail", art->Trail);
    Put(go, body->GetTrailParent());
    trailGo = go;
    // Comes after Put, which activates what it places; the shop port has the final say on whether
    // the trail shows.
    go->SetActive(engine::Port<ShopPort>::Get().IsShowTraiShop());
}

void FishRenderTexture::CentreInView() {
    engine::GameObject* parent = FishParent.Get();
    engine::GameObject* camGo = FishCamera.Get();
    if (!parent || !camGo) return;
    // What the stage draws this frame: the visible triangles of its shapes.
    engine::draw::DrawList list;
    // Inactive objects are left out, so hidden effects do not widen the measured extent.
    for (auto* r : gameObject()->GetComponentsInChildren<engine::draw::SpriteRenderer>(false))
        if (r->isActiveAndEnabled()) r->Emit(list);
    for (auto* r : gameObject()->GetComponentsInChildren<engine::draw::MeshRenderer>(false))
        if (r->isActiveAndEnabled()) r->Emit(list);
    float lo = std::numeric_limits<float>::max(), hi = std::numeric_limits<float>::lowest();
    for (const engine::draw::Command& c : list.commands()) {
        if (c.text || c.space != engine::draw::Space::World) continue;
        for (const engine::draw::Vertex& v : c.vertices)
            if (v.color.a > 0.02f) lo = std::min(lo, v.pos.x), hi = std::max(hi, v.pos.x);
    }
    // With nothing visible, lo and hi keep their starting extremes and the parent stays put.
    if (lo > hi) return;
    // With shapes from x = 19997 to 20001 and the camera at 20000, off is -1, and a parent at
    // local x -1.5 moves to -0.5. Height is not adjusted.
    const float off = (lo + hi) / 2 - camGo->transform().position().x;
    engine::Vector3 at = parent->transform().localPosition();
    at.x -= off;
    parent->transform().SetLocalPosition(at);
}

// ---------------------------------------------------------------- the menus' port

namespace {
// Gives null for a null object or one without the component, which turns the init and centre calls
// into no-ops and yields a null texture.
FishRenderTexture* PreviewOf(engine::GameObject* go) { return go ? go->GetComponent<FishRenderTexture>() : nullptr; }
}  // namespace

engine::GameObject* FishPreviewProvider::CreateFishPreview(engine::Transform* parent) {
    return FishRenderTexture::Create(parent)->gameObject();
}

void FishPreviewProvider::InitFishPreview(engine::GameObject* preview, const std::string& fishId,
                                          const std::string& bladeId, const std::string& trailId) {
    if (FishRenderTexture* p = PreviewOf(preview)) p->Init(fishId, bladeId, trailId);
}

void FishPreviewProvider::CentreFishPreview(engine::GameObject* preview) {
    if (FishRenderTexture* p = PreviewOf(preview)) p->CentreInView();
}

std::shared_ptr<engine::draw::RenderTexture> FishPreviewProvider::FishPreviewTexture(engine::GameObject* preview) {
    FishRenderTexture* p = PreviewOf(preview);
    return p ? p->Texture() : nullptr;
}

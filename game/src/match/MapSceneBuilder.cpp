/*
 * Turns a map definition into a live scene, and lists and registers the maps that can be loaded
 * this way. Register ties an asset id to a callback that loads the definition and hands it to
 * Build. Build creates the root with its boundary anchors first, then the water, floor and
 * decorative layers, then the barriers and optional ruins points, and bakes the navigation mesh
 * last. That order matters, because layers read the anchors and the mesh needs both the map bounds
 * and the world outlines of the barriers.
 */
#include "game/match/MapSceneBuilder.h"

#include <cmath>
#include <filesystem>
#include <set>

#include "data/config/GameConfigManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/nav/NavMeshSurface2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "framework/util/TagName.h"
#include "game/match/EnvirElement.h"
#include "game/match/EnvirMoving.h"
#include "game/match/EnvirParallax.h"
#include "game/match/EnvironmentManager.h"
#include "game/match/EnvironmentRuins.h"
#include "game/match/MovingFishBG.h"
#include "game/match/ParallaxMap.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::draw::Shape;
using engine::draw::SpriteRenderer;

namespace {
const char* const kShippedMaps[] = {"atlantic", "endless",     "xmas",  "relic", "midautumn",
                                    "skillreef", "goldlagoon", "dreamtowers", "ruins", "onlinearena"};

// alpha multiplies the alpha already in the colour string instead of replacing it, so a
// half-transparent colour with alpha 0.5 ends up at a quarter.
Color Hex(const std::string& s, float alpha = 1) {
    Color c = Color::FromHex(s.c_str());
    c.a *= alpha;
    return c;
}

std::vector<Vector2> Pairs(const std::vector<float>& flat) {
    std::vector<Vector2> out;
    // Testing i + 1 drops an unpaired last number and copes with an empty list: five numbers give
    // two points.
    for (size_t i = 0; i + 1 < flat.size(); i += 2) out.push_back({flat[i], flat[i + 1]});
    return out;
}

SpriteRenderer* AddSprite(GameObject* go, const Shape& shape, const std::string& layer, int order) {
    auto* s = go->AddComponent<SpriteRenderer>();
    s->SetShape(shape);
    s->SetSortingLayer(layer);
    s->sortingOrder = order;
    return s;
}

// A silhouette of rounded bumps along the bottom of a w x h box.
std::vector<Vector2> Hills(float w, float h, int bumps) {
    // The outline runs left to right along the bottom, then back from right to left along the top,
    // so the polygon does not cross itself.
    std::vector<Vector2> pts{{-w / 2, -h / 2}, {w / 2, -h / 2}};
    // Eight steps per bump put a sample on each crest and each dip. Three bumps give 24 steps, so
    // 25 top points and 27 points in all.
    int steps = std::max(2, bumps) * 8;
    for (int i = steps; i >= 0; --i) {
        float t = float(i) / float(steps);
        float x = -w / 2 + w * t;
        // The top edge stays between 55% and 100% of the height. With h = 40 the dips lie at y = 2
        // and the crests at y = 20, measured from the centre.
        float y = -h / 2 + h * (0.55f + 0.45f * std::fabs(std::sin(t * engine::kPi * float(std::max(1, bumps)))));
        pts.push_back({x, y});
    }
    return pts;
}

// One decorative element of a layer, centred on its object.
void AddLayerArt(GameObject* go, const MapLayerDef& l, int index) {
    Color c = Hex(l.Color, l.Alpha);
    const std::string& layer = l.SortingLayer;
    if (l.Shape == "hills" || l.Shape == "reef") {
        AddSprite(go, Shape::Polygon(Hills(l.Width, l.Height, l.Shape == "reef" ? 7 : 3), c), layer, l.Order);
    } else if (l.Shape == "rays") {
        Shape ray = Shape::Polygon({{-l.Width * 0.1f, l.Height / 2}, {l.Width * 0.1f, l.Height / 2},
                                    {l.Width * 0.5f, -l.Height / 2}, {l.Width * 0.2f, -l.Height / 2}},
                                   c);
        // The far end keeps the same red, green and blue with zero alpha, so the ray fades out
        // without shifting towards another colour.
        AddSprite(go, ray.WithLinearGradient(c, Color(c.r, c.g, c.b, 0), 270), layer, l.Order);
    } else if (l.Shape == "kelp") {
        for (int k = 0; k < 3; ++k) {
            auto* blade = GameObject::Create("kelp", &go->transform());
            blade->transform().SetLocalPosition({(float(k) - 1) * l.Width * 0.3f, 0, 0});
            // The tilt comes from the indices, so it is the same on every build and stays within
            // -7 to 7 degrees. For index 1 the three blades get -2, 5 and -3.
            blade->transform().SetLocalRotation(float((k * 7 + index * 5) % 15) - 7);
            AddSprite(blade, Shape::Ellipse({l.Width * 0.18f, l.Height * (0.7f + 0.15f * float(k % 2))}, c), layer,
                      l.Order);
        }
    } else if (l.Shape == "fish") {
        AddSprite(go, Shape::Ellipse({l.Width, l.Height}, c), layer, l.Order);
        auto* tail = GameObject::Create("tail", &go->transform());
        tail->transform().SetLocalPosition({-l.Width * 0.55f, 0, 0});
        tail->transform().SetLocalRotation(l.DirX >= 0 ? 90.0f : -90.0f);
        AddSprite(tail, Shape::Triangle({l.Height * 0.9f, l.Width * 0.4f}, c), layer, l.Order);
        // The tail is built at negative x. Mirroring the whole element moves it to the other side,
        // so it trails a fish that heads left.
        if (l.DirX < 0) go->transform().SetLocalScale({-1, 1, 1});
    } else if (l.Shape == "lanterns") {
        AddSprite(go, Shape::Circle(l.Width, c).WithRadialGradient(Hex("#fff3b0", l.Alpha), c), layer, l.Order);
    } else if (l.Shape == "columns") {
        AddSprite(go, Shape::Rectangle({l.Width, l.Height}, c).WithOutline(Hex("#00000040"), l.Width * 0.08f), layer,
                  l.Order);
    } else {  // bubbles, snow: a loose cluster of dots
        // Seeding from the index repeats the same cluster on each build, while neighbouring
        // elements differ: index 0 seeds with 17, index 1 with 7936. Any shape name not matched
        // above also ends up here.
        engine::Random rng(static_cast<uint64_t>(index * 7919 + 17));
        for (int k = 0; k < 6; ++k) {
            auto* dot = GameObject::Create("dot", &go->transform());
            dot->transform().SetLocalPosition({rng.Range(-l.Width / 2, l.Width / 2), rng.Range(-l.Height / 2, l.Height / 2), 0});
            float d = rng.Range(0.2f, 0.6f) * (l.Shape == "snow" ? 0.7f : 1.0f);
            Shape s = l.Shape == "snow" ? Shape::Circle(d, c) : Shape::Ring(d, d * 0.7f, c);
            AddSprite(dot, s, layer, l.Order);
        }
    }
}

void BuildLayer(GameObject* root, EnvironmentManager* env, const MapLayerDef& l, int index) {
    auto* go = GameObject::Create("layer_" + l.Kind + "_" + std::to_string(index), &root->transform());
    go->transform().SetPosition({l.X, l.Y, 0});
    auto strip = [&](std::vector<engine::Ref<GameObject>>& elements) {
        // A count of zero or less still gives one element.
        int n = std::max(1, l.Count);
        for (int k = 0; k < n; ++k) {
            auto* e = GameObject::Create("element" + std::to_string(k), &go->transform());
            // Centres the row on the layer object: four elements with a spacing of 10 sit at -15,
            // -5, 5 and 15. The same spacing goes to the component as ElementLength, so the two
            // must stay equal.
            e->transform().SetLocalPosition({(float(k) - float(n - 1) / 2) * l.Spacing, 0, 0});
            AddLayerArt(e, l, k);
            elements.emplace_back(e);
        }
    };
    if (l.Kind == "element") {
        auto* c = go->AddComponent<EnvirElement>();
        c->ElementLength = l.Spacing;
        strip(c->Elements);
    } else if (l.Kind == "foreground1" || l.Kind == "foreground2") {
        auto* c = go->AddComponent<EnvirParallax>();
        c->ElementLength = l.Spacing;
        c->LockY = l.LockY;
        c->UpdateChildPos = true;
        c->moveSpeed = l.Speed;
        strip(c->Elements);
        (l.Kind == "foreground1" ? env->Foreground1 : env->Foreground2) = c;
    } else if (l.Kind == "moving") {
        AddLayerArt(go, l, index);
        auto* c = go->AddComponent<EnvirMoving>();
        c->Size = {l.Width, l.Height};
        c->Speed = l.Speed;
        c->Direction = Vector2{l.DirX, l.DirY}.Normalized();
    } else if (l.Kind == "fishBG") {
        // The fish gets its own child object, so the Left and Right markers are its siblings and
        // stay put when the fish object moves.
        auto* art = GameObject::Create("fish", &go->transform());
        AddLayerArt(art, l, index);
        auto* c = art->AddComponent<MovingFishBG>();
        c->Size = {l.Width, l.Height};
        c->Speed = l.Speed;
        c->Direction = Vector2{l.DirX, l.DirY}.Normalized();
        auto* left = GameObject::Create("Left", &go->transform());
        // Reads the map's side anchors, so Build must set env->Left and env->Right before it
        // builds any layer.
        left->transform().SetPosition({env->Left->transform().position().x, l.Y, 0});
        auto* right = GameObject::Create("Right", &go->transform());
        right->transform().SetPosition({env->Right->transform().position().x, l.Y, 0});
        c->Left = left;
        c->Right = right;
    } else {  // parallaxMap
        AddLayerArt(go, l, index);
        auto* c = go->AddComponent<ParallaxMap>();
        c->parallaxEffect = l.Parallax;
    }
}
// The ruins entry points and the three side warnings (a red sign with a mark).
void BuildRuinsPoints(GameObject* root, const MapDefinition& def) {
    // Needs exactly 12 numbers in RuinsEntryPoints, an x and a y for each of six points. The
    // indexing below does not check this; Build does before calling.
    auto* ruins = root->AddComponent<EnvironmentRuins>();
    engine::Ref<GameObject>* anchors[6] = {&ruins->Pos1, &ruins->Pos2, &ruins->Pos3, &ruins->Pos4, &ruins->Pos5, &ruins->Pos6};
    for (int i = 0; i < 6; ++i) {
        auto* a = GameObject::Create("Pos" + std::to_string(i + 1), &root->transform());
        // Pos1 takes numbers 0 and 1, Pos2 takes 2 and 3, and so on up to Pos6 with 10 and 11.
        a->transform().SetPosition({def.RuinsEntryPoints[static_cast<size_t>(2 * i)], def.RuinsEntryPoints[static_cast<size_t>(2 * i + 1)], 0});
        *anchors[i] = a;
    }
    engine::Ref<GameObject>* warnings[3] = {&ruins->warning1, &ruins->warning2, &ruins->warning3};
    for (int i = 0; i < 3; ++i) {
        auto* w = GameObject::Create("warning" + std::to_string(i + 1), &root->transform());
        AddSprite(w, Shape::Polygon({{-1.1f, -0.95f}, {1.1f, -0.95f}, {0, 1.05f}}, Hex("#E63946")).WithOutline(Hex("#FFF3B0"), 0.15f),
                  "Effect", 20);
        auto* bar = GameObject::Create("mark", &w->transform());
        bar->transform().SetLocalPosition({0, 0.05f, 0});
        AddSprite(bar, Shape::RoundedRectangle({0.22f, 0.8f}, 0.1f, Hex("#FFFFFF")), "Effect", 21);
        auto* dot = GameObject::Create("dot", &w->transform());
        dot->transform().SetLocalPosition({0, -0.6f, 0});
        AddSprite(dot, Shape::Circle(0.24f, Hex("#FFFFFF")), "Effect", 21);
        // Signs start hidden, and their mark and dot are children, so switching the sign on or off
        // covers all three.
        w->SetActive(false);
        *warnings[i] = w;
    }
}
}  // namespace

// Order decides which id survives: catalogue ids come first, then the shipped names, then whatever
// else lies in the maps folder. If a catalogue id resolves to the same file as "ruins", the later
// "ruins" is skipped.
std::vector<std::string> MapSceneBuilder::MapAssetIds() {
    std::vector<std::string> ids;
    std::set<std::string> seen, files;
    // One scene per map file: a catalogue id hides the bare file name it resolves to.
    auto add = [&](const std::string& id) {
        if (id.empty() || seen.count(id)) return;
        // The insert both tests and records the path, so a second id for the same file is refused
        // even though its text is new.
        if (!files.insert(MapDefinition::PathOf(id)).second) return;
        seen.insert(id);
        ids.push_back(id);
    };
    if (GameConfigManager::IsInstanceValid())
        for (const MapData& m : GameConfigManager::Instance()->FishDataConfig.MapDatas) add(m.AssetId);
    for (const char* id : kShippedMaps) add(id);
    // With an error code, a folder that cannot be opened gives an empty loop instead of an
    // exception, and the ids gathered so far are still returned.
    std::error_code ec;
    std::filesystem::path dir = std::string(SKEWERSEA_ASSETS_DIR) + "/maps";
    // Directory order is unspecified; collecting the stems in a set sorts them and keeps the
    // result stable.
    std::set<std::string> stems;
    for (auto& e : std::filesystem::directory_iterator(dir, ec))
        if (e.path().extension() == ".json") stems.insert(e.path().stem().string());
    for (const auto& f : stems) add(f);
    return ids;
}

void MapSceneBuilder::Register(const std::string& assetId) {
    // The id is captured by value because the callback outlives this call. The definition is
    // loaded inside the callback, so the map file is read when the scene is built, not when it is
    // registered.
    engine::SceneManager::Register(assetId, [assetId](engine::Scene& scene) { Build(scene, MapDefinition::Load(assetId)); });
}

void MapSceneBuilder::RegisterAll() {
    for (const auto& id : MapAssetIds()) Register(id);
}

void MapSceneBuilder::Build(engine::Scene&, const MapDefinition& given) {
    // Maps made in code get the same checks as map files before physics and navigation see them.
    MapDefinition def = given;
    def.Validate();
    auto* root = GameObject::Create("Map_" + def.Id);
    auto* env = root->AddComponent<EnvironmentManager>();
    auto anchor = [&](const char* n, float x, float y) {
        auto* a = GameObject::Create(n, &root->transform());
        a->transform().SetPosition({x, y, 0});
        return engine::Ref<GameObject>(a);
    };
    float cy = (def.Top + def.Bottom) / 2, cx = (def.Left + def.Right) / 2;
    env->Left = anchor("Left", def.Left, cy);
    env->Right = anchor("Right", def.Right, cy);
    env->Top = anchor("Top", cx, def.Top);
    env->Bottom = anchor("Bottom", cx, def.Bottom);
    env->PaddingLeft = def.PaddingLeft;
    env->PaddingRight = def.PaddingRight;
    env->PaddingTop = def.PaddingTop;
    env->PaddingBottom = def.PaddingBottom;
    env->AgentRadius = def.AgentRadius;

    // Water: a gradient over the whole map and a margin, then the sea floor.
    float w = def.Right - def.Left, h = def.Top - def.Bottom;
    auto* water = GameObject::Create("Water", &root->transform());
    water->transform().SetPosition({cx, cy, 0});
    // The extra 80 units reach 40 past each edge of the map, so a view slightly beyond the bounds
    // still shows water.
    AddSprite(water, Shape::Rectangle({w + 80, h + 80}, Hex(def.WaterBottom)).WithLinearGradient(Hex(def.WaterBottom), Hex(def.WaterTop), 90),
              "Background", -100);
    auto* floor = GameObject::Create("Floor", &root->transform());
    // The floor is 40 high and centred 18 below the bottom edge, so its crests rise 2 units above
    // def.Bottom, its dips lie 16 below, and its base at 38 below stays inside the water margin.
    floor->transform().SetPosition({cx, def.Bottom - 18, 0});
    AddSprite(floor, Shape::Polygon(Hills(w + 80, 40, 9), Hex(def.FloorColor)), "Background", -50);

    int index = 0;
    // The running index goes into the object name and varies the kelp and dot patterns between
    // layers.
    for (const MapLayerDef& l : def.Layers) BuildLayer(root, env, l, index++);

    std::vector<std::vector<Vector2>> worldBarriers;
    auto* barriers = GameObject::Create("Barriers", &root->transform());
    for (const MapBarrierDef& b : def.Barriers) {
        auto* go = GameObject::Create(b.Name, &barriers->transform());
        go->SetTag(TagName::Barrier);
        go->transform().SetPosition({b.X, b.Y, 0});
        go->transform().SetLocalRotation(b.Rotation);
        go->transform().SetLocalScale({b.ScaleX, b.ScaleY, 1});
        std::vector<Vector2> pts = Pairs(b.Points);
        // The collider takes local points and follows the object's position, rotation and scale.
        go->AddComponent<engine::PolygonCollider2D>()->SetPath(0, pts);
        Shape art = Shape::Polygon(pts, Hex(b.Color)).WithOutline(Hex(b.Outline), b.Kind == "wall" ? 0.35f : 0.25f);
        if (b.Kind == "coral") art.WithRadialGradient(Hex(b.Color), Hex(b.Outline), 0);
        if (b.Kind == "ice") art.WithLinearGradient(Hex("#ffffff"), Hex(b.Color), 270);
        AddSprite(go, art, "Map", 0);
        env->ListBarrier.emplace_back(go);
        std::vector<Vector2> world;
        // The bake takes plain point lists, so each point is converted to world space, which only
        // works after the transform above is set. With scale 2, rotation 90 and position (5, 3),
        // the local point (1, 0) becomes (5, 5).
        for (const Vector2& p : pts) world.push_back(go->transform().TransformPoint(p));
        worldBarriers.push_back(std::move(world));
    }

    // An empty list simply means a map without ruins. Any other wrong length is logged and the
    // points are left out, which leaves the rest of the map usable.
    if (def.RuinsEntryPoints.size() == 12) BuildRuinsPoints(root, def);
    else if (!def.RuinsEntryPoints.empty())
        engine::log::Error("MapSceneBuilder:: map \"{}\" has {} ruins entry numbers, not 12", def.Id, def.RuinsEntryPoints.size());

    // The navigation mesh over the playable rectangle.
    auto* nav = root->AddComponent<engine::NavMeshSurface2D>();
    engine::NavMeshBuildSettings settings;
    settings.cellSize = def.NavCellSize;
    settings.agentRadius = def.AgentRadius;
    // The bounds are read only now, after the anchors, paddings and agent radius have been filled
    // in. The rectangle is a corner plus a size, hence the subtractions.
    engine::Rect area{env->MinXBound(), env->MinYBound(), env->MaxXBound() - env->MinXBound(),
                      env->MaxYBound() - env->MinYBound()};
    // A failed bake is logged and not fatal: the scene stays, without a navigation mesh.
    if (!nav->Bake(area, worldBarriers, settings))
        engine::log::Error("MapSceneBuilder:: map \"{}\" has no navigation mesh", def.Id);
}

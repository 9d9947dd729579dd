// A frame of 2,000 UI elements: 50 panels in a grid, each a vertical layout of 13 rows; a
// row is a button (image) with a label and an icon. Panels and one icon per panel
// animate; the pointer moves every frame and clicks every tenth. Null back end.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

using namespace engine;
using namespace engine::ui;

namespace {

int g_clicks = 0;

GameObject* Element(const std::string& name, Transform* parent, Vector2 size) {
    auto* go = GameObject::Create(name, parent);
    go->AddComponent<RectTransform>()->SetSizeDelta(size);
    return go;
}

int BuildScreen() {
    int count = 0;
    auto* canvasGo = GameObject::Create("Canvas");
    canvasGo->AddComponent<RectTransform>();
    canvasGo->AddComponent<Canvas>();
    auto* grid = canvasGo->AddComponent<GridLayoutGroup>();
    grid->cellSize = {180, 1080 / 5.0f - 4};
    grid->spacing = {4, 4};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 10;

    AnimationClip pulse("pulse");
    pulse.wrapMode = AnimationWrap::PingPong;
    pulse.AddTrack("", AnimationTrack::Property::Alpha, {AnimationCurve::Linear(0, 0.6f, 1, 1)});
    AnimationClip spin("spin");
    spin.wrapMode = AnimationWrap::Loop;
    spin.AddTrack("", AnimationTrack::Property::Rotation, {AnimationCurve::Linear(0, 0, 2, 360)});

    for (int p = 0; p < 50; ++p) {
        auto* panel = Element("panel" + std::to_string(p), &canvasGo->transform(), {180, 200});
        panel->AddComponent<Image>()->color = Color(0.1f, 0.15f, 0.2f, 1);
        panel->AddComponent<CanvasGroup>();
        auto* v = panel->AddComponent<VerticalLayoutGroup>();
        v->padding = {4, 4, 4, 4};
        v->spacing = 1;
        v->childControlWidth = true;
        v->childControlHeight = true;
        auto* anim = panel->AddComponent<Animation>();
        anim->AddClip(pulse);
        anim->Play("pulse");
        ++count;
        for (int r = 0; r < 13; ++r) {
            auto* row = Element("row", &panel->transform(), {170, 12});
            row->AddComponent<Image>()->color = Color(0.3f, 0.5f, 0.8f, 1);
            row->AddComponent<Button>()->onClick.Add([] { ++g_clicks; });
            auto* label = Element("label", &row->transform(), {0, 0});
            RectTransform::Of(label)->Stretch();
            auto* t = label->AddComponent<Text>();
            t->text = "Row " + std::to_string(r);
            t->fontSize = 10;
            t->raycastTarget = false;
            auto* icon = Element("icon", &row->transform(), {10, 10});
            RectTransform::Of(icon)->SetAnchors({1, 0.5f}, {1, 0.5f});
            icon->AddComponent<Image>()->shape = ImageShape::Rectangle;
            if (r == 0) {
                auto* a = icon->AddComponent<Animation>();
                a->AddClip(spin);
                a->Play("spin");
            }
            count += 3;
        }
    }
    return count;
}

void BM_UiFrame2000(benchmark::State& state) {
    EngineConfig c;
    c.virtualClock = true;
    Engine::Instance().Init(c);
    Canvas::SetScreenSize({1280, 720});
    int elements = BuildScreen();
    Engine::Instance().RunFrames(3);
    int frame = 0;
    for (auto _ : state) {
        Vector2 p{static_cast<float>((frame * 37) % 1280), static_cast<float>((frame * 23) % 720)};
        UISystem::Instance().InjectPointer({PointerInput::Kind::Move, p, 0, 0, {}});
        if (frame % 10 == 0) {
            UISystem::Instance().InjectPointer({PointerInput::Kind::Down, p, 0, 0, {}});
            UISystem::Instance().InjectPointer({PointerInput::Kind::Up, p, 0, 0, {}});
        }
        Engine::Instance().Frame();
        ++frame;
    }
    state.counters["elements"] = elements;
    state.counters["commands"] = static_cast<double>(UISystem::Instance().frameDrawList().size());
    state.counters["clicks"] = g_clicks;
    Engine::Instance().Shutdown();
}
BENCHMARK(BM_UiFrame2000)->Unit(benchmark::kMicrosecond);

// The parts: layout and draw list only, and a raycast.
void BM_UiBuildDrawList2000(benchmark::State& state) {
    EngineConfig c;
    c.virtualClock = true;
    Engine::Instance().Init(c);
    Canvas::SetScreenSize({1280, 720});
    BuildScreen();
    Engine::Instance().RunFrames(2);
    draw::DrawList list;
    for (auto _ : state) {
        list.Clear();
        UISystem::Instance().BuildDrawList(list);
        benchmark::DoNotOptimize(list.size());
    }
    Engine::Instance().Shutdown();
}
BENCHMARK(BM_UiBuildDrawList2000)->Unit(benchmark::kMicrosecond);

void BM_UiLayoutOnly2000(benchmark::State& state) {
    EngineConfig c;
    c.virtualClock = true;
    Engine::Instance().Init(c);
    Canvas::SetScreenSize({1280, 720});
    BuildScreen();
    Engine::Instance().RunFrames(2);
    for (auto _ : state) UISystem::Instance().UpdateLayout();
    Engine::Instance().Shutdown();
}
BENCHMARK(BM_UiLayoutOnly2000)->Unit(benchmark::kMicrosecond);

void BM_UiRaycast2000(benchmark::State& state) {
    EngineConfig c;
    c.virtualClock = true;
    Engine::Instance().Init(c);
    Canvas::SetScreenSize({1280, 720});
    BuildScreen();
    Engine::Instance().RunFrames(2);
    int i = 0;
    for (auto _ : state) {
        Vector2 p{static_cast<float>((i * 37) % 1280), static_cast<float>((i * 23) % 720)};
        benchmark::DoNotOptimize(UISystem::Instance().Raycast(p));
        ++i;
    }
    Engine::Instance().Shutdown();
}
BENCHMARK(BM_UiRaycast2000)->Unit(benchmark::kMicrosecond);

}  // namespace

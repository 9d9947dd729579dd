// A screen template file: instantiated under a canvas, its references looked up, then a
// few frames of layout, animation and drawing on the null back end.
#include "FuzzSupport.h"

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TemplateLoader.h"
#include "engine/ui/TemplateRefs.h"

std::vector<fuzz::Seed> fuzz::Seeds() {
    std::vector<Seed> out;
    AddAssetFiles(out, "templates/ui", ".json");
    AddJsonShapes(out);
    return out;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto file = fuzz::Scratch() / "Fuzzed.json";
    fuzz::WriteFile(file, fuzz::Text(data, size));

    fuzz::EngineRun run;
    engine::ui::Canvas::SetScreenSize({1280, 720});
    auto* canvasGo = engine::GameObject::Create("Canvas");
    canvasGo->AddComponent<engine::ui::RectTransform>();
    canvasGo->AddComponent<engine::ui::Canvas>();
    engine::GameObject* root = engine::ui::TemplateLoader::Load(file.string(), &canvasGo->transform());
    if (root) {
        engine::ui::TemplateRefs refs(root);
        (void)refs.Find("btnClose");
        (void)refs.Check();
    }
    fuzz::EngineRun::Frames(3);
    return 0;
}

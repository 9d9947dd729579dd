/*
 * Presents one companion fish: its colour, the skill text for the number owned and an extra line
 * when it is the player's first. Show takes its Data from the first parameter and looks up the
 * rest in the config and the player record. The close button and the back key both lead to
 * OnCloseClicked, which runs the caller's callback before hiding the popup.
 */
#include "meta/popups/BonusMiniFishPopup.h"

#include <algorithm>
#include <stdexcept>

#include "data/config/GameConfigManager.h"
#include "data/player/UserDataService.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TemplateRefs.h"
#include "engine/ui/Text.h"
#include "framework/gui/GUIName.h"
#include "framework/services/LocalizedText.h"
#include "game/hud/Existing.h"

namespace {
void ShowKey(engine::ui::Text* text, const std::string& key) {
    if (!text) return;
    LocalizedText::Bind(*text, key)->RefreshString();
}

// The first colour of an art descriptor "shape:#RRGGBB[...]"; white when it has none.
engine::Color FirstColour(const std::string& art) {
    size_t at = art.find(":#");
    // The colour needs seven characters from the '#', so the text must reach at + 8. In
    // "circle:#FF8800" `at` is 6 and the length 14, which just fits and yields "#FF8800".
    if (at == std::string::npos || art.size() < at + 8) return engine::Color::White();
    return engine::Color::FromHex(art.substr(at + 1, 7).c_str());
}
}  // namespace

void BonusMiniFishPopup::BindRefs() {
    engine::ui::TemplateRefs refs(gameObject());
    passiveSkillText = refs.Get<engine::ui::Text>("txtSkill");
    TitleText = refs.Get<engine::ui::Text>("txtTitle");
    ContentText = refs.Get<engine::ui::Text>("txtContent");
    ImgMiniFish = refs.Get<engine::ui::Image>("imgMiniFish");
    auto* close = refs.Get<engine::ui::Button>("btnClose");
    if (!refs.Check()) throw std::runtime_error(refs.error());
    close->onClick.Add(ENGINE_DELEGATE(void(), this, OnCloseClicked));
    LocalizedText::BindAll(*gameObject());
}

std::string BonusMiniFishPopup::SkillKey(const std::string& id, int owned, int levels) {
    // Levels count from 0 and stop at the last one described. With 5 levels, owning 3 gives suffix
    // 2, owning 7 gives 4, and owning none still gives 0.
    int level = std::max(0, std::min(owned, levels) - 1);
    return "ID_MINIFISH_" + id + "_" + std::to_string(level);
}

bool BonusMiniFishPopup::Show(const GUIParams& parameters) {
    // The pointer form of any_cast gives null for another type instead of throwing.
    const Data* d = parameters.empty() ? nullptr : std::any_cast<Data>(&parameters[0]);
    if (d) data = *d;
    else data.reset();
    if (data) {
        auto* cfg = Existing<GameConfigManager>();
        const MiniFishData* record = cfg ? cfg->FishDataConfig.GetMiniFishById(data->FishId) : nullptr;
        const MiniFishAsset* art = cfg ? cfg->FishAssetsConfig.FindMiniFishAssetFromId(data->FishId) : nullptr;
        int owned = 0;
        // The number owned is how often the fish's id occurs in the list, so duplicates there are
        // meaningful.
        if (auto* uds = Existing<UserDataService>(); uds && uds->userData)
            owned = static_cast<int>(std::count(uds->userData->listEndlessMiniFish.begin(),
                                                uds->userData->listEndlessMiniFish.end(), data->FishId));
        if (!record) engine::log::Error("BonusMiniFishPopup:: no companion \"{}\"", data->FishId);
        if (auto* img = ImgMiniFish.Get()) img->color = art ? FirstColour(art->FishImg) : engine::Color::White();
        // An unknown fish counts as having one level, so its key ends in 0 however many are owned.
        int levels = record ? static_cast<int>(record->ListBonusDescriptionSkills.size()) : 1;
        ShowKey(passiveSkillText.Get(), SkillKey(data->FishId, owned, levels));
        if (auto* content = ContentText.Get()) {
            content->gameObject()->SetActive(data->IsFirstMiniFish);
            if (data->IsFirstMiniFish) ShowKey(content, "ID_GUI_ENDLESS_CONTENT");
        }
    }
    ShowKey(TitleText.Get(), "ID_GUI_ENDLESS_INTRO");
    return GUIBase::Show(parameters);
}

void BonusMiniFishPopup::OnCloseClicked() {
    if (data && data->OnClose) {
        // The callback is copied and cleared before it runs, so closing again cannot run it twice.
        auto action = data->OnClose;
        data->OnClose = nullptr;
        action();
    }
    GUIBase::Hide({});
}

void BonusMiniFishPopup::OnBackKeyAndroid() { OnCloseClicked(); }

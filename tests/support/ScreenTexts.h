#pragma once
// What a player reads on the current frame: every active text of the shown canvases and
// every text drawn in the world, and the checks screen tests make over them. An English
// screen holds no Chinese, Japanese or Korean character (names of players excepted); a
// text filled from a language table shows the selected language, never its bare key.
// ShootScreen saves build/screenshots/<name>_<LANG>.png after those checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/draw/TextMesh.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextEstimator.h"
#include "framework/services/LocalizationSettings.h"
#include "framework/services/LocalizedText.h"
#include "meta/popups/TextFormat.h"

struct ShownText {
    std::string where;     // the element's name
    std::string text;
    std::string key;       // the language table key, empty for a text set by code
    std::string language;  // the face's language as the element holds it
};

namespace screen_texts {

inline bool Faded(const engine::GameObject* go) {
    for (const engine::Transform* t = &go->transform(); t; t = t->parent())
        if (auto* g = t->gameObject()->GetComponent<engine::ui::CanvasGroup>(); g && g->alpha <= 0.01f) return true;
    return false;
}

inline bool HasCjk(const std::string& s) {
    for (size_t i = 0; i < s.size();) {
        const char32_t cp = engine::ui::utf8::Next(s, i);
        if ((cp >= 0x3000 && cp <= 0x9fff) || (cp >= 0xac00 && cp <= 0xd7af) || (cp >= 0xff00 && cp <= 0xffef) ||
            (cp >= 0xf900 && cp <= 0xfaff))
            return true;
    }
    return false;
}

// The table key a text is filled from now; empty when code writes it (a key left on an
// element whose localiser was switched off is not followed).
inline std::string TableKey(const engine::ui::Text& t) {
    const engine::GameObject* go = t.gameObject();
    auto* plain = go->GetComponent<LocalizedText>();
    auto* format = go->GetComponent<LocalizedFormatText>();
    const bool on = (plain && plain->isActiveAndEnabled()) || (format && format->isActiveAndEnabled());
    return on ? t.key : std::string();
}

inline std::string SelectedTag() {
    const Locale* l = LocalizationSettings::SelectedLocale();
    std::string id = l ? l->identifier : "en";
    for (char& c : id) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return id;
}

}  // namespace screen_texts

// The highest sorting order of a canvas with an opaque picture over the whole screen: what
// lies under it (lower canvases, the world) cannot be seen. INT_MIN when nothing covers.
inline int CoveringOrder() {
    int order = std::numeric_limits<int>::min();
    const engine::Vector2 screen = engine::ui::Canvas::ScreenSize();
    for (engine::ui::Canvas* c : engine::ui::Canvas::All()) {
        if (!c->isActiveAndEnabled() || !c->isRootCanvas()) continue;
        for (engine::ui::Image* img : c->gameObject()->GetComponentsInChildren<engine::ui::Image>(false)) {
            if (!img->isActiveAndEnabled() || img->EffectiveColor().a < 0.95f || screen_texts::Faded(img->gameObject()))
                continue;
            const engine::Rect r = engine::ui::RectTransform::Of(img->gameObject())->GetScreenRect();
            if (r.x <= 1 && r.y <= 1 && r.x + r.width >= screen.x - 1 && r.y + r.height >= screen.y - 1)
                order = std::max(order, c->effectiveSortingOrder());
        }
    }
    return order;
}

// Texts a player can read now: active, not transparent, not under a faded-out group, not
// under a screen that covers them.
inline std::vector<ShownText> VisibleTexts() {
    std::vector<ShownText> out;
    engine::ui::UISystem::Instance().UpdateLayout();
    const int covered = CoveringOrder();
    for (engine::ui::Canvas* c : engine::ui::Canvas::All()) {
        if (!c->isActiveAndEnabled() || !c->isRootCanvas() || c->effectiveSortingOrder() < covered) continue;
        for (engine::ui::Text* t : c->gameObject()->GetComponentsInChildren<engine::ui::Text>(false)) {
            if (!t->isActiveAndEnabled() || t->text.empty() || t->EffectiveColor().a <= 0.01f) continue;
            if (screen_texts::Faded(t->gameObject())) continue;
            out.push_back({t->gameObject()->name(), t->text, screen_texts::TableKey(*t), t->language});
        }
    }
    if (covered != std::numeric_limits<int>::min()) return out;
    for (engine::draw::TextMesh* t : engine::GameObject::FindObjectsOfType<engine::draw::TextMesh>()) {
        if (!t->isActiveAndEnabled() || t->text.empty() || t->color.a <= 0.01f) continue;
        out.push_back({t->gameObject()->name(), t->text, "", t->language});
    }
    return out;
}

// Visible texts holding a CJK character, one "element: text" a line, except the given
// strings (the player's own name, names of other players).
inline std::string CjkTexts(const std::set<std::string>& names = {}) {
    std::string found;
    for (const ShownText& t : VisibleTexts())
        if (screen_texts::HasCjk(t.text) && !names.count(t.text)) found += t.where + ": " + t.text + "\n";
    return found;
}

// Visible texts holding an English word (four Latin letters in a row, or two words of three),
// except the given strings: what a Chinese screen should not show.
inline std::string EnglishTexts(const std::set<std::string>& names = {}) {
    std::string found;
    for (const ShownText& t : VisibleTexts()) {
        if (names.count(t.text)) continue;
        int run = 0, longest = 0, words = 0;
        for (size_t i = 0; i <= t.text.size(); ++i) {
            const bool letter = i < t.text.size() && std::isalpha(static_cast<unsigned char>(t.text[i]));
            if (letter) {
                longest = std::max(longest, ++run);
                continue;
            }
            if (run >= 3) ++words;
            run = 0;
        }
        if (longest >= 4 || words >= 2) found += t.where + ": " + t.text + "\n";
    }
    return found;
}

// Visible texts filled from a language table that show their bare key or another language.
inline std::string UntranslatedTexts() {
    const std::string lang = screen_texts::SelectedTag();
    std::string found;
    for (const ShownText& t : VisibleTexts()) {
        if (t.key.empty()) continue;
        if (t.text == t.key) found += t.where + ": bare key " + t.key + "\n";
        else if (!t.language.empty() && t.language != lang)
            found += t.where + ": " + t.key + " in " + t.language + "\n";
    }
    return found;
}

// How many texts a player reads under one element (a screen's root, a card).
inline int VisibleTextCount(const engine::GameObject* root) {
    int n = 0;
    if (!root || !root->activeInHierarchy()) return 0;
    for (engine::ui::Text* t : root->GetComponentsInChildren<engine::ui::Text>(false))
        if (t->isActiveAndEnabled() && !t->text.empty() && t->EffectiveColor().a > 0.01f && !screen_texts::Faded(t->gameObject()))
            ++n;
    return n;
}

// Pictures under root that reach out of frame's rect (a drawing bigger than its stage), by
// name; a pixel of slack.
inline std::string ImagesOutside(const engine::GameObject* root, const engine::GameObject* frame) {
    std::string found;
    if (!root || !frame) return "no picture or frame\n";
    engine::ui::UISystem::Instance().UpdateLayout();
    const engine::Rect box = engine::ui::RectTransform::Of(frame)->GetScreenRect();
    for (engine::ui::Image* img : root->GetComponentsInChildren<engine::ui::Image>(false)) {
        if (!img->isActiveAndEnabled() || img->EffectiveColor().a <= 0.01f) continue;
        const engine::Rect r = engine::ui::RectTransform::Of(img->gameObject())->GetScreenRect();
        if (r.x < box.x - 1 || r.y < box.y - 1 || r.x + r.width > box.x + box.width + 1 ||
            r.y + r.height > box.y + box.height + 1)
            found += img->gameObject()->name() + "\n";
    }
    return found;
}

// Whether any visible text holds the given string (a caption the screen must show).
inline bool ShowsText(const std::string& part) {
    for (const ShownText& t : VisibleTexts())
        if (t.text.find(part) != std::string::npos) return true;
    return false;
}

// The language tag screenshots carry: "EN", "CN", ...
inline std::string ShotTag() { return screen_texts::SelectedTag(); }

// Checks the texts of the frame in the selected language and saves it as
// build/screenshots/<name>_<LANG>.png. An English frame holds no CJK character and a
// Chinese one no English word, outside `names`.
inline ::testing::AssertionResult ShootScreen(const std::string& name, const std::set<std::string>& names = {},
                                              std::uintmax_t minBytes = 20000) {
    const std::string lang = ShotTag();
    std::string fault;
    if (lang == "EN") {
        if (std::string cjk = CjkTexts(names); !cjk.empty()) fault += "Chinese on an English screen:\n" + cjk;
    } else if (lang == "CN") {
        if (std::string latin = EnglishTexts(names); !latin.empty()) fault += "English on a Chinese screen:\n" + latin;
    }
    if (std::string bare = UntranslatedTexts(); !bare.empty()) fault += "texts not in " + lang + ":\n" + bare;
    auto dir = std::filesystem::path(SKEWERSEA_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(dir);
    auto png = dir / (name + "_" + lang + ".png");
    if (!engine::Platform::SaveScreenshot(png)) fault += png.string() + " not written\n";
    else if (std::filesystem::file_size(png) < minBytes)
        fault += png.string() + " is only " + std::to_string(std::filesystem::file_size(png)) + " bytes\n";
    if (!fault.empty()) return ::testing::AssertionFailure() << name << ": " << fault;
    return ::testing::AssertionSuccess();
}

// The frame in English, then in Chinese, the language switched in place as Settings does
// (texts from the tables follow at once); English is selected again afterwards.
inline ::testing::AssertionResult ShootInEnglishAndChinese(const std::string& name,
                                                          const std::set<std::string>& names = {},
                                                          std::uintmax_t minBytes = 20000) {
    for (const char* lang : {"en", "cn"}) {
        if (!LocalizationSettings::SelectLocale(lang)) return ::testing::AssertionFailure() << "no locale " << lang;
        engine::Engine::Instance().RunFrames(2);
        if (auto r = ShootScreen(name, names, minBytes); !r) {
            LocalizationSettings::SelectLocale("en");
            return r;
        }
    }
    LocalizationSettings::SelectLocale("en");
    return ::testing::AssertionSuccess();
}

/*
 * Decides when to ask for a rating and runs the star popup. Progress is kept in two player prefs,
 * a rated flag and a step number, each with a cached copy. TryAskFromHome checks the
 * configuration, uses up a step through IsShowRate, and then either requests a review directly or
 * queues the popup. In the popup a star must be picked before the rate button works, and only the
 * full five stars lead to a review request.
 */
#include "meta/popups/Rating.h"

#include <stdexcept>
#include <string>

#include "data/config/FirebaseConfig.h"
#include "data/player/PlayerPrefsHelper.h"
#include "data/player/UserDataService.h"
#include "engine/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/TemplateRefs.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "framework/services/LocalizedText.h"
#include "game/flow/GameService.h"
#include "meta/popups/PopupKit.h"
#include "meta/popups/RatingService.h"

namespace {
constexpr int kStars = 5;

int Level() {
    UserDataService* d = UserDataService::TryInstance();
    const UserData* u = d ? d->UserData() : nullptr;
    // Level 0 without a record allows only the first ask, which has no level condition.
    return u ? u->Level : 0;
}

// Flushes the settings with every write, so the answer does not wait for a later flush.
void Store(const char* key, int value) {
    PlayerPrefsHelper::SetInt(key, value);
    engine::Settings::Instance().Flush();
}

void RequestReview(const std::string& appId) {
    if (RatingService* service = RatingService::GetInstance(true)) service->Rating(appId);
}
}  // namespace

bool Rating::IsRated() {
    // A negative cache means not loaded yet. Any stored value other than 1 counts as not rated.
    if (isRated_ < 0) isRated_ = PlayerPrefsHelper::GetInt(kIsRatedKey, 0) == 1 ? 1 : 0;
    return isRated_ == 1;
}

void Rating::SetIsRated(bool rated) {
    isRated_ = rated ? 1 : 0;
    Store(kIsRatedKey, isRated_);
}

int Rating::CurRateStep() {
    if (curRateStep_ < 0) curRateStep_ = PlayerPrefsHelper::GetInt(kCurRateStepKey, 0);
    return curRateStep_;
}

void Rating::SetCurRateStep(int step) {
    curRateStep_ = step;
    Store(kCurRateStepKey, step);
}

// Sets both caches back to not loaded, so the next read goes to the prefs again.
void Rating::ReloadCache() { isRated_ = curRateStep_ = -1; }

// Saying yes also advances the stored step, so call this only when a yes will be acted on. The
// first ask comes at any level, the next ones from levels 4, 6 and 8. A player first asked at
// level 2 is asked again at 4, not at 5, then at 6 and 8. One call moves one step, even if the
// level would allow several.
bool Rating::IsShowRate() {
    const int step = CurRateStep();
    if (IsRated() || step > 3) return false;
    const int level = Level();
    if (step == 0) {
        SetCurRateStep(1);
        return true;
    }
    if (step == 1 && level > 3) {
        SetCurRateStep(2);
        return true;
    }
    if (step == 2 && level >= 6) {
        SetCurRateStep(3);
        return true;
    }
    if (step == 3 && level >= 8) {
        SetCurRateStep(4);
        // The last ask counts as rated whatever the player answers, which ends the series.
        SetIsRated(true);
        return true;
    }
    return false;
}

bool Rating::TryAskFromHome() {
    GameService* gs = GameService::TryInstance();
    if (gs && gs->IsWebGLFlow()) {
        // The web host page offers its own subscription instead of a store review.
        if (IsShowRate()) engine::log::Info("Rating:: web build, host page asked to subscribe");
        return false;
    }
    // Static, so the reference below stays valid when there is no remote configuration.
    static const FirebaseConfig defaults;
    const FirebaseConfig& rc = gs && gs->FirebaseRemoteConfig ? *gs->FirebaseRemoteConfig : defaults;
    // IsShowRate stands last on purpose: while rating is switched off, the short circuit keeps the
    // step from being used up.
    if (rc.IsReviewing || !rc.EnableRating || !IsShowRate()) return false;
    if (rc.IsDiRectRating) {
        RequestReview(rc.AppId);
        // True is returned only when the popup was queued, so a direct review request gives false.
        return false;
    }
    GUIManagerBase* gui = GUIManagerBase::instance();
    if (!gui) return false;
    gui->ShowGUIQueue(GUIName::GUI_RatingHandler);
    return true;
}

void Rating::BindRefs() {
    engine::ui::TemplateRefs refs(gameObject());
    StarGroup.clear();
    for (int i = 0; i < kStars; ++i) StarGroup.push_back(refs.Find("star" + std::to_string(i)));
    rateButton = refs.Get<engine::ui::Button>("btnRate");
    auto* close = refs.Get<engine::ui::Button>("btnClose");
    if (!refs.Check()) throw std::runtime_error(refs.error());
    // Show and OnStarClicked use these children without testing them, so a star that lacks one is
    // refused here.
    for (auto& star : StarGroup) {
        if (!engine::ui::TemplateRefs::FindByName(star.Get(), "active") ||
            !engine::ui::TemplateRefs::FindByName(star.Get(), "inactive") || !star->GetComponent<engine::ui::Button>())
            throw std::runtime_error("Rating: " + star->name() + " needs a button and children active, inactive");
    }
    rateButton->onClick.Add(ENGINE_DELEGATE(void(), this, OnRateClicked));
    close->onClick.Add(ENGINE_DELEGATE(void(), this, OnCloseClicked));
    LocalizedText::BindAll(*gameObject());
}

bool Rating::Show(const GUIParams& parameters) {
    for (int i = 0; i < static_cast<int>(StarGroup.size()); ++i) {
        engine::GameObject* star = StarGroup[i].Get();
        if (!star) continue;
        engine::ui::TemplateRefs::FindByName(star, "inactive")->SetActive(true);
        engine::ui::TemplateRefs::FindByName(star, "active")->SetActive(false);
        auto* button = star->GetComponent<engine::ui::Button>();
        engine::Ref<Rating> self = this;
        // Keyed by the star, so each show replaces the listener of the one before.
        button->onClick.AddUnique(engine::Delegate<void()>::Keyed(this, "star" + std::to_string(i), [self, i] {
            if (Rating* r = self.Get()) r->OnStarClicked(i);
        }));
    }
    curStar = 0;
    // Rating stays locked until OnStarClicked has set curStar.
    if (auto* b = rateButton.Get()) b->SetInteractable(false);
    return GUIBase::Show(parameters);
}

void Rating::OnStarClicked(int index) {
    curStar = index + 1;
    if (auto* b = rateButton.Get()) b->SetInteractable(true);
    for (int i = 0; i < static_cast<int>(StarGroup.size()); ++i) {
        engine::GameObject* star = StarGroup[i].Get();
        if (!star) continue;
        // Lights all stars up to the one clicked: index 2 gives curStar 3, with stars 0 to 2
        // active and 3 and 4 inactive.
        engine::ui::TemplateRefs::FindByName(star, "active")->SetActive(i <= index);
        engine::ui::TemplateRefs::FindByName(star, "inactive")->SetActive(i > index);
    }
}

void Rating::OnRateClicked() {
    if (curStar == kStars)
        if (RatingService* service = RatingService::GetInstance(true)) service->RequestReview();
    // Fewer than five stars also count as rated, so the player is not asked again.
    SetIsRated(true);
    PopupKit::HideScreen(GUIName::GUI_RatingHandler);
}

void Rating::OnCloseClicked() { PopupKit::HideScreen(GUIName::GUI_RatingHandler); }
void Rating::OnBackKeyAndroid() { OnCloseClicked(); }

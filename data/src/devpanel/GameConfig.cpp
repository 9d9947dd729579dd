/*
 * Drives the in-game developer panel: a password page opens onto a menu of pages for tuning, fish
 * data and mini-games, plus shortcuts that change the player's record. BindRefs wires the
 * template, Show fills the inputs from the config manager, the stored switches and the record, and
 * the click handlers write the edits back. Both editors read all their inputs before they change
 * the live config, then save it through the manager. TuningFields is the one table behind filling
 * and applying the tuning page. Opening the panel pauses a running match and hiding it resumes the
 * match.
 */
#include "data/devpanel/GameConfig.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <optional>
#include <stdexcept>
#include <variant>

#include "data/config/FirebaseConfig.h"
#include "data/config/GameConfigManager.h"
#include "data/config/RemoteConfig.h"
#include "data/devpanel/DevPanelNumbers.h"
#include "data/player/PlayerPrefsHelper.h"
#include "data/player/UserDataService.h"
#include "data/player/UserRecord.h"
#include "data/ports/GameServicePort.h"
#include "data/ports/LadderPort.h"
#include "data/ports/MatchPort.h"
#include "data/ports/SdkPort.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TemplateLoader.h"
#include "engine/ui/TemplateRefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/gui/GUIHandlerBase.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "framework/gui/GUIScreens.h"

using engine::GameObject;
using engine::ui::InputField;
using engine::ui::Toggle;

namespace {

MatchPort& Match() { return engine::Port<MatchPort>::Get(); }
LadderPort& Ladder() { return engine::Port<LadderPort>::Get(); }
GameServicePort& Flow() { return engine::Port<GameServicePort>::Get(); }
bool HasMatch() { return Match().HasMatch(); }
const FirebaseConfig& RemoteConfig() { return CurrentRemoteConfig(); }

using user_record::required::Service;
using user_record::required::Record;

// A stored number above zero means on; def applies only when the key has no value.
bool Stored(const char* name, bool def) {
    return PlayerPrefsHelper::GetInt(std::string(GameConfig::kKeyPrefix) + name, def ? 1 : 0) > 0;
}
void Store(const char* name, bool on) { PlayerPrefsHelper::SetInt(std::string(GameConfig::kKeyPrefix) + name, on ? 1 : 0); }

// Exactly six digits, so "012345" passes and "12345" does not. The characters are taken as
// unsigned because isdigit is undefined for negative values.
bool IsAccessCode(const std::string& s) {
    return s.size() == 6 && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

// One tuning input and the field it edits, in the order the apply writes them; the entry
// without an input is IsDebug, taken from its toggle.
struct TuningField {
    // A pointer to member rather than an input, so one static table serves whichever view instance
    // uses it.
    engine::Ref<InputField> GameConfig::*input;
    // Shown in the notice that names the input which stopped an apply.
    const char* name;
    // The alternative held here decides how the entry is formatted, parsed and assigned, so it has
    // to match the type of the config field.
    std::variant<float& (*)(GamePlayConfig&), int& (*)(GamePlayConfig&), bool& (*)(GamePlayConfig&)> field;
};

// The leading plus turns the captureless lambda into a plain function pointer, which is what the
// variant stores. FIELD may be a nested path such as ComboInfo.ComboDuration, and its text becomes
// the entry's name.
#define DEVPANEL_FLOAT(INPUT, FIELD) \
    TuningField { &GameConfig::INPUT, #FIELD, +[](GamePlayConfig& c) -> float& { return c.FIELD; } }
#define DEVPANEL_INT(INPUT, FIELD) \
    TuningField { &GameConfig::INPUT, #FIELD, +[](GamePlayConfig& c) -> int& { return c.FIELD; } }

// To add a tuning value, add the input to the view and to BindRefs, then an entry here; filling
// and applying pick it up from the table.
const std::vector<TuningField>& TuningFields() {
    static const std::vector<TuningField> fields = {
        DEVPANEL_FLOAT(cameraSpeedInput, CameraSpeed),
        DEVPANEL_FLOAT(rotationSpeedInput, RotateSpeed),
        DEVPANEL_INT(energyValueInput, EngergyValue),
        DEVPANEL_INT(maxEnergyInput, MaxEnergy),
        DEVPANEL_INT(maxBotInput, MaxBot),
        DEVPANEL_INT(spawnBotIntervalInput, SpawnBotInterval),
        DEVPANEL_INT(fg1SpeedInput, Fg1Speed),
        DEVPANEL_INT(fg2SpeedInput, Fg2Speed),
        DEVPANEL_FLOAT(cloneSkillTimeInterval, IntervalRushSpawnClone),
        DEVPANEL_FLOAT(cloneSkillStartScale, CloneRushSpawnScale),
        DEVPANEL_INT(cloneSkillMaxAILevel, CloneRushSpawnAILevel),
        DEVPANEL_FLOAT(comboDuration, ComboInfo.ComboDuration),
        TuningField{nullptr, "IsDebug", +[](GamePlayConfig& c) -> bool& { return c.IsDebug; }},
        DEVPANEL_INT(FirstDailyCoin, FirstDailyCoinTimer),
        DEVPANEL_INT(SecondDailyCoin, SecondDailyCoinTimer),
        DEVPANEL_INT(DailyCoinCollect, DailyCoinCollect),
        DEVPANEL_INT(DailycoinAdsCollect, DailyCoinAdsCollect),
        DEVPANEL_INT(CoinValue, CoinValue),
        DEVPANEL_INT(ChestValue, ChestValue),
        DEVPANEL_FLOAT(DelayCoin, DelayCoinInit),
        DEVPANEL_FLOAT(DelayChest, DelayChestInit),
        DEVPANEL_FLOAT(IntervalCoin, IntervalCoinInit),
        DEVPANEL_FLOAT(IntervalChest, IntervalChestInit),
        DEVPANEL_INT(MaxCoin, MaxCoinInit),
        DEVPANEL_INT(MaxChest, MaxChestInit),
    };
    return fields;
}
#undef DEVPANEL_FLOAT
#undef DEVPANEL_INT

// Wipes the store once more after the pause savers that Quit runs (the record's pause
// save among them), so a cleared cache stays cleared.
engine::Delegate<void()> WipeOnQuit() {
    // The address of this static is the delegate's key. It is the same on each call, so AddUnique
    // and Remove recognise delegates that were built separately.
    static const char tag = 0;
    return engine::Delegate<void()>::Keyed(&tag, "GameConfig.ClearCache", [] {
        PlayerPrefsHelper::DeleteAll();
        PlayerPrefsHelper::Save();
        // The handler takes itself off the list, so it wipes the store for one quit only.
        engine::Engine::Instance().applicationQuit.Remove(WipeOnQuit());
    });
}

}  // namespace

// ---- switches

bool GameConfig::EnableAds() { return Stored("EnableAds", true); }
void GameConfig::SetEnableAds(bool on) { Store("EnableAds", on); }
// Ads and UI are the two switches that start on; the other five stay off until they are stored as
// on.
bool GameConfig::EnableUI() { return Stored("EnableUI", true); }
void GameConfig::SetEnableUI(bool on) { Store("EnableUI", on); }
bool GameConfig::EnableReviveCharm() { return Stored("EnableReviveCharm", false); }
void GameConfig::SetEnableReviveCharm(bool on) { Store("EnableReviveCharm", on); }
bool GameConfig::EnableHead100() { return Stored("EnableHead100", false); }
void GameConfig::SetEnableHead100(bool on) { Store("EnableHead100", on); }
bool GameConfig::EnablePvP() { return Stored("EnablePvP", false); }
void GameConfig::SetEnablePvP(bool on) { Store("EnablePvP", on); }
bool GameConfig::EnableGoogleAds() { return Stored("EnableGoogleAds", false); }
void GameConfig::SetEnableGoogleAds(bool on) { Store("EnableGoogleAds", on); }
bool GameConfig::CheatSleepingEvent() { return Stored("CheatSleepingEvent", false); }
void GameConfig::SetCheatSleepingEvent(bool on) { Store("CheatSleepingEvent", on); }

// A stored code replaces the default only if it has the six-digit form. Otherwise the default is
// returned and the stored text is left as it is.
std::string GameConfig::AccessCode() {
    std::string code = PlayerPrefsHelper::GetString(kAccessCodeKey, kDefaultAccessCode);
    if (IsAccessCode(code)) return code;
    engine::log::Error("GameConfig:: the stored access code is not six digits; the default applies");
    return kDefaultAccessCode;
}

void GameConfig::RegisterScreen() { GUIScreens::RegisterView<GameConfig>(GUIName::GUI_GameConfigHandler, "GameConfig"); }

// Each entry pairs a template button with the level id to play and the level number written to the
// record. Button names are looked up by this exact text, so their spelling has to stay in step
// with the template.
const std::vector<GameConfig::MiniGameButton>& GameConfig::MiniGameButtons() {
    static const std::vector<MiniGameButton> buttons = {
        {"GotoMiniGame_1", "Minigame1_1", 1},
        {"GotoMiniGame1_2", "Minigame1_2", 2},
        {"GotoMiniGame1_3", "Minigame1_3", 3},
        {"GotoMiniGame1_4", "Minigame1_4", 4},
        {"GotoMiniGame1_5", "Minigame1_5", 5},
        {"GotoMiniGame1_6", "Minigame1_6", 6},
        {"GotoMiniGame_1_Craetive_MAp", "Minigame1_1", 99},
        {"GotoMiniGame_2", "Minigame2_1", 1},
        {"GotoMiniGame_3", "Minigame3_1", 1},
        {"GotoMiniGame_3_Craetive_MAp", "Minigame3_99", 99},
        {"GotoMiniGame_4", "Minigame4_1", 1},
        {"GotoMiniGame_4_Creative", "Minigame4_2", 2},
        {"GotoMiniGame_5", "Minigame5_1", 1},
        {"GotoMiniGame5_2", "Minigame5_2", 2},
        {"GotoMiniGame_5_Creative", "Minigame5_2", 2},
        {"GotoMiniGame_8", "Minigame8_1", 1},
    };
    return buttons;
}

// ---- binding

void GameConfig::BindRefs() {
    // Looks up every reference first, checks them once, and only then attaches handlers. A
    // template that lacks something makes this throw with the text collected in refs.
    engine::ui::TemplateRefs refs(gameObject());
    PassGo = refs.Find("PassGo");
    MenuGo = refs.Find("MenuGo");
    GamePlayGo = refs.Find("GamePlayGo");
    FishDataGo = refs.Find("FishDataGo");
    MinigameGo = refs.Find("MinigameGo");
    fishChildContent = refs.Find("fishChildContent");

    for (auto [field, name] : std::initializer_list<std::pair<engine::Ref<Toggle> GameConfig::*, const char*>>{
             {&GameConfig::EnableAdsToggle, "EnableAdsToggle"},
             {&GameConfig::EnablePvPToggle, "EnablePvPToggle"},
             {&GameConfig::ToggleInput, "ToggleInput"},
             {&GameConfig::HeadBonus100, "HeadBonus100"},
             {&GameConfig::EnableGoogleAdsToggle, "EnableGoogleAdsToggle"},
             {&GameConfig::CheatSleepingEventToggle, "CheatSleepingEventToggle"},
             {&GameConfig::ReviveCharmToggle, "ReviveCharmToggle"},
             {&GameConfig::debugToggle, "debugToggle"}})
        this->*field = refs.Get<Toggle>(name);

    passwordInput = refs.Get<InputField>("passwordInput");
    noticeText = refs.Get<engine::ui::Text>("noticeText");
    // The inputs are named after the view's fields.
    static const std::pair<engine::Ref<InputField> GameConfig::*, const char*> kInputs[] = {
        {&GameConfig::cameraSpeedInput, "cameraSpeedInput"},
        {&GameConfig::rotationSpeedInput, "rotationSpeedInput"},
        {&GameConfig::energyValueInput, "energyValueInput"},
        {&GameConfig::maxEnergyInput, "maxEnergyInput"},
        {&GameConfig::maxBotInput, "maxBotInput"},
        {&GameConfig::spawnBotIntervalInput, "spawnBotIntervalInput"},
        {&GameConfig::fg1SpeedInput, "fg1SpeedInput"},
        {&GameConfig::fg2SpeedInput, "fg2SpeedInput"},
        {&GameConfig::cloneSkillTimeInterval, "cloneSkillTimeInterval"},
        {&GameConfig::cloneSkillStartScale, "cloneSkillStartScale"},
        {&GameConfig::cloneSkillMaxAILevel, "cloneSkillMaxAILevel"},
        {&GameConfig::comboDuration, "comboDuration"},
        {&GameConfig::FirstDailyCoin, "FirstDailyCoin"},
        {&GameConfig::SecondDailyCoin, "SecondDailyCoin"},
        {&GameConfig::DailyCoinCollect, "DailyCoinCollect"},
        {&GameConfig::DailycoinAdsCollect, "DailycoinAdsCollect"},
        {&GameConfig::CoinValue, "CoinValue"},
        {&GameConfig::ChestValue, "ChestValue"},
        {&GameConfig::DelayCoin, "DelayCoin"},
        {&GameConfig::DelayChest, "DelayChest"},
        {&GameConfig::IntervalCoin, "IntervalCoin"},
        {&GameConfig::IntervalChest, "IntervalChest"},
        {&GameConfig::MaxCoin, "MaxCoin"},
        {&GameConfig::MaxChest, "MaxChest"},
        {&GameConfig::CurrentProgressionLevel, "CurrentProgressionLevel"},
        {&GameConfig::CurrentLvChristmasEvent, "CurrentLvChristmasEvent"},
        {&GameConfig::SetCoinBalance, "SetCoinBalance"},
        {&GameConfig::NextMiniFishID, "NextMiniFishID"},
    };
    for (auto [field, name] : kInputs) this->*field = refs.Get<InputField>(name);

    // Clicks are gathered here and attached after the check, so a failed lookup does not leave
    // some of the buttons wired.
    std::vector<std::pair<engine::ui::Button*, engine::Delegate<void()>>> clicks;
    auto button = [&](const char* name, void (GameConfig::*method)()) {
        if (auto* b = refs.Get<engine::ui::Button>(name))
            clicks.emplace_back(b, engine::Delegate<void()>::Bind(this, method, name));
    };
    button("btnClose", &GameConfig::OnCloseClicked);
    button("btnPassConfirm", &GameConfig::OnPassConfirmClicked);
    button("btnLock", &GameConfig::OnShowPasswordClicked);
    button("btnShowGamePlay", &GameConfig::OnShowGamePlayGoClicked);
    button("btnShowFishData", &GameConfig::OnShowFishDataGoClicked);
    button("btnShowMiniGame", &GameConfig::OnShowMiniGameClicked);
    button("btnGamePlayBack", &GameConfig::OnShowMenuGoClicked);
    button("btnFishDataBack", &GameConfig::OnShowMenuGoClicked);
    button("btnMiniGameBack", &GameConfig::OnShowMenuGoClicked);
    button("btnApply", &GameConfig::OnApplyClicked);
    button("btnApplyFishData", &GameConfig::OnApplyFishDataClicked);
    button("btnClearCache", &GameConfig::ClearCacheClicked);
    button("btnSkipTutorial", &GameConfig::OnSkipTutorialClick);
    button("btnUnlockAll", &GameConfig::UnlockAllClicked);
    button("btnSetProgressionLevel", &GameConfig::OnClickSetProgressionLevel);
    button("btnSetLvChrismasEvent", &GameConfig::OnclickSetLvChrismasEvent);
    button("btnSetCoinBalance", &GameConfig::OnClickSetCoinBalance);
    for (const MiniGameButton& m : MiniGameButtons())
        if (auto* b = refs.Get<engine::ui::Button>(m.button)) {
            // The handler captures its own copies of the id and the level, so it does not depend
            // on the loop variable.
            std::string id = m.levelId;
            int level = m.level;
            clicks.emplace_back(b, engine::Delegate<void()>::Keyed(this, m.button, [this, id, level] {
                                    GotoMiniGame(id, level);
                                }));
        }

    // Past this check the references are taken as present, which is why ToggleInput and
    // NextMiniFishID are used below without a null test.
    if (!refs.Check()) throw std::runtime_error(refs.error());
    // AddUnique keeps a repeated bind from stacking a second handler on the same button.
    for (auto& [b, d] : clicks) b->onClick.AddUnique(d);
    // The screen's own bindings; Show rebinds only the switches.
    ToggleInput->onValueChanged.AddUnique(ENGINE_DELEGATE(void(bool), this, OnChangeToggleUIGame));
    NextMiniFishID->onValueChanged.AddUnique(
        ENGINE_DELEGATE(void(const std::string&), this, OnChangeTextNextMiniFishID));
    // A template function that was set beforehand is kept; the loader is only the default.
    if (!fishChildTemplate)
        fishChildTemplate = [](engine::Transform* parent) {
            return engine::ui::TemplateLoader::Load("GameConfigFishRow", parent);
        };
}

// ---- opening and closing

GamePlayConfig* GameConfig::gamePlayConfig() const {
    // The owner is looked up on each call and may be gone, so callers have to handle null.
    GameConfigManager* c = configOwner.Get();
    return c ? &c->GamePlayConfig : nullptr;
}

FishDataConfig* GameConfig::fishDataConfig() const {
    GameConfigManager* c = configOwner.Get();
    return c ? &c->FishDataConfig : nullptr;
}

// Opens on the password page with all values freshly read. The inputs are filled without
// notifying, so showing a value does not count as editing it.
bool GameConfig::Show(const GUIParams& parameter) {
    if (HasMatch()) Match().Pause();
    engine::Port<SdkPort>::Get().HideBannerAds();
    // PassGo is left out in case a page reference points to the same object, because it is the
    // page shown next.
    for (GameObject* page : {MenuGo.Get(), GamePlayGo.Get(), FishDataGo.Get(), MinigameGo.Get()})
        if (page && page != PassGo.Get()) page->SetActive(false);
    // Each opening starts here, so a code entered earlier does not carry over.
    OnShowPasswordClicked();

    // Must come before FillTuningInputs and BuildFishRows, which reach both configs through
    // configOwner.
    configOwner = GameConfigManager::Instance();
    FillTuningInputs();
    BindSwitch(EnableAdsToggle.Get(), EnableAds(), &GameConfig::SetEnableAds);
    BindSwitch(EnablePvPToggle.Get(), EnablePvP(), &GameConfig::SetEnablePvP);
    BindSwitch(HeadBonus100.Get(), EnableHead100(), &GameConfig::SetEnableHead100);
    BindSwitch(EnableGoogleAdsToggle.Get(), EnableGoogleAds(), &GameConfig::SetEnableGoogleAds);
    BindSwitch(CheatSleepingEventToggle.Get(), CheatSleepingEvent(), &GameConfig::SetCheatSleepingEvent);
    BindSwitch(ReviveCharmToggle.Get(), EnableReviveCharm(), &GameConfig::SetEnableReviveCharm);
    // Not passed to BindSwitch, since that clears the listeners and would drop
    // OnChangeToggleUIGame, which BindRefs attached and which also informs a running match.
    if (Toggle* t = ToggleInput.Get()) t->SetIsOnWithoutNotify(EnableUI());
    BuildFishRows();

    // Without a record these three inputs keep the text they had.
    if (UserData* r = Service()->userData.get()) {
        if (auto* f = CurrentProgressionLevel.Get()) f->SetTextWithoutNotify(std::to_string(r->CurrentIndexProgression));
        if (auto* f = CurrentLvChristmasEvent.Get())
            f->SetTextWithoutNotify(std::to_string(r->CurrentLvChrismasEventProgression));
        if (auto* f = SetCoinBalance.Get()) f->SetTextWithoutNotify(std::to_string(r->CoinBalance));
    }
    // A notifying set would run OnChangeTextNextMiniFishID and store the same text again.
    if (auto* f = NextMiniFishID.Get()) f->SetTextWithoutNotify(PlayerPrefsHelper::GetString(kMiniFishKey, ""));
    return GUIBase::Show(parameter);
}

// Counterpart of the pause in Show; a match that has ended in the meantime is not touched.
void GameConfig::Hide(const GUIParams& parameter) {
    if (HasMatch()) Match().Resume();
    GUIBase::Hide(parameter);
}

void GameConfig::OnCloseClicked() {
    if (GUIManagerBase* mgr = GUIManagerBase::instance()) mgr->HideGUI(GUIName::GUI_GameConfigHandler);
}

// Walks the same table as OnApplyClicked, so each input shows the field it will later write.
void GameConfig::FillTuningInputs() {
    GamePlayConfig* cfg = gamePlayConfig();
    if (!cfg) return;
    for (const TuningField& f : TuningFields()) {
        // The bool entry has to be handled first: its input pointer is null and must not be
        // applied to this.
        if (auto* ref = std::get_if<bool& (*)(GamePlayConfig&)>(&f.field)) {
            if (Toggle* t = debugToggle.Get()) t->SetIsOnWithoutNotify((*ref)(*cfg));
            continue;
        }
        InputField* in = (this->*f.input).Get();
        if (!in) continue;
        if (auto* fl = std::get_if<float& (*)(GamePlayConfig&)>(&f.field))
            in->SetTextWithoutNotify(DevPanelNumbers::Format((*fl)(*cfg)));
        else if (auto* in_ = std::get_if<int& (*)(GamePlayConfig&)>(&f.field))
            in->SetTextWithoutNotify(DevPanelNumbers::Format((*in_)(*cfg)));
    }
}

// The order matters: the stored state is set silently, then old listeners go, then the setter is
// attached. From there on each flip of the switch is stored at once.
void GameConfig::BindSwitch(Toggle* toggle, bool stored, void (*setter)(bool)) {
    if (!toggle) return;
    toggle->SetIsOnWithoutNotify(stored);
    // Show runs this on every opening, and without the clear the setters would pile up. It also
    // removes listeners that others added to the toggle.
    toggle->onValueChanged.Clear();
    // The setter is a plain function pointer without an object, so the delegate does not hold on
    // to the view.
    toggle->onValueChanged.Add(engine::Delegate<void(bool)>::Keyed(toggle, "switch", [setter](bool on) { setter(on); }));
}

// Keeps row i matched to fish i. Rows from an earlier opening are reused, missing ones are built,
// and surplus ones are hidden.
void GameConfig::BuildFishRows() {
    FishDataConfig* cat = fishDataConfig();
    GameObject* content = fishChildContent.Get();
    if (!cat || !content) return;
    const auto& fish = cat->FishDatas;
    for (size_t i = 0; i < fish.size(); ++i) {
        // The slot can exist while its row is gone; such a row is rebuilt and put back in the same
        // slot.
        FishDataChild* row = i < fishChildList.size() ? fishChildList[i].Get() : nullptr;
        if (!row) {
            GameObject* go = fishChildTemplate ? fishChildTemplate(&content->transform()) : nullptr;
            if (!go) {
                engine::log::Error("GameConfig:: the fish row template built nothing; {} rows shown", i);
                // Stopping here keeps the rows built so far usable. Going on would break the match
                // between row and fish index.
                break;
            }
            try {
                row = go->AddComponent<FishDataChild>();
                row->BindRefs();
            } catch (const std::exception& e) {
                engine::log::Error("GameConfig:: fish row: {}", e.what());
                // BindRefs throws if the template lacks an input. The object is destroyed at once
                // and does not enter the list, so no half-bound row stays under the content.
                engine::DestroyImmediate(go);
                break;
            }
            go->SetActive(true);
            if (i < fishChildList.size())
                fishChildList[i] = row;
            else
                fishChildList.emplace_back(row);
        }
        row->gameObject()->SetActive(true);
        // Reused rows are filled again too, so edits that were not applied are lost when the panel
        // is reopened.
        row->Init(fish[i]);
    }
    // Rows past a catalogue that shrank stay hidden and out of the apply.
    for (size_t i = fish.size(); i < fishChildList.size(); ++i)
        if (FishDataChild* row = fishChildList[i].Get()) row->gameObject()->SetActive(false);
}

// ---- pages

void GameConfig::ShowPage(GameObject* page) {
    // One page is open at a time and lastGo remembers it. Asking for the page already open leaves
    // it active; a null page hides the last one and leaves none remembered.
    GameObject* last = lastGo.Get();
    if (last && last != page) last->SetActive(false);
    if (page) page->SetActive(true);
    lastGo = page;
}

// Also the lock button's handler: it covers the menu again and empties the input.
void GameConfig::OnShowPasswordClicked() {
    ShowPage(PassGo.Get());
    if (InputField* f = passwordInput.Get()) f->SetTextWithoutNotify("");
}
void GameConfig::OnShowMenuGoClicked() { ShowPage(MenuGo.Get()); }
void GameConfig::OnShowGamePlayGoClicked() { ShowPage(GamePlayGo.Get()); }
void GameConfig::OnShowFishDataGoClicked() { ShowPage(FishDataGo.Get()); }
void GameConfig::OnShowMiniGameClicked() { ShowPage(MinigameGo.Get()); }

void GameConfig::OnPassConfirmClicked() {
    // A wrong code changes nothing and gives no message. Blanks around the typed code are ignored.
    InputField* f = passwordInput.Get();
    if (!f) return;
    // The typed code is compared only, never logged.
    if (DevPanelNumbers::Trim(f->text()) != AccessCode()) return;
    f->SetTextWithoutNotify("");
    OnShowMenuGoClicked();
}

// ---- editors

void GameConfig::Notice(const std::string& text) {
    if (engine::ui::Text* t = noticeText.Get()) t->SetText(text);
}

// Works in two passes, reading and then writing, so the live tuning changes either completely or
// not at all.
void GameConfig::OnApplyClicked() {
    GamePlayConfig* cfg = gamePlayConfig();
    if (!cfg) return;
    // Every input is read before anything is written: one bad input refuses the whole apply.
    using Value = std::variant<float, int, bool>;
    // Holds one value per table entry, the bool entry included, because the second pass pairs
    // values and fields by index.
    std::vector<Value> values;
    for (const TuningField& f : TuningFields()) {
        if (std::holds_alternative<bool& (*)(GamePlayConfig&)>(f.field)) {
            Toggle* t = debugToggle.Get();
            // A missing toggle keeps the current setting, whereas a missing input reads as empty
            // text and refuses the apply.
            values.emplace_back(t ? t->isOn() : cfg->IsDebug);
            continue;
        }
        InputField* in = (this->*f.input).Get();
        std::string text = in ? in->text() : std::string();
        // Float fields take "2.5" or "2"; int fields refuse "2.5", because ParseInt must use up
        // the whole text.
        if (std::holds_alternative<float& (*)(GamePlayConfig&)>(f.field)) {
            auto v = DevPanelNumbers::ParseFloat(text);
            if (!v) return Notice(std::string("GamePlayConfig not updated, not a number: ") + f.name);
            values.emplace_back(*v);
        } else {
            auto v = DevPanelNumbers::ParseInt(text);
            if (!v) return Notice(std::string("GamePlayConfig not updated, not a number: ") + f.name);
            values.emplace_back(*v);
        }
    }
    const auto& fields = TuningFields();
    for (size_t i = 0; i < fields.size(); ++i) {
        // The visit calls the accessor with the field's real type, and R is that type without its
        // reference. std::get throws if the first pass stored another type, so both passes must
        // treat each kind of field alike.
        std::visit(
            [&](auto ref) {
                using R = std::remove_reference_t<decltype(ref(*cfg))>;
                ref(*cfg) = std::get<R>(values[i]);
            },
            fields[i].field);
    }
    if (GameConfigManager* owner = configOwner.Get()) owner->SaveGamePlayConfig();
    // The running count makes each success message differ from the last, so a repeated apply is
    // visible.
    ++index;
    Notice("GamePlayConfig updated !! : " + std::to_string(index));
}

// Same rule as the tuning page: the catalogue changes only after each row has been read
// successfully.
void GameConfig::OnApplyFishDataClicked() {
    FishDataConfig* cat = fishDataConfig();
    if (!cat) return;
    // Leaves out the hidden rows of a catalogue that shrank: 7 rows and 5 fish give 5.
    size_t n = std::min(fishChildList.size(), cat->FishDatas.size());
    std::vector<FishData> edited;
    for (size_t i = 0; i < n; ++i) {
        FishDataChild* row = fishChildList[i].Get();
        // A row that passes updates its own copy even if a later row is refused; the catalogue
        // still stays unchanged then.
        std::optional<FishData> d = row ? row->Save() : std::nullopt;
        if (!d)
            return Notice("FishDataConfig not updated, row " + std::to_string(i + 1) +
                          " needs an art id and numbers");
        edited.push_back(std::move(*d));
    }
    // Position is the only link between a row and its fish, so the list must keep the order it had
    // when BuildFishRows ran.
    for (size_t i = 0; i < n; ++i) cat->FishDatas[i] = std::move(edited[i]);
    if (GameConfigManager* owner = configOwner.Get()) owner->SaveFishDataConfig();
    ++index;
    Notice("FishDataConfig updated !! : " + std::to_string(index));
}

// ---- shortcuts

void GameConfig::OnChangeToggleUIGame(bool isOn) {
    // The choice is stored even without a match; a running match also gets it right away.
    SetEnableUI(isOn);
    if (HasMatch()) Match().ToggleUIInput(isOn);
}

// Moves the player to a step of the main ladder. Refusals are written into the input itself,
// replacing what was typed.
void GameConfig::OnClickSetProgressionLevel() {
    InputField* f = CurrentProgressionLevel.Get();
    if (!f) return;
    auto v = DevPanelNumbers::ParseInt(f->text());
    if (!v) return f->SetTextWithoutNotify("Number only");
    int steps = Ladder().MainStepCount();
    // Steps count from zero, so with 30 steps 29 is accepted and 30 is refused.
    if (*v >= steps) return f->SetTextWithoutNotify("Input is too big");
    if (*v < 0) return f->SetTextWithoutNotify("Input is too small");
    UserData* r = Record();
    if (!r) return;
    r->CurrentIndexProgression = *v;
    // The fragment count is set to its target before the refresh, so the ladder is redrawn from
    // the finished state of the new step.
    r->CurrentFragmentProgression = r->TargetFragmentProgression;
    Ladder().SetMainCatchUp(false);
    Ladder().RefreshMainProgress(true);
}

void GameConfig::OnclickSetLvChrismasEvent() {
    InputField* f = CurrentLvChristmasEvent.Get();
    if (!f) return;
    auto v = DevPanelNumbers::ParseInt(f->text());
    if (!v) return f->SetTextWithoutNotify("Number only");
    UserData* r = Record();
    if (!r) return;
    // The level can only go up: at level 5, entering 5 is refused and 6 is taken.
    if (*v <= r->CurrentLvChrismasEventProgression) return f->SetTextWithoutNotify("Lv too low");
    r->CurrentLvChrismasEventProgression = *v;
    Ladder().RefreshMainProgress(true);
    Service()->Save(true);
}

void GameConfig::OnClickSetCoinBalance() {
    InputField* f = SetCoinBalance.Get();
    if (!f) return;
    auto v = DevPanelNumbers::ParseInt(f->text());
    if (!v) return f->SetTextWithoutNotify("Number only");
    // Zero is allowed, so the balance can be emptied. The number replaces the balance and is not
    // added to it.
    if (*v < 0) return f->SetTextWithoutNotify("Input is too small");
    UserData* r = Record();
    if (!r) return;
    r->CoinBalance = *v;
    Service()->Save(true);
}

void GameConfig::OnChangeTextNextMiniFishID(const std::string& text) {
    // Runs on each change of the text, so the id is stored as it is typed, without an apply
    // button.
    PlayerPrefsHelper::SetString(kMiniFishKey, text);
    PlayerPrefsHelper::Save();
}

// Starts the level first and then notes it in the record. Without a record the level still starts,
// and in both cases the panel returns to its menu page.
void GameConfig::GotoMiniGame(const std::string& levelId, int level) {
    Flow().PlayMiniGame(levelId);
    if (UserData* r = Record()) {
        r->CurMiniGame = levelId;
        r->CurrMiniGameLevel = level;
    }
    OnShowMenuGoClicked();
}

// The panel closes before the match is ended, cleared and left for home. Outside a match, closing
// is all that happens.
void GameConfig::CloseAndLeaveMatch() {
    OnCloseClicked();
    if (!HasMatch()) return;
    Match().End();
    Match().ClearAll();
    Flow().Home();
}

void GameConfig::OnSkipTutorialClick() {
    Flow().SetIsFinishTutorial(true);
    UserDataService* service = Service();
    // The played count is set to the number of tutorial fish in the remote config: three entries
    // give a count of 3.
    service->SetUserPlayedCount(static_cast<int>(RemoteConfig().sessionTutorial.FishId.size()));
    service->Save(true);
    CloseAndLeaveMatch();
}

// Deletes every stored setting, not just the panel's own, and then quits the game.
void GameConfig::ClearCacheClicked() {
    PlayerPrefsHelper::DeleteAll();
    PlayerPrefsHelper::Save();
    engine::log::Info("GameConfig:: every stored setting deleted; quitting");
    auto& eng = engine::Engine::Instance();
    // A quit already under way is left alone, and the second wipe is not registered for it.
    if (eng.IsQuitting()) return;
    // Has to be registered before Quit, which runs the quit handlers. A second press does not add
    // it again.
    eng.applicationQuit.AddUnique(WipeOnQuit());
    eng.Quit();
}

// Unlocks each blade, fish, trail and map, then completes the main ladder and the active event
// ladders. It does nothing without both a catalogue and a record.
void GameConfig::UnlockAllClicked() {
    FishDataConfig* cat = fishDataConfig();
    UserData* r = Record();
    if (!cat || !r) return;
    UserDataService* service = Service();
    bool multiVideo = RemoteConfig().AB_MultibleVideoUnlockAD;
    // Tells how many unlock calls an item needs. A video item that requires 3 gets 3 calls while
    // the remote flag is on; with the flag off, or for other unlock types, it gets 1.
    auto copies = [multiVideo](bool isVideo, int required) { return isVideo && multiVideo ? required : 1; };

    for (const BladeData& b : cat->BladeDatas) {
        // Progress is marked as passed before the unlock calls, and fish and trails follow the
        // same order.
        service->PassProgressBlade(b.Id);
        // An item without ShopData has no unlock rule to read and gets a single call.
        int n = b.ShopData ? copies(b.ShopData->UnlockType == BladeUnlockType::VideoReward, b.ShopData->ValueRequireUnlock)
                           : 1;
        for (int i = 0; i < n; ++i) service->UnlockBlade(b.Id, false, false);
    }
    for (const FishData& f : cat->FishDatas) {
        service->PassProgressFish(f.Id);
        int n = f.ShopData ? copies(f.ShopData->UnlockType == FishUnlockType::VideoReward, f.ShopData->ValueRequireUnlock)
                           : 1;
        for (int i = 0; i < n; ++i) service->UnlockFish(f.Id, false, false);
    }
    for (const TrailData& t : cat->TrailDatas) {
        service->PassProgressTrail(t.Id);
        int n = t.ShopData ? copies(t.ShopData->UnlockType == TrailUnlockType::VideoReward, t.ShopData->ValueRequireUnlock)
                           : 1;
        for (int i = 0; i < n; ++i) service->UnlockTrail(t.Id, false);
    }
    for (const MapData& m : cat->MapDatas) {
        // Only maps earned through progression have progress to pass. UnlockMap is then called
        // once for every map, whatever its type.
        if (m.ShopData && (m.ShopData->UnlockType == MapUnlockType::Progression ||
                           m.ShopData->UnlockType == MapUnlockType::ProgressionSkipReward))
            service->PassProgressMap(m.Id);
        service->UnlockMap(m.Id);
    }

    r->CurrentFragmentProgression = r->TargetFragmentProgression;
    r->CurrentIndexProgression = 100;
    Ladder().SetMainFinished(true);
    Ladder().RefreshMainProgress(true);

    for (const EventLadderEnd& ladder : Ladder().ActiveEventLadders()) {
        // A ladder without steps has no last step, and the index below would become -1.
        if (ladder.stepCount <= 0) continue;
        ProgressionUserInfo info;
        // Places the player on the last step, counted from zero: 10 steps give index 9. The id,
        // type and fragment count come from that same step.
        info.CurrentIndexProgression = ladder.stepCount - 1;
        info.CurrentIDProgression = ladder.lastStepId;
        info.CurrentTypeProgression = ladder.lastStepType;
        info.CurrentFragmentProgression = ladder.lastStepFragmentRequire;
        // The record gets the final step before the port is told that this ladder is finished.
        r->ListCurrentProgressionData.SetData(ladder.mapEvent, info);
        Ladder().FinishEventLadder(ladder.mapEvent);
    }

    Ladder().SetMainCatchUp(false);
    // Saves before the panel closes and a running match is left, so the unlocked state is handed
    // over first.
    service->Save(true);
    CloseAndLeaveMatch();
}

/*
 * Assigns a player to at most one running test and answers which option applies to a test name.
 * Initialize must run before the option getters: until then, or while isEnabled is false, they
 * report no option. The draw is made only for a new player; its result is saved in Settings and
 * checked against the given test list on later starts. A test in FOCUS state applies its
 * focusOpIdx to players who were never drawn into it as well.
 */
#include "framework/services/ABTestManagerBase.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Settings.h"

ABTestState ABTestModel::GetState() const {
    // The text is parsed once and cached, so changing state after the first call has no effect.
    // Unknown text is logged and counts as STOP.
    if (!parsed_) {
        if (state == "NONE") parsed_ = ABTestState::NONE;
        else if (state == "STOP") parsed_ = ABTestState::STOP;
        else if (state == "RUN") parsed_ = ABTestState::RUN;
        else if (state == "FOCUS") parsed_ = ABTestState::FOCUS;
        else {
            engine::log::Warn("{} undefined", state);
            parsed_ = ABTestState::STOP;
        }
    }
    return *parsed_;
}

void ABTestManagerBase::Awake() {
    if (instance_ && instance_.Get() != this) {
        engine::log::Error("[ABTest] Must have only 1 instance!");
        return;
    }
    instance_ = this;
    if (!gameObject()->transform().parent()) engine::DontDestroyOnLoad(gameObject());
}

void ABTestManagerBase::OnDestroy() {
    // Only the registered instance clears the pointer, so destroying a rejected duplicate leaves
    // the first one in place.
    if (instance_.Get() == this) instance_ = nullptr;
}

// Returns the last index whose preceding weights add up to at most r. With weights 50, 30, 20 and
// r = 60 the starts are 0, 50 and 80, giving 1.
int ABTestManagerBase::WeightedPick(const std::vector<int>& weights, int r) {
    int running = 0;
    int pick = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        if (running <= r) pick = static_cast<int>(i);
        running += weights[i];
    }
    return pick;
}

int ABTestManagerBase::WeightedRandom(const std::vector<int>& weights) {
    int sum = 0;
    for (int w : weights) sum += w > 0 ? w : 0;
    if (sum <= 0) return 0;
    return WeightedPick(weights, engine::Random::Global().Range(0, sum));
}

void ABTestManagerBase::Initialize(std::optional<std::vector<ABTestModel>> tests, bool firebaseOk) {
    allABTests = tests ? std::move(*tests) : std::vector<ABTestModel>{};
    if (showDebugLog)
        for (const auto& t : allABTests)
            engine::log::Info("[ABTest] {}: {}, opt: {}", t.abName, t.state, t.focusOpIdx);
    auto& s = engine::Settings::Instance();
    bool newPlayer = s.GetInt(kNewUserKey, -1) == -1;
    // The mark is saved whatever firebaseOk says, so a player counts as new in just one
    // Initialize.
    if (newPlayer) {
        s.SetInt(kNewUserKey, 1);
        s.Flush();
    }
    if (newPlayer && firebaseOk) {
        std::vector<const ABTestModel*> running;
        for (const auto& t : allABTests)
            if (t.GetState() == ABTestState::RUN) running.push_back(&t);
        if (!running.empty()) {
            int sum = 0;
            for (auto* t : running) sum += t->percentUser;
            // Slot 0 means no test: running shares of 20 and 30 give weights 50, 20, 30. If the
            // shares pass 100, slot 0 gets 0 and they act as relative weights.
            std::vector<int> weights{std::max(0, 100 - sum)};
            for (auto* t : running) weights.push_back(t->percentUser);
            int k = WeightedRandom(weights);
            if (k == 0) {
                if (OnABTestChosen) OnABTestChosen(nullptr);
            } else {
                // A copy is taken so that the drawn option does not change allABTests; k is one
                // higher than the index because of slot 0.
                ABTestModel chosen = *running[static_cast<std::size_t>(k - 1)];
                chosen.focusOpIdx = WeightedRandom(chosen.percentOpt);
                curABTestModel = chosen;
                if (chosen.focusOpIdx < static_cast<int>(chosen.listOptName.size())) {
                    if (OnABTestChosen) OnABTestChosen(&*curABTestModel);
                } else {
                    engine::log::Error("[ABTest] EventName error");
                }
                s.SetString(kCurrentKey, engine::json::ToJson(chosen));
                s.Flush();
            }
        }
    } else if (s.HasKey(kCurrentKey)) {
        auto stored = engine::json::FromJson<ABTestModel>(s.GetString(kCurrentKey));
        if (!stored) {
            engine::log::Error("[ABTest] parse Json ABTEST_CURRENT error");
        } else {
            for (const auto& t : allABTests) {
                if (t.abName != stored->abName) continue;
                // RUN keeps the option saved for this player, and FOCUS replaces it with the one
                // now in the list. In other states the test is not taken up, though the saved
                // entry remains.
                if (t.GetState() == ABTestState::RUN) {
                    curABTestModel = *stored;
                } else if (t.GetState() == ABTestState::FOCUS) {
                    curABTestModel = t;
                    s.SetString(kCurrentKey, engine::json::ToJson(t));
                    s.Flush();
                }
                break;
            }
        }
    }
    init = true;
}

int ABTestManagerBase::GetABTestOption(const std::string& name) const {
    if (!init || !isEnabled) return -1;
    if (curABTestModel && curABTestModel->abName == name) return curABTestModel->focusOpIdx;
    if (const auto* t = GetModelAB(name); t && t->GetState() == ABTestState::FOCUS) return t->focusOpIdx;
    return -1;
}

std::string ABTestManagerBase::GetABTestData(const std::string& name) const {
    const ABTestModel* t = nullptr;
    if (curABTestModel && curABTestModel->abName == name) t = &*curABTestModel;
    else if (const auto* m = GetModelAB(name); m && m->GetState() == ABTestState::FOCUS) t = m;
    if (!t || !init || !isEnabled) return {};
    int i = t->focusOpIdx;
    if (i < 0 || i >= static_cast<int>(t->listOptData.size())) return {};
    return t->listOptData[static_cast<std::size_t>(i)];
}

// The pointer refers into allABTests, so it is valid only until Initialize replaces the list.
const ABTestModel* ABTestManagerBase::GetModelAB(const std::string& name) const {
    for (const auto& t : allABTests)
        if (t.abName == name) return &t;
    return nullptr;
}

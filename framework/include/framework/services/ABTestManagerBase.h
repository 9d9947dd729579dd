#pragma once
// Dormant A/B test manager: assigns new players to a running test by weight and remembers
// the choice under "ABTEST_CURRENT".
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "framework/services/ABTestModel.h"

class ABTestManagerBase : public engine::Component {
public:
    static constexpr const char* kNewUserKey = "CHECK_NEW_USER_FOR_AB_TEST";
    static constexpr const char* kCurrentKey = "ABTEST_CURRENT";

    static ABTestManagerBase* instance() { return instance_.Get(); }
    // Given the chosen test, or none when the player joins no test.
    static inline std::function<void(const ABTestModel*)> OnABTestChosen;

    bool showDebugLog = false;
    bool init = false;
    bool isEnabled = true;
    std::vector<ABTestModel> allABTests;
    std::optional<ABTestModel> curABTestModel;

    void Initialize(std::optional<std::vector<ABTestModel>> tests, bool firebaseOk);
    int GetABTestOption(const std::string& name) const;
    std::string GetABTestData(const std::string& name) const;
    const ABTestModel* GetModelAB(const std::string& name) const;

    // The last index whose running sum before it is at most r, for r in [0, sum).
    static int WeightedPick(const std::vector<int>& weights, int r);
    static int WeightedRandom(const std::vector<int>& weights);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<ABTestManagerBase> instance_;
};

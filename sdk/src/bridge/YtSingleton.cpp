#include "sdk/bridge/YtSingleton.h"

namespace Yt::Extend {

namespace {
std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> list;
    return list;
}
}  // namespace

void AddSingletonReset(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void ResetSingletons() {
    // Plain singletons register again when they are made anew.
    auto list = std::move(Resets());
    Resets().clear();
    for (auto& r : list) r();
}

}  // namespace Yt::Extend

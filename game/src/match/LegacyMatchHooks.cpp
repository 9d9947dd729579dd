// The flow, the data service and the developer panel still ask the match through their hook
// tables; every one of those answers comes from the match port.
#include "data/DataLinks.h"
#include "data/devpanel/DevPanelLinks.h"
#include "data/ports/MatchPort.h"
#include "engine/Port.h"
#include "game/flow/FlowLinks.h"

void WireLegacyMatchHooks() {
    auto match = [] () -> MatchPort& { return engine::Port<MatchPort>::Get(); };
    FlowLinks::gamePlayExists = [match] { return match().HasMatch(); };
    FlowLinks::gamePlayInit = [match] { match().Init(); };
    FlowLinks::gamePlayClearAll = [match] { match().ClearAll(); };
    DataLinks::gamePlayIsPlaying = [match] { return match().HasMatch(); };
    DevPanelLinks::hasMatch = [match] { return match().HasMatch(); };
    DevPanelLinks::pauseMatch = [match] { match().Pause(); };
    DevPanelLinks::resumeMatch = [match] { match().Resume(); };
    DevPanelLinks::endMatch = [match] { match().End(); };
    DevPanelLinks::clearMatch = [match] { match().ClearAll(); };
    DevPanelLinks::toggleUIInput = [match](bool on) { match().ToggleUIInput(on); };
}

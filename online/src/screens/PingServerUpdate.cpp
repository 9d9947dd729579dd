/*
 * Keeps a label with the region and ping up to date while connected. UpdateServer caches the
 * region and the connection state, and Update redraws at most once per interval.
 */
#include "online/screens/PingServerUpdate.h"

#include <cctype>

#include "OnlineUi.h"
#include "data/devpanel/GameConfig.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"
#include "framework/services/LocalizedManager.h"
#include "framework/util/TextCase.h"
#include "meta/popups/TextFormat.h"
#include "online/net/MultiplayerManager.h"

namespace {
using fw::Upper;
}  // namespace

// Green up to 99, yellow from 100 to 299, red from 300.
engine::Color PingServerUpdate::ColorFor(int ping) {
    if (ping < 100) return engine::Color::FromHex("#03FF00");
    if (ping >= 300) return engine::Color::FromHex("#FF0000");
    return engine::Color::FromHex("#FFE100");
}

std::string PingServerUpdate::TextFor(const std::string& prefix, const std::string& region, int ping) {
    return FormatText(LocalizedManager::GetText("ID_GUI_ONLINE_PING"), {prefix, region, std::to_string(ping)});
}

// When not connected, the label stays idle until UpdateServer is called again, as the lobby does
// after joining.
void PingServerUpdate::OnEnable() {
    auto* m = MultiplayerManager::TryInstance();
    live = m && m->IsConnected();
    if (!live) return;
    lastUpdate = engine::Time::realtimeSinceStartup();
    UpdateServer();
}

void PingServerUpdate::UpdateServer() {
    auto* m = MultiplayerManager::TryInstance();
    cloudServerRegion = m ? Upper(m->GetCloudRegion()) : "";
    // Update does nothing while this is false, so this call is what starts or stops the redraws.
    live = m && m->IsConnected();
}

void PingServerUpdate::Update() {
    if (!live) return;
    double now = engine::Time::realtimeSinceStartup();
    if (now - lastUpdate <= invervalPing) return;
    // Set before the null checks, so a missing manager or label is retried after a full interval,
    // not every frame.
    lastUpdate = now;
    auto* m = MultiplayerManager::TryInstance();
    auto* text = label.Get();
    if (!m || !text) return;
    int ping = m->GetPing();
    std::string prefix = GameConfig::EnablePvP() ? "IsMaster: " + std::string(m->IsRoomMaster() ? "True" : "False") + " - " : "";
    // The label has one colour: the ping's.
    online::ui::SetPlain(text, TextFor(prefix, cloudServerRegion, ping));
    text->color = ColorFor(ping);
}

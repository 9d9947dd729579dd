/*
 * Fills one leaderboard row: rank or medal, name, points and avatar colour. BindRefs must run
 * before Init, because it looks up the widgets by name and saves the medal colours Init builds on.
 * Init can be called again and again on the same row, as a recycled list does, and skips widgets
 * that were not found.
 */
#include "online/leaderboard/LeaderboardData.h"

#include <optional>
#include <string>

#include "arena/visuals/FishArt.h"
#include "data/config/FirebaseConfig.h"
#include "data/config/GameConfigManager.h"
#include "data/config/RemoteConfig.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/TemplateRefs.h"
#include "engine/ui/Text.h"

void LeaderboardData::BindRefs() {
    auto find = [this](const char* name) { return engine::ui::TemplateRefs::FindByName(gameObject(), name); };
    auto text = [&](const char* name) -> engine::ui::Text* {
        engine::GameObject* go = find(name);
        return go ? go->GetComponent<engine::ui::Text>() : nullptr;
    };
    auto image = [&](const char* name) -> engine::ui::Image* {
        engine::GameObject* go = find(name);
        return go ? go->GetComponent<engine::ui::Image>() : nullptr;
    };
    txtRank = text("txtRank");
    txtUserName = text("txtUserName");
    txtPoint = text("txtPoint");
    avatarUser = image("avatarUser");
    bgavtarUser = image("bgavtarUser");
    const char* medals[3] = {"Medal1", "Medal2", "Medal3"};
    for (size_t i = 0; i < 3; ++i) {
        ListIconRank[i] = image(medals[i]);
        // The original colour is kept so that Init can change only the alpha and still restore the
        // medal later.
        if (engine::ui::Image* m = ListIconRank[i].Get()) medalColors[i] = m->color;
    }
}

// Takes a zero-based rank: 0 is shown as 1. A negative rank means the player is not listed and
// prints the record limit, so a limit of 100 gives ">100".
void LeaderboardData::Init(const UserPoint& entry, int rank) {
    mData = entry;
    engine::ui::Text* rankText = txtRank.Get();
    engine::ui::Text* name = txtUserName.Get();
    engine::ui::Text* points = txtPoint.Get();
    if (name) name->text = entry.UName;  // peer names are plain text
    if (points) points->text = std::to_string(entry.Point);
    if (rankText)
        rankText->text = rank < 0 ? ">" + std::to_string(CurrentRemoteConfig().MaxLeaderboardRecoreds)
                                  : std::to_string(rank + 1);
    // Medals and colours are applied only if every icon and text exists, so the rank number is not
    // cleared without a medal to replace it.
    bool medals = ListIconRank[0] && ListIconRank[1] && ListIconRank[2];
    if (medals && rankText && name && points) {
        bool top = rank >= 0 && rank <= 2;
        for (int i = 0; i < 3; ++i) {
            engine::Color lit = medalColors[static_cast<size_t>(i)];
            // All three icons are written each time, so a row reused from rank 0 to rank 5 loses
            // its old medal.
            lit.a = top && i == rank ? 1.f : 0.f;
            ListIconRank[static_cast<size_t>(i)]->color = lit;
        }
        engine::Color c = top ? ListColorRank[static_cast<size_t>(rank)] : engine::Color::White();
        if (top) rankText->text.clear();
        name->color = c;
        points->color = c;
    }
    engine::ui::Image* avatar = avatarUser.Get();
    // A row bound again to the remembered user keeps its avatar; the texts above are already up to
    // date.
    if (!avatar || userID == entry.UID) return;
    // The default goes in first, so each return below leaves a neutral avatar instead of the
    // previous player's.
    avatar->color = DefaultAvatar;
    if (engine::ui::Image* bg = bgavtarUser.Get()) bg->color = engine::Color(1, 1, 1, 0);
    // An ID containing "bot" has no avatar looked up and is not remembered.
    if (entry.UID.find("bot") != std::string::npos) return;
    userID = entry.UID;
    if (entry.FishId.empty() || NotChangeAvatar) return;
    GameConfigManager* cfg = GameConfigManager::TryInstance();
    std::optional<FishData> fish = cfg ? cfg->FishDataConfig.GetFishById(entry.FishId) : std::nullopt;
    // A found fish implies that cfg is not null, so it can be used here without another check.
    const FishAsset* art = fish ? cfg->FishAssetsConfig.FindFishAssetById(fish->AssetId) : nullptr;
    if (!art) return;
    avatar->color = ArtDescriptor::Parse(art->Body).colors.front();
    if (engine::ui::Image* bg = bgavtarUser.Get()) bg->color = engine::Color::White();
}

#pragma once
// One leaderboard row: rank (or a medal for the top three), name, points and the avatar,
// which shows the entry's fish unless the id is a bot's.
#include <array>
#include <string>

#include "data/player/UserDataService.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine::ui {
class Text;
class Image;
}  // namespace engine::ui

class LeaderboardData : public engine::Component {
public:
    engine::Ref<engine::ui::Text> txtRank, txtUserName, txtPoint;
    engine::Ref<engine::ui::Image> avatarUser, bgavtarUser;
    engine::Color DefaultAvatar{0.55f, 0.68f, 0.8f, 1};
    bool NotChangeAvatar = false;
    std::array<engine::Ref<engine::ui::Image>, 3> ListIconRank;
    std::array<engine::Color, 3> medalColors{};  // each medal's own colour, shown when lit
    std::array<engine::Color, 3> ListColorRank{engine::Color::FromRGBA(0xff, 0xd4, 0x3a),
                                               engine::Color::FromRGBA(0xd8, 0xe4, 0xf0),
                                               engine::Color::FromRGBA(0xf0, 0x9a, 0x5a)};
    UserPoint mData;
    std::string userID;

    // rank: the index in the ranking, negative when the player is not in it.
    void Init(const UserPoint& entry, int rank);
    // Finds the row's elements (txtRank, txtUserName, txtPoint, avatarUser, bgavtarUser,
    // Medal1..3) under its object; missing ones stay empty.
    void BindRefs();
};

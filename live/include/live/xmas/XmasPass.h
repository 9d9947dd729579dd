#pragma once
// What the Christmas pass screens, rows, ticket popups and the result panel share: the saved
// pass state, the catalogue rows, the reward pictures and names, the edition in use, and the
// one claim of a row.
#include <string>
#include <vector>

#include "data/config/EventItemData.h"
#include "data/player/UserRecord.h"
#include "data/player/XmasEventInfo.h"
#include "engine/GameObject.h"
#include "live/Edition.h"
#include "live/events/SeasonPassScreen.h"

namespace engine::ui {
class Text;
}

namespace xmas_pass {

inline constexpr float kSliderMax = 30.5f;
inline constexpr const char* kTicket = "com.kelvane.christmasticket";
inline constexpr const char* kDiscountTicket = "com.kelvane.discountxmasticket";
inline constexpr const char* kVipTicket = "com.kelvane.superxmasticket";

// The data service with a record, or nothing.
using user_record::loaded::Service;
// The saved pass state, or nothing without a record.
XmasEventInfo* Pass();
// The catalogue's pass rows in order (empty without a catalogue).
const std::vector<XmasEventItemData>& Rows();
const XmasEventItemData* FindRow(const std::string& id);
// The last premium row of the level, or nothing.
const XmasEventItemData* PremiumRowOfLevel(int level);
// The first premium row of the level, or nothing.
const XmasEventItemData* FirstPremiumRowOfLevel(int level);

using season_pass::Lerp;
using season_pass::RoundHalfEven;

bool Owns(const std::string& productId);
bool Contains(const std::vector<std::string>& list, const std::string& id);

// The China edition runs on the SDK channels "oppo" and "vivo" (any letter case).
using live_edition::IsChinaEdition;

// The art descriptor of a row's reward picture ("" for none) as the rows draw it.
std::string RowArt(const std::string& id, const XmasEventRequire& row);
// The art descriptor of a level's picture on the result panel (coins: "3coins").
std::string PanelArt(const std::string& id, const XmasEventRequire& row);
// The name of a reward on `text`: a localisation key, or a literal "+N" (true) for coins
// and diamonds; false when the name stays as it was (a boost count outside 1..3).
bool PutRewardName(engine::ui::Text* text, const std::string& id, const XmasEventRequire& row);

// Claims a row once: false (and nothing granted) when it is already claimed, not yet
// claimable or has no record. The claim mark is saved with the first save the grant makes.
bool Claim(const std::string& id, const XmasEventRequire& row);

// Removes every child of holder.
void ClearChildren(engine::GameObject* holder);
void SetActive(engine::GameObject* go, bool on);

}  // namespace xmas_pass

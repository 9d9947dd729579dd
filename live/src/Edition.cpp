/*
 * Picks the edition from the SDK channel, read anew on each call and lower-cased, so "OPPO" counts
 * as "oppo".
 */
#include "live/Edition.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "sdk/bridge/YtManager.h"

namespace live_edition {

bool IsChinaEdition() {
    std::string channel = YtManager::GetChannel();
    // The unsigned char parameter keeps bytes above 127 from reaching std::tolower as negative
    // values, which is undefined.
    std::transform(channel.begin(), channel.end(), channel.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return channel == "oppo" || channel == "vivo";
}

}  // namespace live_edition

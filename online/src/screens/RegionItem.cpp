/*
 * Stores the region token and shows the label that LabelKey gives it.
 */
#include "online/screens/RegionItem.h"

#include "OnlineUi.h"
#include "engine/ui/Text.h"

void RegionItem::Init(const std::string& token) {
    RegionID = token;
    online::ui::SetKey(RegionName.Get(), LabelKey(token));
}

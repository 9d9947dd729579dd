/*
 * Binds and fills one selectable region row: a label plus a toggle that joins the group passed to
 * Init. The owner calls BindRefs first, since the other methods skip a toggle that isn't bound.
 */
#include "online/screens/RegionSelectItem.h"

#include <stdexcept>

#include "OnlineUi.h"
#include "engine/ui/TemplateRefs.h"
#include "engine/ui/Text.h"
#include "framework/services/LocalizedText.h"
#include "engine/ui/Toggle.h"
#include "online/screens/RegionItem.h"

void RegionSelectItem::BindRefs() {
    engine::ui::TemplateRefs refs(gameObject());
    RegionName = refs.Get<engine::ui::Text>("RegionName");
    Toggle = refs.Get<engine::ui::Toggle>("Toggle");
    if (!refs.Check()) throw std::runtime_error(refs.error());
    LocalizedText::BindAll(*gameObject());
}

void RegionSelectItem::Init(const std::string& token, engine::ui::ToggleGroup* group) {
    RegionID = token;
    if (auto* t = Toggle.Get()) t->SetGroup(group);
    // Takes the key from RegionItem, so both kinds of row name a token alike.
    online::ui::SetKey(RegionName.Get(), RegionItem::LabelKey(token));
}

void RegionSelectItem::SetToggle(bool on) {
    if (auto* t = Toggle.Get()) t->SetIsOn(on);
}

bool RegionSelectItem::IsOn() const {
    auto* t = Toggle.Get();
    // A missing toggle reads as off.
    return t && t->isOn();
}

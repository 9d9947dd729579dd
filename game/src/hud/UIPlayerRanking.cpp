/*
 * Shows one ranking entry in a row and keeps a copy of it; a null entry blanks the texts and hides
 * the crown.
 */
#include "game/hud/UIPlayerRanking.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void UIPlayerRanking::Init(const FishPoint* mPoint) {
    if (mPoint)
        mFishPoint = *mPoint;
    else
        mFishPoint.reset();
    if (auto* t = UI_Name.Get()) t->SetText(mPoint ? mPoint->FishName : std::string());
    if (auto* t = UI_Point.Get()) t->SetText(mPoint ? std::to_string(mPoint->fPoint) : std::string());
    if (auto* c = Crown.Get()) c->SetActive(mPoint != nullptr);
    // A filled row keeps its highlight here; UIRanking sets it right after Init.
    if (!mPoint) SetHighlight(false);
}

void UIPlayerRanking::SetHighlight(bool isPlayer) {
    if (auto* h = Highlight.Get()) h->gameObject()->SetActive(isPlayer);
}

/*
 * Binds the localized texts under its own object and nothing more.
 */
#include "meta/popups/LoadingAdsPopup.h"

#include "engine/GameObject.h"
#include "framework/services/LocalizedText.h"

void LoadingAdsPopup::BindRefs() { LocalizedText::BindAll(*gameObject()); }

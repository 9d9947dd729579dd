#pragma once
// A blocking overlay shown while an ad or a store request is pending. It takes no
// parameters.
#include "framework/gui/GUIBase.h"

class LoadingAdsPopup : public GUIBase {
public:
    struct Data {};

    bool Show(const GUIParams& parameters) override { return GUIBase::Show(parameters); }
    void Hide(const GUIParams& parameters) override { GUIBase::Hide(parameters); }

    void BindRefs();
};

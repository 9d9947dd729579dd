#pragma once
// The screens, sounds and languages the application flow opens, in one place.
#include <functional>
#include <string>
#include <vector>

#include "data/config/BotNameConfig.h"
#include "engine/Routine.h"

namespace flow {
void ShowLoading(std::function<float()> progress);
void HideLoading();
void ShowHome();
void ShowShop();
void ShowDailyCollectCoin();
void ShowLoadingAds();
void ShowMatching(const std::vector<NameInfo>& botNames);
void CloseAll();
void PlayClick();
void InitHaptic();
engine::Routine InitLocalization(std::string localeId);
}  // namespace flow

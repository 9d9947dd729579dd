#include "live/LiveBoot.h"

#include "live/snowball/SnowBallMode.h"

void RegisterLiveScreens() { SnowBallMode::Register(); }

#include "live/LiveBoot.h"

void RegisterLiveScreens() {}

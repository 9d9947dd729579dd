#include "online/OnlineBoot.h"

void RegisterOnlineScreens() {}

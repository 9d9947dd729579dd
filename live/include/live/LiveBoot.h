#pragma once
// The seasonal events' and offers' screens, registered before the screen manager is built.
void RegisterLiveScreens();

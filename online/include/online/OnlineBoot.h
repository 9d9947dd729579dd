#pragma once
// The online screens, registered before the screen manager is built.
void RegisterOnlineScreens();

#pragma once
// GUI_ShopHandler's parameter record (element 0): the tab to open (0 fish, 1 blades, 2 packs,
// 3 trails) and what its Home button runs, each time (the home screen when empty).
#include <functional>

struct ShopScreenData {
    int ShopIndex = 0;
    std::function<void()> OnHome;
};

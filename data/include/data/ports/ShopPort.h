#pragma once
// The pack shelf (ShopManager) as the data layer sees it. ShopManager provides it while it
// lives; with no shop both commands do nothing.
#include "engine/Port.h"

struct ShopPort {
    static constexpr const char* PortName = "ShopPort";
    virtual ~ShopPort() = default;

    // ShopManager.InitActiveDailyPackage()
    virtual void InitActiveDailyPackage() {}
    // ShopManager.ClassifyActivePack()
    virtual void ClassifyActivePack() {}
    // The shop screen shows its trail page (isShowTraiShop): menu previews show the trail.
    virtual bool IsShowTraiShop() { return false; }
};

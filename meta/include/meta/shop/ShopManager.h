#pragma once
// Which packs the shop offers: the active packs that still give the player something new,
// sorted into fish packs, single-blade packs and the rest; the day's draw from them, kept in
// the saved record; and the pack bought with rewarded videos. Lives on the kept services
// object and provides ShopPort while it lives.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "data/config/PackageIAP.h"
#include "data/ports/ShopPort.h"
#include "engine/Component.h"
#include "engine/Random.h"

class ShopManager : public engine::Component, public ShopPort {
public:
    using OnSuccess = std::function<void(const std::string& productId)>;
    using OnFail = std::function<void(const std::string& productId, const std::string& error)>;

    // The live manager, or none.
    static ShopManager* Instance();

    std::vector<std::string> dailyShopPackageIdList;
    std::vector<std::string> AllActivePackIdList;
    std::vector<std::pair<std::string, PackageIAP>> dailyActivePackDic;  // insertion order
    std::vector<PackageIAP> fishPackageList;
    std::vector<PackageIAP> bladePackageList;
    std::vector<PackageIAP> fixPackageList;
    // The day's draws have a generator of their own, so a draw never shifts the seeded
    // sequence the match replays.
    engine::Random drawRandom;

    void ClassifyActivePack() override;
    void InitActiveDailyPackage() override;
    const std::vector<std::string>& DailyShopPackageIdList();
    static bool IsQmIgnorePackage(const std::string& id);
    void AddRandomPackage(const std::vector<PackageIAP>& list, bool haveFixPack);
    // One rewarded video toward the pack; the video that reaches its AdCount buys it. Only a
    // video watched to its end counts; a failed or unavailable one shows the no-ad message and
    // counts nothing. A pack the catalogue lacks, or one whose video is still playing, plays
    // no video (the first fails through onPurchasedFail).
    void ShowPopupRewardAd(const std::string& packageId, std::function<void()> refreshUI, OnSuccess onPurchasedSuccess,
                           OnFail onPurchasedFail);
    // The success half of ShowPopupRewardAd, run when the video has been watched.
    void OnRewardVideoWatched(const std::string& packageId, const std::function<void()>& refreshUI,
                              const OnSuccess& onPurchasedSuccess, const OnFail& onPurchasedFail);

    // Packs whose video is playing, in request order.
    std::vector<std::string> pendingVideos;
    bool IsVideoPending(const std::string& packageId) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void EndVideo(const std::string& packageId);
};

// Puts the shop manager on an object (once).
void AddShopManager(engine::GameObject& services);
// The "Initial" scene's addition that puts it on the services object.
void RegisterShopManager();

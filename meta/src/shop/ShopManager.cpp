/*
 * Sorts the active packs for the player, draws the daily selection and turns watched reward videos
 * into pack purchases. ClassifyActivePack must fill the fish, blade and fix lists before
 * InitActiveDailyPackage draws from them; the draw is kept in the player record as a comma-joined
 * string that DailyShopPackageIdList splits again. ShowPopupRewardAd plays a video and, on
 * success, OnRewardVideoWatched counts it and buys the pack once the count reaches the pack's
 * AdCount. The enabled manager is reached through Instance or the ShopPort, and
 * RegisterShopManager hooks its creation into the start-up scene.
 */
#include "meta/shop/ShopManager.h"

#include <algorithm>
#include <array>

#include "data/config/FirebaseConfig.h"
#include "data/config/GameConfigManager.h"
#include "data/config/RemoteConfig.h"
#include "data/player/UserDataService.h"
#include "data/player/UserRecord.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Port.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "framework/events/QmEventMgr.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "framework/util/SceneName.h"
#include "sdk/ads/QmAdsManager.h"
#include "sdk/grants/IAPManager.h"

namespace {
constexpr const char* kServicesObject = "GameServices";
ShopManager* gLive = nullptr;

const PackageIAP* FindPack(const std::string& id) {
    GameConfigManager* cfg = GameConfigManager::TryInstance();
    return cfg ? cfg->GameShopConfig.GetPackageIAP(id) : nullptr;
}

// Finds the pack's counter or appends one at zero. The result refers into the player's own table,
// so incrementing it changes the record; do not hold it across another append.
int& AdCountOf(UserData& u, const std::string& id) {
    CountTable& t = u.UserShopAdDic();
    for (auto& [key, n] : t)
        if (key == id) return n;
    t.emplace_back(id, 0);
    return t.back().second;
}
}  // namespace

ShopManager* ShopManager::Instance() { return gLive; }

void ShopManager::OnEnable() {
    gLive = this;
    engine::Port<ShopPort>::Provide(this);
}

void ShopManager::OnDisable() {
    engine::Port<ShopPort>::Withdraw(this);
    // If another manager was enabled in the meantime, gLive already points to it and must stay.
    if (gLive == this) gLive = nullptr;
}

bool ShopManager::IsQmIgnorePackage(const std::string& id) {
    static const std::array<const char*, 11> kIgnored = {
        "com.kelvane.superxmasticket",        "com.kelvane.noads",          "com.kelvane.sharkjiraofferorigin",
        "com.kelvane.welcomenewbie",          "com.kelvane.offer1000gold",  "com.kelvane.elementalrare",
        "com.kelvane.christmasticket",        "com.kelvane.welcomenewbiediscount", "com.kelvane.megapack",
        "com.kelvane.sharkjiraofferdiscount", "com.kelvane.discountxmasticket"};
    return std::any_of(kIgnored.begin(), kIgnored.end(), [&](const char* k) { return id == k; });
}

// Rebuilds the lists from scratch for the current player and remote list. Left out are ignored
// ids, packs missing from the catalogue, types other than NonConsumable, bought packs and packs
// with no item left to unlock. Without a player record the lists end up empty.
void ShopManager::ClassifyActivePack() {
    AllActivePackIdList.clear();
    fishPackageList.clear();
    bladePackageList.clear();
    fixPackageList.clear();
    UserDataService* d = user_record::Service();
    if (!d || !d->UserData()) return;
    for (const std::string& id : CurrentRemoteConfig().ListIAPActive) {
        if (IsQmIgnorePackage(id)) continue;
        const PackageIAP* pack = FindPack(id);
        if (!pack) {
            engine::log::Error("khong ton tai {}", id);
            continue;
        }
        if (pack->Type != ProductType::NonConsumable) continue;
        if (d->CheckPackagePurchared(id)) continue;
        // Counts the items the player still lacks. Two fish and one blade with one fish owned
        // gives 3 - 1 = 2, so the pack stays; a pack that lists no items starts at 0 and is
        // dropped.
        int left = static_cast<int>(pack->ListFishIDItem.size() + pack->ListBladeIDItem.size() +
                                    pack->ListTrailIDItem.size());
        for (const auto& f : pack->ListFishIDItem) left -= d->IsFishUnlocked(f) ? 1 : 0;
        for (const auto& b : pack->ListBladeIDItem) left -= d->IsBladeUnlocked(b) ? 1 : 0;
        for (const auto& t : pack->ListTrailIDItem) left -= d->IsTrailUnlocked(t) ? 1 : 0;
        if (left <= 0) continue;
        const bool fish = !pack->ListFishIDItem.empty(), trails = !pack->ListTrailIDItem.empty();
        // A pack of fish alone goes to the fish list, exactly one blade and nothing else to the
        // blade list; two blades, trails or mixtures go to the fix list.
        if (fish && pack->ListBladeIDItem.empty() && !trails)
            fishPackageList.push_back(*pack);
        else if (!fish && pack->ListBladeIDItem.size() == 1 && !trails)
            bladePackageList.push_back(*pack);
        else
            fixPackageList.push_back(*pack);
        AllActivePackIdList.push_back(id);
    }
}

// With a fix pack around, each list gives at most one pack, so the day has up to three. Without
// one, each list gives up to two: five fish packs and one blade pack add 2 + 1 = 3.
void ShopManager::AddRandomPackage(const std::vector<PackageIAP>& list, bool haveFixPack) {
    auto add = [this](const PackageIAP& p) { dailyActivePackDic.emplace_back(p.PackageID, p); };
    const int n = static_cast<int>(list.size());
    if (haveFixPack) {
        if (n == 1) add(list[0]);
        if (n >= 2) add(list[drawRandom.Range(0, n)]);
        return;
    }
    if (n < 3) {
        for (const PackageIAP& p : list) add(p);
        return;
    }
    const int first = drawRandom.Range(0, n);
    add(list[first]);
    // Redraws until the index differs from the first. n is at least 3 here, so a different one
    // exists.
    int second = first;
    while (second == first) second = drawRandom.Range(0, n);
    add(list[second]);
}

void ShopManager::InitActiveDailyPackage() {
    dailyActivePackDic.clear();
    const bool haveFixPack = !fixPackageList.empty();
    AddRandomPackage(fixPackageList, haveFixPack);
    AddRandomPackage(fishPackageList, haveFixPack);
    AddRandomPackage(bladePackageList, haveFixPack);
    std::string joined;
    for (const auto& [id, pack] : dailyActivePackDic) joined += (joined.empty() ? "" : ",") + id;
    UserDataService* d = user_record::Service();
    if (d && d->UserData()) d->UserData()->DailyShopPackageIdStr = joined;
}

const std::vector<std::string>& ShopManager::DailyShopPackageIdList() {
    if (!dailyShopPackageIdList.empty()) return dailyShopPackageIdList;
    UserDataService* d = user_record::Service();
    if (!d || !d->UserData()) return dailyShopPackageIdList;
    const std::string& text = d->UserData()->DailyShopPackageIdStr;
    size_t start = 0;
    // Empty pieces are skipped, so "a,,b" gives a and b. The last piece has no comma; taking the
    // text's end instead moves start past the size and ends the loop.
    while (start <= text.size()) {
        size_t comma = text.find(',', start);
        if (comma == std::string::npos) comma = text.size();
        if (comma > start) dailyShopPackageIdList.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    return dailyShopPackageIdList;
}

void ShopManager::ShowPopupRewardAd(const std::string& packageId, std::function<void()> refreshUI,
                                    OnSuccess onPurchasedSuccess, OnFail onPurchasedFail) {
    auto refuse = [&](const char* reason) {
        if (GUIManagerBase* gui = GUIManagerBase::instance()) gui->HideGUI(GUIName::GUI_LoadingAdsHandler);
        if (onPurchasedFail) onPurchasedFail(packageId, reason);
    };
    QmAdsManager* ads = QmAdsManager::Instance();
    if (!ads) {
        engine::log::Error("ShopManager: no ad facade; no video for {}", packageId);
        refuse("no ad facade");
        return;
    }
    // A video that could never count is not played.
    if (!FindPack(packageId)) {
        engine::log::Error("khong ton tai {}", packageId);
        refuse("pack not in the catalogue");
        return;
    }
    // One video at a time per pack: the ad layer answers every request of a placement with
    // the one result, which would count a single video twice.
    if (IsVideoPending(packageId)) {
        engine::log::Warn("ShopManager: a video for {} is already playing; the request is ignored", packageId);
        return;
    }
    // The entry has to be removed on success and on failure alike, or IsVideoPending would turn
    // down later requests for this pack.
    pendingVideos.push_back(packageId);
    // The video ends later, when this manager may be gone, so the callbacks hold a Ref and check
    // it.
    engine::Ref<ShopManager> self = this;
    ads->ShowAd(
        "shop_mfzs",
        [self, packageId, refreshUI, onPurchasedSuccess, onPurchasedFail] {
            ShopManager* m = self.Get();
            if (!m) return;
            m->EndVideo(packageId);
            m->OnRewardVideoWatched(packageId, refreshUI, onPurchasedSuccess, onPurchasedFail);
        },
        [self, packageId] {
            if (ShopManager* m = self.Get()) m->EndVideo(packageId);
            QmAdsManager::ShowAdFail();
        });
}

bool ShopManager::IsVideoPending(const std::string& packageId) const {
    return std::find(pendingVideos.begin(), pendingVideos.end(), packageId) != pendingVideos.end();
}

void ShopManager::EndVideo(const std::string& packageId) {
    pendingVideos.erase(std::remove(pendingVideos.begin(), pendingVideos.end(), packageId), pendingVideos.end());
}

void ShopManager::OnRewardVideoWatched(const std::string& packageId, const std::function<void()>& refreshUI,
                                       const OnSuccess& onPurchasedSuccess, const OnFail& onPurchasedFail) {
    UserDataService* d = user_record::Service();
    if (!d || !d->UserData()) {
        engine::log::Error("ShopManager: no player record; the video for {} is not counted", packageId);
        return;
    }
    const PackageIAP* pack = FindPack(packageId);
    if (!pack) {
        // Counting toward a pack the catalogue does not know could never buy anything.
        engine::log::Error("khong ton tai {}", packageId);
        return;
    }
    int& count = AdCountOf(*d->UserData(), packageId);
    ++count;
    // Copied out of the table so the log and the threshold test use this video's value whatever
    // refreshUI does.
    const int watched = count;
    engine::log::Error("rewardAd: packageId = {}, userAdCount = {}, configAdCount = {}", packageId, watched,
                       pack->AdCount);
    if (refreshUI) refreshUI();
    // With AdCount 3 the third video gives 3 >= 3 and starts the purchase; a higher count passes
    // too.
    if (watched >= pack->AdCount)
        if (IAPManager* iap = IAPManager::Instance()) iap->BuyProduct(packageId, onPurchasedSuccess, onPurchasedFail);
    d->SaveUserShopAdData();
    if (GUIManagerBase* gui = GUIManagerBase::instance()) gui->HideGUI(GUIName::GUI_LoadingAdsHandler);
    // ShopScreen answers this message by classifying the packs again and running its Init.
    QmEventMgr::Action(QMClient::QMMessage::PackageUpdate{false});
}

void AddShopManager(engine::GameObject& services) {
    if (!services.GetComponent<ShopManager>()) services.AddComponent<ShopManager>();
}

void RegisterShopManager() {
    engine::SceneManager::Extend(SceneName::Initial, "shop", [](engine::Scene&) {
        engine::GameObject* services = engine::GameObject::Find(kServicesObject);
        if (!services) {
            engine::log::Error("Shop: no '{}' object in the start-up scene; the shop manager is not built",
                               kServicesObject);
            return;
        }
        AddShopManager(*services);
    });
}

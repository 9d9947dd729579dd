/*
 * Grants purchases to the player's record and runs the clocks of timed offers. BuyProduct passes
 * the product id straight to ProductPurcharsed, which finds its kind in the grant table, records
 * the purchase, applies the goods, saves, and lets BuyProduct report through a callback. On the
 * offer side a coroutine waits for the record to load, then starts the clocks that are due. Each
 * start lives in the player prefs, with a static cache in front that the offer methods share.
 */
#include "sdk/grants/IAPManager.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "data/config/AssetReader.h"
#include "data/config/FirebaseConfig.h"
#include "data/config/GameConfigManager.h"
#include "data/player/PlayerPrefsHelper.h"
#include "data/player/UserDataService.h"
#include "data/player/UserRecord.h"
#include "engine/Log.h"
#include "framework/services/LocalizationSettings.h"
#include "framework/events/MessageBus.h"
#include "data/config/RemoteConfig.h"
#include "data/ports/LadderPort.h"
#include "engine/Port.h"
#include "sdk/ads/AdsManager.h"

namespace {

enum class Grant { Coins, Diamonds, UnlockAndCoins, NoAds, MegaPack, XmasTicket, SuperXmasTicket, MidAutumnTicket,
                   ReviveCharm, Nothing };

// Built once, on first use. Keys are stored with kPrefix in front, so a lookup needs the full
// product id; the short form from ProductKeys is not found.
const std::map<std::string, Grant>& GrantTable() {
    static const std::map<std::string, Grant> table = [] {
        std::map<std::string, Grant> t;
        auto put = [&](Grant g, std::initializer_list<const char*> keys) {
            for (const char* k : keys) t[std::string(IAPManager::kPrefix) + k] = g;
        };
        put(Grant::Coins, {"1000gold", "2000gold", "5000gold", "offer1000gold", "origin2000gold", "origin5000gold"});
        put(Grant::Diamonds, {"diamondsmall", "diamondmedium", "diamondultra"});
        put(Grant::UnlockAndCoins,
            {"welcomenewbie", "welcomenewbiediscount", "thefirstrare", "armsofgod", "deepbeast", "mightymarine",
             "yinyangofthesea", "elemental", "elementalrare", "newlegendary", "festive", "gentman", "snowqueenfish",
             "snowglobefish", "sharkjiraofferorigin", "sharkjiraofferdiscount", "cinderblade", "enchantedblade",
             "enginesword", "frostbiteblade", "moonsickleblade", "dragonbladeorigin", "dragonbladediscount",
             "demonblademinigame", "mjolnirblademinigame", "musclefishminigame", "plasmablademinigame",
             "rivenblademinigame", "hellochristmas", "discounthellochristmas"});
        put(Grant::NoAds, {"noads"});
        put(Grant::MegaPack, {"megapack"});
        put(Grant::XmasTicket, {"christmasticket", "discountxmasticket"});
        put(Grant::SuperXmasTicket, {"superxmasticket"});
        put(Grant::MidAutumnTicket, {"discountmidautumnticket", "originmidautumnticket"});
        put(Grant::ReviveCharm, {"revivecharm"});
        put(Grant::Nothing, {"offerboosterpack"});
        return t;
    }();
    return table;
}

// The result must be checked for null, which is the answer when there is no config manager. Don't
// hold the pointer across unlock calls, as those may change the catalogue's lists.
const PackageIAP* FindPack(const std::string& id) {
    auto* config = GameConfigManager::Instance();
    return config ? config->GameShopConfig.GetPackageIAP(id) : nullptr;
}

void HideBanner() {
    if (auto* ads = AdsManager::TryInstance()) ads->HideBannerAds();
}

// Holds the moment each offer started, not when it ends; GetTimeLeftPack works out the end from
// the duration. Keys are full package ids without the "IAP_Expire_" part used in the prefs.
std::map<std::string, IAPManager::Clock::time_point>& iapExpireList() {
    static std::map<std::string, IAPManager::Clock::time_point> m;
    return m;
}

void Announce(MessageBusType type) { MessageBus::Annouce(Message(type)); }

// The store stand-in's price list.
struct StorePrice {
    // UsdCents counts cents and Cny whole yuan. Zero, the default, means no price in that
    // currency, and PriceText then answers an empty string.
    std::string Id;
    int UsdCents = 0;
    int Cny = 0;
};
ENGINE_JSON_FIELDS(StorePrice, Id, UsdCents, Cny);
struct StorePrices {
    std::vector<StorePrice> Products;
};
ENGINE_JSON_FIELDS(StorePrices, Products);

// The list is read once, at the first lookup, so later edits to the JSON file are not seen by a
// running game. It is never changed after that, which keeps the returned pointers valid. With
// duplicate ids the first entry wins.
const StorePrice* FindPrice(const std::string& id) {
    static const StorePrices list = [] {
        StorePrices l;
        AssetReader::Load("configs/StorePrices.json", l);
        return l;
    }();
    for (const StorePrice& p : list.Products)
        if (p.Id == id) return &p;
    return nullptr;
}

}  // namespace

// Locale "cn" gets yuan and every other locale gets dollars, with no fallback between the two. A
// Cny of 30 gives "¥30"; an unknown product gives "".
std::string IAPManager::PriceText(const std::string& productId, const std::string& localeId) {
    const StorePrice* p = FindPrice(productId);
    if (!p) return "";
    if (localeId == "cn") return p->Cny > 0 ? "\u00a5" + std::to_string(p->Cny) : "";
    if (p->UsdCents <= 0) return "";
    char text[32];
    // The %02d keeps the leading zero of the cents: 1205 becomes 12 and 5, printed as "$12.05".
    std::snprintf(text, sizeof text, "$%d.%02d", p->UsdCents / 100, p->UsdCents % 100);
    return text;
}

std::string IAPManager::GetProductPrice(const std::string& productId) const {
    const Locale* locale = LocalizationSettings::SelectedLocale();
    return PriceText(productId, locale ? locale->identifier : "en");
}

// Short keys, without kPrefix. "instantitem" and "snowmiracle" have no entry in GrantTable, so
// buying them takes the unknown-id branch of ProductPurcharsed, which records the purchase and
// leaves the goods to the caller.
const std::vector<std::string>& IAPManager::ProductKeys() {
    static const std::vector<std::string> keys{
        "1000gold", "2000gold", "5000gold", "offer1000gold", "origin2000gold", "origin5000gold", "diamondsmall",
        "diamondmedium", "diamondultra", "noads", "megapack", "christmasticket", "discountxmasticket",
        "superxmasticket", "hellochristmas", "discounthellochristmas", "discountmidautumnticket",
        "originmidautumnticket", "revivecharm", "offerboosterpack", "instantitem", "snowmiracle", "welcomenewbie",
        "welcomenewbiediscount", "thefirstrare", "armsofgod", "deepbeast", "mightymarine", "yinyangofthesea",
        "elemental", "elementalrare", "newlegendary", "festive", "gentman", "snowqueenfish", "snowglobefish",
        "sharkjiraofferorigin", "sharkjiraofferdiscount", "cinderblade", "enchantedblade", "enginesword",
        "frostbiteblade", "moonsickleblade", "dragonbladeorigin", "dragonbladediscount", "demonblademinigame",
        "mjolnirblademinigame", "musclefishminigame", "plasmablademinigame", "rivenblademinigame"};
    return keys;
}

// Offer durations in seconds: 86400 is one day and 259200 is three. Being listed here is what
// makes a package a timed offer; for other ids IsPackActived answers false and GetTimeLeftPack
// answers 0.
const std::map<std::string, double>& IAPManager::IAPExpireConfig() {
    static const std::map<std::string, double> m{{"com.kelvane.offer1000gold", 86400.0},
                                                 {"com.kelvane.discounthellochristmas", 259200.0}};
    return m;
}

// Unlocks the fish, blades and trails listed in the package and leaves coins and diamonds to the
// caller. False means the package was not in the catalogue and nothing was unlocked.
// ProductPurcharsed doesn't use the answer, so a ticket without a package still sets its flag.
bool IAPManager::CheckUnlockContent(const std::string& id) {
    const PackageIAP* pack = FindPack(id);
    if (!pack) {
        engine::log::Error("Package {} has no UnlockData", id);
        return false;
    }
    PackageIAP copy = *pack;  // the unlocks save and may touch the catalogue's lists
    auto* service = user_record::required::Service();
    for (auto& f : copy.ListFishIDItem) service->UnlockFish(f, false, false);
    for (auto& b : copy.ListBladeIDItem) service->UnlockBlade(b, true, false);
    for (auto& t : copy.ListTrailIDItem) service->UnlockTrail(t, false);
    return true;
}

// Every check that can refuse comes before AddPackagePurchared, so a false result leaves no
// purchase on the record. True means the purchase was recorded, including for ids the grant table
// doesn't know.
bool IAPManager::ProductPurcharsed(const std::string& id) {
    auto* service = user_record::required::Service();
    UserData* data = service ? service->UserData() : nullptr;
    if (!data) {
        engine::log::Error("[IAP] no player record: {} not granted", id);
        return false;
    }
    auto it = GrantTable().find(id);
    if (it == GrantTable().end()) {
        // Still a purchase: callers (the instant unlock) grant on their own after success.
        engine::log::Error("Need to define product ID {}", id);
        service->AddPackagePurchared(id);
        service->Save(true);
        return true;
    }
    Grant grant = it->second;
    const PackageIAP* pack = FindPack(id);
    // These three kinds take their goods from the package, so without it there is nothing to give.
    // The other kinds set flags of their own and go on without one.
    if (!pack && (grant == Grant::Coins || grant == Grant::Diamonds || grant == Grant::UnlockAndCoins)) {
        engine::log::Error("Package {} has no UnlockData", id);
        return false;
    }
    // The amounts are copied out now because the unlocks below may touch the catalogue that pack
    // points into.
    int addCoin = pack ? pack->AddCoin : 0;
    int addDiamond = pack ? pack->AddDiamond : 0;

    // Recorded before the switch so that the Save in each case also writes the purchase. A new
    // case needs its own Save.
    service->AddPackagePurchared(id);
    switch (grant) {
        case Grant::Coins:
            service->PlusCoinBalance(addCoin);
            // Saved before the announcement, so listeners react to a balance that has already been
            // stored.
            service->Save(true);
            Announce(MessageBusType::UpdateCoinBalance);
            break;
        case Grant::Diamonds:
            service->PlusDiamondBalance(addDiamond);
            service->Save(true);
            Announce(MessageBusType::UpdateDiamondBalance);
            break;
        case Grant::UnlockAndCoins:
            CheckUnlockContent(id);
            service->PlusCoinBalance(addCoin);
            service->Save(true);
            Announce(MessageBusType::UpdateCoinBalance);
            break;
        case Grant::NoAds:
            service->NoAdsActive();
            service->Save(true);
            HideBanner();
            CheckUnlockContent(id);
            break;
        case Grant::MegaPack:
            service->NoAdsActive();
            service->Save(true);
            HideBanner();
            // The content is granted with the purchase, whether or not a receipt is ever shown.
            UnlockAllConten();
            break;
        case Grant::XmasTicket:
            CheckUnlockContent(id);
            data->xmas.isBuyTicket = true;
            service->Save(true);
            break;
        case Grant::SuperXmasTicket:
            CheckUnlockContent(id);
            data->xmas.isBuyTicketVip = true;
            // The VIP ticket completes the whole event at once. Owned is set so that owned plus
            // track equals the total: with a fragmentTrack of 500, fragmentOwned becomes 2600 of
            // 3100.
            data->xmas.curLevel = 31;
            data->xmas.isDoneProgression = true;
            data->xmas.fragmentTotal = 3100;
            data->xmas.fragmentOwned = 3100 - data->xmas.fragmentTrack;
            service->Save(true);
            break;
        case Grant::MidAutumnTicket:
            CheckUnlockContent(id);
            data->midAutumn.isBuyTicket = true;
            service->Save(true);
            break;
        case Grant::ReviveCharm:
            data->isGetRevideCharm = true;
            service->Save(true);
            break;
        case Grant::Nothing:
            service->Save(true);  // the purchase itself is kept
            break;
    }
    return true;
}

// Grants the whole catalogue apart from mini-game rewards, then marks the packages as bought and
// moves the ladder on. Without a record or a catalogue it logs and changes nothing.
void IAPManager::UnlockAllConten() {
    auto* service = user_record::Service();
    GameConfigManager* cfg = GameConfigManager::TryInstance();
    if (!service || !service->UserData() || !cfg) {
        engine::log::Error("[IAP] UnlockAllConten: no player record or catalogue");
        return;
    }
    std::vector<std::string> excluded;
    // Rewards of mini-games stay out of the grant. One list serves blades, fish and trails alike,
    // since it is matched by id only.
    for (const auto& m : cfg->FishDataConfig.MiniGameDatas) excluded.push_back(m.IDReward);
    auto isExcluded = [&](const std::string& id) {
        return std::find(excluded.begin(), excluded.end(), id) != excluded.end();
    };
    const bool multi = CurrentRemoteConfig().AB_MultibleVideoUnlockAD;
    // How many unlock calls an item gets. With the remote flag on, a video item with
    // ValueRequireUnlock 3 gets three and one with 0 still gets one; with the flag off, or for
    // other unlock types, it is one.
    auto times = [multi](bool video, int value) { return video && multi ? std::max(1, value) : 1; };
    const FishDataConfig catalogue = cfg->FishDataConfig;  // the unlocks may touch the catalogue
    for (const BladeData& b : catalogue.BladeDatas) {
        if (isExcluded(b.Id)) continue;
        service->PassProgressBlade(b.Id);
        const bool video = b.ShopData && b.ShopData->UnlockType == BladeUnlockType::VideoReward;
        for (int i = times(video, b.ShopData ? b.ShopData->ValueRequireUnlock : 1); i > 0; --i) service->UnlockBlade(b.Id);
    }
    for (const FishData& f : catalogue.FishDatas) {
        if (isExcluded(f.Id)) continue;
        service->PassProgressFish(f.Id);
        const bool video = f.ShopData && f.ShopData->UnlockType == FishUnlockType::VideoReward;
        for (int i = times(video, f.ShopData ? f.ShopData->ValueRequireUnlock : 1); i > 0; --i) service->UnlockFish(f.Id);
    }
    for (const TrailData& t : catalogue.TrailDatas) {
        if (isExcluded(t.Id)) continue;
        service->PassProgressTrail(t.Id);
        const bool video = t.ShopData && t.ShopData->UnlockType == TrailUnlockType::VideoReward;
        for (int i = times(video, t.ShopData ? t.ShopData->ValueRequireUnlock : 1); i > 0; --i) service->UnlockTrail(t.Id);
    }
    // Short keys of packages that are not marked as bought: the coin packs, and the mega pack
    // itself, which ProductPurcharsed has already recorded when the call comes from there.
    static const std::vector<std::string> kNotGranted = {"1000gold", "offer1000gold", "2000gold", "5000gold",
                                                         "origin5000gold", "origin2000gold", "megapack"};
    const std::vector<PackageIAP> packs = cfg->GameShopConfig.ListPackageIAP;
    for (const PackageIAP& p : packs) {
        // rfind with position 0 is a starts-with test. The prefix is cut only where present, so
        // ids with and without it both compare against the short keys above.
        const std::string key = p.PackageID.rfind(kPrefix, 0) == 0 ? p.PackageID.substr(std::string(kPrefix).size())
                                                                   : p.PackageID;
        if (std::find(kNotGranted.begin(), kNotGranted.end(), key) != kNotGranted.end()) continue;
        // The check keeps a package the player already bought from being added a second time.
        if (!service->CheckPackagePurchared(p.PackageID)) service->AddPackagePurchared(p.PackageID);
    }
    if (service->UserData()->midAutumn.isShowWelcome) service->UserData()->midAutumn.isBuyTicket = true;
    service->AddFragmentToProgress(100);
    engine::Port<LadderPort>::Get().RefreshMainProgress(true);
    service->Save(true);
}

// Everything happens before this returns, callbacks included. The calls go through the by-value
// parameters, so a callback that starts another purchase, and so replaces the two members, doesn't
// disturb this one. An empty callback is skipped.
void IAPManager::BuyProduct(const std::string& productId, OnCompleted onProcessCompleted, OnFailed onProcessFailed) {
    engine::log::Error("[IAP] BuyProduct:: {}", productId);
    onProcessPurchaseResult = onProcessCompleted;
    onPurchaseFailedResult = onProcessFailed;
    if (ProductPurcharsed(productId)) {
        if (onProcessCompleted) onProcessCompleted(productId);
    } else if (onProcessFailed) {
        onProcessFailed(productId, "product cannot be granted");
    }
}

// ---- offer clocks

std::string IAPManager::GetPackId(const std::string& packId) { return "IAP_Expire_" + packId; }

// Writes UTC with exactly six fraction digits, the one shape ParseTime accepts. Change the two
// together, or stored offer starts can no longer be read.
std::string IAPManager::FormatTime(Clock::time_point t) {
    auto us = std::chrono::duration_cast<std::chrono::microseconds>(t.time_since_epoch()).count();
    std::time_t secs = static_cast<std::time_t>(us / 1000000);
    long frac = static_cast<long>(us % 1000000);
    // Division truncates toward zero, so times before 1970 need a borrow: -1 microsecond gives 0
    // seconds and -1, corrected to -1 second and 999999.
    if (frac < 0) {
        frac += 1000000;
        --secs;
    }
    std::tm utc{};
    gmtime_r(&secs, &utc);
    char buf[48];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%06ldZ", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, frac);
    return buf;
}

// Reads back what FormatTime writes. On failure out keeps its old value.
bool IAPManager::ParseTime(const std::string& text, Clock::time_point& out) {
    int y, mo, d, h, mi, s, n = 0;
    char fracBuf[8] = {0};
    // The seven fields are the six numbers and the fraction; %n is not counted. If the Z is
    // missing, n stays 0, and if text follows it, n falls short of the length, so both are
    // rejected. A short fraction such as ".5Z" passes here and fails the six-digit check below.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d.%6[0-9]Z%n", &y, &mo, &d, &h, &mi, &s, fracBuf, &n) != 7 ||
        static_cast<size_t>(n) != text.size())
        return false;
    if (mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 60 || std::string(fracBuf).size() != 6)
        return false;
    std::tm utc{};
    utc.tm_year = y - 1900;
    utc.tm_mon = mo - 1;
    utc.tm_mday = d;
    utc.tm_hour = h;
    utc.tm_min = mi;
    utc.tm_sec = s;
    // timegm reads the fields as UTC, matching gmtime_r in FormatTime; mktime would shift the
    // result by the local zone. It also rolls over days a month lacks: 31 February 2023 becomes 3
    // March.
    std::time_t secs = timegm(&utc);
    out = Clock::time_point(std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(secs) +
                                                                        std::chrono::microseconds(std::atol(fracBuf))));
    return true;
}

// Stores the current time as the start, in the cache and the prefs together. A second call
// restarts the offer, which is why CheckOfferClocks asks IsPackActived first.
void IAPManager::SetPackExpire(const std::string& packId) {
    auto start = Now();
    iapExpireList()[packId] = start;
    PlayerPrefsHelper::SetString(GetPackId(packId), FormatTime(start));
    PlayerPrefsHelper::Save();
}

// Looks in the cache, then in the prefs, and falls back to the current time. Despite the name, the
// result is the start of the offer.
IAPManager::Clock::time_point IAPManager::GetPackExpire(const std::string& packId) {
    auto& cache = iapExpireList();
    if (auto it = cache.find(packId); it != cache.end()) return it->second;
    Clock::time_point start = Now();
    std::string key = GetPackId(packId);
    if (PlayerPrefsHelper::HasKey(key)) {
        std::string text = PlayerPrefsHelper::GetString(key);
        if (!ParseTime(text, start)) {
            engine::log::Error("[IAP] stored start of {} is not a time ('{}'); counting from now", packId, text);
            start = Now();
        }
    }
    cache[packId] = start;  // a default start is cached, not stored
    return start;
}

// Seconds remaining, negative once the offer has run out. An offer of 86400 started an hour ago
// gives 82800; after 25 hours it gives -3600.
double IAPManager::GetTimeLeftPack(const std::string& packId) {
    auto it = IAPExpireConfig().find(packId);
    if (it == IAPExpireConfig().end()) {
        engine::log::Error("[IAP] {} has no offer duration", packId);
        return 0;
    }
    std::chrono::duration<double> elapsed = Now() - GetPackExpire(packId);
    return it->second - elapsed.count();
}

// Tells whether a start is known, not whether time is left: an offer that has run out still
// answers true. That keeps CheckOfferClocks from starting it again.
bool IAPManager::IsPackActived(const std::string& packId) {
    if (!IAPExpireConfig().count(packId)) return false;
    return iapExpireList().count(packId) > 0 || PlayerPrefsHelper::HasKey(GetPackId(packId));
}

// Drops only the in-memory starts. Stored ones remain, and the next GetPackExpire reads them from
// the prefs again.
void IAPManager::ClearExpireCache() { iapExpireList().clear(); }

// Can be called repeatedly: an offer whose start is already known is left alone. Without a loaded
// record it does nothing.
void IAPManager::CheckOfferClocks() {
    auto* service = user_record::Service();
    UserData* data = service ? service->UserData() : nullptr;
    if (!data) return;
    const std::string gold = "com.kelvane.offer1000gold";
    const std::string xmas = "com.kelvane.discounthellochristmas";
    if (service->IsMapPassProgression("atlantic") && !IsPackActived(gold)) SetPackExpire(gold);
    if (data->CurrentLvChrismasEventProgression >= CurrentRemoteConfig().DiscountHelloChristmas && !IsPackActived(xmas))
        SetPackExpire(xmas);
}

void IAPManager::Start() { StartCoroutine(IStartOfferClocks()); }

engine::Routine IAPManager::IStartOfferClocks() {
    // Created with the start-up's first frame, before the saved record is loaded.
    auto recordLoaded = engine::WaitUntil([] {
        auto* service = user_record::Service();
        return service && service->UserData();
    });
    // CheckOfferClocks returns early without a record, so running it before this wait ends would
    // start no offer.
    co_await recordLoaded;
    CheckOfferClocks();
}

#pragma once
// The store facade: what each product grants, purchases that grant at once, price texts,
// and the limited-time offer clocks of two packs (start times kept in the stored settings).
#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Routine.h"
#include "framework/util/SingletonMono.h"

class IAPManager : public SingletonMono<IAPManager> {
public:
    using Clock = std::chrono::system_clock;
    using OnCompleted = std::function<void(const std::string& productId)>;
    using OnFailed = std::function<void(const std::string& productId, const std::string& error)>;

    static constexpr const char* kPrefix = "com.kelvane.";
    // The 50 product keys of the store.
    static const std::vector<std::string>& ProductKeys();
    // Offer durations in seconds.
    static const std::map<std::string, double>& IAPExpireConfig();

    OnCompleted onProcessPurchaseResult;
    OnFailed onPurchaseFailedResult;

    // Grants the product. An id outside the grant table is logged and only recorded as bought.
    // False (logged) when nothing can be granted: no player record, or a coin, diamond or
    // unlock pack missing from the catalogue; nothing is recorded then.
    bool ProductPurcharsed(const std::string& id);
    // Unlocks the fish, blades and trails of the product's pack; false without a pack record.
    bool CheckUnlockContent(const std::string& id);
    // The mega pack's content: every catalogue item except mini-game rewards, every pack but
    // the coin packs and the mega pack itself, and 100 ladder fragments. Run by its purchase.
    static void UnlockAllConten();
    // Grants at once, then onProcessCompleted; onProcessFailed when nothing could be granted.
    void BuyProduct(const std::string& productId, OnCompleted onProcessCompleted, OnFailed onProcessFailed = nullptr);
    // The product's price as the store shows it, from the price list (configs/StorePrices.json):
    // "¥30" in Chinese, "$4.99" in every other language; empty for a product the list lacks.
    std::string GetProductPrice(const std::string& productId) const;
    // The same for a language identifier ("en", "cn", ...).
    static std::string PriceText(const std::string& productId, const std::string& localeId);

    // Offer clocks.
    static std::string GetPackId(const std::string& packId);
    static void SetPackExpire(const std::string& packId);
    static Clock::time_point GetPackExpire(const std::string& packId);
    // Seconds left (negative after the end); 0 (logged) for a product without a duration.
    static double GetTimeLeftPack(const std::string& packId);
    static bool IsPackActived(const std::string& packId);
    // Starts the clocks the start-up rules call for (never restarts a running one); the
    // facade runs it once the saved record is loaded.
    static void CheckOfferClocks();
    // Forgets the cached start times (they are read again from the settings).
    static void ClearExpireCache();
    // Time source of the clocks (tests set it); unset: the system clock.
    static inline std::function<Clock::time_point()> nowSource;
    static Clock::time_point Now() { return nowSource ? nowSource() : Clock::now(); }
    static std::string FormatTime(Clock::time_point t);
    static bool ParseTime(const std::string& text, Clock::time_point& out);

protected:
    void Start() override;

private:
    engine::Routine IStartOfferClocks();
};

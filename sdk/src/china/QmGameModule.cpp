/*
 * Reports player progress to the statistics and shows a timed ad at a configured interval. Init
 * creates one lasting object; Start subscribes to the unlock events and reads the ad settings,
 * after which repeated TryCyclicOpenCutScreenAd calls add up the frame time.
 * QmGameManager::ReportInGame raises the same unlock events by hand, so the module's listeners
 * send their counts again next to the totals reported there.
 */
#include "sdk/china/QmGameModule.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "data/player/UserDataService.h"
#include "data/player/UserRecord.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "sdk/ads/QmAdsManager.h"
#include "sdk/bridge/YtManager.h"
#include "sdk/stats/YtAnalysis.h"

namespace {
// Going through a set counts a repeated id once: {"a", "b", "a"} gives "2".
std::string DistinctCount(const std::vector<std::string>& list) {
    return std::to_string(std::set<std::string>(list.begin(), list.end()).size());
}
using user_record::Record;
}  // namespace

void QmGameModule::Init() {
    if (init) return;
    init = true;
    auto* go = engine::GameObject::Create("QmGameModule");
    go->AddComponent<QmGameModule>();
    engine::DontDestroyOnLoad(go);
}

void QmGameModule::ResetForNewRun() {
    init = false;
    Instance.Reset();
}

bool QmGameModule::NoCyclicAdChannel() {
    // Worked out once and then kept, as the ad check asks on every call. Lower-casing makes "OPPO"
    // match too.
    if (!noCyclicAdChannel_) {
        std::string channel = YtManager::GetChannel();
        std::transform(channel.begin(), channel.end(), channel.begin(), [](unsigned char c) { return std::tolower(c); });
        noCyclicAdChannel_ = channel == "oppo" || channel == "vivo";
    }
    return *noCyclicAdChannel_;
}

void QmGameModule::Start() {
    NoCyclicAdChannel();
    InitEvent();
    isOpenCyclicAd = YtManager::CheckOpenCyclicCutScreenAd(adIntervalTime);
}

void QmGameModule::InitEvent() {
    using namespace QMClient::QMMessage;
    QmEventMgr::AddListener<UnlockFish>(this, ENGINE_DELEGATE(void(const UnlockFish&), this, OnUnlockFish));
    QmEventMgr::AddListener<UnlockBlase>(this, ENGINE_DELEGATE(void(const UnlockBlase&), this, OnUnlockBlade));
    QmEventMgr::AddListener<UnlockTrail>(this, ENGINE_DELEGATE(void(const UnlockTrail&), this, OnUnlockTrail));
}

// The event hub drops the listeners of a destroyed component by itself.
void QmGameModule::OnDestroy() {
    // Clears Instance only if it still points here, so a late destruction does not wipe out a
    // newer module.
    if (Instance.Get() == this) Instance.Reset();
}

void QmGameModule::OnUnlockFish(const QMClient::QMMessage::UnlockFish&) {
    if (auto* u = Record()) YtAnalysis::OnTjCustom("self_uplock", "skin", DistinctCount(u->listFishUnlocked));
}
void QmGameModule::OnUnlockBlade(const QMClient::QMMessage::UnlockBlase&) {
    if (auto* u = Record()) YtAnalysis::OnTjCustom("self_uplock", "weapon", DistinctCount(u->listBladeUnlocked));
}
void QmGameModule::OnUnlockTrail(const QMClient::QMMessage::UnlockTrail&) {
    if (auto* u = Record()) YtAnalysis::OnTjCustom("self_uplock", "effect", DistinctCount(u->listTrailUnlocked));
}

void QmGameModule::TryCyclicOpenCutScreenAd() { TryCyclicOpenCutScreenAd(engine::Time::deltaTime()); }

void QmGameModule::TryCyclicOpenCutScreenAd(float deltaTime) {
    if (NoCyclicAdChannel()) return;
    // No time is added while an ad is showing, so the next interval counts from its end plus
    // whatever was left over.
    if (!isOpenCyclicAd || showing || adIntervalTime <= 0) return;
    time += deltaTime;
    engine::Ref<QmGameModule> self(this);
    // An interval far below the frame time (a tiny "extrawinTimer") would ask for ads without
    // end, and below the float step of `time` the subtraction stops moving: after a bounded
    // number of requests the rest of the covered intervals is dropped.
    for (int asked = 0; time >= adIntervalTime; ++asked) {
        if (asked == kMaxAdsPerStep) {
            time = std::fmod(time, adIntervalTime);
            // Written as a negated "less than" so that NaN, which fmod gives for an infinite time,
            // also ends up as 0.
            if (!(time < adIntervalTime)) time = 0;
            return;
        }
        time -= adIntervalTime;
        // Set before ShowAd because `done` may run inside that call. It serves both outcomes, and
        // the Ref makes a late call harmless once the module is gone.
        showing = true;
        auto done = [self] {
            if (auto* m = self.Get()) m->showing = false;
        };
        auto* ads = QmAdsManager::Instance();
        if (!ads) {
            showing = false;
            return;
        }
        ads->ShowAd("active_plaqueA", done, done);
        // Still set means the ad is open, and the remaining time waits. With an interval of 30 and
        // time at 65, an ad that ends at once leaves 35, a second one leaves 5, and the loop
        // stops.
        if (showing) return;
    }
}

QmGameManager& QmGameManager::Instance() {
    static QmGameManager m;
    return m;
}

void QmGameManager::ReportInGame() {
    using namespace QMClient::QMMessage;
    QmEventMgr::Action(UnlockFish{});
    QmEventMgr::Action(UnlockBlase{});
    QmEventMgr::Action(UnlockTrail{});
    UserData* u = Record();
    // The events above go out even without a record; only the totals below need one.
    if (!u) return;
    YtAnalysis::OnTjCustom("self_get", "change", std::to_string(u->DiaChangeToCoinCount));
    YtAnalysis::OnTjCustom("self_get", "diamond", std::to_string(u->DiamondAdCount));
    YtAnalysis::OnTjCustom("self_get", "coin", std::to_string(u->CoinAdCount));
    auto entries = u->UserMapEntryDic();
    // Only the first entry of the map is reported, and the test keeps begin() from being read on
    // an empty one.
    if (!entries.empty())
        YtAnalysis::OnTjCustom("self_map", {{"level", entries.begin()->first}, {"time", std::to_string(entries.begin()->second)}});
}

#pragma once
// The China-edition module: statistics of every fish, blade and trail unlock, and the timed
// cut-screen ad "active_plaqueA" while the remote switch asks for it (never on "oppo" or
// "vivo").
#include <optional>

#include "engine/Component.h"
#include "framework/events/QmEventMgr.h"

class QmGameModule : public engine::Component {
public:
    static inline engine::Ref<QmGameModule> Instance;

    // Requests of one step at most, however many intervals the step covers.
    static constexpr int kMaxAdsPerStep = 16;

    float time = 0;
    bool isOpenCyclicAd = false;
    float adIntervalTime = 0;
    bool showing = false;

    // Once per run: the persistent object "QmGameModule".
    static void Init();
    static void ResetForNewRun();

    void InitEvent();
    void TryCyclicOpenCutScreenAd();
    // The cyclic ad step for a frame of `deltaTime` seconds.
    void TryCyclicOpenCutScreenAd(float deltaTime);

protected:
    void Awake() override { Instance = this; }
    void Start() override;
    void Update() override { TryCyclicOpenCutScreenAd(); }
    void OnDestroy() override;

private:
    void OnUnlockFish(const QMClient::QMMessage::UnlockFish&);
    void OnUnlockBlade(const QMClient::QMMessage::UnlockBlase&);
    void OnUnlockTrail(const QMClient::QMMessage::UnlockTrail&);
    // Whether the channel ("oppo", "vivo") never shows the timed ad; the channel is fixed for
    // the run, so it is read once, not every frame.
    bool NoCyclicAdChannel();
    std::optional<bool> noCyclicAdChannel_;
    static inline bool init = false;
};

// The China-edition report of the player's counters; nothing calls it.
class QmGameManager {
public:
    static QmGameManager& Instance();
    void ReportInGame();
};

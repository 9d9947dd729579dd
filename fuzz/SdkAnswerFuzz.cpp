// Answers of the native SDK to the managers (the texts its messages carry), each with a
// request of its kind waiting, then a few frames for whatever the answer set off.
#include "FuzzSupport.h"

#include <string>

#include "data/config/GameConfigManager.h"
#include "data/player/UserDataService.h"
#include "engine/Device.h"
#include "engine/bridge/NativeMessages.h"
#include "sdk/SdkBoot.h"
#include "sdk/ads/ADManager.h"
#include "sdk/bridge/CoreManager.h"
#include "sdk/bridge/SocialManager.h"
#include "sdk/desktop/DesktopSdk.h"

namespace {

std::string sink;  // callbacks write what they got, so nothing is optimised away

// Keeps at most the first 16 characters; a shorter or empty text is copied whole.
void Keep(const std::string& s) { sink.assign(s, 0, 16); }

// Requests of every kind, so each answer finds a callback waiting under its action.
void WaitForEverything(CoreManager* core, ADManager* ads, SocialManager* social) {
    // Shared by the requests whose callback takes a flag and a JSON text.
    auto json = [](bool, const std::string& j) { Keep(j); };
    core->ReportUserData("u", "{}", json);
    core->GetReportUserData("u", json);
    core->gameSystemExchangeData(json);
    core->gameSystemGetRankList(json);
    core->gameSystemGetServerTime(json);
    core->GetMailConfig("u", json);
    core->PushSubscribe(7, PushBody{}, PushPolicy{}, [](int, const std::string& t) { Keep(t); });
    core->PushCancel(8, [](int, const std::string& t) { Keep(t); });
    core->openQuestionH5("w", [](bool, const std::string& t) { Keep(t); });
    core->getQuestionWinConfig([](bool, const std::string& t) { Keep(t); });
    core->openSurveyH5("w", [](bool, const std::string& t) { Keep(t); });
    core->getSurveyWinConfig([](bool, const std::string& t) { Keep(t); });
    core->SetApkUpdateInfoCallBack([](const UpdateInfo&) {});
    core->AuthCertify("n", "c", [](int, const std::string& t, int) { Keep(t); });
    core->RequestPermission({"android.permission.CAMERA"}, [](bool, const Permission&) {});
    core->OpenQuestionnaire("https://example.invalid/q", [](bool) {});
    core->GetAccountLevel([](bool, const std::string& l) { Keep(l); });
    core->GetAccountInfo([](bool, const engine::Json& j) { Keep(j.type_name()); });
    // Ad callbacks are registered by placement name, so an answer has to carry one of these four
    // to match a request made here. Each placement gets both a result callback and a play
    // callback.
    for (const char* placement : {"double_mfzs", "box_mfzs", "revive_mfzs", "cp_main"}) {
        // The record comes as a pointer and is tested before its name is read.
        ads->AddCallBackFun(placement, [](ADResult, const ADParam* p) {
            if (p) Keep(p->adName);
        });
        ads->AddPlayCallBackFun(placement, [](bool, const std::string& n) { Keep(n); });
    }
    social->GetUserInfo(LoginType::TYPE_WX, [](bool, const SocialUserInfo&) {});
    social->Login(LoginType::TYPE_WX, [](bool) {});
    social->OpenWxCustomer("c", "https://example.invalid/c", [](int, const std::string& t) { Keep(t); });
}

}  // namespace

std::vector<fuzz::Seed> fuzz::Seeds() {
    std::vector<Seed> out;
    AddSeedFiles(out, "sdk_answer", ".txt");
    // The case numbers are those of the switch below: 0 sends the JSON shapes to VideoCallBack, 10
    // to RequestPermissionsCallBack. Renumbering the switch means changing them here and in the
    // stored seed files.
    AddJsonShapes(out, Case(0), "-video");
    AddJsonShapes(out, Case(10), "-permission");
    return out;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Seventeen kinds, 0 to 16: the switch names 0 to 15 and its default takes 16. A new case
    // needs this bound raised as well, or it is not reached.
    size_t kind = fuzz::Pick(data, size, 17);
    std::string text(fuzz::Text(data, size));

    fuzz::QuietLogs();
    engine::Device::SetDataFolder(fuzz::Scratch());
    // Called before the run and again after its scope closes, since the managers are reached
    // through Instance() and one input's waiting requests must not meet the next input's answer.
    SdkReset();
    {
        fuzz::EngineRun run;
        SdkConfig config;
        // Ads are ready at once and show for 0.05 seconds, because only a few frames follow the
        // answer.
        config.ads.readySeconds = 0;
        config.ads.showSeconds = 0.05f;
        // The desktop SDK gets its configuration before SdkBoot starts the managers' side.
        DesktopSdk::Instance().Install(config);
        GameConfigManager::GetInstance(true);
        UserDataService::GetInstance(true)->LoadOrCreate();
        SdkBoot();
        auto* core = CoreManager::Instance();
        auto* ads = ADManager::Instance();
        auto* social = SocialManager::Instance();
        // The requests go out before the answer is delivered; in the other order the answer would
        // arrive with no callback from here waiting for it.
        WaitForEverything(core, ads, social);
        // One input delivers one answer, handed straight to the manager's handler.
        switch (kind) {
            case 0: ads->VideoCallBack(text); break;
            case 1: ads->AdStart(text); break;
            case 2: core->ReportUserDataCallBack(text); break;
            case 3: core->PushCallBack(text); break;
            case 4: core->GetGameConfigCallBack(text); break;
            case 5: core->DataCallBack(text); break;
            case 6: core->GetQuestionDataCallBack(text); break;
            case 7: core->GetSurveyDataCallBack(text); break;
            case 8: core->ApkUpdateCallBack(text); break;
            case 9: core->AuthCertifyCallBack(text); break;
            case 10: core->RequestPermissionsCallBack(text); break;
            case 11: core->QuestionnaireCallBack(text); break;
            case 12: core->AccountLevelCallBack(text); break;
            case 13: core->GetSceneNameCallBack(text); break;
            case 14: social->GetUserInfoCallBack(text); break;
            case 15: social->LoginCallBack(text); break;
            default: social->WxCustomerCallBack(text); break;
        }
        // Runs while the engine run is still alive, so work the answer put off to a later frame
        // gets its turn.
        fuzz::EngineRun::Frames(3);
    }
    SdkReset();
    return 0;
}

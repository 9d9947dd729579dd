/*
 * Holds one ad result as the SDK reports it in JSON and turns its raw numbers into values the game
 * can use. The field names double as JSON keys through ENGINE_JSON_FIELDS, so their spelling must
 * stay as it is.
 */
#pragma once
// The SDK's ad result record and the result kinds.
#include <string>

#include "engine/Json.h"
#include "sdk/bridge/SdkRecords.h"

enum class ADResult { NotReady = -1, Success = 0, Failed = 1 };
enum class ADRewardStatus { NoReward = 0, Plaque = 1, Stage1 = 2, Stage2 = 3, Stage3 = 4 };
const char* ADResultName(ADResult r);

struct ADParam {
    std::string palatformName;
    std::string msg;
    std::string adName;
    std::string adPos;
    std::string adType;
    std::string adSourceType;
    // A fresh record reads as Failed, so success has to be stated explicitly.
    int adResult = 1;
    int code = 0;
    int ecpm = 0;
    int isPlayAgain = 1;
    int rewardStatus = 0;
    std::string tradeId;
    std::string sid;
    std::string openType;
    int status = 0;
    ::Error error;

    // The position name comes from adName, not from adPos.
    const std::string& GetPositionName() const { return adName; }
    ADResult GetResult() const {
        // Codes other than 0 and 1, such as 2, become NotReady.
        return adResult == 0 ? ADResult::Success : adResult == 1 ? ADResult::Failed : ADResult::NotReady;
    }
    int GetEcpm() const { return ecpm; }
    const std::string& GetSid() const { return sid; }
    const std::string& GetAgentName() const { return palatformName; }
    const std::string& GetOpenType() const { return openType; }
    const std::string& GetTradeId() const { return tradeId; }
    // Zero means yes here, so the default of 1 means no.
    bool GetIsPlayAgain() const { return isPlayAgain == 0; }
    // Values outside 1 to 4 count as no reward: 3 stays 3, while 5 becomes 0.
    int GetRewardStatus() const { return rewardStatus >= 1 && rewardStatus <= 4 ? rewardStatus : 0; }
    std::string ToString() const;
};
ENGINE_JSON_FIELDS(ADParam, palatformName, msg, adName, adPos, adType, adSourceType, adResult, code, ecpm, isPlayAgain,
                   rewardStatus, tradeId, sid, openType, status, error);

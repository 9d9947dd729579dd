// The SDK's core, tool and social services: what reaches the native bridge, what comes back
// on the desktop, what a missing bridge answers, and answers that arrive by message.
#include <gtest/gtest.h>

#include <httplib.h>

#include <atomic>
#include <functional>
#include <chrono>
#include <thread>

#include "SdkFixture.h"
#include "engine/bridge/NativeClassRegistry.h"
#include "engine/bridge/NativeMessages.h"
#include "sdk/bridge/AndroidBridge.h"
#include "sdk/bridge/CoreManager.h"
#include "sdk/bridge/SocialManager.h"
#include "sdk/bridge/ToolManager.h"
#include "sdk/bridge/YtManager.h"
#include "sdk/desktop/SystemBrowser.h"

namespace {

using engine::NativeArgs;
using engine::NativeValue;

// One boxed argument as text: 7, 7L, true, "s" as s, a map as {k=v,...}, nothing as null.
std::string Show(const NativeValue& v) {
    // std::get_if and holds_alternative match the exact type held and convert nothing, so a bool
    // is never shown as an int and the order of these checks does not matter.
    if (std::holds_alternative<std::monostate>(v)) return "null";
    if (auto* b = std::get_if<bool>(&v)) return *b ? "true" : "false";
    if (auto* i = std::get_if<int>(&v)) return std::to_string(*i);
    // The suffix keeps the 64-bit type visible: 99L in an expected text fails if the manager boxes
    // the value as an int.
    if (auto* l = std::get_if<int64_t>(&v)) return std::to_string(*l) + "L";
    // Text is shown bare, so the text 5 and the int 5 look alike in an expected call.
    if (auto* s = std::get_if<std::string>(&v)) return *s;
    if (auto* m = std::get_if<engine::NativeMap>(&v)) {
        std::string out = "{";
        // out begins as "{", so its size passes 1 only after the first pair, and the comma goes
        // between pairs alone: {a=1,b=2}.
        for (auto& [k, val] : *m) out += (out.size() > 1 ? "," : "") + k + "=" + val;
        return out + "}";
    }
    return "?";
}

// Base of the fixtures below that need a booted SDK. It gathers the bridge calls that Record
// intercepts and undoes the one static hook these tests set.
class CoreServicesTest : public SdkTest {
protected:
    void TearDown() override {
        // The launcher is static and may hold a lambda that refers to locals of the finished test,
        // so it must be dropped before another test opens a page.
        SystemBrowser::launcher = nullptr;
        SdkTest::TearDown();
    }
    // Replaces a method of the bridge class by one that records its call as method(args).
    void Record(const std::string& method, NativeValue answer = {}) {
        // The registry hands out the class the manager calls into, so the method must be replaced
        // after Boot and before the request that is to be seen.
        auto cls = engine::NativeClassRegistry::Instance().LoadClass(AndroidBridge::kBridgeClass);
        // method and answer are copied because the handler outlives this call; it also keeps the
        // fixture's pointer, so it may run only while the test is alive.
        cls->Def(method, [this, method, answer](const NativeArgs& a) {
            std::string call = method + "(";
            // Empty text leaves nothing between two commas, so (id,,x) means three arguments with
            // a blank in the middle.
            for (size_t i = 0; i < a.size(); ++i) call += (i ? "," : "") + Show(a[i]);
            calls.push_back(call + ")");
            return answer;
        });
    }
    std::vector<std::string> calls;
};

// ---- What each operation sends ----

struct SendCase {
    const char* name;
    // Must be the bridge method that run ends up calling, since this is the only one recorded;
    // with another name calls stays empty and the case fails.
    const char* method;
    // Takes the manager as a parameter because the table is built before any test has booted the
    // SDK.
    std::function<void(CoreManager&)> run;
    const char* sent;
};

class CoreSendTest : public CoreServicesTest, public ::testing::WithParamInterface<SendCase> {};

TEST_P(CoreSendTest, SendsItsMethodWithTheArgumentsInOrder) {
    Boot(Config("common"));
    // Recording also replaces the desktop's own method, so the request is noted but gets no answer
    // from it.
    Record(GetParam().method);
    GetParam().run(*CoreManager::Instance());
    // Compares the whole list, so a second call of the same method fails as well as a wrong
    // argument.
    EXPECT_EQ(calls, std::vector<std::string>{GetParam().sent});
}

// Lives at namespace scope so that the captureless lambdas of the table can pass its address.
const CoreBase::TextMap kItems{{"a", "1"}, {"b", "2"}};
// For requests whose answer is not the subject of the case.
const auto kIgnore = [](bool, const std::string&) {};

// The short forms fill the bridge's long argument list with blanks and zeros, and the order can
// change. In LoginWithMap the numbers 1,2,3,4 go out as 2,3,4,1 and o,n,h move behind the map; in
// QueryWithText the 5 lands in the last of four number places, before x. ClientCenter gains a true
// that the caller did not give, and Permissions joins its list with "#".
INSTANTIATE_TEST_SUITE_P(
    Calls, CoreSendTest,
    ::testing::Values(
        SendCase{"FeedbackWithoutTitle", "openFeedback", [](CoreManager& c) { c.OpenFeedback("id", ""); }, "openFeedback(id)"},
        SendCase{"FeedbackWithTitle", "openFeedback", [](CoreManager& c) { c.OpenFeedback("id", "t"); },
                 "openFeedback(id,t)"},
        SendCase{"RankData", "sumbitRankData", [](CoreManager& c) { c.SumbitRankData("u", 1, 2, 3, 4); },
                 "sumbitRankData(u,1,2,3,4)"},
        SendCase{"Notification", "notifyNotification",
                 [](CoreManager& c) { c.NotifyNotification(7, "body", 99, 2, &kItems); },
                 "notifyNotification(7,body,99L,2,{a=1,b=2})"},
        SendCase{"NotificationWithoutInfo", "notifyNotification",
                 [](CoreManager& c) { c.NotifyNotification(7, "body", 99, 2); }, "notifyNotification(7,body,99L,2,null)"},
        SendCase{"ClientCenter", "openClientCenter", [](CoreManager& c) { c.OpenClientCenter("t", "id"); },
                 "openClientCenter(t,id,true)"},
        SendCase{"LoginWithMap", "gameSystemLogin",
                 [](CoreManager& c) { c.gameSystemLogin("o", "n", "h", 1, 2, 3, 4, &kItems, kIgnore); },
                 "gameSystemLogin(,,,2,3,4,1,{a=1,b=2},o,n,h)"},
        SendCase{"QueryWithMap", "gameSystemQuery", [](CoreManager& c) { c.gameSystemQuery("id", &kItems, kIgnore); },
                 "gameSystemQuery(id,,,,0,0,0,0,{a=1,b=2},,,)"},
        SendCase{"QueryWithText", "gameSystemQuery", [](CoreManager& c) { c.gameSystemQuery("id", 5, "x", kIgnore); },
                 "gameSystemQuery(id,,,,0,0,0,5,x,,,)"},
        SendCase{"ShortReport", "gameSystemReport", [](CoreManager& c) { c.gameSystemReport("id", 1, 2, 3, "x", kIgnore); },
                 "gameSystemReport(id,1,2,3,x,,)"},
        SendCase{"Permissions", "requestPermissions",
                 [](CoreManager& c) { c.RequestPermission({"cam", "mic", "loc"}, nullptr); },
                 "requestPermissions(cam#mic#loc)"},
        SendCase{"Certify", "certification", [](CoreManager& c) { c.AuthCertify("n", "card", nullptr); },
                 "certification(n,card)"},
        SendCase{"ServerTime", "gameSystemServerTime", [](CoreManager& c) { c.gameSystemGetServerTime(kIgnore); },
                 "gameSystemServerTime()"},
        SendCase{"Mail", "getMailConfig", [](CoreManager& c) { c.GetMailConfig("u", kIgnore); }, "getMailConfig(u)"},
        SendCase{"RedPacket", "getCustomSwitch", [](CoreManager& c) { c.GetRedPacketSwitch(); },
                 "getCustomSwitch(redpacket)"},
        SendCase{"RealName", "openAuth", [](CoreManager& c) { c.OpenRealNameAuth(); }, "openAuth()"},
        SendCase{"AuthSwitch", "authState", [](CoreManager& c) { c.GetAuthSwith(); }, "authState()"}),
    [](const auto& p) { return std::string(p.param.name); });

// ---- What the desktop answers, and what a missing bridge answers ----

struct AnswerCase {
    const char* name;
    // Turns the answer into text, so that areas, flags and strings fit into one table.
    std::function<std::string(CoreManager&)> ask;
    const char* desktop;
    // Expected from the same question once the class registry has been emptied.
    const char* noBridge;
};

class CoreAnswerTest : public CoreServicesTest, public ::testing::WithParamInterface<AnswerCase> {};

std::string Area(const SafeArea& a) {
    return std::to_string(a.left) + "," + std::to_string(a.top) + "," + std::to_string(a.right) + "," +
           std::to_string(a.bottom);
}

TEST_P(CoreAnswerTest, TheDesktopAnswersAndAMissingBridgeGivesTheFailureValue) {
    Boot(Config("common"));
    EXPECT_EQ(GetParam().ask(*CoreManager::Instance()), GetParam().desktop);

    // The bridge made again with neither the SDK's class nor an activity.
    SdkReset();
    // Must come before the next Instance(), or the manager made there would still find the bridge
    // class.
    engine::NativeClassRegistry::Instance().Clear();
    // Starts after the reset, so the line looked for below can only come from the second question.
    engine::log::Capture cap;
    EXPECT_EQ(GetParam().ask(*CoreManager::Instance()), GetParam().noBridge);
    // In most rows the failure value equals the desktop's, such as 0 and 0 for Harmony, so only
    // this log line shows that the call really failed.
    EXPECT_TRUE(cap.Contains("native call"));
}

// Only HostUrl, BuyChannel and Uuid differ between the two columns. Uuid is reduced to whether it
// is empty, because the test cannot know the value itself.
INSTANTIATE_TEST_SUITE_P(
    Answers, CoreAnswerTest,
    ::testing::Values(
        AnswerCase{"SafeArea", [](CoreManager& c) { return Area(c.GetScreenSafeRect()); }, "0,0,0,0", "0,0,0,0"},
        AnswerCase{"Harmony", [](CoreManager& c) { return std::to_string(c.GetIsHarmonyOs()); }, "0", "0"},
        AnswerCase{"NotificationSettings", [](CoreManager& c) { return std::to_string(c.OpenNotificationSettings()); },
                   "0", "0"},
        AnswerCase{"Granted", [](CoreManager& c) { return std::to_string(c.GrantedPermission("cam")); }, "0", "0"},
        AnswerCase{"DeepLink", [](CoreManager& c) { return std::to_string(c.openDeepLink("x://y")); }, "0", "0"},
        AnswerCase{"HostUrl", [](CoreManager& c) { return c.GetHostUrl("h", "p"); }, "h", ""},
        AnswerCase{"BuyChannel", [](CoreManager& c) { return c.GetBuyChannel(); }, "common", ""},
        AnswerCase{"Imei", [](CoreManager& c) { return c.GetImei(); }, "", ""},
        AnswerCase{"AuthState", [](CoreManager& c) { return std::to_string(c.GetAuthSwith()); }, "0", "0"},
        AnswerCase{"QuestionState", [](CoreManager& c) { return std::to_string(c.getQuestionResState()); }, "0", "0"},
        AnswerCase{"UpdateInfo", [](CoreManager& c) { return c.GetUpdateInfo().server; }, "", ""},
        AnswerCase{"ConfigXml", [](CoreManager& c) { return c.getGameConfigXmlByKey("key"); }, "", ""},
        AnswerCase{"Uuid", [](CoreManager& c) { return std::to_string(!c.GetUuid().empty()); }, "1", "0"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(CoreServicesTest, WebPagesOpenOnlySafeAddresses) {
    std::vector<std::string> opened;
    // Stands in for the real browser and reports success; set before Boot, so no page opens on the
    // machine that runs the test.
    SystemBrowser::launcher = [&](const std::string& url) {
        opened.push_back(url);
        return true;
    };
    Boot(Config("common"));
    auto* core = CoreManager::Instance();
    core->OpenUrl("https://example.org/a");
    // The file address must not reach the launcher. The list below holds just the two https
    // addresses, in call order.
    core->OpenDialogWeb("file:///etc/passwd", "t");
    core->OpenActivityWeb("https://example.org/b", "t");
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/a", "https://example.org/b"}));
}

// ---- Answers by message ----

struct ReplyCase {
    const char* name;
    // Makes the request; the callback writes what it got into the text.
    std::function<void(std::string&)> request;
    // object and method together address the message, and reply is its text; a wrong name would
    // leave the callback waiting and got empty.
    const char* object;
    const char* method;
    const char* reply;
    const char* got;  // "" when the callback must not run
};

class ReplyTest : public CoreServicesTest, public ::testing::WithParamInterface<ReplyCase> {};

TEST_P(ReplyTest, AMessageReachesThePendingCallback) {
    Boot(Config("common"));
    // The desktop's own answers are taken away: only the test's message comes back.
    auto cls = engine::NativeClassRegistry::Instance().LoadClass(AndroidBridge::kBridgeClass);
    // A case whose request goes through another bridge method needs that method added here, or the
    // desktop's answer could come before the posted one.
    for (const char* m : {"certification", "requestPermissions", "openQuestionnaire", "getAccountLevel", "getAccountInfo",
                          "login", "openWxCustomer", "getUpdateInfo"})
        cls->Def(m, [](const NativeArgs&) { return NativeValue{}; });
    // Both managers are made before the message is posted, as the message names its receiver only
    // by text.
    CoreManager::Instance();
    SocialManager::Instance();
    std::string got;
    // The request must come before the post, since the message is matched to a callback that is
    // already waiting.
    GetParam().request(got);
    engine::NativeMessages::Post(GetParam().object, GetParam().method, GetParam().reply);
    // Gives the posted message time to be delivered before got is read; the cases that expect no
    // call rely on this wait too.
    Frames(2);
    EXPECT_EQ(got, GetParam().got);
}

// Fetches the instance at each use, so that no table entry holds a pointer made before the test
// booted the SDK.
auto Core() { return CoreManager::Instance(); }
auto Flag(bool b) { return std::string(b ? "true" : "false"); }

// An expected text joins the callback's arguments with "|", so one string checks them all, in
// order.
INSTANTIATE_TEST_SUITE_P(
    Replies, ReplyTest,
    ::testing::Values(
        ReplyCase{"Certified",
                  [](std::string& g) {
                      // From "0#ok#18" the first and last parts arrive as numbers, while the text
                      // in the middle is the whole reply, not just "ok".
                      Core()->AuthCertify("n", "c", [&g](int a, const std::string& text, int b) {
                          g = std::to_string(a) + "|" + text + "|" + std::to_string(b);
                      });
                  },
                  "CoreManager", "AuthCertifyCallBack", "0#ok#18", "0|0#ok#18|18"},
        ReplyCase{"CertifyNotNumbers",
                  [](std::string& g) {
                      // The reply "x" gives no numbers, so both arrive as -1 and the text is still
                      // passed.
                      Core()->AuthCertify("n", "c", [&g](int a, const std::string& text, int b) {
                          g = std::to_string(a) + "|" + text + "|" + std::to_string(b);
                      });
                  },
                  "CoreManager", "AuthCertifyCallBack", "x", "-1|x|-1"},
        ReplyCase{"PermissionGranted",
                  [](std::string& g) {
                      // A status of 0 counts as granted. The list is tested for emptiness first,
                      // because reading element 0 of an empty one is undefined.
                      Core()->RequestPermission({"cam"}, [&g](bool ok, const Permission& p) {
                          g = Flag(ok) + "|" + (p.list.empty() ? "" : p.list[0].permission);
                      });
                  },
                  "CoreManager", "RequestPermissionsCallBack",
                  R"({"requestCode":1,"status":0,"list":[{"permission":"cam","grantResult":0}]})", "true|cam"},
        ReplyCase{"PermissionBlankIgnored",
                  [](std::string& g) { Core()->RequestPermission({"cam"}, [&g](bool, const Permission&) { g = "called"; }); },
                  "CoreManager", "RequestPermissionsCallBack", "  ", ""},
        ReplyCase{"PermissionMalformedRefused",
                  [](std::string& g) {
                      // Broken JSON still runs the callback, with false, unlike the blank reply
                      // above, which leaves got empty.
                      Core()->RequestPermission({"cam"}, [&g](bool ok, const Permission&) { g = Flag(ok); });
                  },
                  "CoreManager", "RequestPermissionsCallBack", "{oops", "false"},
        ReplyCase{"QuestionnaireDone",
                  [](std::string& g) { Core()->OpenQuestionnaire("u", [&g](bool ok) { g = Flag(ok); }); }, "CoreManager",
                  "QuestionnaireCallBack", "true", "true"},
        ReplyCase{"QuestionnaireOther",
                  [](std::string& g) { Core()->OpenQuestionnaire("u", [&g](bool ok) { g = Flag(ok); }); }, "CoreManager",
                  "QuestionnaireCallBack", "True", "false"},
        ReplyCase{"AccountLevel",
                  [](std::string& g) {
                      // The level is passed on as text: "3" gives true|3. An empty reply becomes
                      // false with "-1", so the caller still gets a level to read.
                      Core()->GetAccountLevel([&g](bool ok, const std::string& l) { g = Flag(ok) + "|" + l; });
                  },
                  "CoreManager", "AccountLevelCallBack", "3", "true|3"},
        ReplyCase{"AccountLevelEmpty",
                  [](std::string& g) {
                      Core()->GetAccountLevel([&g](bool ok, const std::string& l) { g = Flag(ok) + "|" + l; });
                  },
                  "CoreManager", "AccountLevelCallBack", "", "false|-1"},
        ReplyCase{"AccountInfo",
                  [](std::string& g) {
                      // Comes back under the same message name as the level request; here the
                      // callback receives the reply parsed as JSON, not as plain text.
                      Core()->GetAccountInfo([&g](bool ok, const engine::Json& j) { g = Flag(ok) + "|" + j.dump(); });
                  },
                  "CoreManager", "AccountLevelCallBack", R"({"lv":2})", R"(true|{"lv":2})"},
        ReplyCase{"ApkUpdate",
                  [](std::string& g) {
                      // Fields are read by name from the reply. In the malformed case below the
                      // callback still runs, with an empty version; its "v" prefix tells that from
                      // no call at all.
                      Core()->SetApkUpdateInfoCallBack([&g](const UpdateInfo& u) { g = u.version + "|" + u.flag; });
                  },
                  "CoreManager", "ApkUpdateCallBack", R"({"version":"2.0","flag":"1"})", "2.0|1"},
        ReplyCase{"ApkUpdateMalformed",
                  [](std::string& g) { Core()->SetApkUpdateInfoCallBack([&g](const UpdateInfo& u) { g = "v" + u.version; }); },
                  "CoreManager", "ApkUpdateCallBack", "[1,", "v"},
        ReplyCase{"SocialLogin",
                  [](std::string& g) {
                      SocialManager::Instance()->Login(LoginType::TYPE_WX, [&g](bool ok) { g = Flag(ok); });
                  },
                  "SocialManager", "LoginCallBack", "true", "true"},
        ReplyCase{"WxCustomer",
                  [](std::string& g) {
                      // Only the first "#" splits the reply: "3#a#b" gives code 3 and text a#b.
                      SocialManager::Instance()->OpenWxCustomer("c", "u", [&g](int code, const std::string& text) {
                          g = std::to_string(code) + "|" + text;
                      });
                  },
                  "SocialManager", "WxCustomerCallBack", "3#a#b", "3|a#b"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(CoreServicesTest, QueuedServicesAreAnsweredOnTheDesktop) {
    Boot(Config("common"));
    auto* core = CoreManager::Instance();
    std::vector<std::string> got;
    auto keep = [&](const char* what) {
        // what is captured by copy, since a reference to the parameter would dangle once keep
        // returns. The pointer stays valid because it is given string literals.
        return [&got, what](bool ok, const std::string& json) { got.push_back(std::string(what) + Flag(ok) + json); };
    };
    core->GetMailConfig("u", keep("mail:"));
    core->GetLoginNoticeConfig(keep("notice:"));
    core->gameSystemFlushAesKey(keep("aes:"));
    bool timeOk = false;
    int64_t time = 0;
    // Has its own callback because the time changes from run to run and can only be checked
    // against a lower bound.
    core->gameSystemGetServerTime([&](bool ok, const std::string& json) {
        timeOk = ok;
        engine::Json j;
        // If the text does not parse, time stays 0 and the bound below fails.
        if (engine::json::Parse(json, j)) time = j.value("time", int64_t{0});
    });
    core->gameSystemGiftPanel(keep("gift:"));  // never answered
    Frames(2);
    // The key request is answered with false and no JSON, hence the bare "aes:false"; the gift
    // panel must not appear here.
    EXPECT_EQ(got, (std::vector<std::string>{R"(mail:true{"list":[]})", R"(notice:true{"list":[]})", "aes:false"}));
    EXPECT_TRUE(timeOk);
    EXPECT_GT(time, int64_t{1600000000000});
    // The unanswered callback goes on waiting under its action and is not dropped after some
    // frames.
    EXPECT_EQ(core->PendingCount("giftPanel"), 1u);

    // Both start as true, so the false checked below proves that the two callbacks ran.
    bool granted = true, loggedIn = true;
    core->RequestPermission({"cam", "mic"}, [&](bool ok, const Permission& p) {
        granted = ok;
        // A refusal still lists the permissions asked for, here both of them.
        EXPECT_EQ(p.list.size(), 2u);
    });
    SocialManager::Instance()->Login(LoginType::TYPE_WX, [&](bool ok) { loggedIn = ok; });
    Frames(2);
    EXPECT_FALSE(granted);
    EXPECT_FALSE(loggedIn);
}

// ---- WeChat login and bind ----

struct WxCase {
    const char* name;
    // JSON with the user's data, then "#" and a flag, as in {"openid":"o1"}#true.
    const char* userInfo;  // the SDK's user-information answer
    bool bind;
    const char* log;       // logged when nothing is called back; "" on success
};

class WeChatTest : public CoreServicesTest, public ::testing::WithParamInterface<WxCase> {};

TEST_P(WeChatTest, LoginAndBindNeedTheUsersOpenId) {
    Boot(Config("common"));
    std::string info = GetParam().userInfo;
    // Must be replaced before the login starts. The handler answers by posting a message, so the
    // reply takes the usual way through SocialManager, and it keeps its own copy of the text.
    engine::NativeClassRegistry::Instance().LoadClass(AndroidBridge::kBridgeClass)->Def("getUserInfo", [info](const NativeArgs&) {
        engine::NativeMessages::Post("SocialManager", "GetUserInfoCallBack", info);
        return NativeValue{};
    });
    engine::log::Capture cap;
    int calls = 0;
    // Adds only successes, as true counts 1 and false 0; a callback with false would leave calls
    // at 0.
    auto done = [&](bool ok, const std::string&) { calls += ok; };
    if (GetParam().bind)
        YtManager::Instance->BindWx(done);
    else
        YtManager::Instance->WxLogin(done);
    // The failing cases need these frames as much as the others: without them, no call could
    // simply mean that the answer was not there yet.
    Frames(4);
    // The first character of "" is the terminating zero, so an empty log text marks a success
    // case.
    if (*GetParam().log) {
        EXPECT_EQ(calls, 0);
        EXPECT_TRUE(cap.Contains(GetParam().log));
        // A failed attempt must not leave the user marked as logged in by WeChat.
        EXPECT_FALSE(YtManager::IsWeChatLogin());
        return;
    }
    EXPECT_EQ(calls, 1);
    if (GetParam().bind)
        EXPECT_TRUE(YtManager::IsWeChatLogin());
    else
        EXPECT_FALSE(YtManager::LoginId().empty());
}

// In LoginRefused the openid is present but the flag is false, so the id alone is not enough; the
// cases without an id show that the flag alone is not either.
INSTANTIATE_TEST_SUITE_P(
    Accounts, WeChatTest,
    ::testing::Values(WxCase{"Login", R"({"openid":"o1","nickname":"n"}#true)", false, ""},
                      WxCase{"Bind", R"({"openid":"o1","nickname":"n"}#true)", true, ""},
                      WxCase{"LoginRefused", R"({"openid":"o1"}#false)", false, "[WxLogin]获取用户信息失败！"},
                      WxCase{"LoginWithoutOpenId", R"({"openid":""}#true)", false, "[WxLogin]没有获取到微信的OpenID"},
                      WxCase{"BindWithoutOpenId", R"({"openid":""}#true)", true, "没有获取到微信的OpenID"}),
    [](const auto& p) { return std::string(p.param.name); });

// ---- The channel's GameConfig.xml ----

struct XmlCase {
    const char* name;
    const char* xml;
    const char* channel;
    const char* key;
    // nullopt means that no value could be read, which stays distinct from a key whose text is
    // empty.
    std::optional<std::string> value;
};

// Needs no SDK fixture and no Boot, since the reader is static and works on the text it is given.
class GameConfigXmlTest : public ::testing::TestWithParam<XmlCase> {};

TEST_P(GameConfigXmlTest, ReadsRootChannelKey) {
    EXPECT_EQ(CoreManager::ReadGameConfigXml(GetParam().xml, GetParam().channel, GetParam().key), GetParam().value);
}

// The key must be a direct child of the channel, which must sit under root. The text of nested
// elements is joined, so x<b>y</b>z reads xyz, and &#x41; becomes A. Malformed XML gives no value
// even where the wanted element is complete, as in Unclosed.
INSTANTIATE_TEST_SUITE_P(
    Files, GameConfigXmlTest,
    ::testing::Values(
        XmlCase{"Found", R"(<?xml version="1.0"?><root><oppo><id>1</id></oppo><vivo a="x"><id>2</id></vivo></root>)", "vivo",
                "id", "2"},
        XmlCase{"EntitiesAndCData", "<root><common><t>a&amp;b&#x41;<![CDATA[<c>]]></t></common></root>", "common", "t",
                "a&bA<c>"},
        XmlCase{"InnerTextOfNested", "<root><common><t>x<b>y</b>z</t></common></root>", "common", "t", "xyz"},
        XmlCase{"OnlyDirectChildren", "<root><common><g><id>1</id></g></common></root>", "common", "id", std::nullopt},
        XmlCase{"MissingChannel", "<root><oppo><id>1</id></oppo></root>", "vivo", "id", std::nullopt},
        XmlCase{"NotRoot", "<config><vivo><id>1</id></vivo></config>", "vivo", "id", std::nullopt},
        XmlCase{"Unclosed", "<root><vivo><id>1</id></root>", "vivo", "id", std::nullopt},
        XmlCase{"BadEntity", "<root><vivo><id>&nope;</id></vivo></root>", "vivo", "id", std::nullopt},
        XmlCase{"Empty", "", "vivo", "id", std::nullopt}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(GameConfigXmlDepth, DeepNestingIsRefusedNotACrash) {
    std::string xml;
    // Opens 100000 levels and closes none; a reader that recursed once per level without a limit
    // could use up the stack.
    for (int i = 0; i < 100000; ++i) xml += "<a>";
    EXPECT_EQ(CoreManager::ReadGameConfigXml(xml, "a", "a"), std::nullopt);
}

// ---- The tool manager's form post ----

class FormServer {
public:
    // Set on the server's thread, so a test should read it only after the reply has come back.
    std::string lastType;
    FormServer() {
        server_.Post("/ok", [this](const httplib::Request& req, httplib::Response& res) {
            lastType = req.get_header_value("Content-Type");
            res.set_content("got " + req.body, "text/plain");
        });
        server_.Post("/postLittleGameData", [this](const httplib::Request& req, httplib::Response& res) {
            // Keeps the type for this path too, where the client is expected to send
            // application/octet-stream and not the form type.
            lastType = req.get_header_value("Content-Type");
            res.set_content("bin", "text/plain");
        });
        // Status 200 without a body, to show that the status alone does not make a success.
        server_.Post("/empty", [](const httplib::Request&, httplib::Response& res) { res.status = 200; });
        server_.Post("/missing", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
        // Binding happens before the thread starts, so the port is known by the time Url is
        // called.
        port_ = server_.bind_to_any_port("127.0.0.1");
        // listen_after_bind blocks until the server is stopped, so it needs a thread of its own.
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // A stop before the listening loop starts would leave it running for ever.
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~FormServer() {
        // stop must come before join: it makes the listening call return, and without it join
        // would wait for ever. Destroying a thread that was not joined would end the program.
        server_.stop();
        thread_.join();
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
};

struct PostCase {
    const char* path;
    const char* result;  // "ok:<reply>" or "error:<text>"
    // The Content-Type the server should have seen; "" skips the check.
    const char* type;
};

// Frames with a little real time each, until the reply of the network worker has arrived.
template <class P>
bool AwaitReal(P pred) {
    // Gives up after 5000 rounds, at least five seconds of sleep, so a lost reply fails the test
    // and does not hang it.
    for (int i = 0; i < 5000 && !pred(); ++i) {
        engine::Engine::Instance().Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Asks once more, as the last round may have brought the reply; pred is called many times and
    // must therefore have no side effects.
    return pred();
}

class ToolRequestTest : public CoreServicesTest, public ::testing::WithParamInterface<PostCase> {};

TEST_P(ToolRequestTest, TheReplyGoesToSuccessOnlyWith200AndABody) {
    Boot(Config("common"));
    FormServer server;
    std::string result;
    ToolManager::Instance()->HttpRequest(
        server.Url(GetParam().path), "a=1", [&](const std::string& r) { result = "ok:" + r; },
        [&](const std::string& e) { result = "error:" + e; });
    // The prefix "ok:" or "error:" makes result non-empty even when the reply text is empty, so
    // the wait also ends for /empty.
    ASSERT_TRUE(AwaitReal([&] { return !result.empty(); }));
    EXPECT_EQ(result, GetParam().result);
    // The handlers of /empty and /missing store no type, so there is nothing to compare for them.
    if (*GetParam().type) {
        EXPECT_EQ(server.lastType, GetParam().type);
    }
}

INSTANTIATE_TEST_SUITE_P(Posts, ToolRequestTest,
                         ::testing::Values(PostCase{"/ok", "ok:got a=1", "application/x-www-form-urlencoded"},
                                           PostCase{"/postLittleGameData", "ok:bin", "application/octet-stream"},
                                           PostCase{"/empty", "error:", ""},
                                           PostCase{"/missing", "error:HTTP status 404", ""}));

TEST_F(CoreServicesTest, TheRequestLogNamesNoServer) {
    Boot(Config("common"));
    // Must be alive before the request is made, or lines logged at its start would be missed.
    engine::log::Capture cap;
    bool done = false;
    // A loopback port nothing listens on: refused at once, no name lookup.
    ToolManager::Instance()->HttpRequest("http://127.0.0.1:1/path?token=abc", "k=v", nullptr,
                                         [&](const std::string&) { done = true; });
    // Waits for the failure to be reported first, so that what is logged about it is in the
    // capture too.
    ASSERT_TRUE(AwaitReal([&] { return done; }));
    // Together the three checks cover the host, the query and the body of the request.
    EXPECT_FALSE(cap.Contains("127.0.0.1"));
    EXPECT_FALSE(cap.Contains("token=abc"));
    EXPECT_FALSE(cap.Contains("k=v"));
    // The quote inside the value must be escaped, or the text would end after x and the JSON would
    // be broken.
    EXPECT_EQ(ToolManager::DictionaryToJson({{"a", "1"}, {"b", "x\"y"}}), R"({"a":"1","b":"x\"y"})");
}

}  // namespace

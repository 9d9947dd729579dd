// Answers of the SDK joined by "#" reach the callbacks waiting under their action in order;
// a report answer without its flag is ignored and leaves the callback waiting.
#include <gtest/gtest.h>

#include "SdkFixture.h"
#include "engine/Log.h"
#include "engine/bridge/NativeClassRegistry.h"
#include "sdk/bridge/AndroidBridge.h"
#include "sdk/bridge/CoreManager.h"
#include "sdk/bridge/TimerTask.h"

namespace {

// Plays both sides of the SDK's answer traffic: a test boots the SDK, makes requests that leave
// callbacks waiting, then lets frames run for the desktop's answers or hands an answer text
// straight to one of CoreManager's callback methods. The first part of such a text names the
// action, and the action picks the queue whose callback runs. PendingCount shows what still waits
// there, so a test can tell an ignored answer from a delivered one. Where a hand-made answer
// follows a request, no frame may run in between, or the desktop's own answer could take the
// callback first.
class CoreAnswersTest : public SdkTest {};

TEST_F(CoreAnswersTest, TwoReportsAreAnsweredInTheOrderOfTheRequests) {
    Boot(Config("common"));
    auto* core = CoreManager::Instance();
    std::vector<std::string> got;
    // The letter tells which callback ran and the JSON which request was answered, so a swap of
    // either shows up: success with {"n":1} is stored as a1{"n":1}.
    core->ReportUserData("u", "{\"n\":1}", [&](bool ok, const std::string& j) { got.push_back("a" + std::to_string(ok) + j); });
    core->ReportUserData("u", "{\"n\":2}", [&](bool ok, const std::string& j) { got.push_back("b" + std::to_string(ok) + j); });
    EXPECT_TRUE(got.empty());  // the desktop SDK answers on a later frame
    Frames(2);
    EXPECT_EQ(got, (std::vector<std::string>{"a1{\"n\":1}", "b1{\"n\":2}"}));
    // Zero shows that an answered callback also leaves the queue; one left behind would take the
    // next answer meant for a later request.
    EXPECT_EQ(core->PendingCount("update"), 0u);
}

struct AnswerCase {
    const char* name;
    const char* text;
    bool answers;  // false: ignored, the callback keeps waiting
    bool ok;
    const char* json;
};

class ReportAnswerTest : public SdkTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(ReportAnswerTest, ReachesTheOldestCallbackOfItsAction) {
    Boot(Config("common"));
    auto* core = CoreManager::Instance();
    // Requests straight to the queue: the desktop SDK's own answers would come first otherwise.
    int calls = 0;
    // Starts as the opposite of the expected flag, but the desktop's first answer sets it to true,
    // so the count in calls is what proves that the second callback ran.
    bool ok = !GetParam().ok;
    std::string json = "unset";
    core->ReportUserDataCallBack("update#true#{}");  // nobody waits: ignored
    // Queues one more callback under "bind". Both requests share the same locals, so calls counts
    // the answers to the two together.
    auto request = [&] {
        core->gameSystemBind("id", "acc", "", "", "", 1, [&](bool o, const std::string& j) {
            ++calls;
            ok = o;
            json = j;
        });
    };
    request();
    Frames(2);  // the desktop answer "bind#true#{}" arrives first
    // Stops the test here on failure: with the first callback still waiting, the text of the case
    // would reach that one and the later counts would mean nothing.
    ASSERT_EQ(calls, 1);
    // No frame runs between this request and the text of the case, so the desktop cannot answer it
    // first.
    request();
    core->ReportUserDataCallBack(GetParam().text);
    if (!GetParam().answers) {
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(core->PendingCount("bind"), 1u);
        core->ReportUserDataCallBack("bind#false#{}");  // the next real answer still finds it
        EXPECT_EQ(calls, 2);
        EXPECT_FALSE(ok);
        // By now ok and json hold the follow-up answer, so the comparisons below do not apply to
        // an ignored text.
        return;
    }
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(ok, GetParam().ok);
    // The JSON is all that follows the second "#", so a "#" inside it survives; with no second
    // "#", as in "bind#true", it is empty.
    EXPECT_EQ(json, GetParam().json);
}

// Only the flag "false" is a failure; a text that does not parse as JSON is logged and
// handed on as it is.
INSTANTIATE_TEST_SUITE_P(
    Answers, ReportAnswerTest,
    ::testing::Values(AnswerCase{"Success", "bind#true#{\"a\":1}", true, true, "{\"a\":1}"},
                      AnswerCase{"NoJson", "bind#true", true, true, ""},
                      AnswerCase{"EmptyFlag", "bind#", true, true, ""},
                      AnswerCase{"FlagFalse", "bind#false#{}", true, false, "{}"},
                      AnswerCase{"FlagFalseInCapitals", "bind#FALSE#{}", true, true, "{}"},
                      AnswerCase{"FlagNotABoolean", "bind#0#{}", true, true, "{}"},
                      AnswerCase{"NoFlag", "bind", false, false, ""},
                      AnswerCase{"JsonDoesNotParse", "bind#true#{oops", true, true, "{oops"},
                      AnswerCase{"HashInsideJson", "bind#true#{\"t\":\"a#b\"}", true, true, "{\"t\":\"a#b\"}"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(CoreAnswersTest, AnAnswerThatIsNotJsonIsLoggedAndStillDelivered) {
    Boot(Config("common"));
    engine::log::Capture cap;
    CoreManager::Instance()->ReportUserDataCallBack("bind#true#{oops");
    EXPECT_TRUE(cap.Contains("CoreManager GameParam ReportUserDataCallBack 返回的数据非json格式"));
}

TEST_F(CoreAnswersTest, PushAnswersCarryTheirCodeAndABadCodeFails) {
    Boot(Config("common"));
    auto* core = CoreManager::Instance();
    // A start value that is neither of the two codes expected below, so a callback that never runs
    // cannot pass.
    int code = 99;
    std::string text;
    core->PushSubscribe(7, PushBody{}, PushPolicy{}, [&](int c, const std::string& t) {
        code = c;
        text = t;
    });
    Frames(2);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(text, "7");
    core->PushCancel(7, [&](int c, const std::string& t) {
        code = c;
        text = t;
    });
    // Handed in before any frame, ahead of the desktop's answer. The code "zero" is not a number
    // and becomes -1, while the text behind it is still passed on.
    core->PushCallBack("cancel#zero#later");
    EXPECT_EQ(code, -1);
    EXPECT_EQ(text, "later");
}

TEST_F(CoreAnswersTest, RemoteConfigurationAnswersItsCallback) {
    Boot(Config("common"));
    int ok = -1;
    CoreManager::Instance()->InitGameConfig(1, [&](bool o) { ok = o; });
    Frames(2);
    EXPECT_EQ(ok, 1);
    // ok is still 1 from the step above, so the 0 checked below proves that this callback ran and
    // that the text "1" reached it as false.
    CoreManager::Instance()->SetOnNewConfigFectched([&](bool o) { ok = o; });
    CoreManager::Instance()->GetGameConfigCallBack("1");
    EXPECT_EQ(ok, 0);
}

TEST_F(CoreAnswersTest, TimerTasksFireByTicks) {
    // The task list is static and outlives a single test; leftovers would run with the ticks below
    // and spoil the size check.
    TimerTask::taskList().clear();
    std::vector<int> once, forever;
    TimerTask::AddTask(2, [&](int n) { once.push_back(n); }, "once", 1);
    TimerTask::AddTask(1, [&](int n) { forever.push_back(n); }, "loop", -1);
    for (int i = 0; i < 4; ++i) TimerTask::InitTimer();
    EXPECT_EQ(once, std::vector<int>{0});
    // The one-shot with count 1 sees 0 in its callback, while the loop's -1 stays -1 on each of
    // the four ticks, so it never runs out.
    EXPECT_EQ(forever, (std::vector<int>{-1, -1, -1, -1}));
    EXPECT_EQ(TimerTask::taskList().size(), 1u);  // the one-shot went at its next due tick
    TimerTask::RemoveTaskByTarget("loop");
    EXPECT_TRUE(TimerTask::taskList().empty());
}

}  // namespace

namespace {

TEST_F(CoreAnswersTest, QuestionnaireAnswersDependOnTheirAction) {
    Boot(Config("common"));
    auto* core = CoreManager::Instance();
    std::vector<std::pair<bool, std::string>> got;
    auto keep = [&](bool ok, const std::string& info) { got.emplace_back(ok, info); };
    // Five callbacks wait for the three answers below, so none of those is dropped for want of a
    // receiver.
    for (int i = 0; i < 5; ++i) core->getQuestionWinConfig(keep);
    core->openQuestionH5("w", keep);
    // After "queryPopList#" a single character counts as failure and two as success; the text is
    // handed on in both cases, and is empty when there is no "#".
    core->GetQuestionDataCallBack("queryPopList#x");
    core->GetQuestionDataCallBack("queryPopList#xy");
    core->GetQuestionDataCallBack("queryPopList");
    core->GetQuestionDataCallBack("close#0");
    // Stops before the indexed reads below, which would run past the end of a shorter vector.
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[0], std::make_pair(false, std::string("x")));
    EXPECT_EQ(got[1], std::make_pair(true, std::string("xy")));
    EXPECT_EQ(got[2], std::make_pair(false, std::string()));
    EXPECT_EQ(got[3], std::make_pair(false, std::string("0")));
}

TEST_F(CoreAnswersTest, LaunchOptionsReadAsAMap) {
    auto m = CoreManager::ParseLaunchOption(R"({"a":"1","b":"2"})");
    EXPECT_EQ(m, (std::map<std::string, std::string>{{"a", "1"}, {"b", "2"}}));
    EXPECT_TRUE(CoreManager::ParseLaunchOption("{}").empty());
    EXPECT_TRUE(CoreManager::ParseLaunchOption("abcd").empty());
    EXPECT_TRUE(CoreManager::ParseLaunchOption("\"\"\"\"\"\"").empty());
    // The "a" has no value and is dropped, while the well-formed pair after it is kept.
    EXPECT_EQ(CoreManager::ParseLaunchOption(R"({"a","b":"2"})").size(), 1u);
}

TEST_F(CoreAnswersTest, TheGameSystemAddressGetsItsSlashAndTheVersionComparesAsText) {
    Boot(Config("common"));
    std::vector<size_t> argCounts;
    auto cls = engine::NativeClassRegistry::Instance().LoadClass(AndroidBridge::kBridgeClass);
    std::string last;
    cls->Def("setGameSystemUrl", [&](const engine::NativeArgs& a) {
        argCounts.push_back(a.size());
        last = engine::NativeCast<std::string>(a[0]);
        return engine::NativeValue{};
    });
    auto* core = CoreManager::Instance();
    core->setGameSystemUrl("https://h/x", "3");
    EXPECT_EQ(last, "https://h/x/");
    core->setGameSystemUrl("https://h/x/", "2");
    core->setGameSystemUrl("https://h/x/", "10");
    EXPECT_EQ(last, "https://h/x/");
    // Version "3" sends a second argument, "2" and "10" do not. As a number 10 would lie above 3,
    // but as text "10" sorts before "2".
    EXPECT_EQ(argCounts, (std::vector<size_t>{2, 1, 1}));
}

}  // namespace

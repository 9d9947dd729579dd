// The desktop stand-in of native classes and the messages native code sends to named objects.
#include <gtest/gtest.h>

#include <thread>

#include "engine/Log.h"
#include "engine/bridge/NativeClassRegistry.h"
#include "engine/bridge/NativeMessages.h"
#include "support/EngineFixture.h"

namespace {

using engine::NativeArgs;
using engine::NativeError;
using engine::NativeValue;

// The registry is one shared instance, so the class is removed after each test, even a failed one,
// and cannot leak its methods into the next.
class NativeClassTest : public ::testing::Test {
protected:
    void TearDown() override {
        engine::NativeClassRegistry::Instance().Unregister("test.Echo");
    }
};

TEST_F(NativeClassTest, MethodsAreCalledByNameWithBoxedArgumentsAndTypedResults) {
    auto& cls = engine::NativeClassRegistry::Instance().Register("test.Echo");
    cls.Def("join", [](const NativeArgs& a) -> NativeValue {
        std::string out;
        for (auto& v : a) out += engine::NativeTypeName(v) + std::string(",");
        return out;
    });
    cls.Def("count", [](const NativeArgs& a) -> NativeValue { return static_cast<int>(a.size()); });
    auto handle = engine::NativeClassRegistry::Instance().LoadClass("test.Echo");
    // One argument of each boxed type. The type decides the name that join reports: a plain 3 is
    // "int", an int64_t is "long", and monostate, the empty value, is "none".
    NativeArgs args{std::string("a"), 3, int64_t{4}, true, 1.5, engine::NativeMap{{"k", "v"}}, std::monostate{}};
    EXPECT_EQ(engine::NativeCast<std::string>(handle->Call("join", args)), "string,int,long,bool,double,map,none,");
    EXPECT_EQ(engine::NativeCast<int>(handle->Call("count", args)), 7);
    EXPECT_EQ(engine::NativeCast<int64_t>(handle->Call("count", {})), 0);  // an int widens
    // Widening is the only conversion shown for numbers; an int does not turn into a bool, even
    // when it is 0.
    EXPECT_THROW(engine::NativeCast<bool>(handle->Call("count", {})), NativeError);
    EXPECT_EQ(engine::NativeCast<std::string>(NativeValue{}), "");  // nothing reads as the default
}

TEST_F(NativeClassTest, MissingClassesMethodsAndFailingMethodsSurfaceAsNativeErrors) {
    // Three failures share one exception type and are told apart by kind. Each FAIL is reached
    // only if the call before it did not throw.
    auto& reg = engine::NativeClassRegistry::Instance();
    try {
        reg.LoadClass("test.Nowhere");
        FAIL();
    } catch (const NativeError& e) {
        EXPECT_EQ(e.kind(), NativeError::Kind::ClassNotFound);
    }
    auto& cls = reg.Register("test.Echo");
    // A C++ exception thrown inside a method must reach the caller as a NativeError that still
    // carries the original text.
    cls.Def("boom", [](const NativeArgs&) -> NativeValue { throw std::runtime_error("bad state"); });
    auto handle = reg.LoadClass("test.Echo");
    try {
        handle->Call("boom", {});
        FAIL();
    } catch (const NativeError& e) {
        EXPECT_EQ(e.kind(), NativeError::Kind::Exception);
        EXPECT_NE(std::string(e.what()).find("bad state"), std::string::npos);
    }
    try {
        handle->Call("nothing", {});
        FAIL();
    } catch (const NativeError& e) {
        EXPECT_EQ(e.kind(), NativeError::Kind::NoSuchMethod);
    }
}

class Receiver : public engine::Component {
public:
    std::vector<std::string> got;
    void Listen(const std::string& method) {
        // Passing this as the owner ties the handler to the component, and the lambda needs that
        // because it holds a bare pointer. The method name is copied, since the reference may not
        // outlive this call.
        engine::NativeMessages::AddHandler(this, method, [this, method](const std::string& t) { got.push_back(method + ":" + t); });
    }
};

class NativeMessagesTest : public EngineTest {};

TEST_F(NativeMessagesTest, ATextPostedNowArrivesOnTheNextFrameAtTheNamedObjectsMethod) {
    auto* ads = engine::GameObject::Create("ADManager")->AddComponent<Receiver>();
    auto* other = engine::GameObject::Create("CoreManager")->AddComponent<Receiver>();
    ads->Listen("VideoCallBack");
    other->Listen("VideoCallBack");
    Frame();
    engine::NativeMessages::Post("ADManager", "VideoCallBack", "one");
    // Nothing listens for AdStart, so this message is dropped. It must not hold up "two" behind it
    // or stay in the pending count.
    engine::NativeMessages::Post("ADManager", "AdStart", "ignored");
    engine::NativeMessages::Post("ADManager", "VideoCallBack", "two");
    engine::NativeMessages::Deliver();  // same frame: nothing yet
    EXPECT_TRUE(ads->got.empty());
    Frame();
    EXPECT_EQ(ads->got, (std::vector<std::string>{"VideoCallBack:one", "VideoCallBack:two"}));
    EXPECT_TRUE(other->got.empty());
    EXPECT_EQ(engine::NativeMessages::PendingCount(), 0u);
}

TEST_F(NativeMessagesTest, MessagesFromOtherThreadsArriveInOrderOnTheMainThread) {
    auto* r = engine::GameObject::Create("SocialManager")->AddComponent<Receiver>();
    r->Listen("GetUserInfoCallBack");
    std::thread::id seen;
    // Captures seen by reference, which works because delivery happens in the Frame call below,
    // while this function is still running.
    engine::NativeMessages::AddHandler(r, "Where", [&](const std::string&) { seen = std::this_thread::get_id(); });
    std::thread worker([] {
        for (int i = 0; i < 50; ++i) engine::NativeMessages::Post("SocialManager", "GetUserInfoCallBack", std::to_string(i));
        engine::NativeMessages::Post("SocialManager", "Where", "");
    });
    // Joining first ensures that all 51 messages are queued before the frame that delivers them.
    worker.join();
    Frame();
    ASSERT_EQ(r->got.size(), 50u);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(r->got[static_cast<size_t>(i)], "GetUserInfoCallBack:" + std::to_string(i));
    // The handler ran on the thread that called Frame and not on the worker that posted.
    EXPECT_EQ(seen, std::this_thread::get_id());
}

TEST_F(NativeMessagesTest, ADestroyedReceiverOrAnUnknownObjectGetsNothing) {
    auto* r = engine::GameObject::Create("ADManager")->AddComponent<Receiver>();
    r->Listen("VideoCallBack");
    // Destroying the object must also drop its handler. The replacement has the same name but
    // never calls Listen, so a message to it finds the object and no receiver, which is logged
    // differently from an unknown name.
    engine::DestroyImmediate(r->gameObject());
    auto* again = engine::GameObject::Create("ADManager")->AddComponent<Receiver>();
    engine::log::Capture cap;
    engine::NativeMessages::Post("ADManager", "VideoCallBack", "x");
    engine::NativeMessages::Post("Nobody", "VideoCallBack", "x");
    Frame();
    EXPECT_TRUE(again->got.empty());
    EXPECT_TRUE(cap.Contains("no object 'Nobody'"));
    EXPECT_TRUE(cap.Contains("has no receiver of VideoCallBack"));
}

}  // namespace

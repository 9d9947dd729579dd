// The forms of reaching the data service and its record: which answer with a service but no
// record, which log, and that none survives the service.
#include "DataFixture.h"
#include "data/player/UserRecord.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

TEST_F(DataTest, RecordFormsAnswerByWhatTheyPromise) {
    UserDataService* svc = UserDataService::Instance();
    ASSERT_NE(svc, nullptr);
    ASSERT_EQ(svc->UserData(), nullptr);

    // A service whose record is not loaded yet.
    {
        engine::log::Capture cap;
        EXPECT_EQ(user_record::Service(), svc);
        EXPECT_EQ(user_record::Data(), svc);
        EXPECT_EQ(user_record::Record(), nullptr);
        EXPECT_EQ(user_record::User(), nullptr);
        EXPECT_EQ(user_record::loaded::Service(), nullptr);
        EXPECT_EQ(user_record::loaded::Data(), nullptr);
        EXPECT_EQ(user_record::cached::User(), nullptr);
        EXPECT_FALSE(cap.Contains("no player record"));
        EXPECT_EQ(user_record::required::Service(), svc);
        EXPECT_EQ(user_record::required::Record(), nullptr);
        EXPECT_EQ(cap.Count("no player record is loaded"), 1u);
    }

    // Loaded: every form reaches the same record.
    svc->LoadNow();
    UserData* rec = svc->UserData();
    ASSERT_NE(rec, nullptr);
    EXPECT_EQ(user_record::Record(), rec);
    EXPECT_EQ(user_record::User(), rec);
    EXPECT_EQ(user_record::loaded::Service(), svc);
    EXPECT_EQ(user_record::required::Record(), rec);
    EXPECT_EQ(user_record::cached::User(), rec);

    // Gone: nothing, and none of the reads brings a service back.
    engine::DestroyImmediate(svc->gameObject());
    {
        engine::log::Capture cap;
        EXPECT_EQ(user_record::Service(), nullptr);
        EXPECT_EQ(user_record::Record(), nullptr);
        EXPECT_EQ(user_record::loaded::Service(), nullptr);
        EXPECT_EQ(user_record::cached::User(), nullptr);
        EXPECT_EQ(user_record::required::Service(), nullptr);
        EXPECT_EQ(user_record::required::Record(), nullptr);
        EXPECT_TRUE(cap.Contains("no live instance"));
        EXPECT_TRUE(cap.Contains("no player record is loaded"));
    }
    EXPECT_EQ(engine::GameObject::FindObjectOfType<UserDataService>(), nullptr);
}

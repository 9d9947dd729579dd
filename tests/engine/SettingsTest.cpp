/*
 * Tests the Settings singleton against real SQLite files in a temporary folder. Setters change
 * values that getters see at once, while Flush or Close brings them to the file; the tests confirm
 * this by reopening, by reading through a second raw connection, or by killing a child process.
 * SetUp opens a new file and TearDown closes it before deleting the folder, since the one instance
 * is shared by all tests in the process. When a file cannot be opened, the values live in memory
 * only.
 */
#include "engine/Log.h"
#include "engine/Settings.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;
using engine::Settings;

namespace {

// The process id keeps parallel runs apart and the counter keeps calls within one run apart.
// Leftovers of an earlier run with the same id are removed first.
fs::path MakeTempDir(const char* tag) {
    static int counter = 0;
    auto dir = fs::temp_directory_path() /
               ("skewersea_" + std::string(tag) + "_" + std::to_string(::getpid()) + "_" + std::to_string(++counter));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// A second connection to the same file, as another process would have.
struct RawDb {
    sqlite3* db = nullptr;
    explicit RawDb(const fs::path& file) { sqlite3_open(file.c_str(), &db); }
    ~RawDb() { sqlite3_close(db); }
    bool Exec(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }
    // Joins columns with "|" and ends each row with ";", so two rows read like
    // "int|k|3;string|k|s;". A statement that does not compile gives "error", which matches no
    // expected text.
    std::string Query(const char* sql) {
        sqlite3_stmt* s = nullptr;
        std::string out;
        if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) != SQLITE_OK) return "error";
        while (sqlite3_step(s) == SQLITE_ROW) {
            for (int c = 0; c < sqlite3_column_count(s); ++c) {
                const auto* t = sqlite3_column_text(s, c);
                out += (c ? "|" : "") + std::string(t ? reinterpret_cast<const char*>(t) : "NULL");
            }
            out += ";";
        }
        sqlite3_finalize(s);
        return out;
    }
};

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = MakeTempDir("settings");
        // The "nested" folder does not exist yet, so Open has to create it.
        file_ = dir_ / "nested" / "settings.db";
        ASSERT_TRUE(S().Open(file_));
    }
    void TearDown() override {
        S().Close();
        fs::remove_all(dir_);
    }
    static Settings& S() { return Settings::Instance(); }
    // An ASSERT leaves only the function it stands in, so callers wrap this in
    // ASSERT_NO_FATAL_FAILURE to stop the test as well.
    void Reopen() {
        S().Close();
        ASSERT_TRUE(S().Open(file_));
    }
    fs::path dir_, file_;
};

TEST_F(SettingsTest, OpenCreatesFoldersAndReportsPath) {
    EXPECT_TRUE(S().IsOpen());
    EXPECT_EQ(S().Path(), file_);
    EXPECT_TRUE(fs::exists(file_));
}

TEST_F(SettingsTest, IntFloatAndStringUnderOneKeyStayApart) {
    S().SetInt("k", 42);
    S().SetFloat("k", 2.5f);
    S().SetString("k", "text");
    EXPECT_EQ(S().GetInt("k"), 42);
    EXPECT_FLOAT_EQ(S().GetFloat("k"), 2.5f);
    EXPECT_EQ(S().GetString("k"), "text");

    S().SetInt("only_int", 5);
    S().SetFloat("only_float", 0.1f);
    // The text is a numeral on purpose: GetInt must answer the default, not convert it to 7.
    S().SetString("only_string", "7");
    // A kind not stored under the key answers the default.
    EXPECT_FLOAT_EQ(S().GetFloat("only_int", -1.f), -1.f);
    EXPECT_EQ(S().GetString("only_int", "d"), "d");
    EXPECT_EQ(S().GetInt("only_float", -1), -1);
    EXPECT_EQ(S().GetString("only_float", "d"), "d");
    EXPECT_EQ(S().GetInt("only_string", -1), -1);
    EXPECT_FLOAT_EQ(S().GetFloat("only_string", -1.f), -1.f);
    // SQLite keeps a real as an 8-byte double, which holds any float exactly, so plain equality is
    // right here.
    EXPECT_EQ(S().GetFloat("only_float"), 0.1f);  // exact float back
}

TEST_F(SettingsTest, RowsUseTheKindColumnAndNativeValueTypes) {
    S().SetInt("k", 3);
    S().SetFloat("k", 1.5f);
    S().SetString("k", "s");
    // The raw connection sees committed rows only, so the values have to be flushed first.
    ASSERT_TRUE(S().Flush());
    RawDb raw(file_);
    EXPECT_EQ(raw.Query("SELECT kind, key, typeof(value), value FROM settings ORDER BY kind"),
              "float|k|real|1.5;int|k|integer|3;string|k|text|s;");
}

TEST_F(SettingsTest, HasKeyDeleteKeyAndDeleteAll) {
    EXPECT_FALSE(S().HasKey("a"));
    S().SetFloat("a", 1.f);
    EXPECT_TRUE(S().HasKey("a"));
    S().SetInt("a", 1);
    S().SetString("a", "x");
    S().SetInt("b", 2);
    S().DeleteKey("a");  // every kind
    EXPECT_FALSE(S().HasKey("a"));
    EXPECT_EQ(S().GetInt("a", -1), -1);
    EXPECT_EQ(S().GetString("a", "gone"), "gone");
    EXPECT_TRUE(S().HasKey("b"));

    S().SetString("c", "y");
    S().DeleteAll();
    EXPECT_FALSE(S().HasKey("b"));
    EXPECT_FALSE(S().HasKey("c"));
    ASSERT_TRUE(S().Flush());
    // Reading the file again shows that the deletion reached it and not just the values in memory.
    ASSERT_NO_FATAL_FAILURE(Reopen());
    EXPECT_FALSE(S().HasKey("b"));
}

TEST_F(SettingsTest, ReopenAfterFlushKeepsValues) {
    S().SetInt("level", 12);
    S().SetFloat("volume", 0.75f);
    S().SetString("name", "player one");
    ASSERT_TRUE(S().Flush());
    ASSERT_NO_FATAL_FAILURE(Reopen());
    EXPECT_EQ(S().GetInt("level"), 12);
    EXPECT_FLOAT_EQ(S().GetFloat("volume"), 0.75f);
    EXPECT_EQ(S().GetString("name"), "player one");
}

TEST_F(SettingsTest, CloseCommitsPendingWrites) {
    S().SetInt("unflushed", 9);
    ASSERT_NO_FATAL_FAILURE(Reopen());
    EXPECT_EQ(S().GetInt("unflushed"), 9);
}

TEST_F(SettingsTest, KeysAndValuesWithAnyCharacters) {
    // The length 10 counts 3 letters, the NUL and 6 letters; without it the string would end at
    // the NUL.
    const std::string keys[] = {"it's; DROP TABLE settings; --", "", std::string("nul\0inside", 10), "鱼 fish",
                                "%_*?\"\\"};
    int n = 0;
    for (const auto& key : keys) {
        S().SetInt(key, ++n);
        S().SetString(key, key + "|v");
    }
    ASSERT_TRUE(S().Flush());
    ASSERT_NO_FATAL_FAILURE(Reopen());
    n = 0;
    for (const auto& key : keys) {
        SCOPED_TRACE(key);
        EXPECT_EQ(S().GetInt(key), ++n);
        EXPECT_EQ(S().GetString(key), key + "|v");
    }
    EXPECT_FALSE(S().HasKey("nul"));  // the key is not cut at the NUL
}

TEST_F(SettingsTest, FlushedValuesSurviveSigkill) {
    // An SQLite connection must not be carried across fork, so the parent closes its own and the
    // child opens a new one.
    S().Close();
    pid_t pid = ::fork();
    ASSERT_NE(pid, -1);
    if (pid == 0) {
        Settings& s = Settings::Instance();
        // The child leaves with _exit, which skips the parent's exit handlers and buffered output;
        // the code tells which step failed.
        if (!s.Open(file_)) ::_exit(2);
        s.SetInt("flushed", 1);
        s.SetString("name", "kept");
        if (!s.Flush()) ::_exit(3);
        // These two writes come after the flush and must be lost: the parent expects 1, not 2, and
        // no "late" key.
        s.SetInt("flushed", 2);
        s.SetInt("late", 3);
        std::raise(SIGKILL);
        ::_exit(4);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status)) << "child exit code " << WEXITSTATUS(status);
    EXPECT_EQ(WTERMSIG(status), SIGKILL);

    ASSERT_TRUE(S().Open(file_));
    EXPECT_EQ(S().GetInt("flushed"), 1);
    EXPECT_EQ(S().GetString("name"), "kept");
    EXPECT_FALSE(S().HasKey("late"));
}

TEST_F(SettingsTest, FailedFlushIsLoggedAndRetried) {
    S().SetInt("before", 1);
    ASSERT_TRUE(S().Flush());

    RawDb other(file_);
    ASSERT_TRUE(other.Exec("BEGIN EXCLUSIVE"));  // another writer holds the lock
    engine::log::Capture capture;
    S().SetInt("pending", 5);
    S().SetString("pending", "five");
    EXPECT_EQ(S().GetInt("pending"), 5);  // visible while pending
    EXPECT_EQ(S().GetString("pending"), "five");
    EXPECT_FALSE(S().Flush());
    EXPECT_TRUE(capture.Contains("flush failed"));
    // A deletion made while the file is locked has to wait along with the two values and reach the
    // file in the same later flush.
    S().DeleteKey("before");
    EXPECT_FALSE(S().HasKey("before"));
    EXPECT_FALSE(S().Flush());

    ASSERT_TRUE(other.Exec("ROLLBACK"));
    EXPECT_TRUE(S().Flush());
    // Both values were written and the row for "before" is gone, although two flushes had failed.
    EXPECT_EQ(other.Query("SELECT kind, key, value FROM settings ORDER BY kind"), "int|pending|5;string|pending|five;");
    ASSERT_NO_FATAL_FAILURE(Reopen());
    EXPECT_EQ(S().GetInt("pending"), 5);
    EXPECT_FALSE(S().HasKey("before"));
}

TEST_F(SettingsTest, UnopenableFileFallsBackToMemory) {
    // A regular file stands where a folder is needed, so the path below it cannot be created.
    const fs::path blocker = dir_ / "blocker";
    std::ofstream(blocker) << "a file, not a folder";
    engine::log::Capture capture;
    EXPECT_FALSE(S().Open(blocker / "sub" / "settings.db"));
    EXPECT_TRUE(capture.Contains("in-memory"));
    EXPECT_FALSE(S().IsOpen());
    EXPECT_TRUE(S().Path().empty());
    S().SetInt("still", 3);  // the game keeps running
    EXPECT_EQ(S().GetInt("still"), 3);
    EXPECT_TRUE(S().Flush());
}

TEST_F(SettingsTest, CorruptFileIsLeftAloneAndMemoryIsUsed) {
    S().Close();
    // An SQLite file starts with a fixed header, which a run of x does not have.
    const std::string garbage(4096, 'x');
    std::ofstream(file_, std::ios::binary | std::ios::trunc) << garbage;
    engine::log::Capture capture;
    EXPECT_FALSE(S().Open(file_));
    EXPECT_TRUE(capture.Contains("cannot open"));
    S().SetInt("x", 1);
    // Flushing in memory mode must not write over the damaged file, whose bytes are compared next.
    S().Flush();
    std::ifstream in(file_, std::ios::binary);
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(content, garbage);
}

TEST_F(SettingsTest, WorksInMemoryBeforeOpen) {
    S().SetInt("file_value", 1);
    // Close commits this value but also takes it out of view; it returns only when the file is
    // opened again.
    S().Close();
    EXPECT_FALSE(S().IsOpen());
    EXPECT_FALSE(S().HasKey("file_value"));
    S().SetInt("mem", 4);
    EXPECT_EQ(S().GetInt("mem"), 4);
    EXPECT_TRUE(S().Flush());
    ASSERT_TRUE(S().Open(file_));
    EXPECT_FALSE(S().HasKey("mem"));  // memory values stay in memory
    EXPECT_EQ(S().GetInt("file_value"), 1);
}

}  // namespace

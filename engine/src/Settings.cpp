/*
 * Stores typed settings in a SQLite table, with one mutex guarding the connection and its state.
 * Each write is appended to a journal in memory and applied within a transaction that stays open
 * until a flush commits it or the journal reaches its limit. If the database refuses a write or
 * drops the transaction, the store becomes degraded: reads consult the journal first and the next
 * flush replays it. Without a usable file the same code runs on an in-memory database, whose
 * contents are gone once it is closed.
 */
#include "engine/Settings.h"

#include "engine/Log.h"

#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <mutex>
#include <optional>
#include <system_error>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

namespace {

// The kind is part of the primary key, so one key can hold an int, a float and a string side by
// side.
enum class Kind : uint8_t { Int, Float, String };
constexpr Kind kAllKinds[] = {Kind::Int, Kind::Float, Kind::String};

// These names are stored in the kind column and repeated in the SQL of deleteKey, so they must
// change together, and existing files depend on them.
std::string_view KindName(Kind k) {
    switch (k) {
        case Kind::Int: return "int";
        case Kind::Float: return "float";
        case Kind::String: return "string";
    }
    return "string";
}

using Value = std::variant<int64_t, double, std::string>;

// One write since the last commit, kept so a transaction the database threw
// away can be rebuilt.
struct Op {
    enum class Type : uint8_t { Set, DeleteKey, DeleteAll };
    Type type = Type::Set;
    // Matters for Set only; both deletes cover every kind.
    Kind kind = Kind::Int;
    std::string key;
    Value value;
};

// What the pending writes say about one (kind, key).
enum class Pending { Unknown, Absent, Present };

// Owns one prepared statement. Copying is disabled because two owners would finalize it twice.
class Stmt {
public:
    Stmt() = default;
    ~Stmt() { Reset(); }
    Stmt(const Stmt&) = delete;
    Stmt& operator=(const Stmt&) = delete;
    bool Prepare(sqlite3* db, const char* sql) {
        Reset();
        return sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr) == SQLITE_OK;
    }
    void Reset() {
        if (stmt_) sqlite3_finalize(stmt_);
        stmt_ = nullptr;
    }
    sqlite3_stmt* get() const { return stmt_; }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

// Resets a statement when the call that used it ends.
struct StmtUse {
    sqlite3_stmt* s;
    explicit StmtUse(sqlite3_stmt* st) : s(st) {}
    // SQLite refuses new bindings on a statement that has been stepped but not reset, and an
    // unfinished SELECT would keep its read open.
    ~StmtUse() { sqlite3_reset(s); }
    StmtUse(const StmtUse&) = delete;
    StmtUse& operator=(const StmtUse&) = delete;
};

void BindText(sqlite3_stmt* s, int idx, std::string_view text) {
    // SQLITE_STATIC means SQLite does not copy the text, so it must outlive the step; callers bind
    // and step within one call. An empty view may have a null data pointer, which would be bound
    // as NULL instead of as empty text.
    sqlite3_bind_text64(s, idx, text.empty() ? "" : text.data(), static_cast<sqlite3_uint64>(text.size()),
                        SQLITE_STATIC, SQLITE_UTF8);
}

// Limits how long a call blocks while another connection holds the lock. After that the write
// fails and Write turns to the journal.
constexpr int kBusyTimeoutMs = 20;
// Past this many writes without a flush the store commits on its own, so the
// journal of pending writes stays small.
constexpr size_t kMaxPendingWrites = 4096;

}  // namespace

struct Settings::Impl {
    std::mutex mutex;
    // Null if even the in-memory database could not be opened; writes then stay in the journal and
    // reads are answered from it.
    sqlite3* db = nullptr;
    std::filesystem::path path;  // empty while in memory
    Stmt begin, commit, rollback, upsert, select, deleteKey, deleteAll;
    bool inTxn = false;
    // The database lost (or never took) some pending writes; the journal is the
    // truth until a flush replays it.
    bool degraded = false;
    // Kept in write order. While the store is not degraded it mirrors what the open transaction
    // contains.
    std::vector<Op> journal;

    std::string LastError() const { return db ? sqlite3_errmsg(db) : "no database"; }

    bool Exec(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

    bool OpenDb(const std::string& name, std::string& err) {
        CloseDb();
        // SQLite's own connection lock is switched off, so the connection may only be used with
        // the mutex above held.
        int rc = sqlite3_open_v2(name.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                                 nullptr);
        if (rc != SQLITE_OK) {
            // A failed open usually still yields a handle; it carries the message and has to be
            // closed as well.
            err = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
            CloseDb();
            return false;
        }
        sqlite3_busy_timeout(db, kBusyTimeoutMs);
        // In WAL mode with synchronous=NORMAL a commit does not wait for a disk sync each time, so
        // a power loss can cost the latest commits without damaging the file. The value column has
        // no declared type and keeps integers, floats and text as they were bound.
        if (!Exec("PRAGMA journal_mode=WAL") || !Exec("PRAGMA synchronous=NORMAL") ||
            !Exec("CREATE TABLE IF NOT EXISTS settings(kind TEXT NOT NULL, key TEXT NOT NULL, value, "
                  "PRIMARY KEY(kind, key))")) {
            err = LastError();
            CloseDb();
            return false;
        }
        // Prepared after the table exists, since compiling the statements needs it. BEGIN
        // IMMEDIATE takes the write lock at once, so a conflict shows up there and not at a later
        // write.
        bool ok = begin.Prepare(db, "BEGIN IMMEDIATE") && commit.Prepare(db, "COMMIT") &&
                  rollback.Prepare(db, "ROLLBACK") &&
                  upsert.Prepare(db, "INSERT OR REPLACE INTO settings(kind, key, value) VALUES(?1, ?2, ?3)") &&
                  select.Prepare(db, "SELECT value FROM settings WHERE kind = ?1 AND key = ?2") &&
                  deleteKey.Prepare(db, "DELETE FROM settings WHERE kind IN ('int', 'float', 'string') AND key = ?1") &&
                  deleteAll.Prepare(db, "DELETE FROM settings");
        if (!ok) {
            err = LastError();
            CloseDb();
            return false;
        }
        inTxn = false;
        degraded = false;
        journal.clear();
        return true;
    }

    // Does not commit: an open transaction is rolled back with the connection, so callers flush or
    // commit first. Statements are finalized before the connection they belong to.
    void CloseDb() {
        for (Stmt* s : {&begin, &commit, &rollback, &upsert, &select, &deleteKey, &deleteAll}) s->Reset();
        if (db) sqlite3_close_v2(db);
        db = nullptr;
        inTxn = false;
    }

    void OpenMemory() {
        std::string err;
        if (!OpenDb(":memory:", err)) log::Error("Settings: cannot open an in-memory database: {}", err);
        path.clear();
    }

    bool Step(sqlite3_stmt* s) {
        StmtUse use(s);
        int rc = sqlite3_step(s);
        return rc == SQLITE_DONE || rc == SQLITE_ROW;
    }

    bool EnsureTxn() {
        if (inTxn) return true;
        // The transaction starts with the first write, so a program that only reads never takes
        // the write lock.
        if (!db || !Step(begin.get())) return false;
        inTxn = true;
        return true;
    }

    void Rollback() {
        // After some errors, such as a full disk, SQLite rolls back by itself. Autocommit is then
        // on again and a ROLLBACK would fail.
        if (db && !sqlite3_get_autocommit(db)) Step(rollback.get());
        inTxn = false;
    }

    bool Apply(const Op& op) {
        if (!db) return false;
        switch (op.type) {
            case Op::Type::Set: {
                sqlite3_stmt* s = upsert.get();
                BindText(s, 1, KindName(op.kind));
                BindText(s, 2, op.key);
                if (auto* i = std::get_if<int64_t>(&op.value)) sqlite3_bind_int64(s, 3, *i);
                else if (auto* d = std::get_if<double>(&op.value)) sqlite3_bind_double(s, 3, *d);
                else BindText(s, 3, std::get<std::string>(op.value));
                return Step(s);
            }
            case Op::Type::DeleteKey: {
                sqlite3_stmt* s = deleteKey.get();
                BindText(s, 1, op.key);
                return Step(s);
            }
            case Op::Type::DeleteAll: return Step(deleteAll.get());
        }
        return false;
    }

    void Write(Op op) {
        if (op.type == Op::Type::DeleteAll) journal.clear();  // everything before it is moot
        // Recorded before the database is tried, so a failing write is not lost.
        journal.push_back(std::move(op));
        if (degraded) return;  // the next flush replays the journal
        if (EnsureTxn() && Apply(journal.back())) {
            if (journal.size() >= kMaxPendingWrites) FlushLocked();
            return;
        }
        log::Error("Settings: write of '{}' failed: {}; keeping it pending until the next flush", journal.back().key,
                   LastError());
        // This discards the earlier uncommitted writes as well. If A and B succeeded and C fails,
        // the database loses A and B, but the journal holds all three and the next flush applies
        // them in order.
        Rollback();
        degraded = true;
    }

    // Rebuilds the open transaction from the journal.
    bool Replay() {
        // Starts from the last committed state, so no write is applied on top of a partial
        // transaction.
        Rollback();
        if (!EnsureTxn()) return false;
        for (const Op& op : journal) {
            if (!Apply(op)) {
                Rollback();
                return false;
            }
        }
        return true;
    }

    // The caller must hold the mutex. Returns false while writes remain pending, and a later call
    // tries again.
    bool FlushLocked() {
        if (degraded) {
            // A successful replay leaves the transaction open, and the normal commit below
            // finishes it.
            if (!Replay()) {
                log::Error("Settings: flush failed: {}; {} writes stay pending", LastError(), journal.size());
                return false;
            }
            degraded = false;
        }
        if (!inTxn) {
            journal.clear();
            return true;
        }
        if (Step(commit.get())) {
            inTxn = false;
            journal.clear();
            return true;
        }
        log::Error("Settings: flush failed: {}; {} writes stay pending", LastError(), journal.size());
        // If the transaction survived, for example because the database was busy, the next flush
        // only repeats the COMMIT. If it is gone, the journal has to be replayed.
        if (sqlite3_get_autocommit(db)) {  // the database dropped the transaction
            inTxn = false;
            degraded = true;
        }
        return false;
    }

    Pending FromJournal(Kind kind, std::string_view key, Value* out) const {
        // Walks from newest to oldest, so the latest write decides. After Set int a, DeleteKey a,
        // Set float a, the float is Present, the int is Absent, and an unrelated key is Unknown.
        for (auto it = journal.rbegin(); it != journal.rend(); ++it) {
            // Tested before the key, because a DeleteAll entry matches every key.
            if (it->type == Op::Type::DeleteAll) return Pending::Absent;
            if (it->key != key) continue;
            if (it->type == Op::Type::DeleteKey) return Pending::Absent;
            if (it->kind == kind) {
                if (out) *out = it->value;
                return Pending::Present;
            }
        }
        return Pending::Unknown;
    }

    // Reads one value; nullopt when absent.
    std::optional<Value> Read(Kind kind, std::string_view key) {
        // Otherwise the journal is not needed: the open transaction is on this same connection, so
        // the SELECT already sees its pending writes.
        if (degraded) {
            Value v;
            switch (FromJournal(kind, key, &v)) {
                case Pending::Present: return v;
                case Pending::Absent: return std::nullopt;
                case Pending::Unknown: break;
            }
        }
        if (!db) return std::nullopt;
        sqlite3_stmt* s = select.get();
        StmtUse use(s);
        BindText(s, 1, KindName(kind));
        BindText(s, 2, key);
        int rc = sqlite3_step(s);
        if (rc == SQLITE_DONE) return std::nullopt;
        if (rc != SQLITE_ROW) {
            log::Error("Settings: read of '{}' failed: {}", key, LastError());
            return std::nullopt;
        }
        // A value stored with the expected type is returned directly. Others drop to the second
        // switch, where SQLite converts: the text '42' under kind int reads as 42.
        switch (sqlite3_column_type(s, 0)) {
            case SQLITE_NULL: return std::nullopt;
            case SQLITE_INTEGER:
                if (kind == Kind::Int) return Value{static_cast<int64_t>(sqlite3_column_int64(s, 0))};
                break;
            case SQLITE_FLOAT:
                if (kind == Kind::Float) return Value{sqlite3_column_double(s, 0)};
                break;
            default: break;
        }
        switch (kind) {
            case Kind::Int: return Value{static_cast<int64_t>(sqlite3_column_int64(s, 0))};
            case Kind::Float: return Value{sqlite3_column_double(s, 0)};
            case Kind::String: {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
                // Asked for after the text, since fetching the text may convert the value and
                // change its length. Using the length keeps embedded zero characters.
                int n = sqlite3_column_bytes(s, 0);
                return Value{std::string(text ? text : "", static_cast<size_t>(n))};
            }
        }
        return std::nullopt;
    }
};

Settings& Settings::Instance() {
    static Settings instance;
    return instance;
}

// The store works from the start, before any file is opened.
Settings::Settings() : impl_(std::make_unique<Impl>()) { impl_->OpenMemory(); }

Settings::~Settings() {
    // Process exit: commit quietly (the logger may already be gone).
    if (impl_->db && impl_->inTxn && !impl_->degraded) sqlite3_exec(impl_->db, "COMMIT", nullptr, nullptr, nullptr);
    impl_->CloseDb();
}

bool Settings::Open(const std::filesystem::path& dbFile) {
    std::lock_guard lock(impl_->mutex);
    Impl& m = *impl_;
    // Only a file is flushed here; values written to the in-memory store are not carried over into
    // the newly opened file.
    if (!m.path.empty() && !m.FlushLocked())
        log::Error("Settings: {} unsaved writes to '{}' are lost", m.journal.size(), m.path.string());
    m.CloseDb();
    m.path.clear();

    std::error_code ec;
    // With an error code passed in, a directory that cannot be created leads to the in-memory
    // fallback and not to an exception.
    if (dbFile.has_parent_path()) std::filesystem::create_directories(dbFile.parent_path(), ec);
    std::string err;
    if (ec) {
        err = ec.message();
    } else if (m.OpenDb(dbFile.string(), err)) {
        // Set only once the database is open, because a non-empty path is what IsOpen, Close and
        // the next Open take as a sign of a file.
        m.path = dbFile;
        return true;
    }
    log::Error("Settings: cannot open '{}': {}; using an in-memory store", dbFile.string(), err);
    m.OpenMemory();
    return false;
}

void Settings::Close() {
    std::lock_guard lock(impl_->mutex);
    Impl& m = *impl_;
    if (m.path.empty()) return;
    if (!m.FlushLocked())
        log::Error("Settings: {} unsaved writes to '{}' are lost", m.journal.size(), m.path.string());
    // Later calls keep working on an empty in-memory store; the values in the file are no longer
    // visible.
    m.OpenMemory();
}

bool Settings::IsOpen() const {
    std::lock_guard lock(impl_->mutex);
    return !impl_->path.empty();
}

std::filesystem::path Settings::Path() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->path;
}

void Settings::SetInt(std::string_view key, int value) {
    std::lock_guard lock(impl_->mutex);
    impl_->Write(Op{Op::Type::Set, Kind::Int, std::string(key), Value{static_cast<int64_t>(value)}});
}

void Settings::SetFloat(std::string_view key, float value) {
    std::lock_guard lock(impl_->mutex);
    impl_->Write(Op{Op::Type::Set, Kind::Float, std::string(key), Value{static_cast<double>(value)}});
}

void Settings::SetString(std::string_view key, std::string_view value) {
    std::lock_guard lock(impl_->mutex);
    impl_->Write(Op{Op::Type::Set, Kind::String, std::string(key), Value{std::string(value)}});
}

int Settings::GetInt(std::string_view key, int def) {
    std::lock_guard lock(impl_->mutex);
    auto v = impl_->Read(Kind::Int, key);
    // A stored value beyond an int (a foreign or damaged store) saturates rather than wraps.
    return v ? static_cast<int>(std::clamp<int64_t>(std::get<int64_t>(*v), INT_MIN, INT_MAX)) : def;
}

float Settings::GetFloat(std::string_view key, float def) {
    std::lock_guard lock(impl_->mutex);
    auto v = impl_->Read(Kind::Float, key);
    if (!v) return def;
    double d = std::get<double>(*v);
    constexpr double kMax = std::numeric_limits<float>::max();
    // Converting a double outside the float range is undefined, so 1e300 becomes the largest
    // float, about 3.4e38. Infinity and NaN convert as they are.
    return std::isfinite(d) ? static_cast<float>(std::clamp(d, -kMax, kMax)) : static_cast<float>(d);
}

std::string Settings::GetString(std::string_view key, std::string_view def) {
    std::lock_guard lock(impl_->mutex);
    auto v = impl_->Read(Kind::String, key);
    return v ? std::get<std::string>(std::move(*v)) : std::string(def);
}

bool Settings::HasKey(std::string_view key) {
    std::lock_guard lock(impl_->mutex);
    for (Kind k : kAllKinds)
        if (impl_->Read(k, key)) return true;
    return false;
}

void Settings::DeleteKey(std::string_view key) {
    std::lock_guard lock(impl_->mutex);
    // The kind is only a filler here: the key is removed as int, float and string, matching
    // HasKey, which looks under all three.
    impl_->Write(Op{Op::Type::DeleteKey, Kind::Int, std::string(key), Value{}});
}

void Settings::DeleteAll() {
    std::lock_guard lock(impl_->mutex);
    impl_->Write(Op{Op::Type::DeleteAll, Kind::Int, std::string(), Value{}});
}

bool Settings::Flush() {
    std::lock_guard lock(impl_->mutex);
    return impl_->FlushLocked();
}

}  // namespace engine

#include "engine/storage/PlayerPrefs.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <limits>
#include <unordered_map>
#include <unordered_set>
#include <variant>

#include "engine/core/FrameHooks.h"
#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/File.h"

namespace eng {
namespace {

// Stored in the "type" column, so a value reads back as the type it was set as.
enum class Kind : int { Int = 0, Float = 1, String = 2 };

// The store's whole schema: this one table and nothing else. A file holding
// anything more or different (another key, no key, a trigger, a view) is
// not written to: its writes could be added beside the old rows or dropped
// while reporting success.
constexpr const char* kTableSql =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID";
constexpr const char* kSelectAll = "SELECT key, type, value FROM prefs";

using Value = std::variant<int, float, std::string>;

struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};
using ValueMap = std::unordered_map<std::string, Value, KeyHash, std::equal_to<>>;
using KeySet = std::unordered_set<std::string, KeyHash, std::equal_to<>>;

bool SameValue(const Value& a, const Value& b) {
    if (a.index() != b.index()) return false;
    if (auto fa = std::get_if<float>(&a)) {
        float fb = std::get<float>(b);
        // Bitwise, so 0 and -0 differ and a NaN equals itself.
        return std::memcmp(fa, &fb, sizeof fb) == 0;
    }
    return a == b;
}

class Statement {
public:
    Statement() = default;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { Reset(); }

    int Prepare(sqlite3* db, const char* sql) {
        Reset();
        return sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr);
    }
    void Reset() {
        if (stmt_) sqlite3_finalize(stmt_);
        stmt_ = nullptr;
    }
    sqlite3_stmt* get() const { return stmt_; }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

class Store {
public:
    ~Store() {
        // At program exit: write what is pending. The frame hooks may already
        // be gone, so they are not touched here.
        if (db_) {
            Commit(true);
            CloseDatabase();
        }
    }

    ValueMap values;
    KeySet dirty;
    bool clearAll = false;
    uint64_t transactions = 0;
    uint64_t calls = 0;
    std::function<bool(size_t)> rowHook;
    bool chosen = false;  // a store was opened, or memory chosen, on purpose

    bool persistent() const { return db_ != nullptr; }
    const std::string& path() const { return path_; }

    void MarkDirty(std::string_view key) {
        if (!db_) return;
        if (dirty.find(key) == dirty.end()) dirty.emplace(key);
    }

    bool Open(const std::string& path);
    void OpenInMemory() {
        Close();
        values.clear();
        dirty.clear();
        clearAll = false;
    }
    void Close();
    // Writes what is pending. At the end of a run (`atEnd`) the file is
    // checked even when nothing is pending, so a store removed while the
    // game ran is written anew before the program ends.
    bool Commit(bool atEnd = false);

private:
    enum class OpenResult { Ok, Unreadable, Failed };
    enum class Shape { Empty, Store, Other };
    // Which rows win when a key comes more than once.
    enum class Repeats { KeepFirst, KeepLast };

    OpenResult TryOpen(const std::string& path, std::string& reason);
    // What the schema holds; for another shape, `what` names the first
    // difference and `prefsIsTable` says whether rows can be read from it.
    bool ReadShape(Shape& shape, std::string& what, bool& prefsIsTable);
    bool MoveAside(const std::string& path, std::string& aside);
    // Every row `select` gives into `loaded`; `twice` when a key comes more
    // than once.
    bool ReadRows(const char* select, Repeats repeats, ValueMap& loaded, bool& twice);
    void CloseDatabase();
    // Empty while the file at the path is still the one this store opened;
    // else what became of it (removed, replaced, no longer a database).
    std::string Damage() const;
    // Writes every value held into a new file at the path, after the one
    // opened was removed or damaged under the running game.
    bool WriteAnew(const std::string& what);
    bool Exec(const char* sql, std::string* firstColumn = nullptr);
    int Step(sqlite3_stmt* stmt) {
        ++calls;
        return sqlite3_step(stmt);
    }
    std::string Error() const { return db_ ? sqlite3_errmsg(db_) : "cannot open"; }
    void RegisterHooks();
    void RemoveHooks();

    sqlite3* db_ = nullptr;
    std::string path_;
    Statement begin_, commit_, rollback_, upsert_, erase_, eraseAll_;
    int commitHook_ = 0, quitHook_ = 0;
    bool failing_ = false;
    bool rewriting_ = false;  // inside WriteAnew's own commit
    dev_t device_ = 0;  // the identity of the file opened
    ino_t inode_ = 0;
    ValueMap salvaged_;  // what a damaged store still gave, for the new one
};

Store& S() {
    static Store store;
    return store;
}


bool IsUnreadable(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT ||
           primary == SQLITE_ERROR || primary == SQLITE_MISMATCH || primary == SQLITE_SCHEMA;
}

bool Store::Exec(const char* sql, std::string* firstColumn) {
    ++calls;
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr);
    if (rc != SQLITE_OK) return false;
    bool first = true;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        if (first && firstColumn) {
            const unsigned char* text = sqlite3_column_text(stmt, 0);
            *firstColumn = text ? reinterpret_cast<const char*>(text) : "";
        }
        first = false;
    }
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE;
}

Store::OpenResult Store::TryOpen(const std::string& path, std::string& reason) {
    int rc = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                             nullptr);
    if (rc != SQLITE_OK) {
        reason = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        CloseDatabase();
        return OpenResult::Failed;
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, 2000);

    auto fail = [&](const char* what) {
        int code = sqlite3_extended_errcode(db_);
        reason = std::string(what) + ": " + sqlite3_errmsg(db_);
        CloseDatabase();
        return IsUnreadable(code) ? OpenResult::Unreadable : OpenResult::Failed;
    };

    std::string mode;
    if (!Exec("PRAGMA journal_mode=WAL", &mode)) return fail("journal mode");
    if (mode == "wal") {
        if (!Exec("PRAGMA synchronous=NORMAL")) return fail("synchronous mode");
    } else {
        // Some file systems cannot share the journal's index. The rollback
        // journal needs full syncs to keep the same promise after a crash.
        Log::Warning("PlayerPrefs: the write-ahead journal is not available for " + path + "; using " + mode);
        if (!Exec("PRAGMA synchronous=FULL")) return fail("synchronous mode");
    }
    // The full check, not the quick one: the store is small, and only the
    // full check sees rows out of key order, which updates would miss.
    std::string check;
    if (!Exec("PRAGMA integrity_check", &check)) return fail("check");
    if (check != "ok") {
        reason = "check: " + check;
        bool twice = false;
        ValueMap readable;
        if (ReadRows(kSelectAll, Repeats::KeepFirst, readable, twice)) salvaged_ = std::move(readable);
        CloseDatabase();
        return OpenResult::Unreadable;
    }

    Shape shape = Shape::Empty;
    std::string what;
    bool prefsIsTable = false;
    if (!ReadShape(shape, what, prefsIsTable)) return fail("schema");
    if (shape == Shape::Other) {
        reason = "not the store's schema: " + what;
        // A table without the key holds a key once per save: rows in the
        // order they were written, so the last one read is the newest.
        bool twice = false;
        ValueMap readable;
        if (prefsIsTable && (ReadRows("SELECT key, type, value FROM prefs ORDER BY rowid", Repeats::KeepLast,
                                      readable, twice) ||
                             ReadRows(kSelectAll, Repeats::KeepLast, readable, twice)))
            salvaged_ = std::move(readable);
        CloseDatabase();
        return OpenResult::Unreadable;
    }
    if (shape == Shape::Empty && !Exec(kTableSql)) return fail("table");

    ValueMap loaded;
    bool twice = false;
    if (!ReadRows(kSelectAll, Repeats::KeepFirst, loaded, twice)) return fail("read");
    if (twice) {
        // Rows out of key order can hide one another from updates: writes
        // would miss them and a later open would read the old value.
        reason = "a key is stored twice";
        salvaged_ = std::move(loaded);
        CloseDatabase();
        return OpenResult::Unreadable;
    }

    if (begin_.Prepare(db_, "BEGIN IMMEDIATE") != SQLITE_OK || commit_.Prepare(db_, "COMMIT") != SQLITE_OK ||
        rollback_.Prepare(db_, "ROLLBACK") != SQLITE_OK ||
        upsert_.Prepare(db_, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)") != SQLITE_OK ||
        erase_.Prepare(db_, "DELETE FROM prefs WHERE key = ?1") != SQLITE_OK ||
        eraseAll_.Prepare(db_, "DELETE FROM prefs") != SQLITE_OK)
        return fail("prepare");

    struct stat st{};
    if (::stat(path.c_str(), &st) != 0) return fail("identity");
    device_ = st.st_dev;
    inode_ = st.st_ino;
    values = std::move(loaded);
    path_ = path;
    return OpenResult::Ok;
}

// The running game holds every value, so a file removed, replaced or written
// over while it runs is noticed at the next commit and at the end of the run
// and the store is written anew at the path with all of them, in one console
// line; what was found there is moved aside first.
std::string Store::Damage() const {
    struct stat st{};
    if (::stat(path_.c_str(), &st) != 0)
        return errno == ENOENT ? "was removed" : std::string("cannot be looked at (") + std::strerror(errno) + ")";
    if (st.st_dev != device_ || st.st_ino != inode_) return "was replaced by another file";
    // Written over in place: the header is the first thing any write of
    // another program destroys.
    static constexpr char kHeader[] = "SQLite format 3";  // and its NUL: 16 bytes
    char header[sizeof kHeader] = {};
    const int fd = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::string("cannot be read (") + std::strerror(errno) + ")";
    const ssize_t n = ::pread(fd, header, sizeof header, 0);
    ::close(fd);
    if (n != static_cast<ssize_t>(sizeof header) || std::memcmp(header, kHeader, sizeof header) != 0)
        return "was written over";
    return {};
}

bool Store::WriteAnew(const std::string& what) {
    const std::string path = path_;
    // This connection's pages are not the file's any more: nothing of them
    // is written back into whatever lies at the path now. The frame hooks
    // stay (this may run inside one); they find the new connection.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    CloseDatabase();
    failing_ = false;

    struct stat st{};
    std::string aside;
    if (::lstat(path.c_str(), &st) == 0) {
        if (!MoveAside(path, aside)) {
            Log::Error("PlayerPrefs: " + path + " " + what + " while the game ran and cannot be moved aside (" +
                       std::strerror(errno) + "); values are kept in memory only");
            path_.clear();
            return false;
        }
    } else {
        // The journal files belong to the removed store; every value they
        // hold is in memory, and a new file must not take them for its own.
        std::remove((path + "-wal").c_str());
        std::remove((path + "-shm").c_str());
    }

    ValueMap held = std::move(values);
    std::string reason;
    // The whole folder may have gone with the file.
    const std::string dir = File::DirectoryOf(path);
    if (!dir.empty() && !File::DirectoryExists(dir)) File::CreateDirectory(dir);
    const bool opened = TryOpen(path, reason) == OpenResult::Ok;
    values = std::move(held);
    const std::string found = aside.empty() ? "" : " (what was found there was moved to " + aside + ")";
    if (!opened) {
        Log::Error("PlayerPrefs: " + path + " " + what + " while the game ran" + found + " and cannot be made anew (" +
                   reason + "); values are kept in memory only");
        path_.clear();
        dirty.clear();
        clearAll = false;
        return false;
    }
    dirty.clear();
    clearAll = false;
    for (const auto& [key, value] : values) dirty.insert(key);
    rewriting_ = true;
    const bool saved = Commit();
    rewriting_ = false;
    Log::Warning("PlayerPrefs: " + path + " " + what + " while the game ran" + found + "; " +
                 (saved ? "it was written anew with all " : "a new one was started, still to take the ") +
                 std::to_string(values.size()) + " values");
    return saved;
}

bool Store::ReadShape(Shape& shape, std::string& what, bool& prefsIsTable) {
    Statement select;
    if (select.Prepare(db_, "SELECT type, name, sql FROM sqlite_master") != SQLITE_OK) return false;
    auto text = [&](int column) {
        const unsigned char* t = sqlite3_column_text(select.get(), column);
        std::string s = t ? reinterpret_cast<const char*>(t) : "";
        return s.size() > 160 ? s.substr(0, 160) + "..." : s;
    };
    what.clear();
    prefsIsTable = false;
    bool ours = false, other = false;
    int rc;
    while ((rc = Step(select.get())) == SQLITE_ROW) {
        const std::string type = text(0), name = text(1);
        const bool prefs = type == "table" && name == "prefs";
        prefsIsTable = prefsIsTable || prefs;
        if (prefs && text(2) == kTableSql) {
            ours = true;
            continue;
        }
        if (!other) what = prefs ? "the table prefs is " + text(2) : "the " + type + " " + name;
        other = true;
    }
    if (rc != SQLITE_DONE) return false;
    shape = other ? Shape::Other : ours ? Shape::Store : Shape::Empty;
    return true;
}

bool Store::ReadRows(const char* sql, Repeats repeats, ValueMap& loaded, bool& twice) {
    Statement select;
    if (select.Prepare(db_, sql) != SQLITE_OK) return false;
    int rc;
    while ((rc = Step(select.get())) == SQLITE_ROW) {
        sqlite3_stmt* st = select.get();
        const char* key = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        if (!key) continue;
        std::string k(key, static_cast<size_t>(sqlite3_column_bytes(st, 0)));
        if (loaded.find(k) != loaded.end()) {
            twice = true;
            if (repeats == Repeats::KeepFirst) continue;
        }
        switch (static_cast<Kind>(sqlite3_column_int(st, 1))) {
            case Kind::Int: {
                sqlite3_int64 v = sqlite3_column_int64(st, 2);
                if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) continue;
                loaded[k] = static_cast<int>(v);
                break;
            }
            case Kind::Float:
                // SQLite keeps a NaN as NULL.
                loaded[k] = sqlite3_column_type(st, 2) == SQLITE_NULL ? std::numeric_limits<float>::quiet_NaN()
                                                                     : static_cast<float>(sqlite3_column_double(st, 2));
                break;
            case Kind::String: {
                const char* text = reinterpret_cast<const char*>(sqlite3_column_text(st, 2));
                loaded[k] = text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(st, 2))) : std::string();
                break;
            }
            default:
                break;  // a row this build does not know is left alone
        }
    }
    return rc == SQLITE_DONE;
}

bool Store::MoveAside(const std::string& path, std::string& aside) {
    char stamp[32];
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
    std::string base = path + ".corrupt-" + stamp;
    aside = base;
    for (int n = 1; File::Exists(aside) && n < 1000; ++n) aside = base + "-" + std::to_string(n);
    if (File::Exists(path) && std::rename(path.c_str(), aside.c_str()) != 0) return false;
    // The journal belongs to the damaged file: keep it beside the copy so
    // the copy can be examined as it was; the shared-memory index is rebuilt.
    std::string wal = path + "-wal";
    if (File::Exists(wal)) std::rename(wal.c_str(), (aside + "-wal").c_str());
    std::remove((path + "-shm").c_str());
    return true;
}

// SQLite opens a database only by a full path within its file layer's limit
// (about 500 bytes), far below what the system takes: a longer one is named
// as such rather than as "unable to open database file".
std::string PathTooLong(const std::string& path) {
    std::string full = path;
    if (path.empty() || path[0] != '/') {
        char cwd[4096];
        if (!::getcwd(cwd, sizeof cwd)) return {};
        full = File::Combine(cwd, path);
    }
    const sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
    if (!vfs) return {};
    // The journal's name, the path and "-journal", must fit as well.
    const size_t most = static_cast<size_t>(vfs->mxPathname) - std::strlen("-journal");
    if (full.size() <= most) return {};
    return "its full path has " + std::to_string(full.size()) + " characters and the store takes at most " +
           std::to_string(most) + "; choose a data folder with a shorter path";
}

bool Store::Open(const std::string& path) {
    Close();
    values.clear();
    dirty.clear();
    clearAll = false;

    if (std::string tooLong = PathTooLong(path); !tooLong.empty()) {
        Log::Error("PlayerPrefs: cannot open " + path + ": " + tooLong + "; values are kept in memory only");
        return false;
    }

    std::string dir = File::DirectoryOf(path);
    if (!dir.empty() && !File::CreateDirectory(dir)) {
        Log::Error("PlayerPrefs: cannot create the folder of " + path + "; values are kept in memory only");
        return false;
    }

    std::string reason;
    salvaged_.clear();
    OpenResult result = TryOpen(path, reason);
    if (result == OpenResult::Unreadable) {
        std::string aside;
        if (!MoveAside(path, aside)) {
            Log::Error("PlayerPrefs: " + path + " is unreadable (" + reason + ") and cannot be moved aside (" +
                       std::strerror(errno) + "); it is left untouched and values are kept in memory only");
            return false;
        }
        Log::Error("PlayerPrefs: " + path + " is unreadable (" + reason + "); it was moved to " + aside +
                   " and a new store was started");
        ValueMap carried = std::move(salvaged_);
        salvaged_.clear();
        result = TryOpen(path, reason);
        if (result == OpenResult::Ok && !carried.empty()) {
            // Written into the new store at once, so they last even if the
            // program stops before anything else is saved.
            for (const auto& [key, value] : carried) {
                values.insert_or_assign(key, value);
                dirty.insert(key);
            }
            if (Commit())
                Log::Warning("PlayerPrefs: " + std::to_string(carried.size()) +
                             " values read from the damaged store were written into the new one");
            else
                Log::Error("PlayerPrefs: the values read from the damaged store could not be written into the new one");
        }
    }
    salvaged_.clear();
    if (result != OpenResult::Ok) {
        Log::Error("PlayerPrefs: cannot open " + path + " (" + reason + "); values are kept in memory only");
        return false;
    }
    RegisterHooks();
    return true;
}

void Store::CloseDatabase() {
    begin_.Reset();
    commit_.Reset();
    rollback_.Reset();
    upsert_.Reset();
    erase_.Reset();
    eraseAll_.Reset();
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

void Store::Close() {
    if (db_ && !Commit(true))
        Log::Error("PlayerPrefs: " + std::to_string(dirty.size() + (clearAll ? 1 : 0)) + " changes were not saved to " +
                   path_);
    RemoveHooks();
    CloseDatabase();
    path_.clear();
    dirty.clear();
    clearAll = false;
    failing_ = false;
}

void Store::RegisterHooks() {
    RemoveHooks();
    commitHook_ = FrameHooks::Add(FramePhase::Commit, HookOrder::StoreCommit, [this](float) { Commit(); });
    quitHook_ = FrameHooks::Add(FramePhase::Quit, [this](float) { Commit(true); });
}

void Store::RemoveHooks() {
    if (commitHook_) FrameHooks::Remove(commitHook_);
    if (quitHook_) FrameHooks::Remove(quitHook_);
    commitHook_ = quitHook_ = 0;
}

bool Store::Commit(bool atEnd) {
    if (!db_) {
        dirty.clear();
        clearAll = false;
        return true;
    }
    const bool pending = !dirty.empty() || clearAll;
    if (!pending && !atEnd) return true;
    if (!rewriting_)
        if (std::string what = Damage(); !what.empty()) return WriteAnew(what);
    if (!pending) return true;

    auto done = [&](sqlite3_stmt* st) {
        int rc = Step(st);
        sqlite3_reset(st);
        return rc == SQLITE_DONE;
    };

    bool ok = done(begin_.get());
    if (ok && clearAll) ok = done(eraseAll_.get());
    size_t rows = 0;
    bool injected = false;
    for (auto it = dirty.begin(); ok && it != dirty.end(); ++it) {
        const std::string& key = *it;
        auto found = values.find(key);
        if (found == values.end()) {
            sqlite3_stmt* st = erase_.get();
            sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
            ok = done(st);
            sqlite3_clear_bindings(st);
        } else {
            sqlite3_stmt* st = upsert_.get();
            sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
            const Value& v = found->second;
            if (auto i = std::get_if<int>(&v)) {
                sqlite3_bind_int(st, 2, static_cast<int>(Kind::Int));
                sqlite3_bind_int64(st, 3, *i);
            } else if (auto f = std::get_if<float>(&v)) {
                sqlite3_bind_int(st, 2, static_cast<int>(Kind::Float));
                sqlite3_bind_double(st, 3, *f);
            } else {
                const auto& s = std::get<std::string>(v);
                sqlite3_bind_int(st, 2, static_cast<int>(Kind::String));
                sqlite3_bind_text(st, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
            }
            ok = done(st);
            sqlite3_clear_bindings(st);
        }
        if (ok && rowHook && !rowHook(++rows)) {
            ok = false;
            injected = true;
        }
    }
    if (ok) ok = done(commit_.get());

    if (!ok) {
        std::string error = injected ? "write failed (injected)" : Error();
        const int primary = sqlite3_extended_errcode(db_) & 0xff;
        if (!sqlite3_get_autocommit(db_)) done(rollback_.get());
        if (!injected && !rewriting_ && (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB))
            return WriteAnew("became unreadable (" + error + ")");
        // One line per run of failures, not one per frame; the changes stay
        // pending and are tried again at the next commit.
        if (!failing_) Log::Error("PlayerPrefs: cannot save to " + path_ + ": " + error);
        failing_ = true;
        return false;
    }
    if (failing_) Log::Info("PlayerPrefs: saved to " + path_ + " again");
    failing_ = false;
    dirty.clear();
    clearAll = false;
    ++transactions;
    return true;
}

template <typename T>
const T* Find(std::string_view key) {
    auto& values = S().values;
    auto it = values.find(key);
    if (it == values.end()) return nullptr;
    return std::get_if<T>(&it->second);
}

void Set(std::string_view key, Value value) {
    auto& s = S();
    if (!s.chosen) {
        // Worth one line: without a store nothing set now outlives the run.
        s.chosen = true;
        Log::Warning("PlayerPrefs: no store is open; values are kept in memory only");
    }
    auto it = s.values.find(key);
    if (it == s.values.end()) {
        s.values.emplace(std::string(key), std::move(value));
    } else {
        if (SameValue(it->second, value)) return;
        it->second = std::move(value);
    }
    s.MarkDirty(key);
}

}  // namespace

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    auto v = Find<int>(key);
    return v ? *v : defaultValue;
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    auto v = Find<float>(key);
    return v ? *v : defaultValue;
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    auto v = Find<std::string>(key);
    return v ? *v : std::string(defaultValue);
}

void PlayerPrefs::SetInt(std::string_view key, int value) { Set(key, value); }
void PlayerPrefs::SetFloat(std::string_view key, float value) { Set(key, value); }
void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

bool PlayerPrefs::HasKey(std::string_view key) {
    auto& values = S().values;
    return values.find(key) != values.end();
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    auto& s = S();
    auto it = s.values.find(key);
    if (it == s.values.end()) return;
    s.values.erase(it);
    s.MarkDirty(key);
}

void PlayerPrefs::DeleteAll() {
    auto& s = S();
    s.values.clear();
    s.dirty.clear();
    if (s.persistent()) s.clearAll = true;
}

bool PlayerPrefs::Save() { return S().Commit(); }

bool PlayerPrefs::Open(const std::string& path) {
    S().chosen = true;
    return S().Open(path);
}
bool PlayerPrefs::OpenDefault() { return Open(DataFolder::PathOf(kDefaultFileName)); }
void PlayerPrefs::OpenInMemory() {
    S().chosen = true;
    S().OpenInMemory();
}
void PlayerPrefs::Close() {
    S().chosen = true;
    S().Close();
}

bool PlayerPrefs::IsPersistent() { return S().persistent(); }
const std::string& PlayerPrefs::Path() { return S().path(); }

size_t PlayerPrefs::PendingChanges() {
    auto& s = S();
    return s.dirty.size() + (s.clearAll ? 1 : 0);
}
uint64_t PlayerPrefs::TransactionCount() { return S().transactions; }
uint64_t PlayerPrefs::DatabaseCallCount() { return S().calls; }
void PlayerPrefs::SetCommitRowHook(std::function<bool(size_t)> hook) { S().rowHook = std::move(hook); }

}  // namespace eng

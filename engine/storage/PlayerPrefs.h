#pragma once
// The persistent key-value store: typed int, float and text values by key.
//
// Reads come from an in-memory table filled when the store opens; a value set
// is visible to the next read at once. The keys changed during a frame are
// written to SQLite in one transaction at the end of that frame (the frame's
// Commit point), and again at Save, at quit and at Close, so a crash of the
// program never loses a value the player has already been shown. A frame that
// changed nothing touches no database.
//
// A value keeps its type: reading a key stored as another type gives the
// default. An unreadable database file is reported and moved aside, never
// overwritten; so is one that fails SQLite's full integrity check, holds a
// key twice, or whose schema is not exactly the store's own (one table with
// the key as its primary key, no triggers, views or other objects). What
// could still be read from it is written into the new store at once (for a
// table without the key, the newest row of each key). Until a store is
// opened, values live in memory only.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace eng {

class PlayerPrefs {
public:
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Writes the pending changes now; true when nothing is left unwritten.
    static bool Save();

    // Opens (or creates) the database file and loads it. False when the file
    // could not be used: the store then keeps values in memory only.
    static bool Open(const std::string& path);
    // The file "prefs.sqlite" in the data folder.
    static bool OpenDefault();
    // A fresh store that never touches a file (tests).
    static void OpenInMemory();
    // Writes what is pending and closes; afterwards values live in memory.
    static void Close();

    static bool IsPersistent();
    static const std::string& Path();  // empty for a store in memory

    // Diagnostics for tests and benchmarks.
    static size_t PendingChanges();
    static uint64_t TransactionCount();   // transactions written to the file
    static uint64_t DatabaseCallCount();  // statements run against the file
    // Test seam: called after each row written inside a commit with the
    // number of rows written so far in that transaction; returning false
    // makes that write fail as a full or failing disk would.
    static void SetCommitRowHook(std::function<bool(size_t rows)> hook);

    static constexpr const char* kDefaultFileName = "prefs.sqlite";
};

}  // namespace eng

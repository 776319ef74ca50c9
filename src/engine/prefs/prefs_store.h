#pragma once

#include "engine/base/result.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace zev
{
/// The type a preference key was last written with; a read as another type gives the default.
enum class PrefType : int32_t
{
    Int = 0,
    Float = 1,
    String = 2,
};

/// A typed key-value store kept in one SQLite file. Set and Delete change memory only; Save writes
/// every change since the last Save in one transaction (WAL journal, full sync), so a killed process
/// loses only unsaved changes and never leaves the file half written. Main thread only.
class PrefsStore final
{
public:
    /// Opens or creates the file. A file that SQLite calls damaged (SQLITE_CORRUPT, SQLITE_NOTADB) is
    /// renamed to "<file>.corrupt-N" and the store starts empty; the failure is logged. Any other
    /// failure (a full disk, an I/O error, a lock) leaves the file alone and is returned.
    [[nodiscard]] static Result<std::unique_ptr<PrefsStore>> Open(const std::filesystem::path& file);
    /// A store for a file that could not be opened: reads give the defaults, and each Save tries the
    /// file again, failing until it opens; then the changes made meanwhile go over what it holds.
    [[nodiscard]] static std::unique_ptr<PrefsStore> Pending(const std::filesystem::path& file);
    /// A store that is never written to disk; Save does nothing.
    [[nodiscard]] static std::unique_ptr<PrefsStore> InMemory();
    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    void SetInt(std::string_view key, int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    [[nodiscard]] int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
    [[nodiscard]] float GetFloat(std::string_view key, float defaultValue = 0) const;
    [[nodiscard]] std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    [[nodiscard]] bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    [[nodiscard]] Result<void> Save();

    [[nodiscard]] const std::filesystem::path& File() const;

private:
    struct Impl; // keeps <sqlite3.h> out of every includer
    explicit PrefsStore(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl;
};

/// The application's preferences: the store in Paths::Persistent()/prefs.sqlite, opened on first use
/// and reopened when the persistent folder changes (tests point it at a fresh directory). When the
/// file cannot be opened, a pending store stands in (PrefsStore::Pending): the failure is logged and
/// each Save reports it until the file opens.
class Prefs final
{
public:
    static void SetInt(std::string_view key, int32_t value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    [[nodiscard]] static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
    [[nodiscard]] static float GetFloat(std::string_view key, float defaultValue = 0);
    [[nodiscard]] static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    [[nodiscard]] static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    /// Logs a failure as well as returning it.
    static Result<void> Save();
    /// Saves and closes the store (quit; tests between fixtures).
    static void Close();
    /// The preferences of the current persistent folder live in memory only, until the folder changes: for a
    /// folder removed at the run's end, whose file would cost a database's creation and its flushes for nothing.
    static void KeepInMemory();

    [[nodiscard]] static PrefsStore& Store();
    static constexpr const char* FileName = "prefs.sqlite";
};
} // namespace zev

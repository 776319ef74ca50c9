/*
 * Compares the installed version with the one in the preferences when the object is created, and
 * brings the stored set and its back copy up to date. AfterCreate reads both sets through the
 * static getters and stores them through Write, which also saves to disk. The static setters
 * change one key each without that save.
 */
#include "resources/local_verison.h"

#include "gamedata/prefs/local_prefs.h"
#include "resources/resource_manager.h"
#include "resources/sdk_report_hooks.h"

#include <array>

namespace zev
{
namespace
{
constexpr const char* MainKey = "mainVersion";
constexpr const char* SubKey = "subVersion";
constexpr const char* MacroKey = "macroVersion";
constexpr const char* BackMainKey = "BackMainVersion";
constexpr const char* BackSubKey = "BackSubVersion";
constexpr const char* BackMacroKey = "BackMacroVersion";

// Saves once after all three parts. In AfterCreate the cleared download record is set before this
// call, so the save comes after it too.
void Write(const Version& version, const char* mainKey, const char* subKey, const char* macroKey)
{
    LocalPrefs::SetInt(mainKey, version.mainVersion);
    LocalPrefs::SetInt(subKey, version.subVersion);
    LocalPrefs::SetInt(macroKey, version.macroVersion);
    LocalPrefs::SaveToDisk();
}
} // namespace

void LocalVerison::AfterCreate()
{
    current = ResourceManager::installVersion();
    Version stored(LocalMainVersion(), LocalSubVersion(), LocalMacroVersion());
    if (current.isGreaterThan(stored))
    {
        SdkReportHooks::ReportInstall();
        // stored takes the new version so that the back comparison below already sees it: 1.0.0
        // replaced by 1.1.0 raises both sets in one start.
        stored.copyFrom(current);
        LocalPrefs::SetBool("hasDownloadResource", false);
        LocalPrefs::SetString("DownloadResource", Text(""));
        Write(stored, MainKey, SubKey, MacroKey);
    }
    const Version back(BackMainVersion(), BackSubVersion(), BackMacroVersion());
    // Runs even without a newer install: if the back keys read as 0.0.0, they are refilled from
    // the stored version.
    if (stored.isGreaterThan(back))
        Write(stored, BackMainKey, BackSubKey, BackMacroKey);
}

int32_t LocalVerison::LocalMainVersion() { return LocalPrefs::GetInt(MainKey); }
void LocalVerison::SetLocalMainVersion(int32_t value) { LocalPrefs::SetInt(MainKey, value); }
int32_t LocalVerison::LocalSubVersion() { return LocalPrefs::GetInt(SubKey); }
void LocalVerison::SetLocalSubVersion(int32_t value) { LocalPrefs::SetInt(SubKey, value); }
int32_t LocalVerison::LocalMacroVersion() { return LocalPrefs::GetInt(MacroKey); }
void LocalVerison::SetLocalMacroVersion(int32_t value) { LocalPrefs::SetInt(MacroKey, value); }
int32_t LocalVerison::BackMainVersion() { return LocalPrefs::GetInt(BackMainKey); }
void LocalVerison::SetBackMainVersion(int32_t value) { LocalPrefs::SetInt(BackMainKey, value); }
int32_t LocalVerison::BackSubVersion() { return LocalPrefs::GetInt(BackSubKey); }
void LocalVerison::SetBackSubVersion(int32_t value) { LocalPrefs::SetInt(BackSubKey, value); }
int32_t LocalVerison::BackMacroVersion() { return LocalPrefs::GetInt(BackMacroKey); }
void LocalVerison::SetBackMacroVersion(int32_t value) { LocalPrefs::SetInt(BackMacroKey, value); }

void LocalVerison::DelLocalVersion()
{
    // Leaves current as it is, and makes no SaveToDisk call.
    for (const char* key : std::array{MainKey, SubKey, MacroKey, BackMainKey, BackSubKey, BackMacroKey})
        LocalPrefs::DeleteKey(key);
}
} // namespace zev

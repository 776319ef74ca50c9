/*
 * Plays process starts against one data folder and checks what the version record stores, reports
 * and resets. Start makes a new Engine, loads the install version and then touches the singleton,
 * whose creation does the comparison. Preferences live on from one Start to the next within a
 * test, which is what makes upgrades and downgrades visible.
 */
#include "core/settings.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/prefs/prefs_store.h"
#include "gamedata/prefs/local_prefs.h"
#include "resources/local_verison.h"
#include "resources/sdk_report_hooks.h"
#include "testing/scoped_data_root.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace zev
{
namespace
{
class LocalVerisonTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        // The engine goes first, while the hook that points into this fixture is still set.
        engine.reset();
        SdkReportHooks::ReportInstall = {};
        Settings::Reload();
    }

    /// One process start: a fresh Engine with the install version, then the first access.
    void Start(const std::string& install)
    {
        // Dropped before the next is made; a plain assignment would build the new Engine while the
        // old one still exists.
        engine.reset();
        engine = std::make_unique<Engine>();
        ASSERT_TRUE(Settings::UseLoadedText(install, "test").ok());
        // Text and hook must be in place before the access below, because creation reads the
        // version and reports at once.
        SdkReportHooks::ReportInstall = [this] { ++reports; };
        (void)LocalVerison::instance();
    }

    // Declared before engine, so it is destroyed after it.
    ScopedDataRoot root{"zev-localversion"};
    std::unique_ptr<Engine> engine;
    int reports = 0;
};

constexpr const char* Install100 = R"({"MainVersion": 1, "SubVersion": 0, "MacroVersion": 0})";

TEST_F(LocalVerisonTest, AFirstStartReportsTheInstallOnceAndStoresBothCopies)
{
    Start(Install100);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(LocalVerison::instance()->current, Version(1, 0, 0));
    EXPECT_EQ(Version(LocalVerison::LocalMainVersion(), LocalVerison::LocalSubVersion(), LocalVerison::LocalMacroVersion()),
              Version(1, 0, 0));
    EXPECT_EQ(Version(LocalVerison::BackMainVersion(), LocalVerison::BackSubVersion(), LocalVerison::BackMacroVersion()),
              Version(1, 0, 0));
    // The same version is not greater than the stored one, so the count stays at 1.
    Start(Install100);
    EXPECT_EQ(reports, 1);
}

TEST_F(LocalVerisonTest, ANewerInstallResetsTheDownloadRecord)
{
    Start(Install100);
    LocalPrefs::SetBool("hasDownloadResource", true);
    LocalPrefs::SetString("DownloadResource", Text("pack_3"));
    Start(R"({"MainVersion": 1, "SubVersion": 1, "MacroVersion": 0})");
    EXPECT_EQ(reports, 2);
    // The fallback is true, so a false result proves that the key was written and is not just
    // missing.
    EXPECT_FALSE(LocalPrefs::GetBool("hasDownloadResource", true));
    EXPECT_EQ(LocalPrefs::GetString("DownloadResource", "x"), "");
    EXPECT_EQ(LocalVerison::LocalSubVersion(), 1);
}

TEST_F(LocalVerisonTest, ADowngradeWritesNothing)
{
    Start(R"({"MainVersion": 1, "SubVersion": 1, "MacroVersion": 0})");
    LocalPrefs::SetBool("hasDownloadResource", true);
    // 1.0.5 is below 1.1.0: the sub version outweighs the macro version.
    Start(R"({"MainVersion": 1, "SubVersion": 0, "MacroVersion": 5})");
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(LocalVerison::LocalSubVersion(), 1);
    EXPECT_EQ(LocalVerison::LocalMacroVersion(), 0);
    EXPECT_TRUE(LocalPrefs::GetBool("hasDownloadResource", false));
}

TEST_F(LocalVerisonTest, ATamperedStoreReadsAsZeroAndIsRewritten)
{
    Start(Install100);
    // Spoils only the check entry. The value 1 is still there but reads as 0, so the next start
    // sees 0.0.0, reports again and rewrites it.
    Prefs::SetString(std::string("mainVersion") + LocalPrefs::CheckSuffix, "forged");
    EXPECT_EQ(LocalVerison::LocalMainVersion(), 0);
    Start(Install100);
    EXPECT_EQ(reports, 2);
    EXPECT_EQ(LocalVerison::LocalMainVersion(), 1);
}

TEST_F(LocalVerisonTest, AMissingInstallVersionIsLoggedAndReadsAsZero)
{
    // Capturing has to begin before Start, which does the logging.
    LogCapture log;
    Start(R"({"MainVersion": 1})");
    EXPECT_TRUE(log.Contains(LogType::Error, "\"SubVersion\""));
    EXPECT_EQ(LocalVerison::instance()->current, Version(1, 0, 0));
}

TEST_F(LocalVerisonTest, DeletingTheStoreForgetsBothCopies)
{
    Start(Install100);
    LocalVerison::DelLocalVersion();
    EXPECT_EQ(LocalVerison::LocalMainVersion(), 0);
    EXPECT_EQ(LocalVerison::BackMainVersion(), 0);
}
} // namespace
} // namespace zev

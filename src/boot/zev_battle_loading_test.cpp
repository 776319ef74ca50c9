/*
 * Runs the loading screen on its real template inside an Engine, with tables, language text and
 * random draws supplied by the tests. SetUp builds in order of need: settings and packs on disk,
 * the resource manager, the data sources, then the cached template and the screen on it. The tests
 * step frames and read the widgets, sending progress and hiding through the hooks as the game
 * does. TearDown clears the hooks and sources, which are static and would otherwise reach the next
 * test.
 */
#include "api/zev_http_wrapper.h"
#include "boot/zev_battle_loading.h"
#include "core/anim/time_source.h"
#include "core/settings.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/platform/fs.h"
#include "engine/platform/paths.h"
#include "engine/transform.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/table_root_testing.h"
#include "protocol/alert_hooks.h"
#include "resources/battle_loading_hooks.h"
#include "resources/object_cache.h"
#include "resources/res_manager.h"
#include "resources/update/resource_update_manager.h"
#include "testing/scoped_data_root.h"
#include "testing/step_until.h"
#include "ui/ui_controller.h"
#include "ui/ui_delegate.h"
#include "ui/ui_manager.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace zev
{
namespace
{
/// Draws always at one end of the range asked.
class BoundRandom final : public GeneralRandom
{
public:
    bool high = false;
    // For the range 1 to 4 the low end gives 1 and the high end 3. An empty range gives its lower
    // bound, so 1 to 1 and 1 to 0 both give 1.
    int32_t Range(int32_t min, int32_t max) override { return max <= min ? min : (high ? max - 1 : min); }
    float Range(float min, float max) override { return high ? max : min; }
};

using Rows = std::vector<std::vector<std::string>>;

// Builds the tables column by column: each ResItem is one column with its key and one value per
// row, so {"2", "loading_bg2"} supplies the second value of both "id" and "texture". Each row
// needs two cells, as row[c] is not checked.
Ref<ResTableContainer::ResRoot> Tables(const Rows& pictures, const Rows& tips)
{
    auto root = MakeRef<ResTableContainer::ResRoot>();
    const auto add = [&root](const char* name, const char* column, const Rows& rows)
    {
        auto file = MakeRef<ResTableContainer::ResFile>();
        for (size_t c = 0; c < 2; ++c)
        {
            auto item = MakeRef<ResTableContainer::ResItem>();
            item->key = Text(c == 0 ? "id" : column);
            for (const auto& row : rows)
                item->value.Add(Text(row[c]));
            file->items.Add(item);
        }
        // The name and the file are added together so that both lists keep the same index for a
        // table.
        root->fileNames.Add(Text(name));
        root->files.Add(file);
    };
    add("battleloading", "texture", pictures);
    add("tips", "tip", tips);
    return root;
}

const Rows ThreePictures = {{"1", "loading_bg1"}, {"2", "loading_bg2"}, {"3", "loading_bg3"}};
const Rows ThreeTips = {{"1", "tip one"}, {"2", "tip two"}, {"3", "tip three"}};

class ZevBattleLoadingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto config = Fs::ReadAllText("res/config/localconfig.json");
        ASSERT_TRUE(config);
        ASSERT_TRUE(Fs::CreateDirs(Paths::Packaged() / "config"));
        ASSERT_TRUE(Fs::WriteAllText(Paths::Packaged() / Settings::FileName, *config));
        // The reload has to follow the write above, or Settings would not have the copied
        // configuration.
        Settings::Reload();
        std::filesystem::copy(ZEV_BOOT_TEST_PACKS, Paths::Persistent(), std::filesystem::copy_options::recursive);
        auto& manager = engine.CreateObject("ResManager").AddComponent<ResManager>();
        cache = &engine.CreateObject("ObjectCache").AddComponent<ObjectCache>();
        manager.StartRoutine(manager.Init());
        ASSERT_TRUE(engine.RunUntil([&] { return manager.IsInitialized(); }, testing::DefaultFrameBound));
        UseTables(ThreePictures, ThreeTips);
        // The same text is returned for whatever language is asked; it has to be set before
        // LoadLanguage, which reads it.
        Localization::SetLanguageSource(
            [](std::string_view) -> std::optional<std::vector<uint8_t>>
            {
                const std::string_view text = "DownPress = Downloading {0}%\nHint = Hint\n"
                                              "DownTips = {0} MB to download\nLatterDown = Later\nBeginDown = Now\n";
                return std::vector<uint8_t>(text.begin(), text.end());
            });
        Localization::instance()->LoadLanguage(Text("en"));
        facade = &engine.CreateObject("httpWrapper").AddComponent<ZevHttpWrapper>();

        bool cached = false;
        cache->CacheAssets(false, "first", nullptr, [&] { cached = true; }, {"BattleLoading"});
        ASSERT_TRUE(engine.RunUntil([&] { return cached; }, testing::DefaultFrameBound));
        GameObject* object = cache->CreateObject("BattleLoading", false);
        ASSERT_NE(object, nullptr);
        // The object is made active before the component is added, because the assertion on the
        // parts below needs AfterAwake to have run by then.
        object->SetActive(true);
        screen = &object->AddComponent<ZevBattleLoading>();
        ASSERT_TRUE(screen->bar && screen->tip && screen->panel && screen->background && screen->PressLabel);
        screen->RegisterHooks();
    }
    void TearDown() override
    {
        // The alert hook may hold a lambda that refers to a local of the finished test, so it must
        // not stay bound.
        AlertHooks::Clear();
        BattleLoadingHooks::Clear();
        UIDelegate::Clear();
        Localization::SetLanguageSource({});
        testing::DropTables();
        Settings::Reload();
    }
    static void UseTables(const Rows& pictures, const Rows& tips)
    {
        const auto root = Tables(pictures, tips);
        ResTableContainer::SetRootLoader([root](std::string_view, bool) { return root; });
        // Tables already loaded would hide the new loader; unloading them sends the next GetTable
        // through it. This lets a test change tables midway.
        ResTableContainer::UnloadAll();
    }
    // Makes a download look pending by setting the size and the flag by hand, which is all the
    // screen reads of it.
    ResourceUpdateManager& BackgroundDownload(int64_t bytes)
    {
        auto& update = engine.CreateObject("updateObj").AddComponent<ResourceUpdateManager>();
        update.backDownSize = bytes;
        update.SetShowBlackUpdate(true);
        return update;
    }
    /// Shows the screen and steps until its callback ran.
    void Show()
    {
        bool shown = false;
        screen->ZevResetShow([&] { shown = true; });
        // A failed assertion here leaves Show but not the test that called it; the test goes on
        // with its own checks.
        ASSERT_TRUE(engine.RunUntil([&] { return shown; }, testing::DefaultFrameBound));
    }

    // Members are destroyed in reverse order, so the data directory outlives the engine that uses
    // it, and the random source outlives the timing scope that points to it.
    ScopedDataRoot root{"zev-battle-loading"};
    Engine engine;
    ObjectCache* cache = nullptr;
    ZevHttpWrapper* facade = nullptr;
    ZevBattleLoading* screen = nullptr;
    BoundRandom random;
    TimingScope timing{nullptr, &random};
};

TEST_F(ZevBattleLoadingTest, DrawsThePictureFromEveryRowAndTheTipFromAllButTheLast)
{
    struct Case
    {
        bool high;
        const char* picture;
        const char* tip;
    };
    // With three rows the picture's bound is 4 and the tip's is 3, so the high end draws picture 3
    // but tip 2, while the low end draws row 1 of both.
    constexpr Case cases[] = {{false, "loading_bg1", "tip one"}, {true, "loading_bg3", "tip two"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.picture);
        random.high = c.high;
        Show();
        ASSERT_NE(screen->background->mainTexture, nullptr);
        EXPECT_EQ(screen->background->textureName(), c.picture);
        EXPECT_EQ(screen->tip->text(), c.tip);
        EXPECT_TRUE(screen->tip->gameObject().activeSelf());
        EXPECT_TRUE(screen->ZevisShowing());
    }
    UseTables(ThreePictures, {{"1", "the only tip"}});
    random.high = true;
    Show();
    EXPECT_EQ(screen->tip->text(), "the only tip"); // an empty range of draws gives its lower bound
}

TEST_F(ZevBattleLoadingTest, CallsBackInTheFrameAfterTheFadeReachedFullAlphaAboveTheCurrentWindow)
{
    UIDelegate::UseMarkChangedHelper();
    GameObject& window = engine.CreateObject("ui_win_home");
    // Depth 12 is the deepest panel of the current window, from which the expected screen depth of
    // 65 is built.
    window.AddComponent<ui::Panel>().depth = 12;
    GameObject& root = engine.CreateObject("root");
    root.AddComponent<UIController>().uiManager = Handle<UIManager>(window.AddComponent<UIManager>());
    bool shown = false;
    std::vector<std::pair<float, bool>> frames; // alpha, called back
    screen->ZevResetShow([&] { shown = true; });
    // The limit of 60 frames turns a callback that never comes into a failed assertion instead of
    // an endless loop.
    for (int i = 0; i < 60 && !shown; ++i)
    {
        engine.Step(Engine::DefaultStep);
        frames.emplace_back(screen->panel->alpha, shown);
    }
    ASSERT_TRUE(shown);
    // The checks below index last - 2, which would wrap around in an unsigned type with fewer than
    // three frames.
    ASSERT_GE(frames.size(), 3u);
    // The last frame is the one in which the callback ran. The one before must show full alpha
    // without a callback, and the one before that less than 1, so full alpha lasts exactly one
    // frame first.
    const size_t last = frames.size() - 1;
    EXPECT_FLOAT_EQ(frames[last - 1].first, 1);
    EXPECT_FALSE(frames[last - 1].second);
    EXPECT_LT(frames[last - 2].first, 1);
    EXPECT_EQ(screen->panel->depth, 12 + 3 + 50); // 50 above the current window's deepest panel
    EXPECT_FLOAT_EQ(screen->bar->fillAmount(), 0);
}

TEST_F(ZevBattleLoadingTest, TheBarNeverMovesBackAndTheDownloadLineShowsTenthsOfAPercent)
{
    Show();
    BattleLoadingHooks::onBattleLoading(0.6f);
    BattleLoadingHooks::onBattleLoading(0.4f);
    EXPECT_FLOAT_EQ(screen->bar->fillAmount(), 0.6f);

    // The download appears after the show, so formatStr is still empty and the lines below come
    // from the localized fallback.
    BackgroundDownload(0);
    struct Case
    {
        float percent;
        const char* line;
    };
    // 0.12345 becomes 123.45, is cut to 123 and shown as 12.3; whole values print without a
    // decimal. All three lie below the bar's 0.6, yet the line follows them.
    constexpr Case cases[] = {{0.12345f, "Downloading 12.3%"}, {0.5f, "Downloading 50%"}, {0.0f, "Downloading 0%"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.line);
        BattleLoadingHooks::onBattleLoading(c.percent);
        EXPECT_EQ(screen->PressLabel->text(), c.line);
    }
}

TEST_F(ZevBattleLoadingTest, APendingBackgroundDownloadIsOfferedInWholeMegabytesAndItsButtonsLetItBegin)
{
    // One recorded alert. The flags start at the opposite of the expected values, so the checks on
    // them cannot pass unless the hook was called.
    struct Offer
    {
        Text title;
        Text content;
        std::function<void()> later;
        std::function<void()> now;
        bool dark = false;
        bool forced = true;
    };
    std::vector<Offer> offers;
    AlertHooks::showAlertView = [&](const Text& title, const Text& content, const Text&, std::function<void()> later,
                                    const Text&, std::function<void()> now, bool, bool dark, bool forced,
                                    std::function<void()>) {
        offers.push_back({title, content, std::move(later), std::move(now), dark, forced});
    };
    // One byte less than a megabyte, which has to be offered as 0.
    ResourceUpdateManager& update = BackgroundDownload(1048575);
    Show();
    update.backDownSize = 2 * 1048576 + 5;
    Show();
    ASSERT_EQ(offers.size(), 2u);
    EXPECT_EQ(offers[0].title, "Hint");
    EXPECT_EQ(offers[0].content, "0 MB to download");
    EXPECT_EQ(offers[1].content, "2 MB to download");
    EXPECT_TRUE(offers[0].dark);
    EXPECT_FALSE(offers[0].forced);
    EXPECT_TRUE(screen->PressLabel->gameObject().activeSelf());
    EXPECT_EQ(screen->formatStr, "Downloading {0}%");

    // The order matters: the later button turns the flag off, so the check that the other button
    // leaves it on has to come first.
    offers[1].now();
    EXPECT_TRUE(update.bBeginBackDown);
    EXPECT_TRUE(update.bShowBlackUpdate());
    offers[0].later();
    EXPECT_TRUE(update.bCloseBackDownTips);
    EXPECT_FALSE(update.bShowBlackUpdate());
}

TEST_F(ZevBattleLoadingTest, ATestZoneShowsNoTipAndAnEmptyTableIsAMissingRow)
{
    // The dash in the first argument makes this a test zone, which hides the tip although the
    // table has rows.
    facade->SetZone(Text("s-1"), facade->ZevServerName());
    Show();
    EXPECT_FALSE(screen->tip->gameObject().activeSelf());
    EXPECT_FALSE(screen->PressLabel->gameObject().activeSelf()); // no background download

    // Back to a normal zone, so that a hidden tip can now come from nothing but the missing row.
    facade->SetZone(Text("s1"), facade->ZevServerName());
    // No rows give the picture the bound 1 and the tip the bound 0. Both are empty ranges that
    // draw 1, hence "no row 1" in both messages.
    UseTables({}, {});
    LogCapture log;
    // The first show set a picture; clearing it proves that the second one sets none.
    screen->background->mainTexture = nullptr;
    Show();
    EXPECT_TRUE(log.Contains(LogType::Error, "\"battleloading\" has no row 1"));
    EXPECT_TRUE(log.Contains(LogType::Error, "\"tips\" has no row 1"));
    EXPECT_EQ(screen->background->mainTexture, nullptr);
    EXPECT_FALSE(screen->tip->gameObject().activeSelf());
    EXPECT_TRUE(screen->ZevisShowing());
}

TEST_F(ZevBattleLoadingTest, HidingFadesOutOverSixFramesAndDisablingReleasesThePictures)
{
    Show();
    ASSERT_TRUE(cache->IsCached("loading_bg1"));
    BattleLoadingHooks::hideBattleLoading();
    // Read before any step: the routine has already run up to its first wait and set alpha to 1.
    std::vector<float> alphas{screen->panel->alpha};
    while (screen->ZevisShowing() && alphas.size() < 20)
    {
        engine.Step(Engine::DefaultStep);
        alphas.push_back(screen->panel->alpha);
    }
    EXPECT_FALSE(screen->ZevisShowing());
    EXPECT_EQ(alphas.size(), 8u); // 1 at once, then 5/6 … 0 over six frames, and the end one frame later
    EXPECT_FLOAT_EQ(alphas[0], 1);
    EXPECT_FLOAT_EQ(alphas.back(), 0);
    for (Transform* child : screen->transform().children())
        EXPECT_FALSE(child->gameObject().activeSelf()) << child->gameObject().name;

    // Disabling the object calls OnDisable, which clears the picture group; the fade-out alone
    // does not.
    screen->gameObject().SetActive(false);
    EXPECT_FALSE(cache->IsCached("loading_bg1"));
}
} // namespace
} // namespace zev

/*
 * Drives an opened start window directly and checks what it shows or starts: download texts, music
 * switches, the front effect, the camera, the bird and the record link. Tests that need another
 * presentation write a configuration file, reload the settings and give the window a fresh scene
 * type before they call it. An engine step stands between hiding or showing and the check of what
 * ended or began.
 */
#include "boot/audit_hooks.h"
#include "boot/start/start_window_hooks.h"
#include "boot/start/start_window_testing.h"
#include "boot/zev_scene_type.h"
#include "core/settings.h"
#include "engine/platform/application.h"
#include "engine/platform/fs.h"
#include "engine/platform/paths.h"
#include "engine/render/camera.h"
#include "engine/ui/slider.h"
#include "gamedata/prefs/local_prefs.h"
#include "gamedata/tables/localization.h"
#include "resources/audio_manager.h"

#include <gtest/gtest.h>
#include <string>

namespace zev::testing
{
namespace
{
// OpenStart has to run before Configure or Camera is used, because both go through the window
// pointer it fills.
class StartPresentationTest : public StartWindowTest
{
protected:
    /// A new presentation configuration for the open window.
    void Configure(int32_t sceneTypeDigits, const char* extra = nullptr)
    {
        config["SceneType"] = sceneTypeDigits;
        config["camDepth"] = 5;
        // The view values are strings and the position is one comma-separated string; the camera
        // test expects them back as 40, 600 and (1, 2, 3).
        config["fieldOfView"] = "40";
        config["farClipPlane"] = "600";
        config["position"] = "1,2,3";
        config["fxName"] = "fx_configured";
        // An empty string is still a given address: the key is written with an empty value. Only a
        // null pointer leaves it untouched.
        if (extra)
            config["IcpRecordUrl"] = extra;
        ASSERT_TRUE(Fs::WriteAllText(Paths::Packaged() / "config/localconfig.json", config.dump()));
        Settings::Reload();
        // Replaced after the reload, so that nothing the old scene type held from the earlier
        // configuration carries over.
        window->sceneType = std::make_shared<ZevSceneType>();
    }

    GameObject* Camera() const { return window->cfwCam.Get(); }
};

/// A stand-in bird: counts the birds made and the ones still flying.
Routine FlyingBird(std::shared_ptr<int> made, std::shared_ptr<int> flying)
{
    ++*made;
    ++*flying;
    // The loop below never ends by itself, so this destructor runs only when the routine is
    // destroyed. That makes the count a measure of birds still flying.
    struct Landing
    {
        std::shared_ptr<int> count;
        ~Landing() { --*count; }
    } landing{flying};
    for (;;)
        co_await NextFrame();
}
} // namespace

TEST_F(StartPresentationTest, TheDownloadShowsHalfAndMegabytesWhileUpdatingAndBytesOtherwise)
{
    OpenStart();
    // 1572864 / 1048576 is 1.5 and 3145728 / 1048576 is 3, shown without trailing zeros; the bar
    // gets 1572864 / 3145728 = 0.5.
    window->ZevShowDownloadState(1, 1572864, 3145728);
    EXPECT_FLOAT_EQ(window->progress->value(), 0.5f);
    EXPECT_EQ(window->total->text(), "1.5M/3M");
    EXPECT_EQ(window->status->text(), Localization::Localize(Text("UpdateResource")).str());
    EXPECT_TRUE(window->progressPanel->gameObject().activeSelf());

    window->ZevShowDownloadState(2, 5, 10);
    EXPECT_EQ(window->total->text(), "5/10");
    EXPECT_EQ(window->status->text(), Localization::Localize(Text("unZipResource")).str());
    window->ZevShowProgress(1, 4000000, 3000000);
    EXPECT_FLOAT_EQ(window->progress->value(), 1.0f) << "clamped";
    // State 0 has no amounts to show: the 5 and 10 are ignored, the bar returns to zero and the
    // total is emptied.
    window->ZevShowDownloadState(0, 5, 10);
    EXPECT_FLOAT_EQ(window->progress->value(), 0.0f);
    EXPECT_EQ(window->total->text(), "");
    EXPECT_EQ(window->status->text(), Localization::Localize(Text("CheckResource")).str());
    window->ZevShowStatus(9);
    EXPECT_EQ(window->status->text(), Localization::Localize(Text("CheckResource")).str()) << "other states leave it";
    // 2107638 / 1048576 is just over 2.01, which is cut to two decimals; a zero amount prints as
    // 0M.
    EXPECT_EQ(startZevUIManager::MegabyteText(1048576 * 2 + 10486, 0), "2.01M/0M");
}

TEST_F(StartPresentationTest, TheStoredSwitchesKeepTheLoginMusicSilent)
{
    AudioManager* audio = nullptr;
    OpenStart(
        [&]
        {
            // The switches and the audio manager must exist before the window starts, since Start
            // copies the stored values into the manager once.
            LocalPrefs::SetBool("Music_OFF", true);
            LocalPrefs::SetBool("Sound_OFF", false);
            audio = &engine->world().CreateObject("Audio").AddComponent<AudioManager>();
        });
    ASSERT_NE(audio, nullptr);
    EXPECT_FALSE(audio->MusicEnabled()) << "the player turned music off";
    EXPECT_TRUE(audio->SoundEnabled());
}

TEST_F(StartPresentationTest, OutsideReviewTheFrontEffectIsAlwaysTheLoginOne)
{
    EXPECT_EQ(startZevUIManager::CheckLoginFX(Text("fx_configured")), startZevUIManager::LoginFx);
    AuditHooks::showAuditWindow = [] { return false; };
    EXPECT_EQ(startZevUIManager::CheckLoginFX(Text("fx_configured")), startZevUIManager::LoginFx);
    // Only a hook that answers true lets the configured name through.
    AuditHooks::showAuditWindow = [] { return true; };
    EXPECT_EQ(startZevUIManager::CheckLoginFX(Text("fx_configured")), "fx_configured");
}

TEST_F(StartPresentationTest, TheCameraIsMadeByBackdropKindGeneralOrBirdWithTheConfiguredView)
{
    OpenStart();
    const struct
    {
        int32_t digits; // ten-thousands: kind; hundreds: general; units: bird
        bool camera;
    } cases[] = {{0, false}, {10000, true}, {20000, true}, {100, true}, {1, true}, {30000, false}};
    // 10000 and 20000 are backdrop kinds 1 and 2, 100 is general 1 and 1 is bird 1. Kind 3 gives
    // no camera, like a value of 0.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.digits);
        Configure(c.digits);
        window->ZevDoEnable();
        ASSERT_EQ(Camera() != nullptr, c.camera);
        if (c.camera)
        {
            const auto* camera = Camera()->GetComponent<zev::Camera>();
            ASSERT_NE(camera, nullptr);
            EXPECT_EQ(Camera()->name, "startcam");
            EXPECT_FLOAT_EQ(camera->depth, 5);
            EXPECT_FLOAT_EQ(camera->fieldOfView, 40);
            EXPECT_FLOAT_EQ(camera->farClipPlane, 600);
            // The near plane is not among the configured keys, so the expected value is the
            // window's own.
            EXPECT_FLOAT_EQ(camera->nearClipPlane, 0.01f);
            EXPECT_EQ(Camera()->transform().localPosition(), (Vector3{1, 2, 3}));
        }
        // The camera has to be gone before the next case, or a case that expects none would find
        // this one.
        window->ZevDeActive();
        engine->Step(Engine::DefaultStep);
        EXPECT_EQ(Camera(), nullptr);
    }
}

TEST_F(StartPresentationTest, EachUnhidingStartsOneBirdAndHidingEndsIt)
{
    OpenStart();
    Configure(1);
    auto birds = std::make_shared<int>(0);
    auto running = std::make_shared<int>(0);
    StartWindowHooks::loadBird = [birds, running](std::string) { return FlyingBird(birds, running); };
    window->ZevDoShow3D();
    engine->Step(Engine::DefaultStep);
    EXPECT_EQ(*running, 1);
    for (int cycle = 0; cycle < 3; ++cycle)
    {
        window->ZevdoHide();
        engine->Step(Engine::DefaultStep);
        EXPECT_EQ(*running, 0);
        window->gameObject().SetActive(true);
        window->ZevdoUnhide();
        engine->Step(Engine::DefaultStep);
        EXPECT_EQ(*running, 1);
    }
    // One bird from the first show and one from each of the three cycles make four.
    EXPECT_EQ(*birds, 4);
    StartWindowHooks::loadBird = {};
}

TEST_F(StartPresentationTest, TheRecordPageOpensOnlyAnAbsoluteWebAddress)
{
    OpenStart();
    const struct
    {
        const char* address;
        bool opens;
    } cases[] = {{"https://beian.test/record", true},
                 {"http://beian.test/", true},
                 {"", false},
                 {"file:///etc/passwd", false},
                 {"javascript:alert(1)", false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.address);
        Configure(0, c.address);
        // Addresses opened by earlier cases stay in the list, so growth is compared rather than
        // emptiness.
        const std::size_t before = Application::openedURLs().size();
        window->OnrecordBtnZevClick(Variant());
        EXPECT_EQ(Application::openedURLs().size() > before, c.opens);
        if (c.opens)
        {
            EXPECT_EQ(Application::openedURLs().back(), c.address);
        }
    }
}
} // namespace zev::testing

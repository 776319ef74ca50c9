/*
 * Drives texture loaders through cached, uncached, empty, failing and overtaken requests, and
 * checks visibility, picture, callback count and cache groups. The fixture keeps one widget
 * pointer and one counter, which the callbacks and Shown read, so the order in which loaders are
 * created matters.
 */
#include "engine/assets/asset.h"
#include "engine/platform/application.h"
#include "engine/ui/sprite.h"
#include "resources/item_display_testing.h"
#include "ui/items/texture_loader.h"

namespace zev
{
namespace
{
class TextureLoaderTest : public testing::ItemDisplayTest
{
protected:
    void TearDown() override
    {
        // The play mode is static state, so it is restored here for the tests that follow.
        Application::SetIsPlaying(true);
        ItemDisplayTest::TearDown();
    }

    // Points widget at the newest object; Shown and the callbacks of earlier loaders then compare
    // against this one.
    TextureLoader& NewTexture()
    {
        GameObject& object = engine.CreateObject("tex");
        widget = &object.AddComponent<ui::TextureWidget>();
        return object.AddComponent<TextureLoader>();
    }

    std::string Shown() const { return widget->mainTexture ? widget->mainTexture->name : ""; }

    ui::TextureWidget* widget = nullptr;
    int32_t finished = 0;
    // The callback also checks that it received the widget of the loader created last.
    std::function<void(ui::TextureWidget*)> Count()
    {
        return [this](ui::TextureWidget* w)
        {
            EXPECT_EQ(w, widget);
            ++finished;
        };
    }
};

TEST_F(TextureLoaderTest, AnUncachedPictureHidesTheWidgetUntilItIsShown)
{
    TextureLoader& loader = NewTexture();
    loader.reload(Text("bg_castle"), Count());
    // The load has not landed yet, so the object is hidden and nothing has been counted.
    EXPECT_FALSE(loader.gameObject().activeSelf());
    EXPECT_EQ(finished, 0);
    ASSERT_TRUE(engine.RunUntil([&] { return finished == 1; }, testing::DefaultFrameBound));
    EXPECT_TRUE(loader.gameObject().activeSelf());
    EXPECT_EQ(Shown(), "bg_castle");
    EXPECT_EQ(loader.groupName, "bg_castle");

    TextureLoader& again = NewTexture(); // cached now: shown and called back inside the call
    again.reload(Text("bg_castle"), Count());
    // The count goes from 1 to 2 without stepping a frame, which proves the delivery came inside
    // reload.
    EXPECT_EQ(finished, 2);
    EXPECT_TRUE(again.gameObject().activeSelf());
    EXPECT_EQ(Shown(), "bg_castle");
}

TEST_F(TextureLoaderTest, EmptyOrUndeliverableNamesLeaveTheWidgetHidden)
{
    for (const char* name : {"", "bg_gone"})
    {
        SCOPED_TRACE(name);
        TextureLoader& loader = NewTexture();
        loader.reload(Text(name), Count());
        // Gives a wrong late delivery ten frames to show itself before the checks.
        StepFrames(10);
        EXPECT_FALSE(loader.gameObject().activeSelf());
        EXPECT_EQ(finished, 0);
        EXPECT_EQ(Shown(), "");
    }
}

TEST_F(TextureLoaderTest, OutsidePlayModeOnlyTheNameIsKept)
{
    Application::SetIsPlaying(false);
    TextureLoader& loader = NewTexture();
    loader.reload(Text("bg_castle"), Count());
    StepFrames(5);
    EXPECT_EQ(loader.mTextureName, "bg_castle");
    EXPECT_EQ(loader.groupName, "");
    // reload returned before hiding the object, so it is still active.
    EXPECT_TRUE(loader.gameObject().activeSelf());
    EXPECT_FALSE(cache->IsCached("bg_castle"));
}

TEST_F(TextureLoaderTest, ALateLoadNeverReplacesTheNewerPicture)
{
    TextureLoader& warm = NewTexture();
    // The empty callback leaves finished at 0, so the counts below come from the second loader
    // alone.
    warm.reload(Text("bg_field"), {});
    ASSERT_TRUE(engine.RunUntil([&] { return cache->IsCached("bg_field"); }, testing::DefaultFrameBound));

    TextureLoader& loader = NewTexture();
    loader.reload(Text("bg_castle"), Count()); // uncached: lands later
    loader.reload(Text("bg_field"), Count());  // cached: shown at once
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Shown(), "bg_field");
    ASSERT_TRUE(engine.RunUntil([&] { return cache->IsCached("bg_castle"); }, testing::DefaultFrameBound));
    // The extra frames let the late "bg_castle" callback run before the picture is checked again.
    StepFrames(2);
    EXPECT_EQ(Shown(), "bg_field");
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(loader.groupName, "bg_field");
}

TEST_F(TextureLoaderTest, ASupersededLoadWithoutBreLoadDeliversNone)
{
    TextureLoader& loader = NewTexture();
    std::vector<bool> got;
    // Set by hand, so that both "bg_castle" loads below are already overtaken and differ only in
    // breLoad.
    loader.mTextureName = Text("bg_field");
    loader.LoadTexture(
        Text("bg_castle"), [&](auto tex) { got.push_back(tex != nullptr); }, false);
    loader.LoadTexture(
        Text("bg_castle"), [&](auto tex) { got.push_back(tex != nullptr); }, true);
    ASSERT_TRUE(engine.RunUntil([&] { return got.size() == 2; }, testing::DefaultFrameBound));
    // Both callbacks run: the first gets no texture, the second gets it.
    EXPECT_EQ(got, (std::vector<bool>{false, true}));
}

TEST_F(TextureLoaderTest, DestructionReleasesTheLatestGroupOnly)
{
    TextureLoader& idle = NewTexture();
    engine.world().Destroy(idle.gameObject());
    StepFrames(2);
    EXPECT_TRUE(cache->WaitClearGroups().empty()); // never loaded: nothing released

    TextureLoader& loader = NewTexture();
    loader.reload(Text("bg_castle"), {});
    loader.reload(Text("bg_field"), {});
    // Waits for both pictures, so that the overtaken group exists too when the loader is
    // destroyed.
    ASSERT_TRUE(engine.RunUntil([&] { return cache->IsCached("bg_field") && cache->IsCached("bg_castle"); },
                                testing::DefaultFrameBound));
    engine.world().Destroy(loader.gameObject());
    StepFrames(2);
    // The second reload replaced groupName, so "bg_castle" is not in the list.
    EXPECT_EQ(cache->WaitClearGroups(), std::vector<std::string>{"bg_field"});
}
} // namespace
} // namespace zev

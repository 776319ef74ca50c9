/*
 * Checks that RemoveAtlas takes out just the named atlas, with a sprite that finds its atlas by
 * name through the UiSystem.
 */
#include "engine/assets/asset.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_system.h"

#include <gtest/gtest.h>

namespace zev::ui
{
namespace
{
std::shared_ptr<const Atlas> MakeAtlas(std::string name)
{
    auto atlas = std::make_shared<Atlas>();
    atlas->name = std::move(name);
    atlas->sprites.push_back({"frame", 90, 90});
    return atlas;
}

TEST(UiSystemAtlasTest, ARemovedAtlasIsNoLongerFoundBySprites)
{
    Engine engine;
    UiSystem& ui = UiSystem::For(engine);
    ui.AddAtlas(MakeAtlas("atlas_head"));
    ui.AddAtlas(MakeAtlas("atlas_general"));
    auto& sprite = engine.CreateObject("s").AddComponent<Sprite>();
    sprite.atlas = "atlas_head";
    sprite.spriteName = "frame";
    // Proves that the sprite resolves first, so the null below can only come from the removal.
    ASSERT_NE(sprite.FindSprite(), nullptr);

    ui.RemoveAtlas("ATLAS_HEAD"); // names are matched as everywhere: ASCII case folded
    EXPECT_EQ(sprite.FindAtlas(), nullptr);
    EXPECT_NE(ui.FindAtlas("atlas_general"), nullptr);
    // Removing a name that was never added must leave the other atlas in place.
    ui.RemoveAtlas("unknown");
    EXPECT_NE(ui.FindAtlas("atlas_general"), nullptr);
}
} // namespace
} // namespace zev::ui

/*
 * Runs the detail popup from its real template and checks amounts, content reuse, frames and
 * badges, background height, placement and the cells' press handling. The fixture loads
 * "descWindow" and its atlases before each test, so the cases can call the popup directly and read
 * its widgets back. Tests that need player data bind PlayerCacheHooks themselves; the others run
 * with whatever an unfilled hook returns.
 */
#include "engine/transform.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_system.h"
#include "protocol/messages/player_info.h"
#include "resources/item_display_testing.h"
#include "ui/player_cache_hooks.h"
#include "ui/popups/desc_prop.h"
#include "ui/scale_manager.h"

namespace zev
{
namespace
{
class DescPropTest : public testing::ItemDisplayTest
{
protected:
    void SetUp() override
    {
        ItemDisplayTest::SetUp();
        bool cached = false;
        // Caching finishes in a later frame, so the engine is stepped until the callback sets the
        // flag. CreateObject relies on the asset being cached by then.
        cache->CacheAssets(true, "first", nullptr, [&] { cached = true; }, {"descWindow"});
        ASSERT_TRUE(engine.RunUntil([&] { return cached; }, testing::DefaultFrameBound));
        GameObject* object = cache->CreateObject("descWindow");
        ASSERT_NE(object, nullptr);
        popup = object->GetComponent<DescProp>();
        ASSERT_NE(popup, nullptr);
        // The tests dereference these parts without checking, so a template lacking one has to
        // stop here.
        ASSERT_TRUE(popup->detailPanel && popup->lbDesc && popup->haveCount && popup->soul && popup->bgSprite);
        ASSERT_TRUE(LoadAtlases({"atlas_general", "atlas_head"}));
        anchor = &engine.CreateObject("cell").transform();
    }

    bool Shown() const { return popup->detailPanel->gameObject().activeSelf(); }
    // "-" stands for a hidden label, so one string comparison covers both visibility and text.
    std::string Count() const { return popup->haveCount->gameObject().activeSelf() ? popup->haveCount->text() : "-"; }

    DescProp* popup = nullptr;
    Transform* anchor = nullptr;
};

TEST_F(DescPropTest, OwnedAmountsComeFromThePlayerAndTheCaches)
{
    auto player = MakeRef<ZevPlayerInfo>();
    // Each field gets a different value, so two swapped entries in the popup's table would show
    // up. The silver amount does not fit in 32 bits and would expose a narrowing read.
    player->gold = 1;
    player->silver = 5000000000;
    player->honor = 3;
    player->popularity = 4;
    player->moneyWZ = 5;
    player->jt = 6;
    player->hb = 7;
    player->jf = 8;
    player->zj = 9;
    player->zl = 10;
    player->hc = 11;
    player->jg = 12;
    player->sjbs = 13;
    PlayerCacheHooks::getPlayerInfo = [player] { return player; };
    // The fakes answer -1 for any unexpected name, so a wrongly stripped prefix would read "Owned:
    // -1".
    PlayerCacheHooks::getJiangLingCount = [](const Text& g) { return g == "wujiang_guanyu" ? 21 : -1; };
    PlayerCacheHooks::getJiangHunCount = [](const Text& g) { return g == "wujiang_guanyu" ? 22 : -1; };
    PlayerCacheHooks::getPackageItemNum = [](const Text& i) { return i == "iron" ? 23 : -1; };
    struct Case
    {
        const char* item;
        const char* count;
    };
    const Case cases[] = {
        {"money_gold", "1"},
        {"money_silver", "5000000000"},
        {"money_jjc", "3"},
        {"money_gcbz", "4"},
        {"money_wz", "5"},
        {"money_jt", "6"},
        {"money_hb", "7"},
        {"money_jf", "8"},
        {"money_zj", "9"},
        {"money_zlzy", "10"},
        {"money_hc", "11"},
        {"money_jg", "12"},
        {"money_sjbs", "13"},
        {"jiangling_wujiang_guanyu", "21"},
        {"soul_wujiang_guanyu", "22"},
        {"iron", "23"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.item);
        popup->ShowDetail(anchor, Text(c.item), true, 30);
        EXPECT_EQ(Count(), std::string("Owned: ") + c.count);
    }
    PlayerCacheHooks::Clear(); // unfilled hooks: nothing owned
    // With the hooks emptied there is no player record, and BindHaveCount falls back to 0.
    popup->ShowDetail(anchor, Text("money_gold"), true, 30);
    EXPECT_EQ(Count(), "Owned: 0");
}

TEST_F(DescPropTest, SomeKindsShowNoOwnedAmount)
{
    // The first five are matched by prefix; "money_vip" is matched only by its "vip" ending.
    for (const char* item : {"horse_red", "chip_horse_red", "forage_1", "gift_rose", "fabao_sword", "money_vip"})
    {
        SCOPED_TRACE(item);
        popup->ShowDetail(anchor, Text(item), true, 30);
        EXPECT_EQ(Count(), "-");
    }
}

TEST_F(DescPropTest, ContentIsRebuiltOnlyForANewIdentifier)
{
    // The last argument asks for the biography text, which the later presses in this test are
    // expected to keep.
    popup->ShowDetail(anchor, Text("wujiang_guanyu"), true, 30, true);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(popup->lbName->text(), "Guan Yu");
    EXPECT_EQ(popup->lbDesc->text(), "Born in Hedong.");
    EXPECT_EQ(Count(), "-"); // biographies hide the amount
    EXPECT_EQ(popup->frame->spriteName, "ui_com_touxiangnew1");
    EXPECT_EQ(popup->icon->spriteName, "head_guanyu");
    popup->ShowDetail(anchor, Text("wujiang_guanyu"), false, 30);
    EXPECT_FALSE(Shown());

    // Same identifier, now without the biography flag: the text stays, while the amount reappears
    // and the depth moves to 31, since both are set on every press.
    popup->ShowDetail(anchor, Text("wujiang_guanyu"), true, 31);
    EXPECT_EQ(popup->lbDesc->text(), "Born in Hedong."); // the same item keeps its content
    EXPECT_EQ(Count(), "Owned: 0");
    EXPECT_EQ(popup->detailPanel->depth, 31);

    popup->ShowDetail(anchor, Text(""), true, 30); // empty: content kept, shown anyway
    EXPECT_TRUE(Shown());
    EXPECT_EQ(popup->lbName->text(), "Guan Yu");
}

TEST_F(DescPropTest, FramesAndBadgesFollowTheKind)
{
    struct Case
    {
        const char* item;
        const char* frame;
        bool soul;
        bool token;
    };
    // The order matters, because one popup serves all rows: "wujiang_guanyu" must clear the soul
    // badge left by the row before, and "iron" the one left by the chip. Head frame names end in
    // the passed index plus one, so 8 gives "ui_com_touxiangnew9" and 14 gives
    // "ui_com_touxiangnew15".
    const Case cases[] = {
        {"soul_wujiang_guanyu", "ui_com_touxiangnew9", true, false},
        {"wujiang_guanyu", "ui_com_touxiangnew1", false, false},
        {"jiangling_wujiang_guanyu", "ui_com_touxiangnew15", false, true},
        {"chip_horse_red", "ui_com_wupincheng1", true, false},
        {"iron", "ui_com_wupinlan1", false, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.item);
        popup->ShowDetail(anchor, Text(c.item), true, 30);
        EXPECT_EQ(popup->frame->spriteName, c.frame);
        EXPECT_EQ(popup->soul->activeSelf(), c.soul);
        EXPECT_EQ(popup->jiangling->activeSelf(), c.token);
    }
    // Break level 3 selects the frame ending in 4, by the same index plus one.
    popup->ShowEuqipDetail(anchor, Text("equip_helm"), true, 30, 3);
    EXPECT_EQ(popup->lbName->text(), "Helm");
    EXPECT_EQ(popup->lbDesc->text(), "Guards the head");
    EXPECT_EQ(popup->frame->spriteName, "ui_com_touxiangnew4");
    EXPECT_EQ(Count(), "-");
}

TEST_F(DescPropTest, TheBackgroundFollowsTheDescriptionAtTheEndOfTheFrame)
{
    popup->ShowDetail(anchor, Text("iron"), true, 30);
    const int32_t height = popup->lbDesc->height();
    // ShowDetail has only recorded the new height; the background keeps its 120 until LateUpdate
    // runs in the step below.
    EXPECT_EQ(popup->bgSprite->height(), 120);
    engine.Step(Engine::DefaultStep);
    EXPECT_EQ(popup->bgSprite->height(), 120 + height);
    // The recorded height drops to 0, which differs from the last one applied, so the background
    // shrinks back to its start height.
    popup->ShowDetail(anchor, Text("prison_nobody"), true, 30); // an empty description
    engine.Step(Engine::DefaultStep);
    EXPECT_EQ(popup->bgSprite->height(), 120);
}

TEST_F(DescPropTest, ThePopupStaysOnAWideScreen)
{
    ui::UiSystem::For(engine).SetScreenSize(2340, 1080);
    engine.CreateObject("ScaleManager").AddComponent<ScaleManager>().Init(); // scale 1.5, x offset 1.828125
    struct Case
    {
        Vector3 in;
        Vector3 out;
    };
    // The limits here are x 1.828125 * 445 = 813.515625, x -470 * 1.5 = -705 and y 170 * 1.5 =
    // 255, and a shift is 100 * 1.5 = 150. The first two rows also exceed the top limit, yet keep
    // y 300 because only one correction applies.
    const Case cases[] = {
        {{900, 300, 1}, {1.828125f * 445, 300, 1}}, // right edge first
        {{-800, 300, 1}, {-650, 300, 1}},           // then the left edge
        {{0, 300, 1}, {0, 150, 1}},                 // then the top
        {{0, 100, 1}, {0, 100, 1}},
    };
    for (const auto& c : cases)
    {
        const Vector3 got = popup->SetPosition(c.in);
        EXPECT_FLOAT_EQ(got.x, c.out.x);
        EXPECT_FLOAT_EQ(got.y, c.out.y);
        EXPECT_FLOAT_EQ(got.z, c.out.z);
    }
}

TEST_F(DescPropTest, CellsIgnorePressesWhileEmptyAndFixTheirDepthOnce)
{
    GameObject& cell = engine.CreateObject("item");
    auto& item = cell.AddComponent<ZevItemBase>();
    item.itemName = Text("iron");
    item.isNull = true;
    // OnPress returns before it fixes the depth, so the cell still holds -1 afterwards.
    item.OnPress(true);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(item.depth, -1);
    item.isNull = false;
    item.OnPress(true);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(item.depth, 4); // no current window: base 3, + 1
    EXPECT_EQ(popup->lbName->text(), "Iron");
    // The release takes the same path through BindDesc, with isDown false hiding the panel.
    item.OnPress(false);
    EXPECT_FALSE(Shown());
}
} // namespace
} // namespace zev

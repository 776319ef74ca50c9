/*
 * Checks the item row and the general's progress row on objects put together by hand. The fixture
 * supplies texts, rules, player, stage, kill table and atlases; Row and ItemRow lay the widgets
 * out in the order in which Awake reads them. A test then binds a value and steps the engine
 * itself. The length of a step matters only to the kill count, which goes by elapsed time, while
 * the experience bar moves once a frame.
 */
#include "api/state_testing.h"
#include "api/zev_http_wrapper.h"
#include "battle/view/end/zev_battle_end_item_prop.h"
#include "battle/view/end/zev_battle_end_pve_wujiang_prop.h"
#include "engine/assets/asset.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/table_root_testing.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/sys_info.h"
#include "resources/atlas_manager.h"
#include "resources/atlas_testing.h"
#include "testing/scoped_data_root.h"
#include "ui/items/zev_star_helper.h"
#include "ui/template_containers.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zev::testing
{
namespace
{
class BattleEndRowsTest : public ::testing::Test
{
protected:
    static constexpr std::string_view Texts = "battleend_killNum = kills {0}\n"
                                              "battleend_addNum = +{0}\n"
                                              "level = Lv.{0}\n";

    void SetUp() override
    {
        // The component has to exist and its source has to be set before LoadLanguage, which is
        // called on the instance and needs texts to load.
        engine.CreateObject("Localization").AddComponent<Localization>();
        Localization::SetLanguageSource([](std::string_view) -> std::optional<std::vector<uint8_t>>
                                        { return std::vector<uint8_t>(Texts.begin(), Texts.end()); });
        Localization::instance()->LoadLanguage(Text("en"));
        facade = &engine.CreateObject("httpWrapper").AddComponent<ZevHttpWrapper>();
        zev::testing::ReplaceRules(*facade);
        testing::TakeRulesReply(*facade,
                                [&](ZevSysInfo& rules)
                                {
                                    // The player's level 30 lies above the unlocking level, and
                                    // stage 12 just meets its limit, so the kill level counts as
                                    // unlocked in these tests.
                                    rules.maxWuJiangLevel = 80;
                                    rules.maxKillLevel = 5;
                                    rules.unlockKillLevel = 20;
                                    rules.unlockKillLevelId = 12;
                                });
        facade->State().pveCache->currentDaGuanIndex = 2;
        facade->State().pveCache->currentXiaoGuanIndex = 3; // stage 12
        zev::testing::ReplacePlayer(*facade);
        testing::FoldPlayerReply(*facade, [&](ZevPlayerInfo& player) { player.Level = 30; });
        // Kill level 1 needs 30 kills and level 2 needs 40; there is no level 3, which one test
        // relies on.
        const auto root = MakeRoot({{"wujiangkill", {{"level", {"1", "2"}}, {"needCount", {"30", "40"}}}}});
        UseTableRoot(root);
        MakeAtlases(engine, {"atlas_head", "atlas_general", "atlas_item"});
    }
    void TearDown() override
    {
        // The language source and the tables are not members of the fixture, so they would outlast
        // it if they were not taken back here.
        Localization::SetLanguageSource({});
        DropTables();
    }

    /// A row as its template lays it out: five sprites, five labels, three marks.
    ZevBattleEndPVEWujiangProp& Row()
    {
        GameObject& object = engine.CreateObject("row");
        auto& sprites = object.AddComponent<UISpriteContainer>();
        auto& labels = object.AddComponent<UILabelContainer>();
        auto& marks = object.AddComponent<ObjectListContainer>();
        // Five of each cover the highest indices that Awake reads, sprite 4 and label 4.
        for (int32_t i = 0; i < 5; ++i)
        {
            GameObject& s = engine.CreateObject("sprite" + std::to_string(i));
            s.transform().SetParent(&object.transform(), false);
            sprites.sprites.emplace_back(s.AddComponent<ui::Sprite>());
            GameObject& l = engine.CreateObject("label" + std::to_string(i));
            l.transform().SetParent(&object.transform(), false);
            labels.labels.emplace_back(l.AddComponent<ui::Label>());
        }
        for (int32_t i = 0; i < 3; ++i)
        {
            GameObject& m = engine.CreateObject("mark" + std::to_string(i));
            m.transform().SetParent(&object.transform(), false);
            marks.pars.emplace_back(m);
        }
        // The row component is added last, because its Awake reads the containers and needs them
        // filled.
        auto& row = object.AddComponent<ZevBattleEndPVEWujiangProp>();
        engine.Step(0.02f);
        return row;
    }

    /// An item row as its template lays it out: icon, frame, book; count; chip mark and star root.
    ZevBattleEndItemProp& ItemRow()
    {
        GameObject& object = engine.CreateObject("item");
        auto& sprites = object.AddComponent<UISpriteContainer>();
        for (int32_t i = 0; i < 3; ++i)
        {
            GameObject& s = engine.CreateObject("sprite" + std::to_string(i));
            s.transform().SetParent(&object.transform(), false);
            sprites.sprites.emplace_back(s.AddComponent<ui::Sprite>());
        }
        GameObject& l = engine.CreateObject("count");
        l.transform().SetParent(&object.transform(), false);
        object.AddComponent<UILabelContainer>().labels.emplace_back(l.AddComponent<ui::Label>());
        auto& marks = object.AddComponent<ObjectListContainer>();
        GameObject& chip = engine.CreateObject("chip");
        chip.transform().SetParent(&object.transform(), false);
        // Awake looks for a sprite on the chip object itself, so the object needs one of its own.
        chip.AddComponent<ui::Sprite>();
        marks.pars.emplace_back(chip);
        GameObject& stars = engine.CreateObject("stars");
        stars.transform().SetParent(&object.transform(), false);
        marks.pars.emplace_back(stars);
        auto& row = object.AddComponent<ZevBattleEndItemProp>();
        engine.Step(0.02f);
        return row;
    }

    // The default expAdd of 100 lets the bar run below the maximum level. The addNum of -1 means
    // no kill gain, so a test that wants a count-up has to set one.
    static Ref<ZevBattleEndWuJiang> General(int32_t oldLevel, float oldRate, int32_t newLevel, float newRate,
                                            int32_t expAdd = 100)
    {
        auto w = MakeRef<ZevBattleEndWuJiang>();
        w->name = Text("wujiang_zhaoyun");
        w->oldLevel = oldLevel;
        w->newLevel = newLevel;
        w->oldExpRate = oldRate;
        w->newExpRate = newRate;
        w->expAdd = expAdd;
        w->addNum = -1;
        return w;
    }

    // An empty handle gives a marker text, so a missing label fails the comparison instead of
    // being dereferenced.
    static std::string Shown(const Handle<ui::Label>& label) { return label ? label->text() : "<none>"; }
    // An empty handle counts as inactive.
    static bool Active(const Handle<GameObject>& o) { return o && o->activeSelf(); }
    static bool Active(const Handle<ui::Sprite>& s) { return s && s->gameObject().activeSelf(); }

    // Declared before the engine, the data root is set up first and removed last, so it is there
    // for the engine's whole life.
    ScopedDataRoot dataRoot{"zev-battle-end"};
    Engine engine;
    // The component belongs to an object of the engine, so the pointer is valid only as long as
    // the engine lives.
    ZevHttpWrapper* facade = nullptr;
};
} // namespace

TEST_F(BattleEndRowsTest, TheExperienceBarMovesTenFramesWrapsOnceAndThenShowsTheNewLevel)
{
    ZevBattleEndPVEWujiangProp& row = Row();
    // The gain is 1 - 0.8 + 0.3 = 0.5 of a bar, so each of the ten frames adds 0.05.
    row.SetZevValue(General(10, 0.8f, 11, 0.3f));
    EXPECT_EQ(Shown(row.level), "10");
    EXPECT_FALSE(Active(row.levelUp));
    std::vector<float> fills;
    for (int32_t frame = 0; frame < 10; ++frame)
    {
        engine.Step(0.02f);
        fills.push_back(row.expBar->fillAmount());
    }
    // The tolerance takes up the rounding of repeated float additions. The fourth fill is not
    // checked, as it lies at 1, where rounding decides whether the bar wraps.
    EXPECT_NEAR(fills[0], 0.85f, 1e-4f);
    EXPECT_NEAR(fills[2], 0.95f, 1e-4f);
    EXPECT_NEAR(fills[5], 0.1f, 1e-4f); // wrapped once past 1
    EXPECT_NEAR(fills[9], 0.3f, 1e-4f);
    EXPECT_EQ(Shown(row.level), "10");
    // This is the closing frame after the ten steps, in which the routine writes the new level and
    // shows the mark.
    engine.Step(0.02f);
    EXPECT_EQ(Shown(row.level), "Lv.11");
    EXPECT_TRUE(Active(row.levelUp));
}

TEST_F(BattleEndRowsTest, TheBarIsFullAtTheMaximumLevelAndHiddenWithoutExperience)
{
    struct Case
    {
        int32_t level, expAdd;
        bool bar;
    };
    for (const Case c : {Case{80, 500, true}, Case{30, 0, false}})
    {
        SCOPED_TRACE(c.level);
        ZevBattleEndPVEWujiangProp& row = Row();
        // Neither rate is a full bar, so a fill of 1 can come only from the maximum-level branch.
        row.SetZevValue(General(c.level, 0.2f, c.level, 0.4f, c.expAdd));
        // Twelve frames are more than the ten steps and the closing frame, so a routine started by
        // mistake would have rewritten the level text.
        for (int32_t frame = 0; frame < 12; ++frame)
            engine.Step(0.02f);
        EXPECT_EQ(Active(row.expBar), c.bar);
        EXPECT_EQ(Active(row.maxExpBar), c.bar);
        if (c.bar)
        {
            EXPECT_FLOAT_EQ(row.expBar->fillAmount(), 1.0f);
        }
        EXPECT_EQ(Shown(row.level), std::to_string(c.level)); // no routine renamed the level
    }
}

TEST_F(BattleEndRowsTest, KillsCountUpAfterAFifthOfASecondAndMayOfferTheKillLevel)
{
    ZevBattleEndPVEWujiangProp& row = Row();
    // An expAdd of 0 keeps the experience routine from starting, so only the kill texts move.
    auto w = General(30, 0.1f, 30, 0.2f, 0);
    w->killNum = 40;
    w->addNum = 12;
    // The next kill level is 2, whose 40 kills the final count just reaches.
    w->killLevel = 1;
    row.SetZevValue(w);
    EXPECT_TRUE(Active(row.addNumObj));
    EXPECT_EQ(Shown(row.killNum), "kills 28");
    EXPECT_EQ(Shown(row.addNum), "+0");
    row.ZevPlayFx();
    // The two steps make 0.17 s, still inside the wait of 0.2 s.
    engine.Step(0.15f);
    engine.Step(0.02f);
    EXPECT_EQ(Shown(row.killNum), "kills 28");
    engine.Step(0.1f); // the wait is over; the count starts
    // At 1.05 s of the two-second count, t is 0.525 and 6.3 of the 12 kills are counted; without
    // the fraction the texts read 34 and +6.
    engine.Step(1.05f);
    EXPECT_EQ(Shown(row.killNum), "kills 34");
    EXPECT_EQ(Shown(row.addNum), "+6");
    EXPECT_FALSE(Active(row.canKillLevelUpObj));
    // The count is now 2.15 s old, past its two seconds, so the exact end values are written and
    // the kill level is checked.
    engine.Step(1.1f);
    EXPECT_EQ(Shown(row.killNum), "kills 40");
    EXPECT_EQ(Shown(row.addNum), "+12");
    EXPECT_TRUE(Active(row.canKillLevelUpObj)); // 40 kills reach kill level 2
}

TEST_F(BattleEndRowsTest, ARowWithoutAKillGainShowsTheFinalCountAndPlaysNothing)
{
    ZevBattleEndPVEWujiangProp& row = Row();
    auto w = General(30, 0.1f, 30, 0.2f, 0);
    w->killNum = 40;
    w->addNum = -1;
    // At this kill level 40 kills would be enough for the mark, so a hidden mark shows that no
    // count-up ran to its check.
    w->killLevel = 1;
    row.SetZevValue(w);
    EXPECT_FALSE(Active(row.addNumObj));
    EXPECT_EQ(Shown(row.killNum), "kills 40");
    row.ZevPlayFx();
    // These steps make 4 s, well past the 2.2 s that the wait and the count take together.
    for (int32_t frame = 0; frame < 200; ++frame)
        engine.Step(0.02f);
    EXPECT_EQ(Shown(row.killNum), "kills 40");
    EXPECT_FALSE(Active(row.canKillLevelUpObj));
}

TEST_F(BattleEndRowsTest, StoppingSetsTheFinalTextsAndAMissingKillLevelIsNeverOffered)
{
    ZevBattleEndPVEWujiangProp& row = Row();
    auto w = General(30, 0.1f, 30, 0.2f, 0);
    // 90 kills exceed every need in the table, so only the missing level 3 keeps the mark hidden.
    w->killNum = 90;
    w->addNum = 5;
    w->killLevel = 2; // level 3 is not in the table
    row.SetZevValue(w);
    row.ZevPlayFx();
    engine.Step(0.5f);
    engine.Step(0.5f);
    // The call comes during the count, when the texts still read less than their final values.
    row.ZevStopFx();
    EXPECT_EQ(Shown(row.killNum), "kills 90");
    EXPECT_EQ(Shown(row.addNum), "+5");
    // Four more seconds reach past the end of the count, which is where the kill level is checked.
    for (int32_t frame = 0; frame < 200; ++frame)
        engine.Step(0.02f);
    EXPECT_EQ(Shown(row.killNum), "kills 90");
    EXPECT_FALSE(Active(row.canKillLevelUpObj));
}

TEST_F(BattleEndRowsTest, AnItemIsStyledByTheBeginningOfItsName)
{
    struct Case
    {
        const char* name;
        bool chip;
        const char* chipSprite;
        // Left empty where the frame follows from the drop colour; the frame's name is not
        // compared then.
        std::string frame;
        const char* count;
        bool book;
    };
    const Case cases[] = {
        {"soul_zhaoyun", true, "ui_com_jianghun1", ZevStarHelper::ZevGetHeadFrameName(8).str(), "x3", false},
        {"wujiang_zhaoyun", false, "ui_com_jianghun1", ZevStarHelper::ZevGetHeadFrameName(0).str(), "", false},
        {"jiangling_1", true, "ui_com_jiangling01", ZevStarHelper::ZevGetHeadFrameName(14).str(), "x3", false},
        {"chip_sword", true, "ui_com_jianghun1", "", "x3", false},
        {"skill_book1", false, "ui_com_jianghun1", "", "x3", true},
    };
    // A new row for each case keeps one item's style from carrying over to the next.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ZevBattleEndItemProp& row = ItemRow();
        auto item = MakeRef<BattleDropItem>();
        item->name = Text(c.name);
        item->count = 3;
        row.SetZevValue(item);
        EXPECT_TRUE(row.gameObject().activeSelf());
        EXPECT_EQ(Active(row.chipSprite), c.chip);
        // The sprite's name is set even where the mark is hidden, so the wujiang_ and skill_ cases
        // expect one too.
        EXPECT_EQ(row.chipSprite->spriteName, c.chipSprite);
        if (!c.frame.empty())
        {
            EXPECT_EQ(row.spItemFrame->spriteName, c.frame);
        }
        EXPECT_EQ(row.spItemFrame->width(), 88);
        EXPECT_EQ(row.icon->width(), 76);
        EXPECT_EQ(Shown(row.count), c.count);
        EXPECT_EQ(Active(row.jinengshu), c.book);
        EXPECT_EQ(row.itemName.str(), c.name);
    }
}

TEST_F(BattleEndRowsTest, AnEmptyItemRowIsHiddenAndIgnoresPresses)
{
    ZevBattleEndItemProp& row = ItemRow();
    row.SetZevValue(nullptr);
    EXPECT_TRUE(row.isNull);
    EXPECT_FALSE(row.gameObject().activeSelf());
    // With isNull set the press returns before the popup helper is called, so depth, which is
    // passed to that helper, keeps its starting value.
    row.OnPress(true);
    EXPECT_EQ(row.depth, -1);
}

TEST_F(BattleEndRowsTest, AnEmptyRowIsHidden)
{
    ZevBattleEndPVEWujiangProp& row = Row();
    // BattleEndShowHead hides the row and returns false for a null general, so the binding stops
    // before it reads any of his fields.
    row.SetZevValue(nullptr);
    EXPECT_FALSE(row.gameObject().activeSelf());
}
} // namespace zev::testing

/*
 * Checks the damage windows from the opening parameters down to the texts and bars of their rows,
 * along with the number format and the rank rows. The fixture supplies window mappings, a small
 * language text, one table and the atlases, and each test builds its own battle records. Since
 * rows count up over time, tests let frames run before they read final values. Expected bars are
 * each value divided by the best value over both sides.
 */
#include "battle/view/end/battle_end_manager.h"
#include "battle/view/end/hurt_row_parts.h"
#include "battle/view/end/hurtinfo_detail_zev_ui_manager.h"
#include "battle/view/end/hurtinfo_zev_ui_manager.h"
#include "battle/view/end/zev_hurt_detai_info_list.h"
#include "battle/view/end/zev_hurt_info_detail_item.h"
#include "battle/view/end/zev_hurt_info_item.h"
#include "battle/view/end/zev_hurt_info_list.h"
#include "battle/view/end/zev_hurt_rank_item.h"
#include "engine/assets/asset.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/table_root_testing.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/shared_records.h"
#include "resources/atlas_manager.h"
#include "resources/atlas_testing.h"
#include "ui/controls/ui_page_table.h"
#include "ui/items/zev_star_helper.h"
#include "ui/template_containers.h"
#include "ui/ui_event.h"
#include "ui/ui_testing.h"

#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zev::testing
{
namespace
{
using Names = std::vector<std::string>;

// Fixture that opens the real windows on hand-made records. General and Record build the data,
// Open shows the window, and Rows turns a list into strings that can be compared at once.
class DamageStatisticsTest : public WindowsTest
{
protected:
    // The {0} stands for the shortened number, so the suffixes w and e in the expected texts come
    // from here.
    static constexpr std::string_view Texts = "hurtinfo_hurt = Damage\n"
                                              "hurtinfo_treate = Healing\n"
                                              "hurtinfo_hurtNumberFormat1 = {0}w\n"
                                              "hurtinfo_hurtNumberFormat2 = {0}e\n";

    void SetUp() override
    {
        // The base set-up comes first because the lines below already use its manager and engine.
        WindowsTest::SetUp();
        std::string mapping;
        for (const char* name : {"home", "a"})
            mapping += std::string("ui_win_") + name + ",Sources/Product/UI/TestWindows/ui_win_" + name + ".prefab\r\n";
        for (const char* name : {"ui_win_hurtinfo", "ui_win_hurtinfoDetail", "ui_item_hurtinfo",
                                 "ui_item_hurtinfoDetail", "ui_item_hurtrank"})
            mapping += std::string(name) + ",Sources/Product/UI/Windows/" + name + ".prefab\r\n";
        // Each mapping line pairs an asset name with its prefab path; the windows and rows opened
        // below are found by these names.
        manager->LoadAssetMapping(mapping);
        engine.CreateObject("Localization").AddComponent<Localization>();
        // The source returns the same text for any language name and must be in place before
        // LoadLanguage asks for it.
        Localization::SetLanguageSource([](std::string_view) -> std::optional<std::vector<uint8_t>>
                                        { return std::vector<uint8_t>(Texts.begin(), Texts.end()); });
        Localization::instance()->LoadLanguage(Text("en"));
        // The only actor is the boss, with quality 5; the detail test relies on this number for
        // his head frame.
        const auto root = MakeRoot({{"actor", {{"key", {"wujiang_boss1"}}, {"qualitycolor", {"5"}}}}});
        UseTableRoot(root);
        MakeAtlases(engine, {"atlas_head", "atlas_general", "atlas_item"});
    }
    void TearDown() override
    {
        // The language source and the tables are set globally, so they are cleared here to keep
        // them from reaching the next test.
        Localization::SetLanguageSource({});
        DropTables();
        WindowsTest::TearDown();
    }

    static Ref<ZevHurtRecordItem> General(const std::string& name, int64_t hurt, int64_t heal = 0)
    {
        auto item = MakeRef<ZevHurtRecordItem>();
        item->wuJiangName = Text(name);
        item->hurt = hurt;
        item->totalTreatmen = heal;
        // Every general gets three stars, so a head without stars shows that the boss branch
        // removed them.
        item->star = 3;
        return item;
    }
    static Ref<ZevHurtRecord> Record(std::vector<Ref<ZevHurtRecordItem>> mine,
                                     std::vector<Ref<ZevHurtRecordItem>> enemy)
    {
        auto record = MakeRef<ZevHurtRecord>();
        for (auto& item : mine)
            record->myHurts.Add(item);
        for (auto& item : enemy)
            record->enemyHurts.Add(item);
        return record;
    }

    hurtinfoZevUIManager* Open(std::vector<Ref<ZevHurtRecord>> records)
    {
        auto list = List<Ref<ZevHurtRecord>>::New();
        for (auto& record : records)
            list.Add(record);
        auto pars = UIManager::Pars::New();
        // The whole list travels as one shared parameter, so one battle and several battles open
        // the window the same way.
        pars.Add(Variant::Shared(std::make_shared<List<Ref<ZevHurtRecord>>>(list)));
        controller->uiManager->ZevShowWindow(Current(), Text("ui_win_hurtinfo"), pars, true, nullptr);
        // EXPECT is used because ASSERT needs a function that returns void; callers assert on the
        // returned window instead.
        EXPECT_TRUE(Settle());
        return Window<hurtinfoZevUIManager>("ui_win_hurtinfo");
    }

    /// What the rows of a list show: "value:bar" per row with a value, in row order.
    static Names Rows(const ZevHurtInfoList& list)
    {
        Names shown;
        // Rows without a value and inactive rows are skipped, so spare row objects do not appear
        // in the result.
        for (const Handle<GameObject>& row : list.ZevItems())
            if (const auto* item = row->GetComponent<ZevHurtInfoItem>(); item && item->val && row->activeSelf())
            {
                char bar[16];
                // Two decimals are enough to tell the bars apart: 100 of 600 is printed as 0.17.
                std::snprintf(bar, sizeof bar, "%.2f", static_cast<double>(item->slider->value()));
                shown.push_back(item->hurt->text() + ":" + bar);
            }
        return shown;
    }
    // Assumes 30 frames per second and rounds up: 1.3 seconds become 39 frames.
    void RunFor(float seconds) { StepFrames(static_cast<int32_t>(std::ceil(seconds * 30))); }
};
} // namespace

TEST_F(DamageStatisticsTest, TheDetailNumberFormatSwitchesToTenThousandsAndHundredMillions)
{
    struct Case
    {
        int64_t value;
        const char* shown;
    };
    // The cases sit on both sides of each switch. 100000 is the first value in ten thousands and
    // 1000000000 the first in hundred millions. 999999999 is 99999.9999 ten thousands and shows as
    // 100000w, so the one decimal is rounded, not cut off; 150000 shows as 15w, without a trailing
    // zero. Zero and negative values stay plain.
    for (const Case c : {Case{99999, "99999"}, Case{100000, "10w"}, Case{123456, "12.3w"}, Case{150000, "15w"},
                         Case{999999999, "100000w"}, Case{1000000000, "10e"}, Case{0, "0"}, Case{-5, "-5"}})
    {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(ZevHurtInfoDetailItem::CalNumFormat(c.value).str(), c.shown);
    }
}

TEST_F(DamageStatisticsTest, OneBattleHidesTheBattleTabsAndBothSidesShareTheBestDamage)
{
    hurtinfoZevUIManager* window =
        Open({Record({General("wujiang_a", 300), General("wujiang_b", 100)}, {General("wujiang_c", 600)})});
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->pageTable->gameObject().activeSelf());
    EXPECT_EQ(window->myDesp->text(), "Damage");
    EXPECT_EQ(window->indexStatistics, 3);
    RunFor(1.3f); // the count-up ends within 0.2 s + 1 s of the opening
    // The enemy's 600 is the best of both sides, so 300 fills half and 100 a sixth, although 300
    // is the best of its own list.
    EXPECT_EQ(Rows(*window->myList), (Names{"300:0.50", "100:0.17"}));
    EXPECT_EQ(Rows(*window->enemyList), (Names{"600:1.00"}));
    EXPECT_EQ(window->enemyList->ZevItems()[0]->GetComponent<ZevHurtInfoItem>()->slider->fillDirection,
              ui::BarDirection::RightToLeft);
    EXPECT_EQ(window->myList->ZevItems()[0]->GetComponent<ZevHurtInfoItem>()->sliderIcon->spriteName,
              "ui_com_jindutiao03");
}

TEST_F(DamageStatisticsTest, TheHealingTabShowsHealingAgainstTheBestHealerAndRestartsTheCountUp)
{
    hurtinfoZevUIManager* window =
        Open({Record({General("wujiang_a", 300, 50)}, {General("wujiang_c", 600, 200), General("wujiang_d", 0, 0)})});
    ASSERT_TRUE(window);
    // The damage count-up is finished first, so the empty label seen after the tab change can only
    // come from a restart.
    RunFor(1.3f);
    window->pageType->Check(4, false);
    EXPECT_EQ(window->myDesp->text(), "Healing");
    EXPECT_EQ(window->enemyDesp->text(), "Healing");
    EXPECT_EQ(Rows(*window->myList), (Names{":0.00"})); // restarted from an empty label
    RunFor(1.3f);
    // The best healing is 200, so 50 fills a quarter. Measured against the best damage of 600 it
    // would show 0.08.
    EXPECT_EQ(Rows(*window->myList), (Names{"50:0.25"}));
    EXPECT_EQ(Rows(*window->enemyList), (Names{"200:1.00", "0:0.00"}));
}

TEST_F(DamageStatisticsTest, SeveralBattlesShowTheirTabsAndATabShowsItsBattle)
{
    hurtinfoZevUIManager* window =
        Open({Record({General("wujiang_a", 10)}, {}), Record({General("wujiang_b", 20)}, {})});
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->pageTable->gameObject().activeSelf());
    // The window template holds three battle tabs, so two records must leave the last one hidden.
    ASSERT_EQ(window->pageItems.size(), 3u);
    EXPECT_TRUE(window->pageItems[0]->gameObject().activeSelf());
    EXPECT_TRUE(window->pageItems[1]->gameObject().activeSelf());
    EXPECT_FALSE(window->pageItems[2]->gameObject().activeSelf());
    RunFor(1.3f);
    // The first battle is selected on opening without a click.
    EXPECT_EQ(Rows(*window->myList), (Names{"10:1.00"}));
    window->pageTable->Check(1, false);
    RunFor(1.3f);
    // The maximum is taken anew for each battle: 20 is the best of the second one and fills its
    // bar.
    EXPECT_EQ(Rows(*window->myList), (Names{"20:1.00"}));
}

TEST_F(DamageStatisticsTest, ABattleWhereNobodyDidAnythingShowsEmptyBars)
{
    // Neither 0 nor -3 rises above the starting maximum of 0, so both bars stay empty while the
    // labels keep the plain values.
    hurtinfoZevUIManager* window = Open({Record({General("wujiang_a", 0)}, {General("wujiang_c", -3)})});
    ASSERT_TRUE(window);
    RunFor(1.3f);
    EXPECT_EQ(Rows(*window->myList), (Names{"0:0.00"}));
    EXPECT_EQ(Rows(*window->enemyList), (Names{"-3:0.00"}));
    EXPECT_EQ(HurtShare(5, 0), 0.0f);
}

TEST_F(DamageStatisticsTest, TheDetailWindowSplitsOneSidesDamageAgainstTheBestOfBoth)
{
    auto full = General("wujiang_a", 400000);
    full->normalDam = 100000;
    full->skillTotalDams = List<int64_t>::New();
    // There are more skill values than the row has places for; the last one is small and distinct,
    // so it would stand out if it were shown.
    for (int64_t dam : {200000, 50000, 50000, 7})
        full->skillTotalDams.Add(dam);
    auto none = General("wujiang_b", 1000);
    // An empty skill list must give blank labels and empty bars rather than a read past its end.
    none->skillTotalDams = List<int64_t>::New();
    auto boss = General("wujiang_boss1", 800000);
    // The break level differs from the table's quality on purpose, so the frame check below can
    // tell which of the two was used.
    boss->breakLevel = 2;
    hurtinfoZevUIManager* window = Open({Record({full, none}, {boss})});
    ASSERT_TRUE(window);
    // The handler is called directly with the window's own object as sender, as a click on the
    // player's detail button would do.
    window->OnmyDetailZevClick(Variant(Handle<GameObject>(window->gameObject())));
    ASSERT_TRUE(Settle());
    auto* detail = Window<hurtinfoDetailZevUIManager>("ui_win_hurtinfoDetail");
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->index, 0);
    // The boss's 800000 is the maximum even though the player's side is shown.
    EXPECT_EQ(detail->list->MaxHurt, 800000);
    const auto rows = detail->list->ZevItems();
    ASSERT_GE(rows.size(), 2u);
    const auto* first = rows[0]->GetComponent<ZevHurtInfoDetailItem>();
    // The format applies to each number separately: normal damage of 100000 shortens to 10w, while
    // a skill of 50000 stays below the switch and is written out.
    EXPECT_EQ(first->hurt->text(), "10w");
    EXPECT_EQ(first->skill0->text(), "20w");
    EXPECT_EQ(first->skill2->text(), "50000"); // the fourth skill is not shown
    EXPECT_EQ(first->total->text(), "40w");
    // The total of 400000 against 800000 gives 0.5, and the first skill's 200000 gives 0.25:
    // skills are measured against the same maximum, not against the general's own total.
    EXPECT_FLOAT_EQ(first->totalSlider->value(), 0.5f);
    EXPECT_FLOAT_EQ(first->skill0Slider->value(), 0.25f);
    const auto* second = rows[1]->GetComponent<ZevHurtInfoDetailItem>();
    EXPECT_EQ(second->skill0->text(), "");
    EXPECT_EQ(second->skill2Slider->value(), 0.0f);

    // Switching the tab refills the same list from the enemy's side, so the boss is now in its
    // first row.
    detail->pageTable->Check(1, false);
    const auto* bossRow = detail->list->ZevItems()[0]->GetComponent<ZevHurtInfoDetailItem>();
    ASSERT_TRUE(bossRow->val);
    EXPECT_EQ(bossRow->val->wuJiangName.str(), "wujiang_boss1");
    // The frame's atlas can arrive some frames after the bind, so the engine runs until it is set,
    // up to the frame bound.
    ASSERT_TRUE(engine.RunUntil([bossRow] { return bossRow->headFrame->atlas == "atlas_head"; }, DefaultFrameBound));
    EXPECT_EQ(bossRow->headFrame->spriteName, ZevStarHelper::ZevGetHeadFrameName(5).str()); // by its quality
    EXPECT_EQ(bossRow->starRoot->transform().childCount(), 0u);
    EXPECT_EQ(bossRow->level->text(), ""); // a record built from the battle knows no level
}

// Builds a rank row by hand instead of loading its prefab, then binds the same row twice. Rank 1
// shows a medal and no number, rank 4 a number and no medal, so the second bind also proves that
// the medal of the first is hidden again.
TEST_F(DamageStatisticsTest, RankRowsShowMedalsForTheFirstThreeOnly)
{
    GameObject& object = engine.CreateObject("rank");
    auto& sprites = object.AddComponent<UISpriteContainer>();
    auto& labels = object.AddComponent<UILabelContainer>();
    // The row needs two sprites and three labels, and their order in the containers decides which
    // part each one becomes.
    for (int32_t i = 0; i < 3; ++i)
    {
        GameObject& child = engine.CreateObject("part" + std::to_string(i));
        child.transform().SetParent(&object.transform(), false);
        if (i < 2)
            sprites.sprites.emplace_back(child.AddComponent<ui::Sprite>());
        GameObject& text = engine.CreateObject("text" + std::to_string(i));
        text.transform().SetParent(&object.transform(), false);
        labels.labels.emplace_back(text.AddComponent<ui::Label>());
    }
    auto& row = object.AddComponent<ZevHurtRankItem>();
    // One frame runs before the first bind, after all parts are in their containers and the row
    // component is added.
    StepFrames(1);
    auto player = MakeRef<ZevRankPlayerInfo>();
    player->playerBaseInfo->playerName = Text("Lu Bu");
    player->val = 123456;
    player->rank = 1;
    row.SetZevValue(player);
    EXPECT_TRUE(row.icon->gameObject().activeSelf());
    EXPECT_EQ(row.icon->spriteName, "ui_paihangbang_xiao1");
    EXPECT_EQ(row.rank->text(), "");
    // The points are written in full here, unlike the shortened numbers of the detail rows.
    EXPECT_EQ(row.point->text(), "123456");
    EXPECT_EQ(row.playerName->text(), "Lu Bu");
    player->rank = 4;
    row.SetZevValue(player);
    EXPECT_FALSE(row.icon->gameObject().activeSelf());
    EXPECT_EQ(row.rank->text(), "4");
}
} // namespace zev::testing

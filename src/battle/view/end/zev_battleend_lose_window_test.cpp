/*
 * Checks the defeat panel against a real engine, a facade with replaced rules and player data, and
 * a hand-built object tree. A test registers generals with Own, builds a panel with Panel, binds
 * it to records from Fought and reads the entries back through Percent, Bar and At. Ratings,
 * rounding, hidden entries, both layouts, rebinding and the logo turn are covered. The player's
 * level of 50 from SetUp is the divisor behind the expected level percentages.
 */
#include "api/state_testing.h"
#include "api/zev_http_wrapper.h"
#include "battle/view/end/zev_battleend_lose_window.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "gamedata/state/player_state.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/sys_info.h"
#include "testing/scoped_data_root.h"
#include "ui/template_containers.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zev::testing
{
namespace
{
class LoseWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        facade = &engine.CreateObject("httpWrapper").AddComponent<ZevHttpWrapper>();
        zev::testing::ReplaceRules(*facade);
        zev::testing::ReplacePlayer(*facade);
        // Level 50 keeps the arithmetic simple: a lone general's level percentage is twice its
        // level.
        testing::FoldPlayerReply(*facade, [&](ZevPlayerInfo& player) { player.Level = 50; });
        facade->State().pveCache->currentDaGuanIndex = 2;
        facade->State().pveCache->currentXiaoGuanIndex = 3; // stage 12
    }

    // A mutable reference, so that a test can move an unlock threshold before it binds a panel.
    ZevSysInfo& Rules() { return *facade->State().sysInfo; }

    /// The panel as its template lays it out: entry 0 unused, six entries with a bar and a label, the button.
    ZevBattleendLoseWindow& Panel()
    {
        GameObject& root = engine.CreateObject("lose");
        auto& list = root.AddComponent<ObjectListContainer>();
        // Seven objects: the logo at index 0, then the six entries in the order Awake assigns
        // them.
        for (int32_t i = 0; i < 7; ++i)
        {
            GameObject& entry = engine.CreateObject("entry" + std::to_string(i));
            entry.transform().SetParent(&root.transform(), false);
            for (const char* part : {"bar", "percent"})
            {
                GameObject& child = engine.CreateObject(part);
                child.transform().SetParent(&entry.transform(), false);
                if (part[0] == 'b')
                    child.AddComponent<ui::Slider>();
                else
                    child.AddComponent<ui::Label>();
            }
            list.pars.emplace_back(entry);
        }
        GameObject& btns = engine.CreateObject("btns");
        btns.transform().SetParent(&root.transform(), false);
        // The names and nesting must match the path btns/ToStrong that ZevBindValue looks up.
        engine.CreateObject("ToStrong").transform().SetParent(&btns.transform(), false);
        // Added only after the list is filled, because Awake copies the handles out of it and does
        // not look again.
        auto& panel = root.AddComponent<ZevBattleendLoseWindow>();
        engine.Step(0.02f);
        return panel;
    }

    void Own(const char* name, int32_t level, int32_t star = 0)
    {
        auto general = MakeRef<WuJiangBase>();
        general->name = Text(name);
        general->level = level;
        general->star = star;
        facade->State().wuJCache->ZevUpdateWuJiangInfo(general);
    }

    // Puts all names into one record. Enemies go to a separate list, which lets a test show that
    // the panel ignores them.
    static List<Ref<ZevHurtRecord>> Fought(std::vector<const char*> mine, std::vector<const char*> enemies = {})
    {
        auto record = MakeRef<ZevHurtRecord>();
        for (const char* name : mine)
        {
            auto item = MakeRef<ZevHurtRecordItem>();
            item->wuJiangName = Text(name);
            record->myHurts.Add(item);
        }
        for (const char* name : enemies)
        {
            auto item = MakeRef<ZevHurtRecordItem>();
            item->wuJiangName = Text(name);
            record->enemyHurts.Add(item);
        }
        List<Ref<ZevHurtRecord>> records = List<Ref<ZevHurtRecord>>::New();
        records.Add(record);
        return records;
    }

    static std::string Percent(const Handle<GameObject>& entry)
    {
        const ui::Label* label = entry ? entry->GetComponentInChildren<ui::Label>(true) : nullptr;
        // A marker no percentage can equal, so a missing label fails the comparison instead of
        // crashing the test.
        return label ? label->text() : "<none>";
    }
    static float Bar(const Handle<GameObject>& entry)
    {
        const ui::Slider* bar = entry ? entry->GetComponentInChildren<ui::Slider>(true) : nullptr;
        // Ratings are clamped to 0 and above, so -1 can only mean a missing bar.
        return bar ? bar->value() : -1;
    }
    // Unlike Percent and Bar, this needs a live entry, as the handle is not checked.
    static Vector3 At(const Handle<GameObject>& entry) { return entry->transform().localPosition(); }

    // Declared before the engine, so the data root is set up first and outlives the engine on
    // teardown.
    ScopedDataRoot dataRoot{"zev-lose-panel"};
    Engine engine;
    ZevHttpWrapper* facade = nullptr;
};
} // namespace

TEST_F(LoseWindowTest, TheLevelEntryRatesTheFightersAgainstThePlayersLevel)
{
    Own("zhaoyun", 30);
    Own("guanyu", 40);
    Own("lvbu", 90);
    ZevBattleendLoseWindow& panel = Panel();
    // The repeated zhaoyun counts once, nobody is not owned, and lvbu is owned but fought for the
    // enemy. That leaves (30 + 40) / (50 * 2) = 0.7; counting zhaoyun twice would give 100 / 150,
    // about 67%.
    panel.ZevBindValue(Fought({"zhaoyun", "guanyu", "zhaoyun", "nobody"}, {"lvbu"}), true);
    EXPECT_EQ(panel.wuJiangs.Count(), 2);
    EXPECT_NEAR(Bar(panel.goLevelUp), 0.7f, 1e-5f);
    EXPECT_EQ(Percent(panel.goLevelUp), "70%");
    EXPECT_TRUE(panel.toStrongBtn);
}

TEST_F(LoseWindowTest, PercentagesRoundHalfToEvenClampAndNeverDivideByZero)
{
    struct Case
    {
        std::vector<int32_t> stars;
        const char* percent;
    };
    // Star entry: stars / (5 n).
    const Case cases[] = {
        {{1, 0, 0, 0, 0, 0, 0, 0}, "2%"}, // 1 / 40 = 0.025 → 2.5 → 2
        {{5, 2, 0, 0}, "35%"},
        {{9}, "100%"},
        {{}, "0%"}, // no known general
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.percent);
        // The cases reuse the names g0, g1 and so on, so generals of the previous case must not
        // linger with their old stars.
        facade->State().wuJCache->ZevClear();
        std::vector<std::string> names;
        for (size_t i = 0; i < c.stars.size(); ++i)
        {
            names.push_back("g" + std::to_string(i));
            Own(names.back().c_str(), 10, c.stars[i]);
        }
        // Pointers are taken only once names is complete, because a growing vector may move its
        // strings and leave earlier pointers dangling.
        std::vector<const char*> fought;
        for (const std::string& n : names)
            fought.push_back(n.c_str());
        ZevBattleendLoseWindow& panel = Panel();
        panel.ZevBindValue(Fought(fought), true);
        EXPECT_EQ(Percent(panel.goStarUp), c.percent);
        EXPECT_EQ(Percent(panel.goWeaponUp), "0%"); // no break level table: nothing to reach
    }
}

TEST_F(LoseWindowTest, LockedEntriesAreHiddenAndTheOthersCloseUpInEitherLayout)
{
    Own("zhaoyun", 30);
    Rules().equipupLevel = 60; // above the player's 50
    struct Case
    {
        bool twoLine;
        int32_t skillUnlockStage;
        std::vector<Vector3> positions;
    };
    // With the equipment entry locked, the first case shows five entries, and the fourth wraps to
    // the lower line at x = -285. In the second, stage 999 is beyond the player's 12, so the skill
    // entry goes too and four remain, starting at -115 * 3 - 285 = -630.
    const Case cases[] = {
        {true, -100, {{-285, -30, 0}, {-55, -30, 0}, {175, -30, 0}, {-285, -140, 0}, {-55, -140, 0}}},
        {false, 999, {{-630, -30, 0}, {-400, -30, 0}, {-170, -30, 0}, {60, -30, 0}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.twoLine);
        Rules().skillupLevelId = c.skillUnlockStage;
        ZevBattleendLoseWindow& panel = Panel();
        panel.ZevBindValue(Fought({"zhaoyun"}), c.twoLine);
        EXPECT_FALSE(panel.goEquipUp->activeSelf());
        EXPECT_EQ(panel.goSkillUp->activeSelf(), c.skillUnlockStage < 0);
        // Gathered in the panel's own binding order, so index i here matches index i of the
        // expected positions.
        std::vector<Handle<GameObject>> shown;
        for (const Handle<GameObject>& e :
             {panel.goLevelUp, panel.goEquipUp, panel.goWeaponUp, panel.goStarUp, panel.goSkillUp, panel.goFightSoul})
            if (e->activeSelf())
                shown.push_back(e);
        // An assertion that ends the test, since the loop below indexes both vectors with the same
        // i.
        ASSERT_EQ(shown.size(), c.positions.size());
        for (size_t i = 0; i < shown.size(); ++i)
        {
            EXPECT_FLOAT_EQ(At(shown[i]).x, c.positions[i].x) << i;
            EXPECT_FLOAT_EQ(At(shown[i]).y, c.positions[i].y) << i;
        }
    }
}

TEST_F(LoseWindowTest, ASecondDefeatOnTheSamePanelAdvisesOnItsOwnGeneralsOnly)
{
    Own("zhaoyun", 50);
    Own("guanyu", 10);
    ZevBattleendLoseWindow& panel = Panel();
    panel.ZevBindValue(Fought({"zhaoyun"}), true);
    EXPECT_EQ(Percent(panel.goLevelUp), "100%");
    // Only guanyu may count now: 10 / 50 = 20%. Had zhaoyun stayed in the list, the result would
    // be 60 / 100 = 60%.
    panel.ZevBindValue(Fought({"guanyu"}), true);
    ASSERT_EQ(panel.wuJiangs.Count(), 1);
    EXPECT_EQ(Percent(panel.goLevelUp), "20%");
}

TEST_F(LoseWindowTest, TheShowStepTurnsTheLogoEdgeOnTwiceAndBackAndStopsWhenDisabled)
{
    ZevBattleendLoseWindow& panel = Panel();
    ASSERT_TRUE(panel.logo);
    const auto angle = [&panel] { return panel.logo->transform().localEulerAngles().y; };
    panel.ZevDoShowUI();
    float widest = 0;
    for (int32_t frame = 0; frame < 60; ++frame) // 4 × 0.2 s and then some
    {
        engine.Step(0.02f);
        widest = std::max(widest, angle());
    }
    // Well below the 90 degree peak, because the angle is sampled once per frame and may miss the
    // peak itself.
    EXPECT_GT(widest, 45.0f);
    EXPECT_NEAR(angle(), 0.0f, 1e-3f);

    panel.ZevLoseEffect();
    // Nine steps of 0.02 s make 0.18 s, still inside the first 0.2 s phase. Easing in starts
    // slowly, so stopping much earlier would leave little angle to measure.
    for (int32_t frame = 0; frame < 9; ++frame)
        engine.Step(0.02f);
    EXPECT_GT(angle(), 1.0f); // turning
    panel.SetEnabled(false);
    // One step is needed for the routine to resume, notice the disabled panel and reset the logo.
    engine.Step(0.02f);
    EXPECT_NEAR(angle(), 0.0f, 1e-3f); // a disabled panel stops and faces the player
}
} // namespace zev::testing

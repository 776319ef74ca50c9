/*
 * Checks one always-attack row made from its prefab, with texts, tables, rules and the player's
 * record supplied by the fixture. SetUp puts all of these and the effect hooks in place before it
 * caches the template and creates the row, so a test can bind a value at once. Value builds what
 * is bound; the general's level and full life come from the player's record, found by name. The
 * count-up test also steps frames, so its expected numbers depend on elapsed time as well as on
 * the bound value.
 */
#include "api/state_testing.h"
#include "api/zev_http_wrapper.h"
#include "battle/view/end/zev_battle_end_always_attack_wu_jiang_prop.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/table_root_testing.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/sys_info.h"
#include "protocol/messages/tower.h"
#include "resources/effect_hooks.h"
#include "ui/effects/ui3d_fx.h"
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
class AlwaysAttackRowTest : public WindowsTest
{
protected:
    static constexpr std::string_view Texts = "battleend_killNum = kills {0}\n"
                                              "battleend_addNum = +{0}\n"
                                              "level = Lv.{0}\n";

    void SetUp() override
    {
        WindowsTest::SetUp();
        // The effects stand in with a small test template.
        std::string mapping = "ui_win_battleend_alwaysattackwujiang,Sources/Product/UI/Windows/"
                              "ui_win_battleend_alwaysattackwujiang.prefab\r\n";
        for (const char* fx : {"fx_ui_battleend_kill", "fx_ui_battleend_killup"})
            mapping += std::string(fx) + ",Sources/Product/UI/TestWindows/ui_win_a.prefab\r\n";
        manager->LoadAssetMapping(mapping);
        engine.CreateObject("Localization").AddComponent<Localization>();
        // The source ignores the language it is asked for and hands out the same texts each time.
        Localization::SetLanguageSource([](std::string_view) -> std::optional<std::vector<uint8_t>>
                                        { return std::vector<uint8_t>(Texts.begin(), Texts.end()); });
        Localization::instance()->LoadLanguage(Text("en"));
        // The table is given by column: kill level 1 needs 30 kills and kill level 2 needs 40.
        const auto root = MakeRoot({{"wujiangkill", {{"level", {"1", "2"}}, {"needCount", {"30", "40"}}}}});
        UseTableRoot(root);
        facade = &engine.CreateObject("httpWrapper").AddComponent<ZevHttpWrapper>();
        zev::testing::ReplaceRules(*facade);
        testing::TakeRulesReply(*facade, [&](ZevSysInfo& rules) { rules.maxKillLevel = 5; });
        testing::FoldPlayerReply(*facade, [&](ZevPlayerInfo& player) { player.Level = 30; });
        facade->State().pveCache->currentDaGuanIndex = 2; // stage 12
        facade->State().pveCache->currentXiaoGuanIndex = 3;
        auto general = MakeRef<WuJiangBase>();
        general->name = Text("wujiang_zhaoyun");
        // The expected level text and the bar's fill are worked out from this level and from the
        // full life of 400.
        general->level = 12;
        general->life = 400;
        general->isWuJiang = true;
        facade->State().wuJCache->wuJiangs = List<Ref<WuJiangBase>>::New();
        facade->State().wuJCache->ZevUpdateWuJiangInfo(general);

        // The effects' player: a play asked for is enough here.
        EffectHooks::hasEffectPlayer = [] { return true; };
        // No effect object is made and neither callback is called, so the tests read the effects'
        // own isPlayed flags.
        EffectHooks::playLocalFx = [](const Text&, Handle<Transform>, auto, std::function<bool()>,
                                      std::function<void()>) { return Handle<GameObject>(); };
        bool cached = false;
        // Caching reports its end through the callback, so the row can be created only after the
        // flag is set. The frame bound turns a cache that never finishes into a failed assertion.
        cache->CacheAssets(false, "BattleEnd", {}, [&cached] { cached = true; },
                           {"ui_win_battleend_alwaysattackwujiang"});
        ASSERT_TRUE(engine.RunUntil([&cached] { return cached; }, DefaultFrameBound));
        GameObject* object = cache->CreateObject("ui_win_battleend_alwaysattackwujiang");
        ASSERT_TRUE(object);
        row = &object->AddComponent<ZevBattleEndAlwaysAttackWuJiangProp>();
        StepFrames(1);
    }
    void TearDown() override
    {
        // The language source is set through a static call and the tables through free functions,
        // so they are taken back here rather than left for the next test.
        Localization::SetLanguageSource({});
        DropTables();
        WindowsTest::TearDown();
    }

    static Ref<ZevAlwaysAttackWuJiang> Value(const char* name, bool isDead, int32_t bloodLoss, int32_t kills,
                                             int32_t added)
    {
        auto w = MakeRef<ZevAlwaysAttackWuJiang>();
        w->name = Text(name);
        w->isDead = isDead;
        w->bloodLoss = bloodLoss;
        w->killNum = kills;
        w->addNum = added;
        // Kill level 0 makes level 1, with its 30 kills, the next one to reach.
        w->killLevel = 0;
        return w;
    }
    // A second counts as 30 frames, rounded up: 1.2 s is 36 frames and 0.5 s is 15.
    void RunFor(float seconds) { StepFrames(static_cast<int32_t>(std::ceil(seconds * 30))); }

    ZevHttpWrapper* facade = nullptr;
    ZevBattleEndAlwaysAttackWuJiangProp* row = nullptr;
};
} // namespace

TEST_F(AlwaysAttackRowTest, TheRowShowsTheLifeLeftOrTheDeathMarkFromThePlayersRecord)
{
    struct Case
    {
        const char* name;
        bool isDead;
        int32_t bloodLoss;
        bool bloodShown;
        float fill;
        const char* level;
    };
    // One row takes the cases in turn, so the third also shows that the death mark of the second
    // is taken away again.
    for (const Case& c : {Case{"wujiang_zhaoyun", false, 100, true, 0.75f, "Lv.12"},
                          Case{"wujiang_zhaoyun", true, 400, false, 0, "Lv.12"},
                          Case{"wujiang_unknown", false, 100, true, 0, ""}}) // no record: no life to measure
    {
        SCOPED_TRACE(c.name);
        row->SetZevValue(Value(c.name, c.isDead, c.bloodLoss, 10, 2));
        EXPECT_EQ(row->blood->gameObject().activeSelf(), c.bloodShown);
        EXPECT_EQ(row->dead->gameObject().activeSelf(), !c.bloodShown);
        if (c.bloodShown)
        {
            // Of 400 life, 100 lost leaves 300, which is 0.75 of the bar.
            EXPECT_FLOAT_EQ(row->blood->fillAmount(), c.fill);
        }
        EXPECT_EQ(row->level->text(), c.level);
        // Of 10 kills 2 are new, so a row whose count-up has not been started stands at 8 and +0.
        EXPECT_EQ(row->killNum->text(), "kills 8");
        EXPECT_EQ(row->addNum->text(), "+0");
        EXPECT_FALSE(row->canKillLevelUpObj->activeSelf());
    }
}

TEST_F(AlwaysAttackRowTest, TheKillCountUpPlaysItsEffectsAndOffersTheKillLevel)
{
    row->SetZevValue(Value("wujiang_zhaoyun", false, 0, 40, 12));
    row->ZevPlayFx();
    EXPECT_EQ(row->killNum->text(), "kills 28");
    StepFrames(2);
    EXPECT_TRUE(row->killFx->isPlayed);
    // With the two frames above this makes 38 frames, about 1.27 s. Less the wait, the count is a
    // little past its middle, where 6 of the 12 new kills are complete.
    RunFor(1.2f); // 0.2 s wait, then half of the count
    EXPECT_EQ(row->killNum->text(), "kills 34");
    EXPECT_EQ(row->addNum->text(), "+6");
    EXPECT_FALSE(row->killUpFx->isPlayed);
    // 40 kills reach the first kill level's 30: its effect plays as the mark shows.
    ASSERT_TRUE(engine.RunUntil([this] { return row->canKillLevelUpObj->activeSelf(); }, 40));
    EXPECT_TRUE(row->killUpFx->isPlayed || row->killUpFx->IsPlaying());
    EXPECT_EQ(row->killNum->text(), "kills 40");
    EXPECT_EQ(row->addNum->text(), "+12");

    // Subtracting a gain of -1 would start the count at 41, above the 40 kills there are.
    row->SetZevValue(Value("wujiang_zhaoyun", false, 0, 40, -1));
    row->ZevPlayFx(); // no kill gain to count: the final count, never more kills than the general has
    EXPECT_EQ(row->killNum->text(), "kills 40");
    // Half a second is longer than the wait, so a count-up would have begun to write texts by now.
    RunFor(0.5f);
    EXPECT_EQ(row->killNum->text(), "kills 40");
}
} // namespace zev::testing

/*
 * Runs the battle screen against the ScreensTest fixture: a test builds a screen, usually opens it
 * with units through Show, then feeds it bus messages, clicks or engine steps, and reads the
 * result from the screen's widgets, its cards and the fixture's level. Several tests also set
 * state outside the screen, such as stored preferences, the GlobalDelegate::debate callback and
 * BattleScreenStatics. That state has to be in place before the message or click that reads it, so
 * the order of the lines within a test matters.
 */
#include "api/state_testing.h"
#include "battle/combat/battle_end_info.h"
#include "battle/level/level_behaviour.h"
#include "battle/units/soldier.h"
#include "battle/view/hud/zev_fight_wu_jiang.h"
#include "battle/view/screens/battle_base_zev_ui_manager.h"
#include "battle/view/screens/battle_screen_hooks.h"
#include "battle/view/screens/battle_zev_ui_manager.h"
#include "battle/view/screens/screens_testing.h"
#include "boot/gen_sdk_helper.h"
#include "core/global_delegate.h"
#include "engine/transform.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/prefs/local_player_data.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/nation_war_conquest.h"
#include "ui/popups/zev_rule_dialog_view.h"
#include "ui/template_containers.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zev::testing
{
namespace
{
constexpr int32_t General = 1;
// Equals 9, so a unit with it still passes a test for the general bit; the extra 8 is what has to
// keep it from getting a card.
constexpr int32_t ObjectGeneral = 1 | 8;
constexpr int32_t Gate = 16;

using BattleScreenTest = ScreensTest;
} // namespace

// The row grows leftwards from 0 in steps of 110, so the first of n cards sits at -110 * (n - 1):
// five cards start at -440, three at -220, six at -550. The last card stays at 0.
TEST_F(BattleScreenTest, CardsFollowTheGeneralsOfEachLoadedLevel)
{
    auto& screen = Build<battleZevUIManager>();
    std::vector<Soldier*> five = Generals(5);
    five.push_back(&MakeUnit(CampType::Red, 1000, {}, ObjectGeneral, "tower"));
    five.push_back(&MakeUnit(CampType::Red, 1000, {}, 0, "soldier"));
    // Seven units go in and five cards come out: the tower is a general with the object bit, and
    // the soldier has no general bit.
    Show(screen, five);
    ASSERT_EQ(screen.fightWuJiangs.size(), 5u);
    EXPECT_EQ(CardPositions(screen)[0], (Vector3{-440, 0, 0}));
    EXPECT_EQ(CardPositions(screen)[4], (Vector3{0, 0, 0}));
    EXPECT_TRUE(five[5]->autoReleaseMainSkill) << "an object general gets no card and releases by itself";
    EXPECT_EQ(screen.fightWuJiangs[1]->wujiangId, "g1");

    // The same screen is shown again without closing it. A count of 3 proves that the five old
    // cards were dropped and not added to.
    Show(screen, Generals(3));
    ASSERT_EQ(screen.fightWuJiangs.size(), 3u);
    EXPECT_EQ(CardPositions(screen), (std::vector<Vector3>{{-220, 0, 0}, {-110, 0, 0}, {0, 0, 0}}));

    // Six is one more than RowSize, yet a screen built without the second row keeps them on one
    // line, with no wrap after the fifth.
    Show(screen, Generals(6));
    ASSERT_EQ(screen.fightWuJiangs.size(), 6u);
    EXPECT_EQ(CardPositions(screen)[0], (Vector3{-550, 0, 0}));
    EXPECT_EQ(CardPositions(screen)[5], (Vector3{0, 0, 0}));
}

// With a second row the cards are stacked downwards, 120 apart, and the parent changes after five.
// Card 7, for example, has 7 % 5 = 2, so it sits at y = -240 under wuJiangParent1.
TEST_F(BattleScreenTest, TenGeneralsOnTwoRowsFiveEach)
{
    auto& screen = Build<battleZevUIManager>(true);
    // A smaller level goes first, so that leftover cards would shift the indices or the count of
    // the ten that follow.
    Show(screen, Generals(2));
    Show(screen, Generals(10));
    ASSERT_EQ(screen.fightWuJiangs.size(), 10u);
    for (size_t i = 0; i < 10; ++i)
    {
        SCOPED_TRACE(i);
        const ZevFightWuJiang& card = *screen.fightWuJiangs[i];
        EXPECT_EQ(card.transform().localPosition(), (Vector3{0, -120.0f * static_cast<float>(i % 5), 0}));
        EXPECT_EQ(card.transform().parent(),
                  i < 5 ? &screen.wuJiangParent->transform() : &screen.wuJiangParent1->transform());
    }
}

// In PVE an enemy needs the general bit to get a bar, while the biography and PVP modes drop that
// condition. Own units get none, and a gate gets none even in a mode that otherwise marks plain
// enemies.
TEST_F(BattleScreenTest, BloodBarsOverEnemyGeneralsAndOverEveryEnemyInBiographyAndPvp)
{
    struct Case
    {
        LevelMode mode;
        int32_t flag;
        CampType camp;
        bool bar;
    };
    const Case cases[] = {
        {LevelMode::PVE, General, CampType::Black, true},
        {LevelMode::PVE, 0, CampType::Black, false},
        {LevelMode::PVE, General, CampType::Red, false},
        {LevelMode::PVE_LIEZHUAN, 0, CampType::Black, true},
        {LevelMode::PVP, 0, CampType::Black, true},
        {LevelMode::PVP_TONGTIAN, 0, CampType::Black, true},
        {LevelMode::PVE_LIEZHUAN, Gate, CampType::Black, false},
    };
    // Nothing is read from the screen itself: it is here to react to the announced unit, and the
    // bars it adds are counted in titles.
    auto& screen = Build<battleZevUIManager>();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.mode) * 100 + c.flag);
        level->mode = c.mode;
        // Bars from the previous case would otherwise still be counted, and the expected size is 0
        // or 1 per case.
        titles->Clear();
        Soldier& unit = MakeUnit(c.camp, 500, {}, c.flag, "u");
        Announce(unit);
        EXPECT_EQ(titles->HudTextDict.size(), c.bar ? 1u : 0u);
    }
    (void)screen;
}

TEST_F(BattleScreenTest, TimerCountsDownWhiteThenRedAndTimesTheBattleOut)
{
    auto& screen = Build<battleZevUIManager>();
    Show(screen, Generals(1));
    const ui::Label& label = *screen.time;
    EXPECT_EQ(label.text(), "01:30");
    // Raised by hand so that the last checks can see the time-out clear it.
    level->gaming = true;
    // 790 steps of 0.1 s make 79 s, which leaves 11 of the 90: the last second still drawn in
    // white at size 30.
    for (int i = 0; i < 79 * 10; ++i)
        engine.Step(0.1f);
    EXPECT_EQ(label.text(), "00:11");
    EXPECT_EQ(label.color, ui::Color::White());
    EXPECT_EQ(label.fontSize(), 30);
    // One more second brings the display to 10, where the colour and the font size change
    // together. The elapsed seconds, 80, are kept in duaration.
    for (int i = 0; i < 10; ++i)
        engine.Step(0.1f);
    EXPECT_EQ(label.text(), "00:10");
    EXPECT_EQ(label.color, (ui::Color{1, 0, 0, 1}));
    EXPECT_EQ(label.fontSize(), 32);
    EXPECT_EQ(screen.duaration, 80);
    // 11 s more makes 91 s in total, one past the limit, so that rounding in the summed steps
    // can't leave the battle just short of its end.
    for (int i = 0; i < 11 * 10; ++i)
        engine.Step(0.1f);
    EXPECT_FALSE(level->gaming);
    EXPECT_EQ(level->lastGameOver, LevelBehaviour::GameOverType::TimeOut);
}

// The parts are cut, not rounded: 83456 ms is 1 min 23 s with 456 ms left, shown as 45 hundredths,
// and 500 ms without hundredths reads 00:00. In 9005 ms the 5 ms are less than one hundredth,
// hence 00:09:00.
TEST_F(BattleScreenTest, TimerTextWithAndWithoutHundredths)
{
    struct Case
    {
        int64_t ms;
        bool withMs;
        const char* text;
    };
    const Case cases[] = {{90000, false, "01:30"}, {83456, true, "01:23:45"}, {11000, false, "00:11"},
                          {500, false, "00:00"},   {9005, true, "00:09:00"},  {0, true, "00:00:00"}};
    for (const Case& c : cases)
        EXPECT_EQ(BattleBaseZevUIManager::TimeText(c.ms, c.withMs), c.text) << c.ms;
}

TEST_F(BattleScreenTest, SkipNeedsTheUnlockLevelAndAConfirmation)
{
    auto& screen = Build<battleZevUIManager>();
    BattleBaseZevUIManager::SetSkipTips(Text("really?"));
    // The two rule replies differ by one level, 21 refused and 20 accepted, which pins the
    // boundary.
    testing::TakeRulesReply(*facade, [&](ZevSysInfo& rules) { rules.unlockSkipBtnLevel = 21; });
    screen.OnSkipZevClick(Variant());
    EXPECT_TRUE(alertContent.empty()) << "below the unlock level only a toast";

    testing::TakeRulesReply(*facade, [&](ZevSysInfo& rules) { rules.unlockSkipBtnLevel = 20; });
    // Set so that the confirmation has a hosted fight to stop as well; the StopHostingFight check
    // below depends on it.
    testing::SetPlayerField(*facade, &FacadePlayerFields::InHostingFight, true);
    level->gaming = true;
    screen.OnSkipZevClick(Variant());
    EXPECT_EQ(alertContent, "really?");
    EXPECT_TRUE(level->gaming) << "nothing happens before the confirmation";
    // An assertion that ends the test, because the next line calls this callback.
    ASSERT_TRUE(alertSure);
    alertSure();
    EXPECT_TRUE(facade->PlayerFields().StopHostingFight);
    EXPECT_EQ(level->lastGameOver, LevelBehaviour::GameOverType::Skip);
}

TEST_F(BattleScreenTest, DamageRecordHasEveryOwnLineAndTheEnemyGeneralsOnly)
{
    BattleEndInfo end;
    // The total of 2^40 doesn't fit in 32 bits, so a narrowing copy on the way to the record would
    // show up in the hurt check.
    end.playerInfo.push_back({.name = "guanyu",
                              .totalDam = 1LL << 40,
                              .star = 3,
                              .breakLevel = 2,
                              .skillTotalDams = {5, 6},
                              .normalDam = 7,
                              .totalTreatmen = 8});
    // A line with nothing but a name still has to appear in the record: own lines are not
    // filtered.
    end.playerInfo.push_back({.name = "horse"});
    EnemyInfoOnBattleEnd general;
    general.name = "lvbu";
    general.isWujiang = true;
    general.totalDam = 9;
    EnemyInfoOnBattleEnd soldier;
    soldier.name = "bandit";
    // The plain soldier stands first, so the single enemy line must come from the isWujiang flag
    // and not from the position.
    end.enemyInfo = {soldier, general};
    const Ref<ZevHurtRecord> record = BattleBaseZevUIManager::ZevGetHurtRecord(end);
    ASSERT_EQ(record->myHurts.Count(), 2u);
    const ZevHurtRecordItem& mine = *record->myHurts[0];
    EXPECT_EQ(mine.wuJiangName.str(), "guanyu");
    EXPECT_EQ(mine.hurt, 1LL << 40);
    EXPECT_EQ(mine.star, 3);
    EXPECT_EQ(mine.breakLevel, 2);
    EXPECT_EQ(mine.skillTotalDams.Count(), 2u);
    EXPECT_EQ(mine.normalDam, 7);
    EXPECT_EQ(mine.totalTreatmen, 8);
    EXPECT_EQ(mine.level, 0);
    ASSERT_EQ(record->enemyHurts.Count(), 1u);
    EXPECT_EQ(record->enemyHurts[0]->wuJiangName.str(), "lvbu");
}

TEST_F(BattleScreenTest, ALevelLoadedWhileTheScreenIsOpenReinitialisesItAndStartsTheBattle)
{
    auto& screen = Build<battleZevUIManager>();
    Show(screen, Generals(2));
    // Has to be set before the broadcast, since the permission is worked out while the level is
    // being taken in.
    BattleScreenStatics::star = 1;
    BroadcastLoaded({Variant(Handle<Soldier>(*Generals(1)[0]))}, MakeRef<LevelInfo>());
    // The start doesn't have to come within the broadcast, so the engine is stepped until it has
    // been counted, up to a bound that keeps a failure from hanging the test.
    ASSERT_TRUE(engine.RunUntil([&] { return starts == 1; }, testing::DefaultFrameBound));
    EXPECT_EQ(screen.fightWuJiangs.size(), 1u);
    EXPECT_TRUE(screen.canAutoRelease) << "a stage finished with a star allows the switch on a retry";
}

// The story key is built from both stage numbers padded to two digits: 2 and 3 give
// PVE_02_03_START.
TEST_F(BattleScreenTest, CampaignStagePlaysItsStoryOnceThenStartsTheBattle)
{
    std::vector<std::string> dialogues;
    std::function<void()> finishDialogue;
    // The completion is stored instead of called, which holds the story open while the test looks
    // at the waiting battle and timer.
    GlobalDelegate::debate =
        [&](const Text& key, std::function<void()>, std::function<void()> onFinished, const Text&, bool)
    {
        dialogues.push_back(key.str());
        finishDialogue = std::move(onFinished);
    };
    auto& screen = Build<battleZevUIManager>();
    Show(screen, Generals(1));
    auto stage = MakeRef<ZevStartPVEPB>();
    stage->daguanID = 2;
    stage->xiaoguanID = 3;
    bus->Broadcast(MsgDef::Notify_PVEStart, Variant::Shared(stage));
    EXPECT_EQ(dialogues, (std::vector<std::string>{"PVE_02_03_START"}));
    EXPECT_EQ(level->battleStarts, 0) << "the battle waits for the story";
    const std::string frozen = screen.time->text();
    // Three seconds of steps, enough to change a running timer's text at least twice.
    for (int i = 0; i < 30; ++i)
        engine.Step(0.1f);
    EXPECT_EQ(screen.time->text(), frozen) << "the timer waits with it";
    finishDialogue();
    EXPECT_EQ(level->battleStarts, 1);
    EXPECT_EQ(screen.time->text(), "01:30");

    // Another mode's request starts at once.
    bus->Broadcast(MsgDef::Notify_PVEStart, Variant::Shared(MakeRef<ZevStartMoWangReq>()));
    EXPECT_EQ(level->battleStarts, 2);
    EXPECT_EQ(dialogues.size(), 1u);
}

TEST_F(BattleScreenTest, RuleDialogsComeFirstAtOneFourAndOneNineAndReviewModeSkipsTheStory)
{
    int dialogues = 0;
    // This story finishes at once, so the count tells whether it was played, and the battle start
    // follows within the same broadcast.
    GlobalDelegate::debate =
        [&](const Text&, std::function<void()>, std::function<void()> onFinished, const Text&, bool)
    {
        ++dialogues;
        onFinished();
    };
    auto& screen = Build<battleZevUIManager>();
    Show(screen, Generals(1));
    auto stage = MakeRef<ZevStartPVEPB>();
    stage->daguanID = 1;
    stage->xiaoguanID = 4;
    bus->Broadcast(MsgDef::Notify_PVEStart, Variant::Shared(stage));
    EXPECT_EQ(dialogues, 0) << "the siege rules are shown before the story";

    // A stored false means the dialog need not be shown again.
    LocalPlayerData::SetBool(ZevRuleDialogView::FlagKey(ZevERuleDialogType::PVE_ShouCheng), false);
    stage->xiaoguanID = 9;
    bus->Broadcast(MsgDef::Notify_PVEStart, Variant::Shared(stage));
    EXPECT_EQ(dialogues, 1) << "rules already seen: straight to the story";

    engine.CreateObject("sdk").AddComponent<GenSDKHelper>().SetbInAudit(true);
    // Taken here because the previous broadcast has already started a battle; the check is on the
    // difference.
    const int32_t before = level->battleStarts;
    bus->Broadcast(MsgDef::Notify_PVEStart, Variant::Shared(stage));
    EXPECT_EQ(dialogues, 1);
    EXPECT_EQ(level->battleStarts, before + 1);
}

// Cards release by themselves when both the permission, passed as the first further value of Show,
// and the stored preference are true. A click flips the preference, but without permission it
// leaves it alone.
TEST_F(BattleScreenTest, AutomaticReleaseFollowsPermissionAndPreference)
{
    auto& screen = Build<battleZevUIManager>();
    LocalPlayerData::SetBool(battleZevUIManager::autoReleaseKey, true);
    Show(screen, Generals(2), LevelMode::PVE, {Variant(true)});
    EXPECT_TRUE(screen.fightWuJiangs[0]->ZevAutoRelease());
    EXPECT_EQ(screen.autoLabel->text(), "beAutoBtn");
    screen.OnautoReleaseZevClick(Variant());
    // The fallback is the opposite of the expected value, so a missing key would fail the check
    // instead of passing by accident.
    EXPECT_FALSE(LocalPlayerData::GetBool(battleZevUIManager::autoReleaseKey, true));
    EXPECT_FALSE(screen.fightWuJiangs[1]->ZevAutoRelease());
    EXPECT_EQ(screen.autoReleasebg->color, screen.autoColor);

    // The click above stored false; with the preference back on, the missing permission alone must
    // keep the cards on manual.
    LocalPlayerData::SetBool(battleZevUIManager::autoReleaseKey, true);
    Show(screen, Generals(2), LevelMode::PVE, {Variant(false)});
    EXPECT_FALSE(screen.fightWuJiangs[0]->ZevAutoRelease());
    screen.OnautoReleaseZevClick(Variant());
    EXPECT_TRUE(LocalPlayerData::GetBool(battleZevUIManager::autoReleaseKey, false)) << "without permission: a toast";

    struct Case
    {
        int32_t specId;
        bool permission;
        int32_t star;
        bool allowed;
    };
    // The value handed on to the next level is true when specId is 0 and there is either a
    // permission or at least one star. The last row shows that a specId of 1 outweighs both.
    for (const Case c :
         {Case{0, true, 0, true}, Case{0, false, 0, false}, Case{0, false, 1, true}, Case{1, true, 3, false}})
    {
        level->specId = c.specId;
        screen.canAutoRelease = c.permission;
        BattleScreenStatics::star = c.star;
        EXPECT_EQ(screen.ZevLevelLoadedObj()[0].AsBool(), c.allowed) << c.specId << c.permission << c.star;
    }
}

TEST_F(BattleScreenTest, KillComboFillsItsGaugeAndIsQuietInWorldBossModes)
{
    auto& screen = Build<battleZevUIManager>();
    Show(screen, Generals(1));
    // After 78 messages the gauge stands just short of full at 0.995, and the 79th fills it.
    for (int i = 0; i < 78; ++i)
        bus->Broadcast(MsgDef::Notify_ShowCombo, Variant(false));
    EXPECT_NEAR(screen.ComboFront->fillAmount(), 0.995f, 1e-5f);
    EXPECT_EQ(screen.comboCountLabel->text(), "78");
    bus->Broadcast(MsgDef::Notify_ShowCombo, Variant(false));
    EXPECT_FLOAT_EQ(screen.ComboFront->fillAmount(), 1);
    // The label takes the 120 from the message although the screen itself counted 79. The later
    // ShowCombo must not count on, so comboCount stays at 79.
    bus->Broadcast(MsgDef::Notify_EndCombo, Variant(120));
    EXPECT_EQ(screen.comboCountLabel->text(), "120");
    bus->Broadcast(MsgDef::Notify_ShowCombo, Variant(false));
    EXPECT_EQ(screen.comboCount, 79) << "the combo ends with message 137";

    auto& bossScreen = Build<battleZevUIManager>();
    Show(bossScreen, Generals(1), LevelMode::PVE_WORLDBOSS);
    // A dead enemy makes the combo root active, so the empty label after the next message isn't
    // explained by a hidden root.
    bus->Broadcast(MsgDef::Notify_SoldierDead, Variant(Handle<Soldier>(MakeUnit(CampType::Black, 0, {}, 0, "e"))));
    EXPECT_TRUE(bossScreen.comboRoot->activeSelf());
    bus->Broadcast(MsgDef::Notify_ShowCombo, Variant(true));
    EXPECT_EQ(bossScreen.comboCountLabel->text(), "");
}

// The result is the larger of the stage's stars and the general's own initial ones: lvbu gets
// max(5, 2) = 5 and zhangjiao max(1, 2) = 2. A name without a row in the actor table simply takes
// the stage's 2.
TEST_F(BattleScreenTest, ChangedHurtRecordsTakeTheStageStarsButNeverFewerThanTheInitialOnes)
{
    UseTables({{"pve_xiaoguan", {{"key", {"PVE_01_02"}}, {"star", {"2"}}, {"breakLevel", {"4"}}}},
               {"actor", {{"key", {"lvbu", "zhangjiao"}}, {"initialstar", {"5", "1"}}}}});
    auto records = List<Ref<ZevHurtRecord>>::New();
    auto record = MakeRef<ZevHurtRecord>();
    for (const char* name : {"lvbu", "zhangjiao", "nobody"})
    {
        auto item = MakeRef<ZevHurtRecordItem>();
        item->wuJiangName = Text(name);
        record->enemyHurts.Add(item);
    }
    records.Add(record);
    // The list holds references, so the items are changed in place and the checks can read them
    // through record.
    battleZevUIManager::ZevChangeHurtRecords(records, Text("pve_xiaoguan"), battleZevUIManager::XiaoGuanKey(1, 2));
    EXPECT_EQ(record->enemyHurts[0]->star, 5);
    EXPECT_EQ(record->enemyHurts[1]->star, 2);
    EXPECT_EQ(record->enemyHurts[2]->star, 2);
    EXPECT_EQ(record->enemyHurts[0]->breakLevel, 4);

    battleZevUIManager::ZevChangeHurtRecords(records, Text("pve_xiaoguan"), Text("PVE_09_09"));
    EXPECT_EQ(record->enemyHurts[0]->star, 5) << "a missing stage cell keeps the initial stars";
}
} // namespace zev::testing

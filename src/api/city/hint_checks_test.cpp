/*
 * Checks the yes/no questions behind the red dots (mail, tasks, sign-in, game modes, recruits,
 * hunts, therion bosses) plus the activity switches. Most tests are tables of rows: the fixture
 * resets the caches to a state where there is nothing to do, a row's arrangement changes a few
 * fields, and one check is asked for its answer. The arrangements are small closures that can be
 * chained, so a row can light a dot and then take away one condition. Task rows also depend on a
 * small DailyTask table that the fixture installs before a test starts. Two tests skip the row
 * runner: one swaps the tables halfway through, the other fills the activity lists directly.
 */
#include "api/api_testing.h"
#include "api/city/hint_checks.h"
#include "api/facade_fields.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/table_root_testing.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/campaign.h"
#include "protocol/messages/challenge.h"
#include "protocol/messages/equipment.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/mail.h"
#include "protocol/messages/mail_records.h"
#include "protocol/messages/nation_war_escort.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/recruit.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/signin.h"
#include "protocol/messages/sys_info.h"
#include "protocol/messages/tower.h"

#include <functional>
#include <string>

namespace zev::testing
{
namespace
{
constexpr int32_t Unlock = 10; // every unlock level of the rule record

using Arrange = std::function<void(ZevHttpWrapper&)>;
using Ask = bool (*)(const ZevHttpWrapper&);

// One row of a table test. The arrangement gets a mutable facade on top of the baseline, while the
// question gets a const one, so asking is not meant to change what was arranged.
struct Case
{
    const char* name;
    Arrange arrange;
    // A plain function pointer, so a row can name a free function such as &ZevHasMail but not a
    // capturing closure.
    Ask ask;
    bool want;
};

// Owns the table setup and the baseline that the rows build on. A new mode needs its "nothing to
// do" values in Baseline, otherwise what one row leaves behind could light the dot of a later row.
class HintChecksTest : public FacadeTest
{
protected:
    void SetUp() override
    {
        FacadeTest::SetUp();
        // The lists are columns, and a row is read across them: the third is chapter_bad, type
        // "1", param1 "x". The blanks in " 1 " and " wujiang_zhangfei" are deliberate. chapter_5
        // must still be held back at chapter 4, and liezhuan_zf must still find its general, so
        // cells have to be read with surrounding blanks ignored.
        const auto root = MakeRoot({{"DailyTask",
                                     {{"id", {"chapter_5", "chapter_any", "chapter_bad", "liezhuan_zf", "liezhuan_gy"}},
                                      {"param1Type", {" 1 ", "2", "1", "0", ""}},
                                      {"param1", {"5", "5", "x", " wujiang_zhangfei", "wujiang_guanyu"}}}}});
        // The loader holds the root by value, so it can hand out the same tables however often
        // they are asked for after SetUp has returned.
        ResTableContainer::SetRootLoader([root](std::string_view, bool) { return root; });
        // Comes after the new loader is in place, so that whatever is read next comes from this
        // root and not from tables loaded earlier.
        ResTableContainer::UnloadAll();
    }
    void TearDown() override
    {
        DropTables();
        FacadeTest::TearDown();
    }

    // The same starting caches for every case: a level-20 player without VIP, the unlock levels at 10, a VIP row
    // of two always-attack runs and three tower climbs, campaign chapter 4, and nothing to do anywhere.
    void Baseline()
    {
        // Goes first, since the lines below fill what the reset leaves. The task and mail lists
        // are emptied by hand as well, because rows add to them and element 0 or a leftover entry
        // would otherwise belong to an earlier row.
        FacadeState(*wrapper).ZevClear();
        FacadeState(*wrapper).taskCache->taskContents->clear(); // kept through a reset
        FacadeState(*wrapper).mailCache->mailInfo->mails->clear();
        auto player = MakeRef<ZevPlayerInfo>();
        // Twice the unlock level of 10, so modes are open by default and a row has to lower the
        // level to close them.
        player->Level = 20;
        FacadeState(*wrapper).playerInfo = player;
        auto sys = MakeRef<ZevSysInfo>();
        // Walks the addresses of the ten level fields so that they all get the same value. With a
        // single threshold, one level of 9 closes whichever mode a row asks about.
        for (int32_t* level :
             {&sys->unlockLilianLevel, &sys->huodongLevel, &sys->unLockQunXiongLevel, &sys->unlockMoWangLevel,
              &sys->unlockXianRenLevel, &sys->unLockHuBaoLevel, &sys->unlockTongTianLevel, &sys->unlockWangZheLevel,
              &sys->unlockExploreLevel, &sys->unlockPvpLadderLevel})
            *level = Unlock;
        // The row is added without setting its level, and it is the one that serves the baseline
        // player at VIP level 0. A player at VIP level 4 finds no row here, which one tower case
        // uses.
        auto vip = MakeRef<ZevVIPLevelInfo>();
        vip->alwaysAttackCount = 2;
        vip->tongTianCount = 3;
        sys->vipLevelInfos.Add(vip);
        FacadeState(*wrapper).sysInfo = sys;
        FacadeState(*wrapper).pveCache->currentDaGuanIndex = 4;
        FacadeState(*wrapper).pveCache->currentXiaoGuanIndex = 1;
        // Equal to the VIP row's alwaysAttackCount of 2, so no run is left. A row that sets 1
        // leaves one run, as 1 is below 2.
        FacadeState(*wrapper).alwaysAttackCache->alwaysAttackInfo->todayCount = 2;
        FacadeState(*wrapper).alwaysAttackCache->alwaysAttackInfo->status = 0;
        // Uses up the VIP row's three climbs. With isStarted false as well, neither a free climb
        // nor a climb under way can light the tower dot.
        FacadeState(*wrapper).tongTianCache->info->todayCount = 3;
        FacadeState(*wrapper).tongTianCache->info->isStarted = false;
        FacadeState(*wrapper).tongTianCache->info->isGameOver = false;
        // Loops over the addresses of the two chapter references. Both are unlocked with no
        // attempts left, so raising one leaveCount is enough to light hengsao.
        for (auto* chapter : {&FacadeState(*wrapper).hengsaoCache->initPb->changbanpo,
                              &FacadeState(*wrapper).hengsaoCache->initPb->qixingguan})
        {
            (*chapter)->info->islocked = false;
            (*chapter)->info->leaveCount = 0;
        }
        FacadeState(*wrapper).qunxiongCache->initPb->daGuans->clear();
        // Here false means closed: the rows that expect a lit dot set timesup to true, and
        // "xianren closed" sets it back to false.
        FacadeState(*wrapper).moWangCache->resp->timesup = false;
        FacadeState(*wrapper).xianRenCache->resp->timesup = false;
        FacadeState(*wrapper).huBaoCache->resp->items->clear();
        // Fresh records replace those of the previous row, so free flags, countdowns and bosses
        // that it set cannot carry over.
        FacadeFields(*wrapper).lookForInit = MakeRef<ZevLookForInitResp>();
        FacadeFields(*wrapper).therionBossHintInfo = MakeRef<ZevTherionBossHintInfo>();
        // Clear of both therion limits the rows probe: the feeding hint starts below 75, and the
        // low-feed check lights at 0.
        FacadeFields(*wrapper).therionBossHintInfo->feedNum = 80;
        FacadeState(*wrapper).payCache->huntHorseInitResp = MakeRef<ZevHuntHorseInitResp>();
        FacadeState(*wrapper).payCache->huntSoulInitResp = MakeRef<ZevHuntSoulInitResp>();
    }

    // Rebuilds the baseline for each row, so rows can be added, removed or reordered without
    // affecting one another.
    static void Run(HintChecksTest& test, const std::vector<Case>& cases)
    {
        for (const Case& c : cases)
        {
            // Puts the row's name into a failure message. Without it, failures would all point at
            // the same EXPECT_EQ below.
            SCOPED_TRACE(c.name);
            test.Baseline();
            c.arrange(*test.wrapper);
            // An expectation rather than an assertion, so one wrong row does not hide the results
            // of the rows after it.
            EXPECT_EQ(c.ask(*test.wrapper), c.want);
        }
    }
};

// Runs a and then b, so b wins where both write the same field. "xianren closed" depends on this
// order: the first part sets timesup to true and the second sets it back to false.
Arrange Both(Arrange a, Arrange b)
{
    return [a, b](ZevHttpWrapper& w)
    {
        a(w);
        b(w);
    };
}

// One mail in the cache plus the player who looks at it. condType 1 compares condValue with the
// player's level and condType 2 with the VIP level. For example, Mail(1, 1, 30, 29) is a mail for
// level 30 seen at level 29 and stays dark.
Arrange Mail(int32_t status, int32_t condType, int32_t condValue, int32_t level = 20, int32_t vipLevel = 0)
{
    return [=](ZevHttpWrapper& w)
    {
        auto mail = MakeRef<ZevPlayerMailDetail>();
        mail->status = status;
        mail->condType = condType;
        mail->condValue = condValue;
        FacadeState(w).mailCache->mailInfo->mails.Add(mail);
        // Written even when the caller gave no level. The defaults of 20 and 0 match the baseline
        // player, so unconditional mails do not change him.
        FacadeState(w).playerInfo->Level = level;
        FacadeState(w).playerInfo->VipLevel = vipLevel;
    };
}

// A finished task of that id at campaign chapter `chapter`, with the general "wujiang_zhangfei" listed (owned or
// not) when `general` is 1 or 2.
Arrange Task(const char* id, int32_t chapter, int32_t general = 0, int32_t curTime = 5, bool clicked = false)
{
    // The capture copies the pointer in id, not the characters, so the string must live until the
    // row runs. The literals passed in the tables do.
    return [=](ZevHttpWrapper& w)
    {
        auto task = MakeRef<ZevTaskContent>();
        task->taskId = Text(id);
        // Finished means that curTime has reached totalTime: 5 of 5 counts, and the "unfinished
        // task" row passes 4 to stay one short.
        task->totalTime = 5;
        task->curTime = curTime;
        task->clickReward = clicked;
        FacadeState(w).taskCache->taskContents.Add(task);
        FacadeState(w).pveCache->currentDaGuanIndex = chapter;
        // With 0 no general is added, so a biography task looks for someone the cache does not
        // know.
        if (general > 0)
        {
            auto zf = MakeRef<WuJiangBase>();
            zf->name = Text("wujiang_zhangfei");
            // 1 lists the general as not owned and 2 as owned. The biography task stays dark for
            // the first and lights for the second.
            zf->isWuJiang = general == 2;
            FacadeState(w).wuJCache->ZevUpdateWuJiangInfo(zf);
        }
    };
}

// One boss on the hint list. Status 1 is tested against the feed number and status 0 against the
// eggs held, where 3 are needed: 3 held light the hint and 2 do not.
Arrange Therion(int32_t status, int32_t feedNum, const char* trigger = "", int32_t held = 0)
{
    return [=](ZevHttpWrapper& w)
    {
        auto boss = MakeRef<ZevTherionBossSimple>();
        boss->status = status;
        boss->activeTip = MakeRef<ZevTherionBossActiveTips>();
        boss->activeTip->trigger = Text(trigger);
        boss->activeTip->activeMat = MakeRef<ZevUseMaterial>();
        boss->activeTip->activeMat->name = Text("item_therion_egg");
        boss->activeTip->activeMat->needCount = 3;
        FacadeFields(w).therionBossHintInfo->simpleInfo.Add(boss);
        // The feed number belongs to the hint record, not to the boss. When two of these are
        // chained the bosses add up, but the second call's number replaces the first.
        FacadeFields(w).therionBossHintInfo->feedNum = feedNum;
        // With 0 no stack is created at all, so the check also meets a package that has no entry
        // for the egg.
        if (held > 0)
        {
            auto item = MakeRef<ZevPackageItemInfo>();
            item->itemId = Text("item_therion_egg");
            item->count = held;
            FacadeState(w).wuJCache->ZevUpdatePackageItem(item);
        }
    };
}
} // namespace

// Pairs each limit with the value just short of it, such as level 29 against 30 or VIP 2 against
// 3, so a comparison that is off by one fails a row.
TEST_F(HintChecksTest, MailTaskAndSignInDotsFollowTheirConditions)
{
    const Arrange signToday = [](ZevHttpWrapper& w)
    {
        auto sign = MakeRef<SignInitResp>();
        // Three days are signed, so today's reward is day 3 + 1 = 4. The loop gives status 1 to
        // day 4 alone, and the total reward is not set up here.
        sign->monthSignTotal = 3;
        for (int32_t day = 1; day <= 5; ++day)
        {
            auto reward = MakeRef<SignReward>();
            reward->day = day;
            reward->signStatus = day == 4 ? 1 : 0;
            sign->signRewards.Add(reward);
        }
        FacadeState(w).signCache->signInitResp = sign;
    };
    // Carries no daily rewards, so a lit dot can come only from the total reward's status.
    const Arrange signTotal = [](ZevHttpWrapper& w)
    {
        auto sign = MakeRef<SignInitResp>();
        sign->totalSignReward = MakeRef<TotalSignReward>();
        sign->totalSignReward->status = 1;
        FacadeState(w).signCache->signInitResp = sign;
    };
    // Several rows fix what happens to odd data. A condition of kind 3 keeps a mail dark, while a
    // chapter cell of "x" and a task without a table row do not hold a finished task back. The
    // biography rows are gated by their general although their param1Type cells are "0" and blank.
    Run(*this,
        {
            {"mail without condition", Mail(0, 0, 0), &ZevHasMail, true},
            {"mail read", Mail(2, 0, 0), &ZevHasMail, false},
            {"mail taken", Mail(3, 0, 0), &ZevHasMail, false},
            {"mail for level 30 at 29", Mail(1, 1, 30, 29), &ZevHasMail, false},
            {"mail for level 30 at 30", Mail(1, 1, 30, 30), &ZevHasMail, true},
            {"mail for VIP 3 at 2", Mail(0, 2, 3, 20, 2), &ZevHasMail, false},
            {"mail for VIP 3 at 3", Mail(0, 2, 3, 20, 3), &ZevHasMail, true},
            {"mail of condition 3", Mail(0, 3, 0), &ZevHasMail, false},
            {"no mail", [](ZevHttpWrapper&) {}, &ZevHasMail, false},
            {"chapter task at chapter 4", Task("chapter_5", 4), &ZevHasTask, false},
            {"chapter task at chapter 5", Task("chapter_5", 5), &ZevHasTask, true},
            {"chapter task of type 2", Task("chapter_any", 1), &ZevHasTask, true},
            {"chapter task of a bad cell", Task("chapter_bad", 1), &ZevHasTask, true},
            {"stage task without a row", Task("completeguanka_9", 1), &ZevHasTask, true},
            {"biography of a listed general not owned", Task("liezhuan_zf", 1, 1), &ZevHasTask, false},
            {"biography of an owned general", Task("liezhuan_zf", 1, 2), &ZevHasTask, true},
            {"biography of an unknown general", Task("liezhuan_gy", 1), &ZevHasTask, false},
            {"daily task", Task("daily_login", 1), &ZevHasTask, true},
            {"unfinished task", Task("daily_login", 1, 0, 4), &ZevHasTask, false},
            {"claimed task", Task("daily_login", 1, 0, 5, true), &ZevHasTask, false},
            {"today signable", signToday, &ZevHasLoginReward, true},
            {"total reward claimable", signTotal, &ZevHasLoginReward, true},
            {"no sign-in state", [](ZevHttpWrapper&) {}, &ZevHasLoginReward, false},
        });
}

// A task's row is read once for a table: tables loaded anew are read again, whatever was asked before.
TEST_F(HintChecksTest, ATaskDotReadsTheRowOfTheTablesLoadedNow)
{
    // This test does not go through Run, so it has to set up the baseline itself.
    Baseline();
    Task("chapter_5", 4)(*wrapper);
    // Chapter 4 is short of the 5 in the first table. Asking here also makes the check read that
    // row before the tables are exchanged, which is the situation under test.
    ASSERT_FALSE(ZevHasTask(*wrapper));
    // The single-task check must agree with the dot. Index 0 is the task added above, because the
    // baseline emptied the list.
    EXPECT_FALSE(ZevisValid(*wrapper, FacadeState(*wrapper).taskCache->taskContents[0]));
    // Lowers the requirement from 5 to 3. The player stays at chapter 4, so a changed answer can
    // come only from the new row.
    const auto easier = MakeRoot({{"DailyTask", {{"id", {"chapter_5"}}, {"param1Type", {"1"}}, {"param1", {"3"}}}}});
    ResTableContainer::SetRootLoader([easier](std::string_view, bool) { return easier; });
    // Replacing the loader is only half of the exchange; the unload makes the next question load
    // through it.
    ResTableContainer::UnloadAll();
    EXPECT_TRUE(ZevHasTask(*wrapper));
    EXPECT_TRUE(ZevisValid(*wrapper, FacadeState(*wrapper).taskCache->taskContents[0]));
}

// Tests each mode with something to do, and many of them again with one condition removed. The
// last rows ask the combined activity entry, which must light for any one of its seven modes.
TEST_F(HintChecksTest, ModeDotsNeedTheirUnlockAndSomethingToDo)
{
    // One below the shared unlock level, 10 - 1 = 9, so it also proves that the limit itself is
    // not passed too early.
    const auto lowLevel = [](ZevHttpWrapper& w) { FacadeState(w).playerInfo->Level = Unlock - 1; };
    // Leaves todayCount at 3 of 3, so the dot is lit by the running climb alone. It stays lit
    // below the unlock level, whereas climbs merely left over do not.
    const Arrange climbing = [](ZevHttpWrapper& w) { FacadeState(w).tongTianCache->info->isStarted = true; };
    const Arrange climbLeft = [](ZevHttpWrapper& w) { FacadeState(w).tongTianCache->info->todayCount = 2; };
    const Arrange attackLeft = [](ZevHttpWrapper& w)
    { FacadeState(w).alwaysAttackCache->alwaysAttackInfo->todayCount = 1; };
    // Today's runs remain used up at 2 of 2, so the status alone must light the dot. Unlike a
    // tower climb under way, this one goes dark below the unlock level.
    const Arrange attackRunning = [](ZevHttpWrapper& w)
    { FacadeState(w).alwaysAttackCache->alwaysAttackInfo->status = 1; };
    // Raises the second chapter and leaves changbanpo at 0, so the check has to look beyond the
    // first chapter.
    const Arrange hengSao = [](ZevHttpWrapper& w)
    { FacadeState(w).hengsaoCache->initPb->qixingguan->info->leaveCount = 1; };
    const Arrange qunXiong = [](ZevHttpWrapper& w)
    {
        auto chapter = MakeRef<ZevQunXiongDaGuanAll>();
        chapter->info->leaveCount = 1;
        FacadeState(w).qunxiongCache->initPb->daGuans.Add(chapter);
    };
    const Arrange moWang = [](ZevHttpWrapper& w)
    {
        FacadeState(w).moWangCache->resp->timesup = true;
        FacadeState(w).moWangCache->resp->leaveCount = 1;
    };
    const Arrange xianRen = [](ZevHttpWrapper& w)
    {
        FacadeState(w).xianRenCache->resp->timesup = true;
        FacadeState(w).xianRenCache->resp->leaveCount = 1;
    };
    const Arrange huBao = [](ZevHttpWrapper& w)
    {
        auto item = MakeRef<ZevHuBaoItem>();
        item->status = 2;
        FacadeState(w).huBaoCache->resp->items.Add(item);
    };
    // Leaves leaveTime untouched, which counts as done. The "still running" row sets it to 1 and
    // expects the dot to go out.
    const Arrange explore = [](ZevHttpWrapper& w)
    {
        FacadeState(w).exploreCache->resp->resp = MakeRef<ZevExploreResp>();
        FacadeState(w).exploreCache->resp->resp->status = 1;
    };
    const Arrange arena = [](ZevHttpWrapper& w) { FacadeState(w).pvpCache->pvpInfo->leaveCount = 1; };
    const Arrange king = [](ZevHttpWrapper& w) { FacadeState(w).wangZheCache->wangZheInfo->info->leaveCount = 1; };
    const Arrange kingWaits = [](ZevHttpWrapper& w)
    { FacadeState(w).wangZheCache->wangZheInfo->info->nextFightTime = 1; };
    // Moves the campaign stage that hengsao needs beyond the baseline's chapter 4, stage 1, while
    // the player's level still suffices. Level and stage must both be met.
    const Arrange unlockedLate = [](ZevHttpWrapper& w) { FacadeState(w).sysInfo->huodongLevelId = 31; };
    // No VIP row exists for level 4, so there is no climb limit to compare with. The dot must then
    // stay dark even though todayCount is 2.
    const Arrange noVipRow = [](ZevHttpWrapper& w) { FacadeState(w).playerInfo->VipLevel = 4; };
    Run(*this,
        {
            {"climb under way below the unlock level", Both(climbing, lowLevel), &ZevHasTongTian, true},
            {"climb over",
             Both(climbing, [](ZevHttpWrapper& w) { FacadeState(w).tongTianCache->info->isGameOver = true; }),
             &ZevHasTongTian, false},
            {"climbs left", climbLeft, &ZevHasTongTian, true},
            {"climbs left below the unlock level", Both(climbLeft, lowLevel), &ZevHasTongTian, false},
            {"climbs left without a VIP row", Both(climbLeft, noVipRow), &ZevHasTongTian, false},
            {"no climb left", [](ZevHttpWrapper&) {}, &ZevHasTongTian, false},
            {"always-attack runs left", attackLeft, &ZevHasAlwaysAttack, true},
            {"always-attack run under way", attackRunning, &ZevHasAlwaysAttack, true},
            {"always-attack below the unlock level", Both(attackRunning, lowLevel), &ZevHasAlwaysAttack, false},
            {"hengsao attempts left", hengSao, &ZevHasHengSao, true},
            {"hengsao before its campaign stage", Both(hengSao, unlockedLate), &ZevHasHengSao, false},
            {"hengsao chapter locked",
             Both(hengSao,
                  [](ZevHttpWrapper& w) { FacadeState(w).hengsaoCache->initPb->qixingguan->info->islocked = true; }),
             &ZevHasHengSao, false},
            {"qunxiong attempts left", qunXiong, &ZevHasQunXiong, true},
            {"qunxiong below the unlock level", Both(qunXiong, lowLevel), &ZevHasQunXiong, false},
            {"demon king open", moWang, &ZevHasMoWang, true},
            {"xianren open", xianRen, &ZevHasXianRen, true},
            {"xianren closed",
             Both(xianRen, [](ZevHttpWrapper& w) { FacadeState(w).xianRenCache->resp->timesup = false; }),
             &ZevHasXianRen, false},
            {"escort done", huBao, &ZevHasHuBao, true},
            {"exploration done", explore, &ZevHasExplore, true},
            {"exploration still running",
             Both(explore, [](ZevHttpWrapper& w) { FacadeState(w).exploreCache->resp->resp->leaveTime = 1; }),
             &ZevHasExplore, false},
            {"arena at a countdown of 0", arena, &ZevHasPVP, true},
            {"king at a countdown of 0", king, &ZevHasWangZhe, true},
            {"king waiting", Both(king, kingWaits), &ZevHasWangZhe, false},
            {"nothing for the activity entry", [](ZevHttpWrapper&) {}, &ZevHasHuoDong, false},
            // Each of the seven lights the activity entry.
            {"activity entry by hengsao", hengSao, &ZevHasHuoDong, true},
            {"activity entry by qunxiong", qunXiong, &ZevHasHuoDong, true},
            {"activity entry by demon king", moWang, &ZevHasHuoDong, true},
            {"activity entry by xianren", xianRen, &ZevHasHuoDong, true},
            {"activity entry by always-attack", attackLeft, &ZevHasHuoDong, true},
            {"activity entry by escort", huBao, &ZevHasHuoDong, true},
            {"activity entry by tower", climbLeft, &ZevHasHuoDong, true},
            {"exploration is not an activity", explore, &ZevHasHuoDong, false},
        });
}

TEST_F(HintChecksTest, FreeRecruitsAndHuntsNeedARunOutCountdownAndTheTherionItsFeedOrEgg)
{
    // Builds an arrangement from the free flags and countdowns of both recruits. A countdown must
    // be below zero to count as run out: -1 lights the dot and 0 does not, unlike the arena, where
    // 0 is enough.
    const auto lookFor = [](bool isFree, int64_t next, bool silverFree, int64_t silverNext, int32_t count)
    {
        return [=](ZevHttpWrapper& w)
        {
            FacadeFields(w).lookForInit->isFree = isFree;
            FacadeFields(w).lookForInit->nextFreeTime = next;
            FacadeFields(w).lookForInit->isSilverFree = silverFree;
            FacadeFields(w).lookForInit->nextSilverFreeTime = silverNext;
            // The silver recruit also needs a free try left: with the flag set but a count of 0
            // the dot stays dark.
            FacadeFields(w).lookForInit->silverFreeCount = count;
        };
    };
    // Sets both hunts at once, so a row can let one countdown run out and hold the other at 0.
    const auto hunt = [](int64_t horse, int64_t soul)
    {
        return [=](ZevHttpWrapper& w)
        {
            FacadeState(w).payCache->huntHorseInitResp->nextFreeTime = horse;
            FacadeState(w).payCache->huntSoulInitResp->nextFreeTime = soul;
        };
    };
    // The feeding limit lies between 74 and 75: a fed boss asks for food at 74 and not at 75. In
    // the row with two bosses the first has nothing to ask, so the check must go on to the second
    // instead of stopping there.
    Run(*this,
        {
            {"free recruit", lookFor(true, 5, false, 5, 0), &ZevHasLookFor, true},
            {"recruit at 0", lookFor(false, 0, false, 0, 3), &ZevHasLookFor, false},
            {"recruit at -1", lookFor(false, -1, false, 0, 0), &ZevHasLookFor, true},
            {"silver recruit at -1", lookFor(false, 9, false, -1, 1), &ZevHasLookFor, true},
            {"silver recruit used up", lookFor(false, 9, true, 9, 0), &ZevHasLookFor, false},
            {"hunts at 0", hunt(0, 0), &ZevHuntSoulHint, false},
            {"horse hunt at -1", hunt(-1, 0), &ZevHuntSoulHint, true},
            {"soul hunt at -1", hunt(0, -1), &ZevHuntSoulHint, true},
            {"fed boss at 75", Therion(1, 75), &ZevShowTherionHint, false},
            {"fed boss at 74", Therion(1, 74), &ZevShowTherionHint, true},
            {"boss with its eggs", Therion(0, 75, "", 3), &ZevShowTherionHint, true},
            {"boss short of eggs", Therion(0, 75, "", 2), &ZevShowTherionHint, false},
            {"boss behind a trigger", Therion(0, 75, "legion", 3), &ZevShowTherionHint, false},
            {"fed boss at 75 beside one to wake", Both(Therion(1, 75), Therion(0, 75, "", 3)), &ZevShowTherionHint,
             true},
            {"no feed left", [](ZevHttpWrapper& w) { FacadeFields(w).therionBossHintInfo->feedNum = 0; },
             &ZevTherionFeedLow, true},
            {"feed left", [](ZevHttpWrapper& w) { FacadeFields(w).therionBossHintInfo->feedNum = 1; },
             &ZevTherionFeedLow, false},
            {"VIP", [](ZevHttpWrapper& w) { FacadeState(w).playerInfo->VipLevel = 1; }, &ZevShowVIP, true},
            {"no VIP", [](ZevHttpWrapper&) {}, &ZevShowVIP, false},
        });
}

// Covers switches kept in plain lists, including indexes outside them, which must answer false.
TEST_F(HintChecksTest, ActivitySwitchesReadTheirListByIndex)
{
    FacadeFields(*wrapper).weekActivities = List<bool>::New();
    // Sixteen flags, of which 5 and 11 are on.
    for (int32_t i = 0; i < 16; ++i)
        FacadeFields(*wrapper).weekActivities.Add(i == 5 || i == 11);
    // Flag 0 is off and yet PVE number 0 answers true, so PVE numbers are mapped to list positions
    // and not used as positions. Three of the numbers asked here are on while two flags are set,
    // so the mapping is not one to one either.
    EXPECT_TRUE(wrapper->ZevShowPVEActivity(0));
    EXPECT_FALSE(wrapper->ZevShowPVEActivity(1));
    EXPECT_TRUE(wrapper->ZevShowPVEActivity(2));
    EXPECT_TRUE(wrapper->ZevShowPVEActivity(7));
    // One past the last index, 15.
    EXPECT_FALSE(wrapper->ZevShowWeekActivity(16));
    // Asked while the list is still empty, so even index 0 is out of range.
    EXPECT_FALSE(ZevIsNewActivity(*wrapper, 0));
    FacadeFields(*wrapper).newActivities.Add(false);
    FacadeFields(*wrapper).newActivities.Add(true);
    EXPECT_TRUE(ZevIsNewActivity(*wrapper, 1));
    // With two entries, 2 is one past the end, and -1 below tests the lower bound.
    EXPECT_FALSE(ZevIsNewActivity(*wrapper, 2));
    EXPECT_FALSE(ZevIsNewActivity(*wrapper, -1));
}
} // namespace zev::testing

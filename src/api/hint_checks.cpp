// The red dots and mode predicates: side-effect free reads of the caches at the moment of the call. A clause whose
// record, list or VIP row is absent answers false; nothing here fails or shows anything.

#include "api/hint_checks.h"

#include "api/zev_http_wrapper.h"
#include "core/hook_registry.h"
#include "core/parse.h"
#include "engine/base/log.h"
#include "gamedata/state/sys_info_rules.h"
#include "gamedata/tables/res_table_container.h"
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

#include <string>
#include <string_view>
#include <tuple>

namespace zev
{
namespace
{
constexpr int32_t ReadMail = 2;
constexpr int32_t TakenMail = 3;
constexpr int32_t CanClaim = 1;
constexpr int32_t EscortDone = 2;
constexpr int32_t ExploreDone = 1;
constexpr int32_t FedTherionLimit = 75;

// Returns a view into the caller's cell, so the text behind it must outlive the result. For " 12 "
// first is 1 and the last non-blank is 2, which gives length 2 and "12".
std::string_view Trimmed(std::string_view cell)
{
    constexpr std::string_view blanks = " \t\r\n";
    const std::size_t first = cell.find_first_not_of(blanks);
    // An all-blank cell has to leave here, because there is no first position to build the
    // substring from.
    if (first == std::string_view::npos)
        return {};
    return cell.substr(first, cell.find_last_not_of(blanks) - first + 1);
}

// Whether the player's level (or VIP level) reaches `need`; no player record answers false.
bool LevelReaches(const Ref<ZevPlayerInfo>& player, int32_t need)
{
    return player && player->Level >= need;
}

bool Unlocked(const Ref<ZevHengSaoDaGuanAll>& chapter)
{
    return chapter && chapter->info && !chapter->info->islocked && chapter->info->leaveCount > 0;
}

// The match is a case-sensitive prefix, so whatever follows it in the id does not matter. Both
// spellings lead to the same chapter condition in TaskValid.
bool IsChapterTask(std::string_view id)
{
    return id.starts_with("completeguanka") || id.starts_with("chapter");
}

bool IsLieZhuanTask(std::string_view id)
{
    return id.starts_with("liezhuan");
}

// Has to agree with the early exits of TaskValid. If a kind of task gains a table condition there
// but is not listed here, callers pass a null table and the task counts as valid.
bool NeedsTaskRow(const ZevTaskContent& task)
{
    return !task.clickReward && (IsChapterTask(task.taskId.view()) || IsLieZhuanTask(task.taskId.view()));
}

Ref<IResTable> DailyTaskTable()
{
    // Only the name is built once; the table is looked up again on each call, so no table
    // reference is kept here between calls.
    static const Text name("DailyTask");
    return ResTableContainer::GetTable(name);
}

// The task's "DailyTask" condition; without the table (or its row, or a cell) there is none.
bool TaskValid(const PlayerState& state, const ZevTaskContent& task, const IResTable* dailyTask)
{
    if (task.clickReward)
        return false;
    const std::string_view id = task.taskId.view();
    const bool chapterTask = IsChapterTask(id);
    // Tasks outside the two families carry no condition, and a null table must be caught here
    // before the cells are read.
    if ((!chapterTask && !IsLieZhuanTask(id)) || !dailyTask)
        return true;
    static const Text typeColumn("param1Type");
    static const Text paramColumn("param1");
    // The cells stay in named locals because the trimmed views below point into their text.
    const Text typeCell = dailyTask->Get(task.taskId, typeColumn);
    const Text paramCell = dailyTask->Get(task.taskId, paramColumn);
    const std::string_view type = Trimmed(typeCell.view());
    const std::string_view param = Trimmed(paramCell.view());
    if (param.empty())
        return true;
    if (chapterTask)
    {
        // For a chapter task only type "1" makes param1 a chapter number; another type sets no
        // condition.
        if (type != "1")
            return true;
        int32_t chapter = 0;
        if (!TryParseInt32(param, chapter))
        {
            // A cell that is no whole number sets no condition.
            LogWarning("ZevHttpWrapper: DailyTask " + task.taskId.str() + ": param1 \"" + std::string(param) +
                       "\" is no chapter; the task counts without a condition");
            return true;
        }
        // With param1 "5", a currentDaGuanIndex of 4 answers false and 5 answers true.
        return state.pveCache->currentDaGuanIndex >= chapter;
    }
    // Here the types are the other way round from chapter tasks: an empty type or "0" makes param1
    // name a general, and other types set no condition.
    if (!type.empty() && type != "0")
        return true;
    // The record alone is not enough, since isWuJiang must be set on it too; a general that is not
    // found answers false.
    const Ref<WuJiangBase> wuJiang = state.wuJCache->ZevFindWuJiangInfo(Text(std::string(param)));
    return wuJiang && wuJiang->isWuJiang;
}

bool ListFlag(const List<bool>& flags, int32_t index)
{
    // The negative test comes before the cast to size_t, which would turn -1 into a huge index.
    // With 3 flags, indexes 0 to 2 are read and 3 answers false.
    if (index < 0 || index >= static_cast<int32_t>(flags.Count()))
        return false;
    return (*flags)[static_cast<std::size_t>(index)];
}
} // namespace

auto HintHooks::Members()
{
    // A new hook has to be added to this list as well, because Clear works through it.
    return ZEV_HOOKS(hasJiangCe);
}

void HintHooks::Clear()
{
    detail::PutHooks<HintHooks>(nullptr);
}

bool HintHooks::RegisterWithEngine()
{
    return ResetWithEngine<HintHooks>("HintHooks");
}

bool ZevHttpWrapper::ZevIsNewActivity(int32_t activityType) const
{
    return ListFlag(newActivities, activityType);
}

bool ZevHttpWrapper::ZevHasMail() const
{
    const Ref<ZevPlayerMailInfo>& info = state.mailCache->mailInfo;
    if (!info)
        return false;
    const Ref<zev::ZevPlayerInfo>& player = state.playerInfo;
    for (const auto& mail : info->mails)
    {
        // Every status other than 2 and 3 goes on to the condition check, including values not
        // named here.
        if (!mail || mail->status == ReadMail || mail->status == TakenMail)
            continue;
        // Type 0 has no condition, 1 compares the player's level and 2 the VIP level. An unknown
        // type never holds. A mail with condType 1 and condValue 10 lights the dot from level 10
        // on.
        const bool holds = mail->condType == 0 || (mail->condType == 1 && LevelReaches(player, mail->condValue)) ||
                           (mail->condType == 2 && player && player->VipLevel >= mail->condValue);
        if (holds)
            return true;
    }
    return false;
}

bool ZevHttpWrapper::ZevHasTask() const
{
    Ref<IResTable> dailyTask; // looked up once, at the first task that needs it
    bool looked = false;
    for (const auto& task : state.taskCache->taskContents)
    {
        // Unfinished and already claimed tasks drop out first, so the table is not looked up for
        // their sake.
        if (!task || task->curTime < task->totalTime || task->clickReward)
            continue;
        // The separate flag remembers that the lookup was done even when it gave no table; testing
        // dailyTask for null would repeat it for each such task.
        if (!looked && NeedsTaskRow(*task))
        {
            dailyTask = DailyTaskTable();
            looked = true;
        }
        if (TaskValid(state, *task, dailyTask.get()))
            return true;
    }
    return false;
}

// Judges only the claim flag and the table condition. Progress is not looked at, so an unfinished
// task can be valid here and still not light the dot in ZevHasTask.
bool ZevHttpWrapper::ZevisValid(const Ref<ZevTaskContent>& task) const
{
    if (!task)
        return false;
    const Ref<IResTable> dailyTask = NeedsTaskRow(*task) ? DailyTaskTable() : nullptr;
    return TaskValid(state, *task, dailyTask.get());
}

bool ZevHttpWrapper::ZevHasLoginReward() const
{
    const Ref<SignInitResp>& sign = state.signCache->signInitResp;
    if (!sign)
        return false;
    const Ref<SignReward> today = sign->TodaySignReward();
    // A missing entry for today does not end the check, because the total reward below can still
    // be claimable.
    if (today && today->signStatus == CanClaim)
        return true;
    return sign->totalSignReward && sign->totalSignReward->status == CanClaim;
}

bool ZevHttpWrapper::ZevHasAlwaysAttack() const
{
    const Ref<ZevAlwaysAttackInfo>& info = state.alwaysAttackCache->alwaysAttackInfo;
    if (!info || !state.sysInfo || !LevelReaches(state.playerInfo, state.sysInfo->unlockLilianLevel))
        return false;
    const Ref<ZevVIPLevelInfo> vip = CurrentVIPLevelInfo(state);
    // A missing VIP row rules out only the attempts clause; a status other than 0 still lights the
    // dot. With alwaysAttackCount 3, a todayCount of 2 leaves an attempt and 3 does not.
    return (vip && info->todayCount < vip->alwaysAttackCount) || info->status != 0;
}

bool ZevHttpWrapper::ZevHasHengSao() const
{
    const Ref<ZevHengSaoInitPB>& pb = state.hengsaoCache->initPb;
    // Both gates must pass, the player's level and the campaign level id. The missing records are
    // tested first because the later operands read through them.
    if (!pb || !state.sysInfo || !LevelReaches(state.playerInfo, state.sysInfo->huodongLevel) ||
        state.CurrentLevelId() < state.sysInfo->huodongLevelId)
        return false;
    return Unlocked(pb->changbanpo) || Unlocked(pb->qixingguan);
}

bool ZevHttpWrapper::ZevHasQunXiong() const
{
    const Ref<ZevQunXiongInitPB>& pb = state.qunxiongCache->initPb;
    if (!pb || !state.sysInfo || !LevelReaches(state.playerInfo, state.sysInfo->unLockQunXiongLevel))
        return false;
    for (const auto& chapter : pb->daGuans)
        if (chapter && chapter->info && !chapter->info->islocked && chapter->info->leaveCount > 0)
            return true;
    return false;
}

bool ZevHttpWrapper::ZevHasMoWang() const
{
    const Ref<ZevMoWangResp>& resp = state.moWangCache->resp;
    return resp && state.sysInfo && LevelReaches(state.playerInfo, state.sysInfo->unlockMoWangLevel) && resp->timesup &&
           resp->leaveCount > 0;
}

bool ZevHttpWrapper::ZevHasXianRen() const
{
    const Ref<XianRenResp>& resp = state.xianRenCache->resp;
    return resp && state.sysInfo && LevelReaches(state.playerInfo, state.sysInfo->unlockXianRenLevel) &&
           resp->timesup && resp->leaveCount > 0;
}

bool ZevHttpWrapper::ZevHasHuBao() const
{
    const Ref<ZevHuBaoResp>& resp = state.huBaoCache->resp;
    if (!resp || !state.sysInfo || !LevelReaches(state.playerInfo, state.sysInfo->unLockHuBaoLevel))
        return false;
    // One finished escort is enough, whatever the state of the others.
    for (const auto& item : resp->items)
        if (item && item->status == EscortDone)
            return true;
    return false;
}

bool ZevHttpWrapper::ZevHasTongTian() const
{
    const Ref<ZevTongTianInfo>& info = state.tongTianCache->info;
    if (!info)
        return false;
    // A climb under way lights the dot whatever the level.
    if (info->isStarted && !info->isGameOver)
        return true;
    const Ref<ZevVIPLevelInfo> vip = CurrentVIPLevelInfo(state);
    // Widening to 64 bits before subtracting keeps extreme 32-bit counts from overflowing. A
    // tongTianCount of 3 with todayCount 2 leaves 1 and passes; a todayCount of 3 leaves 0 and
    // fails.
    return vip && static_cast<int64_t>(vip->tongTianCount) - info->todayCount > 0 && state.sysInfo &&
           LevelReaches(state.playerInfo, state.sysInfo->unlockTongTianLevel);
}

bool ZevHttpWrapper::ZevHasExplore() const
{
    const Ref<ZevInitExploreResp>& init = state.exploreCache->resp;
    if (!init || !init->resp || !state.sysInfo)
        return false;
    // Status and countdown must agree: a finished status with time still left does not light the
    // dot.
    return LevelReaches(state.playerInfo, state.sysInfo->unlockExploreLevel) &&
           state.CurrentLevelId() >= state.sysInfo->unlockExploreLevelId && init->resp->status == ExploreDone &&
           init->resp->leaveTime <= 0;
}

bool ZevHttpWrapper::ZevHasPVP() const
{
    const Ref<ZevPVPInfo>& info = state.pvpCache->pvpInfo;
    if (!info || !state.playerInfo || !state.sysInfo)
        return false;
    // Here a countdown of exactly 0 has run out, unlike in ZevHasLookFor, where it must be
    // negative.
    return info->leaveCount > 0 && info->nextFightTime <= 0 &&
           state.playerInfo->Level >= state.sysInfo->unlockPvpLadderLevel &&
           state.CurrentLevelId() >= state.sysInfo->unlockPvpLadderLevelId;
}

bool ZevHttpWrapper::ZevHasWangZhe() const
{
    const Ref<ZevWangZhePB>& pb = state.wangZheCache->wangZheInfo;
    if (!pb || !pb->info || !state.playerInfo || !state.sysInfo)
        return false;
    return state.playerInfo->Level >= state.sysInfo->unlockWangZheLevel && pb->info->leaveCount > 0 &&
           pb->info->nextFightTime <= 0;
}

bool ZevHttpWrapper::ZevHasZhaoXiang() const
{
    if (!state.sysInfo)
        return false;
    for (const Text& name : state.sysInfo->showWuJiangs)
    {
        const Ref<WuJiangBase> wuJiang = state.wuJCache->ZevFindWuJiangInfo(name);
        // Requiring soulRescruit above 0 matters, because with a cost of 0 a soulCount of 0 would
        // pass the last comparison. With a cost of 30, 29 souls answer false and 30 answer true.
        if (wuJiang && !wuJiang->isWuJiang && wuJiang->soulRescruit > 0 && wuJiang->soulCount >= wuJiang->soulRescruit)
            return true;
    }
    return false;
}

bool ZevHttpWrapper::ZevHasLookFor() const
{
    if (!lookForInit)
        return false;
    // A countdown of exactly 0 has not run out yet for these two.
    if (lookForInit->isFree || lookForInit->nextFreeTime < 0)
        return true;
    // The silver draw also needs a free draw left, so silverFreeCount 0 answers false even when
    // the countdown is negative.
    if (lookForInit->isSilverFree || lookForInit->nextSilverFreeTime < 0)
        return lookForInit->silverFreeCount > 0;
    return false;
}

// Short-circuiting means later checks may not run, which is harmless since each only reads.
// ZevHasExplore, ZevHasPVP and ZevHasWangZhe are not part of this sum.
bool ZevHttpWrapper::ZevHasHuoDong() const
{
    // In this order, stopping at the first true answer.
    return ZevHasHengSao() || ZevHasQunXiong() || ZevHasMoWang() || ZevHasXianRen() || ZevHasAlwaysAttack() ||
           ZevHasHuBao() || ZevHasTongTian();
}

bool ZevHttpWrapper::ZevHasJiangCe() const
{
    // The hook is tested before the call because it may be empty, which answers false.
    return HintHooks::hasJiangCe && HintHooks::hasJiangCe();
}

bool ZevHttpWrapper::ZevHasBox() const
{
    for (const auto& item : state.wuJCache->packageItems)
        if (item && item->count > 0 && item->itemId.view().starts_with("box_"))
            return true;
    return false;
}

bool ZevHttpWrapper::ZevHuntSoulHint() const
{
    const ZevPayCache& pay = *state.payCache;
    // Either record can light the hint alone, and a missing one does not block the other. The free
    // time must be negative, so exactly 0 still waits.
    return (pay.huntHorseInitResp && pay.huntHorseInitResp->nextFreeTime < 0) ||
           (pay.huntSoulInitResp && pay.huntSoulInitResp->nextFreeTime < 0);
}

bool ZevHttpWrapper::ZevTherionFeedLow() const
{
    return therionBossHintInfo && therionBossHintInfo->feedNum < 1;
}

bool ZevHttpWrapper::ZevShowTherionHint() const
{
    if (!therionBossHintInfo)
        return false;
    for (const auto& boss : therionBossHintInfo->simpleInfo)
    {
        if (!boss)
            continue;
        // A boss with a non-zero status is judged by feeding alone: feedNum 74 answers true, while
        // 75 moves on to the next boss without looking at its activation material. One feedNum
        // serves the whole list.
        if (boss->status != 0)
        {
            if (therionBossHintInfo->feedNum < FedTherionLimit)
                return true;
            continue;
        }
        const Ref<ZevTherionBossActiveTips>& tip = boss->activeTip;
        // Only a tip with an empty trigger counts, and the package must hold the full needCount:
        // with 10 needed, 9 do not light the hint.
        if (tip && tip->trigger.view().empty() && tip->activeMat &&
            ZevGetPackageItemNum(tip->activeMat->name) >= tip->activeMat->needCount)
            return true;
    }
    return false;
}

bool ZevHttpWrapper::ZevShowVIP() const
{
    return state.playerInfo && state.playerInfo->VipLevel > 0;
}
} // namespace zev

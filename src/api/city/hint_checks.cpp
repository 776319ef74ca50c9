// The red dots and mode predicates: side-effect free reads of the caches at the moment of the call. A clause whose
// record, list or VIP row is absent answers false; nothing here fails or shows anything.

#include "api/city/hint_checks.h"

#include "api/city/inventory_api.h"
#include "api/facade_fields.h"
#include "api/zev_http_wrapper.h"
#include "core/hook_registry.h"
#include "core/parse.h"
#include "engine/base/log.h"
#include "gamedata/state/sys_info_rules.h"
#include "gamedata/tables/localization_helper.h"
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
#include <unordered_map>

namespace zev
{
namespace
{
// Mail in either of these two states no longer lights the dot; any other status counts as waiting.
constexpr int32_t ReadMail = 2;
constexpr int32_t TakenMail = 3;
// Shared by today's sign-in reward and the total reward, either of which lights the dot in this
// state.
constexpr int32_t CanClaim = 1;
constexpr int32_t EscortDone = 2;
constexpr int32_t ExploreDone = 1;
// An exclusive bound on feedNum: 74 still lights the hint for a boss whose status is nonzero, 75
// does not.
constexpr int32_t FedTherionLimit = 75;

// The result points into the cell's own characters, so it must not outlive the text it was cut
// from.
std::string_view Trimmed(std::string_view cell)
{
    constexpr std::string_view blanks = " \t\r\n";
    const std::size_t first = cell.find_first_not_of(blanks);
    // A blank cell has to leave here, because substr throws when its start lies past the end.
    if (first == std::string_view::npos)
        return {};
    // Last minus first plus one is the length: in " 12 " the ends are 1 and 2, so two characters
    // are kept.
    return cell.substr(first, cell.find_last_not_of(blanks) - first + 1);
}

// Whether the player's level (or VIP level) reaches `need`; no player record answers false.
bool LevelReaches(const Ref<ZevPlayerInfo>& player, int32_t need)
{
    // Equality counts: level 30 meets a need of 30. Only Level is compared here; ZevHasMail tests
    // VipLevel itself.
    return player && player->Level >= need;
}

// A chapter without its info record counts as closed, and so does an open one whose leaveCount is
// 0.
bool Unlocked(const Ref<ZevHengSaoDaGuanAll>& chapter)
{
    return chapter && chapter->info && !chapter->info->islocked && chapter->info->leaveCount > 0;
}

// Matches by prefix and exact case: "chapter3" and "completeguanka5" both count, and so does a
// bare "chapter".
bool IsChapterTask(std::string_view id)
{
    return id.starts_with("completeguanka") || id.starts_with("chapter");
}

bool IsLieZhuanTask(std::string_view id)
{
    return id.starts_with("liezhuan");
}

// Spares the table lookup for tasks whose answer cannot depend on a row. It has to stay in step
// with the early returns of TaskValid: a prefix added there but not here would reach it with a
// null table and pass without a condition.
bool NeedsTaskRow(const ZevTaskContent& task)
{
    return !task.clickReward && (IsChapterTask(task.taskId.view()) || IsLieZhuanTask(task.taskId.view()));
}

Ref<IResTable> DailyTaskTable()
{
    // Only the name is kept between calls. The table is asked for each time, so a newly loaded one
    // is noticed.
    static const Text name("DailyTask");
    return ResTableContainer::GetTable(name);
}

// What a "DailyTask" row asks of a chapter or biography task, read from its cells once.
struct TaskRule
{
    enum class Kind
    {
        None,       // no condition
        Chapter,    // the current chapter reaches `chapter`
        BadChapter, // a chapter cell that is no whole number (`param`): no condition, logged each time
        General,    // the general `general` is owned
    };
    // The default sets no condition, so each early return of ReadTaskRule leaves the task valid.
    Kind kind = Kind::None;
    // Read only under Kind::Chapter.
    int32_t chapter = 0;
    Text general;
    // Filled only for BadChapter, to quote the cell in the warning.
    std::string param;
};

// Turns the row's two cells into one rule. For "chapter3" with type "1" and param1 " 12 " the
// result is Kind::Chapter with chapter 12; for a "liezhuan" id with a blank type, param1 is taken
// as the general's name. The id must have passed one of the two prefix tests, since whatever is no
// chapter task is read as a biography task.
TaskRule ReadTaskRule(const Text& taskId, const IResTable& dailyTask)
{
    static const Text typeColumn("param1Type");
    static const Text paramColumn("param1");
    // Both cells stay in locals because the trimmed views below point into them.
    const Text typeCell = dailyTask.Get(taskId, typeColumn);
    const Text paramCell = dailyTask.Get(taskId, paramColumn);
    const std::string_view type = Trimmed(typeCell.view());
    const std::string_view param = Trimmed(paramCell.view());
    TaskRule rule;
    if (param.empty())
        return rule;
    if (IsChapterTask(taskId.view()))
    {
        // The type must be exactly "1" here; even a blank one sets no condition, unlike for
        // biographies.
        if (type != "1")
            return rule;
        if (TryParseInt32(param, rule.chapter))
            rule.kind = TaskRule::Kind::Chapter;
        else
        {
            rule.kind = TaskRule::Kind::BadChapter;
            // Copied into a string, as the view's cell is gone once this function returns.
            rule.param = std::string(param);
        }
        return rule;
    }
    // For a biography task a blank type means the same as "0"; any other type sets no condition.
    if (!type.empty() && type != "0")
        return rule;
    rule.kind = TaskRule::Kind::General;
    rule.general = Text(std::string(param));
    return rule;
}

// The rules read so far, by task id, for one "DailyTask" table object in one cell language: a table loaded
// anew or a language switched starts them afresh.
class TaskRules final
{
public:
    // Hands out the one shared cache, emptied first when the table object or the language differs
    // from those it was filled under. A rule obtained through Of is valid only until a later call
    // here clears the map, so it should be used at once and not stored.
    static TaskRules& For(const Ref<IResTable>& table)
    {
        static TaskRules rules;
        const Text& language = LocalizationHelper::getLanguage();
        // Locking compares against a living object: an expired table gives null, so a new table
        // that happens to land on the old address is not mistaken for it.
        if (rules.table.lock() != table || rules.language != language)
        {
            rules.table = table;
            rules.language = language;
            rules.byId.clear();
        }
        return rules;
    }

    // Reads a row at the first request for its task id and keeps the outcome, None and BadChapter
    // included. The returned reference survives later inserts, because unordered_map does not move
    // its elements when it grows.
    const TaskRule& Of(const Text& taskId, const IResTable& dailyTask)
    {
        const auto it = byId.find(taskId);
        if (it != byId.end())
            return it->second;
        return byId.emplace(taskId, ReadTaskRule(taskId, dailyTask)).first->second;
    }

private:
    // Weak, so that the cache does not keep a replaced table alive.
    std::weak_ptr<IResTable> table;
    Text language;
    std::unordered_map<Text, TaskRule> byId;
};

// The task's "DailyTask" condition; without the table (or its row, or a cell) there is none.
bool TaskValid(const PlayerState& state, const ZevTaskContent& task, const Ref<IResTable>& dailyTask,
               TaskRules* rules)
{
    if (task.clickReward)
        return false;
    const std::string_view id = task.taskId.view();
    // Ids outside both prefixes have nothing to look up. A null table or cache also leaves here,
    // which is what allows the dereferences below.
    if ((!IsChapterTask(id) && !IsLieZhuanTask(id)) || !dailyTask || !rules)
        return true;
    const TaskRule& rule = rules->Of(task.taskId, *dailyTask);
    switch (rule.kind)
    {
    case TaskRule::Kind::None: return true;
    // Inclusive: with a rule of 12, index 12 passes and 11 does not.
    case TaskRule::Kind::Chapter: return state.pveCache->currentDaGuanIndex >= rule.chapter;
    case TaskRule::Kind::BadChapter:
        // A cell that is no whole number sets no condition.
        LogWarning("ZevHttpWrapper: DailyTask " + task.taskId.str() + ": param1 \"" + rule.param +
                   "\" is no chapter; the task counts without a condition");
        return true;
    case TaskRule::Kind::General:
    {
        const Ref<WuJiangBase> wuJiang = state.wuJCache->ZevFindWuJiangInfo(rule.general);
        // A record alone does not mean the general is owned: ZevHasZhaoXiang works on records
        // whose isWuJiang is false.
        return wuJiang && wuJiang->isWuJiang;
    }
    }
    // Each listed kind returns inside the switch, so this is reached only by a value outside the
    // enum.
    return true;
}

// An index outside the list answers false: with three flags, 0 to 2 are read, while -1 and 3 give
// false.
bool ListFlag(const List<bool>& flags, int32_t index)
{
    if (index < 0 || index >= static_cast<int32_t>(flags.Count()))
        return false;
    // The cast relies on the negative test above; -1 would otherwise become a huge index.
    return (*flags)[static_cast<std::size_t>(index)];
}
} // namespace

// The return type is deduced, so this body has to stand before any code that calls it.
auto HintHooks::Members()
{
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

// The activity type is itself the index into the flag list.
bool ZevIsNewActivity(const ZevHttpWrapper& facade, int32_t activityType)
{
    return ListFlag(FacadeFields(facade).newActivities, activityType);
}

// Lights at the first waiting mail whose condition the player meets. A condType of 0 asks for
// nothing, 1 for a player level and 2 for a VIP level; mail of any other type never lights it.
// With condType 2 and condValue 3, VipLevel 3 is enough.
bool ZevHasMail(const ZevHttpWrapper& facade)
{
    const PlayerState& state = FacadeState(facade);
    // Here and in the checks below, the caches hanging off PlayerState are dereferenced untested
    // and must exist; the replies inside them may be null.
    const Ref<ZevPlayerMailInfo>& info = state.mailCache->mailInfo;
    if (!info)
        return false;
    const Ref<zev::ZevPlayerInfo>& player = state.playerInfo;
    for (const auto& mail : info->mails)
    {
        if (!mail || mail->status == ReadMail || mail->status == TakenMail)
            continue;
        const bool holds = mail->condType == 0 || (mail->condType == 1 && LevelReaches(player, mail->condValue)) ||
                           (mail->condType == 2 && player && player->VipLevel >= mail->condValue);
        if (holds)
            return true;
    }
    return false;
}

// Looks for the first finished, unclicked task that passes TaskValid. Progress of 5 out of 5
// counts as finished.
bool ZevHasTask(const ZevHttpWrapper& facade)
{
    const PlayerState& state = FacadeState(facade);
    Ref<IResTable> dailyTask; // looked up once, at the first task that needs it
    TaskRules* rules = nullptr;
    bool looked = false;
    for (const auto& task : state.taskCache->taskContents)
    {
        if (!task || task->curTime < task->totalTime || task->clickReward)
            continue;
        // The flag records the attempt rather than its success, so a missing table is not asked
        // for again at each later task. Tasks that come before the lookup pass null, which
        // TaskValid accepts because it needs no row for them.
        if (!looked && NeedsTaskRow(*task))
        {
            dailyTask = DailyTaskTable();
            rules = dailyTask ? &TaskRules::For(dailyTask) : nullptr;
            looked = true;
        }
        if (TaskValid(state, *task, dailyTask, rules))
            return true;
    }
    return false;
}

// Applies the same condition as ZevHasTask to one task but does not compare curTime with
// totalTime, so the caller has to check progress itself.
bool ZevisValid(const ZevHttpWrapper& facade, const Ref<ZevTaskContent>& task)
{
    const PlayerState& state = FacadeState(facade);
    if (!task)
        return false;
    const Ref<IResTable> dailyTask = NeedsTaskRow(*task) ? DailyTaskTable() : nullptr;
    return TaskValid(state, *task, dailyTask, dailyTask ? &TaskRules::For(dailyTask) : nullptr);
}

bool ZevHasLoginReward(const ZevHttpWrapper& facade)
{
    const PlayerState& state = FacadeState(facade);
    const Ref<SignInitResp>& sign = state.signCache->signInitResp;
    if (!sign)
        return false;
    // A missing entry for today does not end the check; the total reward can still light the dot.
    const Ref<SignReward> today = sign->TodaySignReward();
    if (today && today->signStatus == CanClaim)
        return true;
    return sign->totalSignReward && sign->totalSignReward->status == CanClaim;
}

bool ZevHasAlwaysAttack(const ZevHttpWrapper& facade)
{
    const PlayerState& state = FacadeState(facade);
    const Ref<ZevAlwaysAttackInfo>& info = state.alwaysAttackCache->alwaysAttackInfo;
    // The order matters: sysInfo is tested before its field is read for the level, as in the
    // checks below.
    if (!info || !state.sysInfo || !LevelReaches(state.playerInfo, state.sysInfo->unlockLilianLevel))
        return false;
    const Ref<ZevVIPLevelInfo> vip = CurrentVIPLevelInfo(state);
    // A nonzero status lights the dot even without a VIP row or with the day's count used up. For
    // example, todayCount 2 against a limit of 3 lights it, while 3 against 3 leaves the answer to
    // status.
    return (vip && info->todayCount < vip->alwaysAttackCount) || info->status != 0;
}

// Player level and current level id must both reach their sysInfo thresholds; after that, one of
// the two chapters being open with attempts left is enough.
bool ZevHasHengSao(const ZevHttpWrapper& facade)
{
    const PlayerState& state = FacadeState(facade);
    const Ref<ZevHengSaoInitPB>& pb = state.hengsaoCache->initPb;
    if (!pb || !state.sysInfo || !LevelReaches(state.playerInfo, state.sysInfo->huodongLevel) ||
        state.CurrentLevelId() < state.sysInfo->huodongLevelId)
        return false;
    return Unlocked(pb->changbanpo) || Unlocked(pb->qixingguan);
}

// Gated by player level alone, with no level id as in ZevHasHengSao. Null entries in the chapter
// list are passed over.
bool ZevHasQunXiong(const ZevHttpWrapper& facade)
{
    const PlayerState& state = FacadeState(facade);
    const Ref<ZevQunXiongInitPB>& pb = state.qunxiongCache->initPb;
    if (!pb || !state.sysInfo || !LevelReaches(state.playerInfo, state.sysInfo->unLockQunXiongLevel))
        return false;
    for (const auto& chapter : pb->daGuans)
        if (chapter && chapter->info && !chapter->info->islocked && chapter->info->leaveCount > 0)
            return true;
    return false;
}

// Needs timesup set as well as a leaveCount above 0; either one alone leaves the dot dark.
bool ZevHasMoWang(const ZevHttpWrapper& facade)
{
    const PlayerState& state = FacadeState(facade);
    const Ref<ZevMoWangResp>& resp = state.moWangCache->resp;
    return resp && state.sysInfo && LevelReaches(state.playerInfo, state.sysInfo->unlockMoWangLevel) && resp->timesup &&
           resp->leaveCount > 0;
}

// The same test as ZevHasMoWang, on its own reply and its own unlock level.
bool ZevHasXianRen(const ZevHttpWrapper& facade)
{
    const PlayerState& state = FacadeState(facade);
    const Ref<XianRenResp>& resp = state.xianRenCache->resp;
    return resp && state.sysInfo && LevelReaches(state.playerInfo, state.sysInfo->unlockXianRenLevel) &&
           resp->timesup && resp->leaveCount > 0;
}

bool ZevHasHuBao(const ZevHttpWrapper& facade)
{
    const PlayerState& state = FacadeState(facade);
    const Ref<ZevHuBaoResp>& resp = state.huBaoCache->resp;
    if (!resp || !state.sysInfo || !LevelReaches(state.playerInfo, state.sysInfo->unLockHuBaoLevel))
        return false;
    // One item in the finished state is enough, whatever the others show.
    for (const auto& item : resp->items)
        if (item && item->status == EscortDone)
            return true;
    return false;
}

bool ZevHasTongTian(const ZevHttpWrapper& facade)
{
    const PlayerState& state = FacadeState(facade);
    const Ref<ZevTongTianInfo>& info = state.tongTianCache->info;
    if (!info)
        return false;
    // A climb under way lights the dot whatever the level.
    if (info->isStarted && !info->isGameOver)
        return true;
    const Ref<ZevVIPLevelInfo> vip = CurrentVIPLevelInfo(state);
    // The cast makes the subtraction 64-bit, so extreme 32-bit counts cannot overflow. A limit of
    // 3 with todayCount 2 leaves 1 and can light the dot; with todayCount 3 it leaves 0 and
    // cannot.
    return vip && static_cast<int64_t>(vip->tongTianCount) - info->todayCount > 0 && state.sysInfo &&
           LevelReaches(state.playerInfo, state.sysInfo->unlockTongTianLevel);
}

bool ZevHasExplore(const ZevHttpWrapper& facade)
{
    const PlayerState& state = FacadeState(facade);
    const Ref<ZevInitExploreResp>& init = state.exploreCache->resp;
    if (!init || !init->resp || !state.sysInfo)
        return false;
    // A leaveTime of exactly 0 already counts as run out, unlike the countdowns in ZevHasLookFor.
    return LevelReaches(state.playerInfo, state.sysInfo->unlockExploreLevel) &&
           state.CurrentLevelId() >= state.sysInfo->unlockExploreLevelId && init->resp->status == ExploreDone &&
           init->resp->leaveTime <= 0;
}

bool ZevHasPVP(const ZevHttpWrapper& facade)
{
    const PlayerState& state = FacadeState(facade);
    const Ref<ZevPVPInfo>& info = state.pvpCache->pvpInfo;
    if (!info || !state.playerInfo || !state.sysInfo)
        return false;
    // Attempts left, no wait before the next fight, and both unlock thresholds must hold together;
    // a wait of 0 is no wait.
    return info->leaveCount > 0 && info->nextFightTime <= 0 &&
           state.playerInfo->Level >= state.sysInfo->unlockPvpLadderLevel &&
           state.CurrentLevelId() >= state.sysInfo->unlockPvpLadderLevelId;
}

bool ZevHasWangZhe(const ZevHttpWrapper& facade)
{
    const PlayerState& state = FacadeState(facade);
    const Ref<ZevWangZhePB>& pb = state.wangZheCache->wangZheInfo;
    if (!pb || !pb->info || !state.playerInfo || !state.sysInfo)
        return false;
    // The same idea as ZevHasPVP, but without a level id threshold.
    return state.playerInfo->Level >= state.sysInfo->unlockWangZheLevel && pb->info->leaveCount > 0 &&
           pb->info->nextFightTime <= 0;
}

bool ZevHasZhaoXiang(const ZevHttpWrapper& facade)
{
    const PlayerState& state = FacadeState(facade);
    if (!state.sysInfo)
        return false;
    for (const Text& name : state.sysInfo->showWuJiangs)
    {
        const Ref<WuJiangBase> wuJiang = state.wuJCache->ZevFindWuJiangInfo(name);
        // Lights for a listed general that is not owned yet but has enough souls, such as 30 of
        // 30. A soulRescruit of 0 is ruled out first, since a soulCount of 0 would otherwise
        // satisfy it.
        if (wuJiang && !wuJiang->isWuJiang && wuJiang->soulRescruit > 0 && wuJiang->soulCount >= wuJiang->soulRescruit)
            return true;
    }
    return false;
}

bool ZevHasLookFor(const ZevHttpWrapper& facade)
{
    if (!FacadeFields(facade).lookForInit)
        return false;
    // A countdown of exactly 0 has not run out yet for these two.
    if (FacadeFields(facade).lookForInit->isFree || FacadeFields(facade).lookForInit->nextFreeTime < 0)
        return true;
    // Reached only when the first pair gave nothing. From here silverFreeCount decides alone: a
    // countdown of -1 with a count of 0 still answers false.
    if (FacadeFields(facade).lookForInit->isSilverFree || FacadeFields(facade).lookForInit->nextSilverFreeTime < 0)
        return FacadeFields(facade).lookForInit->silverFreeCount > 0;
    return false;
}

// ZevHasExplore, ZevHasPVP and ZevHasWangZhe are not part of this answer and have to be asked
// separately.
bool ZevHasHuoDong(const ZevHttpWrapper& facade)
{
    // In this order, stopping at the first true answer.
    return ZevHasHengSao(facade) || ZevHasQunXiong(facade) || ZevHasMoWang(facade) || ZevHasXianRen(facade) ||
           ZevHasAlwaysAttack(facade) || ZevHasHuBao(facade) || ZevHasTongTian(facade);
}

bool ZevHasJiangCe(const ZevHttpWrapper& /*facade*/)
{
    // The generals' layer answers for its own cards.
    return HintHooks::hasJiangCe();
}

bool ZevHasBox(const ZevHttpWrapper& facade)
{
    const PlayerState& state = FacadeState(facade);
    // An entry whose count is 0 does not light the dot, even though it is in the list.
    for (const auto& item : state.wuJCache->packageItems)
        if (item && item->count > 0 && item->itemId.view().starts_with("box_"))
            return true;
    return false;
}

bool ZevHuntSoulHint(const ZevHttpWrapper& facade)
{
    const PlayerState& state = FacadeState(facade);
    const ZevPayCache& pay = *state.payCache;
    // Either countdown is enough, but it must be below 0; at exactly 0 the hint stays dark.
    return (pay.huntHorseInitResp && pay.huntHorseInitResp->nextFreeTime < 0) ||
           (pay.huntSoulInitResp && pay.huntSoulInitResp->nextFreeTime < 0);
}

// Without the hint info the answer is false, so "not low" can also mean "not known yet".
bool ZevTherionFeedLow(const ZevHttpWrapper& facade)
{
    return FacadeFields(facade).therionBossHintInfo && FacadeFields(facade).therionBossHintInfo->feedNum < 1;
}

// A boss lights the hint in one of two ways, chosen by its status: a nonzero status looks at the
// feed count, and status 0 looks at whether the bag holds the material its tip asks for. The first
// boss that qualifies ends the search.
bool ZevShowTherionHint(const ZevHttpWrapper& facade)
{
    if (!FacadeFields(facade).therionBossHintInfo)
        return false;
    for (const auto& boss : FacadeFields(facade).therionBossHintInfo->simpleInfo)
    {
        if (!boss)
            continue;
        if (boss->status != 0)
        {
            if (FacadeFields(facade).therionBossHintInfo->feedNum < FedTherionLimit)
                return true;
            // A fed-up boss must not fall through to the material test, which is for status 0
            // only.
            continue;
        }
        const Ref<ZevTherionBossActiveTips>& tip = boss->activeTip;
        // The tip counts only while its trigger is empty. The material is tested for null before
        // its name is used, and the exact amount suffices: 10 in the bag meets a needCount of 10.
        if (tip && tip->trigger.view().empty() && tip->activeMat &&
            ZevGetPackageItemNum(facade, tip->activeMat->name) >= tip->activeMat->needCount)
            return true;
    }
    return false;
}

bool ZevShowVIP(const ZevHttpWrapper& facade)
{
    const PlayerState& state = FacadeState(facade);
    return state.playerInfo && state.playerInfo->VipLevel > 0;
}

// Initialising this constant runs the registration during static initialisation, so no other code
// has to call it.
const bool HintHooks::resetWithEngine = RegisterWithEngine();
} // namespace zev

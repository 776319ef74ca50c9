/*
 * Answers the dev server's legion requests: browsing, applying and joining, founding, settings,
 * duties, dismissal and leaving. RegisterLegionHandlers binds the requests to the functions here;
 * a status waiting in LegionStatuses may answer first, otherwise WithLegions runs the function
 * with a Legions object that carries the caller's state and the stores. Functions that act inside
 * a legion start with Own, which ties the request's armyId to the caller's membership, and check
 * his duty before they write. A store error normally ends the request as a Result error, while a
 * refusal is an ordinary reply with a status.
 */
#include "devserver/legion/legion_handlers.h"

#include "devserver/legion/legion_replies.h"
#include "devserver/legion/legion_store.h"
#include "devserver/server/handler_table.h"
#include "devserver/server/player_scope.h"
#include "devserver/server/wire.h"
#include "devserver/store/account_store.h"
#include "devserver/store/player_store.h"
#include "engine/base/log.h"
#include "protocol/messages/legion.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/social.h"
#include "protocol/messages/sys_info.h"
#include "protocol/requests/legion.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <type_traits>
#include <utility>

namespace zev::devserver
{
namespace
{
// Duties are stored, compared and sent as these protocol strings, so a member record's duty goes
// into a reply without any mapping.
constexpr std::string_view Chief = ZevMemberType::DUTY_CHIEF;
constexpr std::string_view SubChief = ZevMemberType::DUTY_SUBCHIEF;
constexpr std::string_view Soldier = ZevMemberType::DUTY_SOLDIER;

// The log's day ("2026-12-29") and time ("14:05"), in UTC.
std::pair<std::string, std::string> DayAndTime(int64_t nowMs)
{
    // Whole seconds are enough, as the log shows minutes: 90,061,000 ms becomes 90,061 s, which
    // gives "1970-01-02" and "01:01".
    const auto now = static_cast<std::time_t>(nowMs / 1000);
    std::tm parts{};
    // gmtime_r fills the local `parts`, whereas plain gmtime would share one static buffer between
    // threads.
    gmtime_r(&now, &parts);
    // The day takes 10 characters and the time 5, each plus the terminator, so a longer format
    // needs larger buffers.
    char day[16];
    char time[8];
    std::strftime(day, sizeof day, "%Y-%m-%d", &parts);
    std::strftime(time, sizeof time, "%H:%M", &parts);
    return {day, time};
}

// The member cap is worked out from the level and not stored. Level 1 gives BaseMembers, and level
// 3 gives BaseMembers plus twice MembersPerLevel. Join, Approve and the replies share this
// formula, so the cap a client sees is the one enforced.
int32_t MaxMember(const LegionRecord& legion)
{
    return LegionRules::BaseMembers + (legion.level - 1) * LegionRules::MembersPerLevel;
}

// Sub-chiefs count as leaders here. Steps reserved for the chief, such as Appoint and Demote,
// compare with Chief directly instead.
bool IsLeader(std::string_view duty)
{
    return duty == Chief || duty == SubChief;
}

// Everything a handler reads, for the calling player in his zone.
class Legions
{
public:
    // The parameter `self` is moved from before the store is built, so the zone has to be read
    // through `this->self`. This also needs `self` declared ahead of `store`, because members are
    // initialised in declaration order whatever the list says.
    explicit Legions(RequestContext& context, PlayerScope self)
        : context(context), self(std::move(self)), store(context.database, this->self.zone), players(context.database)
    {
    }

    // A reference, so a Legions object must not outlive the request it was made for.
    RequestContext& context;
    // The caller's state for this request. A change to it, such as the gold spent in Create, lasts
    // only once self.Save has run.
    PlayerScope self;
    LegionStore store;
    PlayerStore players;

    // Gives a default PlayerState for an account that cannot be loaded, so lists of members and
    // applicants still show a row for it instead of failing.
    PlayerState PlayerOf(int64_t accountId)
    {
        // The caller's own state is already at hand and may hold changes that are not saved yet,
        // so it is preferred over a fresh load.
        if (accountId == self.accountId)
            return self.state;
        auto state = players.Load(accountId, self.zone);
        return state ? *state : PlayerState{};
    }

    Ref<ZevLegionMember> Member(const LegionMemberRecord& record)
    {
        return MakeLegionMember(store, players, self, record);
    }

    // Builds the full view of a legion for its members. It counts members and applicants from the
    // store at call time but takes the other values from the record passed in, so a handler can
    // pass its edited copy and answer with the new settings.
    Result<Ref<ZevLegionInfo>> Info(const LegionRecord& legion)
    {
        auto members = store.Members(legion.id);
        if (!members)
            return members.error();
        auto applicants = store.Applicants(legion.id);
        if (!applicants)
            return applicants.error();
        auto info = MakeRef<ZevLegionInfo>();
        info->id = legion.id;
        info->name = Text(legion.name);
        info->flag = Text(legion.flag);
        info->member = static_cast<int32_t>(members->size());
        info->maxMember = MaxMember(legion);
        info->needLevel = legion.needLevel;
        info->level = legion.level;
        info->maxLevel = LegionRules::MaxLevel;
        info->currentExp = legion.exp;
        // The experience needed grows with the level: level 3 asks for 3 * ExpPerLevel. At
        // MaxLevel there is no next step, and 0 is sent.
        info->nextExp = legion.level < LegionRules::MaxLevel ? legion.level * LegionRules::ExpPerLevel : 0;
        info->declaration = Text(legion.declaration);
        info->hasApply = !applicants->empty();
        info->hasSendMail = legion.mailSent;
        info->addLegionCond = legion.addCond;
        info->dailyLimitExp = LegionRules::DailyLimitExp;
        info->donate1SilverCount = LegionRules::Donate1Silver;
        info->donate1Val = LegionRules::Donate1Val;
        info->donate1Exp = LegionRules::Donate1Exp;
        info->donate2SilverCount = LegionRules::Donate2Silver;
        info->donate2Val = LegionRules::Donate2Val;
        info->donate2Exp = LegionRules::Donate2Exp;
        info->donate3GoldCount = LegionRules::Donate3Gold;
        info->donate3Val = LegionRules::Donate3Val;
        info->donate3Exp = LegionRules::Donate3Exp;
        return info;
    }

    // The short form of a legion used in lists. Each call reads the member list, and the chief's
    // state too unless he is the caller, so listing many legions costs several store reads per
    // legion.
    Result<Ref<ZevLegion>> Entry(const LegionRecord& legion)
    {
        auto members = store.Members(legion.id);
        if (!members)
            return members.error();
        auto entry = MakeRef<ZevLegion>();
        entry->id = legion.id;
        entry->name = Text(legion.name);
        entry->level = legion.level;
        entry->member = static_cast<int32_t>(members->size());
        entry->maxMember = MaxMember(legion);
        // Set beforehand so that a legion in which no member holds the chief's duty still sends
        // empty text for both fields.
        entry->cheifId = Text("");
        entry->cheifName = Text("");
        for (const LegionMemberRecord& m : *members)
            if (m.duty == Chief)
            {
                entry->cheifId = Text(PlayerIdOf(m.accountId));
                entry->cheifName = Text(PlayerOf(m.accountId).nickName);
            }
        return entry;
    }

    // Wraps Entry and adds what a player needs before applying: the required level, the joining
    // condition, the flag and the declaration.
    Result<Ref<ZevLegionDetail>> Detail(const LegionRecord& legion)
    {
        auto entry = Entry(legion);
        if (!entry)
            return entry.error();
        auto detail = MakeRef<ZevLegionDetail>();
        detail->legion = *entry;
        detail->needLevel = legion.needLevel;
        detail->cond = legion.addCond;
        detail->flag = Text(legion.flag);
        detail->declaration = Text(legion.declaration);
        return detail;
    }

    /// The caller's application state.
    Result<Ref<ZevAddLegionInfo>> Applications()
    {
        auto applied = store.AppliedIds(self.accountId);
        if (!applied)
            return applied.error();
        auto own = store.LegionOf(self.accountId);
        if (!own)
            return own.error();
        auto info = MakeRef<ZevAddLegionInfo>();
        info->maxApplyCount = LegionRules::MaxApplyCount;
        for (int32_t id : *applied)
            info->appliedIds.Add(id);
        // A legionId of 0 tells the client that the caller belongs to no legion.
        info->legionId = own->value_or(0);
        info->legionName = Text("");
        // The name is an extra: if the lookup fails or finds nothing it stays empty and the reply
        // still goes out, unlike the reads above, whose errors end the request.
        if (*own)
            if (auto legion = store.Find(**own); legion && *legion)
                info->legionName = Text((*legion)->name);
        info->createMoney = LegionRules::CreateMoney;
        return info;
    }

    /// The caller's legion when it is `armyId`, with his duty; none otherwise.
    Result<std::optional<std::pair<LegionRecord, std::string>>> Own(int32_t armyId)
    {
        using Found = std::optional<std::pair<LegionRecord, std::string>>;
        auto own = store.LegionOf(self.accountId);
        if (!own)
            return own.error();
        // The armyId comes from the client and is not taken at its word. The id of a legion the
        // caller does not belong to gives the same empty result as having no legion, so handlers
        // refuse both in one check and cannot touch another legion's data.
        if (!*own || **own != armyId)
            return Found();
        auto legion = store.Find(armyId);
        if (!legion)
            return legion.error();
        auto duty = store.DutyOf(self.accountId);
        if (!duty)
            return duty.error();
        if (!*legion)
            return Found();
        // The pair holds a copy of the record. Handlers edit a copy and nothing changes in the
        // store until they call Update.
        return Found(std::pair{**legion, *duty});
    }

    Result<void> Log(int32_t legionId, const std::string& content)
    {
        // Uses the request's own time, so the lines written during one request carry the same day
        // and minute.
        const auto [day, time] = DayAndTime(self.now);
        return store.AddLog(legionId, day, time, content);
    }
};

// Runs `act` with the caller's legions, which store what they change; a store failure (an unexpected Result
// error) answers the server error, logged under the request's name.
template <class Act> auto WithLegions(std::string_view, RequestContext& context, Act act)
{
    // ByAct leaves saving the player to the act, so a function that changes l.self.state has to
    // call Save itself, as Create does. The scope is moved into the Legions object, and from then
    // on the player must be reached through `l.self`.
    return ActOnPlayer(context, PlayerSave::ByAct,
                       [&](PlayerScope& self)
                       {
                           Legions legions(context, std::move(self));
                           return act(legions);
                       });
}

// Answers in one of two shapes. A member gets isLegion, his legion, his own day and the member
// list; anyone else gets the legions to choose from, his application state and the time left
// before he may rejoin.
Result<ReplyOf<ZevInitLegionResp>> InitLegion(Legions& l)
{
    ZevInitLegionResp reply;
    auto own = l.store.LegionOf(l.self.accountId);
    if (!own)
        return own.error();
    if (*own)
    {
        auto legion = l.store.Find(**own);
        if (!legion)
            return legion.error();
        auto duty = l.store.DutyOf(l.self.accountId);
        if (!duty)
            return duty.error();
        auto members = l.store.Members(**own);
        if (!members)
            return members.error();
        // A membership whose legion record is gone falls through to the answer for players without
        // a legion.
        if (*legion)
        {
            auto info = l.Info(**legion);
            if (!info)
                return info.error();
            reply.isLegion = true;
            reply.legionInfo = MakeRef<ZevInitLegionInfo>();
            reply.legionInfo->legionInfo = *info;
            // The day's record is looked up by the UTC date, so after midnight UTC a different
            // record is asked for.
            auto day = l.store.DayOf(l.self.accountId, LegionToday(l.self.now));
            if (!day)
                return day.error();
            reply.legionInfo->selfInfo = LegionSelfInfo(*duty, *day);
            for (const LegionMemberRecord& m : *members)
                reply.legionInfo->members.Add(l.Member(m));
            auto me = MakeRef<ZevPlayerBaseInfo>();
            me->playerID = Text(PlayerIdOf(l.self.accountId));
            me->playerName = Text(l.self.state.nickName);
            me->headTexture = Text("");
            me->level = l.self.state.level;
            reply.legionInfo->myInfo = me;
            return ReplyOf(reply);
        }
    }
    reply.addLegion = MakeRef<ZevAddLegionResp>();
    auto all = l.store.All();
    if (!all)
        return all.error();
    for (const LegionRecord& legion : *all)
    {
        auto entry = l.Entry(legion);
        if (!entry)
            return entry.error();
        reply.addLegion->legions.Add(*entry);
    }
    auto info = l.Applications();
    if (!info)
        return info.error();
    reply.addLegion->legionInfo = *info;
    // The first legion is shown in detail as the initial selection. The check matters because
    // front() on an empty list is undefined.
    if (!all->empty())
    {
        auto detail = l.Detail(all->front());
        if (!detail)
            return detail.error();
        reply.addLegion->detail = *detail;
    }
    auto rejoin = l.store.RejoinAt(l.self.accountId);
    if (!rejoin)
        return rejoin.error();
    // The store keeps an absolute time, the client gets what is left of it. With a rejoin time of
    // 10,000 and now at 4,000 it is 6,000; once now passes 10,000 the difference is negative and
    // max makes it 0.
    reply.remainingTime = std::max<int64_t>(0, *rejoin - l.self.now);
    return ReplyOf(reply);
}

Result<ReplyOf<ZevLegionLogResp>> CheckLog(Legions& l, const ZevLegionLogReq& request)
{
    ZevLegionLogResp reply;
    auto own = l.Own(request.armyId);
    if (!own)
        return own.error();
    // A caller who is not in this legion gets the reply without log lines, and `success` is not
    // set.
    if (!*own)
        return Reply(reply);
    auto logs = l.store.Logs(request.armyId);
    if (!logs)
        return logs.error();
    reply.success = true;
    for (const LegionLogRecord& line : *logs)
    {
        auto val = MakeRef<ZevLegionLogVal>();
        val->date = Text(line.date);
        val->content = Text(line.content);
        reply.logs.Add(val);
    }
    return Reply(reply);
}

Result<ReplyOf<ZevLegionApplyResp>> CheckApply(Legions& l, const ZevLegionApplyReq& request)
{
    ZevLegionApplyResp reply;
    auto own = l.Own(request.armyId);
    if (!own)
        return own.error();
    // Status 1 covers both a caller outside the legion and one without a leading duty; the client
    // is not told which.
    if (!*own || !IsLeader((*own)->second))
    {
        reply.status = 1;
        return Reply(reply);
    }
    auto applicants = l.store.Applicants(request.armyId);
    if (!applicants)
        return applicants.error();
    for (int64_t account : *applicants)
    {
        const PlayerState player = l.PlayerOf(account);
        auto record = MakeRef<ZevApplyRecord>();
        record->playerId = Text(PlayerIdOf(account));
        record->nickName = Text(player.nickName);
        record->level = player.level;
        record->headTexture = Text("");
        reply.records.Add(record);
    }
    return Reply(reply);
}

// Checks run from the caller to the applicant: membership, duty, application still present,
// decision, applicant still free, room left. The first one that fails decides the status, and the
// member is added only after they have passed.
Result<ReplyOf<ZevApprovalApplyResp>> Approve(Legions& l, const ZevApprovalApplyReq& request)
{
    ZevApprovalApplyResp reply;
    auto own = l.Own(request.armyId);
    if (!own)
        return own.error();
    if (!*own)
    {
        reply.status = ZevApplyStatus::NoSuchArmy;
        return Reply(reply);
    }
    if (!IsLeader((*own)->second))
    {
        reply.status = ZevApplyStatus::NoAuthority;
        return Reply(reply);
    }
    auto applicants = l.store.Applicants(request.armyId);
    if (!applicants)
        return applicants.error();
    // The stored account ids are turned into player ids and compared as text, so the client's id
    // is never parsed. Malformed text matches nobody and ends as ApplyCanceled.
    const auto found = std::find_if(applicants->begin(), applicants->end(),
                                    [&](int64_t a) { return PlayerIdOf(a) == request.playerId.str(); });
    if (found == applicants->end())
    {
        reply.status = ZevApplyStatus::ApplyCanceled;
        return Reply(reply);
    }
    const int64_t applicant = *found;
    if (!request.accept)
    {
        // A denial removes only the application to this legion; the player's applications
        // elsewhere stay open.
        if (auto removed = l.store.RemoveApplication(request.armyId, applicant); !removed)
            return removed.error();
        reply.status = ZevApplyStatus::Deny;
        return Reply(reply);
    }
    auto other = l.store.LegionOf(applicant);
    if (!other)
        return other.error();
    // The applicant may have joined a legion since he applied. His applications are then of no
    // more use, so they are dropped everywhere and not just here.
    if (*other)
    {
        if (auto removed = l.store.RemoveApplicationsOf(applicant); !removed)
            return removed.error();
        reply.status = ZevApplyStatus::JoinedOther;
        return Reply(reply);
    }
    auto members = l.store.Members(request.armyId);
    if (!members)
        return members.error();
    // The cap is tested before adding: with a cap of 30, 29 members let one more in and 30 do not.
    // The application stays in place on Full, so it can be approved once there is room.
    if (static_cast<int32_t>(members->size()) >= MaxMember((*own)->first))
    {
        reply.status = ZevApplyStatus::Full;
        return Reply(reply);
    }
    if (auto joined = l.store.AddMember(request.armyId, applicant, Soldier); !joined)
        return joined.error();
    if (auto removed = l.store.RemoveApplicationsOf(applicant); !removed)
        return removed.error();
    if (auto logged = l.Log(request.armyId, l.PlayerOf(applicant).nickName + " joined the legion"); !logged)
        return logged.error();
    // Built after AddMember because MakeLegionMember looks up the member's legion to find his
    // packets. The duty is passed in directly, as it was just set.
    reply.member = l.Member({applicant, std::string(Soldier)});
    return Reply(reply);
}

Result<ReplyOf<ZevLegionDetailResp>> Detail(Legions& l, const ZevLegionDetailReq& request)
{
    ZevLegionDetailResp reply;
    // Works for any legion id, since players look at legions they do not belong to. An unknown id
    // leaves `detail` unset, and the application state is sent all the same.
    auto legion = l.store.Find(request.legionId);
    if (!legion)
        return legion.error();
    if (*legion)
    {
        auto detail = l.Detail(**legion);
        if (!detail)
            return detail.error();
        reply.detail = *detail;
    }
    auto info = l.Applications();
    if (!info)
        return info.error();
    reply.info = *info;
    return Reply(reply);
}

Result<ReplyOf<ZevLegionAddResp>> Join(Legions& l, const LegionAddReq& request)
{
    ZevLegionAddResp reply;
    // Each outcome goes through here. Applications is read at that moment, so after a join or a
    // new application the reply already shows the new legion or the longer list.
    const auto answer = [&](int32_t status) -> Result<ReplyOf<ZevLegionAddResp>>
    {
        reply.status = status;
        auto info = l.Applications();
        if (!info)
            return info.error();
        reply.info = *info;
        return Reply(reply);
    };
    auto own = l.store.LegionOf(l.self.accountId);
    if (!own)
        return own.error();
    if (*own)
        return answer(ZevAddLegionStatus::status_isMember);
    auto legion = l.store.Find(request.legionId);
    if (!legion)
        return legion.error();
    if (!*legion)
        return answer(ZevAddLegionStatus::status_noLegion);
    const LegionRecord& target = **legion;
    // Set before the checks below, so a refusal for too low a level also tells the client which
    // level is required.
    reply.level = target.needLevel;
    // Set keeps addCond within 0 to 2. Here 2 admits nobody, 1 lets the player in at once, and the
    // remaining value leads to an application that a leader must approve. The level and the member
    // cap apply to both open cases.
    if (target.addCond == 2)
        return answer(ZevAddLegionStatus::status_Nobody);
    if (l.self.state.level < target.needLevel)
        return answer(ZevAddLegionStatus::status_needLevel);
    auto members = l.store.Members(target.id);
    if (!members)
        return members.error();
    if (static_cast<int32_t>(members->size()) >= MaxMember(target))
        return answer(ZevAddLegionStatus::status_isFull);
    if (target.addCond == 1)
    {
        if (auto joined = l.store.AddMember(target.id, l.self.accountId, Soldier); !joined)
            return joined.error();
        // Once he is a member, his pending applications must go, or leaders of other legions would
        // still see them in CheckApply.
        if (auto removed = l.store.RemoveApplicationsOf(l.self.accountId); !removed)
            return removed.error();
        if (auto logged = l.Log(target.id, l.self.state.nickName + " joined the legion"); !logged)
            return logged.error();
        return answer(ZevAddLegionStatus::status_success);
    }
    auto applied = l.store.AppliedIds(l.self.accountId);
    if (!applied)
        return applied.error();
    // Applying again to the same legion does not count against the limit. A player with
    // MaxApplyCount applications gets status_WaitApproval for a legion already in his list and
    // status_maxApplied for a new one.
    const bool already = std::find(applied->begin(), applied->end(), target.id) != applied->end();
    if (!already && static_cast<int32_t>(applied->size()) >= LegionRules::MaxApplyCount)
        return answer(ZevAddLegionStatus::status_maxApplied);
    if (auto added = l.store.AddApplication(target.id, l.self.accountId); !added)
        return added.error();
    return answer(ZevAddLegionStatus::status_WaitApproval);
}

Result<ReplyOf<ZevAddLegionInfo>> Cancel(Legions& l, const LegionAddReq& request)
{
    // Only the caller's own application can be withdrawn, since the account comes from his scope
    // and not from the request.
    if (auto removed = l.store.RemoveApplication(request.legionId, l.self.accountId); !removed)
        return removed.error();
    auto info = l.Applications();
    if (!info)
        return info.error();
    // The reply message is the application state itself, read after the removal, hence the double
    // dereference through the Result and the Ref.
    return Reply(**info);
}

Result<ReplyOf<ZevCreateLegionResp>> Create(Legions& l, const ZevCreateLegionReq& request)
{
    ZevCreateLegionResp reply;
    auto own = l.store.LegionOf(l.self.accountId);
    if (!own)
        return own.error();
    if (*own)
    {
        reply.status = ZevCreateLegionStatus::status_IsMember;
        return Reply(reply);
    }
    const std::string name = request.name.str();
    auto taken = l.store.NameTaken(name);
    if (!taken)
        return taken.error();
    if (*taken)
    {
        reply.status = ZevCreateLegionStatus::status_sameName;
        return Reply(reply);
    }
    // Gold equal to CreateMoney is enough and leaves 0. An empty name shares this status but is
    // tested only after NameTaken.
    if (name.empty() || l.self.state.gold < LegionRules::CreateMoney)
    {
        reply.status = 3; // not enough gold (or no name)
        return Reply(reply);
    }
    // Level, experience and joining condition are not set here, so a new legion starts with the
    // defaults of LegionRecord.
    LegionRecord legion;
    legion.name = name;
    legion.flag = request.flag.str();
    legion.declaration = request.decalaration.str();
    auto id = l.store.Create(legion);
    if (!id)
        return id.error();
    if (auto joined = l.store.AddMember(*id, l.self.accountId, Chief); !joined)
        return joined.error();
    if (auto removed = l.store.RemoveApplicationsOf(l.self.accountId); !removed)
        return removed.error();
    if (auto logged = l.Log(*id, l.self.state.nickName + " founded the legion"); !logged)
        return logged.error();
    // The price is taken only after the legion, the chief and the log line are stored, so an error
    // in those steps returns before the gold is touched.
    l.self.state.gold -= LegionRules::CreateMoney;
    if (auto saved = l.self.Save(l.context); !saved)
        return saved.error();
    reply.legionId = *id;
    // Taken after the deduction, so the client sees the gold that is left.
    reply.playerInfo = PlayerRecordOf(l.self);
    return Reply(reply);
}

Result<ReplyOf<LegionSetResp>> Set(Legions& l, const LegionSetReq& request)
{
    LegionSetResp reply;
    auto own = l.Own(request.armyId);
    if (!own)
        return own.error();
    if (!*own)
    {
        reply.status = 1;
        return Reply(reply);
    }
    if (!IsLeader((*own)->second))
    {
        reply.status = 2;
        return Reply(reply);
    }
    // Flag and declaration are replaced by what the request holds, even when that is empty, so the
    // client has to send its current values for the fields it does not mean to change.
    LegionRecord legion = (*own)->first;
    legion.flag = request.flag.str();
    // Out-of-range input is corrected and not refused: an addCond of 7 becomes 2 and -1 becomes 0,
    // while a needLevel of 0 becomes 1. Join relies on these ranges.
    legion.addCond = std::clamp(request.addCond, 0, 2);
    legion.needLevel = std::max(1, request.needLevel);
    legion.declaration = request.declaration.str();
    if (auto updated = l.store.Update(legion); !updated)
        return updated.error();
    auto info = l.Info(legion);
    if (!info)
        return info.error();
    reply.legion = *info;
    return Reply(reply);
}

Result<ReplyOf<ZevChangeDecResp>> ChangeDec(Legions& l, const ZevChangeDecReq& request)
{
    ZevChangeDecResp reply;
    auto own = l.Own(request.armyId);
    if (!own)
        return own.error();
    if (!*own)
    {
        reply.status = ZevLegionDecStatus::status_NoArmy;
        return Reply(reply);
    }
    if (!IsLeader((*own)->second))
    {
        reply.status = ZevLegionDecStatus::status_NoAuth;
        return Reply(reply);
    }
    // Changes the declaration alone; the other settings keep the values Own just read.
    LegionRecord legion = (*own)->first;
    legion.declaration = request.decalaration.str();
    if (auto updated = l.store.Update(legion); !updated)
        return updated.error();
    auto info = l.Info(legion);
    if (!info)
        return info.error();
    reply.legionInfo = *info;
    return Reply(reply);
}

Result<ReplyOf<ZevSendMailResp>> SendMail(Legions& l, const ZevSendMailReq& request)
{
    ZevSendMailResp reply;
    auto own = l.Own(request.armyId);
    if (!own)
        return own.error();
    if (!*own)
    {
        reply.status = 1;
        return Reply(reply);
    }
    LegionRecord legion = (*own)->first;
    // Here the rule is "not a soldier", which lets chief and sub-chief through. A refused soldier
    // still learns whether the mail has gone out.
    if ((*own)->second == Soldier)
    {
        reply.status = 2;
        reply.hasSendMail = legion.mailSent;
        return Reply(reply);
    }
    // The flag lives on the legion and not on the player, so once one leader has sent the mail the
    // other leaders get status 3 as well.
    if (legion.mailSent)
    {
        reply.status = 3;
        reply.hasSendMail = true;
        return Reply(reply);
    }
    legion.mailSent = true;
    if (auto updated = l.store.Update(legion); !updated)
        return updated.error();
    if (auto logged = l.Log(legion.id, l.self.state.nickName + " sent the legion mail"); !logged)
        return logged.error();
    reply.hasSendMail = true;
    return Reply(reply);
}

// Duties.

/// The member of the legion whose player id is `playerId`.
Result<std::optional<LegionMemberRecord>> MemberOf(Legions& l, int32_t legionId, const Text& playerId)
{
    auto members = l.store.Members(legionId);
    if (!members)
        return members.error();
    // Searches only this legion's members, so a player id from another legion counts as not found.
    // The comparison is on text, as in Approve.
    for (const LegionMemberRecord& m : *members)
        if (PlayerIdOf(m.accountId) == playerId.str())
            return std::optional<LegionMemberRecord>(m);
    return std::optional<LegionMemberRecord>();
}

/// Leaves the legion; joining another has to wait.
Result<void> Leave(Legions& l, int64_t accountId)
{
    if (auto removed = l.store.RemoveMember(accountId); !removed)
        return removed.error();
    // Stored as an absolute time in milliseconds; InitLegion turns it into the time remaining.
    // Quit and Dimiss both come through here, so a dismissed player gets the same wait as one who
    // left.
    return l.store.SetRejoinAt(accountId, l.self.now + LegionRules::RejoinWaitMs);
}

Result<ReplyOf<ZevAppointResp>> Appoint(Legions& l, const ZevAppointReq& request)
{
    ZevAppointResp reply;
    auto own = l.Own(request.armyId);
    if (!own)
        return own.error();
    if (!*own)
    {
        reply.status = ZevAppointStatus::status_NoSuchArmy;
        return Reply(reply);
    }
    const std::string duty = request.duty.str();
    // Only the chief appoints, and only to chief or sub-chief. Soldier is refused as a duty here;
    // a sub-chief goes back to soldier through Demote.
    if ((*own)->second != Chief || (duty != Chief && duty != SubChief))
    {
        reply.status = ZevAppointStatus::status_NoAuthority;
        return Reply(reply);
    }
    auto target = MemberOf(l, request.armyId, request.memberId);
    if (!target)
        return target.error();
    // The caller must not be the target. Naming himself chief would first set him to chief and
    // then, in the handover below, to soldier, leaving the legion without a chief.
    if (!*target || (*target)->accountId == l.self.accountId)
    {
        reply.status = ZevAppointStatus::status_NoSuchMember;
        return Reply(reply);
    }
    if (duty == SubChief)
    {
        auto members = l.store.Members(request.armyId);
        if (!members)
            return members.error();
        const auto subChiefs = std::count_if(members->begin(), members->end(),
                                             [](const LegionMemberRecord& m) { return m.duty == SubChief; });
        // A member who is already sub-chief does not raise the count, so appointing him again
        // passes even when the places are full. If MaxSubChiefs were 2 and two members held the
        // duty, a third would be refused and his record returned unchanged.
        if ((*target)->duty != SubChief && subChiefs >= LegionRules::MaxSubChiefs)
        {
            reply.status = ZevAppointStatus::status_MaxCount;
            reply.member = l.Member(**target);
            return Reply(reply);
        }
    }
    if (auto set = l.store.SetDuty((*target)->accountId, duty); !set)
        return set.error();
    std::string ownDuty = std::string(Chief);
    if (duty == Chief)
    {
        // The chief's duty passes on; the old chief becomes a soldier.
        ownDuty = std::string(Soldier);
        if (auto set = l.store.SetDuty(l.self.accountId, ownDuty); !set)
            return set.error();
    }
    if (auto logged = l.Log(request.armyId, l.PlayerOf((*target)->accountId).nickName + " became " + duty); !logged)
        return logged.error();
    // `target` was read before SetDuty and still holds the old duty, so the record is rebuilt with
    // the new one. memberType tells the caller his own duty, which is soldier after a handover.
    reply.member = l.Member({(*target)->accountId, duty});
    reply.memberType = Text(ownDuty);
    return Reply(reply);
}

Result<ReplyOf<ZevDemoteResp>> Demote(Legions& l, const ZevDemoteReq& request)
{
    ZevDemoteResp reply;
    auto own = l.Own(request.armyId);
    if (!own)
        return own.error();
    if (!*own)
    {
        reply.status = ZevDemoteStatus::status_NoSuchArmy;
        return Reply(reply);
    }
    if ((*own)->second != Chief)
    {
        reply.status = ZevDemoteStatus::status_NoAutority;
        return Reply(reply);
    }
    auto target = MemberOf(l, request.armyId, request.memberId);
    if (!target)
        return target.error();
    if (!*target)
    {
        reply.status = ZevDemoteStatus::status_NoSuchArmy;
        return Reply(reply);
    }
    // Only a sub-chief can be demoted. This also stops the chief from demoting himself, as his own
    // duty is not SubChief.
    if ((*target)->duty != SubChief)
    {
        reply.status = ZevDemoteStatus::status_TargetIsNotSubChief;
        reply.member = l.Member(**target);
        return Reply(reply);
    }
    if (auto set = l.store.SetDuty((*target)->accountId, Soldier); !set)
        return set.error();
    reply.member = l.Member({(*target)->accountId, std::string(Soldier)});
    return Reply(reply);
}

Result<ReplyOf<ZevDimissResp>> Dimiss(Legions& l, const ZevDimissReq& request)
{
    ZevDimissResp reply;
    auto own = l.Own(request.armyId);
    if (!own)
        return own.error();
    if (!*own)
    {
        reply.status = ZevDimissStatus::status_NoSuchArmy;
        return Reply(reply);
    }
    // Refers into `own`, which lives until the function returns.
    const std::string& duty = (*own)->second;
    if (!IsLeader(duty))
    {
        reply.status = ZevDimissStatus::status_NoAuthority;
        return Reply(reply);
    }
    auto target = MemberOf(l, request.armyId, request.memberId);
    if (!target)
        return target.error();
    if (!*target)
    {
        reply.status = ZevDimissStatus::status_TargetNotInTheArmy;
        return Reply(reply);
    }
    // A vice chief dismisses soldiers only; nobody dismisses himself or the chief.
    if ((*target)->accountId == l.self.accountId || (*target)->duty == Chief ||
        (duty == SubChief && (*target)->duty != Soldier))
    {
        reply.status = ZevDimissStatus::status_CanNotDismissTarget;
        return Reply(reply);
    }
    // The name for the log can still be read after this, because PlayerOf goes by account and not
    // by membership.
    if (auto left = Leave(l, (*target)->accountId); !left)
        return left.error();
    if (auto logged = l.Log(request.armyId, l.PlayerOf((*target)->accountId).nickName + " was dismissed"); !logged)
        return logged.error();
    return Reply(reply);
}

Result<ReplyOf<ZevQuitResp>> Quit(Legions& l, const ZevQuitReq& request)
{
    ZevQuitResp reply;
    auto own = l.Own(request.armyId);
    if (!own)
        return own.error();
    if (!*own)
    {
        reply.status = ZevQuitStatus::status_NotInTheArmy;
        return Reply(reply);
    }
    auto members = l.store.Members(request.armyId);
    if (!members)
        return members.error();
    // A chief with other members left must first hand over his duty through Appoint, or nobody
    // could appoint or demote any more. A chief who is the only member may go.
    if ((*own)->second == Chief && members->size() > 1)
    {
        reply.status = ZevQuitStatus::status_ChiefCanNotQuit;
        return Reply(reply);
    }
    if (auto left = Leave(l, l.self.accountId); !left)
        return left.error();
    if (auto logged = l.Log(request.armyId, l.self.state.nickName + " left the legion"); !logged)
        return logged.error();
    return Reply(reply);
}

/// Registers the request, answered by `act(legions, request)`; with QueuesStatus a status a test queued answers first.
template <bool QueuesStatus, class Req, class Resp, class Act>
void Add(HandlerTable& table, const RequestDescriptor<Req, Resp>& descriptor,
         const std::shared_ptr<LegionStatuses>& statuses, Act act)
{
    // The handler stays in the table after this function returns, so it holds the name, the action
    // and a share of `statuses` itself.
    table.RegisterTyped(descriptor,
                        [name = descriptor.name, statuses, act](Req& request, RequestContext& context) -> ReplyOf<Resp>
                        {
                            // A queued status is taken before WithLegions runs, so such an answer
                            // neither reads nor changes the player or the legions. With
                            // QueuesStatus false this branch is not compiled, which keeps
                            // StatusOnly to reply types that have a status.
                            if constexpr (QueuesStatus)
                                if (auto queued = statuses->Take(std::string(name)))
                                         return StatusOnly<Resp>(*queued);
                                 return WithLegions(name, context, [&](Legions& l) { return act(l, request); });
                             });
}
} // namespace

// Gives the key for a player's daily legion record, in the same form as the log's date. Code that
// reads or writes that record must use this form, or the two will not meet.
std::string LegionToday(int64_t nowMs)
{
    return DayAndTime(nowMs).first;
}

// The donation flag is derived from the day's amount: 0 gives false, anything above it true.
// Battles and donations are always reported as enabled.
Ref<ZevSelfInfo> LegionSelfInfo(const std::string& duty, const LegionDayRecord& day)
{
    auto self = MakeRef<ZevSelfInfo>();
    self->memberType = Text(duty);
    self->enableBattle = true;
    self->enableDonate = true;
    self->hasDonate = day.donated > 0;
    self->todayDonate = day.donated;
    self->todayBattleCount = day.battles;
    self->maxBattleCount = LegionRules::MaxBattleCount;
    return self;
}

// The viewer matters twice: his own row comes from his scope and not from the store, and the
// packets are looked up for the pair of member and viewer. A player who cannot be loaded appears
// with default values.
Ref<ZevLegionMember> MakeLegionMember(LegionStore& store, PlayerStore& players, const PlayerScope& viewer,
                                      const LegionMemberRecord& record)
{
    PlayerState player;
    if (record.accountId == viewer.accountId)
        player = viewer.state;
    else if (auto state = players.Load(record.accountId, viewer.zone); state)
        player = *state;
    auto member = MakeRef<ZevLegionMember>();
    member->playerId = Text(PlayerIdOf(record.accountId));
    member->nickName = Text(player.nickName);
    member->level = player.level;
    member->memberType = Text(record.duty);
    member->loginTime = Text("");
    member->headTexture = Text("");
    // A record the store cannot read shows no packets and no donation rather than failing the whole reply.
    if (auto legion = store.LegionOf(record.accountId); legion && *legion)
        if (auto open = store.OpenPackets(**legion, record.accountId, viewer.accountId); open)
            for (int32_t id : *open)
            {
                auto packet = MakeRef<ZevPacket>();
                packet->id = id;
                member->packets.Add(packet);
            }
    if (auto day = store.DayOf(record.accountId, LegionToday(viewer.now)); day)
        member->todayDonate = day->donated;
    return member;
}

void LegionStatuses::Queue(std::string name, int32_t status)
{
    std::lock_guard lock(mutex);
    // The first status queued for a name creates its entry; later ones join the same queue. The
    // lock covers the map and the queues in it, as handlers may call Take at the same time.
    waiting[std::move(name)].Queue(status);
}

std::optional<int32_t> LegionStatuses::Take(const std::string& name)
{
    std::lock_guard lock(mutex);
    auto found = waiting.find(name);
    // find is used instead of [], so asking for a name that nothing was queued for does not add an
    // entry. An empty result lets the real handler run.
    return found == waiting.end() ? std::nullopt : found->second.Take();
}

void AddLegionRules(ZevSysInfo& rules)
{
    rules.unlockLegionBossLevel = LegionRules::UnlockBossLevel;
}

void RegisterLegionHandlers(HandlerTable& table, std::shared_ptr<LegionStatuses> statuses)
{
    // Registered by hand because InitLegion takes no request data and so does not fit the
    // act(legions, request) form that Add expects. No queued status can replace its answer.
    table.RegisterTyped(Requests::InitLegion, [](ServerAccept&, RequestContext& context) -> ReplyOf<ZevInitLegionResp>
                                              { return WithLegions(Requests::InitLegion.name, context, InitLegion); });
    // The template flag follows the reply: `true` is for handlers that set a status, `false` for
    // the log, detail and cancel replies, which report none.
    Add<false>(table, Requests::CheckLegionLog, statuses, CheckLog);
    Add<true>(table, Requests::CheckLegionApply, statuses, CheckApply);
    Add<true>(table, Requests::ApprovalApply, statuses, Approve);
    Add<false>(table, Requests::LegionDetail, statuses, Detail);
    Add<true>(table, Requests::AddLegion, statuses, Join);
    Add<false>(table, Requests::CancelAddLegion, statuses, Cancel);
    Add<true>(table, Requests::CreateLegion, statuses, Create);
    Add<true>(table, Requests::LegionSet, statuses, Set);
    Add<true>(table, Requests::ChangeDec, statuses, ChangeDec);
    Add<true>(table, Requests::SendLegionMail, statuses, SendMail);
    Add<true>(table, Requests::Appoint, statuses, Appoint);
    Add<true>(table, Requests::Demote, statuses, Demote);
    Add<true>(table, Requests::Dimiss, statuses, Dimiss);
    Add<true>(table, Requests::QuitLegion, statuses, Quit);
}
} // namespace zev::devserver

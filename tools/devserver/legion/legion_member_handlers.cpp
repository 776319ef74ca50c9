/*
 * Answers the member duel, the red packet pick and the daily donation, and lets tests hand out
 * packets. A request first gives way to a queued status; otherwise the caller's legion, duty and
 * member list are loaded into a MemberCaller, which the matching act checks, changes and turns
 * into a reply. The acts share the store's day record, which holds the duel count and the
 * donation, and they write their changes themselves. Packets created by GiveLegionPacket are the
 * ones that Pick later divides.
 */
#include "devserver/legion/legion_member_handlers.h"

#include "devserver/legion/legion_handlers.h"
#include "devserver/legion/legion_replies.h"
#include "devserver/legion/legion_store.h"
#include "devserver/legion/legion_tech_handlers.h"
#include "devserver/modes/battle_handlers.h"
#include "devserver/server/feature_services.h"
#include "devserver/server/handler_table.h"
#include "devserver/server/player_scope.h"
#include "devserver/server/wire.h"
#include "devserver/store/account_store.h"
#include "devserver/store/player_store.h"
#include "engine/base/log.h"
#include "protocol/messages/legion.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/requests.h"
#include "protocol/requests/legion.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

namespace zev::devserver
{
namespace
{
// Looked up in the level folder at each duel, so a missing file shows up as an error reply to the
// request and not at registration.
constexpr const char* DuelLevel = "level_pvp.json";

/// The caller, his legion and its member list, for one request.
struct MemberCaller
{
    // The order of the fields matters: MemberCallerOf fills them by position.
    PlayerScope self;
    LegionStore store;
    PlayerStore players;
    std::optional<LegionRecord> legion; // none outside a legion
    // Stays empty, like the member list, for a caller outside a legion.
    std::string duty;
    std::vector<LegionMemberRecord> members;

    // Compares ids in their text form, as the requests carry them. The pointer leads into members,
    // so it holds as long as that list is not changed; an unknown id gives null.
    [[nodiscard]] const LegionMemberRecord* Member(const Text& playerId) const
    {
        for (const LegionMemberRecord& m : members)
            if (PlayerIdOf(m.accountId) == playerId.str())
                return &m;
        return nullptr;
    }
    // True implies that legion is set, so an act may dereference it after this check. Outside a
    // legion it is false for any id.
    [[nodiscard]] bool In(int32_t armyId) const { return legion && legion->id == armyId; }
    [[nodiscard]] Ref<ZevLegionMember> Record(const LegionMemberRecord& m)
    {
        return MakeLegionMember(store, players, self, m);
    }
};

// The caller's legion, his duty and its members.
Result<MemberCaller> MemberCallerOf(RequestContext& context, PlayerScope self)
{
    // Copied before self is moved into the aggregate below, whose store needs the zone after the
    // move.
    const std::string zone = self.zone;
    MemberCaller c{std::move(self), LegionStore(context.database, zone), PlayerStore(context.database), {}, {}, {}};
    auto own = c.store.LegionOf(c.self.accountId);
    if (!own)
        return own.error();
    // Being in no legion is not an error: the caller goes back with an empty legion and each act
    // answers with its own status for it.
    if (!*own)
        return c;
    auto legion = c.store.Find(**own);
    if (!legion)
        return legion.error();
    auto duty = c.store.DutyOf(c.self.accountId);
    if (!duty)
        return duty.error();
    auto members = c.store.Members(**own);
    if (!members)
        return members.error();
    // The three are set together once all reads have succeeded, so a set legion always comes with
    // its duty and members.
    c.legion = *legion;
    c.duty = *duty;
    c.members = std::move(*members);
    return c;
}

// Hands out the duel level and counts the duel at that moment, whatever its outcome. The player's
// own state does not change, so nothing but the day record is stored.
Result<ReplyOf<ZevLegionBattleResp>> Battle(MemberCaller& c, const ZevLegionBattleReq& request,
                            const std::filesystem::path& levelFolder)
{
    ZevLegionBattleResp reply;
    const LegionMemberRecord* opponent = c.legion ? c.Member(request.oppId) : nullptr;
    // Naming oneself as the opponent gets the same answer as naming a stranger.
    if (!opponent || opponent->accountId == c.self.accountId)
    {
        reply.status = ZevLegionBattleStatus::status_NotInArmy;
        return Reply(reply);
    }
    // The day comes from the request's clock in UTC, so the counts belong to a UTC date and start
    // over at its midnight.
    auto day = c.store.DayOf(c.self.accountId, LegionToday(c.self.now));
    if (!day)
        return day.error();
    // With a limit of 5, counts 0 to 4 pass and the sixth request of the day is refused, with the
    // counts sent along.
    if (day->battles >= LegionRules::MaxBattleCount)
    {
        reply.status = ZevLegionBattleStatus::status_NoCount;
        reply.selfInfo = LegionSelfInfo(c.duty, *day);
        return Reply(reply);
    }
    // Read before the count goes up, so a level that cannot be read costs the player no duel.
    auto level = ReadLevelSource(levelFolder, DuelLevel);
    if (!level)
        return ReplyOf<ZevLegionBattleResp>(HandlerReply::Error(ServerCode::unkownError, "no duel level: " + level.error().message));
    ++day->battles;
    if (auto set = c.store.SetDay(c.self.accountId, *day); !set)
        return set.error();
    // Built after the increment, so the client sees this duel already used.
    reply.selfInfo = LegionSelfInfo(c.duty, *day);
    reply.playerInfo = PlayerRecordOf(c.self);
    reply.levelInfo = *level;
    return Reply(reply);
}

// Gives the caller one share of a member's packet. The checks run from the legion to the packet to
// the caller's earlier pick to the shares left, and the share is worked out from the stored picks,
// with no running balance kept.
Result<ReplyOf<ZevLegionPacketResp>> Pick(MemberCaller& c, const ZevLegionPacketReq& request, RequestContext& context)
{
    ZevLegionPacketResp reply;
    const LegionMemberRecord* owner = c.In(request.armyId) ? c.Member(request.memberId) : nullptr;
    if (!owner)
    {
        reply.status = ZevLegionPacketStatus::Status_NotInArmy;
        return Reply(reply);
    }
    const LegionMemberRecord ownerRecord = *owner;
    auto packet = c.store.Packet(request.packetId);
    if (!packet)
        return packet.error();
    // Picks are read for an existing packet alone; a missing one gets an empty list and is turned
    // away below.
    auto picks = *packet ? c.store.Picks(request.packetId)
                         : Result<std::vector<LegionPickRecord>>(std::vector<LegionPickRecord>{});
    if (!picks)
        return picks.error();
    // Used for the answers once the owner is known. It builds the owner's record when called, so
    // on success the new pick is already stored and the packets the viewer may still open are up
    // to date.
    const auto answer = [&](int32_t status) -> Result<ReplyOf<ZevLegionPacketResp>>
    {
        reply.status = status;
        reply.member = c.Record(ownerRecord);
        return Reply(reply);
    };
    // A packet of another legion or another owner is answered like a missing one. The null test
    // must stay first, since the other two read the packet.
    if (!*packet || (*packet)->legionId != c.legion->id || (*packet)->owner != ownerRecord.accountId)
        return answer(ZevLegionPacketStatus::Status_PacketIsEmpty);
    const LegionPacketRecord& p = **packet;
    // Tested before the shares run out, so someone who picked from a packet that is now empty
    // still hears that he picked before.
    if (std::any_of(picks->begin(), picks->end(),
                    [&](const LegionPickRecord& k) { return k.accountId == c.self.accountId; }))
        return answer(ZevLegionPacketStatus::Status_GotBefore);
    const auto taken = static_cast<int32_t>(picks->size());
    if (taken >= p.shares)
        return answer(ZevLegionPacketStatus::Status_PacketIsEmpty);
    int32_t given = 0;
    for (const LegionPickRecord& k : *picks)
        given += k.gold;
    // Clamped at 0 so that a share can never be negative.
    const int32_t left = std::max(p.totalGold - given, 0);
    // At least 1, because a packet with no shares left was answered above; the division relies on
    // it. 100 gold in 3 shares gives 33, then 67 / 2 = 33, then the last 34. With 2 gold in 3
    // shares the first picker gets 0 and the other two 1 each.
    const int32_t sharesLeft = p.shares - taken;
    // The last share takes what the even split left over.
    const int32_t share = sharesLeft == 1 ? left : left / sharesLeft;
    // Stored before the gold is credited, so a pick that cannot be recorded leaves the player's
    // gold as it was.
    if (auto added = c.store.AddPick(p.id, c.self.accountId, share); !added)
        return added.error();
    // Added to the local list too, so the log below includes this pick without reading the store
    // again.
    picks->push_back({c.self.accountId, share});
    c.self.state.gold += share;
    if (auto saved = c.self.Save(context); !saved)
        return saved.error();
    reply.gold = share;
    reply.pickedCount = taken + 1;
    reply.allCount = p.shares;
    reply.totalGold = p.totalGold;
    for (const LegionPickRecord& k : *picks)
    {
        auto log = MakeRef<ZevLegionPacketLog>();
        log->playerId = Text(PlayerIdOf(k.accountId));
        // The caller's name comes from the state in memory. For the others the saved state is
        // loaded, and if that fails the entry keeps a default name and its gold, and the reply
        // still goes out.
        PlayerState picker = k.accountId == c.self.accountId ? c.self.state : PlayerState{};
        if (k.accountId != c.self.accountId)
            if (auto state = c.players.Load(k.accountId, c.self.zone); state)
                picker = *state;
        log->nickName = Text(picker.nickName);
        log->gold = k.gold;
        reply.logs.Add(log);
    }
    // Taken after the credit, so it shows the new gold.
    reply.playerInfo = PlayerRecordOf(c.self);
    return answer(ZevLegionPacketStatus::Status_Success);
}

// The cost and yield of one kind of donation. The currency a kind does not use is 0, so Donate can
// check and subtract both without asking which one applies.
struct Donation
{
    int64_t silver = 0;
    int32_t gold = 0;
    int32_t val = 0;
    int32_t exp = 0;
};

// Maps the request's type to its rule values; an unknown type gives nothing, which Donate turns
// into an error reply and not a status.
std::optional<Donation> DonationOf(int32_t type)
{
    switch (type)
    {
    case ZevDonateType::type_junior:
        return Donation{LegionRules::Donate1Silver, 0, LegionRules::Donate1Val, LegionRules::Donate1Exp};
    case ZevDonateType::type_middle:
        return Donation{LegionRules::Donate2Silver, 0, LegionRules::Donate2Val, LegionRules::Donate2Exp};
    case ZevDonateType::type_senior:
        return Donation{0, LegionRules::Donate3Gold, LegionRules::Donate3Val, LegionRules::Donate3Exp};
    default:
        return std::nullopt;
    }
}

// Takes the cost, raises the legion's experience and the caller's contribution, and marks the day
// as used. The refusals come before the first change, so a refused donation alters nothing.
Result<ReplyOf<ZevDonateResp>> Donate(MemberCaller& c, const ZevDonateReq& request, RequestContext& context)
{
    ZevDonateResp reply;
    if (!c.In(request.armyId))
    {
        reply.status = ZevDonateStatus::status_NotInArmy;
        return Reply(reply);
    }
    const std::optional<Donation> kind = DonationOf(request.donateType);
    if (!kind)
        return ReplyOf<ZevDonateResp>(HandlerReply::Error(ServerCode::unkownError,
                                   "no donation of kind " + std::to_string(request.donateType)));
    auto day = c.store.DayOf(c.self.accountId, LegionToday(c.self.now));
    if (!day)
        return day.error();
    const LegionMemberRecord* me = c.Member(Text(PlayerIdOf(c.self.accountId)));
    // Any donation today blocks another, of whatever kind. The missing-member test shares this
    // exit because me is dereferenced for the reply at the end.
    if (day->donated > 0 || !me)
    {
        reply.status = ZevDonateStatus::status_Donated;
        reply.selfInfo = LegionSelfInfo(c.duty, *day);
        return Reply(reply);
    }
    if (c.self.state.silver < kind->silver || c.self.state.gold < kind->gold)
        return ReplyOf<ZevDonateResp>(HandlerReply::Error(ServerCode::unkownError, "not enough money for the donation"));
    c.self.state.silver -= kind->silver;
    c.self.state.gold -= kind->gold;
    // Works on a copy; from here on the reply must use this record, as c.legion still holds the
    // old level and experience.
    LegionRecord legion = *c.legion;
    legion.exp += kind->exp;
    // Each level costs its own number times 1000 and the rest carries over: level 1 with 950 gains
    // 100, reaches 1050, and becomes level 2 with 50, where the next step costs 2000. The loop
    // allows several levels in one go.
    while (legion.level < LegionRules::MaxLevel && legion.exp >= legion.level * LegionRules::ExpPerLevel)
    {
        legion.exp -= legion.level * LegionRules::ExpPerLevel;
        ++legion.level;
    }
    // Nothing is left to reach at the top level, so experience is not piled up there.
    if (legion.level >= LegionRules::MaxLevel)
        legion.exp = 0;
    if (auto updated = c.store.Update(legion); !updated)
        return updated.error();
    // Stores the contribution value, 10, 60 or 100, which also serves as the mark that today's
    // donation is done; a kind worth 0 would not block a second one.
    day->donated = kind->val;
    if (auto set = c.store.SetDay(c.self.accountId, *day); !set)
        return set.error();
    auto jt = c.store.AddContribution(c.self.accountId, kind->val, LegionTechRules::StartContribution);
    if (!jt)
        return jt.error();
    // Needed here because the handler is registered with PlayerSave::ByAct; without it the cost
    // would be missing from the saved state.
    if (auto saved = c.self.Save(context); !saved)
        return saved.error();
    // The legion record as the main window shows it: the same fields the legion's home sends.
    auto info = MakeRef<ZevLegionInfo>();
    info->id = legion.id;
    info->name = Text(legion.name);
    info->flag = Text(legion.flag);
    info->member = static_cast<int32_t>(c.members.size());
    // Level 1 holds 20, level 3 holds 20 + 2 × 5 = 30 and level 10 holds 65.
    info->maxMember = LegionRules::BaseMembers + (legion.level - 1) * LegionRules::MembersPerLevel;
    info->needLevel = legion.needLevel;
    info->level = legion.level;
    info->maxLevel = LegionRules::MaxLevel;
    info->currentExp = legion.exp;
    // 0 at the top level, where there is no next step.
    info->nextExp = legion.level < LegionRules::MaxLevel ? legion.level * LegionRules::ExpPerLevel : 0;
    info->declaration = Text(legion.declaration);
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
    // A failed read leaves hasApply at its default and does not fail a donation that is already
    // stored.
    if (auto applicants = c.store.Applicants(legion.id); applicants)
        info->hasApply = !applicants->empty();
    reply.legionInfo = info;
    reply.selfInfo = LegionSelfInfo(c.duty, *day);
    reply.member = c.Record(*me);
    reply.playerInfo = PlayerRecordOf(c.self);
    // PlayerRecordOf is given the scope alone, so the number returned by AddContribution is put in
    // afterwards.
    reply.playerInfo->jt = *jt;
    return Reply(reply);
}

// Wraps an act into a typed handler so that the three requests share the same start: queued
// status, player, legion, act. An error while loading the caller ends the request before the act
// runs.
template <class Req, class Resp, class Act>
void AddMemberHandler(HandlerTable& table, const RequestDescriptor<Req, Resp>& descriptor,
                      const std::shared_ptr<LegionStatuses>& statuses, Act act)
{
    // The handler outlives this call, so it holds its own copies of the name, the act and the
    // shared pointer to the statuses.
    table.RegisterTyped(descriptor, [name = descriptor.name, statuses, act](Req& request,
                                                                            RequestContext& context) -> ReplyOf<Resp>
                                          {
                                              // Taken before the player is touched, which is why a
                                              // queued status changes nothing.
                                              if (auto queued = statuses->Take(std::string(name)))
                                                  return StatusOnly<Resp>(*queued);
                                              // The act stores what it changes.
                                              return ActOnPlayer(context, PlayerSave::ByAct,
                                                                 [&](PlayerScope& self) -> Result<ReplyOf<Resp>>
                                                                 {
                                                                     // self is moved from here on; the act reaches the
                                                                     // player, and saves him, through the caller.
                                                                     auto caller =
                                                                         MemberCallerOf(context, std::move(self));
                                                                     if (!caller)
                                                                         return caller.error();
                                                                     return act(*caller, request, context);
                                                                 });
                                          });
}
} // namespace

void RegisterLegionMemberHandlers(HandlerTable& table, std::filesystem::path levelFolder,
                                  std::shared_ptr<LegionStatuses> statuses)
{
    // Battle needs the level folder and no context, so a lambda adapts it and keeps the folder by
    // value. Pick and Donate already have the expected signature.
    AddMemberHandler(
        table, Requests::LegionBattle, statuses,
        [levelFolder](MemberCaller& c, const ZevLegionBattleReq& request, RequestContext&)
        { return Battle(c, request, levelFolder); });
    AddMemberHandler(table, Requests::PickPacket, statuses, Pick);
    AddMemberHandler(table, Requests::Donate, statuses, Donate);
}

Result<int32_t> GiveLegionPacket(Database& database, int64_t accountId, int32_t gold, int32_t shares)
{
    // Zero gold is allowed, but at least one share is required because Pick divides by the shares
    // left.
    if (gold < 0 || shares < 1)
        return MakeError("a packet needs gold and at least one share");
    // Legions are stored per zone, so the account's current zone decides which legion receives the
    // packet.
    auto zone = PlayerStore(database).CurrentZone(accountId);
    if (!zone)
        return zone.error();
    LegionStore store(database, *zone);
    auto legion = store.LegionOf(accountId);
    if (!legion)
        return legion.error();
    if (!*legion)
        return MakeError("the account is in no legion");
    // The packet is filed under the legion and the sender, the two values Pick compares with the
    // request.
    return store.AddPacket(**legion, accountId, gold, shares);
}
// Resolves the account name on the running server and then hands over to GiveLegionPacket, so the
// same limits on gold and shares apply.
Result<int32_t> LegionPackets::Give(std::string_view account, int32_t gold, int32_t shares)
{
    return door.RunFor<int32_t>(
        [&](DoorContext& server) -> Result<int32_t>
        {
            auto accountId = server.accounts.IdOf(account);
            if (!accountId)
                return accountId.error();
            // A lookup that worked but found nobody is told apart from one that failed, and the
            // message names the account.
            if (!*accountId)
                return MakeError("no account " + std::string(account));
            return GiveLegionPacket(server.database, **accountId, gold, shares);
        });
}
} // namespace zev::devserver

/*
 * Grants one-time rewards for reaching set levels of team strength and lists them in the main
 * data. A claim looks up the step, compares it with the stored claims and the player's generals,
 * and either answers with a refusal status or records the claim, credits gold and silver and saves
 * the player. Both the claim reply and the main data build their entries with StepItem from the
 * same table and the same claim rows, so they show a step alike.
 */
#include "devserver/city/fight_reward_handlers.h"

#include "devserver/server/handler_table.h"
#include "devserver/server/player_scope.h"
#include "devserver/store/database.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/rewards.h"
#include "protocol/messages/shared_records.h"
#include "protocol/requests/rewards.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

namespace zev::devserver
{
namespace
{
// `needFight` is both the threshold and the step's identity: requests name it and claim rows store
// it. Changing a value therefore detaches the claims already stored for it.
struct Step
{
    int32_t needFight;
    int32_t gold;
    int32_t silver;
};
constexpr std::array<Step, 3> Steps{{{1000, 50, 0}, {5000, 0, 20000}, {20000, 200, 50000}}};

// The match is exact, so 1234 finds no step even though it lies above 1000. The pointer leads into
// the constant table and stays valid.
const Step* FindStep(int32_t fight)
{
    const auto it = std::find_if(Steps.begin(), Steps.end(), [fight](const Step& s) { return s.needFight == fight; });
    return it == Steps.end() ? nullptr : &*it;
}

// Sums the five largest fight values, or all of them when there are fewer; no generals give 0.
// Fights of 100, 300, 90, 200, 250 and 150 make 1000, the 90 being left out.
int64_t TeamFight(const PlayerState& state)
{
    std::vector<int64_t> fights;
    for (const GeneralRecord& general : state.generals)
        fights.push_back(general.fight);
    const size_t top = std::min<size_t>(5, fights.size());
    // Only the first `top` places need to be in order, so the rest is left unsorted.
    std::partial_sort(fights.begin(), fights.begin() + static_cast<std::ptrdiff_t>(top), fights.end(),
                      std::greater<>());
    int64_t sum = 0;
    for (size_t i = 0; i < top; ++i)
        sum += fights[i];
    return sum;
}

Result<std::vector<int32_t>> Claimed(Database& db, int64_t accountId, const std::string& zone)
{
    auto rows =
        db.Query("SELECT need_fight FROM fight_reward_claims WHERE account_id = ? AND zone = ?", {accountId, zone});
    if (!rows)
        return rows.error();
    std::vector<int32_t> claimed;
    for (const SqlRow& row : *rows)
        claimed.push_back(static_cast<int32_t>(SqlInt(row[0])));
    return claimed;
}

Ref<ZevRewardItem> Reward(const char* name, int32_t count)
{
    auto item = MakeRef<ZevRewardItem>();
    item->itemName = Text(name);
    item->count = count;
    return item;
}

// A step can be taken once, so the remaining count is simply 1 or 0. Currencies the step does not
// pay are left out rather than listed with a count of 0.
Ref<ZevFightRewardItem> StepItem(const Step& step, bool received)
{
    auto item = MakeRef<ZevFightRewardItem>();
    item->needFight = step.needFight;
    item->totalCount = 1;
    item->leaveCount = received ? 0 : 1;
    item->received = received;
    if (step.gold > 0)
        item->rewardItemList.Add(Reward("gold", step.gold));
    if (step.silver > 0)
        item->rewardItemList.Add(Reward("silver", step.silver));
    return item;
}

ReplyOf<ZevGetFightRewardResp> GetFightReward(ZevGetFightRewardReq& req, RequestContext& context)
{
    auto p = PlayerScope::Load(context);
    if (!p)
        return ServerFailure(context.name, p.error().message);
    auto claimed = Claimed(context.database, p->accountId, p->zone);
    if (!claimed)
        return ServerFailure(context.name, claimed.error().message);
    // Captures the list by reference, so it also sees the claim appended after a successful grant.
    const auto isClaimed = [&](int32_t fight) { return std::ranges::count(*claimed, fight) > 0; };
    ZevGetFightRewardResp reply;
    const Step* step = FindStep(req.fight);
    // The order sets the answer: the unknown step goes first because the later tests dereference
    // it, and a claimed step is reported as claimed even if the team has since become weaker.
    if (!step)
        reply.status = FightRewardNoSuchStep;
    else if (isClaimed(step->needFight))
        reply.status = FightRewardClaimed;
    else if (TeamFight(p->state) < step->needFight)
        reply.status = FightRewardTooWeak;
    if (reply.status != 0)
    {
        // A refusal of a known step still carries its entry; for an unknown step there is none to
        // show.
        if (step)
            reply.item = StepItem(*step, isClaimed(step->needFight));
        reply.playerInfo = PlayerRecordOf(*p);
        return ReplyOf(reply);
    }
    // The claim row is written before the currency is added, so a failed insert ends the request
    // with the player's gold and silver unchanged.
    if (auto done = context.database.Execute("INSERT INTO fight_reward_claims VALUES (?, ?, ?)",
                                             {p->accountId, p->zone, int64_t{step->needFight}});
        !done)
        return ServerFailure(context.name, done.error().message);
    p->state.gold += step->gold;
    p->state.silver += step->silver;
    if (auto saved = p->Save(context.database); !saved)
        return ServerFailure(context.name, saved.error().message);
    // Brings the loaded list up to date without a second query; otherwise taking the last step
    // would not be reported as all received.
    claimed->push_back(step->needFight);
    reply.item = StepItem(*step, true);
    reply.playerInfo = PlayerRecordOf(*p);
    reply.allReceived = std::ranges::all_of(Steps, [&](const Step& s) { return isClaimed(s.needFight); });
    return ReplyOf(reply);
}
} // namespace

// Marks come from the stored claims alone. A step the team is strong enough for but has not
// claimed is still listed as not received.
Result<void> AddFightRewardMainData(Database& database, int64_t accountId, const std::string& zone, const PlayerState&,
                                    ZevMainPBRespExt& ext)
{
    auto claimed = Claimed(database, accountId, zone);
    if (!claimed)
        return claimed.error();
    auto resp = MakeRef<ZevFightRewardResp>();
    for (const Step& step : Steps)
        resp->items.Add(StepItem(step, std::ranges::count(*claimed, step.needFight) > 0));
    resp->allReceived =
        std::ranges::all_of(Steps, [&](const Step& s) { return std::ranges::count(*claimed, s.needFight) > 0; });
    ext.fightRewardResp = resp;
    return {};
}

void RegisterFightRewardHandlers(HandlerTable& table)
{
    table.RegisterTyped<ZevGetFightRewardReq>(Requests::GetFightReward, GetFightReward);
}
} // namespace zev::devserver

/*
 * Answers the requests of the sworn screens: opening a relation, talking, giving gifts, drinking
 * or sleeping, raising prestige and collecting biographies. A handler loads the general's sworn
 * row, the player's bonds or both, checks the limits, changes them in memory, saves and builds its
 * reply from the changed state. Talks, gifts and drinks share that path in SwornAct and supply
 * only their own rule and reply fields. Gold is changed on the player scope and left to the
 * registration to save.
 */
#include "devserver/social/bonds_handlers.h"

#include "devserver/gamedata/descendant_state.h"
#include "devserver/gamedata/develop_state.h"
#include "devserver/gamedata/sworn_state.h"
#include "devserver/server/handler_table.h"
#include "devserver/server/player_scope.h"
#include "devserver/social/descendant_handlers.h"
#include "devserver/store/database.h"
#include "protocol/messages/bonds.h"
#include "protocol/messages/campaign.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/requests.h"
#include "protocol/requests/bonds.h"

#include <algorithm>
#include <optional>
#include <string>

namespace zev::devserver
{
namespace
{
// Status of a prestige raise that is not possible yet. It travels in an ordinary reply, unlike the
// bad-request answers of the other handlers.
constexpr int32_t Refused = 1;

// Fits handlers that want the database as an argument onto RegisterOnPlayer. `type_identity_t`
// keeps `act` out of template deduction, so function pointers and lambdas alike can convert to the
// std::function.
template <class Req, class Resp>
void Add(HandlerTable& table, const RequestDescriptor<Req, Resp>& request,
         std::type_identity_t<std::function<Result<ReplyOf<Resp>>(Req&, PlayerScope&, Database&, RequestContext&)>> act)
{
    // The handlers change `p.state` and never save it themselves; AfterAct is the save mode they
    // rely on for gold.
    RegisterOnPlayer(table, request, PlayerSave::AfterAct,
                          [act = std::move(act)](Req& req, PlayerScope& p, RequestContext& context)
                          { return act(req, p, context.database, context); });
}

Failure NotOwned(RequestContext& c)
{
    return BadRequestReply(c, "not an owned general");
}

// Both bonuses follow from the prestige alone: prestige 3 gives `crit` 30 and `defCrit` 15.
Ref<PrestigeInfo> PrestigeOf(const BondsRow& bonds)
{
    auto info = MakeRef<PrestigeInfo>();
    info->prestige = bonds.prestige;
    info->crit = bonds.prestige * 10;
    info->defCrit = bonds.prestige * 5;
    return info;
}

// One sworn action of an owned, sworn general: `act` changes the relation and the player's bonds and answers the
// favour gained, or none to refuse (status-free replies answer a bad request); `fill` completes the reply, whose
// detail and prestige flag are the state after the action.
template <class Resp>
Result<ReplyOf<Resp>> SwornAct(Database& db, PlayerScope& p, const Text& name, RequestContext& c,
                              const std::function<std::optional<int32_t>(SwornRow&, BondsRow&)>& act,
                              const std::function<void(Resp&, const SwornRow&, int32_t)>& fill)
{
    const GeneralRecord* general = p.Find(name.str());
    if (!general)
        return ReplyOf<Resp>(NotOwned(c));
    auto row = LoadSworn(db, p, general->name, c.now);
    if (!row)
        return row.error();
    auto bonds = LoadBonds(db, p);
    if (!bonds)
        return bonds.error();
    // `act` works on loaded copies, so a refusal drops its changes to the row and the bonds.
    // Changes to `p.state` are not undone here, so an `act` has to settle whether it refuses
    // before it touches the gold.
    const std::optional<int32_t> gained = act(*row, *bonds);
    if (!gained)
        return ReplyOf<Resp>(BadRequestReply(c, "nothing left to do today"));
    if (auto saved = SaveSworn(db, p, *row); !saved)
        return saved.error();
    if (auto saved = SaveBonds(db, p, *bonds); !saved)
        return saved.error();
    // The sworn row is not passed on here, so it has to be saved first for this action's gain to
    // count in the answer.
    auto can = CanLevelUpPrestige(db, p, *bonds);
    if (!can)
        return can.error();
    Resp reply;
    reply.detail = SwornDetailOf(*general, *row);
    reply.canLevelUpPrestige = *can;
    // Runs last, after both saves, so it can report totals that are already stored.
    fill(reply, *row, *gained);
    return ReplyOf(reply);
}

using Ctx = RequestContext;

Result<ReplyOf<InitSwornResp>> EnterHongYanJieYi(ZevWuJiangReq& r, PlayerScope& p, Database& db, Ctx& c)
{
    const GeneralRecord* general = p.Find(r.wuJiangName.str());
    if (!general)
        return ReplyOf<InitSwornResp>(NotOwned(c));
    auto row = LoadSworn(db, p, general->name, c.now);
    if (!row)
        return row.error();
    InitSwornResp reply;
    reply.success = row->sworn;
    // A general that is not sworn is no error: the reply says `success` false and carries no
    // detail.
    if (!row->sworn)
        return ReplyOf(reply);
    auto bonds = LoadBonds(db, p);
    if (!bonds)
        return bonds.error();
    auto can = CanLevelUpPrestige(db, p, *bonds);
    if (!can)
        return can.error();
    reply.detail = SwornDetailOf(*general, *row);
    reply.wujNames = List<Text>::New();
    // The list holds the owned generals of the same sex as the opened one, that one included.
    const bool female = sworn_rules::IsFemale(general->name);
    for (const GeneralRecord& g : p.state.generals)
        if (sworn_rules::IsFemale(g.name) == female)
            reply.wujNames.Add(Text(g.name));
    reply.buffs = List<float>::New();
    for (float buff : {0.01f, 0.02f, 0.03f, 0.04f, 0.05f})
        reply.buffs.Add(buff);
    reply.curDailyTalkCount = row->talks;
    reply.maxDailyTalkCount = sworn_rules::MaxTalks;
    reply.drinkOrSleepPrice = sworn_rules::DrinkGold;
    reply.canLevelUpPrestige = *can;
    return ReplyOf(reply);
}

Result<ReplyOf<SwornTalkResp>> JieYiTalk(ZevWuJiangReq& r, PlayerScope& p, Database& db, Ctx& c)
{
    return SwornAct<SwornTalkResp>(
        db, p, r.wuJiangName, c,
        [](SwornRow& row, BondsRow&) -> std::optional<int32_t>
        {
            // Tested before counting: with a limit of 3, the third talk starts from 2 and passes,
            // and the fourth is refused with nothing saved.
            if (row.talks >= sworn_rules::MaxTalks)
                return std::nullopt;
            ++row.talks;
            row.Gain(sworn_rules::TalkExp);
            return sworn_rules::TalkExp;
        },
        [](SwornTalkResp& reply, const SwornRow& row, int32_t val)
        {
            reply.val = val;
            reply.curDailyTalkCount = row.talks;
            reply.maxDailyTalkCount = sworn_rules::MaxTalks;
        });
}

// Asks only for an owned general, not a sworn one, because gifts may also be given before the
// oath. The gifts are listed against this general's row, so what is revealed for one general does
// not show for another.
Result<ReplyOf<InitGiftResp>> InitPackageInfo(ZevWuJiangReq& r, PlayerScope& p, Database& db, Ctx& c)
{
    if (!p.Find(r.wuJiangName.str()))
        return ReplyOf<InitGiftResp>(NotOwned(c));
    auto row = LoadSworn(db, p, r.wuJiangName.str(), c.now);
    auto bonds = LoadBonds(db, p);
    if (!row)
        return row.error();
    if (!bonds)
        return bonds.error();
    InitGiftResp reply;
    reply.success = true;
    for (const Ref<GiftItem>& gift : GiftsOf(*bonds, *row))
        reply.gifts.Add(gift);
    // Sent in the table's own order, since a gift's preference status is the index of its rate.
    for (float rate : sworn_rules::Rates)
        reply.rates.Add(rate);
    return ReplyOf(reply);
}

Result<ReplyOf<UseGiftResp>> UseJieYiGift(UseGiftReq& r, PlayerScope& p, Database& db, Ctx& c)
{
    const std::string giftId = r.itemId.str();
    // `act` sets both numbers and `fill` reads them. SwornAct runs the two before it returns, so
    // capturing these locals by reference holds.
    int32_t used = 0;
    int32_t left = 0;
    auto reply = SwornAct<UseGiftResp>(
        db, p, r.wujName, c,
        [&](SwornRow& row, BondsRow& bonds) -> std::optional<int32_t>
        {
            int32_t& held = bonds.gifts[giftId];
            // A request for more than is held is cut down, not refused. A gift the player has none
            // of gives 0, and a count of zero or less stays so; both end in the refusal below.
            used = std::min(held, r.count);
            // Before the oath the daily allowance caps the gift too: with 3 of 5 given, a request
            // for 4 uses 2.
            if (!row.sworn)
                used = std::min(used, sworn_rules::MaxGiftsBeforeSworn - row.giftsGiven);
            if (used <= 0)
                return std::nullopt;
            held -= used;
            left = held;
            // The preference is a number kept as text and serves as an index into Rates, so a new
            // preference needs a rate at that place; std::stoi throws on text that is no number.
            const int32_t status = std::stoi(sworn_rules::PreferenceOf(giftId));
            // The product is cut to a whole number after the rate is applied: 2 gifts of 10 at
            // rate 2 give 40, and 1 at rate 1.5 gives 15.
            const auto gain =
                static_cast<int32_t>(static_cast<float>(sworn_rules::GiftFavour * used) * sworn_rules::Rates[status]);
            // A sworn relation takes the gain through Gain. Before the oath it is plain favour
            // that stops at MaxFavour, and the gifts count against the day's allowance.
            if (row.sworn)
                row.Gain(gain);
            else
            {
                row.giftsGiven += used;
                row.exp = std::min(row.exp + gain, sworn_rules::MaxFavour);
            }
            // Looked up first so that repeated gifts do not list the same id twice.
            if (std::find(row.revealed.begin(), row.revealed.end(), giftId) == row.revealed.end())
                row.revealed.push_back(giftId); // giving tells the player the preference
            return gain;
        },
        [&](UseGiftResp& out, const SwornRow&, int32_t)
        {
            out.success = true;
            out.useCount = used;
            out.giftItem = MakeRef<GiftItem>();
            out.giftItem->giftId = r.itemId;
            out.giftItem->count = left;
            out.giftItem->status = Text(sworn_rules::PreferenceOf(giftId));
        });
    return reply;
}

// The general decides what happens, not the request: a female general means one free sleep
// whatever count was asked, any other means drinks that cost gold. The sworn row counts both in
// `actions`, each against its own maximum.
Result<ReplyOf<SwornDrinkOrSleepResp>> JieYiDrinkOrSleep(bool sleepGivesBirth, SwornDrinkOrSleepReq& r, PlayerScope& p, Database& db,
                                       Ctx& c)
{
    const bool sleep = sworn_rules::IsFemale(r.wujName.str());
    // A drink count below 1 is taken as 1, so the price cannot become zero or negative through it.
    const int32_t count = sleep ? 1 : std::max(1, r.count);
    // The children and the next birth number are read ahead because the action below can answer
    // only a gain or a refusal, not a database error. The list therefore shows the children as
    // they were before this action.
    auto children = LoadChildren(db, p.accountId, p.zone, 0);
    if (!children)
        return children.error();
    auto birth = NextBirthNumber(db, p.accountId);
    if (!birth)
        return birth.error();
    std::optional<ChildRow> born;
    auto reply = SwornAct<SwornDrinkOrSleepResp>(
        db, p, r.wujName, c,
        [&](SwornRow& row, BondsRow&) -> std::optional<int32_t>
        {
            const int32_t max = sleep ? sworn_rules::MaxSleeps : sworn_rules::MaxDrinks;
            // All or nothing: unlike gifts, a count over the limit or over the player's gold is
            // refused whole. Both checks come before the gold is taken, as a refusal would not
            // give it back.
            if (row.actions + count > max || (!sleep && p.state.gold < count * sworn_rules::DrinkGold))
                return std::nullopt;
            if (!sleep)
                p.state.gold -= count * sworn_rules::DrinkGold;
            row.actions += count;
            const int32_t gain = (sleep ? sworn_rules::SleepExp : sworn_rules::DrinkExp) * count;
            row.Gain(gain);
            // The player's first descendant comes with his first drink or sleep; with the test switch on,
            // every sleep brings one.
            if (children->empty() || (sleep && sleepGivesBirth))
            {
                // Only prepared here; it is stored after the relation has been saved.
                born = Newborn(p.accountId, *birth);
                born->mother = row.general;
            }
            return gain;
        },
        [&](SwornDrinkOrSleepResp& out, const SwornRow&, int32_t val)
        {
            out.val = val;
            out.drinkCount = count;
            out.playerInfo = PlayerRecordOf(p);
            if (born)
            {
                out.descendant = MakeRef<DescendantDetail>();
                out.descendant->id = Text(born->id);
                out.descendant->sex = born->sex;
            }
        });
    // A bad-request reply counts as a result too, but a refused action never sets `born`, so no
    // child is stored for it. If storing the child fails, that error replaces the finished reply.
    if (reply && born)
        if (auto put = SaveChild(db, p.accountId, p.zone, *born); !put)
            return put.error();
    return reply;
}

Result<ReplyOf<PrestigeLevelUpResp>> SureWeiWang(ServerAccept&, PlayerScope& p, Database& db, Ctx&)
{
    auto bonds = LoadBonds(db, p);
    if (!bonds)
        return bonds.error();
    // Asked again on the server for each raise, so the flag a client was sent earlier does not
    // decide. One request raises prestige by one step.
    auto can = CanLevelUpPrestige(db, p, *bonds);
    if (!can)
        return can.error();
    PrestigeLevelUpResp reply;
    if (!*can)
    {
        reply.status = Refused;
        return ReplyOf(reply);
    }
    ++bonds->prestige;
    if (auto saved = SaveBonds(db, p, *bonds); !saved)
        return saved.error();
    reply.prestigeInfo = PrestigeOf(*bonds);
    return ReplyOf(reply);
}

Result<ReplyOf<BiographyResp>> BiographyRewards(BiographyReq& r, PlayerScope& p, Database& db, Ctx& c)
{
    const GeneralRecord* general = p.Find(r.wuJiangName.str());
    if (!general)
        return ReplyOf<BiographyResp>(NotOwned(c));
    auto row = LoadSworn(db, p, general->name, c.now);
    if (!row)
        return row.error();
    // Status 1 is ready to collect; 0 is still locked and 2 already received, and both are
    // refused.
    if (row->BiographyStatus(r.id) != 1)
        return ReplyOf<BiographyResp>(BadRequestReply(c, "that biography is not ready"));
    // Recorded and saved before the gold is added, so a failed save returns without paying. The
    // detail built below then shows the biography as received.
    row->received.push_back(r.id);
    if (auto saved = SaveSworn(db, p, *row); !saved)
        return saved.error();
    p.state.gold += sworn_rules::BiographyGold;
    BiographyResp reply;
    reply.detail = SwornDetailOf(*general, *row);
    // The rewards are copied from the biography in the new detail, so the reply names the same
    // ones as the screen.
    for (const Ref<BiographyInfo>& bio : reply.detail->favorInfo->swornInfo->biographies)
        if (bio->id == r.id)
            for (const Ref<ZevRewardItem>& reward : bio->rewards)
                reply.rewards.Add(reward);
    // Taken after the gold was added, so the client sees the new amount.
    reply.playerInfo = PlayerRecordOf(p);
    return ReplyOf(reply);
}
} // namespace

// `sleepGivesBirth` is bound in a lambda because the drink handler is the one that needs a
// setting; `growMs` goes on to the descendant handlers.
void RegisterBondsHandlers(HandlerTable& table, bool sleepGivesBirth, int64_t growMs)
{
    Add<ZevWuJiangReq>(table, Requests::EnterHongYanJieYi, &EnterHongYanJieYi);
    Add<ZevWuJiangReq>(table, Requests::JieYiTalk, &JieYiTalk);
    Add<ZevWuJiangReq>(table, Requests::InitPackageInfo, &InitPackageInfo);
    Add<UseGiftReq>(table, Requests::UseJieYiGift, &UseJieYiGift);
    Add<SwornDrinkOrSleepReq>(table, Requests::JieYiDrinkOrSleep,
                              [sleepGivesBirth](SwornDrinkOrSleepReq& r, PlayerScope& p, Database& db, Ctx& c) -> Result<ReplyOf<SwornDrinkOrSleepResp>>
                              { return JieYiDrinkOrSleep(sleepGivesBirth, r, p, db, c); });
    Add<ServerAccept>(table, Requests::SureWeiWang, &SureWeiWang);
    Add<BiographyReq>(table, Requests::BiographyRewards, &BiographyRewards);
    RegisterDescendantHandlers(table, growMs);
}
} // namespace zev::devserver

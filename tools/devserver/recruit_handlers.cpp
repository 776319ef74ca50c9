/*
 * Sells draws of generals for gold or silver and answers the other recruiting requests with
 * default replies. LookFor loads the player, prices the draw, lets Drawn change his generals in
 * memory, and saves him only after the last draw. The number of gold draws lives in a table of its
 * own, which GoldDraws creates when needed, so it must run before the counter is written.
 */
#include "devserver/recruit_handlers.h"

#include "devserver/database.h"
#include "devserver/develop_state.h"
#include "devserver/handler_table.h"
#include "protocol/messages/challenge.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/recruit.h"

#include <algorithm>
#include <string>

namespace zev::devserver
{
namespace
{
namespace R = DrawRules;

// The upsert in LookFor names this primary key as its conflict target; the two must stay the same,
// or the statement fails.
constexpr const char* Schema = R"(
CREATE TABLE IF NOT EXISTS player_draws (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, gold_draws INTEGER NOT NULL,
    PRIMARY KEY (account_id, zone));
)";
constexpr int MaxCount = 10; // a ten-draw at most
constexpr int MaxStar = 5;

// A player without a row has made no gold draws and gets 0. The row appears with his first
// successful purchase.
Result<int64_t> GoldDraws(Database& db, const DevelopPlayer& p)
{
    if (auto made = db.ExecuteScript(Schema); !made)
        return made.error();
    auto rows =
        db.Query("SELECT gold_draws FROM player_draws WHERE account_id = ? AND zone = ?", {p.accountId, p.zone});
    if (!rows)
        return rows.error();
    return rows->empty() ? 0 : SqlInt((*rows)[0][0]);
}

Ref<ZevLookForInitResp> Prices()
{
    auto init = MakeRef<ZevLookForInitResp>();
    init->money = R::GoldPerDraw;
    init->tenMoney = R::GoldPerDraw * MaxCount;
    init->silverMoney = R::SilverPerDraw;
    init->silverTenMoney = R::SilverPerDraw * MaxCount;
    return init;
}

// The next general of the pool the player lacks; with all of them, the first pool general whose star can rise.
GeneralRecord& Drawn(DevelopPlayer& player, bool& isNew)
{
    // The draw is not random: the pool's order decides. Who lacks its second and fourth general
    // gets the second first, then the fourth.
    for (const char* name : R::Pool)
        if (!player.Find(name))
        {
            GeneralRecord g;
            g.name = name;
            g.fight = R::DrawFight;
            // Adding a general may move the whole vector. A reference returned by an earlier call
            // must not be used after the next one.
            player.state.generals.push_back(g);
            isNew = true;
            return player.state.generals.back();
        }
    isNew = false;
    // The first loop found every pool general in the player's list, so Find cannot return null
    // here.
    for (const char* name : R::Pool)
        if (GeneralRecord* g = player.Find(name); g->star < MaxStar)
            return *g;
    // With the whole pool at the top star, the first general is returned unchanged: the draw is
    // still paid for and listed, but raises nothing.
    return *player.Find(R::Pool[0]);
}

HandlerReply LookFor(ZevLookForReq& req, RequestContext& context)
{
    auto player = DevelopPlayer::Load(context);
    if (!player)
        return StoreFailure(context.name, player.error());
    auto counted = GoldDraws(context.database, *player);
    if (!counted)
        return StoreFailure(context.name, counted.error());
    // A count of 0 or below buys one draw and 25 buys ten. The price is worked out from the
    // limited count, so the player pays for what he gets.
    const int32_t count = std::clamp(req.count, 1, MaxCount);
    ZevLookForRespExt reply;
    reply.resp = MakeRef<ZevLookForResp>();
    reply.initResp = Prices();
    int64_t goldDraws = *counted;
    const int64_t cost = int64_t{count} * (req.isSilverLookFor ? R::SilverPerDraw : R::GoldPerDraw);
    const int64_t purse = req.isSilverLookFor ? player->state.silver : player->state.gold;
    // A purse that exactly matches the cost is enough. Too little money changes and stores
    // nothing, yet the reply still carries prices, player record and draw count.
    if (purse < cost)
        reply.resp->type = R::NoMoney;
    else
    {
        if (req.isSilverLookFor)
            player->state.silver -= cost;
        else
        {
            player->state.gold -= static_cast<int32_t>(cost);
            // Silver draws do not raise this count; for them the old number is written back.
            goldDraws += count;
        }
        reply.resp->type = R::Success;
        for (int32_t i = 0; i < count; ++i)
        {
            bool isNew = false;
            GeneralRecord& g = Drawn(*player, isNew);
            // A new general keeps his starting star; a repeated one gains a star up to the limit.
            // A player lacking one pool general who draws three gets him first, then two star
            // rises.
            if (!isNew && g.star < MaxStar)
                ++g.star;
            auto item = MakeRef<ZevLookForRespItem>();
            item->name = Text(g.name);
            item->count = 1;
            // This is the star right after this draw, so a general drawn twice in a row can show 3
            // and then 4.
            item->star = g.star;
            reply.resp->wuJiangs.Add(item);
        }
        // Runs after all the draws, so each summary shows the final star. A general drawn twice
        // gets two summaries.
        for (const auto& drawn : reply.resp->wuJiangs)
            if (const GeneralRecord* g = player->Find(drawn->name.str()))
                reply.infos.Add(SummaryOf(*g));
        // The player is saved before the counter. If this fails, the request ends here and the
        // draw count stays as it was.
        if (auto saved = player->Save(context); !saved)
            return StoreFailure(context.name, saved.error());
        if (auto put = context.database.Execute(
                "INSERT INTO player_draws VALUES (?, ?, ?) ON CONFLICT (account_id, zone) DO UPDATE SET "
                "gold_draws = excluded.gold_draws",
                {player->accountId, player->zone, goldDraws});
            !put)
            return StoreFailure(context.name, put.error());
    }
    reply.playerInfo = PlayerRecordOf(*player);
    // The stored count is wider than the reply's field, so it is capped instead of wrapping to a
    // negative number.
    reply.totalGoldLookForCount = static_cast<int32_t>(std::min<int64_t>(goldDraws, INT32_MAX));
    return HandlerReply::Message(reply);
}

// Registers a reply made of the message's default values. The request is not read and no player is
// loaded.
template <class Reply> void Fixed(HandlerTable& table, const char* name)
{
    table.Register(name, [](RequestContext&) { return HandlerReply::Message(Reply{}); });
}
} // namespace

void RegisterRecruitHandlers(HandlerTable& table)
{
    table.RegisterTyped<ZevLookForReq>("DoLookFor", &LookFor);
    Fixed<ZevHuntSoulResp>(table, "DoHuntSoul");
    Fixed<ZevHuntHorseResp>(table, "DoHuntHorse");
    Fixed<ZevSummonResp>(table, "SummonWuJiang");
    Fixed<ZevLimitWuJiangResp>(table, "InitLimitWuJiang");
    Fixed<ZevStartLimitWuJiangResp>(table, "StartLimitWuJiang");
    Fixed<ZevRewardLimitWuJiangResp>(table, "RewardLimitWuJiang");
    Fixed<ZevTavernInviteResp>(table, "initJiuGuanInfo");
    Fixed<TavernRefreshResp>(table, "jiuGuanRefreshEvent");
    Fixed<ZevRewardTavernResp>(table, "jiuGuanTalk");
    Fixed<ZevBuyTavernCountResp>(table, "jiuGuanTalkVipBuy");
    Fixed<ZevBaGuaYinYangInitResp>(table, "initYybgFoster");
    // These three requests share one reply type.
    for (const char* name : {"yybgLevelup", "yybgAutoLevelOnce", "yybgAutoLevelup"})
        Fixed<ZevBaGuaLevelUpResp>(table, name);
}
} // namespace zev::devserver

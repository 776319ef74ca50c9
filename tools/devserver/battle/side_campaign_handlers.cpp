/*
 * Answers the requests for two chains of side stages per general, biography and activity, and for
 * a general battle with a flat reward. Both chains share one table and the same code, told apart
 * by a mode string. Battle ends and sweeps go through Play, which checks the request, updates
 * stage and player, saves both and hands back an Outcome; BiographyResult or ActivityResult then
 * reads the stages again and builds the reply for the mode. The handlers keep no state of their
 * own between requests.
 */
#include "devserver/battle/side_campaign_handlers.h"

#include "devserver/server/handler_table.h"
#include "devserver/server/session_table.h"
#include "devserver/server/wire.h"
#include "devserver/store/account_store.h"
#include "devserver/store/database.h"
#include "devserver/store/player_scope.h"
#include "devserver/store/player_store.h"
#include "engine/base/log.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/campaign.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/sys_info.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

namespace zev::devserver
{
namespace
{
// The two mode strings are part of the row key in side_stages, so changing one would cut the
// progress stored under it off from these handlers.
constexpr const char* BiographyMode = "biography";
constexpr const char* ActivityMode = "activity";
constexpr int32_t StageCount = 3;
// The base count per general, mode and stage; bought attempts come on top of it.
constexpr int32_t DailyAttempts = 3;
constexpr int32_t BuyCountGold = 20;
constexpr int32_t SilverPerStage = 50; // times the stage id
constexpr int32_t GeneralBattleSilver = 80;

constexpr int32_t BiographyUnlockLevel = 1;
// Answers an empty general name, a stage id outside 1 to 3 or a count below one.
constexpr int32_t NoSuchLevel = 915;
constexpr int32_t NoGold = 927;
// Covers both a stage whose predecessor is not passed and a sweep of a stage that is not passed
// itself.
constexpr int32_t LockedStage = 929;
constexpr int32_t NoCount = 930;

// The stored progress of one general in one stage of one mode.
struct Stage
{
    int32_t used = 0;
    int32_t bought = 0;
    bool passed = false;
    // Three used and one bought leave 3 + 1 - 3 = 1. The lower bound of zero keeps the count sent
    // to the client from going negative.
    [[nodiscard]] int32_t Left() const { return std::max(0, DailyAttempts + bought - used); }
};

// The cause goes to the log under the request's name, while the client gets a fixed text that
// tells nothing of the database.
HandlerReply Failure(std::string_view name, const Error& error)
{
    LogError("devserver: " + std::string(name) + ": " + error.message);
    return HandlerReply::Error(ServerCode::unkownError, "the side campaign cannot be read");
}

// A stage that was never saved has no row and comes back as the default Stage: nothing used,
// nothing bought, not passed. Only a failed query is an error, so no rows need to be created
// beforehand.
Result<Stage> LoadStage(Database& db, const PlayerScope& p, const char* mode, const Text& general, int32_t stage)
{
    auto rows = db.Query("SELECT used, bought, passed FROM side_stages WHERE account_id = ? AND zone = ? AND "
                         "mode = ? AND general = ? AND stage = ?",
                         {p.accountId, p.zone, std::string(mode), general.str(), int64_t{stage}});
    if (!rows)
        return rows.error();
    Stage s;
    if (!rows->empty())
    {
        s.used = static_cast<int32_t>(SqlInt((*rows)[0][0]));
        s.bought = static_cast<int32_t>(SqlInt((*rows)[0][1]));
        s.passed = SqlInt((*rows)[0][2]) != 0;
    }
    return s;
}

Result<void> SaveStage(Database& db, const PlayerScope& p, const char* mode, const Text& general, int32_t stage,
                       const Stage& s)
{
    // The insert names no columns, so the values must stand in the table's own column order. An
    // existing row gets its three values replaced, not added to, so the caller must pass a Stage
    // it has loaded and changed, or earlier attempts are lost.
    return db.Execute("INSERT INTO side_stages VALUES (?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT (account_id, zone, mode, "
                      "general, stage) DO UPDATE SET used = excluded.used, bought = excluded.bought, "
                      "passed = excluded.passed",
                      {p.accountId, p.zone, std::string(mode), general.str(), int64_t{stage}, int64_t{s.used},
                       int64_t{s.bought}, int64_t{s.passed ? 1 : 0}});
}

bool IsStage(int32_t stage)
{
    return stage >= 1 && stage <= StageCount;
}

// A stage is open once the one before it is passed.
Result<bool> IsOpen(Database& db, const PlayerScope& p, const char* mode, const Text& general, int32_t stage)
{
    // Stage 1 has no predecessor; looking up stage 0 would find no row and keep the whole chain
    // locked.
    if (stage == 1)
        return true;
    // Looking one stage back is enough: Play passes a stage only while it is open, so a passed
    // stage 2 implies a passed stage 1.
    auto before = LoadStage(db, p, mode, general, stage - 1);
    if (!before)
        return before.error();
    return before->passed;
}

Ref<ZevLieZhuanXiaoGuan> BiographyStage(const Text& general, int32_t id, const Stage& s)
{
    auto stage = MakeRef<ZevLieZhuanXiaoGuan>();
    stage->wuJiang = general;
    stage->xiaoguanId = id;
    stage->isPassed = s.passed;
    stage->leaveCount = s.Left();
    stage->totalCount = DailyAttempts;
    // The silver for a single win, 50, 100 or 150 for stages 1 to 3. Play pays by the same
    // formula, and the two must stay in step.
    stage->silver = SilverPerStage * id;
    stage->power = BiographyStagePower;
    stage->buyMoney = BuyCountGold;
    stage->buyCount = s.bought;
    // There is no graded result: a passed stage shows three stars, any other none.
    stage->star = s.passed ? 3 : 0;
    return stage;
}

// Lists the three stages in id order, played or not, with one query each. One failed query drops
// the whole item, so a partly filled record is not returned.
Result<Ref<ZevLieZhuanItem>> Biography(Database& db, const PlayerScope& p, const Text& general)
{
    auto item = MakeRef<ZevLieZhuanItem>();
    item->wuJiang = general;
    for (int32_t id = 1; id <= StageCount; ++id)
    {
        auto s = LoadStage(db, p, BiographyMode, general, id);
        if (!s)
            return s.error();
        item->xiaoGuans.Add(BiographyStage(general, id, *s));
    }
    return item;
}

// Builds the stage list and adds up the attempts left in one pass. An untouched general shows 9 of
// 9, and one won fight makes it 8 of 9.
Result<Ref<ActivityPveInitResp>> ActivityScreen(Database& db, const PlayerScope& p, const Text& general)
{
    auto screen = MakeRef<ActivityPveInitResp>();
    screen->detail = MakeRef<ActivityItem>();
    screen->detail->wuJiang = general;
    screen->totalCount = DailyAttempts * StageCount;
    for (int32_t id = 1; id <= StageCount; ++id)
    {
        auto s = LoadStage(db, p, ActivityMode, general, id);
        if (!s)
            return s.error();
        auto stage = MakeRef<ActivityXiaoGuan>();
        stage->guanqiaId = id;
        stage->wuJiang = general;
        // Zero marks the end of the chain: stages 1 and 2 point to 2 and 3, stage 3 points to 0.
        stage->nextGuanQiaId = id < StageCount ? id + 1 : 0;
        stage->isPassed = s->passed;
        stage->xiaoguanLeaveCount = s->Left();
        stage->xiaoguanCount = DailyAttempts;
        screen->leaveCount += s->Left();
        screen->detail->xiaoGuans.Add(stage);
    }
    return screen;
}

// The kills are echoed from the request, with null entries skipped. The player record is built
// here, so any silver must be added to the state before the call; the silver parameter only fills
// the reply.
Ref<ZevBattleEndRespExt> EndReply(const PlayerScope& p, bool won, int32_t silver,
                                  const List<Ref<KillWuJiangItem>>& kills)
{
    auto ext = MakeRef<ZevBattleEndRespExt>();
    ext->resp = MakeRef<ZevBattleEndResp>();
    ext->resp->isWin = won;
    ext->resp->moneyAdd = silver;
    // These battles do not change the level, so the old and the new one are equal.
    ext->resp->playerOldLevel = ext->resp->playerNewLevel = p.state.level;
    for (const auto& kill : kills)
        if (kill)
        {
            auto general = MakeRef<ZevBattleEndWuJiang>();
            general->name = kill->wuJiang;
            general->killNum = kill->killCount;
            ext->resp->wuJiangs.Add(general);
        }
    ext->playerInfo = PlayerRecordOf(p);
    return ext;
}

// Fights or sweeps `times` attempts of one stage; a fight may be lost, a sweep needs a passed stage.
struct Outcome
{
    // Zero means success, and only then is ext set; otherwise text holds the reason.
    int32_t code = 0;
    std::string text;
    // The state after the fight, so that the result functions need not load the player again.
    PlayerScope player;
    Ref<ZevBattleEndRespExt> ext;
};

// The checks come before the first write, so a request they refuse leaves the stored progress
// untouched. Fights pass a count of one and the client's win flag; sweeps pass won as true and the
// client's count.
Outcome Play(RequestContext& context, const char* mode, const Text& general, int32_t stage, bool won, int32_t times,
             bool sweep, const List<Ref<KillWuJiangItem>>& kills)
{
    Outcome o;
    auto p = PlayerScope::Load(context);
    if (!p)
    {
        o.code = ServerCode::unkownError;
        o.text = p.error().message;
        return o;
    }
    o.player = std::move(*p);
    Database& db = context.database;
    // Moves the whole Outcome out of o, so each call has to be returned at once and o not used
    // afterwards.
    auto refuse = [&o](int32_t code, std::string text)
    {
        o.code = code;
        o.text = std::move(text);
        return std::move(o);
    };
    // Has to run first: the lookups and the silver formula below rely on a stage from 1 to 3 and a
    // count of at least one.
    if (general.IsNullOrEmpty() || !IsStage(stage) || times < 1)
        return refuse(NoSuchLevel, "no such stage");
    auto open = IsOpen(db, o.player, mode, general, stage);
    auto s = LoadStage(db, o.player, mode, general, stage);
    if (!open || !s)
        return refuse(ServerCode::unkownError, "the stage cannot be read");
    if (!*open)
        return refuse(LockedStage, "the stage is locked");
    if (sweep && !s->passed)
        return refuse(LockedStage, "only a passed stage is swept");
    // With one of three attempts used, a sweep of 3 is refused as a whole, not cut down to 2. A
    // fight reported as lost needs an attempt left too, although it will not use one up.
    if (s->Left() < times)
        return refuse(NoCount, "no attempt left today");
    // Only a biography's won fights and sweeps cost stamina; the activity stages are free.
    const bool paid = mode == std::string_view(BiographyMode);
    // The last check, because it spends from the loaded state. The short circuit keeps lost fights
    // and activity stages away from SpendPower; a biography sweep of 2 asks for 6 * 2 = 12
    // stamina.
    if (won && paid && !SpendPower(o.player.state, BiographyStagePower * times))
        return refuse(ServerCode::noPower, "not enough stamina");
    int32_t silver = 0;
    // A lost fight saves nothing and earns nothing, so its reply shows the attempts as they were.
    if (won)
    {
        s->used += times;
        s->passed = true;
        // Sweeping stage 2 three times pays 50 * 2 * 3 = 300.
        silver = SilverPerStage * stage * times;
        o.player.state.silver += silver;
        auto saved = SaveStage(db, o.player, mode, general, stage, *s);
        // The player is saved only once the stage is, and savedPlayer holds whichever error came
        // first.
        auto savedPlayer = saved ? o.player.Save(db) : saved;
        if (!savedPlayer)
            return refuse(ServerCode::unkownError, savedPlayer.error().message);
    }
    o.ext = EndReply(o.player, won, silver, kills);
    o.ext->resp->leaveCount = s->Left();
    o.ext->resp->count = times;
    return o;
}

// Play reduces a server failure to code and text, so it is made an Error again here to be logged
// and hidden from the client. Game refusals keep their own code and text.
HandlerReply Refusal(std::string_view name, const Outcome& o)
{
    if (o.code == ServerCode::unkownError)
        return Failure(name, Error{0, o.text});
    return HandlerReply::Error(o.code, o.text);
}

HandlerReply LieZhuanDetail(ZevLieZhuanReq& req, RequestContext& context)
{
    auto p = PlayerScope::Load(context);
    if (!p)
        return Failure(context.name, p.error());
    auto item = Biography(context.database, *p, req.wuJiangName);
    if (!item)
        return Failure(context.name, item.error());
    return HandlerReply::Message(**item);
}

HandlerReply BuyLieZhuanCount(ZevBuyLieZhuanCountReq& req, RequestContext& context)
{
    auto p = PlayerScope::Load(context);
    if (!p)
        return Failure(context.name, p.error());
    if (!IsStage(req.xiaoguanId))
        return HandlerReply::Error(NoSuchLevel, "no such stage");
    auto s = LoadStage(context.database, *p, BiographyMode, req.wuJiangName, req.xiaoguanId);
    if (!s)
        return Failure(context.name, s.error());
    auto reply = MakeRef<ZevBuyLieZhuanCountResp>();
    reply->xiaoguanId = req.xiaoguanId;
    // Too little gold still gets a normal reply, with success false and the unchanged stage and
    // player, and nothing is saved.
    reply->success = p->state.gold >= BuyCountGold;
    if (reply->success)
    {
        p->state.gold -= BuyCountGold;
        ++s->bought;
        auto saved = SaveStage(context.database, *p, BiographyMode, req.wuJiangName, req.xiaoguanId, *s);
        auto savedPlayer = saved ? p->Save(context.database) : saved;
        if (!savedPlayer)
            return Failure(context.name, savedPlayer.error());
    }
    // Built after the purchase, so a successful one already shows the extra attempt.
    reply->xiaoGuan = BiographyStage(req.wuJiangName, req.xiaoguanId, *s);
    reply->playerInfo = PlayerRecordOf(*p);
    return HandlerReply::Message(*reply);
}

// The chain is read again after Play has saved it, so the reply shows the new pass and count next
// to the other stages.
HandlerReply BiographyResult(RequestContext& context, const Outcome& o, const Text& general)
{
    if (o.code != 0)
        return Refusal(context.name, o);
    auto reply = MakeRef<ZevLieZhuanBattleResp>();
    reply->battleEndResp = o.ext;
    auto item = Biography(context.database, o.player, general);
    if (!item)
        return Failure(context.name, item.error());
    reply->lieZhuan = *item;
    return HandlerReply::Message(*reply);
}

HandlerReply ActivityResult(RequestContext& context, const Outcome& o, const Text& general)
{
    if (o.code != 0)
        return Refusal(context.name, o);
    auto reply = MakeRef<ActivityPveBattleResp>();
    reply->battleEndResp = o.ext;
    auto screen = ActivityScreen(context.database, o.player, general);
    if (!screen)
        return Failure(context.name, screen.error());
    reply->ActivityPve = *screen;
    return HandlerReply::Message(*reply);
}

HandlerReply LieZhuanBattleEnd(ZevLieZhuanEndReq& req, RequestContext& context)
{
    const Outcome o = Play(context, BiographyMode, req.wuJiangName, req.xiaoguanId, req.isWin, 1, false, req.killItems);
    return BiographyResult(context, o, req.wuJiangName);
}

HandlerReply LieZhuanSaoDang(ZevLieZhuanSaoDangReq& req, RequestContext& context)
{
    // A sweep has no battle to report, so it counts as won and brings an empty kill list.
    const Outcome o = Play(context, BiographyMode, req.wuJiangName, req.xiaoguanId, true, req.count, true,
                           List<Ref<KillWuJiangItem>>());
    return BiographyResult(context, o, req.wuJiangName);
}

HandlerReply ActivityPveDetailHandler(ZevLieZhuanReq& req, RequestContext& context)
{
    auto p = PlayerScope::Load(context);
    if (!p)
        return Failure(context.name, p.error());
    auto screen = ActivityScreen(context.database, *p, req.wuJiangName);
    if (!screen)
        return Failure(context.name, screen.error());
    return HandlerReply::Message(**screen);
}

HandlerReply ActivityPveBattleEndHandler(ZevLieZhuanEndReq& req, RequestContext& context)
{
    // The request type is the same as for the biography battle end; the mode alone picks the other
    // chain and makes the fight free of stamina.
    const Outcome o = Play(context, ActivityMode, req.wuJiangName, req.xiaoguanId, req.isWin, 1, false, req.killItems);
    return ActivityResult(context, o, req.wuJiangName);
}

HandlerReply ActivityPveSaoDangHandler(ActivityPveSaoDangReq& req, RequestContext& context)
{
    const Outcome o = Play(context, ActivityMode, req.wuJiangName, req.xiaoguanId, true, req.count, true,
                           List<Ref<KillWuJiangItem>>());
    return ActivityResult(context, o, req.wuJiangName);
}

// This battle has no stages, attempts or stamina: a win pays 80 silver, a loss saves nothing, and
// the kills are echoed either way.
HandlerReply EndGeneralBattle(ZevGlobalPVEEndReq& req, RequestContext& context)
{
    auto p = PlayerScope::Load(context);
    if (!p)
        return Failure(context.name, p.error());
    const int32_t silver = req.isWin ? GeneralBattleSilver : 0;
    if (req.isWin)
    {
        p->state.silver += silver;
        if (auto saved = p->Save(context.database); !saved)
            return Failure(context.name, saved.error());
    }
    return HandlerReply::Message(*EndReply(*p, req.isWin, silver, req.killItems));
}
} // namespace

Result<void> AddBiographyMainData(Database& database, int64_t accountId, const std::string& zone,
                                  const PlayerState& state, ZevMainPBRespExt& ext)
{
    // Built by hand from the caller's values, since there is no request context to load it from.
    PlayerScope p;
    p.accountId = accountId;
    p.zone = zone;
    p.state = state;
    auto lieZhuans = List<Ref<ZevLieZhuanItem>>::New();
    for (const GeneralRecord& g : state.generals)
    {
        auto item = Biography(database, p, Text(g.name));
        if (!item)
            return item.error();
        lieZhuans.Add(*item);
    }
    // Set only after the stages of all generals have loaded, so an error leaves ext as it was. A
    // player without generals gets an empty list, not null.
    ext.lieZhuans = lieZhuans;
    if (ext.sysInfo)
        ext.sysInfo->unlockLiezhuanLevel = BiographyUnlockLevel;
    return {};
}

// Biography and activity share the request types for detail and battle end, so the registered name
// is what picks the mode.
void RegisterSideCampaignHandlers(HandlerTable& table)
{
    table.RegisterTyped<ZevLieZhuanReq>(std::string(RequestName::LieZhuanDetail), LieZhuanDetail);
    table.RegisterTyped<ZevBuyLieZhuanCountReq>(std::string(RequestName::BuyLieZhuanCount), BuyLieZhuanCount);
    table.RegisterTyped<ZevLieZhuanEndReq>(std::string(RequestName::LieZhuanBattleEnd), LieZhuanBattleEnd);
    table.RegisterTyped<ZevLieZhuanSaoDangReq>(std::string(RequestName::LieZhuanSaoDang), LieZhuanSaoDang);
    table.RegisterTyped<ZevLieZhuanReq>(std::string(RequestName::ActivityPveDetail), ActivityPveDetailHandler);
    table.RegisterTyped<ZevLieZhuanEndReq>(std::string(RequestName::ActivityPveBattleEnd), ActivityPveBattleEndHandler);
    table.RegisterTyped<ActivityPveSaoDangReq>(std::string(RequestName::ActivityPveSaoDang), ActivityPveSaoDangHandler);
    table.RegisterTyped<ZevGlobalPVEEndReq>(std::string(RequestName::EndGeneralBattle), EndGeneralBattle);
}
} // namespace zev::devserver

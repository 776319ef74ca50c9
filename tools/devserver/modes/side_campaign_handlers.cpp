/*
 * Runs two kinds of three-stage side campaign, each stage tied to a general, and answers the
 * requests to show, start, finish, sweep and buy attempts for them. Progress sits in side_stages
 * rows keyed by account, zone, mode, general and stage, which LoadStage and SaveStage move in and
 * out of SideStage. Both campaigns settle fights and sweeps through Play, which checks, charges
 * and saves; the activity wraps it in ActivityPlay, which adds shared attempts, tickets and drops.
 * Screens are built from the database after those saves, so replies carry the new counts. The two
 * Register functions at the end bind the handlers to request ids.
 */
#include "devserver/modes/side_campaign_handlers.h"

#include "devserver/gamedata/inventory_stock.h"
#include "devserver/modes/battle_handlers.h"
#include "devserver/modes/stage_end_reply.h"
#include "devserver/server/handler_table.h"
#include "devserver/server/player_scope.h"
#include "devserver/server/session_table.h"
#include "devserver/server/wire.h"
#include "devserver/store/account_store.h"
#include "devserver/store/database.h"
#include "devserver/store/player_store.h"
#include "engine/base/log.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/campaign.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/sys_info.h"
#include "protocol/requests/battle.h"
#include "protocol/requests/campaign.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

namespace zev::devserver
{
namespace
{
constexpr const char* BiographyMode = "biography";
constexpr const char* ActivityMode = "activity";
constexpr int32_t SideCampaignStageCount = 3;
constexpr int32_t DailyAttempts = 3;
constexpr int32_t BuyCountGold = 20;
constexpr int32_t SideCampaignSilverPerStage = 50; // times the stage id
constexpr int32_t GeneralBattleSilver = 80;

constexpr int32_t BiographyUnlockLevel = 1;
// Refusal codes sent to the client: 915 covers a stage outside 1 to 3, a nameless general or a
// count below one; 929 covers an unpassed previous stage, too low a player level or a sweep of an
// unpassed stage; 930 means attempts or tickets ran out.
constexpr int32_t SideCampaignNoSuchLevel = 915;
constexpr int32_t SideCampaignLockedStage = 929;
constexpr int32_t SideCampaignNoCount = 930;

// The activity: a few featured generals, each with the three stages; attempts shared by every stage come first,
// then tickets.
constexpr const char* ActivitySharedMode = "activityShared";
// This pool is spent on top of the per-stage limit. Playing all nine attempts of one general,
// three on each stage, with the pool untouched takes five shared attempts and four tickets.
constexpr int32_t SharedAttempts = 5;
constexpr int32_t ActivityPveWeekSlot = 12;
// Indexed by stage id minus one, so stage 2 needs level 3. The stage id must pass IsStage before
// it is used here.
constexpr int32_t ActivityUnlockLevels[SideCampaignStageCount] = {1, 3, 5};
constexpr int32_t ExpPerStage = 10; // times the stage id
constexpr const char* ActivityLevel = "level_1_1.json";

// Holds bare pointers, which is fine for the string literals below because they live for the whole
// run; text built at run time would dangle here.
struct FeaturedStage
{
    const char* general;
    const char* title;
};
constexpr FeaturedStage FeaturedGenerals[] = {
    {"wujiang_guanyu", "The Green Dragon's Trial"},
    {"wujiang_zhangfei", "The Bridge of Changban"},
    {"wujiang_zhaoyun", "The Rider of Changshan"},
};

/// The general a request names; an empty name stands for the first featured one.
Text GeneralOf(const Text& general)
{
    return general.IsNullOrEmpty() ? Text(FeaturedGenerals[0].general) : general;
}

// Falls back to the general's own name when he is not in the featured table, since stages can be
// requested for other generals too.
std::string TitleOf(const Text& general)
{
    for (const FeaturedStage& f : FeaturedGenerals)
        if (general.view() == f.general)
            return f.title;
    return general.str();
}

// Progress of one stage. The default values double as the state of a stage that has no row yet.
// The shared activity pool reuses the same type, with only `used` carrying meaning.
struct SideStage
{
    int32_t used = 0;
    int32_t bought = 0;
    bool passed = false;
    // Bought attempts raise the limit instead of lowering `used`: with used 3 and bought 1 this
    // gives 3 + 1 - 3 = 1. The clamp keeps a negative count from reaching the client.
    [[nodiscard]] int32_t Left() const { return std::max(0, DailyAttempts + bought - used); }
};

// A missing row is not an error: it yields a fresh, unpassed stage, so rows need not be created
// before the first play. Only a failed query returns an error.
Result<SideStage> LoadStage(Database& db, const PlayerScope& p, const char* mode, const Text& general, int32_t stage)
{
    auto rows = db.Query("SELECT used, bought, passed FROM side_stages WHERE account_id = ? AND zone = ? AND "
                         "mode = ? AND general = ? AND stage = ?",
                         {p.accountId, p.zone, std::string(mode), general.str(), int64_t{stage}});
    if (!rows)
        return rows.error();
    SideStage s;
    if (!rows->empty())
    {
        s.used = static_cast<int32_t>(SqlInt((*rows)[0][0]));
        s.bought = static_cast<int32_t>(SqlInt((*rows)[0][1]));
        s.passed = SqlInt((*rows)[0][2]) != 0;
    }
    return s;
}

// Writes absolute values, not increments, so callers load the stage, change that copy and pass it
// back whole; a field left at its default overwrites what was stored.
Result<void> SaveStage(Database& db, const PlayerScope& p, const char* mode, const Text& general, int32_t stage,
                       const SideStage& s)
{
    // The INSERT names no columns, so the eight values must stay in the table's column order. The
    // conflict clause turns a second save of the same key into an update.
    return db.Execute("INSERT INTO side_stages VALUES (?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT (account_id, zone, mode, "
                      "general, stage) DO UPDATE SET used = excluded.used, bought = excluded.bought, "
                      "passed = excluded.passed",
                      {p.accountId, p.zone, std::string(mode), general.str(), int64_t{stage}, int64_t{s.used},
                       int64_t{s.bought}, int64_t{s.passed ? 1 : 0}});
}

// Callers rely on this check before indexing ActivityUnlockLevels and before looking up the
// preceding stage.
bool IsStage(int32_t stage)
{
    return stage >= 1 && stage <= SideCampaignStageCount;
}

// A stage is open once the one before it is passed.
Result<bool> IsOpen(Database& db, const PlayerScope& p, const char* mode, const Text& general, int32_t stage)
{
    // Stage 1 has no predecessor and needs no query. Stage 3 looks at the row of stage 2, and a
    // missing row there counts as not passed, so the stage stays locked.
    if (stage == 1)
        return true;
    auto before = LoadStage(db, p, mode, general, stage - 1);
    if (!before)
        return before.error();
    return before->passed;
}

// Turns stored progress into the client's record. The total stays at three even after a purchase,
// while the remaining count includes bought attempts. The silver shown is for one attempt: 50, 100
// and 150 for stages 1 to 3.
Ref<ZevLieZhuanXiaoGuan> BiographyStage(const Text& general, int32_t id, const SideStage& s)
{
    auto stage = MakeRef<ZevLieZhuanXiaoGuan>();
    stage->wuJiang = general;
    stage->xiaoguanId = id;
    stage->isPassed = s.passed;
    stage->leaveCount = s.Left();
    stage->totalCount = DailyAttempts;
    stage->silver = SideCampaignSilverPerStage * id;
    stage->power = BiographyStagePower;
    stage->buyMoney = BuyCountGold;
    stage->buyCount = s.bought;
    stage->star = s.passed ? 3 : 0;
    return stage;
}

// Reads the stages in ascending order, one query each, and gives up on the first error, so a
// caller gets either all three stages or none.
Result<Ref<ZevLieZhuanItem>> Biography(Database& db, const PlayerScope& p, const Text& general)
{
    auto item = MakeRef<ZevLieZhuanItem>();
    item->wuJiang = general;
    for (int32_t id = 1; id <= SideCampaignStageCount; ++id)
    {
        auto s = LoadStage(db, p, BiographyMode, general, id);
        if (!s)
            return s.error();
        item->xiaoGuans.Add(BiographyStage(general, id, *s));
    }
    return item;
}

// Any general's stages are kept; the featured ones are those the screen lists.
Result<Ref<ActivityPveInitResp>> ActivityScreen(Database& db, const PlayerScope& p, const Text& named, int64_t leaveMs)
{
    const Text general = GeneralOf(named);
    auto screen = MakeRef<ActivityPveInitResp>();
    for (const FeaturedStage& f : FeaturedGenerals)
    {
        auto summon = MakeRef<ActivtySummon>();
        summon->wujiangName = Text(f.general);
        summon->guanQiaName = Text(f.title);
        screen->wuJiangs.Add(summon);
    }
    // The shared pool is stored as one more row under its own mode, with stage 0. It belongs to
    // the account and zone, not to a general, so every general's stages draw on the same count.
    auto shared = LoadStage(db, p, ActivitySharedMode, Text(""), 0);
    if (!shared)
        return shared.error();
    screen->leaveCount = std::max(0, SharedAttempts - shared->used);
    screen->totalCount = SharedAttempts;
    screen->useMaterial = Text(ActivityTicket);
    screen->leaveTime = leaveMs;
    screen->topContent = Text("FeaturedStage generals of the week");
    screen->detail = MakeRef<ActivityItem>();
    screen->detail->wuJiang = general;
    // The recommendations leave out the general on display. If he is not featured, nothing matches
    // and all three featured generals are recommended.
    for (const FeaturedStage& f : FeaturedGenerals)
        if (general.view() != f.general)
            screen->detail->recommendWujiangs.Add(Text(f.general));
    for (int32_t id = 1; id <= SideCampaignStageCount; ++id)
    {
        auto s = LoadStage(db, p, ActivityMode, general, id);
        if (!s)
            return s.error();
        auto stage = MakeRef<ActivityXiaoGuan>();
        stage->guanqiaId = id;
        stage->wuJiang = general;
        stage->difficulty = id;
        // Links the stages into a chain for the client: 1 leads to 2, 2 to 3, and 3 gives 0 to
        // mark the end.
        stage->nextGuanQiaId = id < SideCampaignStageCount ? id + 1 : 0;
        stage->isPassed = s->passed;
        stage->unlockLevel = ActivityUnlockLevels[id - 1];
        for (const char* drop : {"money_silver", "item_cailiao_1"})
            stage->dropItems.Add(Text(drop));
        // The general himself is listed as a drop, matching what ActivityPlay grants on a win.
        stage->dropItems.Add(general);
        stage->xiaoguanLeaveCount = s->Left();
        stage->xiaoguanCount = DailyAttempts;
        stage->guanQiaDescription = Text(TitleOf(general) + ": defeat the guard of stage " + std::to_string(id));
        screen->detail->xiaoGuans.Add(stage);
    }
    return screen;
}

// Fights or sweeps `times` attempts of one stage; a fight may be lost, a sweep needs a passed stage.
struct Outcome
{
    // Zero means success, and only then is `ext` set. With any other code `text` holds the reason
    // and `ext` stays null, so callers must test the code before touching it.
    int32_t code = 0;
    std::string text;
    PlayerScope player;
    Ref<ZevBattleEndRespExt> ext;
};

// Checks first and writes last, so a refusal on a rule leaves the database as it was. A lost fight
// needs an open stage and a remaining attempt, but uses none and saves nothing. Callers pass `won`
// as true for a sweep. The player is loaded afresh here and handed back in the outcome, so callers
// should go on with that copy and not one they loaded earlier.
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
    // Moves the outcome out, so `o` must not be used after a call; every use returns at once.
    auto refuse = [&o](int32_t code, std::string text)
    {
        o.code = code;
        o.text = std::move(text);
        return std::move(o);
    };
    // Sweep counts come straight from the request. Refusing values below one here keeps a zero or
    // negative count from lowering `used`, silver or stamina costs further down.
    if (general.IsNullOrEmpty() || !IsStage(stage) || times < 1)
        return refuse(SideCampaignNoSuchLevel, "no such stage");
    auto open = IsOpen(db, o.player, mode, general, stage);
    auto s = LoadStage(db, o.player, mode, general, stage);
    // `!open` asks whether the read failed, while `!*open` below asks whether the stage is locked.
    // Mixing them up would report a database error as a locked stage, or let a locked one through.
    if (!open || !s)
        return refuse(ServerCode::unkownError, "the stage cannot be read");
    if (!*open)
        return refuse(SideCampaignLockedStage, "the stage is locked");
    if (sweep && !s->passed)
        return refuse(SideCampaignLockedStage, "only a passed stage is swept");
    // The whole batch must fit; it is not trimmed. After one won fight two attempts are left, so a
    // sweep of 3 is refused with 930 and a sweep of 2 goes through.
    if (s->Left() < times)
        return refuse(SideCampaignNoCount, "no attempt left today");
    // Only a biography's won fights and sweeps cost stamina; the activity stages are free.
    const bool paid = mode == std::string_view(BiographyMode);
    // The order of the conditions matters: SpendPower is not called for a lost fight or for an
    // activity stage. It comes after the other refusals, so stamina is touched only once the
    // attempt is otherwise allowed.
    if (won && paid && !SpendPower(o.player.state, BiographyStagePower * times))
        return refuse(ServerCode::noPower, "not enough stamina");
    int32_t silver = 0;
    if (won)
    {
        s->used += times;
        s->passed = true;
        // A sweep of stage 2 done three times earns 50 * 2 * 3 = 300 silver.
        silver = SideCampaignSilverPerStage * stage * times;
        o.player.state.silver += silver;
        auto saved = SaveStage(db, o.player, mode, general, stage, *s);
        // The player is saved only if the stage was; otherwise the stage's error is carried on, so
        // one test below covers both writes.
        auto savedPlayer = saved ? o.player.Save(db) : saved;
        if (!savedPlayer)
            return refuse(ServerCode::unkownError, savedPlayer.error().message);
    }
    o.ext = EndReply(o.player, won, silver, kills);
    // Read after `used` was raised, so the client sees the attempts remaining after this play.
    o.ext->resp->leaveCount = s->Left();
    o.ext->resp->count = times;
    return o;
}

// Splits internal failures from rule refusals. Play keeps only the message of an internal error,
// so an Error with code 0 is rebuilt around it for ServerFailure; other codes go to the client
// unchanged.
Failure Refusal(std::string_view name, const Outcome& o)
{
    if (o.code == ServerCode::unkownError)
        return ServerFailure(name, Error{0, o.text});
    return HandlerReply::Error(o.code, o.text);
}

ReplyOf<ZevLieZhuanItem> LieZhuanDetail(ZevLieZhuanReq& req, RequestContext& context)
{
    auto p = PlayerScope::Load(context);
    if (!p)
        return ServerFailure(context.name, p.error());
    auto item = Biography(context.database, *p, req.wuJiangName);
    if (!item)
        return ServerFailure(context.name, item.error());
    return ReplyOf(**item);
}

// Too little gold is a normal answer, not an error: `success` is false, nothing is saved, and the
// reply still carries the stage and player as they stand. With exactly 20 gold the purchase
// succeeds and leaves 0.
ReplyOf<ZevBuyLieZhuanCountResp> BuyLieZhuanCount(ZevBuyLieZhuanCountReq& req, RequestContext& context)
{
    auto p = PlayerScope::Load(context);
    if (!p)
        return ServerFailure(context.name, p.error());
    if (!IsStage(req.xiaoguanId))
        return HandlerReply::Error(SideCampaignNoSuchLevel, "no such stage");
    auto s = LoadStage(context.database, *p, BiographyMode, req.wuJiangName, req.xiaoguanId);
    if (!s)
        return ServerFailure(context.name, s.error());
    auto reply = MakeRef<ZevBuyLieZhuanCountResp>();
    reply->xiaoguanId = req.xiaoguanId;
    reply->success = p->state.gold >= BuyCountGold;
    if (reply->success)
    {
        p->state.gold -= BuyCountGold;
        ++s->bought;
        auto saved = SaveStage(context.database, *p, BiographyMode, req.wuJiangName, req.xiaoguanId, *s);
        auto savedPlayer = saved ? p->Save(context.database) : saved;
        if (!savedPlayer)
            return ServerFailure(context.name, savedPlayer.error());
    }
    // Built after the purchase, so `s` already counts the new attempt: a stage with used 3 and
    // bought 0 goes from none left to one.
    reply->xiaoGuan = BiographyStage(req.wuJiangName, req.xiaoguanId, *s);
    reply->playerInfo = PlayerRecordOf(*p);
    return ReplyOf(*reply);
}

// Must run after Play, because it reads the stages back from the database and so shows a freshly
// passed stage and its reduced count.
ReplyOf<ZevLieZhuanBattleResp> BiographyResult(RequestContext& context, const Outcome& o, const Text& general)
{
    if (o.code != 0)
        return Refusal(context.name, o);
    auto reply = MakeRef<ZevLieZhuanBattleResp>();
    reply->battleEndResp = o.ext;
    auto item = Biography(context.database, o.player, general);
    if (!item)
        return ServerFailure(context.name, item.error());
    reply->lieZhuan = *item;
    return ReplyOf(*reply);
}

/// How many of `times` attempts the shared count pays and how many tickets pay the rest; code 930 when together
/// they do not reach.
struct ActivityPayment
{
    int32_t code = 0;
    int32_t shared = 0;
    int32_t tickets = 0;
    // The pool's count as it was read, kept so that ActivityPlay can write the new total without a
    // second query.
    int32_t sharedUsed = 0;
    Ref<ZevPackageItemInfo> ticketStack;
};

// Only works out the split and writes nothing, so the start handler can use it as a plain check.
// The caller saves the new pool count and the ticket stack once the play has succeeded.
ActivityPayment PayFor(Database& db, const PlayerScope& p, int32_t times)
{
    ActivityPayment pay;
    auto shared = LoadStage(db, p, ActivitySharedMode, Text(""), 0);
    auto stack = FindStockItem(db, p, Text(ActivityTicket));
    if (!shared || !stack)
    {
        pay.code = ServerCode::unkownError;
        return pay;
    }
    pay.sharedUsed = shared->used;
    // Shared attempts go first. With 4 of 5 used and `times` 3, one is shared and two need
    // tickets; holding only one ticket then sets 930.
    pay.shared = std::min(times, std::max(0, SharedAttempts - shared->used));
    pay.tickets = times - pay.shared;
    pay.ticketStack = *stack;
    // A player without any tickets may have no stack at all, which counts as zero held.
    const int32_t held = *stack ? (*stack)->count : 0;
    if (pay.tickets > held)
        pay.code = SideCampaignNoCount;
    return pay;
}

/// Checks an activity stage before a fight or a sweep: a stage of the chain, open to the player's level.
int32_t ActivityRefusal(const PlayerScope& p, const Text& general, int32_t stage, std::string& why)
{
    if (general.IsNullOrEmpty() || !IsStage(stage))
    {
        why = "no such activity stage";
        return SideCampaignNoSuchLevel;
    }
    if (p.state.level < ActivityUnlockLevels[stage - 1])
    {
        why = "the player's level is below the stage's";
        return SideCampaignLockedStage;
    }
    return 0;
}

ReplyOf<ActivityPveBattleResp> ActivityResult(RequestContext& context, const Outcome& o, const Text& general, int64_t leaveMs)
{
    if (o.code != 0)
        return Refusal(context.name, o);
    auto reply = MakeRef<ActivityPveBattleResp>();
    reply->battleEndResp = o.ext;
    auto screen = ActivityScreen(context.database, o.player, general, leaveMs);
    if (!screen)
        return ServerFailure(context.name, screen.error());
    reply->ActivityPve = *screen;
    return ReplyOf(*reply);
}

// A won fight or a sweep pays its attempts, earns experience and the stage's drops; a general dropped joins the
// player's generals unless he already has him.
ReplyOf<ActivityPveBattleResp> ActivityPlay(RequestContext& context, const Text& general, int32_t stage, bool won, int32_t times,
                          bool sweep, const List<Ref<KillWuJiangItem>>& kills, int64_t leaveMs)
{
    auto p = PlayerScope::Load(context);
    if (!p)
        return ServerFailure(context.name, p.error());
    Database& db = context.database;
    std::string why;
    if (const int32_t code = ActivityRefusal(*p, general, stage, why); code != 0)
        return HandlerReply::Error(code, why);
    // Payment is worked out before Play, since Play already saves the win and its silver; finding
    // out afterwards that tickets are short would be too late. The count is raised to at least one
    // only for this sum, and Play still refuses a count below one.
    const ActivityPayment pay = PayFor(db, *p, std::max(1, times));
    if (pay.code == ServerCode::unkownError)
        return ServerFailure(context.name, Error{0, "the activity attempts cannot be read"});
    // A lost fight costs nothing, so a lack of attempts does not turn it into an error.
    if (won && pay.code != 0)
        return HandlerReply::Error(pay.code, "no shared attempt and no ticket left");
    Outcome o = Play(context, ActivityMode, general, stage, won, times, sweep, kills);
    if (o.code != 0 || !won)
        return ActivityResult(context, o, general, leaveMs);
    // Starts from a blank SideStage because the pool's row uses only `used`. Continuing the
    // example of 4 used and three plays, the new value is 4 + 1 = 5, and the other two come off
    // the ticket stack.
    SideStage shared;
    shared.used = pay.sharedUsed + pay.shared;
    if (auto saved = SaveStage(db, o.player, ActivitySharedMode, Text(""), 0, shared); !saved)
        return ServerFailure(context.name, saved.error());
    if (pay.tickets > 0 && pay.ticketStack)
    {
        pay.ticketStack->count -= pay.tickets;
        if (auto saved = PutStockCount(db, o.player, pay.ticketStack); !saved)
            return ServerFailure(context.name, saved.error());
    }
    // Refers into the outcome's reply, so the lines below extend the same message that
    // ActivityResult sends.
    ZevBattleEndResp& resp = *o.ext->resp;
    resp.playerExpAdd = ExpPerStage * stage * times;
    resp.star = 3;
    const auto drop = [&resp](const Text& name, int32_t count)
    {
        auto item = MakeRef<BattleDropItem>();
        item->name = name;
        item->count = count;
        resp.items.Add(item);
    };
    // Only reports the silver; Play has already added it to the player and saved it.
    drop(Text("money_silver"), resp.moneyAdd);
    drop(general, 1);
    // The reply lists the general as a drop either way, but he is added only when absent, which
    // prevents duplicates. Play saved the player before he joined, hence the second save.
    if (!o.player.Find(general.view()))
    {
        GeneralRecord joined;
        joined.name = general.str();
        o.player.state.generals.push_back(joined);
        if (auto saved = o.player.Save(db); !saved)
            return ServerFailure(context.name, saved.error());
    }
    // Rebuilt because the reply was composed inside Play, before the general joined; without this
    // the client would not see him in the player's record.
    o.ext->playerInfo = PlayerRecordOf(o.player);
    return ActivityResult(context, o, general, leaveMs);
}

// The start of a stage: the checks of the end, then the first campaign level.
ReplyOf<LevelInfo> ActivityPveBattle(StartActivityPveReq& req, RequestContext& context,
                               const std::filesystem::path& levelFolder)
{
    // Nothing is written at the start: attempts and tickets are charged when the won fight is
    // reported. The checks here only keep a player from entering a stage whose win would then be
    // refused.
    auto p = PlayerScope::Load(context);
    if (!p)
        return ServerFailure(context.name, p.error());
    Database& db = context.database;
    std::string why;
    if (const int32_t code = ActivityRefusal(*p, req.wuJiangName, req.xiaoguanId, why); code != 0)
        return HandlerReply::Error(code, why);
    auto open = IsOpen(db, *p, ActivityMode, req.wuJiangName, req.xiaoguanId);
    auto s = LoadStage(db, *p, ActivityMode, req.wuJiangName, req.xiaoguanId);
    if (!open || !s)
        return ServerFailure(context.name, Error{0, "the stage cannot be read"});
    if (!*open)
        return HandlerReply::Error(SideCampaignLockedStage, "the stage is locked");
    if (s->Left() < 1)
        return HandlerReply::Error(SideCampaignNoCount, "no attempt left on the stage");
    // Passing needs both an attempt left on this stage and one shared attempt or ticket, so the
    // two limits are checked separately.
    const ActivityPayment pay = PayFor(db, *p, 1);
    if (pay.code == ServerCode::unkownError)
        return ServerFailure(context.name, Error{0, "the activity attempts cannot be read"});
    if (pay.code != 0)
        return HandlerReply::Error(pay.code, "no shared attempt and no ticket left");
    // Each of the three stages and every general get the same level file.
    return LevelSourceReply(levelFolder, ActivityLevel);
}

ReplyOf<ZevLieZhuanBattleResp> LieZhuanBattleEnd(ZevLieZhuanEndReq& req, RequestContext& context)
{
    const Outcome o = Play(context, BiographyMode, req.wuJiangName, req.xiaoguanId, req.isWin, 1, false, req.killItems);
    return BiographyResult(context, o, req.wuJiangName);
}

// A sweep is played as a won batch with no kills to report. Play makes sure the stage was passed
// before and that the requested count fits.
ReplyOf<ZevLieZhuanBattleResp> LieZhuanSaoDang(ZevLieZhuanSaoDangReq& req, RequestContext& context)
{
    const Outcome o = Play(context, BiographyMode, req.wuJiangName, req.xiaoguanId, true, req.count, true,
                           List<Ref<KillWuJiangItem>>());
    return BiographyResult(context, o, req.wuJiangName);
}

ReplyOf<ActivityPveInitResp> ActivityPveDetailHandler(ZevLieZhuanReq& req, RequestContext& context, int64_t leaveMs)
{
    auto p = PlayerScope::Load(context);
    if (!p)
        return ServerFailure(context.name, p.error());
    auto screen = ActivityScreen(context.database, *p, req.wuJiangName, leaveMs);
    if (!screen)
        return ServerFailure(context.name, screen.error());
    return ReplyOf(**screen);
}

// A flat reward with no stage, attempt or stamina behind it. A loss skips the save and replies
// with zero silver.
ReplyOf<ZevBattleEndRespExt> EndGeneralBattle(ZevGlobalPVEEndReq& req, RequestContext& context)
{
    auto p = PlayerScope::Load(context);
    if (!p)
        return ServerFailure(context.name, p.error());
    const int32_t silver = req.isWin ? GeneralBattleSilver : 0;
    if (req.isWin)
    {
        p->state.silver += silver;
        if (auto saved = p->Save(context.database); !saved)
            return ServerFailure(context.name, saved.error());
    }
    return ReplyOf(*EndReply(*p, req.isWin, silver, req.killItems));
}
} // namespace

// Adds the biographies of all the player's generals to the main data, at three queries per
// general. On a read error it returns before `ext` is changed.
Result<void> AddBiographyMainData(Database& database, int64_t accountId, const std::string& zone,
                                  const PlayerState& state, ZevMainPBRespExt& ext)
{
    // The scope is filled by hand from the caller's state, so the player is not loaded again; the
    // stage queries need only the account and zone.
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
    ext.lieZhuans = lieZhuans;
    if (ext.sysInfo)
        ext.sysInfo->unlockLiezhuanLevel = BiographyUnlockLevel;
    List<bool>& week = ext.weekActivities;
    // The list may arrive shorter than needed, so it is padded with false until index 12 exists,
    // that is, to at least 13 entries. Flags already present keep their values.
    while (week.Count() <= static_cast<size_t>(ActivityPveWeekSlot))
        week.Add(false);
    week->at(ActivityPveWeekSlot) = true;
    return {};
}

// `leaveMs` is captured by value, so every activity screen reports the same figure given at
// registration. The activity's detail and end requests reuse the biography's request types, and
// the request id tells them apart.
void RegisterSideCampaignHandlers(HandlerTable& table, int64_t leaveMs)
{
    table.RegisterTyped<ZevLieZhuanReq>(Requests::LieZhuanDetail, LieZhuanDetail);
    table.RegisterTyped<ZevBuyLieZhuanCountReq>(Requests::BuyLieZhuanCount, BuyLieZhuanCount);
    table.RegisterTyped<ZevLieZhuanEndReq>(Requests::LieZhuanBattleEnd, LieZhuanBattleEnd);
    table.RegisterTyped<ZevLieZhuanSaoDangReq>(Requests::LieZhuanSaoDang, LieZhuanSaoDang);
    table.RegisterTyped<ZevLieZhuanReq>(Requests::ActivityPveDetail,
                                        [leaveMs](ZevLieZhuanReq& req, RequestContext& context) -> ReplyOf<ActivityPveInitResp>
                                        { return ActivityPveDetailHandler(req, context, leaveMs); });
    table.RegisterTyped<ZevLieZhuanEndReq>(Requests::ActivityPveBattleEnd,
                                           [leaveMs](ZevLieZhuanEndReq& req, RequestContext& context) -> ReplyOf<ActivityPveBattleResp> {
                                               return ActivityPlay(context, req.wuJiangName, req.xiaoguanId, req.isWin,
                                                                   1, false, req.killItems, leaveMs);
                                           });
    table.RegisterTyped<ActivityPveSaoDangReq>(Requests::ActivityPveSaoDang,
                                               [leaveMs](ActivityPveSaoDangReq& req, RequestContext& context) -> ReplyOf<ActivityPveBattleResp>
                                               {
                                                   return ActivityPlay(context, req.wuJiangName, req.xiaoguanId, true,
                                                                       req.count, true, List<Ref<KillWuJiangItem>>(),
                                                                       leaveMs);
                                               });
    table.RegisterTyped<ZevGlobalPVEEndReq>(Requests::EndGeneralBattle, EndGeneralBattle);
}

// Kept apart because only the start handler needs the level folder. The path is copied into the
// lambda, since the parameter is gone by the time a request arrives.
void RegisterActivityPveStartHandler(HandlerTable& table, std::filesystem::path levelFolder)
{
    table.RegisterTyped<StartActivityPveReq>(Requests::ActivityPveBattle,
                                             [levelFolder](StartActivityPveReq& req, RequestContext& context) -> ReplyOf<LevelInfo>
                                             { return ActivityPveBattle(req, context, levelFolder); });
}
} // namespace zev::devserver

/*
 * Answers the campaign requests of the dev server: it loads a player's progress, applies one
 * action under the rules in the constants below, stores the outcome and replies with records built
 * from the new state. Progress is a single position, the first stage not yet passed; locks,
 * passes, stars and open rewards are derived from it and from the set of claimed rewards. Handlers
 * work on a private Campaign copy, so a change counts only once SaveCampaign, SaveAttempts or
 * Claim has written it. The functions after the unnamed namespace register the handlers, fill the
 * campaign part of the main data and set progress directly for other code.
 */
#include "devserver/modes/campaign_handlers.h"

#include "devserver/modes/run_mode_handlers.h"
#include "devserver/server/handler_table.h"
#include "devserver/server/player_scope.h"
#include "devserver/server/session_table.h"
#include "devserver/server/wire.h"
#include "devserver/store/account_store.h"
#include "devserver/store/database.h"
#include "devserver/store/player_store.h"
#include "engine/base/log.h"
#include "protocol/messages/campaign.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/rewards.h"
#include "protocol/messages/sys_info.h"
#include "protocol/requests/campaign.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <utility>

namespace zev::devserver
{
namespace
{
// The campaign's rules.
constexpr int32_t ChapterCount = 3;
constexpr int32_t CampaignStageCount = 10;
constexpr int32_t DailyAttempts = 5;
constexpr int32_t StarsPerStage = 3;
// The chapter map asks for the boxes of a normal chapter at these stars (a hard or hell one at 6 and 12).
constexpr int32_t ChestStars[] = {10, 20, 30};
// The rank counts from 1, so the chests at 10, 20 and 30 stars hold 200, 400 and 600 silver.
constexpr int32_t ChestSilver = 200; // times the chest's rank
constexpr int32_t ChestTokens = 2;
constexpr int32_t SilverPerChapter = 100; // a stage's silver: this times its chapter
constexpr int32_t ExpPerChapter = 10;
// Total exp maps to level 1 + exp / 100: 250 exp is level 3 with 50 of 100 towards the next one.
constexpr int32_t CampaignExpPerLevel = 100;
constexpr int32_t BuyCountGold = 20;
constexpr int32_t TokenGold = 2;
constexpr int32_t MaxTokensBought = 100;
constexpr int32_t CampaignStartTokens = 5;
constexpr int32_t PassRewardEvery = 5; // the pass rewards lie on the level ids 4, 9, ... 29
constexpr int32_t PassRewardGold = 50;
constexpr int32_t ChapterRewardGold = 100;
constexpr int32_t CampaignRewardMode = 1;
constexpr int32_t GuoGuanChapterRewardMode = 2;
constexpr int32_t NoReward = -1;
// The sweep tokens are a stack of the player's stock, where the client's bag looks for them.
constexpr const char* TokenItem = "item_xiaohao_saodangling";
constexpr int32_t CampaignTokenItemType = 2;
// What the rule record's attempt purchases allow per VIP level: none before VIP 1.
constexpr int32_t BuyCountLimits[] = {0, 2, 4, 6};
constexpr int32_t SweepVipLevel = 0;
constexpr const char* DropPrefix = "item_cailiao_";   // + the chapter: what each of its stages drops
constexpr const char* SpecialChangeRow = "special_1"; // a row of table "specialChange"

// Codes the client knows.
constexpr int32_t CampaignNoSuchLevel = 915;
constexpr int32_t NoItem = 928;
constexpr int32_t CampaignLockedStage = 929;
constexpr int32_t CampaignNoCount = 930;

// One player's campaign in one zone, as a working copy. The pair chapter and stage names the first
// stage not yet passed. After the last chapter's final stage there is no such stage, and stage
// then stands at CampaignStageCount + 1 while chapter stays at ChapterCount.
struct Campaign
{
    int64_t accountId = 0;
    std::string zone;
    PlayerState player;
    int32_t chapter = 1;
    int32_t stage = 1;
    int64_t exp = 0;
    // For a player without a progress row this is the starting stock. CampaignOf books it into the
    // item table once and then replaces it with the count found there.
    int32_t tokens = CampaignStartTokens;
    // Pairs of reward kind ("chest", "chapter" or "pass") and id. The kind keeps equal numbers of
    // different rewards apart.
    std::set<std::pair<std::string, int64_t>> claims;

    // With the position at 2-4, stages 1-10 and 2-3 are passed and 2-4 is not. The arguments are
    // not range-checked: a chapter of 0 would count as passed, so callers test IsStage on request
    // values first.
    [[nodiscard]] bool Passed(int32_t c, int32_t s) const { return c < chapter || (c == chapter && s < stage); }
    [[nodiscard]] bool Open(int32_t c, int32_t s) const { return Passed(c, s) || (c == chapter && s == stage); }
    // Asks for the chapter's tenth stage. For the last chapter that holds only when stage has
    // reached 11, since there is no later chapter to move to.
    [[nodiscard]] bool ChapterPassed(int32_t c) const { return Passed(c, CampaignStageCount); }
    [[nodiscard]] bool Claimed(const char* kind, int64_t id) const { return claims.contains({kind, id}); }
    /// The campaign level id of the current stage: the stages passed so far.
    [[nodiscard]] int32_t LevelId() const { return (chapter - 1) * CampaignStageCount + stage - 1; }
    // Turns the end position 11 back into 10, so replies and attempt lookups name a stage that
    // exists.
    [[nodiscard]] int32_t ReportedStage() const { return std::min(stage, CampaignStageCount); }
};

// Callers that have only a chapter to check pass 1 as the stage.
bool IsStage(int32_t c, int32_t s)
{
    return c >= 1 && c <= ChapterCount && s >= 1 && s <= CampaignStageCount;
}

// The campaign's own records beside a loaded player.
Result<Campaign> CampaignOf(Database& db, int64_t accountId, std::string_view zone, PlayerState player)
{
    Campaign c;
    c.accountId = accountId;
    c.zone = std::string(zone);
    c.player = std::move(player);
    // A player without a row keeps the defaults of Campaign: stage 1-1, no exp and the starting
    // tokens.
    auto rows = db.Query("SELECT chapter, stage, exp, tokens FROM campaign_progress WHERE account_id = ? AND zone = ?",
                         {accountId, c.zone});
    if (!rows)
        return rows.error();
    if (!rows->empty())
    {
        const SqlRow& row = (*rows)[0];
        c.chapter = static_cast<int32_t>(std::clamp<int64_t>(SqlInt(row[0], 1), 1, ChapterCount));
        // One more than the stage count is allowed, because that is how a finished campaign is
        // stored. Clamping to 10 would make the final stage unpassed again on each load.
        c.stage = static_cast<int32_t>(std::clamp<int64_t>(SqlInt(row[1], 1), 1, CampaignStageCount + 1));
        c.exp = SqlInt(row[2]);
        c.tokens = static_cast<int32_t>(SqlInt(row[3]));
    }
    // Tokens an earlier server counted beside the progress (or the starting ones) move into the stock once.
    auto moved = db.Query("SELECT 1 FROM campaign_tokens_moved WHERE account_id = ? AND zone = ?", {accountId, c.zone});
    if (!moved)
        return moved.error();
    if (moved->empty())
    {
        // The conflict branch adds to the stack instead of replacing it: 5 tokens moved onto a
        // stack of 3 give 8.
        if (auto put = db.Execute(
                "INSERT INTO player_items VALUES (?, ?, ?, ?, ?, 0) ON CONFLICT (account_id, zone, "
                "item_id) DO UPDATE SET count = count + excluded.count",
                {accountId, c.zone, std::string(TokenItem), int64_t{CampaignTokenItemType}, int64_t{c.tokens}});
            !put)
            return put.error();
        // Without this mark, the next load would add the same tokens to the stack again. It is
        // written after the insert, so a failed insert leaves the move to be tried on a later
        // load.
        if (auto mark = db.Execute("INSERT INTO campaign_tokens_moved VALUES (?, ?)", {accountId, c.zone}); !mark)
            return mark.error();
    }
    auto stack = db.Query("SELECT count FROM player_items WHERE account_id = ? AND zone = ? AND item_id = ?",
                          {accountId, c.zone, std::string(TokenItem)});
    if (!stack)
        return stack.error();
    // From here on the stack is the true count and the value from the progress row is dropped. A
    // missing row means zero, because SaveCampaign deletes the stack when the last token is spent.
    c.tokens = stack->empty() ? 0 : static_cast<int32_t>(std::max<int64_t>(0, SqlInt((*stack)[0][0])));
    auto claims =
        db.Query("SELECT kind, id FROM campaign_claims WHERE account_id = ? AND zone = ?", {accountId, c.zone});
    if (!claims)
        return claims.error();
    for (const SqlRow& row : *claims)
        c.claims.emplace(SqlText(row[0]), SqlInt(row[1]));
    return c;
}

/// The player as a request sees him (PlayerScope: the starter generals for a new one, the stamina rule) and his
/// campaign.
Result<Campaign> LoadCampaign(RequestContext& context)
{
    auto player = PlayerScope::Load(context);
    if (!player)
        return player.error();
    return CampaignOf(context.database, player->accountId, player->zone, std::move(player->state));
}

/// The same for the other families' reads and marks, which run without a request of the campaign's.
Result<Campaign> LoadCampaign(Database& db, int64_t accountId, std::string_view zone)
{
    auto player = PlayerStore(db).Load(accountId, zone);
    if (!player)
        return player.error();
    return CampaignOf(db, accountId, zone, std::move(*player));
}

// Writes the player, the token stack and the progress row in that order and stops at the first
// failure. Attempts and claims are not included; a handler that changes them calls SaveAttempts or
// Claim as well.
Result<void> SaveCampaign(Database& db, const Campaign& c)
{
    if (auto saved = PlayerStore(db).Save(c.accountId, c.zone, c.player); !saved)
        return saved;
    // Here c.tokens is the full new total, so the conflict branch overwrites the count, unlike the
    // one-time move in CampaignOf, which adds. At zero the row is removed, so no empty stack stays
    // in the stock.
    auto tokens = c.tokens > 0
                      ? db.Execute("INSERT INTO player_items VALUES (?, ?, ?, ?, ?, 0) ON CONFLICT (account_id, "
                                   "zone, item_id) DO UPDATE SET count = excluded.count",
                                   {c.accountId, c.zone, std::string(TokenItem), int64_t{CampaignTokenItemType},
                                    int64_t{c.tokens}})
                      : db.Execute("DELETE FROM player_items WHERE account_id = ? AND zone = ? AND item_id = ?",
                                   {c.accountId, c.zone, std::string(TokenItem)});
    if (!tokens)
        return tokens;
    return db.Execute("INSERT INTO campaign_progress VALUES (?, ?, ?, ?, ?, ?) ON CONFLICT (account_id, zone) DO "
                      "UPDATE SET chapter = excluded.chapter, stage = excluded.stage, exp = excluded.exp, "
                      "tokens = excluded.tokens",
                      {c.accountId, c.zone, int64_t{c.chapter}, int64_t{c.stage}, c.exp, int64_t{c.tokens}});
}

// Records the claim both in the loaded copy and in the table. The copy matters for the rest of the
// request: records built afterwards already show the reward as taken. A row that exists already is
// left as it is.
Result<void> Claim(Database& db, Campaign& c, const char* kind, int64_t id)
{
    c.claims.emplace(kind, id);
    return db.Execute("INSERT OR IGNORE INTO campaign_claims VALUES (?, ?, ?, ?)",
                      {c.accountId, c.zone, std::string(kind), id});
}

// The attempts of one player on one stage: fights won or swept since the last refill, and the
// number of refills bought.
struct Attempts
{
    int32_t used = 0;
    int32_t bought = 0;
};

Result<Attempts> LoadAttempts(Database& db, const Campaign& c, int32_t chapter, int32_t stage)
{
    auto rows = db.Query("SELECT used, bought FROM campaign_stages WHERE account_id = ? AND zone = ? AND chapter = ? "
                         "AND stage = ?",
                         {c.accountId, c.zone, int64_t{chapter}, int64_t{stage}});
    if (!rows)
        return rows.error();
    // A stage that has never been fought has no row and counts as zero used and zero bought.
    Attempts a;
    if (!rows->empty())
    {
        a.used = static_cast<int32_t>(SqlInt((*rows)[0][0]));
        a.bought = static_cast<int32_t>(SqlInt((*rows)[0][1]));
    }
    return a;
}

// Stores the totals held in the argument, not a difference, so the caller must have loaded the old
// values before changing them.
Result<void> SaveAttempts(Database& db, const Campaign& c, int32_t chapter, int32_t stage, const Attempts& a)
{
    return db.Execute("INSERT INTO campaign_stages VALUES (?, ?, ?, ?, ?, ?) ON CONFLICT (account_id, zone, chapter, "
                      "stage) DO UPDATE SET used = excluded.used, bought = excluded.bought",
                      {c.accountId, c.zone, int64_t{chapter}, int64_t{stage}, int64_t{a.used}, int64_t{a.bought}});
}

// Three used attempts leave 2. The floor keeps a stored count above DailyAttempts from showing as
// a negative number.
int32_t LeaveCount(const Attempts& a)
{
    return std::max(0, DailyAttempts - a.used);
}

// Describes a stage from the position and the attempts passed in. Handlers call it after their
// changes, so the client receives the new lock, pass and remaining count. A stage of chapter 2
// shows 200 silver and 20 exp, the amounts Grant pays for one win there.
Ref<ZevXiaoGuan> StageRecord(const Campaign& c, int32_t chapter, int32_t stage, const Attempts& a)
{
    auto s = MakeRef<ZevXiaoGuan>();
    s->daguanID = chapter;
    s->id = stage;
    s->locked = !c.Open(chapter, stage);
    s->pass = c.Passed(chapter, stage);
    s->leaveCount = LeaveCount(a);
    s->totalCount = DailyAttempts;
    s->power = CampaignStagePower;
    s->silver = SilverPerChapter * chapter;
    s->exp = ExpPerChapter * chapter;
    s->level = 1;
    s->gold = BuyCountGold;
    s->buyCount = a.bought;
    s->dropItems.Add(Text(DropPrefix + std::to_string(chapter)));
    // Stars are not stored per stage: a passed stage has all three and any other has none.
    // ChapterStars counts by the same rule.
    s->star = s->pass ? StarsPerStage : 0;
    s->canSweep = s->pass;
    return s;
}

// Seven passed stages make 21 stars, and a complete chapter makes 30, which is exactly the last
// chest's threshold.
int32_t ChapterStars(const Campaign& c, int32_t chapter)
{
    int32_t stars = 0;
    for (int32_t s = 1; s <= CampaignStageCount; ++s)
        stars += c.Passed(chapter, s) ? StarsPerStage : 0;
    return stars;
}

// Packs chapter and threshold into one claim id: chapter 2 at 30 stars becomes 230. The ids stay
// distinct as long as the thresholds are below 100. Stored claims use this form, so changing it
// would detach them from their chests.
int64_t ChestId(int32_t chapter, int32_t star)
{
    return int64_t{chapter} * 100 + star;
}

Ref<ZevRewardItem> RewardItem(const char* name, int32_t count)
{
    auto item = MakeRef<ZevRewardItem>();
    item->itemName = Text(name);
    item->count = count;
    return item;
}

// What the chest of the chapter at ChestStars[rank] holds, as "GetDaguanReward" grants it.
Ref<ZevDaGuanReward> ChestRecord(int32_t chapter, size_t rank)
{
    auto chest = MakeRef<ZevDaGuanReward>();
    chest->id = chapter;
    chest->star = ChestStars[rank];
    chest->rewardItems = List<Ref<ZevRewardItem>>::New();
    // The rank is a zero-based index here, hence the + 1. Chest computes the same amount when it
    // pays out, so the two must change together.
    chest->rewardItems.Add(RewardItem("money_silver", ChestSilver * static_cast<int32_t>(rank + 1)));
    chest->rewardItems.Add(RewardItem(TokenItem, ChestTokens));
    return chest;
}

// Gives a chapter's summary without its stages. It needs no database access, because everything
// follows from the position and the claims already loaded.
Ref<ZevDaGuanInfo> ChapterInfo(const Campaign& c, int32_t chapter)
{
    auto info = MakeRef<ZevDaGuanInfo>();
    info->id = chapter;
    info->locked = chapter > c.chapter;
    info->pass = c.ChapterPassed(chapter);
    info->star = ChapterStars(c, chapter);
    for (const int32_t need : ChestStars)
    {
        // 2 means taken, 1 ready to take and 0 not reached. With 21 stars and the first chest
        // taken, the list reads 2, 1, 0. The claim is tested first, since a taken chest still has
        // enough stars.
        const int32_t status = c.Claimed("chest", ChestId(chapter, need)) ? 2 : info->star >= need ? 1 : 0;
        info->boxStatusList.Add(status);
        // The single flag tells whether at least one chest is waiting, so a taken or unreached
        // chest later in the loop must not reset it.
        if (status == 1)
            info->boxStatus = 1;
    }
    info->unLockLevel = 1;
    return info;
}

// Copies from ChapterInfo instead of computing again, so the short and the long form of a chapter
// agree.
Ref<ZevDaGuanIndex> ChapterIndex(const Campaign& c, int32_t chapter)
{
    const Ref<ZevDaGuanInfo> info = ChapterInfo(c, chapter);
    auto index = MakeRef<ZevDaGuanIndex>();
    index->id = info->id;
    index->locked = info->locked;
    index->pass = info->pass;
    index->boxStatus = info->boxStatus;
    index->boxStatusList = info->boxStatusList;
    index->unLockLevel = info->unLockLevel;
    return index;
}

// Combines the summary with all ten stages. Each stage costs one query for its attempts, and the
// first failing one ends the whole call with its error.
Result<Ref<ZevDaGuanDetail>> ChapterDetail(Database& db, const Campaign& c, int32_t chapter)
{
    auto detail = MakeRef<ZevDaGuanDetail>();
    detail->info = ChapterInfo(c, chapter);
    for (int32_t s = 1; s <= CampaignStageCount; ++s)
    {
        auto a = LoadAttempts(db, c, chapter, s);
        if (!a)
            return a.error();
        detail->xiaoGuans.Add(StageRecord(c, chapter, s, *a));
    }
    return detail;
}

Ref<ZevPveChapterRewardResp> ChapterReward(const Campaign& c, int32_t chapter)
{
    auto reward = MakeRef<ZevPveChapterRewardResp>();
    reward->daGuan = chapter;
    reward->desc1 = Text("chapter " + std::to_string(chapter));
    // Uses the same codes as the chests: 2 taken, 1 ready, 0 chapter not yet passed.
    reward->status = c.Claimed("chapter", chapter) ? 2 : c.ChapterPassed(chapter) ? 1 : 0;
    auto gold = MakeRef<ZevRewardItem>();
    gold->itemName = Text("money_gold");
    gold->count = ChapterRewardGold;
    reward->rewardItems.Add(gold);
    return reward;
}

// Returns the lowest unclaimed id of 4, 9, 14, 19, 24 and 29, whether or not the player has got
// that far; PassReward checks the progress itself. With all six claimed the result is NoReward.
int32_t NextPassReward(const Campaign& c)
{
    for (int32_t id = PassRewardEvery - 1; id < ChapterCount * CampaignStageCount; id += PassRewardEvery)
        if (!c.Claimed("pass", id))
            return id;
    return NoReward;
}

List<int32_t> NextPassRewards(const Campaign& c)
{
    auto ids = List<int32_t>::New();
    ids.Add(NextPassReward(c));
    ids.Add(NoReward); // no hard or hell chapters here
    ids.Add(NoReward);
    return ids;
}

Ref<ZevPlayerInfo> PlayerRecord(const Campaign& c)
{
    auto info = MakeRef<ZevPlayerInfo>();
    info->playerId = Text(PlayerIdOf(c.accountId));
    info->nickName = Text(c.player.nickName);
    info->Level = c.player.level;
    // The client gets the exp within the current level, not the total: 250 is sent as 50 of 100.
    info->Exp = static_cast<int32_t>(c.exp % CampaignExpPerLevel);
    info->NextExp = CampaignExpPerLevel;
    info->gold = c.player.gold;
    info->silver = c.player.silver;
    info->power = c.player.power;
    info->maxPower = c.player.maxPower;
    info->todaySpendGold = TodaySpendGold(c.player);
    return info;
}

// Reports the count even when it is 0, although no row is stored then, so the client can learn
// that the stack is used up.
Ref<ZevPackageItemInfo> TokenStack(const Campaign& c)
{
    auto item = MakeRef<ZevPackageItemInfo>();
    item->itemId = Text(TokenItem);
    item->count = c.tokens;
    item->itemType = CampaignTokenItemType;
    return item;
}

// Pays for one or more wins on a stage of the given chapter and notes the amounts in the reply.
// Five wins in chapter 3 give 1500 silver and 150 exp. Only the loaded copy changes, so the caller
// has to save it.
void Grant(Campaign& c, int32_t chapter, int32_t times, ZevBattleEndResp& resp)
{
    resp.playerOldLevel = c.player.level;
    resp.moneyAdd = SilverPerChapter * chapter * times;
    resp.playerExpAdd = ExpPerChapter * chapter * times;
    c.player.silver += resp.moneyAdd;
    c.exp += resp.playerExpAdd;
    // The maximum keeps a level that is already higher than the campaign exp implies. Going from
    // 80 to 230 exp lifts a level 1 player to 1 + 230 / 100 = 3, while a level 7 player stays at
    // 7.
    c.player.level = std::max<int32_t>(c.player.level, 1 + static_cast<int32_t>(c.exp / CampaignExpPerLevel));
    resp.playerNewLevel = c.player.level;
}

ReplyOf<ZevDaGuanDetail> LoadDetail(ZevDaGuanDetailReq& req, RequestContext& context)
{
    auto c = LoadCampaign(context);
    if (!c)
        return ServerFailure(context.name, c.error());
    // A request for chapter 0 means the chapter the player is in. Locked chapters are answered
    // too, with their stages marked as locked.
    const int32_t chapter = req.daguanID == 0 ? c->chapter : req.daguanID;
    if (!IsStage(chapter, 1))
        return HandlerReply::Error(CampaignNoSuchLevel, "no chapter " + std::to_string(chapter));
    auto detail = ChapterDetail(context.database, *c, chapter);
    if (!detail)
        return ServerFailure(context.name, detail.error());
    return ReplyOf(**detail);
}

// Settles a fight the client has already played. A win uses an attempt and stamina, pays the
// reward and may move the position; a defeat is answered with the same records but writes nothing
// here. A repeated win on a passed stage pays again without moving the position.
ReplyOf<ZevPVEBattleResp> BattleEnd(ZevPVEBattleEndReq& req, RequestContext& context)
{
    auto c = LoadCampaign(context);
    if (!c)
        return ServerFailure(context.name, c.error());
    if (!IsStage(req.daguanID, req.xiaoguanID))
        return HandlerReply::Error(CampaignNoSuchLevel,
                                   "no stage " + std::to_string(req.daguanID) + "-" + std::to_string(req.xiaoguanID));
    if (!c->Open(req.daguanID, req.xiaoguanID))
        return HandlerReply::Error(CampaignLockedStage, "the stage is locked");
    auto a = LoadAttempts(context.database, *c, req.daguanID, req.xiaoguanID);
    if (!a)
        return ServerFailure(context.name, a.error());
    // Applies to defeats as well: with no attempt left, the result is refused before win or loss
    // is looked at.
    if (LeaveCount(*a) == 0)
        return HandlerReply::Error(CampaignNoCount, "no attempt left today");
    // A won fight costs the stage's stamina; a lost one costs none.
    if (req.isWin && !SpendPower(c->player, CampaignStagePower))
        return HandlerReply::Error(ServerCode::noPower, "not enough stamina");

    auto reply = MakeRef<ZevPVEBattleResp>();
    reply->battleEndResp = MakeRef<ZevBattleEndRespExt>();
    auto resp = MakeRef<ZevBattleEndResp>();
    resp->isWin = req.isWin;
    // Covers a defeat, where the level stays the same. On a win Grant sets both fields again.
    resp->playerOldLevel = resp->playerNewLevel = c->player.level;
    bool chapterCleared = false;
    bool chapterOpened = false;
    if (req.isWin)
    {
        ++a->used;
        // Only a win on the first unpassed stage advances the campaign. It is worked out before
        // the position changes, since the comparison would fail afterwards.
        const bool atCurrent = req.daguanID == c->chapter && req.xiaoguanID == c->stage;
        if (atCurrent)
        {
            ++c->stage;
            // A win at 1-10 moves stage to 11, and the rollover below turns that into 2-1. A win
            // at 3-10 leaves 3-11: the chapter is cleared but none is opened, which is why there
            // are two flags.
            chapterCleared = c->stage > CampaignStageCount;
            if (chapterCleared && c->chapter < ChapterCount)
            {
                ++c->chapter;
                c->stage = 1;
                chapterOpened = true;
            }
        }
        // Takes the chapter of the fight from the request, because c->chapter may just have moved
        // on and would pay the next chapter's rate.
        Grant(*c, req.daguanID, 1, *resp);
        resp->star = StarsPerStage;
        if (auto saved = SaveAttempts(context.database, *c, req.daguanID, req.xiaoguanID, *a); !saved)
            return ServerFailure(context.name, saved.error());
        if (auto saved = SaveCampaign(context.database, *c); !saved)
            return ServerFailure(context.name, saved.error());
    }
    resp->leaveCount = LeaveCount(*a);
    // The kill counts are only echoed back by general and have no effect on rewards. Null entries
    // in the list are skipped.
    for (const auto& kill : req.killItems)
    {
        if (!kill)
            continue;
        auto general = MakeRef<ZevBattleEndWuJiang>();
        general->name = kill->wuJiang;
        general->killNum = kill->killCount;
        resp->wuJiangs.Add(general);
    }
    reply->battleEndResp->resp = resp;
    reply->battleEndResp->playerInfo = PlayerRecord(*c);
    reply->currentDaGuan = ChapterInfo(*c, req.daguanID);
    reply->currentXiaoGuan = StageRecord(*c, req.daguanID, req.xiaoguanID, *a);
    // The next stage is sent only if it differs from the one just fought. After a win at 3-10 the
    // reported stage is still 3-10, so nothing is added; after a repeated win at 1-2 with the
    // position at 2-4, the reply carries 2-4.
    if (req.isWin && (c->chapter != req.daguanID || c->ReportedStage() != req.xiaoguanID))
    {
        auto next = LoadAttempts(context.database, *c, c->chapter, c->ReportedStage());
        if (!next)
            return ServerFailure(context.name, next.error());
        reply->nextXiaoGuan = StageRecord(*c, c->chapter, c->ReportedStage(), *next);
    }
    reply->currentDaGuanIndex = c->chapter;
    reply->currentXiaoGuanIndex = c->ReportedStage();
    // A newly opened chapter is sent with all its stages.
    if (chapterOpened)
    {
        auto opened = ChapterDetail(context.database, *c, c->chapter);
        if (!opened)
            return ServerFailure(context.name, opened.error());
        reply->newDaGuan = *opened;
    }
    if (chapterCleared)
    {
        reply->pvePassRewardResps = List<Ref<ZevPveChapterRewardResp>>::New();
        reply->pvePassRewardResps.Add(ChapterReward(*c, req.daguanID));
    }
    return ReplyOf(*reply);
}

// Resolves several wins at once on a passed stage. Each costs an attempt, a token and the stage's
// stamina, and the position never moves. All checks come before the first write, so a refused
// sweep leaves attempts, tokens and progress as they were.
ReplyOf<ZevPVEBattleResp> SaoDang(ZevPVESaoDangReq& req, RequestContext& context)
{
    auto c = LoadCampaign(context);
    if (!c)
        return ServerFailure(context.name, c.error());
    if (!IsStage(req.daguanID, req.xiaoguanID))
        return HandlerReply::Error(CampaignNoSuchLevel, "no such stage");
    if (!c->Passed(req.daguanID, req.xiaoguanID))
        return HandlerReply::Error(CampaignLockedStage, "only a passed stage can be swept");
    auto a = LoadAttempts(context.database, *c, req.daguanID, req.xiaoguanID);
    if (!a)
        return ServerFailure(context.name, a.error());
    // This check must come before the arithmetic on count. It limits count to 1 through 5, which
    // rules out a negative sweep that would add tokens and attempts.
    if (req.count < 1 || req.count > LeaveCount(*a))
        return HandlerReply::Error(CampaignNoCount, "not that many attempts left today");
    if (c->tokens < req.count)
        return HandlerReply::Error(NoItem, "not enough sweep tokens");
    if (!SpendPower(c->player, CampaignStagePower * req.count))
        return HandlerReply::Error(ServerCode::noPower, "not enough stamina");
    c->tokens -= req.count;
    a->used += req.count;
    auto resp = MakeRef<ZevBattleEndResp>();
    resp->isWin = true;
    resp->count = req.count;
    resp->star = StarsPerStage;
    Grant(*c, req.daguanID, req.count, *resp);
    resp->leaveCount = LeaveCount(*a);
    if (auto saved = SaveAttempts(context.database, *c, req.daguanID, req.xiaoguanID, *a); !saved)
        return ServerFailure(context.name, saved.error());
    if (auto saved = SaveCampaign(context.database, *c); !saved)
        return ServerFailure(context.name, saved.error());
    auto reply = MakeRef<ZevPVEBattleResp>();
    reply->battleEndResp = MakeRef<ZevBattleEndRespExt>();
    reply->battleEndResp->resp = resp;
    reply->battleEndResp->playerInfo = PlayerRecord(*c);
    // The player info holds no items, so the new token count travels as a stack of its own.
    reply->battleEndResp->packageItems.Add(TokenStack(*c));
    reply->currentXiaoGuan = StageRecord(*c, req.daguanID, req.xiaoguanID, *a);
    reply->currentDaGuanIndex = c->chapter;
    reply->currentXiaoGuanIndex = c->ReportedStage();
    return ReplyOf(*reply);
}

// Trades gold for a full set of attempts on one open stage. Too little gold is not an error: the
// reply has success false and shows the unchanged stage and player.
ReplyOf<ZevBuyPVECountResp> BuyCount(ZevBuyPVECountReq& req, RequestContext& context)
{
    auto c = LoadCampaign(context);
    if (!c)
        return ServerFailure(context.name, c.error());
    if (!IsStage(req.daguanID, req.xiaoguanID) || !c->Open(req.daguanID, req.xiaoguanID))
        return HandlerReply::Error(CampaignLockedStage, "the stage is locked");
    auto a = LoadAttempts(context.database, *c, req.daguanID, req.xiaoguanID);
    if (!a)
        return ServerFailure(context.name, a.error());
    auto reply = MakeRef<ZevBuyPVECountResp>();
    reply->daguanID = req.daguanID;
    reply->xiaoguanID = req.xiaoguanID;
    reply->success = c->player.gold >= BuyCountGold;
    if (reply->success)
    {
        c->player.gold -= BuyCountGold;
        // Refills completely instead of adding one attempt: whether 1 or 5 were used, 5 are left
        // afterwards.
        a->used = 0;
        ++a->bought;
        if (auto saved = SaveAttempts(context.database, *c, req.daguanID, req.xiaoguanID, *a); !saved)
            return ServerFailure(context.name, saved.error());
        if (auto saved = SaveCampaign(context.database, *c); !saved)
            return ServerFailure(context.name, saved.error());
    }
    reply->xiaoGuan = StageRecord(*c, req.daguanID, req.xiaoguanID, *a);
    reply->playerInfo = PlayerRecord(*c);
    return ReplyOf(*reply);
}

ReplyOf<ZevBuySaodanglingResp> BuyTokens(ZevBuySaodanglingReq& req, RequestContext& context)
{
    auto c = LoadCampaign(context);
    if (!c)
        return ServerFailure(context.name, c.error());
    auto reply = MakeRef<ZevBuySaodanglingResp>();
    // Computed in 64 bits because count comes straight from the request and has not been checked
    // yet; a huge value would overflow an int32_t product.
    const int64_t cost = int64_t{TokenGold} * req.count;
    // The lower bound keeps a negative count from turning the price into a gain. The upper bound
    // limits the cost to 200 gold, so the narrowing cast below loses nothing.
    reply->success = req.count >= 1 && req.count <= MaxTokensBought && c->player.gold >= cost;
    if (reply->success)
    {
        c->player.gold -= static_cast<int32_t>(cost);
        c->tokens += req.count;
        if (auto saved = SaveCampaign(context.database, *c); !saved)
            return ServerFailure(context.name, saved.error());
    }
    reply->playerInfo = PlayerRecord(*c);
    reply->item = TokenStack(*c);
    return ReplyOf(*reply);
}

ReplyOf<ZevGetDaguanRewardResp> Chest(ZevGetDaguanRewardReq& req, RequestContext& context)
{
    auto c = LoadCampaign(context);
    if (!c)
        return ServerFailure(context.name, c.error());
    // Has to come before the stars are counted: for chapter 0 each stage would count as passed and
    // yield 30 stars.
    if (!IsStage(req.daguanID, 1))
        return HandlerReply::Error(CampaignNoSuchLevel, "no chapter " + std::to_string(req.daguanID));
    auto reply = MakeRef<ZevGetDaguanRewardResp>();
    const auto* const chest = std::find(std::begin(ChestStars), std::end(ChestStars), req.star);
    const int64_t id = ChestId(req.daguanID, req.star);
    // The requested star must equal one of the thresholds; having 25 stars does not allow a claim
    // at 15. Testing the iterator first also ensures that the payout below works with a valid
    // position in the array.
    reply->success =
        chest != std::end(ChestStars) && ChapterStars(*c, req.daguanID) >= req.star && !c->Claimed("chest", id);
    if (reply->success)
    {
        // The distance from the start of the array is the zero-based rank: 30 stars is at index 2
        // and pays 200 * 3 = 600.
        c->player.silver += int64_t{ChestSilver} * (chest - std::begin(ChestStars) + 1);
        c->tokens += ChestTokens;
        if (auto claimed = Claim(context.database, *c, "chest", id); !claimed)
            return ServerFailure(context.name, claimed.error());
        if (auto saved = SaveCampaign(context.database, *c); !saved)
            return ServerFailure(context.name, saved.error());
        reply->packageItems.Add(TokenStack(*c));
    }
    // Built after the claim, so a chest just taken appears with status 2. A refused request
    // receives the current state as well.
    reply->daguan = ChapterInfo(*c, req.daguanID);
    reply->playerInfo = PlayerRecord(*c);
    return ReplyOf(*reply);
}

ReplyOf<ZevGetPassRewardResp> PassReward(ZevGetPassRewardReq& req, RequestContext& context)
{
    auto c = LoadCampaign(context);
    if (!c)
        return ServerFailure(context.name, c.error());
    auto reply = MakeRef<ZevGetPassRewardResp>();
    // LevelId is the number of stages passed. Passing 1-5 makes it 5, which is above 4 and opens
    // the first reward; at 1-5 unpassed it is 4 and not enough. Comparing with NextPassReward
    // makes the player collect the rewards in order.
    reply->success = req.levelId == NextPassReward(*c) && c->LevelId() > req.levelId;
    if (reply->success)
    {
        c->player.gold += PassRewardGold;
        if (auto claimed = Claim(context.database, *c, "pass", req.levelId); !claimed)
            return ServerFailure(context.name, claimed.error());
        if (auto saved = SaveCampaign(context.database, *c); !saved)
            return ServerFailure(context.name, saved.error());
    }
    reply->nextPassRewardLevelId = NextPassRewards(*c);
    reply->playerInfo = PlayerRecord(*c);
    return ReplyOf(*reply);
}

ReplyOf<ZevGetPassChapterRewardResp> PassChapterReward(ZevPveChapterRewardReq& req, RequestContext& context)
{
    // The other mode is handed over before the campaign is loaded, as its rewards do not depend on
    // this progress. Any mode that is neither of the two ends with success false.
    if (req.chapterRewardMode == GuoGuanChapterRewardMode)
        return GuoGuanChapterReward(req, context);
    auto c = LoadCampaign(context);
    if (!c)
        return ServerFailure(context.name, c.error());
    auto reply = MakeRef<ZevGetPassChapterRewardResp>();
    // IsStage has to be tested before ChapterPassed, which would accept chapter 0 as passed. The
    // short-circuit order provides that.
    reply->success = req.chapterRewardMode == CampaignRewardMode && IsStage(req.daguanId, 1) &&
                     c->ChapterPassed(req.daguanId) && !c->Claimed("chapter", req.daguanId);
    if (reply->success)
    {
        c->player.gold += ChapterRewardGold;
        if (auto claimed = Claim(context.database, *c, "chapter", req.daguanId); !claimed)
            return ServerFailure(context.name, claimed.error());
        if (auto saved = SaveCampaign(context.database, *c); !saved)
            return ServerFailure(context.name, saved.error());
        reply->rewardItems = ChapterReward(*c, req.daguanId)->rewardItems;
    }
    reply->playerInfo = PlayerRecord(*c);
    return ReplyOf(*reply);
}

// Lists where an item can be won. An item named after a chapter's material gets that chapter's ten
// stages, and the two optional callbacks can add sources per player and item. An item without a
// source gets an empty list, not an error.
ReplyOf<ZevDropGuideResp> DropGuide(ZevDropGuideReq& req, RequestContext& context, const SpecialSourceCheck& special,
                                    const SpecialSourceCheck& stages)
{
    auto c = LoadCampaign(context);
    if (!c)
        return ServerFailure(context.name, c.error());
    auto reply = MakeRef<ZevDropGuideResp>();
    reply->itemName = req.itemName;
    // A sample state may give the first chapter's stages to an item that a window asks for.
    bool firstChapter = false;
    if (stages)
    {
        auto given = stages(context.database, c->accountId, c->zone, req.itemName.str());
        if (!given)
            return ServerFailure(context.name, given.error());
        firstChapter = *given;
    }
    for (int32_t chapter = 1; chapter <= ChapterCount; ++chapter)
    {
        // "item_cailiao_2" matches chapter 2 only. The second condition adds chapter 1 for
        // whatever item the stages callback approved.
        if (req.itemName.str() != DropPrefix + std::to_string(chapter) && !(chapter == 1 && firstChapter))
            continue;
        for (int32_t s = 1; s <= CampaignStageCount; ++s)
        {
            auto source = MakeRef<ZevDropSourceItem>();
            source->dropSource = MakeRef<ZevDropTableItem>();
            source->dropSource->itemName = req.itemName;
            source->dropSource->type = ZevDropSourceType::PVE;
            source->dropSource->id1 = Text(std::to_string(chapter));
            source->dropSource->id2 = Text(std::to_string(s));
            // Passed must be tested before Open, because Open also holds for passed stages and
            // would hide the three-star state.
            source->dropSource->status = c->Passed(chapter, s) ? ZevGuanQiaStatus::ThreeStar
                                         : c->Open(chapter, s) ? ZevGuanQiaStatus::Unlocked
                                                               : ZevGuanQiaStatus::Locked;
            source->dropItems.Add(req.itemName);
            reply->dropSourceItems.Add(source);
        }
    }
    // Adds a source outside the campaign, which has no progress to check and is therefore shown as
    // unlocked. The lambda captures the reply and the request by reference, so it must not outlive
    // this call.
    const auto addOpen = [&](int32_t type, const char* id1)
    {
        auto source = MakeRef<ZevDropSourceItem>();
        source->dropSource = MakeRef<ZevDropTableItem>();
        source->dropSource->itemName = req.itemName;
        source->dropSource->type = type;
        source->dropSource->id1 = Text(id1);
        source->dropSource->status = ZevGuanQiaStatus::Unlocked;
        reply->dropSourceItems.Add(source);
    };
    // The third chapter's material is also won outside the campaign, so every kind of row can be walked.
    if (req.itemName.str() == DropPrefix + std::string("3"))
    {
        for (const auto& [type, id1] :
             {std::pair{ZevDropSourceType::PVP, ""}, std::pair{ZevDropSourceType::YYBG, ""},
              std::pair{ZevDropSourceType::JJCExchange, ""}, std::pair{ZevDropSourceType::Special, SpecialChangeRow}})
            addOpen(type, id1);
        // Returning here skips the special callback, which could otherwise add the same special
        // row a second time.
        return ReplyOf(*reply);
    }
    // A sample state may give the table-defined source to an item that a window asks for.
    if (special)
    {
        auto given = special(context.database, c->accountId, c->zone, req.itemName.str());
        if (!given)
            return ServerFailure(context.name, given.error());
        if (*given)
            addOpen(ZevDropSourceType::Special, SpecialChangeRow);
    }
    return ReplyOf(*reply);
}
} // namespace

// DropGuide is not in this list because it needs two callbacks besides the request;
// CampaignDropGuide binds them and returns a handler for it.
void RegisterCampaignHandlers(HandlerTable& table)
{
    table.RegisterTyped<ZevDaGuanDetailReq>(Requests::LoadPVEDaGuanDetail, LoadDetail);
    table.ReadsFirst(Requests::LoadPVEDaGuanDetail.name);
    table.RegisterTyped<ZevPVEBattleEndReq>(Requests::PVEBattleEnd, BattleEnd);
    table.RegisterTyped<ZevPVESaoDangReq>(Requests::PVESaoDang, SaoDang);
    table.RegisterTyped<ZevBuyPVECountReq>(Requests::BuyPVECount, BuyCount);
    table.RegisterTyped<ZevBuySaodanglingReq>(Requests::BuySaodangling, BuyTokens);
    table.RegisterTyped<ZevGetDaguanRewardReq>(Requests::GetDaguanReward, Chest);
    table.RegisterTyped<ZevGetPassRewardReq>(Requests::GetPassReward, PassReward);
    table.RegisterTyped<ZevPveChapterRewardReq>(Requests::GetPassChapterReward, PassChapterReward);
}

// Adds the campaign to the main data: a summary and a reward for each chapter, but stages only for
// the current one. The stages of another chapter are available through LoadDetail.
Result<void> AddCampaignMainData(Database& database, int64_t accountId, std::string_view zone, ZevMainPBRespExt& ext)
{
    auto c = LoadCampaign(database, accountId, zone);
    if (!c)
        return c.error();
    ext.pveDaGuanIndex = List<Ref<ZevDaGuanIndex>>::New();
    ext.pvePassRewardResps = List<Ref<ZevPveChapterRewardResp>>::New();
    for (int32_t chapter = 1; chapter <= ChapterCount; ++chapter)
    {
        ext.pveDaGuanIndex.Add(ChapterIndex(*c, chapter));
        ext.pvePassRewardResps.Add(ChapterReward(*c, chapter));
    }
    auto current = ChapterDetail(database, *c, c->chapter);
    if (!current)
        return current.error();
    ext.pveDaGuanDetails = List<Ref<ZevDaGuanDetail>>::New();
    ext.pveDaGuanDetails.Add(*current);
    ext.currentDaGuanID = c->chapter;
    ext.currentXiaoGuanID = c->ReportedStage();
    ext.nextPassRewardLevelId = NextPassRewards(*c);
    // The rule tables below are the same for all players and are filled only if the caller has
    // supplied a sysInfo record.
    if (ext.sysInfo)
    {
        ext.sysInfo->daGuanRewards = List<Ref<ZevDaGuanReward>>::New();
        for (int32_t chapter = 1; chapter <= ChapterCount; ++chapter)
            for (size_t rank = 0; rank < std::size(ChestStars); ++rank)
                ext.sysInfo->daGuanRewards.Add(ChestRecord(chapter, rank));
        ext.sysInfo->passRewards = List<Ref<ZevPassReward>>::New();
        // Runs over the same ids as NextPassReward, so a change to the spacing has to keep both
        // loops alike.
        for (int32_t id = PassRewardEvery - 1; id < ChapterCount * CampaignStageCount; id += PassRewardEvery)
        {
            auto pass = MakeRef<ZevPassReward>();
            pass->levelId = id;
            pass->rewardItems.Add(RewardItem("money_gold", PassRewardGold));
            ext.sysInfo->passRewards.Add(pass);
        }
        ext.sysInfo->buyCountList = List<Ref<ZevBuyCount>>::New();
        // The array index is the VIP level, giving rows for 0 to 3. Both kinds of stage share one
        // limit per level.
        for (int32_t vip = 0; vip < static_cast<int32_t>(std::size(BuyCountLimits)); ++vip)
        {
            auto row = MakeRef<ZevBuyCount>();
            row->vip = vip;
            row->pveGuanQiaCount = BuyCountLimits[vip];
            row->liezhuanGuanQiaCount = BuyCountLimits[vip];
            ext.sysInfo->buyCountList.Add(row);
        }
        ext.sysInfo->saodangVIPLevel = SweepVipLevel;
    }
    return {};
}

// Moves the position to just after the given stage, which marks all earlier stages as passed too:
// 2-4 leads to 2-5, 2-10 to 3-1 and 3-10 to 3-11. No reward is paid and no attempt is used.
Result<void> MarkCampaignPassed(Database& database, int64_t accountId, std::string_view zone, int32_t chapter,
                                int32_t stage)
{
    if (!IsStage(chapter, stage))
        return Error{0, "no stage " + std::to_string(chapter) + "-" + std::to_string(stage)};
    auto c = LoadCampaign(database, accountId, zone);
    if (!c)
        return c.error();
    // Makes the call repeatable and keeps it from moving a player backwards.
    if (c->Passed(chapter, stage))
        return {};
    c->chapter = chapter;
    c->stage = stage + 1;
    // The same rollover as after a win in BattleEnd, so both leave the position in the same form.
    if (c->stage > CampaignStageCount && c->chapter < ChapterCount)
    {
        ++c->chapter;
        c->stage = 1;
    }
    return SaveCampaign(database, *c);
}

// Sets the position to an exact number of passed stages and, unlike MarkCampaignPassed, can also
// move it back. Claims and attempts stay as they are, so rewards already taken remain taken.
Result<void> SetCampaignStagesPassed(Database& database, int64_t accountId, std::string_view zone, int32_t stagesPassed)
{
    auto c = LoadCampaign(database, accountId, zone);
    if (!c)
        return c.error();
    const int32_t passed = std::clamp(stagesPassed, 0, ChapterCount * CampaignStageCount);
    // Past the last stage the current one is the last chapter's stage 11, as a win there leaves it.
    c->chapter = std::min(passed / CampaignStageCount + 1, ChapterCount);
    // For 13 passed stages the chapter is 2 and the stage 13 - 10 + 1 = 4. For 30 the chapter is
    // held at 3, which gives 30 - 20 + 1 = 11.
    c->stage = passed - (c->chapter - 1) * CampaignStageCount + 1;
    return SaveCampaign(database, *c);
}
Result<void> SetCampaignExpShortOfNextLevel(Database& database, int64_t accountId, std::string_view zone,
                                            int32_t shortBy)
{
    auto c = LoadCampaign(database, accountId, zone);
    if (!c)
        return c.error();
    // A win raises the level to 1 + exp / CampaignExpPerLevel when that is higher.
    c->exp = static_cast<int64_t>(c->player.level) * CampaignExpPerLevel - std::clamp(shortBy, 1, MostExpShort);
    return SaveCampaign(database, *c);
}

// Binds the two callbacks to the drop guide. The returned function owns them and can be called
// repeatedly; either may be empty, and DropGuide then skips it.
std::function<ReplyOf<ZevDropGuideResp>(RequestContext&)> CampaignDropGuide(SpecialSourceCheck special,
                                                                        SpecialSourceCheck stages)
{
    return [special = std::move(special), stages = std::move(stages)](RequestContext& context) -> ReplyOf<ZevDropGuideResp>
    {
        ZevDropGuideReq req;
        // The handler receives only the context, so it parses the body itself and answers a
        // malformed one with a bad-request reply before any data is loaded.
        if (auto read = ParseInto(req, context.body); !read)
            return BadRequestReply(context, read.error().message);
        return DropGuide(req, context, special, stages);
    };
}
} // namespace zev::devserver

/*
 * Answers the requests of two stage modes, qunxiong and hengsao, and adds their progress to the
 * main data. Starts, battle ends and sweeps pass through WithStage, which checks the ids, loads
 * the chapter's used attempts and the stage's record, refuses a locked stage and hands a StagePlay
 * to the handler's lambda. The lambda changes these through references, and a save function writes
 * attempts and stage back. A start only checks and answers a level; the battle's end spends the
 * attempt. Attempts are kept per chapter, passes and best kills per stage, both by account, zone
 * and mode.
 */
#include "devserver/modes/stage_mode_handlers.h"

#include "devserver/gamedata/inventory_stock.h"
#include "devserver/modes/stage_end_reply.h"
#include "devserver/server/handler_limits.h"
#include "devserver/server/handler_table.h"
#include "devserver/server/player_scope.h"
#include "devserver/server/wire.h"
#include "devserver/store/account_store.h"
#include "devserver/store/database.h"
#include "protocol/message_json.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/challenge.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/player_info.h"
#include "protocol/requests/arena.h"
#include "protocol/requests/battle.h"
#include "protocol/requests/challenge.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>

namespace zev::devserver
{
namespace
{
// The mode names are stored in the database's mode column and built into the pack ids, so changing
// one would cut players off from their stored progress.
constexpr const char* QunXiong = "qunxiong";
constexpr const char* HengSao = "hengsao";
// The sweep mode's two named chapters; the heroes' four chapter panels, each opening on the one before it.
constexpr int32_t HengSaoChapterCount = 2;
constexpr int32_t QunXiongChapterCount = 4;
// Also the number of the stage that opens the next chapter, and the length of UnlockLevels.
constexpr int32_t StageModeStageCount = 3;
// Counted per chapter: its three stages draw on the same five fights.
constexpr int32_t StageModeDailyFights = 5;
constexpr int32_t StageModeSilverPerStage = 100; // times the stage id
constexpr int32_t SilverPerKill = 5;
constexpr int32_t StageModeNoSuchLevel = 915;
constexpr int32_t StageModeLockedStage = 929;
constexpr int32_t StageModeNoCount = 930;
// A stage's player level needed, by stage id; the last one waits for a higher level than a new player's.
constexpr int32_t UnlockLevels[StageModeStageCount] = {1, 1, 30};
constexpr int32_t MaxTeam = 5;
constexpr const char* HengSaoLevel = "level_endless.json";
constexpr const char* QunXiongLevel = "level_1_1.json";

// The defaults stand for a stage without a stored row. Both modes set passed; best is the highest
// kill count of one hengsao fight and stays 0 in qunxiong.
struct ModeStage
{
    bool passed = false;
    int32_t best = 0;
};

// Any mode other than qunxiong gets hengsao's count, so a third mode would need its own case here.
int32_t ChapterCount(std::string_view mode)
{
    return mode == QunXiong ? QunXiongChapterCount : HengSaoChapterCount;
}

// Ids count from 1. Qunxiong accepts chapters 1 to 4 and hengsao 1 to 2, both with stages 1 to 3.
// Later code relies on this check when it uses the stage id as an array index.
bool IsStage(std::string_view mode, int32_t chapter, int32_t stage)
{
    return chapter >= 1 && chapter <= ChapterCount(mode) && stage >= 1 && stage <= StageModeStageCount;
}

// A missing row is not an error: it gives a stage not passed with a best of 0. Only a failed query
// returns one.
Result<ModeStage> LoadStage(Database& db, const PlayerScope& p, const char* mode, int32_t chapter, int32_t stage)
{
    auto rows = db.Query("SELECT passed, best FROM stage_mode_stages WHERE account_id = ? AND zone = ? AND mode = ? "
                         "AND chapter = ? AND stage = ?",
                         {p.accountId, p.zone, std::string(mode), int64_t{chapter}, int64_t{stage}});
    if (!rows)
        return rows.error();
    ModeStage s;
    if (!rows->empty())
    {
        s.passed = SqlInt((*rows)[0][0]) != 0;
        s.best = static_cast<int32_t>(SqlInt((*rows)[0][1]));
    }
    return s;
}

Result<void> SaveStage(Database& db, const PlayerScope& p, const char* mode, int32_t chapter, int32_t stage,
                       const ModeStage& s)
{
    // The values carry no column names, so their order must match the table's columns. On a second
    // save the conflict clause overwrites the row, which means the caller must pass the merged
    // record, not just the change.
    return db.Execute("INSERT INTO stage_mode_stages VALUES (?, ?, ?, ?, ?, ?, ?) ON CONFLICT (account_id, zone, "
                      "mode, chapter, stage) DO UPDATE SET passed = excluded.passed, best = excluded.best",
                      {p.accountId, p.zone, std::string(mode), int64_t{chapter}, int64_t{stage},
                       int64_t{s.passed ? 1 : 0}, int64_t{s.best}});
}

// Attempts used in this chapter, 0 when nothing is stored yet.
Result<int32_t> LoadUsed(Database& db, const PlayerScope& p, const char* mode, int32_t chapter)
{
    auto rows = db.Query("SELECT used FROM stage_mode_chapters WHERE account_id = ? AND zone = ? AND mode = ? AND "
                         "chapter = ?",
                         {p.accountId, p.zone, std::string(mode), int64_t{chapter}});
    if (!rows)
        return rows.error();
    return rows->empty() ? 0 : static_cast<int32_t>(SqlInt((*rows)[0][0]));
}

Result<void> SaveUsed(Database& db, const PlayerScope& p, const char* mode, int32_t chapter, int32_t used)
{
    // Writes the new total, not an increment; the values follow the table's column order here too.
    return db.Execute("INSERT INTO stage_mode_chapters VALUES (?, ?, ?, ?, ?) ON CONFLICT (account_id, zone, mode, "
                      "chapter) DO UPDATE SET used = excluded.used",
                      {p.accountId, p.zone, std::string(mode), int64_t{chapter}, int64_t{used}});
}

// A chapter opens once the last stage of the one before is passed.
Result<bool> ChapterLocked(Database& db, const PlayerScope& p, const char* mode, int32_t chapter)
{
    // The first chapter has none before it and is open without a query.
    if (chapter <= 1)
        return false;
    // For chapter 3 this reads stage 3 of chapter 2.
    auto last = LoadStage(db, p, mode, chapter - 1, StageModeStageCount);
    if (!last)
        return last.error();
    return !last->passed;
}

/// The chapter's line-up: the player's first generals, as his battle team is made.
Ref<ZevFormation> TeamOf(const PlayerScope& p)
{
    auto team = MakeRef<ZevFormation>();
    // Takes the generals in their stored order and stops adding at five; a player with fewer gets
    // a shorter line-up, and one with none an empty one.
    for (const auto& g : p.state.generals)
        if (team->wuJiangs.Count() < MaxTeam)
            team->wuJiangs.Add(Text(g.name));
    return team;
}

// What a stage may drop: the chapter's material, and a stage-numbered pack whose id holds a bracket.
List<Text> DropsOf(const char* mode, int32_t chapter, int32_t stage)
{
    // For hengsao, chapter 2, stage 3 the list is "item_cailiao_2" and "[hengsao_pack_3]".
    // HengSaoDrops takes the material by its index 0, so it has to stay first.
    auto drops = List<Text>::New();
    drops.Add(Text("item_cailiao_" + std::to_string(chapter)));
    drops.Add(Text(std::string("[") + mode + "_pack_" + std::to_string(stage) + "]"));
    return drops;
}

// A stage's stored state: its chapter's attempts, the stage, and whether it or its chapter is still locked.
struct StageState
{
    int32_t used = 0;
    ModeStage stage;
    bool chapterLocked = false;
    bool stageLocked = false; // the stage before it is not passed
};

// One request's view of a stage: the caller with his chapter's attempts and the stage, stored again at the end.
struct StagePlay
{
    // The references point into the state that WithStage loaded, so what a handler changes here is
    // what gets saved. The chapter's lock is a plain copy, since no handler changes it.
    PlayerScope& player;
    int32_t& used;
    ModeStage& stage;
    bool chapterLocked = false;
    // Never below 0, even if more than five are stored as used: 2 used leaves 3, and 7 used leaves
    // 0.
    [[nodiscard]] int32_t Left() const { return std::max(0, StageModeDailyFights - used); }
};

// The frame around every action on a single stage. It refuses ids out of range before any query,
// gives ActOnPlayer a pair of functions that load and save the stage's state, and calls act with a
// StagePlay once the stage is known to be open. The chapter's lock is passed on without being
// enforced, so act decides whether it matters. Act returns its own reply type, and the refusals
// made here convert to it.
template <class F>
std::invoke_result_t<F&, StagePlay&> WithStage(std::string_view request, const char* mode, int32_t chapter,
                                               int32_t stage, RequestContext& context, F act)
{
    if (!IsStage(mode, chapter, stage))
        return HandlerReply::Error(StageModeNoSuchLevel, "no such stage");
    const ModeState<StageState> state{[&](Database& db, const PlayerScope& p) -> Result<StageState>
                                      {
                                          auto used = LoadUsed(db, p, mode, chapter);
                                          auto s = LoadStage(db, p, mode, chapter, stage);
                                          auto before = LoadStage(db, p, mode, chapter, stage - 1);
                                          // Stage 1 has none before it, so the lookup of stage 0
                                          // does not count, not even when it fails.
                                          if (!used || !s || (stage > 1 && !before))
                                              return MakeError("the stage cannot be read");
                                          auto locked = ChapterLocked(db, p, mode, chapter);
                                          if (!locked)
                                              return MakeError("the chapter cannot be read");
                                          // The test for stage > 1 comes first, so before is read
                                          // only where it was checked above.
                                          return StageState{*used, *s, *locked, stage > 1 && !before->passed};
                                      },
                                      [&](Database& db, const PlayerScope& p, const StageState& s) -> Result<void>
                                      {
                                          // If the attempts cannot be saved, the stage's result is
                                          // not written either.
                                          if (auto saved = SaveUsed(db, p, mode, chapter, s.used); !saved)
                                              return saved;
                                          return SaveStage(db, p, mode, chapter, stage, s.stage);
                                      }};
    return ActOnPlayer(request, context, state,
                       [&](PlayerScope& p, StageState& s) -> std::invoke_result_t<F&, StagePlay&>
                       {
                           if (s.stageLocked)
                               return HandlerReply::Error(StageModeLockedStage, "the stage is locked");
                           StagePlay play{p, s.used, s.stage, s.chapterLocked};
                           return act(play);
                       });
}

// Reads the attempts from play, so handlers call it after counting the fight, and the reply shows
// what is left.
Ref<ZevQunXiongDaGuanInfo> QunXiongChapter(int32_t chapter, const StagePlay& play)
{
    auto info = MakeRef<ZevQunXiongDaGuanInfo>();
    info->id = chapter;
    info->islocked = play.chapterLocked;
    info->power = 1000 * chapter;
    info->leaveCount = play.Left();
    info->totalCount = StageModeDailyFights;
    info->formation = TeamOf(play.player);
    return info;
}

Ref<ZevQunXiongXiaoGuanInfo> QunXiongStage(int32_t chapter, int32_t stage, const ModeStage& s)
{
    auto info = MakeRef<ZevQunXiongXiaoGuanInfo>();
    info->daguanId = chapter;
    info->id = stage;
    // There are no steps between: a passed stage shows 3 stars, any other 0.
    info->star = s.passed ? 3 : 0;
    // Rises evenly over the whole mode: chapter 1 stage 1 gives 500 * 4 = 2000, chapter 1 stage 3
    // gives 3000, and chapter 2 stage 1 goes on with 3500.
    info->fight = 500 * (chapter * StageModeStageCount + stage);
    // The clamp keeps the index inside the array for whatever stage id a caller passes.
    info->unlockLevel = UnlockLevels[std::clamp(stage, 1, StageModeStageCount) - 1];
    info->dropItems = DropsOf(QunXiong, chapter, stage);
    return info;
}

// Settles one fight. A loss spends an attempt as a win does but pays nothing; a win on stage 2
// pays 200 silver.
ReplyOf<ZevQunXiongBattleEndResp> QunXiongBattleEnd(ZevQunXiongEndPB& req, RequestContext& context)
{
    return WithStage(Requests::QunXiongBattleEnd.name, QunXiong, req.daguanID, req.xiaoguanID, context,
                     [&](StagePlay& play) -> ReplyOf<ZevQunXiongBattleEndResp>
                     {
                         if (play.Left() == 0)
                             return HandlerReply::Error(StageModeNoCount, "no qunxiong fight left today");
                         ++play.used;
                         const int32_t silver = req.isWin ? StageModeSilverPerStage * req.xiaoguanID : 0;
                         // Must come before EndReply, which copies the player's record into the
                         // reply.
                         play.player.state.silver += silver;
                         // A later loss does not take an earlier pass away.
                         play.stage.passed = play.stage.passed || req.isWin;
                         ZevQunXiongBattleEndResp reply;
                         reply.battleEndResp = EndReply(play.player, req.isWin, silver, req.killItems);
                         reply.daGuanInfo = QunXiongChapter(req.daguanID, play);
                         reply.xiaoGuanInfo = QunXiongStage(req.daguanID, req.xiaoguanID, play.stage);
                         return ReplyOf(reply);
                     });
}

// Repeats a passed stage without fighting. All the sweeps asked for are made or none: with 2
// fights left, a count of 3 is refused and nothing is spent.
ReplyOf<ZevQunXiongBattleEndResp> QunXiongSaoDang(ZevQunXiongSaoDangReq& req, RequestContext& context)
{
    return WithStage(Requests::QunXiongSaoDang.name, QunXiong, req.daguanID, req.xiaoguanID, context,
                     [&](StagePlay& play) -> ReplyOf<ZevQunXiongBattleEndResp>
                     {
                         if (!play.stage.passed)
                             return HandlerReply::Error(StageModeLockedStage, "only a passed stage is swept");
                         // A count of 0 or below is taken as one sweep.
                         const int32_t times = std::max(1, req.count);
                         if (play.Left() < times)
                             return HandlerReply::Error(StageModeNoCount, "not enough qunxiong fights left today");
                         play.used += times;
                         // Stage 3 swept twice pays 100 * 3 * 2 = 600. The check above keeps times
                         // at five or fewer, so the product stays small.
                         const int32_t silver = StageModeSilverPerStage * req.xiaoguanID * times;
                         play.player.state.silver += silver;
                         ZevQunXiongBattleEndResp reply;
                         reply.battleEndResp = EndReply(play.player, true, silver, {});
                         reply.daGuanInfo = QunXiongChapter(req.daguanID, play);
                         reply.xiaoGuanInfo = QunXiongStage(req.daguanID, req.xiaoguanID, play.stage);
                         return ReplyOf(reply);
                     });
}

Ref<ZevHengSaoDaGuanInfo> HengSaoChapter(int32_t chapter, const StagePlay& play)
{
    auto info = MakeRef<ZevHengSaoDaGuanInfo>();
    info->id = chapter;
    info->islocked = play.chapterLocked;
    info->leaveCount = play.Left();
    info->totalCount = StageModeDailyFights;
    info->formation = TeamOf(play.player);
    return info;
}

Ref<ZevHengSaoXiaoGuanInfo> HengSaoStage(int32_t chapter, int32_t stage, const ModeStage& s)
{
    auto info = MakeRef<ZevHengSaoXiaoGuanInfo>();
    info->daguanId = chapter;
    info->id = stage;
    info->fight = 500 * (chapter * StageModeStageCount + stage);
    // The same condition under which HengSaoSaoDang accepts a sweep; the two have to change
    // together.
    info->canSaoDang = s.best > 0;
    info->unlockLevel = UnlockLevels[std::clamp(stage, 1, StageModeStageCount) - 1];
    info->dropItems = DropsOf(HengSao, chapter, stage);
    return info;
}

// The caller's place by best kill count on that stage.
int32_t HengSaoRank(Database& db, const PlayerScope& p, int32_t chapter, int32_t stage)
{
    // Sorted as GetHengSaoRank sorts, with ties going to the lower account id, so the place told
    // after a fight agrees with the list. Stages fought without a kill are left out.
    auto rows = db.Query("SELECT account_id FROM stage_mode_stages WHERE zone = ? AND mode = ? AND chapter = ? AND "
                         "stage = ? AND best > 0 ORDER BY best DESC, account_id",
                         {p.zone, std::string(HengSao), int64_t{chapter}, int64_t{stage}});
    if (!rows)
        return 0;
    for (std::size_t i = 0; i < rows->size(); ++i)
        if (SqlInt((*rows)[i][0]) == p.accountId)
            return static_cast<int32_t>(i) + 1;
    // 0 means no place: the caller has no kills on this stage, or the query failed.
    return 0;
}

constexpr int32_t KillsPerMaterial = 10;

// What a hengsao fight with kills drops: the silver it earned and the chapter's material (one, and one more per
// ten kills), the material into the stock; its stack goes to the reply so the client's bag follows.
Result<void> HengSaoDrops(Database& db, const PlayerScope& p, int32_t chapter, int32_t kills, int32_t silver,
                          ZevHengSaoBattleEndResp& reply)
{
    // Without a kill there is neither a silver entry nor material, and the stock is not touched.
    if (kills <= 0)
        return {};
    const auto drop = [&reply](const Text& name, int32_t count)
    {
        auto item = MakeRef<BattleDropItem>();
        item->name = name;
        item->count = count;
        reply.battleEnd->items.Add(item);
    };
    // Only reports the silver; the caller has already added it to the player.
    drop(Text("money_silver"), silver);
    // The material depends on the chapter alone, so stage 1 serves for every stage.
    const Text material = DropsOf(HengSao, chapter, 1)[0];
    // 9 kills give 1, 10 give 2, and 25 give 3.
    const int32_t count = 1 + kills / KillsPerMaterial;
    auto held = FindStockItem(db, p, material);
    if (!held)
        return held.error();
    // The lookup can succeed and still find no stack; then a new one is started.
    auto stack = *held ? *held : MakeRef<ZevPackageItemInfo>();
    stack->itemId = material;
    // The stock takes the new total, so what is held is added here. A negative stored count is
    // taken as 0.
    stack->count = std::max(stack->count, 0) + count;
    if (auto put = PutStockCount(db, p, stack); !put)
        return put.error();
    drop(material, count);
    // The whole stack with its new total, while the drop entry above holds just the amount won.
    reply.packageItems.Add(stack);
    return {};
}

// Settles one fight by its kills; the mode knows no other win. With 12 kills it pays 60 silver and
// 2 of the chapter's material, and raises best if that was lower. A fight without a kill still
// spends the attempt.
ReplyOf<ZevHengSaoBattleEndResp> HengSaoBattleEnd(ZevHengSaoEndPB& req, RequestContext& context)
{
    return WithStage(
        Requests::HengSaoBattleEnd.name, HengSao, req.daguanID, req.xiaoguanID, context,
        [&](StagePlay& play) -> ReplyOf<ZevHengSaoBattleEndResp>
        {
            if (play.Left() == 0)
                return HandlerReply::Error(StageModeNoCount, "no hengsao fight left today");
            ++play.used;
            // A negative count from the request becomes 0, so it can neither take silver away nor
            // pass the stage.
            const int32_t kills = std::max(0, req.killCount);
            play.stage.best = std::max(play.stage.best, kills);
            // One kill is enough to pass the stage and so to open the next one.
            play.stage.passed = play.stage.passed || kills > 0;
            const int32_t silver = SilverPerKill * kills;
            play.player.state.silver += silver;
            // Stored before the reply so that the rank counts this fight.
            (void)SaveStage(context.database, play.player, HengSao, req.daguanID, req.xiaoguanID, play.stage);
            ZevHengSaoBattleEndResp reply;
            if (auto dropped = HengSaoDrops(context.database, play.player, req.daguanID, kills, silver, reply);
                !dropped)
                return ServerFailure(context.name, dropped.error().message);
            reply.playerInfo = PlayerRecordOf(play.player);
            reply.daGuanInfo = HengSaoChapter(req.daguanID, play);
            reply.xiaoGuanInfo = HengSaoStage(req.daguanID, req.xiaoguanID, play.stage);
            reply.battleEnd->killCount = kills;
            // EndReply is used here just to turn the kill list into the generals' entries; the
            // rest of its message is dropped, so the win and silver passed to it have no effect.
            reply.battleEnd->wuJiangs = EndReply(play.player, true, 0, req.killItems)->resp->wuJiangs;
            reply.battleEnd->rank = HengSaoRank(context.database, play.player, req.daguanID, req.xiaoguanID);
            return ReplyOf(reply);
        });
}

// Pays each sweep as if the best fight were repeated: a best of 12 swept twice gives 5 * 12 * 2 =
// 120 silver. It brings no material and leaves best as it is.
ReplyOf<ZevHengSaoSaoDangResp> HengSaoSaoDang(ZevHengSaoSaoDangReq& req, RequestContext& context)
{
    return WithStage(Requests::HengSaoSaoDang.name, HengSao, req.daguanId, req.xiaoguanId, context,
                     [&](StagePlay& play) -> ReplyOf<ZevHengSaoSaoDangResp>
                     {
                         // A best of 0 means no kill so far, and a sweep would have nothing to
                         // pay.
                         if (play.stage.best == 0)
                             return HandlerReply::Error(StageModeLockedStage, "only a fought stage is swept");
                         const int32_t times = std::max(1, req.count);
                         if (play.Left() < times)
                             return HandlerReply::Error(StageModeNoCount, "not enough hengsao fights left today");
                         play.used += times;
                         const int32_t silver = SilverPerKill * play.stage.best * times;
                         play.player.state.silver += silver;
                         ZevHengSaoSaoDangResp reply;
                         reply.daGuanInfo = HengSaoChapter(req.daguanId, play);
                         reply.xiaoGuanInfo = HengSaoStage(req.daguanId, req.xiaoguanId, play.stage);
                         reply.battleEndResp = EndReply(play.player, true, silver, {});
                         return ReplyOf(reply);
                     });
}

// Lists a stage's best players in the caller's zone. It changes nothing, so it loads the player
// directly and skips WithStage; a locked stage's list can be read as well.
ReplyOf<ZevSingleRankResp> GetHengSaoRank(ZevHengSaoRankReq& req, RequestContext& context)
{
    if (!IsStage(HengSao, req.daguanId, req.xiaoguanId))
        return HandlerReply::Error(StageModeNoSuchLevel, "no such stage");
    auto p = PlayerScope::Load(context);
    if (!p)
        return ServerFailure(Requests::GetHengSaoRank.name, p.error().message);
    // The limit is held between 1 and 50: a requested count of 0 gives one row, and 500 gives
    // fifty.
    auto rows = context.database.Query("SELECT account_id, best FROM stage_mode_stages WHERE zone = ? AND mode = ? "
                                       "AND chapter = ? AND stage = ? AND best > 0 ORDER BY best DESC, account_id "
                                       "LIMIT ?",
                                       {p->zone, std::string(HengSao), int64_t{req.daguanId}, int64_t{req.xiaoguanId},
                                        int64_t{std::clamp(req.count, 1, 50)}});
    if (!rows)
        return ServerFailure(Requests::GetHengSaoRank.name, rows.error().message);
    ZevSingleRankResp reply;
    for (std::size_t i = 0; i < rows->size(); ++i)
    {
        auto info = MakeRef<ZevRankPlayerInfo>();
        // The place is the row's position, so players with equal kills get different ranks.
        info->rank = static_cast<int32_t>(i) + 1;
        info->val = SqlInt((*rows)[i][1]);
        info->playerBaseInfo->playerID = Text(PlayerIdOf(SqlInt((*rows)[i][0])));
        reply.players.Add(info);
    }
    return ReplyOf(reply);
}

// The level of a mode's battles; the name is ours, so it cannot leave the folder.
ReplyOf<LevelInfo> LevelReply(const std::filesystem::path& levelFolder, const char* name)
{
    const std::filesystem::path path = levelFolder / name;
    std::error_code ec;
    // An empty folder is refused, since the bare name would otherwise be looked up in the working
    // directory. The error code overloads do not throw; if the size cannot be read, file_size
    // returns the largest value, which counts as too big.
    if (levelFolder.empty() || !std::filesystem::is_regular_file(path, ec) ||
        std::filesystem::file_size(path, ec) > MaxLevelBytes)
        return HandlerReply::Error(ServerCode::unkownError, std::string("no level ") + name);
    // Binary mode hands the text to the parser as stored, without line end translation.
    std::ifstream in(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto file = MessageFromJsonText<PBLevelInfo>(text, name);
    if (!file)
        return HandlerReply::Error(ServerCode::unkownError, file.error().message);
    return ReplyOf(*(*file)->firstLevelInfo);
}

// A start spends nothing: the battle's end counts the attempt. A stage below the player's level, one not
// reached or in a locked chapter answers 929; a chapter without attempts 930. (The ends and sweeps keep their
// own checks: a chapter's lock is the start's.)
template <class Req>
ReplyOf<LevelInfo> StartStage(std::string_view request, const char* mode, Req& req, RequestContext& context,
                        const std::filesystem::path& levelFolder, const char* level)
{
    // WithStage has already refused unknown ids and a stage whose predecessor is not passed, so
    // the lambda adds the chapter, the level and the attempts, in that order. The first that fails
    // decides the code.
    return WithStage(request, mode, req.daGuanId, req.xiaoGuanId, context,
                     [&](StagePlay& play) -> ReplyOf<LevelInfo>
                     {
                         if (play.chapterLocked)
                             return HandlerReply::Error(StageModeLockedStage, "the chapter is locked");
                         // The id was checked against the range 1 to 3, so the index is 0 to 2.
                         // Stage 3 asks for level 30.
                         if (play.player.state.level < UnlockLevels[req.xiaoGuanId - 1])
                             return HandlerReply::Error(StageModeLockedStage, "the stage needs a higher level");
                         if (play.Left() == 0)
                             return HandlerReply::Error(StageModeNoCount, "no fight left today in this chapter");
                         return LevelReply(levelFolder, level);
                     });
}

// Puts a whole chapter together for the main data, for either mode: chapterOf builds the chapter's
// record and stageOf that of each stage. Locked chapters are listed too, marked as such. The first
// failed read ends it with that error.
template <class All, class Chapter, class StageOf>
Result<Ref<All>> StoredChapter(Database& db, const PlayerScope& p, const char* mode, int32_t chapter, Chapter chapterOf,
                               StageOf stageOf)
{
    auto used = LoadUsed(db, p, mode, chapter);
    auto locked = ChapterLocked(db, p, mode, chapter);
    if (!used)
        return used.error();
    if (!locked)
        return locked.error();
    // StagePlay needs a player it may change, so it gets a copy of the constant one.
    PlayerScope player = p;
    // Only fills the reference; the chapter builders do not look at the stage.
    ModeStage none;
    const StagePlay play{player, *used, none, *locked};
    auto all = MakeRef<All>();
    all->info = chapterOf(chapter, play);
    for (int32_t stage = 1; stage <= StageModeStageCount; ++stage)
    {
        auto s = LoadStage(db, p, mode, chapter, stage);
        if (!s)
            return s.error();
        all->xiaoguans.Add(stageOf(chapter, stage, *s));
    }
    return all;
}
} // namespace

// Reads all chapters of both modes before touching ext, so a failed read leaves ext as it was.
Result<void> AddStageModeMainData(Database& database, int64_t accountId, const std::string& zone,
                                  const PlayerState& state, ZevMainPBRespExt& ext)
{
    const PlayerScope p{accountId, zone, state};
    auto hengsao = MakeRef<ZevHengSaoInitPB>();
    auto qunxiong = MakeRef<ZevQunXiongInitPB>();
    // Hengsao has a named field for each chapter instead of a list, so a third chapter would need
    // a field of its own; as written it would overwrite the second.
    for (int32_t chapter = 1; chapter <= HengSaoChapterCount; ++chapter)
    {
        auto h = StoredChapter<ZevHengSaoDaGuanAll>(database, p, HengSao, chapter, HengSaoChapter, HengSaoStage);
        if (!h)
            return h.error();
        (chapter == 1 ? hengsao->changbanpo : hengsao->qixingguan) = *h;
    }
    for (int32_t chapter = 1; chapter <= QunXiongChapterCount; ++chapter)
    {
        auto q = StoredChapter<ZevQunXiongDaGuanAll>(database, p, QunXiong, chapter, QunXiongChapter, QunXiongStage);
        if (!q)
            return q.error();
        // Added in order, so chapter 1 stands at index 0.
        qunxiong->daGuans.Add(*q);
    }
    ext.hengSaoInitPb = hengsao;
    ext.qunxiong = qunxiong;
    return {};
}

void RegisterStageModeHandlers(HandlerTable& table, std::filesystem::path levelFolder)
{
    // The start handlers run long after this function has returned, so each keeps its own copy of
    // the folder's path.
    table.RegisterTyped<ZevStartHengSaoReq>(
        Requests::StartHengSao, [levelFolder](ZevStartHengSaoReq& req, RequestContext& context) -> ReplyOf<LevelInfo>
        { return StartStage(Requests::StartHengSao.name, HengSao, req, context, levelFolder, HengSaoLevel); });
    table.RegisterTyped<ZevStartQunXiongReq>(
        Requests::StartQunXiong, [levelFolder](ZevStartQunXiongReq& req, RequestContext& context) -> ReplyOf<LevelInfo>
        { return StartStage(Requests::StartQunXiong.name, QunXiong, req, context, levelFolder, QunXiongLevel); });
    // The ends, the sweeps and the rank need no level files and are registered as plain functions.
    table.RegisterTyped<ZevQunXiongEndPB>(Requests::QunXiongBattleEnd, QunXiongBattleEnd);
    table.RegisterTyped<ZevQunXiongSaoDangReq>(Requests::QunXiongSaoDang, QunXiongSaoDang);
    table.RegisterTyped<ZevHengSaoEndPB>(Requests::HengSaoBattleEnd, HengSaoBattleEnd);
    table.RegisterTyped<ZevHengSaoSaoDangReq>(Requests::HengSaoSaoDang, HengSaoSaoDang);
    table.RegisterTyped<ZevHengSaoRankReq>(Requests::GetHengSaoRank, GetHengSaoRank);
}
} // namespace zev::devserver

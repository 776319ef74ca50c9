#pragma once

#include "core/ref.h"
#include "devserver/server/devserver_fwd.h"
#include "engine/base/result.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace zev
{
struct ZevAlwaysAttackInfo;
struct ZevAlwaysAttackSaoDangResp;
struct ZevGetPassChapterRewardResp;
struct ZevPveChapterRewardReq;
struct ZevRankReq;
struct ZevRankResp;
} // namespace zev

namespace zev::devserver
{
/// Always-attack and pass-the-gates, the modes whose generals carry their state from battle to battle.
/// Always-attack: five chapters numbered from 0, two runs a day; a run starts with its first battle, its team's
/// health losses and deaths carry over, and it ends with a loss, a fallen team, the last chapter or a restart;
/// sweeps and charges reach the best chapter at once. Pass-the-gates: a normal track of stages 96 to 105 and a hard one
/// of 1001 to 1010 (open once normal stage 100 is reached), each with its fallen generals and the losses its stages'
/// enemies carry from lost attempts, reset on request; three chapter rewards a group of five stages; one daily reward.
/// The runs and tracks live in the server's database per account and zone.
void RegisterRunModeHandlers(HandlerTable& table);
/// "GetPassChapterReward" of pass-the-gates (mode 2): an open chapter reward of either track, once.
[[nodiscard]] ReplyOf<ZevGetPassChapterRewardResp> GuoGuanChapterReward(ZevPveChapterRewardReq& req, RequestContext& context);
/// "LoadLadder" of the normal (17) and hard (16) tracks: the zone's players by their track's current stage.
[[nodiscard]] ReplyOf<ZevRankResp> GuoGuanLadder(const ZevRankReq& req, RequestContext& context);
/// The always-attack record of the stored run, as the cache refresh carries it.
[[nodiscard]] Result<Ref<ZevAlwaysAttackInfo>>
StoredAlwaysAttackInfo(Database& database, int64_t accountId, const std::string& zone, const PlayerState& state);
/// The main data's always-attack part: the stored run, the chapters (numbered from 0) and the carried health, with
/// each general's full health against which it is shown; every VIP level gets the day's runs.
[[nodiscard]] Result<void> AddAlwaysAttackMainData(Database& database, int64_t accountId, const std::string& zone,
                                                   const PlayerState& state, ZevMainPBRespExt& ext);
/// {"alwaysAttackRun": true}: a run under way at its first chapter, with none of its battles fought yet, and one of
/// the day's runs left to start after it. Says what it set.
[[nodiscard]] Result<std::string> StartAlwaysAttackRun(Database& database, int64_t accountId, const std::string& zone);
/// "AlwaysAttackBattle": a chapter of the run (starting one when none is under way), answered with a level of
/// the folder; 930 without a run left today, 929 naming a general fallen in the run.
void RegisterAlwaysAttackStartHandler(HandlerTable& table, std::filesystem::path levelFolder);
/// "GuoGuanBattle": the track's current stage only, answered with a level of the folder.
void RegisterGuoGuanStartHandler(HandlerTable& table, std::filesystem::path levelFolder);
} // namespace zev::devserver

#pragma once

#include "devserver/server/devserver_fwd.h"
#include "devserver/server/handler_table.h"
#include "engine/base/result.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace zev
{
struct ZevDropGuideResp;
} // namespace zev

namespace zev::devserver
{
/// The stamina that one fight or sweep of a campaign stage costs.
inline constexpr int32_t CampaignStagePower = 6;

class Database;
class HandlerTable;

/// The campaign of three normal chapters of ten stages: "LoadPVEDaGuanDetail", "PVEBattleEnd" (a win advances
/// the current stage and grants silver and experience), "PVESaoDang" (a passed stage, one sweep token of the stock a
/// sweep), "BuyPVECount", "BuySaodangling", "GetDaguanReward" (the star chests), "GetPassReward",
/// "GetPassChapterReward"
/// ("DropGuide" is the horse drop handlers'; CampaignDropGuide answers it for the campaign's items). The progress,
/// attempts, tokens and claims live in the server's database per account and zone.
void RegisterCampaignHandlers(HandlerTable& table);

/// Whether a sample state gives the table-defined source to an item: (database, account, zone, item).
using SpecialSourceCheck = std::function<Result<bool>(Database&, int64_t, const std::string&, const std::string&)>;

/// "DropGuide" for the campaign's chapter items: each stage of the chapter is a source; an item that `special`
/// names (none without it) also lists the table-defined source, and one that `stages` names the first chapter's
/// stages.
[[nodiscard]] std::function<ReplyOf<ZevDropGuideResp>(RequestContext&)> CampaignDropGuide(SpecialSourceCheck special = {},
                                                                                        SpecialSourceCheck stages = {});

/// Test hook: every stage up to chapter-stage counts as passed (a battle without units ends lost on its timer, so a
/// test cannot win its way there).
[[nodiscard]] Result<void> MarkCampaignPassed(Database& database, int64_t accountId, std::string_view zone,
                                              int32_t chapter, int32_t stage);

/// Puts the player's chapter index, his current chapter with its stages, the chapter rewards, the current chapter
/// and stage and the next pass rewards into a main data reply, in place of the sample, and the attempt purchases
/// per VIP level and the multi-sweep's VIP level into its rule record.
[[nodiscard]] Result<void> AddCampaignMainData(Database& database, int64_t accountId, std::string_view zone,
                                               ZevMainPBRespExt& ext);

/// Counts the first `stagesPassed` stages in campaign order as passed, as if the player had won them (a new role's
/// start): the current stage follows them.
[[nodiscard]] Result<void> SetCampaignStagesPassed(Database& database, int64_t accountId, std::string_view zone,
                                                   int32_t stagesPassed);

/// The most experience short of the next level that SetCampaignExpShortOfNextLevel takes.
inline constexpr int32_t MostExpShort = 99;
/// Sets the campaign's experience `shortBy` (1 to MostExpShort) below what raises the player to his next level, so
/// that a won stage's experience brings that level about; the level itself stays.
[[nodiscard]] Result<void> SetCampaignExpShortOfNextLevel(Database& database, int64_t accountId, std::string_view zone,
                                                          int32_t shortBy);
} // namespace zev::devserver

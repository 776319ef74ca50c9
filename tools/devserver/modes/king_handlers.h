#pragma once

#include "devserver/server/devserver_fwd.h"
#include "engine/base/result.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace zev
{
struct ZevRankReq;
struct ZevRankResp;
} // namespace zev

namespace zev::devserver
{
/// The king mode: three formations without a general in two of them, best-of-three battles against the zone's
/// other king players and stand-in opponents, three battles a day (more bought for gold), a rank that rises by
/// one with each series won, a cooldown of ten minutes after each series (bought off for gold), and fight records
/// for both players of a series. The battles' set-ups are the level folder's arena level (empty records without
/// one). The formations, the rank, the battles used and the records live in the server's database per account and
/// zone. The cooldown runs on the request's clock.
void RegisterKingHandlers(HandlerTable& table, std::filesystem::path levelFolder = {});
/// "LoadLadder" for the king ranking: the zone's king players by rank.
[[nodiscard]] ReplyOf<ZevRankResp> KingLadder(ZevRankReq& req, RequestContext& context);
/// The main data's king record: the three formations (named "1" to "3", empty until set) and the state, its cooldown counted from `nowMs`, the
/// request's time.
[[nodiscard]] Result<void> AddKingMainData(Database& database, int64_t accountId, const std::string& zone,
                                           const PlayerState& state, ZevMainPBRespExt& ext, int64_t nowMs);
/// The player `attacker` (a role of the zone) has beaten the king defence of `defender`: his own three formations
/// are set from his first three generals when he has none, and the defender's records hold the lost defence, not
/// yet won back. Refused when the attacker has fewer than three generals.
[[nodiscard]] Result<void> RecordKingAttack(Database& database, int64_t attacker, int64_t defender,
                                            const std::string& zone);
} // namespace zev::devserver

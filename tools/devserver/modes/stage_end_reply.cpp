/*
 * Builds the battle-end message of the stage modes from values the caller has already worked out,
 * and changes nothing on the player.
 */
#include "devserver/modes/stage_end_reply.h"

namespace zev::devserver
{
Ref<ZevBattleEndRespExt> EndReply(const PlayerScope& p, bool won, int32_t silver,
                                  const List<Ref<KillWuJiangItem>>& kills)
{
    auto ext = MakeRef<ZevBattleEndRespExt>();
    ext->resp = MakeRef<ZevBattleEndResp>();
    ext->resp->isWin = won;
    ext->resp->moneyAdd = silver;
    ext->resp->playerOldLevel = ext->resp->playerNewLevel = p.state.level;
    for (const auto& kill : kills)
        if (kill)
        {
            auto general = MakeRef<ZevBattleEndWuJiang>();
            general->name = kill->wuJiang;
            general->killNum = kill->killCount;
            ext->resp->wuJiangs.Add(general);
        }
    // Copied from p as it stands, so callers add the silver to its state first.
    ext->playerInfo = PlayerRecordOf(p);
    return ext;
}
} // namespace zev::devserver

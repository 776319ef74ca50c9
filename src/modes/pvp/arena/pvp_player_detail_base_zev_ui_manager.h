#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "generals/cards/playerdetail_zev_ui_manager.h"
#include "generals/cards/zev_pvp_opponent_wu_jiang_item.h"

namespace zev
{
struct ZevPVPInfo;

/// The base of the arena's detail windows: the challenge count check, the formation window, the loading
/// screen, the way back to the arena and the battle's start through the launcher.
class PVPPlayerDetailBaseZevUIManager : public playerdetailZevUIManager
{
public:
    Ref<ZevPVPInfo> pvpInfo;

    [[nodiscard]] bool ZevCheckLeaveCount();
    void OnTiaoZhanZevClick(const Variant& sender);
    void OnFormationZevClick(const Variant& sender);
    /// [general names, strategist-skill ids] confirmed in the formation window.
    virtual void ZevOnFormationFight(const VariantList& obj);
    /// Announces the opponent, then replaces the current window by the launcher with the arena's start request.
    void StartFightClick(const List<Text>& wuJiangs, const List<Text>& wiseskillIds);
    void StartFightClick(const List<Text>& wuJiangs);
    /// The same for a given opponent, from whichever window is current (the detail window may be gone).
    static void StartFight(const Ref<ZevPlayerBaseInfo>& oppInfo, const List<Text>& wuJiangs,
                           const List<Text>& wiseskillIds);

protected:
    /// Shows the loading screen, goes back `levels` windows and starts the fight.
    void FightBack(int32_t levels, const VariantList& obj);
};
} // namespace zev

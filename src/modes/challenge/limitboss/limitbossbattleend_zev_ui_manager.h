#pragma once

#include "battle/view/end/battle_end_manager.h"
#include "core/ref.h"
#include "engine/base/handle.h"

#include <cstdint>

namespace zev
{
class ZevExploreRewardItemList;
struct BattleEndInfo;
struct ZevLimitBossBattleEndResp;
namespace ui
{
class Label;
} // namespace ui

/// The end of a limited-boss battle "ui_win_limitbossbattleend": reports the damage ("LimitBossBattleEnd"), then
/// shows the win screen with the total damage counting up and the rewards, whether the boss fell or not.
/// Parameters: [BattleEndInfo, damage records]. A failed report still ends on the win screen, so the confirm
/// button leads back.
class limitbossbattleendZevUIManager final : public BattleEndManager
{
public:
    Handle<ui::Label> hurt;
    Handle<ZevExploreRewardItemList> itemList;
    Ref<ZevLimitBossBattleEndResp> battleResp;

    void ZevInitOther() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevLoadValue(const Ref<ZevLimitBossBattleEndResp>& reply, Action onFinished);

    /// The boss's (first enemy's) life loss as the request's 32-bit field takes it: saturated, 0 without enemies.
    [[nodiscard]] static int32_t ZevHurt(const BattleEndInfo& record);
};
} // namespace zev

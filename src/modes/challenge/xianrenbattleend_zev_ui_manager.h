#pragma once

#include "battle/view/end/battle_end_manager.h"
#include "core/ref.h"
#include "engine/base/handle.h"

#include <cstdint>

namespace zev
{
class ZevBattleEndWuJiangList;
struct BattleEndInfo;
struct XianRenBattleEndResp;
namespace ui
{
class Label;
} // namespace ui

/// What a xianren battle reports: a kill, or the damage dealt to a boss that lives on.
struct XianRenOutcome
{
    bool isWin = false;
    int64_t hurt = 0;
    bool operator==(const XianRenOutcome&) const = default;
};

/// The end of a xianren battle "ui_win_xianrenbattleend": reports the kill or the damage ("XianRenBattleEnd")
/// and shows the team, the damage and the silver counting up. Parameters: [0] the battle record, [1] the
/// damage records. Confirming goes back three windows to the mode window.
class xianrenbattleendZevUIManager final : public BattleEndManager
{
public:
    Handle<ZevBattleEndWuJiangList> wujiangList;
    Handle<ui::Label> hurt, silver;
    Handle<GameObject> activityObj;
    Ref<XianRenBattleEndResp> battleResp;

    void ZevInitOther() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevLoadValue(const Ref<XianRenBattleEndResp>& reply, Action onFinished);

    /// The boss is the first enemy; a record without enemies counts as the boss alive.
    [[nodiscard]] static XianRenOutcome ZevOutcome(const BattleEndInfo& record);
};
} // namespace zev

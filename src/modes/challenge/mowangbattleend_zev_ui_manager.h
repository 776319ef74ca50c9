#pragma once

#include "battle/view/end/battle_end_manager.h"
#include "core/ref.h"
#include "engine/base/handle.h"

#include <cstdint>

namespace zev
{
class ZevBattleEndWuJiangList;
struct BattleEndInfo;
struct ZevMoWangBattleEndResp;
namespace ui
{
class Label;
} // namespace ui

/// The end of a demon king battle "ui_win_mowangbattleend": reports the damage ("MoWangBattleEnd") and shows
/// the team and the damage counting up. Parameters as the xianren end's.
class mowangbattleendZevUIManager final : public BattleEndManager
{
public:
    Handle<ZevBattleEndWuJiangList> wujiangList;
    Handle<ui::Label> hurt;
    Ref<ZevMoWangBattleEndResp> battleResp;

    void ZevInitOther() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevLoadValue(const Ref<ZevMoWangBattleEndResp>& reply, Action onFinished);

    /// The generals' summed damage; when the boss died and its own life loss says otherwise, that loss.
    [[nodiscard]] static int64_t ZevHurt(const BattleEndInfo& record);
};
} // namespace zev

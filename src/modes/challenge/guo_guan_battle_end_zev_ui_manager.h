#pragma once

#include "battle/view/end/battle_end_manager.h"
#include "core/ref.h"
#include "engine/base/handle.h"

#include <array>

namespace zev
{
class ZevGuoGuanRewardItem;
struct BattleEndInfo;
struct ZevGuoGuanBattleEndReq;
struct ZevGuoGuanBattleEndResp;
struct ZevGuoGuanInitInfo;

/// The end of a gate-pass battle "ui_win_GuoGuanBattleEnd": reports the generals lost and what is left of each
/// enemy ("GuoGuanBattleEnd"), then shows the win with the stage's drops or the loss. Parameters: [0] the battle
/// record, [1] the damage records. Confirming goes back three windows to the ladder.
class GuoGuanBattleEndZevUIManager final : public BattleEndManager
{
public:
    std::array<Handle<ZevGuoGuanRewardItem>, 4> drops;
    Ref<ZevGuoGuanBattleEndResp> reply;

    void ZevInitOther() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    [[nodiscard]] Vector3 FromPos() const override { return {50, 60, 0}; }
    void ZevLoadValue(const Ref<ZevGuoGuanBattleEndResp>& resp, Action onFinished);

    /// The report of a battle: on a loss the whole line-up is lost; each enemy of the current stage as the
    /// battle left it, sent dead when the battle does not know it.
    [[nodiscard]] static Ref<ZevGuoGuanBattleEndReq> ZevBuildRequest(const BattleEndInfo& record,
                                                                      const Ref<ZevGuoGuanInitInfo>& state);
};
} // namespace zev

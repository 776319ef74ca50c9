#pragma once

#include "battle/view/end/battle_end_manager.h"
#include "core/ref.h"
#include "engine/base/handle.h"

namespace zev
{
class ZevBattleEndItemList;
class ZevBattleEndWuJiangList;
struct ZevBattleEndRespExt;

/// The end of a ba-zhen-tu battle "ui_win_bazhentubattleend", drawn from the reply the battle screen got to
/// "BaZhenTuFightEnd": a won battle shows the team and the drops, a lost one the base's lose contents.
/// Parameters: [damage records, ZevBattleEndRespExt].
class BaZhenTuBattleEndZevUIManager final : public BattleEndManager
{
public:
    Handle<ZevBattleEndWuJiangList> wujiangList;
    Handle<ZevBattleEndItemList> drops;
    Ref<ZevBattleEndRespExt> reply;

    void ZevInitOther() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevLoadValue(const Ref<ZevBattleEndRespExt>& value, Action onFinished);
    [[nodiscard]] Vector3 FromPos() const override { return {50, 60, 0}; }
};
} // namespace zev

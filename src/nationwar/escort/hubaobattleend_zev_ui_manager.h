#pragma once

#include "battle/view/end/battle_end_manager.h"
#include "core/ref.h"
#include "engine/base/handle.h"
#include "ui/widgets_fwd.h"

namespace zev
{
class ZevBattleEndWuJiangList;
struct ZevHuBaoBattleEndResp;
/// The end of a robbery "ui_win_hubaobattleend": reports the outcome ("HuBaoBattleEnd") and shows the robbing
/// generals and, on a win, the goods and the gold taken. Parameters: [0] the battle record, [1] the damage
/// records. Confirming goes back three windows to the escort home.
/// The win flag is the client's own claim: the game server has to decide the robbery itself.
class hubaobattleendZevUIManager final : public BattleEndManager
{
public:
    Handle<ui::Label> val;
    Handle<ui::Sprite> icon;
    Handle<ui::Label> gold;
    Handle<ZevBattleEndWuJiangList> wujiangList;

    void ZevInitOther() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    [[nodiscard]] Vector3 FromPos() const override { return {0, 50, 0}; }

    void ZevLoadValue(const Ref<ZevHuBaoBattleEndResp>& reply, Action onFinished);
    /// A lost result made here: for a skipped battle and for a report the server did not answer.
    [[nodiscard]] static Ref<ZevHuBaoBattleEndResp> LocalLoss();
};
} // namespace zev

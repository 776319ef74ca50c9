#pragma once

#include "battle/view/screens/battle_base_zev_ui_manager.h"
#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/routine.h"
#include "ui/ui_manager.h"

namespace zev
{
struct BattleEndInfo;
struct GuajiBossBattleEndReq;
struct GuajiBossBattleEndResp;
namespace ui
{
class Label;
} // namespace ui

/// The idle boss's result "ui_win_guajibossbattleend": reports the damage with "fightEnd" and shows the damage
/// the server took and the silver won; its sure button goes back over the screen and the launcher to the idle
/// window. Parameters: [BattleEndInfo, the screen's damage records].
class guajibossbattleendZevUIManager final : public UIManager
{
public:
    Handle<ui::Label> hurt, silver;
    Handle<GameObject> sureBtn;
    Ref<GuajiBossBattleEndResp> guajiBattleEndResp;

    void ZevInitOther() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDeActive() override;

    void OnSureClick(const Variant& sender);
    /// The request of a finished battle: the first enemy's damage of this battle (0 without enemies) and the win.
    [[nodiscard]] static Ref<GuajiBossBattleEndReq> RequestOf(const BattleEndInfo& info);
};
} // namespace zev

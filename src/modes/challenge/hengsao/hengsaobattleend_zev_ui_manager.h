#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/routine.h"
#include "ui/ui_manager.h"

#include <memory>

namespace zev
{
class UI3DFX;
class ZevBattleEndItemList;
class ZevBattleEndPVEWuJiangList;
struct BattleEndInfo;
struct ZevHengSaoBattleEnd;
struct ZevHengSaoEndPB;
namespace ui
{
class Label;
} // namespace ui

/// The end of a hengsao battle "ui_win_hengsaobattleend": reports each general's kills ("HengSaoBattleEnd"),
/// then shows the generals, the drops, the total counted up and the rank. Parameter: [0] the battle record.
/// The sure button goes back three windows, to the stage list's chapter window.
class hengsaobattleendZevUIManager final : public UIManager
{
public:
    static constexpr const char* Group = "hengsaoBattleEnd";
    static constexpr float CountSeconds = 2.0f;

    std::shared_ptr<BattleEndInfo> info;
    Ref<ZevHengSaoBattleEnd> battleEnd;
    Handle<ui::Label> killLabel, rank;
    Handle<ZevBattleEndPVEWuJiangList> wujiangList;
    Handle<ZevBattleEndItemList> itemList;
    Handle<GameObject> sureBtn, rankObj, activityObj;
    Handle<UI3DFX> killFx, smokeFx;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    /// Closed for good: the battle camera closes and the battle is freed.
    void ZevDeActive() override;

    /// The kills of the record in its order, zero kills included, and their sum.
    [[nodiscard]] static Ref<ZevHengSaoEndPB> ZevBuildRequest(const BattleEndInfo& record);
    /// The count shown at `elapsed` seconds of the count-up: the whole part of a linear tween, never below 0.
    [[nodiscard]] static int32_t CountAt(int32_t killCount, float elapsed);
    void LoadValue(const Ref<ZevHengSaoBattleEnd>& reply, Action onFinished);

    void OnSureZevClick(const Variant& sender);

private:
    Routine ShowKillFx();
    Routine ShowKillLabel();
};
} // namespace zev

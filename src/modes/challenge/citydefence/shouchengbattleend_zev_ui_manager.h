#pragma once

#include "battle/view/screens/battle_base_zev_ui_manager.h"
#include "core/ref.h"
#include "engine/base/handle.h"

namespace zev
{
struct ShouchengBattleEndReq;
struct ShouchengBattleEndResp;
namespace ui
{
class Label;
class Sprite;
} // namespace ui

/// The city defence battle end "ui_win_shouchengbattleend": reports the result with the three defenders' kills
/// ("defenceCityFightEnd") and shows the defenders, their kills and the silver, or only the defeat. Parameters:
/// [BattleEndInfo, the battle screen's cards].
class shouchengbattleendZevUIManager final : public BattleBaseZevUIManager
{
public:
    Handle<ui::Label> silver;
    Handle<ui::Label> names[3], levels[3], shadis[3];
    Handle<ui::Sprite> icons[3], waikuangs[3];
    Handle<GameObject> win, center, fail, sureBtn;
    Ref<ShouchengBattleEndResp> shouchengBattleEndResp;

    void ZevInitOther() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDeActive() override;
    void fuzhi(const ShouchengBattleEndResp& resp);
    void OnSureClick(const Variant& sender);

    /// The request of a result: kills of the first three player entries, 0 for those missing.
    [[nodiscard]] static Ref<ShouchengBattleEndReq> RequestOf(const BattleEndInfo& result);

private:
    void ShowFail();
};
} // namespace zev

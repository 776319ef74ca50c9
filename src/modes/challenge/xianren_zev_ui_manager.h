#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "modes/challenge/boss_window_base.h"
#include "modes/challenge/xian_ren_xiao_guan_list.h"
#include "modes/challenge/xian_ren_xiao_guan_prop.h"
#include "ui/lists/zev_list_base.h"

#include <cstdint>

namespace zev
{
class Routine;
class UI3DFX;
class ZevRecommendWuJiangView;
struct XianRenResp;
namespace ui
{
class Button;
class Label;
} // namespace ui

/// The xianren boss mode "ui_win_xianren": the cached mode record (attempts, fight window), the stage ladder,
/// ranking and rank rewards, on its own 3D scene with the boss. The stage detail asks for the fight with
/// event 125; the window then hands the start request to the battle launcher.
class xianrenZevUIManager final : public BossWindowBase
{
public:
    static constexpr const char* Group = "xianren";
    static constexpr const char* bossName = "wujiang_yuji";
    static constexpr const char* Scene = "dlzd_pvp";
    static constexpr int32_t RankType = 4;
    static constexpr int32_t RankCount = 30;

    Handle<ui::Label> leaveCount, totalCount, battleTime;
    Handle<ui::Button> fightBtn, rankBtn;
    Handle<GameObject> guanqiaPanel;
    Handle<XianRenXiaoGuanList> xiaoguanList;
    Handle<GameObject> activityObj;
    Handle<ZevRecommendWuJiangView> recommendWuJiangView;
    Handle<UI3DFX> activeFx, leftFx, rightFx;
    Ref<XianRenResp> myResp;
    List<Text> lightMaps = List<Text>::New();
    int32_t currentXiaoGuanId = 0;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevDoEnable() override;
    void ZevDoShowUI() override;
    void ZevDoShow3D() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevAfterReloadValue() override;

    void ReloadValue();
    void LoadValue();
    void UpdateValue() { LoadValue(); }
    void BindXiaoGuan();
    /// The stages of the cached record, one per entry of its unlock levels.
    [[nodiscard]] List<XianRenXiaoGuan> XiaoGuans() const;
    [[nodiscard]] int32_t GetUnlockLevel(int32_t index) const;
    /// The fight button's state: open while the fight window is and attempts remain.
    [[nodiscard]] bool CanFight() const;
    void ApplyFightButton();

    // Public queries the guide and the scripts reach by name.
    bool ShowHint(const Variant& sender);
    [[nodiscard]] static const char* SceneName() { return Scene; }
    bool CheckLeaveCount();
    bool InTheBattleTime();

    void OnFightZevClick(const Variant& sender);
    void OnGuanqiaCloseZevClick(const Variant& sender);
    void OnGuanqiaStretchZevClick(const Variant& sender);
    void ClickXiaoGuan(const XianRenXiaoGuan& stage);
    void OnRankZevClick(const Variant& sender);
    void OnRewardZevClick(const Variant& sender);
    void OnRuleZevClick(const Variant& sender);
    // The buff buttons have no effect here; the purchase is left to the scripts.
    void OnAttackZevClick(const Variant&) {}
    void OnLifeZevClick(const Variant&) {}

    void StartFightClick(const Variant& payload);
    void DoStartFightClick(const Variant& payload);

protected:
    void OnFightEvent(const Variant& payload) override { StartFightClick(payload); }

private:
    static Routine XianRenTime(Handle<xianrenZevUIManager> self);
    /// The opening once the assets are cached.
    void OpenCached(Action onFinished);
};
} // namespace zev

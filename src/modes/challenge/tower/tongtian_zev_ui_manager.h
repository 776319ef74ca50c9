#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "modes/challenge/stage_fight_action.h"
#include "modes/challenge/tower/zev_tong_tian_drop_item_prop.h"
#include "modes/challenge/tower/zev_tong_tian_reward_list.h"
#include "ui/lists/zev_list_base.h"
#include "ui/ui_manager.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zev
{
class UI3DFX;
struct BattleDropItem;
struct ZevTongTianFloorItem;
struct ZevTongTianInfo;
namespace ui
{
class Label;
class TextureWidget;
} // namespace ui

/// The tower "ui_win_tongtian": the current floor with its guard and drops over the 3D tower, the runs left
/// today, one action (charge, sweep or challenge) and the reset. All state is the facade's tower cache.
class tongtianZevUIManager final : public UIManager
{
public:
    static constexpr const char* Group = "tongtian";
    static constexpr const char* Scene = "ttt";
    /// The detail window's fight: [general names by slot, windows to go back, strategist skill ids].
    using FightCallback = std::function<void(const VariantList&)>;

    using FightAction = StageFightAction;

    Handle<ui::TextureWidget> background;
    Handle<ui::Label> floorTitle, guarder, leaveCount, fightLabel;
    std::vector<Handle<ZevTongTianDropItemProp>> drops;
    Handle<GameObject> resetBtn, fightBtn, rewardPanel;
    Handle<ZevTongTianRewardList> rewardList;
    Handle<UI3DFX> yunFX;
    Handle<GameObject> cfwCam, ruleObj;
    Ref<ZevTongTianFloorItem> currentItem;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoEnable() override;
    void ZevDoShow3D() override;
    void ZevDoShowUI() override;
    void ZevdoHide() override;
    void ZevdoUnhide() override;
    void ZevDeActive() override;
    [[nodiscard]] static const char* SceneName() { return Scene; }

    void ZevLoadDetail();
    void ZevPlay3DFx();
    void ZevChongFeng();
    void ZevSaoDang();
    void ZevTiaoZhan();
    void ZevUpdateValue(const List<Ref<BattleDropItem>>& rewards);
    bool ZevCheckFightSoulCount(std::function<void()> onSure = nullptr);
    void ZevDoFormationFight(const VariantList& pars);
    void ZevDoFight(const List<Text>& wuJiangs, const List<Text>& wiseSkillIds);
    void ZevDoFight(const List<Text>& wuJiangs);
    /// The one way a floor's battle starts: the cached current floor's guard handed to the launcher.
    static void ZevStartFight(const List<Text>& wuJiangs, const List<Text>& wiseSkillIds);
    bool ShowHint(const Variant& sender);

    void OnFightZevClick(const Variant& sender);
    void OnResetZevClick(const Variant& sender);
    void OnRuleZevClick(const Variant& sender);
    void OnRuleCloseZevClick(const Variant& sender);
    void OnRewardCloseZevClick(const Variant& sender);
    void OnRewardStretchZevClick(const Variant& sender);
    void OnSureZevClick(const Variant& sender);
    void OnCloseBtnZevClick(const Variant& sender);

    /// The action the run state offers, first match winning.
    [[nodiscard]] static FightAction ActionOf(const ZevTongTianInfo& info, int32_t runsAllowed);
    [[nodiscard]] static const char* CaptionOf(FightAction action);
    /// The effects of the tower up to and including the current floor.
    [[nodiscard]] static std::vector<std::string> FxNames(int32_t floorId);
    /// Wide screens see the tower from closer.
    [[nodiscard]] static float FieldOfView(float width, float height);
    /// The runs the current VIP level grants a day.
    [[nodiscard]] static int32_t RunsAllowed();

private:
    void ShowTowerScene();
};
} // namespace zev

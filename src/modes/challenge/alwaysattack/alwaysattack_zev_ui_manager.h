#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "modes/challenge/alwaysattack/zev_always_attack_da_guan_prop_item.h"
#include "modes/challenge/stage_fight_action.h"
#include "ui/ui_manager.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace zev
{
class VipCountSource;
struct ZevAlwaysAttackDaGuanItem;
struct ZevAlwaysAttackInfo;
struct ZevAlwaysAttackInitResp;
struct ZevAlwaysAttackSaoDangResp;
struct ZevRewardItem;
namespace ui
{
class Button;
class Grid;
class Label;
class ScrollView;
} // namespace ui

/// The always-attack mode "ui_win_alwaysattack": the chapter strip, the runs left today, one action (charge,
/// sweep or challenge), the restart and the mode's store. All state is the facade's always-attack cache.
class alwaysattackZevUIManager final : public UIManager
{
public:
    static constexpr const char* Group = "AlwaysAttack";
    /// [general names by slot, windows to go back, strategist skill ids].
    using FightCallback = std::function<void(const VariantList&)>;

    using FightAction = StageFightAction;

    Handle<ui::Label> leaveCount, fightLabel;
    Handle<ui::Button> fightBtn, restartBtn;
    Handle<ui::ScrollView> scroll;
    Handle<ui::Grid> grid;
    Handle<GameObject> daGuanRoot, duihuanBtn, ruleObj;
    std::vector<Handle<ZevAlwaysAttackDaGuanPropItem>> items;
    Ref<ZevAlwaysAttackInitResp> initResp;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevAfterReloadValue() override;
    void ZevDoEnable() override;
    void ZevDoShow3D() override;
    void ZevDoShowUI() override;

    void ZevLoadValue(const Ref<ZevAlwaysAttackInitResp>& resp);
    void ZevOnDaGuanDetail(const Ref<ZevAlwaysAttackDaGuanItem>& item);
    void onDrag();
    void ZevDoFormationFight(const VariantList& pars);
    void ZevDoFight(const List<Text>& wuJiangs, const List<Text>& wiseSkillIds);
    void ZevDoFight(const List<Text>& wuJiangs);
    bool ShowHint(const Variant& sender);

    void OnFightZevClick(const Variant& sender);
    void OnRestartZevClick(const Variant& sender);
    void OnstoreZevClick(const Variant& sender);
    void OnRulerZevClick(const Variant& sender);
    void OnRulerCloseBtnZevClick(const Variant& sender);
    void OnRulerStretchZevClick(const Variant& sender);
    void OnCloseBtnZevClick(const Variant& sender);

    [[nodiscard]] static List<Ref<ZevRewardItem>> ZevgetRewardItems(const Ref<ZevAlwaysAttackSaoDangResp>& resp);
    /// "money_" names first (ordinal), then the higher colour, then the higher count.
    static void ZevSortList(List<Ref<ZevRewardItem>>& list);
    [[nodiscard]] static FightAction ActionOf(const ZevAlwaysAttackInfo& info, const VipCountSource& vip);
    [[nodiscard]] static const char* CaptionOf(FightAction action);
    /// The strip's move that brings the current chapter's cell at local x into view.
    [[nodiscard]] static float ScrollOffset(float cellX);
    /// The runs the current VIP level grants a day.
    [[nodiscard]] static int32_t RunsAllowed();

private:
    /// The start of every always-attack battle, shared with the end window's chained battle.
    static void StartFight(const List<Text>& wuJiangs, const List<Text>& wiseSkillIds, bool withBoss);
    void Claim(bool charge);
    void OnMomentum(ui::ScrollView* view);
    friend class alwaysattackbattleendZevUIManager;
};
} // namespace zev

#pragma once

#include "core/ref.h"
#include "core/static_reset.h"
#include "engine/base/handle.h"
#include "engine/game_object.h"
#include "engine/routine.h"
#include "generals/cards/wujiang_detail_ui_base.h"
#include "protocol/messages/equipment.h"
#include "ui/widgets_fwd.h"

#include <cstdint>
#include <functional>

namespace zev
{
class OnClickWrapper;
class UI3DFX;
class ZevEquipItem;
class ZevEquipItemProp;
class ZevUseMatPropItem;
struct ZevEquipAutoLevelupResp;
/// The weapon page of the general detail: the three pieces levelled with silver and broken up with two
/// materials, one piece or all, with the count-up of the attributes and, when the general's own break
/// level rises, the general's break-up show.
class WeaponUpgradeZevUIManager final : public WuJiangDetailUIBase<WeaponUpgradeZevUIManager>
{
public:
    static constexpr const char* TemplateName = "ui_win_weaponupgrade";
    using KeepObject = std::function<void(const Handle<GameObject>&)>;

    int32_t equipType = 0;
    /// The detail window's depth (taken from it when the page opens); the page's panels stand above it.
    int32_t depth = 0;
    Ref<ZevEquipAttrDetail> beforeEquip = MakeRef<ZevEquipAttrDetail>();
    int32_t oldFightVal = 0;
    bool hintable = false;
    std::function<void()> afterWeaponUp;
    std::function<void()> playWuJiangBreakUpFx;
    inline static bool showFinished = false;
    static void ResetStatics() { showFinished = false; }
    inline static StaticReset statics{&WeaponUpgradeZevUIManager::ResetStatics};

    Handle<ZevEquipItemProp> weaponTab, clothTab, accessoryTab;
    Handle<ZevEquipItem> before_item;
    Handle<ZevUseMatPropItem> materials[2];
    Handle<GameObject> success, stretch, mainWindow, matWindow, hint, beforeDesp, beforeVal, afterProp;
    Handle<GameObject> skillObj, tip, shadow, maxlevelUp, equipUpObj, successFx, allLevelupBtn, allBreakUpBtn;
    Handle<ui::Label> before_life, before_hurt, before_normalDefense, before_magicDefense;
    Handle<ui::Label> after_life, after_hurt, after_normalDefense, after_magicDefense;
    Handle<ui::Label> skillName, skillDesp, beforFight, afterFight, curLevel, needSilver;
    Handle<ui::Button> breakupBtn, levelupBtn, autoLevelupBtn;
    Handle<ui::Sprite> fromIcon, fromFrame, toIcon, toFrame, successBackground, skillIcon;
    Handle<OnClickWrapper> clicks[11];
    Handle<UI3DFX> breakUpFx;

    static void Show(const Handle<GameObject>& parent, const Handle<GameObject>& kept, const Ref<ZevWuJiang>& wuJ,
                     int32_t type, std::function<void()> update, std::function<void()> afterWeaponUp,
                     std::function<void()> playWuJiangBreakUpFx, KeepObject keep);
    using WuJiangDetailUIBase<WeaponUpgradeZevUIManager>::ChangeWuJiang;
    [[nodiscard]] static bool ShowHint() { return showFinished; }
    /// The panel is up, no success show runs and none is in front.
    [[nodiscard]] bool ZevisShow() const;

    void Awake() override;
    void OnDestroy() override;
    void Show(const Ref<ZevWuJiang>& wuJ, std::function<void()> update, int32_t subType) override;
    void ZevLoadValue() override;

    void OnBreakupZevClick();
    void OnAllBreakUpZevClick();
    void OnLevelupZevClick();
    void OnAutoLevelupZevClick();
    void OnAllLevelUpZevClick();
    void OnTab(int32_t type);
    void OnSuccessCloseZevClick();
    void ZevDoAddMaterial(const Ref<ZevUseMaterial>& mat);
    void ZevUpdateValue();

    void OnLevelupReply(int32_t status);
    void OnBreakupReply(int32_t status, bool isAll);
    /// Fills the success panel for the general's break level b; the height it gave the background.
    int32_t ZevBindSuccessValue();

private:
    void ZevBindValue();
    void ZevLoadTab();
    void ZevCalcPosition(bool isMaxLevel);
    static Routine ShowCurValue(Handle<WeaponUpgradeZevUIManager> self, Ref<ZevEquipAttrDetail> from);
    static Routine ShowWeaponSuccess(Handle<WeaponUpgradeZevUIManager> self, bool wuJiangUp);
    static Routine ShowEquipSuccess(Handle<WeaponUpgradeZevUIManager> self, bool wuJiangUp);
    static Routine ShowWuJiangUp(Handle<WeaponUpgradeZevUIManager> self);
    /// The end of a success show: the general's level-up show when the general went up, else the stretch hidden.
    void EndSuccess(bool wuJiangUp);
    static Routine WujiangBreak(Handle<WeaponUpgradeZevUIManager> self);
};
} // namespace zev

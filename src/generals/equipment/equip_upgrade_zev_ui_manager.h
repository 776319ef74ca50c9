#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/game_object.h"
#include "engine/routine.h"
#include "generals/cards/wujiang_detail_ui_base.h"
#include "ui/widgets_fwd.h"

#include <cstdint>
#include <functional>

namespace zev
{
class OnClickWrapper;
class UI3DFX;
class ZevEquipItem;
class ZevEquipItemProp;
struct ZevEquipAutoLevelupResp;
struct ZevEquipment;
/// The silver check of the growth pages: the top bar's (which offers the purchase when short), or the
/// player's silver alone while no top bar is up.
[[nodiscard]] bool EquipCheckSilver(int32_t needSilver);
/// Reports silver spent on equipment to the SDK's item-use statistics.
void ReportEquipSilver(int32_t amount);

/// The equipment page of the general detail: weapon, cloth and accessory levelled with silver, one level,
/// automatically for the chosen piece, or automatically for all three. The server decides each level.
class EquipUpgradeZevUIManager final : public WuJiangDetailUIBase<EquipUpgradeZevUIManager>
{
public:
    static constexpr const char* TemplateName = "ui_win_equipupgrade";
    using KeepObject = std::function<void(const Handle<GameObject>&)>;

    int32_t equipType = 0;
    Handle<GameObject> weapon, cloth, accessory;
    Handle<ZevEquipItemProp> weaponTab, clothTab, accessoryTab;
    Handle<ZevEquipItem> before_item, after_item;
    Handle<GameObject> success, successShadow, beforeDesp, beforeVal, afterProp, hint, silverObj, stretch;
    Handle<ui::Label> before_life, before_hurt, before_normalDefense, before_magicDefense;
    Handle<ui::Label> after_life, after_hurt, after_normalDefense, after_magicDefense, silver;
    Handle<ui::Button> levelupBtn, autoLevelupBtn;
    Handle<UI3DFX> successFx, procFx, procFxEnd;
    Handle<OnClickWrapper> levelUpZevClick, autoLevelUpZevClick, weaponZevClick, clothZevClick, accessoryZevClick,
        autoLevelUpAllEquipZevClick;

    /// Opens the page under parent (the kept object when alive) on the general and type, then hands the page
    /// object to keep.
    static void Show(const Handle<GameObject>& parent, const Handle<GameObject>& kept, const Ref<ZevWuJiang>& wuJ,
                     int32_t type, std::function<void()> update, KeepObject keep);
    using WuJiangDetailUIBase<EquipUpgradeZevUIManager>::ChangeWuJiang;

    void Awake() override;
    void Show(const Ref<ZevWuJiang>& wuJ, std::function<void()> update, int32_t subType) override;
    void ZevLoadValue() override;
    void OnCloseBtnZevClick(const Variant& sender) override;

    void OnLevelupZevClick();
    void OnAutoLevelupZevClick();
    void OnAutoLevelupAllEquipZevClick();
    void OnweaponZevClick() { OnTab(0); }
    void OnclothZevClick() { OnTab(1); }
    void OnaccessoryZevClick() { OnTab(2); }

    /// The unlock, the stage and the general's level, each refusal with its toast.
    [[nodiscard]] bool ZevCheckEquipUp();
    [[nodiscard]] bool ZevCanLevelUp() const;
    void ZevStopFX();
    void ZevUpdateValue();

    void OnLevelupReply(int32_t status);
    void OnAutoLevelupReply(const Ref<ZevEquipAutoLevelupResp>& resp);
    void OnAutoLevelupAllReply(const Ref<ZevEquipAutoLevelupResp>& resp);

private:
    /// The chosen piece once a level-up may start (the checks and the silver passed, each refusal with its
    /// toast), with the effects stopped; null otherwise.
    [[nodiscard]] Ref<ZevEquipment> StartLevelup();
    void ZevBindValue();
    void ZevLoadTab();
    void OnTab(int32_t type);
    void BindClicks();
    void StartSuccess();
    static Routine ShowSuccess(Handle<EquipUpgradeZevUIManager> self);
};
} // namespace zev

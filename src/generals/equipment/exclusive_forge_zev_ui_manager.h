/*
 * Declares the exclusive forge window: its state, its widget handles, its click handlers and the
 * steps that redraw it. Two selections drive the rest, the current weapon and the current
 * quenching material, and the amount of that material is kept beside them as plain integers. The
 * work that waits over time runs in static coroutines which receive the window as a handle. The
 * arithmetic and number texts of the forge sit apart in ForgeRules, so a changed formula belongs
 * there and not in this class.
 */
#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "ui/ui_manager.h"
#include "ui/widgets_fwd.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zev
{
// Forward declarations are enough here because these types appear only inside Handle or Ref, or as
// the return type of a declared function. Code that reaches into one of them, or defines one of
// the coroutines, needs the full definition.
class Routine;
class UI3DFX;
class ZevExclusiveForgeAttributeList;
class ZevExclusiveQuenchingMaterialList;
class ZevExclusiveWeaponList;
struct ExclusiveWeapon;
struct QuenchingMaterialItem;
/// The exclusive forge "ui_win_ExclusiveForge": every general's exclusive weapon in the facade's order,
/// and the chosen one developed through its states (quenching with materials, forging with materials
/// and a countdown, finishing at once for gold, collecting), with its turning 3D model on a camera of
/// its own and the rows of its attributes. The weapon shown is the facade's cached record itself; the
/// facade's clock lowers its countdown.
class ExclusiveForgeZevUIManager final : public UIManager
{
public:
    static constexpr const char* WindowName = "ui_win_ExclusiveForge";

    Text initWujiangName = Text("");
    // Shared with the facade's cache, so a write through this reference changes the record for
    // every other holder too. It starts empty, before a weapon has been chosen.
    Ref<ExclusiveWeapon> _currentWeapon;
    int32_t _oldFightVal = 0;
    int32_t _limitNum = 0;
    int32_t _maxQuenchingExp = 0;
    int32_t _maxForgeLevel = 0;
    int32_t _forgeTotalTime = 0;
    Ref<QuenchingMaterialItem> _currentQuenchingMaterial;
    // InputNum() returns this field as it stands, without checking it against CanPutIn().
    int32_t _selectItemInputNum = 0;
    int32_t _selectedQuenchingMaterialNum = 0;
    Text _inputTips = Text("");

    Handle<ZevExclusiveWeaponList> _exclusiveWeaponList;
    Handle<GameObject> _quenchingWindow;
    Handle<GameObject> _attributesWindow;
    Handle<ZevExclusiveForgeAttributeList> _attributeList;
    Handle<GameObject> _forgeWindow;
    // A vector, unlike the single handles around it, so its length is known only at run time and
    // an index has to be checked against size().
    std::vector<Handle<GameObject>> _exclusiveForgeMaterials;
    Handle<ZevExclusiveQuenchingMaterialList> _quenchingMaterialList;
    Handle<GameObject> _quenchingMaterialWindow;
    Handle<GameObject> _forgingWindow;
    Handle<GameObject> _forgeCompleteWindow;
    Handle<GameObject> _forgeLevelMaxWindow;
    Handle<GameObject> _forgeBtn;
    Handle<GameObject> _backgroundPanel;
    Handle<ui::Sprite> _weaponIcon;
    Handle<ui::Sprite> _weaponFrame;
    Handle<GameObject> _successPanel;
    Handle<GameObject> _fightForceAdditionObj;
    Handle<GameObject> _confirmBtn;
    Handle<GameObject> _quenchingObj;
    Handle<GameObject> _weaponDisplayObj;

    Handle<ui::Sprite> _selectItemIcon;
    Handle<ui::Sprite> _selectItemFrame;
    Handle<ui::Sprite> _quenchingSlider;
    Handle<ui::Sprite> _hintSlider;
    Handle<ui::Sprite> _forgingSlider;

    Handle<ui::Label> _weaponName;
    Handle<ui::Label> _quenchingCompleteness;
    Handle<ui::Label> _quenchingAlreadyInput;
    Handle<ui::Label> _quenchingMoneyCost;
    Handle<ui::Label> _forgeCompleteness;
    Handle<ui::Label> _selectItemName;
    Handle<ui::Label> _inputNum;
    Handle<ui::Label> _totalExp;
    Handle<ui::Label> _fightForceAddition;
    Handle<ui::Label> _wuJiangName;
    Handle<ui::Label> _successLabel;
    Handle<ui::Label> _quenchingCompletenessOther;

    Handle<ui::Slider> _inputSlider;
    Handle<UI3DFX> _fireFx;

    Handle<GameObject> _weaponCfwCam;
    Handle<GameObject> _selectedCfwCam;
    Handle<GameObject> _ruleObj;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text("ExclusiveForge"); }
    void ZevDeActive() override;
    void ZevDoEnable() override;
    void ZevdoHide() override;
    void ZevdoUnhide() override;
    void ZevDoShowUI() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;

    void OnCloseBtnZevClick(const Variant& sender);
    void OnRuleBtnZevClick(const Variant& sender);
    void OnRuleCloseZevClick(const Variant& sender);
    void OnForgeBtnZevClick(const Variant& sender);
    void OnFastForgeBtnZevClick(const Variant& sender);
    // Takes no sender, unlike the neighbouring button handlers, so it fits a callback without
    // arguments.
    void OnTipsPanelSureBtnZevClick();
    void OnForgeCompleteBtnZevClick(const Variant& sender);
    void OnQuenchingBtnZevClick(const Variant& sender);
    void OnConfirmQuenchingBtnZevClick(const Variant& sender);
    void OnAddBtnZevClick(const Variant& sender);
    void OnReduceBtnZevClick(const Variant& sender);
    void OnSweepBtnZevClick(const Variant& sender);
    void OnCloseQuenchingMaterialWindowBtnZevClick(const Variant& sender);
    void OnShadeZevClick(const Variant& sender);
    /// The drop guide's refresh action: the weapon list again.
    void ZevPropUpdate();

    void SetCurrentWeapon(const Text& wuJiangName);
    void LoadExclusiveWeaponListInfo();
    void ZevLoadWeaponDetail(const Ref<ExclusiveWeapon>& weapon);
    void ZevLoadCurrentWeaponInfo();
    void GotoGetItem(const Text& itemId, int32_t needCount);
    /// Gold for finishing the shown forge at once.
    [[nodiscard]] int64_t GetTotalCost() const;
    void ShowSuccessAnimation(const Text& tip);

    [[nodiscard]] int32_t InputNum() const { return _selectItemInputNum; }
    void SetInputNum(int32_t n);
    /// The can-put-in count: the room left in the weapon, at most the owned count.
    [[nodiscard]] int32_t CanPutIn() const;
    void SetQuenchingSliderInfo(int32_t n);
    void SetSelectedItemInFo(int32_t n);
    void SetCurrentQuenchingMaterial();
    void LoadQuenchingMaterialWindowInfo();
    void OnQuenchingMaterialItemBtnZevClick(const Ref<QuenchingMaterialItem>& material);
    void OnDragFinished();
    void CloseQuenchingMaterialWindow();
    void LoadAttributesInfo();

private:
    void ShowPanels();
    void FillForgeMaterials();
    void CreateCameras();
    void DestroyWeaponCamera();
    void SetSelectionCameraShown(bool shown);
    void OnSliderChanged(ui::ProgressBar* slider);
    void OnSliderDragEnd(ui::ProgressBar* slider);
    void AttachSliderHandler(bool attach);
    void SetSliderSteps(int32_t canPut);
    void ApplyDragCap();
    void AfterQuenching(const Text& tip);
    void StopFireFx();

    // Static with an explicit handle, because a member coroutine would keep only a bare this
    // pointer across its waits. The handle can be tested again after each suspension, when the
    // window may be gone.
    static Routine ShowForgeCutdownTime(Handle<ExclusiveForgeZevUIManager> self);
    // The tip is taken by value so that the coroutine frame owns a copy; a reference, as in
    // ShowSuccessAnimation, could dangle once the caller has returned.
    static Routine DoShowSuccessAnimation(Handle<ExclusiveForgeZevUIManager> self, Text tip);
    // Name and placement are by value for the same reason: they must outlive the call that starts
    // the loading.
    static Routine DoLoad3DEquip(Handle<ExclusiveForgeZevUIManager> self, Text weaponName, std::vector<float> place);
};
} // namespace zev

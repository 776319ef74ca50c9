// The forge window's quenching panel, its material window and the attribute rows.

#include "api/city/inventory_api.h"
#include "api/generals/forge_api.h"
#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "city/frame/zev_top_window_content.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "core/format.h"
#include "engine/base/log.h"
#include "engine/base/weak.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/localization.h"
#include "generals/equipment/exclusive_forge_zev_ui_manager.h"
#include "generals/equipment/forge_rules.h"
#include "generals/equipment/zev_exclusive_forge_attribute_list.h"
#include "generals/equipment/zev_exclusive_quenching_material_list.h"
#include "generals/recruit/wise_skill_parts.h"
#include "protocol/messages/equipment.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/player_info.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/widget_setters.h"

#include <algorithm>
#include <limits>

namespace zev
{
using ExclusiveForgeWindow = ExclusiveForgeZevUIManager;

namespace
{
using kit::Facade;

// The handle is resolved at each call, and a sprite that no longer resolves is skipped, so
// redrawing a partly built or closing window does no harm here.
void SetQuenchingFill(const Handle<ui::Sprite>& sprite, float fill)
{
    if (ui::Sprite* s = sprite.Get())
        s->SetFillAmount(fill);
}

// Without a facade the count reads 0, which the callers treat the same as a material that is not
// held.
int32_t OwnedQuenching(const Text& itemId)
{
    const ZevHttpWrapper* facade = Facade();
    return facade ? ZevGetPackageItemNum(*facade, itemId) : 0;
}

// Silver is 64-bit; the top bar's check takes 32 bits, so a larger price is judged here and only the offer
// to buy is left to the bar.
bool EnoughSilver(int64_t cost)
{
    ZevTopWindowContent* top = ZevTopWindowContent::instance();
    // A price that fits 32 bits is decided by the bar alone, and without a bar it passes. A price
    // such as 3,000,000,000 is above the limit of 2,147,483,647 and is compared with the player's
    // 64-bit silver below.
    if (cost <= std::numeric_limits<int32_t>::max())
        return !top || top->CheckSilver(static_cast<int32_t>(cost));
    const ZevHttpWrapper* facade = Facade();
    if (facade && facade->ZevPlayerInfo() && facade->ZevPlayerInfo()->silver >= cost)
        return true;
    // The answer is already no at this point, so the bar's own result is dropped and the call is
    // made for its side effect.
    if (top)
        (void)top->CheckSilver(std::numeric_limits<int32_t>::max());
    return false;
}
} // namespace

// Takes the smaller of the room left in the weapon and the held count of the chosen material. With
// a limit of 10, 8 already in and 8 held, the result is 2. The held count comes from
// _selectedQuenchingMaterialNum, so that field has to be refreshed before this is called for
// another material.
int32_t ExclusiveForgeWindow::CanPutIn() const
{
    const int32_t room = _currentWeapon ? _limitNum - _currentWeapon->alreadyInputNum : 0;
    return std::min(room, _selectedQuenchingMaterialNum);
}

// Stores the amount and redraws the labels and both progress bars from it. The amount is not
// clamped here, so callers keep it within CanPutIn themselves. The slider's change handler ends
// here too, which means the slider that reported a change is also written back to.
void ExclusiveForgeWindow::SetInputNum(int32_t n)
{
    _selectItemInputNum = n;
    SetSelectedItemInFo(n);
    SetQuenchingSliderInfo(n);
}

// Draws the stored progress in one bar and the progress after putting in n pieces in the other.
// With 250 of 1000 exp and one piece worth 500, the bars get 250 and 750 of 1000, and the label
// reads 25%/100% followed by 50.0% in brackets.
void ExclusiveForgeWindow::SetQuenchingSliderInfo(int32_t n)
{
    const int32_t exp = _currentWeapon ? _currentWeapon->currentQuenchingExp : 0;
    const int32_t required = _maxQuenchingExp;
    SetQuenchingFill(_quenchingSlider, ForgeRules::Fill(exp, required));
    const std::string p = ForgeRules::QuenchingPercent(exp, required);
    const std::string whole = p + "%/100%";
    const Text format = Localization::Localize(Text("exclusiveForge_jingdu"));
    if (const Ref<QuenchingMaterialItem> material = _currentQuenchingMaterial)
    {
        // Widening n first makes the product 64-bit, so a large amount times a large addition
        // cannot overflow int32_t.
        SetQuenchingFill(_hintSlider, ForgeRules::Fill(int64_t{n} * material->expAddition + exp, required));
        const std::string a = ForgeRules::AddedPercent(n, material->expAddition, required);
        SetText(_quenchingCompletenessOther, Format(format, {Text(p), Text(a)}));
        // An amount below 1 drops the bracketed addition and leaves the plain percentage.
        SetText(_quenchingCompleteness, n < 1 ? whole : whole + "[37E855](" + a + "%）[-]");
        return;
    }
    SetQuenchingFill(_hintSlider, ForgeRules::Fill(exp, required));
    SetText(_quenchingCompleteness, whole);
    SetText(_quenchingCompletenessOther, Format(format, {Text(p), Text("0.0")}));
}

// Has three outcomes: no material chosen, nothing more can go in, and the normal case. Each one
// writes all four labels, so no text from an earlier choice stays behind.
void ExclusiveForgeWindow::SetSelectedItemInFo(int32_t n)
{
    const std::string tips = _inputTips.str();
    const std::string limit = std::to_string(_limitNum);
    ui::Slider* slider = _inputSlider.Get();
    // The collider sits on the slider's own object. It is null when the slider is gone or has
    // none, hence the separate tests before each use.
    ui::BoxCollider* collider = slider ? slider->gameObject().GetComponent<ui::BoxCollider>() : nullptr;
    const Ref<QuenchingMaterialItem> material = _currentQuenchingMaterial;
    if (!material)
    {
        SetText(_quenchingAlreadyInput, tips + "0/" + limit);
        SetText(_inputNum, "0/0");
        SetText(_totalExp, "");
        SetText(_quenchingMoneyCost, "0");
        if (slider)
            slider->SetValue(0);
        return;
    }
    const int32_t canPut = CanPutIn();
    // Leaving here on zero also protects the division by canPut at the end of the method.
    if (canPut == 0)
    {
        SetText(_quenchingAlreadyInput, tips + limit + "/" + limit);
        SetText(_inputNum, "0/0");
        SetText(_totalExp, "0");
        SetText(_quenchingMoneyCost, "0");
        if (slider)
            slider->SetValue(0);
        // With the collider off the slider takes no input. The normal case below switches it on
        // again.
        if (collider)
            collider->SetEnabled(false);
        return;
    }
    const int32_t already = _currentWeapon ? _currentWeapon->alreadyInputNum : 0;
    // The first number counts what the weapon already holds plus the amount being chosen: 8 in and
    // 2 chosen with a limit of 10 gives 10/10.
    SetText(_quenchingAlreadyInput, tips + std::to_string(n + already) + "/" + limit);
    SetText(_inputNum, std::to_string(n) + "/" + std::to_string(canPut));
    // Three pieces worth 500 exp at a price of 20 give 1500 here and 60 on the next line, both
    // multiplied in 64 bits.
    SetText(_totalExp, std::to_string(int64_t{n} * material->expAddition));
    SetText(_quenchingMoneyCost, std::to_string(int64_t{n} * material->cost));
    if (collider)
        collider->SetEnabled(true);
    // The slider holds a share of canPut, so 2 of 8 puts it at 0.25. OnSliderChanged turns such a
    // share back into an amount, so both must use the same CanPutIn.
    if (slider)
        slider->SetValue(static_cast<float>(n) / static_cast<float>(canPut));
}

// Removing before adding keeps the handler subscribed at most once, however often a material is
// picked. The delegate is built from the same window handle and method each time, which is what
// lets Remove find the earlier one.
void ExclusiveForgeWindow::AttachSliderHandler(bool attach)
{
    ui::Slider* slider = _inputSlider.Get();
    if (!slider)
        return;
    const Delegate<void(ui::ProgressBar*)> handler(Handle<ExclusiveForgeWindow>(*this),
                                                   &ExclusiveForgeWindow::OnSliderChanged);
    slider->onChange.Remove(handler);
    if (attach)
        slider->onChange.Add(handler);
}

void ExclusiveForgeWindow::SetSliderSteps(int32_t canPut)
{
    // The stops run from 0 to canPut inclusive, so 8 pieces need 9 steps.
    if (ui::Slider* slider = _inputSlider.Get())
        slider->numberOfSteps = canPut + 1;
}

void ExclusiveForgeWindow::OnSliderChanged(ui::ProgressBar* slider)
{
    if (!slider || !_currentQuenchingMaterial)
        return;
    // The amount may exceed the exp cap while the drag goes on; OnSliderDragEnd pulls it back once
    // the slider is released.
    SetInputNum(ForgeRules::SliderAmount(slider->value(), CanPutIn()));
}

void ExclusiveForgeWindow::OnSliderDragEnd(ui::ProgressBar*)
{
    OnDragFinished();
}

// Lowers the amount to what the confirm button would accept, using the same OverTheTop rule. With
// 0 of 1000 exp and pieces worth 500, an amount of 4 becomes 3. An amount already within the rule
// is left alone.
void ExclusiveForgeWindow::ApplyDragCap()
{
    const Ref<QuenchingMaterialItem> material = _currentQuenchingMaterial;
    if (!material || !_currentWeapon)
        return;
    const int32_t exp = _currentWeapon->currentQuenchingExp;
    // The test for an addition of zero or less comes first, so a material that adds nothing is
    // never capped and does not reach CappedAmount.
    if (material->expAddition <= 0 ||
        !ForgeRules::OverTheTop(exp, _maxQuenchingExp, material->expAddition, _selectItemInputNum))
        return;
    SetInputNum(ForgeRules::CappedAmount(exp, _maxQuenchingExp, material->expAddition, _selectItemInputNum));
}

void ExclusiveForgeWindow::OnDragFinished()
{
    ApplyDragCap();
}

// Rebuilds the list of held materials and settles the current choice: the earlier one if it is
// still held, otherwise the first held one. It leaves the slider handler detached and the labels
// untouched, so both callers follow it with LoadQuenchingMaterialWindowInfo.
void ExclusiveForgeWindow::SetCurrentQuenchingMaterial()
{
    const ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    const List<Ref<QuenchingMaterialItem>>& all = ZevGetQuenchingMaterialItemList(*facade);
    if (all.Count() == 0)
        LogWarning("错误的配表数据！！！！！！！");
    // Keeps the order of the material table, which makes choice[0] the first held material in that
    // order.
    auto choice = List<Ref<QuenchingMaterialItem>>::New();
    for (const auto& material : all)
        if (material && OwnedQuenching(material->itemId) != 0)
            choice.Add(material);
    ZevExclusiveQuenchingMaterialList* list = _quenchingMaterialList.Get();
    if (choice.Count() == 0)
    {
        // Clearing both fields sends LoadQuenchingMaterialWindowInfo down its empty path and makes
        // CanPutIn give no more than 0.
        _currentQuenchingMaterial = nullptr;
        _selectedQuenchingMaterialNum = 0;
        if (list)
        {
            list->UpdateList(choice, 0, false);
            list->Reposition();
        }
        return;
    }
    // Matches by item id, then swaps in the object from the current list, because later code
    // compares materials by reference.
    if (_currentQuenchingMaterial)
        for (const auto& material : choice)
            if (material->itemId == _currentQuenchingMaterial->itemId)
            {
                _currentQuenchingMaterial = material;
                // The held count is stored before the steps are set, since CanPutIn reads it.
                _selectedQuenchingMaterialNum = OwnedQuenching(material->itemId);
                SetSliderSteps(CanPutIn());
                AttachSliderHandler(false);
                if (list)
                    list->ZevUpdateValue(material);
                return;
            }
    _currentQuenchingMaterial = choice[0];
    _selectedQuenchingMaterialNum = OwnedQuenching(choice[0]->itemId);
    SetSliderSteps(CanPutIn());
    AttachSliderHandler(false);
    if (list)
    {
        list->UpdateList(choice, 0, false);
        list->Reposition();
    }
}

void ExclusiveForgeWindow::LoadQuenchingMaterialWindowInfo()
{
    const Ref<QuenchingMaterialItem> material = _currentQuenchingMaterial;
    if (!material)
    {
        OnQuenchingMaterialItemBtnZevClick(nullptr);
        return;
    }
    ZevExclusiveQuenchingMaterialList* list = _quenchingMaterialList.Get();
    // The click handler is called directly when there is no list or the list already has this
    // material checked. Otherwise the selection goes through the list, so that its checked row
    // agrees with the window.
    if (!list || list->ZevCheckedValue() == material)
        OnQuenchingMaterialItemBtnZevClick(material);
    else
        list->SetZevCheckedValue(material);
    SetInputNum(1);
}

void ExclusiveForgeWindow::OnQuenchingMaterialItemBtnZevClick(const Ref<QuenchingMaterialItem>& material)
{
    _currentQuenchingMaterial = material;
    if (material)
    {
        const int32_t canPut = CanPutIn(); // with the count known so far
        ZevStarHelper::ZevBindItemFrame(_selectItemFrame.Get(), ZevDropHelper::ZevDropColor(material->itemId), false);
        ZevAtlasHelper::ZevBindDropSprite(_selectItemIcon.Get(), material->itemId, false);
        SetText(_selectItemName, ZevDropHelper::ZevDropTitle(material->itemId).str());
        if (canPut != 0)
        {
            // The count must be stored first: the labels and the steps below both go through
            // CanPutIn, which would otherwise use the number held of the material chosen before.
            _selectedQuenchingMaterialNum = OwnedQuenching(material->itemId);
            SetInputNum(1);
            SetSliderSteps(CanPutIn());
            AttachSliderHandler(true);
            return;
        }
    }
    else
    {
        if (ui::Sprite* frame = _selectItemFrame.Get())
            frame->spriteName = ZevStarHelper::EMPTY_ITEM;
        SetText(_selectItemName, "");
    }
    // Reached both without a material and when nothing more can go in. In either case the slider
    // stops reporting and the amount goes to 0.
    AttachSliderHandler(false);
    SetInputNum(0);
}

void ExclusiveForgeWindow::OnQuenchingBtnZevClick(const Variant&)
{
    SetActive(_quenchingMaterialWindow, true);
    SetSelectionCameraShown(false);
    // The choice has to be settled before the window is filled, because the next call draws
    // whatever material is current.
    SetCurrentQuenchingMaterial();
    LoadQuenchingMaterialWindowInfo();
}

void ExclusiveForgeWindow::OnAddBtnZevClick(const Variant&)
{
    if (!_currentQuenchingMaterial || _selectItemInputNum >= CanPutIn())
        return;
    SetInputNum(_selectItemInputNum + 1);
    // CanPutIn knows about room and stock but not about exp, so the step up is checked against the
    // cap afterwards. At 3 pieces worth 500 with 1000 required, plus gives 4 and the cap returns
    // it to 3.
    ApplyDragCap();
}

void ExclusiveForgeWindow::OnReduceBtnZevClick(const Variant&)
{
    if (!_currentQuenchingMaterial || _selectItemInputNum <= 0)
        return;
    SetInputNum(_selectItemInputNum - 1);
}

void ExclusiveForgeWindow::OnSweepBtnZevClick(const Variant&)
{
    SetInputNum(1);
}

void ExclusiveForgeWindow::OnCloseQuenchingMaterialWindowBtnZevClick(const Variant&)
{
    // The amount is reset while the material is still set, as closing the window forgets the
    // choice.
    if (_currentQuenchingMaterial)
        SetInputNum(0);
    CloseQuenchingMaterialWindow();
}

void ExclusiveForgeWindow::OnShadeZevClick(const Variant& sender)
{
    OnCloseQuenchingMaterialWindowBtnZevClick(sender);
}

void ExclusiveForgeWindow::CloseQuenchingMaterialWindow()
{
    SetActive(_quenchingMaterialWindow, false);
    SetSelectionCameraShown(true);
    // With the choice forgotten, the next opening starts at the first held material.
    _currentQuenchingMaterial = nullptr;
}

// Checks room, exp, silver and then a zero amount; the first failure shows its toast and ends the
// attempt. The order decides which message the player sees when several apply.
void ExclusiveForgeWindow::OnConfirmQuenchingBtnZevClick(const Variant&)
{
    ZevHttpWrapper* facade = Facade();
    const Ref<QuenchingMaterialItem> material = _currentQuenchingMaterial;
    ZEV_FAIL_NULL(facade);
    if (!material || !_currentWeapon)
        return;
    const int32_t n = _selectItemInputNum;
    const int32_t already = _currentWeapon->alreadyInputNum;
    // The second test catches a full weapon even at amount 0. With a limit of 10 and 8 in, an
    // amount of 3 fails the first.
    if (_limitNum < n + already || _limitNum == already)
        return kit::Toast("e_tips_inputNumLack");
    if (ForgeRules::OverTheTop(_currentWeapon->currentQuenchingExp, _maxQuenchingExp, material->expAddition, n))
        return kit::Toast("e_tips_expMaxOverTooMuch");
    if (!EnoughSilver(int64_t{n} * material->cost))
        return kit::Toast("e_tips_silverLack");
    // A zero amount costs nothing and so passes the silver check before it is refused here.
    if (n <= 0)
        return kit::Toast("e_tips_inputNumZero");
    // The request names the general, the item and the count. Exp and price are not sent.
    auto req = MakeRef<QuenchingReq>();
    req->wuJiangName = _currentWeapon->wuJiangName;
    req->item = MakeRef<ZevPackageItemInfo>();
    req->item->itemId = material->itemId;
    req->item->count = n;
    ZevSendQuenchingReq(*facade, req, Weak(*this, &ExclusiveForgeWindow::AfterQuenching));
}

void ExclusiveForgeWindow::AfterQuenching(const Text& tip)
{
    if (ZevTopWindowContent* top = ZevTopWindowContent::instance())
        top->UpdateValue();
    // The exact success key selects the banner; other tips are localized and shown as a toast. The
    // reload below runs in both cases.
    if (tip == Text("e_tips_quenchingSuccess"))
        ShowSuccessAnimation(tip);
    else
        kit::ToastText(Localization::Localize(tip));
    // The reply may have used up the chosen stack, so the choice is settled again before the
    // window is redrawn.
    SetCurrentQuenchingMaterial();
    LoadQuenchingMaterialWindowInfo();
    // A weapon that has left the quenching state has no use for a material. The choice is dropped
    // after the calls above, which would have set it again, and before the weapon list reloads.
    if (_currentWeapon && _currentWeapon->weaponState != WeaponState::Quenching)
        _currentQuenchingMaterial = nullptr;
    LoadExclusiveWeaponListInfo();
}

void ExclusiveForgeWindow::LoadAttributesInfo()
{
    ZevExclusiveForgeAttributeList* list = _attributeList.Get();
    if (!list || !_currentWeapon)
        return;
    // Reaching the maximum level already counts. The flag is set before UpdateList so that it is
    // in place when the rows are updated.
    list->ZevIsMaxLevel = _currentWeapon->forgeLevel >= _maxForgeLevel;
    list->UpdateList(_currentWeapon->exclusiveAttributes, 0, false);
    list->Reposition();
}
} // namespace zev

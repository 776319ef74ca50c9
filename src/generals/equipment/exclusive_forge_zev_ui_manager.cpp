/*
 * Drives the exclusive forge window: it finds its widgets by position, keeps one current weapon
 * and turns that weapon's state into the panels on show. Opening runs ZevInitOther, ZevDoInitShow,
 * ZevDoEnable and ZevDoShowUI in that order. The last copies the limits, picks a weapon and calls
 * LoadExclusiveWeaponListInfo, which leads to ZevLoadWeaponDetail and ShowPanels. Server replies
 * and the end of the countdown come back in through LoadExclusiveWeaponListInfo too. Since the
 * window may be gone by the time they run, routines and reply callbacks check that it is alive
 * first.
 */
#include "generals/equipment/exclusive_forge_zev_ui_manager.h"

#include "api/city/inventory_api.h"
#include "api/generals/forge_api.h"
#include "api/generals/generals_api.h"
#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "city/frame/zev_top_window_content.h"
#include "city/kit/window_kit.h"
#include "core/anim/my_tween.h"
#include "core/fail.h"
#include "core/layer_manager.h"
#include "core/parse.h"
#include "core/util/utils.h"
#include "engine/base/log.h"
#include "engine/base/weak.h"
#include "engine/render/camera.h"
#include "engine/routine.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/root.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "engine/world.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "generals/cards/page_widgets.h"
#include "generals/equipment/forge_rules.h"
#include "generals/equipment/zev_exclusive_forge_attribute_list.h"
#include "generals/equipment/zev_exclusive_forge_mat_prop.h"
#include "generals/equipment/zev_exclusive_quenching_material_list.h"
#include "generals/equipment/zev_exclusive_weapon_list.h"
#include "generals/recruit/wise_skill_parts.h"
#include "protocol/messages/equipment.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/sys_info.h"
#include "resources/mat_binder.h"
#include "resources/model_wrapper.h"
#include "resources/object_cache.h"
#include "resources/zev_atlas_helper.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/items/zev_star_helper.h"
#include "ui/popups/zev_rule_view.h"
#include "ui/scale_manager.h"
#include "ui/template_containers.h"
#include "ui/ui3d/zev_exclusive_weapon_rotate.h"
#include "ui/ui3d/zev_ui3d_helper.h"
#include "ui/ui_controller.h"
#include "ui/widget_setters.h"

#include <limits>

namespace zev
{
using ExclusiveForgeWindow = ExclusiveForgeZevUIManager;

namespace
{
using kit::Facade;

// A missing object and an object without a sprite both give an empty handle, so callers need only
// one null check.
Handle<ui::Sprite> SpriteOn(const Handle<GameObject>& object)
{
    GameObject* o = object.Get();
    ui::Sprite* sprite = o ? o->GetComponent<ui::Sprite>() : nullptr;
    return sprite ? Handle<ui::Sprite>(*sprite) : Handle<ui::Sprite>();
}

void SetFill(const Handle<ui::Sprite>& sprite, float fill)
{
    if (ui::Sprite* s = sprite.Get())
        s->SetFillAmount(fill);
}

// The result is above zero in every case, which CreateCameras relies on when it divides the screen
// height by it.
float UiScale()
{
    const ScaleManager* scale = ScaleManager::instance();
    return scale && scale->Scale() > 0 ? scale->Scale() : 1.0f;
}

// An empty or unreadable placement cell reads as the given value, with a note in the log.
float PlacementCell(const Text& weaponName, const char* column, float fallback)
{
    const Text cell = ResTableFullNameWrapper::GetItem(Text("equip_mod"), weaponName, Text(column));
    if (float value = 0; TryParseFloat(cell, value))
        return value;
    LogWarning("equip_mod " + weaponName.str() + " " + column + ": no number in \"" + cell.str() + "\"");
    return fallback;
}

// Takes the handle by reference and clears it, so a second call does nothing and CreateCameras can
// tell that it must build a new camera.
void DestroyObject(Handle<GameObject>& object)
{
    if (GameObject* o = object.Get())
        o->world().Destroy(*o);
    object = nullptr;
}
} // namespace

// The numbers here are a contract with the template: moving or inserting an entry in one of its
// lists binds the wrong widget without an error. A container that is missing leaves its fields as
// they were.
void ExclusiveForgeWindow::ZevInitOther()
{
    GameObject& root = gameObject();
    if (auto* objects = root.GetComponent<ObjectListContainer>())
    {
        const auto& pars = objects->pars;
        _exclusiveWeaponList = page_widgets::Attach<ZevExclusiveWeaponList>(At(pars, 0));
        _quenchingWindow = At(pars, 1);
        _attributesWindow = At(pars, 2);
        _attributeList = page_widgets::Attach<ZevExclusiveForgeAttributeList>(At(pars, 3));
        _forgeWindow = At(pars, 4);
        // Cleared first, so that a second call does not grow the list beyond its four slots.
        _exclusiveForgeMaterials.clear();
        for (size_t i = 5; i <= 8; ++i)
            _exclusiveForgeMaterials.push_back(At(pars, i));
        _quenchingMaterialList = page_widgets::Attach<ZevExclusiveQuenchingMaterialList>(At(pars, 10));
        _quenchingMaterialWindow = At(pars, 11);
        _forgingWindow = At(pars, 12);
        _forgeCompleteWindow = At(pars, 13);
        _forgeLevelMaxWindow = At(pars, 14);
        _forgeBtn = At(pars, 15);
        _backgroundPanel = At(pars, 16);
        // These two positions hold plain objects, so the sprite is looked up on each of them.
        _weaponIcon = SpriteOn(At(pars, 17));
        _weaponFrame = SpriteOn(At(pars, 18));
        _successPanel = At(pars, 20);
        _fightForceAdditionObj = At(pars, 21);
        _confirmBtn = At(pars, 22);
        _quenchingObj = At(pars, 23);
        _weaponDisplayObj = At(pars, 24);
    }
    if (auto* sprites = root.GetComponent<UISpriteContainer>())
    {
        const auto& s = sprites->sprites;
        _selectItemIcon = At(s, 0);
        _selectItemFrame = At(s, 1);
        _quenchingSlider = At(s, 2);
        _hintSlider = At(s, 3);
        _forgingSlider = At(s, 4);
    }
    if (auto* labels = root.GetComponent<UILabelContainer>())
    {
        const auto& l = labels->labels;
        _weaponName = At(l, 0);
        _quenchingCompleteness = At(l, 1);
        _quenchingAlreadyInput = At(l, 2);
        _quenchingMoneyCost = At(l, 3);
        _forgeCompleteness = At(l, 4);
        _selectItemName = At(l, 5);
        _inputNum = At(l, 6);
        _totalExp = At(l, 7);
        _fightForceAddition = At(l, 8);
        _wuJiangName = At(l, 9);
        _successLabel = At(l, 10);
        _quenchingCompletenessOther = At(l, 11);
    }
    if (auto* sliders = root.GetComponent<UISliderContainer>())
        _inputSlider = At(sliders->sliders, 0);
    if (auto* effects = root.GetComponent<UI3DFxContainer>())
        _fireFx = At(effects->ui3dFx, 0);
}

// Takes the general's name from the first parameter if that is a string; anything else counts as
// no name. The rest waits until the row templates are cached.
void ExclusiveForgeWindow::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    // Reset first, so that an opening without a name does not keep the name from an earlier one.
    initWujiangName = Text("");
    if (pars.Count() > 0 && pars[0].kind() == Variant::Kind::String)
        initWujiangName = Text(pars[0].AsString());
    // The second callback touches no member and only reports completion, so the opener is not left
    // waiting when the window has gone before caching ends.
    auto ready = WhileAliveOr(
        *this,
        [this, onFinished]
        {
            if (onFinished)
                onFinished();
            if (ui::Slider* slider = _inputSlider.Get())
            {
                const Delegate<void(ui::ProgressBar*)> dragEnd(Handle<ExclusiveForgeWindow>(*this),
                                                               &ExclusiveForgeWindow::OnSliderDragEnd);
                // Keeps a single subscription over repeated openings; with two, one drag would run
                // OnSliderDragEnd twice.
                if (!slider->onDragEnd.Contains(dragEnd))
                    slider->onDragEnd.Add(dragEnd);
            }
            LocalUtils::Utils::SetLayer(_backgroundPanel, LayerManager::After3DUILayer());
        },
        [onFinished]
        {
            if (onFinished)
                onFinished();
        });
    // The three templates are the rows of the three lists, cached before the lists are filled.
    // Without a cache the same closing step runs at once, so onFinished is still called.
    if (ObjectCache* cache = ObjectCache::instance())
        cache->CacheAssets(false, ZevgroupName().str(), nullptr, std::move(ready),
                           {"ui_item_ExclusiveForgeWeapon", "ui_item_ExclusiveForgeAttribute",
                            "ui_item_ExclusiveForgeQuenchingMaterial"});
    else
        ready();
}

// Unlike ZevdoHide, this also destroys the selection camera, which a hidden window keeps.
void ExclusiveForgeWindow::ZevDeActive()
{
    DestroyWeaponCamera();
    DestroyObject(_selectedCfwCam);
    if (ZevUI3DHelper* helper = ZevUI3DHelper::instance())
        helper->RecycleAll();
    StopFireFx();
}

void ExclusiveForgeWindow::ZevDoEnable()
{
    if (UI3DFX* fx = _fireFx.Get())
    {
        const Handle<GameObject> fxObject(fx->gameObject());
        // An effect that is already running is not started again, but its object ends on
        // After3DUILayer in either case.
        if (!fx->IsPlaying())
        {
            LocalUtils::Utils::SetLayer(fxObject, LayerManager::UI3DFxLayer());
            fx->Play();
        }
        LocalUtils::Utils::SetLayer(fxObject, LayerManager::After3DUILayer());
    }
    _inputTips = kit::Loc("exclusiveForge_tips2");
    CreateCameras();
}

// Gives up the weapon camera and the displayed model while the window is hidden. The current
// weapon stays, so ZevdoUnhide can load its model again.
void ExclusiveForgeWindow::ZevdoHide()
{
    DestroyWeaponCamera();
    if (ZevUI3DHelper* helper = ZevUI3DHelper::instance())
        helper->RecycleAll();
    StopFireFx();
}

// Takes the whole show path, so limits, list and model are all read afresh after hiding.
void ExclusiveForgeWindow::ZevdoUnhide()
{
    ZevDoShowUI();
}

void ExclusiveForgeWindow::ZevDoShowUI()
{
    UIManager::ZevDoShowUI();
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    // With no name given, each show starts from the first listed weapon, or from none if the list
    // is empty. With a name, that general is looked up only while nothing is current, so a weapon
    // picked since then survives hiding and unhiding.
    if (initWujiangName.IsNullOrEmpty())
    {
        const List<Ref<ExclusiveWeapon>>& weapons = ZevGetExclusiveWeaponList(*facade);
        if (weapons.Count() > 0 && weapons[0])
            SetCurrentWeapon(weapons[0]->wuJiangName);
        else
            _currentWeapon = nullptr;
    }
    else if (!_currentWeapon)
        SetCurrentWeapon(initWujiangName);
    // These copies must be taken before the list is loaded below, because that can start the
    // countdown, which divides by _forgeTotalTime.
    const Ref<ExclusiveForgeResp>& forge = ZevGetExclusiveForgeInfo(*facade);
    _limitNum = forge->limitNum;
    _maxQuenchingExp = forge->requireQuenchingExp;
    _maxForgeLevel = forge->maxForgeLevel;
    _forgeTotalTime = forge->forgeTotalTime;

    // Both handlers have to be in place before LoadExclusiveWeaponListInfo, since checking a row
    // there relies on the first one to load the details.
    if (ZevExclusiveWeaponList* list = _exclusiveWeaponList.Get())
        list->SetOnDetailZevClick(Weak(*this, &ExclusiveForgeWindow::ZevLoadWeaponDetail));
    if (ZevExclusiveQuenchingMaterialList* list = _quenchingMaterialList.Get())
        list->SetOnDetailZevClick(Weak(*this, &ExclusiveForgeWindow::OnQuenchingMaterialItemBtnZevClick));

    bool anyOpen = false;
    // One weapon with a state of 0 or more is enough; a negative state does not count as open.
    for (const auto& weapon : ZevGetExclusiveWeaponList(*facade))
        anyOpen = anyOpen || (weapon && weapon->weaponState >= 0);
    const Ref<ZevPlayerInfo>& player = facade->ZevPlayerInfo();
    const Ref<ZevSysInfo>& rules = facade->ZevSysInfo();
    // The level limit is inclusive: with an unlock level of 30, a player at 30 sees the entry and
    // one at 29 does not. If the player or the rules are not there, it stays hidden.
    SetActive(_weaponDisplayObj, anyOpen && player && rules && player->Level >= rules->unLockWeaponDisplayLevel);
    LoadExclusiveWeaponListInfo();
}

// Looks the weapon up by its general and, with it, stores the general's present fight as the
// baseline for the next gain. If the lookup finds nothing, the current weapon becomes null and the
// old baseline stays.
void ExclusiveForgeWindow::SetCurrentWeapon(const Text& wuJiangName)
{
    const ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    _currentWeapon = ZevGetExclusiveWeapon(*facade, wuJiangName);
    if (!_currentWeapon)
        return;
    if (const Ref<WuJiangBase> general = ZevGetWuJiang(*facade, wuJiangName))
        _oldFightVal = general->fight;
}

// The common refresh after a show, a server reply, a finished countdown or a changed item count.
// It fills the list around the current weapon and then makes sure that weapon's details are
// loaded.
void ExclusiveForgeWindow::LoadExclusiveWeaponListInfo()
{
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    const List<Ref<ExclusiveWeapon>>& weapons = ZevGetExclusiveWeaponList(*facade);
    // The match goes by weapon name and not by identity, so it still holds if the list has been
    // given new objects. Without a match the list starts at row 0.
    int32_t start = 0;
    if (_currentWeapon)
        for (size_t i = 0; i < weapons.Count(); ++i)
            if (weapons[i] && weapons[i]->weaponName == _currentWeapon->weaponName)
            {
                start = static_cast<int32_t>(i);
                break;
            }
    ZevExclusiveWeaponList* list = _exclusiveWeaponList.Get();
    if (list)
    {
        list->UpdateList(weapons, start, false);
        list->Reposition();
    }
    if (!_currentWeapon)
    {
        LogWarning("currentWeapon is null");
        return;
    }
    // With no list, or with the weapon already checked, the details are loaded directly. Otherwise
    // checking the row is left to do it, through the handler set in ZevDoShowUI.
    if (!list || list->ZevCheckedValue() == _currentWeapon)
        ZevLoadWeaponDetail(_currentWeapon);
    else
        list->SetZevCheckedValue(_currentWeapon);
}

void ExclusiveForgeWindow::ZevLoadWeaponDetail(const Ref<ExclusiveWeapon>& weapon)
{
    if (!weapon)
        return;
    // The weapon is looked up again by its general, so that the facade's present entry is used and
    // the fight baseline is renewed. If that finds nothing, the weapon passed in is used as it is.
    SetCurrentWeapon(weapon->wuJiangName);
    if (!_currentWeapon)
        _currentWeapon = weapon;
    ZevLoadCurrentWeaponInfo();
    ShowPanels();
}

void ExclusiveForgeWindow::ZevLoadCurrentWeaponInfo()
{
    // Holding a reference of its own keeps the weapon alive even if _currentWeapon changes during
    // the call.
    const Ref<ExclusiveWeapon> weapon = _currentWeapon;
    if (!weapon)
        return;
    SetText(_weaponName, ResTableFullNameWrapper::GetItem(Text("equip"), weapon->weaponName, Text("title")).str());
    // The order is fixed because DoLoad3DEquip reads by index: 0 to 2 position, 3 to 5 rotation, 6
    // to 8 scale. A row with position 0.5, 1, 0, a turn of 90 about Y and scale 2 gives 0.5, 1, 0,
    // 0, 90, 0, 2, 2, 2.
    std::vector<float> place;
    for (const char* column : {"positionX", "positionY", "positionZ", "rotationX", "rotationY", "rotationZ"})
        place.push_back(PlacementCell(weapon->weaponName, column, 0));
    // Scale falls back to 1 and not 0, as a scale of 0 would flatten the model until it cannot be
    // seen.
    for (const char* column : {"e_scaleX", "e_scaleY", "e_scaleZ"})
        place.push_back(PlacementCell(weapon->weaponName, column, 1));
    if (ZevUI3DHelper* helper = ZevUI3DHelper::instance())
        helper->RecycleAll();
    // Drops a load that is still waiting for its first frame, so a second choice within that frame
    // starts only the later load.
    StopRoutine("DoLoad3DEquip");
    StartRoutine("DoLoad3DEquip",
                 DoLoad3DEquip(Handle<ExclusiveForgeWindow>(*this), weapon->weaponName, std::move(place)));
    ZevAtlasHelper::ZevBindEquipSprite(_weaponIcon.Get(), weapon->weaponName, false);
    ZevStarHelper::ZevBindHeadFrame(_weaponFrame.Get(), weapon->breakLevel, false);
    SetText(_wuJiangName,
            kit::Loc("e_tips_belong") +
                ResTableFullNameWrapper::GetItem(Text("actor"), weapon->wuJiangName, Text("title")).str());
}

// At most one of the four state panels is on, since each is compared with a single state, while
// the attributes stay visible from quenching onwards. Every panel is set on each call, so nothing
// is left over from the weapon shown before.
void ExclusiveForgeWindow::ShowPanels()
{
    const Ref<ExclusiveWeapon> weapon = _currentWeapon;
    if (!weapon)
        return;
    const int32_t state = weapon->weaponState;
    // An ordered comparison: it counts on the states being numbered so that a weapon not yet open
    // lies below Quenching.
    const bool open = state >= WeaponState::Quenching;
    SetActive(_attributesWindow, open);
    if (open)
        LoadAttributesInfo();
    SetActive(_quenchingWindow, state == WeaponState::Quenching);
    if (state == WeaponState::Quenching)
        SetQuenchingSliderInfo(_selectItemInputNum);
    else
        CloseQuenchingMaterialWindow();
    SetActive(_forgeWindow, state == WeaponState::Forge);
    SetActive(_forgeBtn, state == WeaponState::Forge);
    if (state == WeaponState::Forge)
        FillForgeMaterials();
    SetActive(_forgingWindow, state == WeaponState::Forging);
    SetActive(_forgeCompleteWindow, state == WeaponState::ForgeComplete);
    // Stopped before the state is tested, so leaving the forging state ends the countdown and a
    // refresh during forging never runs two.
    StopRoutine("ShowForgeCutdownTime");
    if (state == WeaponState::Forging)
    {
        // The countdown answers a rest of 0 by reloading the list, which leads back here. If the
        // state were still Forging, that would go round again at once; a rest of 1 makes it wait a
        // second first.
        if (weapon->forgeRestTime == 0)
            weapon->forgeRestTime = 1;
        StartRoutine("ShowForgeCutdownTime", ShowForgeCutdownTime(Handle<ExclusiveForgeWindow>(*this)));
    }
}

void ExclusiveForgeWindow::FillForgeMaterials()
{
    const ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    if (!_currentWeapon)
        return;
    const List<Ref<ForgeMaterialItemInfo>> materials = ZevGetForgeMaterialItemInfos(*facade, _currentWeapon);
    auto getItem = Weak(*this, &ExclusiveForgeWindow::GotoGetItem);
    // Slots follow the order of the materials: with two materials, slots 0 and 1 are bound and 2
    // and 3 are hidden. A fifth material would have no slot.
    for (size_t i = 0; i < _exclusiveForgeMaterials.size(); ++i)
    {
        GameObject* slot = _exclusiveForgeMaterials[i].Get();
        if (!slot)
            continue;
        const Ref<ForgeMaterialItemInfo> material = i < materials.Count() ? materials[i] : nullptr;
        if (!material)
        {
            slot->SetActive(false);
            continue;
        }
        // The component is added the first time a slot is used and found again on later refreshes,
        // so a slot does not collect several.
        auto* prop = slot->GetComponent<ZevExclusiveForgeMatProp>();
        if (!prop)
            prop = &slot->AddComponent<ZevExclusiveForgeMatProp>();
        prop->ZevBindValue(material->itemId, ZevGetPackageItemNum(*facade, material->itemId), material->requireNum,
                           getItem);
    }
}

void ExclusiveForgeWindow::GotoGetItem(const Text& itemId, int32_t needCount)
{
    UIController* controller = UIController::instance();
    if (!controller)
        return;
    // The drop guide gets its parameters by position: item id, needed count, then the callback
    // that reloads this window's list.
    UIController::Pars pars = UIController::Pars::New();
    pars.Add(Variant(itemId.str()));
    pars.Add(Variant(needCount));
    pars.Add(ActionPar(Weak(*this, &ExclusiveForgeWindow::ZevPropUpdate)));
    auto shown = WhileAlive(*this, [this] { SetSelectionCameraShown(false); });
    controller->ShowWindow(Handle<GameObject>(gameObject()), Text("ui_win_dropguide"), pars, true, shown);
}

void ExclusiveForgeWindow::ZevPropUpdate()
{
    LoadExclusiveWeaponListInfo();
}

// Worked out anew from the present rest time on each call, and 0 if there is no facade or weapon.
// It is 64 bits wide, so callers that need 32 bits limit it first.
int64_t ExclusiveForgeWindow::GetTotalCost() const
{
    const ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade, 0);
    if (!_currentWeapon)
        return 0;
    return ForgeRules::FastForgeCost(_currentWeapon->forgeRestTime,
                                     ZevGetFastForgeCost(*facade, _currentWeapon->forgeLevel));
}

void ExclusiveForgeWindow::OnForgeBtnZevClick(const Variant&)
{
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    if (!_currentWeapon)
        return;
    // The first material that falls short, for example 3 held of 5 required, gives one toast and
    // no request is sent.
    for (const auto& material : ZevGetForgeMaterialItemInfos(*facade, _currentWeapon))
        if (material && ZevGetPackageItemNum(*facade, material->itemId) < material->requireNum)
            return kit::Toast("e_tips_materialLack");
    ZevSendForgeReq(*facade, _currentWeapon->wuJiangName,
                    WhileAlive(*this,
                               [this](const Text& tip)
                               {
                                   // The reply is told apart by its tip key: only the start key
                                   // plays the animation, any other is shown as a toast. The list
                                   // is reloaded either way.
                                   if (tip == Text("e_tips_startForge"))
                                       ShowSuccessAnimation(tip);
                                   else
                                       kit::Toast(tip.str());
                                   LoadExclusiveWeaponListInfo();
                               }));
}

void ExclusiveForgeWindow::OnFastForgeBtnZevClick(const Variant&)
{
    if (!_currentWeapon)
        return;
    const int64_t cost = GetTotalCost();
    // Limits the price before narrowing it: 3000000000 is shown as 2147483647, where a plain cast
    // would turn it into a negative number.
    const int32_t shown = static_cast<int32_t>(std::min<int64_t>(cost, std::numeric_limits<int32_t>::max()));
    ZevShowBuyCountAlertView(kit::Loc("tip"), kit::Loc("e_tips_fastForgeTips"), shown, kit::Loc("cancel"), nullptr,
                             kit::Loc("sure"), Weak(*this, &ExclusiveForgeWindow::OnTipsPanelSureBtnZevClick), false,
                             Text("ui_com_yuanbao"));
}

void ExclusiveForgeWindow::OnTipsPanelSureBtnZevClick()
{
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    if (!_currentWeapon)
        return;
    // Worked out again, because the rest time may have changed while the question was open; the
    // amount checked can therefore differ from the one displayed.
    const int64_t cost = GetTotalCost();
    ZevTopWindowContent* top = ZevTopWindowContent::instance();
    if (top && !top->CheckGold(static_cast<int32_t>(std::min<int64_t>(cost, std::numeric_limits<int32_t>::max()))))
        return;
    ZevSendFastForgeReq(*facade, _currentWeapon->wuJiangName,
                        WhileAlive(*this,
                                   [this](const Text& tip)
                                   {
                                       if (ZevTopWindowContent* bar = ZevTopWindowContent::instance())
                                           bar->UpdateValue();
                                       kit::Toast(tip.str());
                                       LoadExclusiveWeaponListInfo();
                                   }));
}

void ExclusiveForgeWindow::OnForgeCompleteBtnZevClick(const Variant&)
{
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    if (!_currentWeapon)
        return;
    ZevSendForgeCompleteReq(*facade, _currentWeapon->wuJiangName,
                            WhileAlive(*this,
                                       [this](const Text& tip)
                                       {
                                           // The animation has to start before the reload below,
                                           // which replaces _oldFightVal. If fight rises from 1000
                                           // to 1200, the gain is 200 against the old baseline but
                                           // would be 0 against the new one.
                                           if (tip == Text("e_tips_forgeSuccess"))
                                               ShowSuccessAnimation(tip);
                                           else
                                               kit::Toast(tip.str());
                                           LoadExclusiveWeaponListInfo();
                                       }));
}

void ExclusiveForgeWindow::ShowSuccessAnimation(const Text& tip)
{
    // Only one animation may move the panel; an older one would hide it when its own second is
    // over, in the middle of the new one.
    StopRoutine("ShowSuccessAnimation");
    StartRoutine("ShowSuccessAnimation", DoShowSuccessAnimation(Handle<ExclusiveForgeWindow>(*this), tip));
}

// Redraws the remaining time once a second and only reads it, never reducing it here. The loop
// tests the handle after each wait, since the window may have been destroyed meanwhile.
Routine ExclusiveForgeWindow::ShowForgeCutdownTime(Handle<ExclusiveForgeWindow> self)
{
    while (self)
    {
        // Fetched on every pass, so the display follows _currentWeapon if that is replaced during
        // a wait.
        const Ref<ExclusiveWeapon> weapon = self->_currentWeapon;
        if (!weapon || weapon->forgeRestTime <= 0)
        {
            // The reload can reach ShowPanels, which stops this very routine, so nothing should be
            // added between the call and the return.
            self->LoadExclusiveWeaponListInfo();
            co_return;
        }
        SetText(self->_forgeCompleteness, ForgeRules::CountdownText(weapon->forgeRestTime));
        // A total of 0 gives an empty bar and avoids the division. Otherwise the bar shrinks with
        // the time left: 900000 of 3600000 fills a quarter.
        SetFill(self->_forgingSlider, self->_forgeTotalTime == 0 ? 0.0f
                                                                 : static_cast<float>(weapon->forgeRestTime) /
                                                                       static_cast<float>(self->_forgeTotalTime));
        co_await WaitSeconds(1);
    }
}

Routine ExclusiveForgeWindow::DoShowSuccessAnimation(Handle<ExclusiveForgeWindow> self, Text tip)
{
    if (!self)
        co_return;
    const Ref<ExclusiveWeapon> weapon = self->_currentWeapon;
    const bool stillQuenching = weapon && weapon->weaponState == WeaponState::Quenching;
    // Starting a forge shows no gain, nor does a quenching success that leaves the weapon in
    // quenching. The same quenching tip does show one when the state has moved on, as does any
    // other tip.
    const bool showGain =
        !(tip == Text("e_tips_startForge") || (tip == Text("e_tips_quenchingSuccess") && stillQuenching));
    int64_t gain = 0;
    if (showGain)
    {
        const ZevHttpWrapper* facade = Facade();
        const Ref<WuJiangBase> general = facade && weapon ? ZevGetWuJiang(*facade, weapon->wuJiangName) : nullptr;
        // Widened to 64 bits before subtracting, so that the difference of two 32-bit values
        // cannot overflow.
        gain = int64_t{general ? general->fight : 0} - self->_oldFightVal;
    }
    SetActive(self->_fightForceAdditionObj, showGain);
    SetActive(self->_successPanel, true);
    SetText(self->_successLabel, Localization::Localize(tip).str());
    // The previous run leaves the panel raised, so it is put back before the first frame is drawn.
    if (GameObject* panel = self->_successPanel.Get())
        panel->transform().SetLocalPosition(Vector3{0, 0, 0});
    const float start = Time::realTime();
    while (self)
    {
        // The animation lasts one second, so the elapsed time serves directly as the 0 to 1
        // progress of the easing, which carries the panel a little past 80 and then back to it.
        const float elapsed = Time::realTime() - start;
        if (elapsed >= 1.0f)
        {
            SetActive(self->_successPanel, false);
            co_return;
        }
        if (GameObject* panel = self->_successPanel.Get())
            panel->transform().SetLocalPosition(
                Vector3{0, LocalUtils::Animations::MyTween::EaseOutBack(0, 80, elapsed), 0});
        if (showGain)
            SetText(self->_fightForceAddition, "+" + std::to_string(gain));
        co_await NextFrame();
    }
}

// Waits a frame, has the assets cached and builds the model in the callback. The name and the
// placement are taken by value because a coroutine can outlive its caller's arguments.
Routine ExclusiveForgeWindow::DoLoad3DEquip(Handle<ExclusiveForgeWindow> self, Text weaponName,
                                            std::vector<float> place)
{
    co_await NextFrame();
    std::vector<std::string> assets;
    ModelWrapper::PrepareResOfEquip(weaponName, assets);
    ObjectCache* cache = ObjectCache::instance();
    if (!self || !cache)
        co_return;
    auto loaded = [self, weaponName, place]
    {
        // The singletons are fetched again here, since caching may end later, when they or the
        // window no longer exist.
        ObjectCache* objects = ObjectCache::instance();
        ZevUI3DHelper* helper = ZevUI3DHelper::instance();
        if (!self || !objects || !helper)
            return;
        const Text modName = ResTableFullNameWrapper::GetItem(Text("equip_mod"), weaponName, Text("modFullName"));
        GameObject* model = objects->CreateObject(modName.view(), true);
        if (!model)
            return;
        // The table's placement goes on the model inside this holder. InitObj and the rotation
        // component work on the holder, so neither overwrites the values from the table.
        GameObject& holder = model->world().CreateObject("exclusiveWeapon");
        model->transform().SetParent(&holder.transform());
        model->transform().SetLocalPosition(Vector3{place[0], place[1], place[2]});
        model->transform().SetLocalRotation(Quaternion::Euler(Vector3{place[3], place[4], place[5]}));
        model->transform().SetLocalScale(Vector3{place[6], place[7], place[8]});
        // The weapon camera's culling mask includes this layer, which is how that camera comes to
        // draw the model.
        LocalUtils::Utils::SetLayer(Handle<GameObject>(holder), LayerManager::Weapon());
        const Text mat = ResTableFullNameWrapper::GetItem(Text("equip_mod"), weaponName, Text("matFullName"));
        MatBinder::Decorate(*model, mat.view(), true);
        helper->InitObj(&holder, Vector3{0, 1.16f, 0}, Vector3{0, 0, 0}, Vector3{1, 1, 1}, false);
        helper->LoadWeaponFx(model, weaponName, Text(helper->UI3DGroup()), false);
        holder.AddComponent<ZevExclusiveWeaponRotate>();
    };
    ZevUI3DHelper* helper = ZevUI3DHelper::instance();
    if (!helper)
        co_return;
    cache->CacheAssets(false, std::string(helper->UI3DGroup()), nullptr, std::move(loaded), std::move(assets));
}

// Builds each camera if its handle is empty and otherwise switches it back on, so repeated
// enabling does not pile up cameras.
void ExclusiveForgeWindow::CreateCameras()
{
    const float scale = UiScale();
    if (!_weaponCfwCam)
    {
        GameObject& object = gameObject().world().CreateObject("weaponCfwCam");
        Camera& camera = object.AddComponent<Camera>();
        camera.orthographic = false;
        camera.fieldOfView = 32;
        // Clearing only the depth keeps what earlier cameras have drawn. The order follows the
        // depth value, so the selection camera at 6 draws after this one at 1.
        camera.clearFlags = CameraClearFlags::Depth;
        camera.depth = 1;
        const int32_t layers[] = {LayerManager::Body(), LayerManager::Default(), LayerManager::Weapon()};
        camera.cullingMask = LayerManager::GetAllLayerMask(layers);
        camera.nearClipPlane = 0.01f;
        camera.farClipPlane = 500;
        // The camera stands at z = 5 and is turned 180 degrees about Y, so that it looks back
        // towards the holder near the origin.
        object.transform().SetLocalPosition(Vector3{0, 2.1f, 5});
        object.transform().SetLocalRotation(Quaternion::Euler(Vector3{7.5f, 180, 0}));
        _weaponCfwCam = Handle<GameObject>(object);
    }
    else
        _weaponCfwCam->SetActive(true);
    if (!_selectedCfwCam)
    {
        GameObject& object = gameObject().world().CreateObject("selectedCfwCam");
        Camera& camera = object.AddComponent<Camera>();
        camera.orthographic = true;
        // An orthographic size is half the visible height, so 320 matches the 640 units of the
        // viewport set below and nothing is stretched vertically.
        camera.orthographicSize = 320 * scale;
        camera.transparencySortMode = TransparencySortMode::Orthographic;
        camera.clearFlags = CameraClearFlags::Depth;
        camera.depth = 6;
        camera.cullingMask = LayerManager::GetLayerMask(LayerManager::UI3DFxLayer());
        camera.nearClipPlane = -200;
        camera.farClipPlane = 200;
        // The viewport starts 360 design units below the middle and is 640 high. For a design
        // height of 960, y is (480 - 360) / 960 = 0.125 and the height 640 / 960, about 0.667.
        const float designHeight = Camera::ScreenSize().y / scale;
        camera.rect = ViewportRect{0, (designHeight / 2 - 360) / designHeight, 1, 640 / designHeight};
        // A strip from 360 below the middle to 280 above it has its centre 40 below, hence the
        // shift of the camera.
        object.transform().SetLocalPosition(Vector3{0, -40 * scale, 0});
        object.transform().SetLocalRotation(Quaternion::Euler(Vector3{0, 0, 0}));
        ui::UiCamera& input = object.AddComponent<ui::UiCamera>();
        input.eventType = ui::EventType::UI2D;
        // Input is limited to the one layer this camera draws, so it does not pick up clicks meant
        // for other layers.
        input.eventMask = static_cast<uint32_t>(LayerManager::GetLayerMask(LayerManager::UI3DFxLayer()));
        _selectedCfwCam = Handle<GameObject>(object);
    }
    else
        _selectedCfwCam->SetActive(true);
}

void ExclusiveForgeWindow::DestroyWeaponCamera()
{
    DestroyObject(_weaponCfwCam);
}

void ExclusiveForgeWindow::SetSelectionCameraShown(bool shown)
{
    SetActive(_selectedCfwCam, shown);
}

void ExclusiveForgeWindow::StopFireFx()
{
    if (UI3DFX* fx = _fireFx.Get())
        fx->Stop();
}

void ExclusiveForgeWindow::OnRuleBtnZevClick(const Variant&)
{
    // The view from an earlier opening is passed along, and the one handed back is remembered; a
    // null result leaves the old handle alone. OnRuleCloseZevClick only hides the view, so it can
    // be used again.
    ZevRuleView::ShowRuleView(&gameObject(), _ruleObj.Get(), ZevERuleType::exclusiveForge,
                              WhileAlive(*this,
                                         [this](GameObject* view)
                                         {
                                             if (view)
                                                 _ruleObj = Handle<GameObject>(*view);
                                         }));
}

void ExclusiveForgeWindow::OnRuleCloseZevClick(const Variant&)
{
    SetActive(_ruleObj, false);
}

void ExclusiveForgeWindow::OnCloseBtnZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

// Handlers are registered under plain strings, which the compiler cannot compare with the method
// names, so renaming a method means checking its string by hand. The type is registered under its
// full name, not the alias used in this file.
ZEV_REGISTER_TYPE(ExclusiveForgeZevUIManager)
    .Base<UIManager>()
    .Handler("OnCloseBtnZevClick", &ExclusiveForgeWindow::OnCloseBtnZevClick)
    .Handler("OnRuleBtnZevClick", &ExclusiveForgeWindow::OnRuleBtnZevClick)
    .Handler("OnRuleCloseZevClick", &ExclusiveForgeWindow::OnRuleCloseZevClick)
    .Handler("OnForgeBtnZevClick", &ExclusiveForgeWindow::OnForgeBtnZevClick)
    .Handler("OnFastForgeBtnZevClick", &ExclusiveForgeWindow::OnFastForgeBtnZevClick)
    .Handler("OnForgeCompleteBtnZevClick", &ExclusiveForgeWindow::OnForgeCompleteBtnZevClick)
    .Handler("OnQuenchingBtnZevClick", &ExclusiveForgeWindow::OnQuenchingBtnZevClick)
    .Handler("OnConfirmQuenchingBtnZevClick", &ExclusiveForgeWindow::OnConfirmQuenchingBtnZevClick)
    .Handler("OnAddBtnZevClick", &ExclusiveForgeWindow::OnAddBtnZevClick)
    .Handler("OnReduceBtnZevClick", &ExclusiveForgeWindow::OnReduceBtnZevClick)
    .Handler("OnSweepBtnZevClick", &ExclusiveForgeWindow::OnSweepBtnZevClick)
    .Handler("OnCloseQuenchingMaterialWindowBtnZevClick",
             &ExclusiveForgeWindow::OnCloseQuenchingMaterialWindowBtnZevClick)
    .Handler("OnShadeZevClick", &ExclusiveForgeWindow::OnShadeZevClick);
} // namespace zev

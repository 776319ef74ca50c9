// The detail window's buttons that open the growth pages and other windows for the current general, with
// their unlock gates.
#include "generals/cards/wujiang_detail_actions.h"

#include "api/generals/forge_api.h"
#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "core/format.h"
#include "engine/base/log.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "generals/cards/skill_upgrade_zev_ui_manager.h"
#include "generals/cards/starup_zev_ui_manager.h"
#include "generals/cards/wu_jiang_detail_wu_jiang_list.h"
#include "generals/cards/wujiang_detail_checks.h"
#include "generals/cards/wujiang_detail_pages.h"
#include "protocol/messages/equipment.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/sys_info.h"
#include "protocol/messages/wujiang.h"
#include "ui/widget_setters.h"

namespace zev
{
namespace
{
using Window = wujiangdetailZevUIManager;

using kit::Facade;

const ZevSysInfo* Rules()
{
    const ZevHttpWrapper* facade = Facade();
    return facade && facade->ZevPlayerInfo() ? facade->ZevSysInfo().get() : nullptr;
}

Handle<GameObject> SenderOf(const Variant& sender, GameObject& fallback)
{
    Handle<GameObject> object = sender.AsHandle<GameObject>();
    return object ? object : Handle<GameObject>(fallback);
}

// The refresh handed to every page: the window's own, while it lives.
std::function<void()> PropUpdate(Handle<Window> self)
{
    return [self]
    {
        if (Window* w = self.Get())
            w->ZevPropUpdate();
    };
}

} // namespace

Ref<WuJiangBase> Window::CheckedWuJiang() const
{
    if (const WuJiangDetailWuJiangList* list = wuJiangList.Get())
        if (const auto& checked = list->ZevCheckedValue(); checked)
            return checked;
    const ZevWuJiang* current = Current();
    if (!current || !initResp)
        return nullptr;
    for (const auto& general : initResp->wujiangs)
        if (general && general->name == current->name)
            return general;
    return nullptr;
}

Handle<GameObject> Window::PageParent()
{
    return windows ? windows : Handle<GameObject>(gameObject());
}

bool Window::RefuseLevel(int32_t level, const char* levelKey) const
{
    const ZevHttpWrapper* facade = Facade();
    if (!facade || !facade->ZevPlayerInfo())
        return true;
    if (facade->ZevPlayerInfo()->Level >= level)
        return false;
    CityToast(CityLocFormat(levelKey, level));
    return true;
}

void Window::ZevStarup()
{
    const ZevSysInfo* rules = Rules();
    if (!rules || Refuse(rules->starupLevel, rules->starupLevelId, "starupUnlock", "starupUnlockLevelId"))
        return;
    SetActive(starUpWindows, true);
    if (!initResp || !initResp->detail)
        return;
    StarupZevUIManager::Show(Handle<GameObject>(gameObject()), starUpObj, initResp->detail,
                             Weak(*this, &Window::ZevAfterStarUp), Weak(*this, &Window::ZevOnPanelActive),
                             WhileAlive(*this, [this](Handle<GameObject> page) { starUpObj = page; }));
}

void Window::ZevOnPanelActive(bool active)
{
    SetActive(detailObj, active);
    if (active)
        ZevPropUpdate();
}

void Window::OnBreakupZevClick(const Variant&)
{
    canShowCloth = false;
    ZevWeaponup();
}

void Window::ZevWeaponup()
{
    const ZevSysInfo* rules = Rules();
    if (!rules ||
        Refuse(rules->equipupLevel, rules->equipupLevelId, "wujiangEquipUnlock", "wujiangEquipUnlockLevelId") ||
        !initResp || !initResp->detail)
        return;
    Handle<Window> self(*this);
    const auto& open = DetailPages().weaponUpgrade;
    ZEV_FAIL_NULL(open);
    open(PageParent(), weaponUpObj, initResp->detail, 0, PropUpdate(self), Weak(*this, &Window::ZevAfterWeaponUp),
         Weak(*this, &Window::ZevPlayWujiangBreakUpFx),
         WhileAlive(*this, [this](const Handle<GameObject>& page) { weaponUpObj = page; }));
}

void Window::ZevClickBackground(const Variant&)
{
    if (const GameObject* panel = detailObj.Get(); panel && !panel->activeSelf())
        ZevOnPanelActive(true);
}

void Window::OnEquipupZevClick(const Variant&)
{
    ZevEquipup();
}

void Window::ZevEquipup()
{
    if (!initResp || !initResp->detail)
        return;
    Handle<Window> self(*this);
    // The only page hung under the window itself; it covers the attribute panel.
    const auto& open = DetailPages().equipUpgrade;
    ZEV_FAIL_NULL(open);
    open(Handle<GameObject>(gameObject()), equipUpObj, initResp->detail, 0, PropUpdate(self),
         WhileAlive(*this,
                    [this](const Handle<GameObject>& page)
                    {
                        equipUpObj = page;
                        SetActive(detailObj, false);
                    }));
}

void Window::OnSkillupZevClick(const Variant&)
{
    ZevSkillup();
}

void Window::ZevSkillup()
{
    const ZevSysInfo* rules = Rules();
    if (!rules || Refuse(rules->skillupLevel, rules->skillupLevelId, "skillupUnlock", "skillupUnlockLevelId") ||
        !initResp || !initResp->detail)
        return;
    Handle<Window> self(*this);
    SkillUpgradeZevUIManager::Show(PageParent(), skillUpObj, initResp->detail, 1, PropUpdate(self),
                                   WhileAlive(*this, [this](Handle<GameObject> page) { skillUpObj = page; }));
}

void Window::OnFightSoulZevClick(const Variant&)
{
    ZevClickFightSoul();
}

void Window::ZevClickFightSoul()
{
    const ZevSysInfo* rules = Rules();
    if (!rules ||
        Refuse(rules->unlockFightSoulLevel, rules->unlockFightSoulLevelId, "fightsoulUnlock", "fightsoulUnlockLevelId"))
        return;
    if (!initResp || !initResp->detail)
        return;
    Handle<Window> self(*this);
    const auto& open = DetailPages().fightSoul;
    ZEV_FAIL_NULL(open);
    open(PageParent(), fightSoulObj, initResp->detail, PropUpdate(self),
         WhileAlive(*this, [this](const Handle<GameObject>& page) { fightSoulObj = page; }));
}

void Window::OnSoulBtnZevClick(const Variant& sender)
{
    ZevShowWindowWithOthersHide(SenderOf(sender, gameObject()), Text("ui_win_huntsoul"), Pars::New(), false, nullptr);
}

void Window::OnHorseBtnZevClick(const Variant&)
{
    HorseClick();
}

void Window::HorseClick()
{
    const ZevSysInfo* rules = Rules();
    if (!rules || Refuse(rules->unlockHorseLevel, rules->unlockHorseLevelId, "horseUnlock", "horseUnlockLevelId") ||
        !initResp || !initResp->detail)
        return;
    Handle<Window> self(*this);
    const auto& open = DetailPages().horse;
    ZEV_FAIL_NULL(open);
    open(PageParent(), horseObj, initResp->detail, PropUpdate(self),
         WhileAlive(*this, [this](const Handle<GameObject>& page) { horseObj = page; }));
}

void Window::OnBookBtnZevClick(const Variant&)
{
    const ZevSysInfo* rules = Rules();
    if (!rules || RefuseLevel(rules->unlockBookTechLevel, "BookUnlock") || !initResp || !initResp->detail)
        return;
    Handle<Window> self(*this);
    const auto& open = DetailPages().bookTech;
    ZEV_FAIL_NULL(open);
    open(
        PageParent(), bookTechObj, initResp->detail, PropUpdate(self), [self] { return self.Get() != nullptr; },
        [self](const Handle<GameObject>& page)
        {
            if (Window* w = self.Get())
                w->bookTechObj = page;
        });
}

void Window::OnExclusiveForgeBtnZevClick(const Variant& sender)
{
    ZevHttpWrapper* facade = Facade();
    const ZevSysInfo* rules = Rules();
    if (!rules || RefuseLevel(rules->unlockExclusiveForgeLevel, "exclusiveUnlock") || !Current())
        return;
    const Handle<GameObject> from = SenderOf(sender, gameObject());
    const std::string name = Current()->name.str();
    ZevSendExclusiveForgeReq(*facade, WhileAlive(*this,
                                                 [this, from, name](const Ref<ExclusiveForgeResp>&)
                                                 {
                                                     Pars pars = Pars::New();
                                                     pars.Add(Variant(name));
                                                     ZevTransTo(from, Text("ui_win_ExclusiveForge"), pars, true,
                                                                nullptr);
                                                 }));
}

void Window::OnMagicWeaponBtnZevClick(const Variant& sender)
{
    const ZevHttpWrapper* facade = Facade();
    const ZevSysInfo* rules = Rules();
    if (!rules || RefuseLevel(rules->unLockMagicWeaponLevel, "magicWeaponUnlock") || !Current())
        return;
    // Its refusal names the stage id itself, not the stage's title.
    if (facade->state.CurrentLevelId() < rules->unLockMagicWeaponLevelId)
    {
        CityToast(CityLocFormat("magicWeaponUnlockLevelId", rules->unLockMagicWeaponLevelId));
        return;
    }
    VariantList generals;
    if (initResp)
        for (const auto& general : initResp->wujiangs)
            generals.push_back(Variant::Shared(general));
    Pars pars = Pars::New();
    pars.Add(Variant(Current()->name.str()));
    pars.Add(Variant(std::move(generals)));
    pars.Add(ActionPar(PropUpdate(Handle<Window>(*this))));
    ZevShowWindowWithOthersHide(SenderOf(sender, gameObject()), Text("ui_win_MagicWeapon"), pars, true, nullptr);
}

void Window::OnShowSkillBtnZevClick(const Variant& sender)
{
    const Ref<WuJiangBase> checked = CheckedWuJiang();
    if (!checked)
        return;
    Pars pars = Pars::New();
    pars.Add(Variant(checked->name.str()));
    ZevShowWindowWithOthersHide(SenderOf(sender, gameObject()), Text("ui_win_showskill"), pars, true, nullptr);
}

void Window::OnWujiangInhertBtnZevClick(const Variant& sender)
{
    const ZevHttpWrapper* facade = Facade();
    const ZevSysInfo* rules = Rules();
    if (!rules || Refuse(rules->unlockWujiangInhertLevel, rules->unlockWujiangInhertLevelId, "wujiangInhertUnlock",
                         "wujiangInhertUnlockLevelId"))
        return;
    if (facade->ZevPlayerInfo()->VipLevel < rules->unlockWujiangInhertVIPLv)
    {
        CityToast(CityLocFormat("wujiangInhertUnlockVipLV", rules->unlockWujiangInhertVIPLv));
        return;
    }
    Pars pars = Pars::New();
    if (const Ref<WuJiangBase> checked = CheckedWuJiang())
        pars.Add(Variant::Shared(checked));
    ZevTransTo(SenderOf(sender, gameObject()), Text("ui_win_WuJiangInherit"), pars, true, nullptr);
}

void Window::OnDescendantBtnZevClick(const Variant& sender)
{
    const ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    if (!facade->PlayerFields().ZevIsOpenDescendent)
    {
        CityToast(CityLoc("Descendant_notOpen"));
        return;
    }
    ZevTransTo(SenderOf(sender, gameObject()), Text("ui_win_Descendant"), Pars::New(), false, nullptr);
}

bool Window::ZevShowBreakHint(const Variant&) const
{
    const GameObject* page = weaponUpObj.Get();
    if (!page || !page->activeInHierarchy())
        return false;
    const auto& shows = DetailPages().weaponUpgradeShowsHint;
    return shows && shows(*page);
}

bool Window::ZevShowSkillHint(const Variant&) const
{
    const GameObject* panel = btnWindow.Get();
    return panel && panel->activeInHierarchy();
}

TypeBuilder<Window> WithDetailActions(TypeBuilder<Window> builder)
{
    return std::move(builder)
        .Handler("OnBreakupZevClick", &Window::OnBreakupZevClick)
        .Handler("ZevWeaponup", &Window::ZevWeaponup)
        .Handler("OnEquipupZevClick", &Window::OnEquipupZevClick)
        .Handler("ZevEquipup", &Window::ZevEquipup)
        .Handler("OnSkillupZevClick", &Window::OnSkillupZevClick)
        .Handler("ZevSkillup", &Window::ZevSkillup)
        .Handler("OnFightSoulZevClick", &Window::OnFightSoulZevClick)
        .Handler("ZevClickFightSoul", &Window::ZevClickFightSoul)
        .Handler("OnSoulBtnZevClick", &Window::OnSoulBtnZevClick)
        .Handler("OnHorseBtnZevClick", &Window::OnHorseBtnZevClick)
        .Handler("HorseClick", &Window::HorseClick)
        .Handler("OnBookBtnZevClick", &Window::OnBookBtnZevClick)
        .Handler("OnExclusiveForgeBtnZevClick", &Window::OnExclusiveForgeBtnZevClick)
        .Handler("OnMagicWeaponBtnZevClick", &Window::OnMagicWeaponBtnZevClick)
        .Handler("OnShowSkillBtnZevClick", &Window::OnShowSkillBtnZevClick)
        .Handler("OnWujiangInhertBtnZevClick", &Window::OnWujiangInhertBtnZevClick)
        .Handler("OnDescendantBtnZevClick", &Window::OnDescendantBtnZevClick)
        .Handler("OnBackgroundZevClick", &Window::OnBackgroundZevClick)
        .Handler("ZevClickBackground", &Window::ZevClickBackground)
        .Handler("OnFormationBtnZevClick", &Window::OnFormationBtnZevClick)
        .Handler("OnFavorability_BtnZevClick", &Window::OnFavorability_BtnZevClick)
        .Handler("OnCloseFavorability_BtnZevClick", &Window::OnCloseFavorability_BtnZevClick)
        .Handler("OnGift_BtnZevClick", &Window::OnGift_BtnZevClick)
        .Handler("OnSworn_BtnZevClick", &Window::OnSworn_BtnZevClick)
        .Handler("OnSureSworn_BtnZevClick", &Window::OnSureSworn_BtnZevClick)
        .Handler("OnCancelSworn_BtnZevClick", &Window::OnCancelSworn_BtnZevClick)
        .Handler("OnLockWuJiangZevClick", &Window::OnLockWuJiangZevClick)
        .Handler("OnKillUpBtnZevClick", &Window::OnKillUpBtnZevClick)
        .Handler("OnKillCloseZevClick", &Window::OnKillCloseZevClick)
        .Handler("OnKillStretchZevClick", &Window::OnKillStretchZevClick)
        .Handler("OnKillUpDetailBtnZevClick", &Window::OnKillUpDetailBtnZevClick)
        .Handler("OnCloseWujiangkillDetailZevClick", &Window::OnCloseWujiangkillDetailZevClick);
}
} // namespace zev

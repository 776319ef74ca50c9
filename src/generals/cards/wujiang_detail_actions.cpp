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
using WujiangDetailWindow = wujiangdetailZevUIManager;

using kit::Facade;

// Returns null until the player info is there too, even if the rules have already arrived. Callers
// rely on this: after a non-null result they use the facade and its player info without further
// checks. The pointer belongs to the facade, so use it within the click and do not store it.
const ZevSysInfo* Rules()
{
    const ZevHttpWrapper* facade = Facade();
    return facade && facade->ZevPlayerInfo() ? facade->ZevSysInfo().get() : nullptr;
}

// A click may come without an object, for example when a handler is called with an empty Variant;
// the window's own object then stands in as the origin of the transition.
Handle<GameObject> SenderOf(const Variant& sender, GameObject& fallback)
{
    Handle<GameObject> object = sender.AsHandle<GameObject>();
    return object ? object : Handle<GameObject>(fallback);
}

} // namespace

// Prefers the general checked in the list. Without one it searches the opening reply for the entry
// with the current general's name, because Current() gives the detail record while callers need
// the list's base record. The result is null when neither is found.
Ref<WuJiangBase> WujiangDetailWindow::CheckedWuJiang() const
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

// Pages hang under the windows node if the window has one, otherwise under the window itself.
Handle<GameObject> WujiangDetailWindow::PageParent()
{
    return windows ? windows : Handle<GameObject>(gameObject());
}

// True means refused, so callers leave on it. Reaching the level is enough: with a gate of 30,
// level 29 gets the text with 30 filled in and level 30 passes. Missing player info also refuses,
// but without a text.
bool WujiangDetailWindow::RefuseLevel(int32_t level, const char* levelKey) const
{
    const ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade, true);
    if (!facade->ZevPlayerInfo())
        return true;
    if (facade->ZevPlayerInfo()->Level >= level)
        return false;
    kit::ToastText(kit::LocFormat(levelKey, level));
    return true;
}

void WujiangDetailWindow::ZevStarup()
{
    // The null test must stay in front of Refuse, whose arguments read from rules. The other gated
    // buttons rely on the same short-circuit.
    const ZevSysInfo* rules = Rules();
    if (!rules || Refuse(rules->starupLevel, rules->starupLevelId, "starupUnlock", "starupUnlockLevelId"))
        return;
    SetActive(starUpWindows, true);
    if (!initResp || !initResp->detail)
        return;
    // The handle of the page from an earlier opening is passed in, and the last callback stores
    // the page that is now in use, so the next click can hand it over again. The other pages are
    // opened by the same scheme. The callbacks are bound to the window's life, as a page may
    // report back later.
    StarupZevUIManager::Show(Handle<GameObject>(gameObject()), starUpObj, initResp->detail,
                             Weak(*this, &WujiangDetailWindow::ZevAfterStarUp),
                             Weak(*this, &WujiangDetailWindow::ZevOnPanelActive),
                             WhileAlive(*this, [this](Handle<GameObject> page) { starUpObj = page; }));
}

// Star-up reports through this whether the detail panel should be visible. On the way back the
// attributes are refreshed, since the page may have changed them.
void WujiangDetailWindow::ZevOnPanelActive(bool active)
{
    SetActive(detailObj, active);
    if (active)
        ZevPropUpdate();
}

void WujiangDetailWindow::OnBreakupZevClick(const Variant&)
{
    // The flag is cleared only on the button's path; code that calls ZevWeaponup directly leaves
    // it as it is.
    canShowCloth = false;
    ZevWeaponup();
}

// Opens the weapon page behind its unlock gate. The gate comes before the check for the detail
// record, so a player below the level gets the refusal text even while the record is not there.
void WujiangDetailWindow::ZevWeaponup()
{
    const ZevSysInfo* rules = Rules();
    if (!rules ||
        Refuse(rules->equipupLevel, rules->equipupLevelId, "wujiangEquipUnlock", "wujiangEquipUnlockLevelId") ||
        !initResp || !initResp->detail)
        return;
    // The page is opened through a function held in DetailPages, which must have been set before
    // the first click; an empty entry ends the call here.
    const auto& open = DetailPages().weaponUpgrade;
    ZEV_FAIL_NULL(open);
    open(PageParent(), weaponUpObj, initResp->detail, 0, Weak(*this, &WujiangDetailWindow::ZevPropUpdate),
         Weak(*this, &WujiangDetailWindow::ZevAfterWeaponUp),
         Weak(*this, &WujiangDetailWindow::ZevPlayWujiangBreakUpFx),
         WhileAlive(*this, [this](const Handle<GameObject>& page) { weaponUpObj = page; }));
}

void WujiangDetailWindow::ZevClickBackground(const Variant&)
{
    // Acts only while the detail panel is hidden. Otherwise every click on the background would
    // refresh the attributes for nothing.
    if (const GameObject* panel = detailObj.Get(); panel && !panel->activeSelf())
        ZevOnPanelActive(true);
}

void WujiangDetailWindow::OnEquipupZevClick(const Variant&)
{
    ZevEquipup();
}

// Has no unlock gate, unlike the weapon, skill and horse pages; only the detail record is
// required.
void WujiangDetailWindow::ZevEquipup()
{
    if (!initResp || !initResp->detail)
        return;
    // The only page hung under the window itself; it covers the attribute panel.
    const auto& open = DetailPages().equipUpgrade;
    ZEV_FAIL_NULL(open);
    open(Handle<GameObject>(gameObject()), equipUpObj, initResp->detail, 0,
         Weak(*this, &WujiangDetailWindow::ZevPropUpdate),
         WhileAlive(*this,
                    [this](const Handle<GameObject>& page)
                    {
                        // The detail panel is hidden only once the page is handed over, so it
                        // stays visible if no page comes. ZevClickBackground can bring it back.
                        equipUpObj = page;
                        SetActive(detailObj, false);
                    }));
}

void WujiangDetailWindow::OnSkillupZevClick(const Variant&)
{
    ZevSkillup();
}

// Calls the skill page directly instead of through DetailPages, but keeps the same order: gate
// first, then the detail record.
void WujiangDetailWindow::ZevSkillup()
{
    const ZevSysInfo* rules = Rules();
    if (!rules || Refuse(rules->skillupLevel, rules->skillupLevelId, "skillupUnlock", "skillupUnlockLevelId") ||
        !initResp || !initResp->detail)
        return;
    SkillUpgradeZevUIManager::Show(PageParent(), skillUpObj, initResp->detail, 1,
                                   Weak(*this, &WujiangDetailWindow::ZevPropUpdate),
                                   WhileAlive(*this, [this](Handle<GameObject> page) { skillUpObj = page; }));
}

void WujiangDetailWindow::OnFightSoulZevClick(const Variant&)
{
    ZevClickFightSoul();
}

// Kept apart from the click handler and registered under its own name, so that the page can also
// be opened without a sender.
void WujiangDetailWindow::ZevClickFightSoul()
{
    const ZevSysInfo* rules = Rules();
    if (!rules ||
        Refuse(rules->unlockFightSoulLevel, rules->unlockFightSoulLevelId, "fightsoulUnlock", "fightsoulUnlockLevelId"))
        return;
    if (!initResp || !initResp->detail)
        return;
    const auto& open = DetailPages().fightSoul;
    ZEV_FAIL_NULL(open);
    open(PageParent(), fightSoulObj, initResp->detail, Weak(*this, &WujiangDetailWindow::ZevPropUpdate),
         WhileAlive(*this, [this](const Handle<GameObject>& page) { fightSoulObj = page; }));
}

void WujiangDetailWindow::OnSoulBtnZevClick(const Variant& sender)
{
    // Opens with empty parameters and no gate, so the target window learns nothing about the
    // current general.
    ZevShowWindowWithOthersHide(SenderOf(sender, gameObject()), Text("ui_win_huntsoul"), Pars::New(), false, nullptr);
}

void WujiangDetailWindow::OnHorseBtnZevClick(const Variant&)
{
    HorseClick();
}

// Opens the horse page; the attributes are refreshed through the callback that the page receives.
void WujiangDetailWindow::HorseClick()
{
    const ZevSysInfo* rules = Rules();
    if (!rules || Refuse(rules->unlockHorseLevel, rules->unlockHorseLevelId, "horseUnlock", "horseUnlockLevelId") ||
        !initResp || !initResp->detail)
        return;
    const auto& open = DetailPages().horse;
    ZEV_FAIL_NULL(open);
    open(PageParent(), horseObj, initResp->detail, Weak(*this, &WujiangDetailWindow::ZevPropUpdate),
         WhileAlive(*this, [this](const Handle<GameObject>& page) { horseObj = page; }));
}

// Gated by player level alone, with no stage condition, hence RefuseLevel instead of Refuse.
void WujiangDetailWindow::OnBookBtnZevClick(const Variant&)
{
    const ZevSysInfo* rules = Rules();
    if (!rules || RefuseLevel(rules->unlockBookTechLevel, "BookUnlock") || !initResp || !initResp->detail)
        return;
    const auto& open = DetailPages().bookTech;
    ZEV_FAIL_NULL(open);
    // Besides the refresh and the page callback, this page takes a function that answers true; its
    // wrapper ties that answer to the window's life.
    open(PageParent(), bookTechObj, initResp->detail, Weak(*this, &WujiangDetailWindow::ZevPropUpdate),
         WhileAlive(*this, [] { return true; }),
         WhileAlive(*this, [this](const Handle<GameObject>& page) { bookTechObj = page; }));
}

// Opens the forge window only when the server has replied. The reply's content is not read here;
// its arrival is the signal.
void WujiangDetailWindow::OnExclusiveForgeBtnZevClick(const Variant& sender)
{
    ZevHttpWrapper* facade = Facade();
    const ZevSysInfo* rules = Rules();
    if (!rules || RefuseLevel(rules->unlockExclusiveForgeLevel, "exclusiveUnlock") || !Current())
        return;
    // Origin and name are copied before the request, because the player may have switched to
    // another general by the time the reply arrives. The window then opens for the general that
    // was clicked.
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

// Checks the player level first and the stage second, so a player who lacks both sees only the
// level text. Without a current general nothing opens.
void WujiangDetailWindow::OnMagicWeaponBtnZevClick(const Variant& sender)
{
    const ZevHttpWrapper* facade = Facade();
    const ZevSysInfo* rules = Rules();
    if (!rules || RefuseLevel(rules->unLockMagicWeaponLevel, "magicWeaponUnlock") || !Current())
        return;
    // Its refusal names the stage id itself, not the stage's title.
    if (facade->CurrentLevelId() < rules->unLockMagicWeaponLevelId)
    {
        kit::ToastText(kit::LocFormat("magicWeaponUnlockLevelId", rules->unLockMagicWeaponLevelId));
        return;
    }
    // Hands over the generals of the opening reply as shared records, not copies. Without that
    // reply the list is empty and the window still opens.
    VariantList generals;
    if (initResp)
        for (const auto& general : initResp->wujiangs)
            generals.push_back(Variant::Shared(general));
    Pars pars = Pars::New();
    // The order is the contract with the target window: name, then generals, then the refresh to
    // call after a change.
    pars.Add(Variant(Current()->name.str()));
    pars.Add(Variant(std::move(generals)));
    pars.Add(ActionPar(Weak(*this, &WujiangDetailWindow::ZevPropUpdate)));
    ZevShowWindowWithOthersHide(SenderOf(sender, gameObject()), Text("ui_win_MagicWeapon"), pars, true, nullptr);
}

// Works on the checked general and passes on only its name; if none can be determined, the click
// has no effect.
void WujiangDetailWindow::OnShowSkillBtnZevClick(const Variant& sender)
{
    const Ref<WuJiangBase> checked = CheckedWuJiang();
    if (!checked)
        return;
    Pars pars = Pars::New();
    pars.Add(Variant(checked->name.str()));
    ZevShowWindowWithOthersHide(SenderOf(sender, gameObject()), Text("ui_win_showskill"), pars, true, nullptr);
}

// Three conditions apply in turn: player level and stage through Refuse, then the VIP level. The
// first one that fails shows its text and ends the click.
void WujiangDetailWindow::OnWujiangInhertBtnZevClick(const Variant& sender)
{
    const ZevHttpWrapper* facade = Facade();
    const ZevSysInfo* rules = Rules();
    if (!rules || Refuse(rules->unlockWujiangInhertLevel, rules->unlockWujiangInhertLevelId, "wujiangInhertUnlock",
                         "wujiangInhertUnlockLevelId"))
        return;
    // The player info needs no null check here because Rules() returned a value. The required VIP
    // level itself is enough: with 3 required, 2 is refused and 3 passes.
    if (facade->ZevPlayerInfo()->VipLevel < rules->unlockWujiangInhertVIPLv)
    {
        kit::ToastText(kit::LocFormat("wujiangInhertUnlockVipLV", rules->unlockWujiangInhertVIPLv));
        return;
    }
    // The general is an optional preselection; without one the window opens with empty parameters.
    Pars pars = Pars::New();
    if (const Ref<WuJiangBase> checked = CheckedWuJiang())
        pars.Add(Variant::Shared(checked));
    ZevTransTo(SenderOf(sender, gameObject()), Text("ui_win_WuJiangInherit"), pars, true, nullptr);
}

// The gate is a flag among the player fields, not a level from the rules. Rules() is therefore not
// called, and the facade needs its own null check.
void WujiangDetailWindow::OnDescendantBtnZevClick(const Variant& sender)
{
    const ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    if (!facade->PlayerFields().ZevIsOpenDescendent)
    {
        kit::Toast("Descendant_notOpen");
        return;
    }
    ZevTransTo(SenderOf(sender, gameObject()), Text("ui_win_Descendant"), Pars::New(), false, nullptr);
}

// Asks the weapon page whether its hint should show, but only while the page is really visible.
// activeInHierarchy also counts a page as closed when a parent hides it. Without a registered
// function the answer is false.
bool WujiangDetailWindow::ZevShowBreakHint(const Variant&) const
{
    const GameObject* page = weaponUpObj.Get();
    if (!page || !page->activeInHierarchy())
        return false;
    const auto& shows = DetailPages().weaponUpgradeShowsHint;
    return shows && shows(*page);
}

// Needs no question to a page: the hint shows whenever the button panel is visible, parents
// included.
bool WujiangDetailWindow::ZevShowSkillHint(const Variant&) const
{
    const GameObject* panel = btnWindow.Get();
    return panel && panel->activeInHierarchy();
}

// Adds the window's click handlers to a type registration begun by the caller. The builder is
// taken by value and moved through the chain, so the caller must continue with the returned one.
// Some actions are registered twice, as a click handler with a sender and as a plain method
// without one. The strings are independent of the method names, so renaming a method must not
// change its string unless the users of that string change too.
TypeBuilder<WujiangDetailWindow> WithDetailActions(TypeBuilder<WujiangDetailWindow> builder)
{
    return std::move(builder)
        .Handler("OnBreakupZevClick", &WujiangDetailWindow::OnBreakupZevClick)
        .Handler("ZevWeaponup", &WujiangDetailWindow::ZevWeaponup)
        .Handler("OnEquipupZevClick", &WujiangDetailWindow::OnEquipupZevClick)
        .Handler("ZevEquipup", &WujiangDetailWindow::ZevEquipup)
        .Handler("OnSkillupZevClick", &WujiangDetailWindow::OnSkillupZevClick)
        .Handler("ZevSkillup", &WujiangDetailWindow::ZevSkillup)
        .Handler("OnFightSoulZevClick", &WujiangDetailWindow::OnFightSoulZevClick)
        .Handler("ZevClickFightSoul", &WujiangDetailWindow::ZevClickFightSoul)
        .Handler("OnSoulBtnZevClick", &WujiangDetailWindow::OnSoulBtnZevClick)
        .Handler("OnHorseBtnZevClick", &WujiangDetailWindow::OnHorseBtnZevClick)
        .Handler("HorseClick", &WujiangDetailWindow::HorseClick)
        .Handler("OnBookBtnZevClick", &WujiangDetailWindow::OnBookBtnZevClick)
        .Handler("OnExclusiveForgeBtnZevClick", &WujiangDetailWindow::OnExclusiveForgeBtnZevClick)
        .Handler("OnMagicWeaponBtnZevClick", &WujiangDetailWindow::OnMagicWeaponBtnZevClick)
        .Handler("OnShowSkillBtnZevClick", &WujiangDetailWindow::OnShowSkillBtnZevClick)
        .Handler("OnWujiangInhertBtnZevClick", &WujiangDetailWindow::OnWujiangInhertBtnZevClick)
        .Handler("OnDescendantBtnZevClick", &WujiangDetailWindow::OnDescendantBtnZevClick)
        .Handler("OnBackgroundZevClick", &WujiangDetailWindow::OnBackgroundZevClick)
        .Handler("ZevClickBackground", &WujiangDetailWindow::ZevClickBackground)
        .Handler("OnFormationBtnZevClick", &WujiangDetailWindow::OnFormationBtnZevClick)
        .Handler("OnFavorability_BtnZevClick", &WujiangDetailWindow::OnFavorability_BtnZevClick)
        .Handler("OnCloseFavorability_BtnZevClick", &WujiangDetailWindow::OnCloseFavorability_BtnZevClick)
        .Handler("OnGift_BtnZevClick", &WujiangDetailWindow::OnGift_BtnZevClick)
        .Handler("OnSworn_BtnZevClick", &WujiangDetailWindow::OnSworn_BtnZevClick)
        .Handler("OnSureSworn_BtnZevClick", &WujiangDetailWindow::OnSureSworn_BtnZevClick)
        .Handler("OnCancelSworn_BtnZevClick", &WujiangDetailWindow::OnCancelSworn_BtnZevClick)
        .Handler("OnLockWuJiangZevClick", &WujiangDetailWindow::OnLockWuJiangZevClick)
        .Handler("OnKillUpBtnZevClick", &WujiangDetailWindow::OnKillUpBtnZevClick)
        .Handler("OnKillCloseZevClick", &WujiangDetailWindow::OnKillCloseZevClick)
        .Handler("OnKillStretchZevClick", &WujiangDetailWindow::OnKillStretchZevClick)
        .Handler("OnKillUpDetailBtnZevClick", &WujiangDetailWindow::OnKillUpDetailBtnZevClick)
        .Handler("OnCloseWujiangkillDetailZevClick", &WujiangDetailWindow::OnCloseWujiangkillDetailZevClick);
}
} // namespace zev

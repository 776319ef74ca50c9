/*
 * Runs the fight-soul page of one general. Opening or changing the general binds the five cells to
 * the general's entries and sets the caption of the one-key button. A click on a cell opens the
 * devour screen or toasts the level it needs, and the button sends an equip or unload request.
 * Both ways end in ZevDoOnUpdate, which redraws from the general record the page holds. Callbacks
 * that can arrive late are bound weakly to the page.
 */
#include "generals/recruit/fightsoul_zev_ui_manager.h"

#include "api/generals/fight_soul_api.h"
#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "core/format.h"
#include "engine/base/weak.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "generals/cards/page_widgets.h"
#include "generals/cards/wujiang_detail_pages.h"
#include "generals/cards/wujiangdetail_zev_ui_manager.h"
#include "generals/recruit/zev_fight_soul_script_item.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/sys_info.h"
#include "ui/ui_controller.h"

#include <utility>

namespace zev
{
using page_widgets::Attach;
using page_widgets::ClickAt;
using page_widgets::LabelAt;
using page_widgets::ObjectAt;
using FightSoulPage = fightsoulZevUIManager;

namespace
{
using kit::Facade;

// Without a facade or player info the level counts as 0, which leaves any position with a positive
// unlock level closed.
int32_t PlayerLevel()
{
    const ZevHttpWrapper* facade = Facade();
    return facade && facade->ZevPlayerInfo() ? facade->ZevPlayerInfo()->Level : 0;
}
} // namespace

// Position 4 and any number outside 0 to 3 share the last level, so callers have to keep to 0 to
// Positions - 1 themselves.
int32_t FightSoulPage::UnlockLevel(const ZevSysInfo& rules, int32_t pos)
{
    switch (pos)
    {
    case 0:
        return rules.fightSoul0Level;
    case 1:
        return rules.fightSoul1Level;
    case 2:
        return rules.fightSoul2Level;
    case 3:
        return rules.fightSoul3Level;
    default:
        return rules.fightSoul4Level;
    }
}

int32_t FightSoulPage::CountUnlocked()
{
    const ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade, 0);
    if (!facade->ZevSysInfo())
        return 0;
    const int32_t level = PlayerLevel();
    // Each position is tested by itself, so the levels need not ascend. With levels 10 to 50, a
    // player of level 35 gets 3.
    int32_t count = 0;
    for (int32_t pos = 0; pos < Positions; ++pos)
        if (level >= UnlockLevel(*facade->ZevSysInfo(), pos))
            ++count;
    return count;
}

void FightSoulPage::Show(const Handle<GameObject>& parent, const Handle<GameObject>& obj, const Ref<ZevWuJiang>& wuJ,
                         std::function<void()> update, std::function<void(Handle<GameObject>)> cacheObj)
{
    WuJiangDetailUIBase<FightSoulPage>::Show(
        parent, obj, TemplateName,
        [wuJ, update = std::move(update), cacheObj = std::move(cacheObj)](FightSoulPage& page)
        {
            // The depth must be set before the page's Show below, which derives the panel depths
            // from it. Without a detail window above, the page keeps the depth it had.
            if (auto* detail = page.gameObject().GetComponentInParent<wujiangdetailZevUIManager>(true))
                page.depth = detail->depth;
            page.Show(wuJ, update, -1);
            // Hands the page object to the caller, who can pass it in as obj the next time.
            if (cacheObj)
                cacheObj(Handle<GameObject>(page.gameObject()));
        });
}

void FightSoulPage::ChangeWuJiang(const Handle<GameObject>& obj, const Ref<ZevWuJiang>& wuJ)
{
    WuJiangDetailUIBase<FightSoulPage>::ChangeWuJiang(obj, wuJ);
}

void FightSoulPage::Awake()
{
    // The widgets are fetched by index from the object's lists, so the order in the template is
    // part of the contract: label 0, objects 0 to 4, clicks 1 and 2.
    WuJiangDetailPage::Awake();
    const GameObject& o = gameObject();
    equipBtnL = LabelAt(o, 0);
    for (int32_t i = 0; i < Positions; ++i)
        fightSoulItems[i] = Attach<ZevFightSoulScriptItem>(ObjectAt(o, i));
    equipBtnZevClick = ClickAt(o, 1);
    onClickClose = ClickAt(o, 2);
    unlockedCount = CountUnlocked();
    ZevcheckEquipBtnStatus();
}

void FightSoulPage::Show(const Ref<ZevWuJiang>& wuJ, std::function<void()> update, int32_t)
{
    // The handlers are assigned, not added, so showing a reused page again does not make one click
    // fire twice.
    if (OnClickWrapper* button = equipBtnZevClick.Get())
        button->onClick = WhileAlive(*this, [this](Handle<GameObject>) { OnEquipBtnZevClick(); });
    if (OnClickWrapper* close = onClickClose.Get())
        close->onClick = WhileAlive(*this, [this](Handle<GameObject> sender) { OnCloseBtnZevClick(Variant(sender)); });
    // The base call sets the general, which the caption check below needs. The sub-type argument
    // is ignored; the base gets -1 each time.
    WuJiangDetailPage::Show(wuJ, std::move(update), -1);
    ZevcheckEquipBtnStatus();
    // The success panel lies one step above the main one: a window depth of 100 gives 119 and 120.
    if (ui::Panel* main = panel.Get())
        main->depth = depth + 19;
    if (ui::Panel* success = successPanel.Get())
        success->depth = depth + 20;
}

void FightSoulPage::ChangeWuJiang(const Ref<ZevWuJiang>& wuJ)
{
    WuJiangDetailPage::ChangeWuJiang(wuJ);
    ZevcheckEquipBtnStatus();
}

void FightSoulPage::ZevLoadValue()
{
    WuJiangDetailPage::ZevLoadValue();
    ZevLoadFightSoul();
}

// Binds all five cells on every call, also those without an entry, so that a cell whose soul was
// taken off does not keep its old content.
void FightSoulPage::ZevLoadFightSoul()
{
    const ZevHttpWrapper* facade = Facade();
    if (!wuJiang || !facade || !facade->ZevSysInfo())
        return;
    const ZevFightSoulScriptItem::ClickAction click = Weak(*this, &FightSoulPage::ZevDoFightSoulClick);
    for (int32_t pos = 0; pos < Positions; ++pos)
    {
        Ref<FightSoul> found;
        // The entries may come in any order and may hold nulls. The first one with the right
        // position wins; with none, the cell is bound to a null soul.
        if (wuJiang->fightSouls)
            for (const auto& soul : wuJiang->fightSouls)
                if (soul && soul->pos == pos)
                {
                    found = soul;
                    break;
                }
        if (ZevFightSoulScriptItem* cell = fightSoulItems[pos].Get())
            cell->ZevBindValue(click, found, pos, UnlockLevel(*facade->ZevSysInfo(), pos));
    }
}

// Compares counts, not positions, and an entry without a soul counts too. Three entries at level
// 35 match three open positions; at level 45 a fourth is open and the answer turns to false. The
// level is read afresh because it can rise while the page lives.
bool FightSoulPage::AllOpenPositionsListed()
{
    unlockedCount = CountUnlocked();
    const int32_t listed = wuJiang && wuJiang->fightSouls ? static_cast<int32_t>(wuJiang->fightSouls.Count()) : 0;
    return listed == unlockedCount;
}

void FightSoulPage::ZevcheckEquipBtnStatus()
{
    if (!wuJiang)
        return;
    SetText(equipBtnL, kit::Loc(AllOpenPositionsListed() ? "fightsoul_yijianunload" : "fightsoul_yijianequip"));
}

void FightSoulPage::ZevDoFightSoulClick(const Ref<FightSoul>&, int32_t pos, int32_t unLockLevel)
{
    // The player's level is read at the click, while the unlock level is the one the cell was
    // bound with.
    if (PlayerLevel() < unLockLevel)
    {
        kit::ToastText(kit::LocFormat("UnLockLevel", FormatArg(unLockLevel)));
        return;
    }
    UIController* controller = UIController::instance();
    if (!controller || !wuJiang)
        return;
    UIController::Pars pars = UIController::Pars::New();
    pars.Add(Variant::Shared(wuJiang));
    pars.Add(Variant(pos));
    // The screen gets the page's refresh as a weak action, so a change made there reaches the
    // cells, the detail and the caption, and nothing happens once the page is gone.
    pars.Add(ActionPar(Weak(*this, &FightSoulPage::ZevDoOnUpdate)));
    controller->ShowWindow(Handle<GameObject>(gameObject()), Text(EatSoulWindow), pars, true, nullptr);
}

void FightSoulPage::ZevDoOnUpdate()
{
    ZevLoadFightSoul();
    // Show may be given no update function, so it can be empty here.
    if (onPropUpdate)
        onPropUpdate();
    ZevcheckEquipBtnStatus();
}

void FightSoulPage::OnEquipBtnZevClick()
{
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    if (!wuJiang)
        return;
    // Decided once, before sending, so the reply is handled by the request that went out even if
    // the level changes meanwhile.
    const bool unload = AllOpenPositionsListed();
    const auto done = WhileAlive(*this,
                                 [this, unload](bool ok)
                                 {
                                     if (ok)
                                     {
                                         // Nothing is taken from the reply here: the refresh reads
                                         // wuJiang again, so that record must already hold the new
                                         // entries when done runs.
                                         ZevDoOnUpdate();
                                         return;
                                     }
                                     if (unload)
                                         kit::Toast("unLoadFightSoulError");
                                 });
    if (unload)
        ZevunloadFightSoulOne(*facade, wuJiang->name, done, nullptr);
    else
        ZevequipFightSoulOne(*facade, wuJiang->name, done, nullptr);
}

ZEV_REGISTER_TYPE(fightsoulZevUIManager);
// The constant exists only to run the lambda at static initialisation, which sets this page as the
// detail window's fight-soul opener.
[[maybe_unused]] const bool fightSoulOpensFromDetail = []
{
    DetailPages().fightSoul = [](auto&&... args)
    { fightsoulZevUIManager::Show(std::forward<decltype(args)>(args)...); };
    return true;
}();
} // namespace zev

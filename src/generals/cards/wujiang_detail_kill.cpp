// The detail window's battle-spirit level-up and its result panel, and the loading of the battle-spirit page.
#include "api/generals/generals_api.h"
#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "core/format.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/ui/label.h"
#include "gamedata/tables/general_tables.h"
#include "generals/cards/wujiang_detail_checks.h"
#include "generals/cards/wujiangdetail_zev_ui_manager.h"
#include "generals/cards/wujiangkill_zev_ui_manager.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/sys_info.h"
#include "protocol/messages/wujiang.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/widget_setters.h"

namespace zev
{
namespace
{
using WujiangDetailWindow = wujiangdetailZevUIManager;

// Asks for the object's own active flag, not whether its parents are shown; an unset or gone
// object counts as hidden.
bool IsKillShown(const Handle<GameObject>& object)
{
    const GameObject* o = object.Get();
    return o && o->activeSelf();
}

// An unset or gone label reads as empty text, so ZevSetVal can append to it without a check of its
// own.
std::string LabelText(const Handle<ui::Label>& label)
{
    const ui::Label* l = label.Get();
    return l ? l->text() : std::string();
}
} // namespace

// Hands the page the current general together with two callbacks into this window, one to refresh
// its figures and one for the add button. It does nothing until the page is bound and the first
// reply with a general has arrived.
void WujiangDetailWindow::ZevLoadKillPage()
{
    wujiangkillZevUIManager* page = wujiangkillUIManager.Get();
    if (!page || !initResp || !initResp->detail)
        return;
    page->ZevLoadValue(initResp->detail, Weak(*this, &WujiangDetailWindow::ZevPropUpdate),
                       Weak(*this, &WujiangDetailWindow::OnAddZevClick));
}

void WujiangDetailWindow::OnKillUpDetailBtnZevClick(const Variant&)
{
    SetActive(killTblObj, !IsKillShown(killTblObj));
    // The flag is read again after the toggle, so the page loads only on the tap that opens it;
    // the tap that closes it loads nothing.
    if (IsKillShown(killTblObj))
        ZevLoadKillPage();
}

void WujiangDetailWindow::OnCloseWujiangkillDetailZevClick(const Variant&)
{
    SetActive(killTblObj, false);
}

bool WujiangDetailWindow::ZevHasKillItem() const
{
    const ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade, false);
    const WuJiangDetailChecks checks(facade->WuJiangSource());
    // One held potion of any kind is enough. Neither its count nor its worth is weighed against
    // the cost.
    for (const auto& potion : ZevgetWuJiangKillYaoShuiItems(*facade))
        if (potion && checks.IsHeld(potion->name))
            return true;
    return false;
}

void WujiangDetailWindow::ZevSetVal(int32_t val, const char* desp, int32_t& count)
{
    if (val < 1)
        return;
    ++count;
    const Handle<ui::Label>& label = count % 2 == 1 ? killAddVal1 : killAddVal2;
    SetText(label, LabelText(label) + Format("{0} +{1}", {FormatArg(kit::Loc(desp)), FormatArg(val)}) + "\n");
}

void WujiangDetailWindow::OnKillUpBtnZevClick(const Variant&)
{
    ZevHttpWrapper* facade = kit::Facade();
    const ZevWuJiang* wuJiang = Current();
    ZEV_FAIL_NULL(facade);
    if (!wuJiang || !facade->ZevSysInfo())
        return;
    // Copied before the request, because the reply compares it with the general's level at that
    // time.
    const int32_t beforLevel = wuJiang->killLevel;
    if (wuJiang->killLevel >= facade->ZevSysInfo()->maxKillLevel)
    {
        kit::Toast("wujiangKillLevelMax");
        return;
    }
    // Held potions let the request go short of points: the server spends them.
    const Ref<ZevKillDetail> next = wuJiang->NextKillDetail(facade->WuJiangSource());
    // With 30 points against a cost of 50 and no potion the tap ends here. A missing next step
    // counts as a cost of 0.
    if (!ZevHasKillItem() && wuJiang->killNum < (next ? next->killNum : 0))
    {
        kit::Toast("wujiangKillNotEnough");
        return;
    }
    oldFightVal = wuJiang->GetFight(facade->WuJiangSource());
    // The reply captures this local copy, so the "before" figure stays that of this tap even if
    // the member changes meanwhile.
    const int64_t oldKillFightVal = oldFightVal;
    ZevUpgradeWuJiangKillLevel(
        *facade, wuJiang->name,
        WhileAlive(*this,
                   [this, beforLevel, oldKillFightVal](const Ref<ZevUpgradeWuJiangKillResp>& resp)
                   {
                       const ZevHttpWrapper* f = kit::Facade();
                       ZEV_FAIL_NULL(f);
                       if (!resp || !Current())
                           return;
                       ZevPropUpdate();
                       // Fetched only after ZevPropUpdate, so the texts below read the general as
                       // it stands after that refresh.
                       const ZevWuJiang& general = *Current();
                       SetText(killDesp, Format(kit::Loc("wujiangdetailkilldesp"),
                                                {FormatArg(ZevDropHelper::ZevDropTitle(general.name)),
                                                 FormatArg(WuJiangKillTbl::getTitle(general.killLevel, true))}));
                       // ZevSetVal appends, so without this clearing the gains of the previous
                       // level-up would stay above the new ones.
                       SetText(killAddVal1, "");
                       SetText(killAddVal2, "");
                       int32_t count = 0;
                       ZevSetVal(resp->life, "life", count);
                       ZevSetVal(resp->hurt, "hurt", count);
                       ZevSetVal(resp->normalDefense, "normalDefense", count);
                       ZevSetVal(resp->magicDefense, "magicDefense", count);
                       ZevSetVal(resp->hitRate, "hitRate", count);
                       ZevSetVal(resp->dodge, "dodge", count);
                       ZevSetVal(resp->crit, "crit", count);
                       SetText(killBeforFight, std::to_string(oldKillFightVal));
                       SetText(killAfterFight, std::to_string(general.GetFight(f->WuJiangSource())));
                       // The show needs both a higher level and the server's success. Going from 3
                       // to 4 with success starts it; staying at 3 only updates the texts and the
                       // page.
                       if (beforLevel < general.killLevel && resp->success)
                           StartRoutine("ShowKillLevelUp", ShowKillLevelUp(Handle<WujiangDetailWindow>(*this)));
                       ZevLoadKillPage();
                   }),
        nullptr);
}

void WujiangDetailWindow::OnKillCloseZevClick(const Variant&)
{
    SetActive(killPanel, false);
    showKillUpFinished = true;
}

// Has the same effect as OnKillCloseZevClick; keep the two alike, so that either way out hides the
// panel and sets showKillUpFinished.
void WujiangDetailWindow::OnKillStretchZevClick(const Variant&)
{
    SetActive(killPanel, false);
    showKillUpFinished = true;
}
} // namespace zev

// The detail window's formation change, favourability and gifts, swearing brotherhood and the lock.
#include "api/generals/equipment_api.h"
#include "api/generals/formation_api.h"
#include "api/generals/generals_api.h"
#include "api/social/sworn_api.h"
#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "core/format.h"
#include "engine/base/log.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "generals/cards/wu_jiang_detail_wu_jiang_list.h"
#include "generals/cards/wujiang_detail_pages.h"
#include "generals/cards/wujiangdetail_zev_ui_manager.h"
#include "protocol/messages/bonds.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/horses.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/wujiang.h"
#include "ui/template_containers.h"
#include "ui/widget_setters.h"

#include <functional>
#include <memory>
#include <utility>

namespace zev
{
namespace
{
using WujiangDetailWindow = wujiangdetailZevUIManager;
// The formation window's callbacks as its parameters carry them (Variant::Shared of a shared function); the
// formation folder sits above the cards, so the types are spelled here.
using FormationFightAction = std::function<void(const VariantList&)>;
using FormationUpdateAction = std::function<void()>;

using kit::Facade;

// Reads the object's own flag, not its parents'; an empty or dead handle counts as not shown.
bool IsSocialShown(const Handle<GameObject>& object)
{
    const GameObject* o = object.Get();
    return o && o->activeSelf();
}

// A window is opened from the object that was pressed; when the sender carries no live object,
// such as an empty Variant, the fallback takes its place.
Handle<GameObject> SocialSender(const Variant& sender, GameObject& fallback)
{
    Handle<GameObject> object = sender.AsHandle<GameObject>();
    return object ? object : Handle<GameObject>(fallback);
}

// Label i of a panel's label list.
ui::Label* PanelLabel(const Handle<GameObject>& panel, std::size_t i)
{
    // Each link may be missing: the panel, its label container, the index or the label itself. All
    // of them end in nullptr, so callers need a single check.
    const GameObject* object = panel.Get();
    const auto* labels = object ? object->GetComponent<UILabelContainer>() : nullptr;
    return labels && i < labels->labels.size() ? labels->labels[i].Get() : nullptr;
}

// A missing label is skipped silently, so a template with fewer labels still shows the rest of its
// texts.
void SetPanelLabel(const Handle<GameObject>& panel, std::size_t i, const Text& text)
{
    if (ui::Label* label = PanelLabel(panel, i))
        label->SetText(text.str());
}

// Turns a list Variant into texts, keeping order and duplicates. Any other kind, including an
// empty Variant, gives an empty list and never null.
List<Text> Names(const Variant& value)
{
    List<Text> names = List<Text>::New();
    if (value.kind() == Variant::Kind::List)
        for (const Variant& name : value.AsList())
            names.Add(Text(name.AsString()));
    return names;
}
} // namespace

// Opens the formation window with two ways back into this one: confirm leads to
// ZevChangeFormation, the one-key arrangement to OptimizeFormationFinished. Both are bound weakly,
// because the formation window holds them and may outlast this window.
void WujiangDetailWindow::OnFormationBtnZevClick(const Variant& sender)
{
    const ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    auto confirm = std::make_shared<FormationFightAction>(Weak(*this, &WujiangDetailWindow::ZevChangeFormation));
    auto optimised =
        std::make_shared<FormationUpdateAction>(Weak(*this, &WujiangDetailWindow::OptimizeFormationFinished));
    // The parameters are read by position: formation, confirm callback, button caption, two empty
    // slots, arrangement callback. The empty slots keep the last one at index 5 and cannot be
    // dropped.
    Pars pars = Pars::New();
    pars.Add(Variant::Shared(BattleFormation(*facade)));
    pars.Add(Variant::Shared(confirm));
    pars.Add(Variant(kit::Loc("sure")));
    pars.Add(Variant());
    pars.Add(Variant());
    pars.Add(Variant::Shared(optimised));
    ZevShowWindow(SocialSender(sender, gameObject()), Text("ui_win_pveformation"), pars, true, nullptr);
}

// Takes the confirmed choice as names[0], the generals, and names[1], the skills; a missing entry
// becomes an empty list. Either outcome goes back to this window, but only a success reloads it.
void WujiangDetailWindow::ZevChangeFormation(const std::vector<Variant>& names)
{
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    const List<Text> wuJiangs = Names(names.empty() ? Variant() : names[0]);
    const List<Text> skills = Names(names.size() > 1 ? names[1] : Variant());
    // The qualifier is needed: inside this member the plain name would find the member itself and
    // not the free function that sends the request.
    zev::ZevChangeFormation(*facade, wuJiangs, skills,
                            WhileAlive(*this,
                                       [this]
                                       {
                                           // Read when the reply arrives, not when the request is
                                           // sent, and before ZevReturnBack, so the reload asks
                                           // for the general checked at that moment. With none
                                           // checked the name is empty.
                                           const Ref<WuJiangBase> checked = CheckedWuJiang();
                                           const Text name = checked ? checked->name : Text("");
                                           ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
                                           // The bare this is enough here, because ReloadDetail
                                           // calls the function only from inside its own
                                           // WhileAlive guard.
                                           ReloadDetail(name, [this](const ZevWuJiangInitResp& resp)
                                                        { ZevLoadWuJiangs(resp.wujiangs, resp.detail->name); });
                                       }),
                            WhileAlive(*this, [this] { ZevReturnBack(Handle<GameObject>(gameObject()), nullptr); }));
}

// Fetches the window's data again for one general and hands it to shown. The formation change and
// the one-key arrangement share it and differ only in what they redraw. A failed request has no
// handler, so the old data stays.
void WujiangDetailWindow::ReloadDetail(const Text& name, std::function<void(const ZevWuJiangInitResp&)> shown)
{
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    ZevLoadInitWuJiangDetail(*facade, name,
                             WhileAlive(*this,
                                        [this, shown = std::move(shown)](const Ref<ZevWuJiangInitResp>& resp)
                                        {
                                            // Dropping a reply without a detail here is what lets
                                            // the shown callbacks use resp.detail unchecked.
                                            if (!resp || !resp->detail)
                                                return;
                                            // Stored before shown runs, so the redraw already
                                            // finds the new data in initResp.
                                            initResp = resp;
                                            shown(*resp);
                                        }),
                             nullptr);
}

// Works in sequence: update the horses, notify the horse page, then reload the generals. The
// content of the horse reply is not read here; its arrival only starts the next step.
void WujiangDetailWindow::OptimizeFormationFinished()
{
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    ZevUpdateHorses(*facade,
                    WhileAlive(*this,
                               [this](const Ref<ZevInitHorseResp>&)
                               {
                                   // The facade was there when the request went out but may be
                                   // gone by the reply; leaving here avoids the failure report in
                                   // ReloadDetail.
                                   if (!Facade())
                                       return;
                                   // Both are needed: the horse page must exist and must have
                                   // registered its callback, as calling an empty function would
                                   // throw.
                                   if (horseObj && DetailPages().needUpdateHorse)
                                       DetailPages().needUpdateHorse(true);
                                   const Ref<WuJiangBase> checked = CheckedWuJiang();
                                   ReloadDetail(checked ? checked->name : Text(""),
                                                [this](const ZevWuJiangInitResp& resp)
                                                {
                                                    // The existing list is refreshed in place here,
                                                    // while a formation change goes through
                                                    // ZevLoadWuJiangs. The detail below is loaded even
                                                    // when the list is gone.
                                                    if (WuJiangDetailWuJiangList* list = wuJiangList.Get())
                                                    {
                                                        list->UpdateList(resp.wujiangs, 0, false);
                                                        list->Reposition();
                                                    }
                                                    ZevLoadDetail(resp.detail);
                                                });
                               }),
                    nullptr);
}

// Opens one of two panels: the oath once favour has reached its maximum, otherwise the gift panel
// with the current progress. At 100 of 100 the oath appears, at 40 of 100 the gifts. A general
// without favour data opens neither.
void WujiangDetailWindow::OnFavorability_BtnZevClick(const Variant&)
{
    const ZevWuJiang* wuJiang = Current();
    if (!wuJiang || !wuJiang->favorInfo)
        return;
    const ZevFavorInfo& favor = *wuJiang->favorInfo;
    // Zero selects the male texts, any other value the female ones.
    const bool female = favor.sex != 0;
    if (favor.curDegree >= favor.maxDegree)
    {
        SetActive(Sworn_Panel, true);
        const Text title = ResTableFullNameWrapper::GetItem(Text("actor"), wuJiang->name, Text("title"));
        SetPanelLabel(Sworn_Panel, 0, kit::LocFormat(female ? "SwornDesp_Female" : "SwornDesp_Male", title));
        SetPanelLabel(Sworn_Panel, 1, kit::Loc(female ? "SwornTitle_Female" : "SwornTitle_Male"));
        return;
    }
    SetActive(Favorability_panel, true);
    // Gifts left come first, the limit second: with 1 of 3 given the text receives 2 and 3.
    SetPanelLabel(Favorability_panel, 0,
                  Format(kit::Loc("BeforeSwornGift_Count"),
                         {FormatArg(favor.maxGiftCount - favor.curGiftCount), FormatArg(favor.maxGiftCount)}));
    SetPanelLabel(Favorability_panel, 1, kit::Loc(female ? "BeforeMarried_Max" : "BeforeSworn_Max"));
    // The slider copies the fill of the favourability sprite instead of dividing again, so the two
    // agree; the sprite must therefore have been filled before the panel opens.
    if (ui::Slider* slider = Favorability_Slider.Get())
        if (const ui::Sprite* fill = degreeOfFavorability_Sprite.Get())
            slider->SetValue(fill->fillAmount());
}

void WujiangDetailWindow::OnCloseFavorability_BtnZevClick(const Variant&)
{
    SetActive(Favorability_panel, false);
}

void WujiangDetailWindow::OnGift_BtnZevClick(const Variant& sender)
{
    const ZevWuJiang* wuJiang = Current();
    if (!wuJiang || !wuJiang->favorInfo)
        return;
    // The limit is checked before the window opens, so a general with 3 of 3 gifts given gets a
    // toast and no window.
    if (wuJiang->favorInfo->curGiftCount >= wuJiang->favorInfo->maxGiftCount)
    {
        kit::Toast("BeforeSwornGift_NoCount");
        return;
    }
    // Held as a shared std::function of exactly this signature, since it travels inside a Variant
    // and the receiver has to name the same type to get it back.
    auto onGift = std::make_shared<std::function<void(const Ref<UseGiftResp>&)>>(
        Weak(*this, &WujiangDetailWindow::ZevUpdateSwornInfo));
    Pars pars = Pars::New();
    pars.Add(Variant(wuJiang->name.str()));
    pars.Add(Variant::Shared(onGift));
    ZevShowWindow(SocialSender(sender, gameObject()), Text("ui_win_GiftGiving"), pars, true,
                  WhileAlive(*this, [this] { SetActive(Favorability_panel, false); }));
}

// Redraws the favourability line alone; initResp is left as it is, unlike after the oath.
void WujiangDetailWindow::ZevUpdateSwornInfo(const Ref<UseGiftResp>& resp)
{
    if (resp && resp->detail)
        ZevloadFavorability(resp->detail);
}

void WujiangDetailWindow::OnCancelSworn_BtnZevClick(const Variant&)
{
    if (IsSocialShown(Sworn_Panel))
        SetActive(Sworn_Panel, false);
}

// The panel closes before anything is sent or checked, so it is gone even when no request follows.
// A failed request has no handler and changes nothing further.
void WujiangDetailWindow::OnSureSworn_BtnZevClick(const Variant&)
{
    if (IsSocialShown(Sworn_Panel))
        SetActive(Sworn_Panel, false);
    ZevHttpWrapper* facade = Facade();
    const ZevWuJiang* wuJiang = Current();
    ZEV_FAIL_NULL(facade);
    if (!wuJiang)
        return;
    GoToSworn(*facade, wuJiang->name, Weak(*this, &WujiangDetailWindow::OnSwornReply), nullptr);
}

// Needs both the general in the reply and a loaded initResp; without either it logs and leaves the
// window untouched, so no half of the reply is applied.
void WujiangDetailWindow::OnSwornReply(const Ref<SwornResp>& resp)
{
    if (!resp || !resp->detail || !initResp)
    {
        LogWarning("wujiangdetailZevUIManager: the sworn reply carries no general; nothing changes");
        return;
    }
    initResp->detail = resp->detail;
    // A reply without a team bonus keeps the one already held. Otherwise the values are copied
    // into the window's own object, created on first use, so the bonus does not share the reply's
    // object.
    if (resp->swornTeamAddValue)
    {
        if (!bonus.swornTeamAddValue)
            bonus.swornTeamAddValue = MakeRef<SwornTeamAddValue>();
        bonus.swornTeamAddValue->CopyFrom(resp->swornTeamAddValue);
    }
    // The redraws follow the two assignments above, so they work from the new general and bonus;
    // the animation starts last.
    ZevShowFightAdd();
    ZevLoadDetail(initResp->detail);
    ZevloadFavorability(initResp->detail);
    StartRoutine("ShowAni", ShowAni(Handle<WujiangDetailWindow>(*this)));
}

// The question asked follows the lock state of the checked list entry, while the request names the
// general on display. Cancelling has no callback and so does nothing.
void WujiangDetailWindow::OnLockWuJiangZevClick(const Variant&)
{
    const Ref<WuJiangBase> checked = CheckedWuJiang();
    if (!checked || !Current())
        return;
    // Copied now and captured by value, so the request concerns the general that was on display
    // when the question appeared, even if the selection changes before the answer.
    const Text name = Current()->name;
    ZevShowAlertView(kit::Loc("tip"), kit::Loc(checked->isLocked ? "unlockWuJiang_Tips" : "lockWuJiang_Tips"),
                     kit::Loc("cancel"), nullptr, kit::Loc("sure"),
                     WhileAlive(*this,
                                [this, name]
                                {
                                    // Fetched again on confirmation, because the alert may stay
                                    // open for any length of time. The alert and the later reply
                                    // each outlive this call, hence a WhileAlive guard for both.
                                    ZevHttpWrapper* facade = Facade();
                                    ZEV_FAIL_NULL(facade);
                                    ZevLockWuJiang(*facade, name,
                                                   WhileAlive(*this, [this](const Ref<ZevLockWuJiangResp>& resp)
                                                              { OnLockReply(resp); }),
                                                   nullptr);
                                }),
                     false);
}

// A refusal ends silently, and a success without a general is only logged. Otherwise the listed
// entry is updated first, then the mark and the toast, which do not need the general to be listed.
void WujiangDetailWindow::OnLockReply(const Ref<ZevLockWuJiangResp>& resp)
{
    if (!resp || !resp->success)
        return;
    if (!resp->wuJiang)
    {
        LogWarning("wujiangdetailZevUIManager: the lock reply carries no general; nothing changes");
        return;
    }
    if (initResp)
        for (const auto& general : initResp->wujiangs)
            if (general && general->name == resp->wuJiang->name)
            {
                // Copying into the listed object keeps its identity, so other holders of that
                // reference see the new state; when the reply already is that object there is
                // nothing to copy.
                if (general != resp->wuJiang)
                    general->CopyFrom(resp->wuJiang);
                if (WuJiangDetailWuJiangList* list = wuJiangList.Get())
                    list->ZevUpdateValue(general);
                break;
            }
    // The state comes from the reply and is not toggled locally, so mark and toast show what the
    // server decided.
    const bool locked = resp->wuJiang->isLocked;
    if (ui::Sprite* sprite = lockSprite.Get())
        sprite->spriteName = locked ? "ui_sz_bangdingzhanghao" : "ui_sz_bangdingzhanghao_1";
    kit::Toast(locked ? "lockWuJiangSuccess" : "unlockWuJiangSuccess");
}
} // namespace zev

// The inventory screen's horse page: combining pieces, decomposing horses one by one or by grade, and the
// custom-talent horse of a gift box.
#include "api/city/inventory_api.h"
#include "api/generals/equipment_api.h"
#include "api/generals/generals_windows_api.h"
#include "api/generals/horse_bag_api.h"
#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "city/inventory/package_replies.h"
#include "city/inventory/package_window_state.h"
#include "city/inventory/package_zev_ui_manager.h"
#include "city/inventory/zev_horse_package_list.h"
#include "city/inventory/zev_package_left_info_prop.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/ui/toggle.h"
#include "protocol/messages/horses.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/sys_info.h"
#include "ui/controls/ui_page_table.h"
#include "ui/widget_setters.h"

#include <algorithm>

namespace zev
{
namespace
{
bool IsOn(const Handle<ui::Toggle>& toggle)
{
    const ui::Toggle* t = toggle.Get();
    return t && t->value();
}

// The test for batch decomposition: not awakened, still level 1 with no experience, and of exactly
// the given star. A level 1 horse with 3 experience is already left out.
bool IsCandidate(const Ref<ZevHorseBase>& horse, int32_t star)
{
    return horse && !horse->isAwake && horse->level == 1 && horse->curExp == 0 && horse->star == star;
}

} // namespace

// Goes through the tab table when the window has one; without it the page change is called
// directly.
void packageZevUIManager::ZevClickHorsePage()
{
    if (UIPageTable* table = pageTable.Get())
        table->Check(PackageWindowState::HorsePage, false);
    else
        ZevOnPageChanged(PackageWindowState::HorsePage);
}

// Fetches horses and pieces from the server into the shared state. The reply writes to this
// window, so it is wrapped in WhileAlive and dropped once the window is gone. A null reply leaves
// initedHorse unset and the lists as they were.
void packageZevUIManager::ZevGetHorseInfo()
{
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    ZevCheckHorse(*facade, WhileAlive(*this,
                                      [this](const Ref<ZevCheckHorseResp>& reply)
                                      {
                                          if (!reply)
                                              return;
                                          initedHorse = true;
                                          // An absent list is stored as an empty one, and
                                          // ZevUpdateHorseValue runs only after both lists are in
                                          // place.
                                          state->horses =
                                              reply->horses ? reply->horses : List<Ref<ZevHorseBase>>::New();
                                          state->horseSouls =
                                              reply->horseSouls ? reply->horseSouls : List<Ref<ZevHorseSoul>>::New();
                                          state->ZevUpdateHorseValue();
                                      }));
}

void packageZevUIManager::OnHorseItemZevClick(const Ref<ZevHorsePackageItem>& item)
{
    // The selection is stored first, since the combine and decompose buttons act on
    // state->currentHorse. A null item clears it and is passed on to the left panel as kind 9, as
    // pieces are; the grid's check mark moves only for an entry with a name.
    state->currentHorse = item;
    if (ZevPackageLeftInfoProp* panel = state->leftInfo.Get())
        panel->BindHorseValue(item, item && item->isHorse ? 8 : 9);
    if (ZevHorsePackageList* grid = horsePackageContentList.Get(); grid && item && !item->horseName.IsNullOrEmpty())
        grid->SetZevCheckedValue(item);
}

void packageZevUIManager::ResetToggle()
{
    for (const Handle<ui::Toggle>* toggle : {&greenHorseToggle, &blueHorseToggle, &purpleHorseToggle})
        if (ui::Toggle* t = toggle->Get())
            t->Set(false, false);
}

void packageZevUIManager::OncompoundZevClick(const Variant&)
{
    const Ref<ZevHorsePackageItem> item = state->currentHorse;
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    // Only a stack of pieces can be combined, and only when it is large enough: 9 of 10 sends
    // nothing, 10 of 10 sends the request.
    if (!item || item->isHorse || item->count < item->needCount)
        return;
    auto req = MakeRef<ZevHorseCompoundReq>();
    req->horseName = item->horseName;
    // The reply handler gets the shared state and the request instead of the window, so it does
    // not need the window to be alive when the answer comes.
    const Ref<PackageWindowState> s = state;
    ZevHorseCompound(*facade, req->horseName,
                     [s, req](const Ref<ZevHorseCompoundResp>& reply)
                     { PackageReplies::OnHorseCompound(s, req, reply); });
}

void packageZevUIManager::OndecomposeZevClick(const Variant&)
{
    const Ref<ZevHorsePackageItem> item = state->currentHorse;
    if (!item || !item->isHorse)
        return;
    // Horses below star 5 go straight to the preview; from star 5 on the player has to confirm an
    // alert first, and the preview is then its callback.
    if (item->star < 5)
    {
        ShowDecomposePreview();
        return;
    }
    ZevShowAlertView(kit::Loc("tip"), kit::Loc("orangeHorseDecompose_tips"), kit::Loc("cancel"), nullptr,
                     kit::Loc("sure"), Weak(*this, &packageZevUIManager::ShowDecomposePreview), false);
}

// Opens the confirmation panel at once and asks the server what the decomposition would yield;
// nothing is decomposed yet. The selection is read when this runs, so after the alert it is the
// horse selected at that moment.
void packageZevUIManager::ShowDecomposePreview()
{
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    if (!state->currentHorse)
        return;
    SetActive(sureDecompose, true);
    auto req = MakeRef<ZevHorseDecomposeReq>();
    req->horseId = state->currentHorse->horseId;
    const Ref<PackageWindowState> s = state;
    ZevHorseDecomposeReward(*facade, req->horseId,
                            [s](const Ref<ZevHorseDecomposeResp>& reply)
                            { PackageReplies::OnDecomposePreview(s, reply); });
}

void packageZevUIManager::OnSureDecomposeBtnZevClick(const Variant&)
{
    SetActive(sureDecompose, false);
    OnSureDecomposeZevClick();
}

// Sends the real decomposition for the horse selected now, not for the one the preview was asked
// for. A piece stack or an empty selection sends nothing.
void packageZevUIManager::OnSureDecomposeZevClick()
{
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    if (!state->currentHorse || !state->currentHorse->isHorse)
        return;
    auto req = MakeRef<ZevHorseDecomposeReq>();
    req->horseId = state->currentHorse->horseId;
    const Ref<PackageWindowState> s = state;
    ZevHorseDecompose(*facade, req->horseId,
                      [s, req](const Ref<ZevHorseDecomposeResp>& reply)
                      { PackageReplies::OnDecompose(s, req, reply); });
}

void packageZevUIManager::OnCloseDecomposeBtnZevClick(const Variant&)
{
    SetActive(sureDecompose, false);
}

void packageZevUIManager::OnBatchDecomposeZevClick(const Variant&)
{
    // The grade toggles are cleared on each opening, so a choice from an earlier visit is not
    // applied unseen.
    ResetToggle();
    SetActive(chooseDecompose, true);
}

void packageZevUIManager::OnCloseChooseBtnZevClick(const Variant&)
{
    SetActive(chooseDecompose, false);
}

// Returns the chosen grades that have at least one horse to decompose. With green and purple on, a
// plain star 2 horse and a star 4 horse at level 2 give {2}. Before the horses are loaded the
// result is empty.
List<int32_t> packageZevUIManager::BatchHorseTypes() const
{
    auto types = List<int32_t>::New();
    const std::pair<const Handle<ui::Toggle>*, int32_t> grades[] = {
        {&greenHorseToggle, 2}, {&blueHorseToggle, 3}, {&purpleHorseToggle, 4}};
    for (const auto& grade : grades)
    {
        const int32_t star = grade.second;
        if (!IsOn(*grade.first) || !state->horses)
            continue;
        const auto& horses = *state->horses;
        if (std::any_of(horses.begin(), horses.end(),
                        [star](const Ref<ZevHorseBase>& horse) { return IsCandidate(horse, star); }))
            types.Add(star);
    }
    return types;
}

void packageZevUIManager::OnSureBatchDecomposeZevClick(const Variant&)
{
    // Two refusals have their own messages: no grade chosen here, and below, grades chosen but
    // without a matching horse.
    if (!IsOn(greenHorseToggle) && !IsOn(blueHorseToggle) && !IsOn(purpleHorseToggle))
    {
        kit::Toast("horsepackage_choosehorsetips_1");
        return;
    }
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    auto req = MakeRef<ZevBatchHorseDecomposeReq>();
    req->horseType = BatchHorseTypes();
    state->allWuJiangNames = GetAllWuJiangNames(*facade);
    if (req->horseType.Count() == 0)
    {
        kit::Toast("horsepackage_nohorsedecompose");
        return;
    }
    const Ref<PackageWindowState> s = state;
    // The names gathered for this request go to the reply handler together with the state. The
    // request itself carries grades, not horse ids.
    const List<Text> names = state->allWuJiangNames;
    ZevHorseDecomposeBatch(*facade, std::move(req),
                           [s, names](const Ref<ZevBatchHorseDecomposeResp>& reply)
                           { PackageReplies::OnBatchDecompose(s, names, reply); });
}

void packageZevUIManager::OnReceiveHorseTalentBtnZevClick(const Variant&)
{
    // The button works as a switch: while the talent panel is open, a press closes it and sends
    // nothing.
    if (isInReceiveHorseTalent)
    {
        SetActive(horseTalentPanel, false);
        isInReceiveHorseTalent = false;
        return;
    }
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    if (!state->currentItem)
        return;
    // Missing system or player info counts as 0. Reaching the unlock level is enough: with 30
    // required, level 29 gets the message and level 30 goes on.
    const int32_t unlock = facade->ZevSysInfo() ? facade->ZevSysInfo()->unlockTalentPlayerLevel : 0;
    const int32_t level = facade->ZevPlayerInfo() ? facade->ZevPlayerInfo()->Level : 0;
    if (level < unlock)
    {
        kit::ToastText(kit::LocFormat("canNotCustomTalentTips", unlock));
        return;
    }
    ZevGetCustomHorseTalent(*facade, state->currentItem->itemId,
                            WhileAlive(*this,
                                       [this](const Ref<ZevHorseTalentCustomGetResp>& reply)
                                       {
                                           if (!reply || !reply->success)
                                               return;
                                           // Set only after a successful reply, so after a failure
                                           // the next press sends a new request instead of closing
                                           // the panel.
                                           isInReceiveHorseTalent = true;
                                           if (state->showHorseTalent)
                                               state->showHorseTalent(reply->horse, true);
                                           state->ZevUpdateCurrentItem();
                                           state->ZevUpdateAllList();
                                           // The new horse is added only to a list that was
                                           // already fetched. Before that, the first fetch
                                           // replaces the whole list anyway.
                                           if (initedHorse && reply->horseBase)
                                               state->horses.Add(reply->horseBase);
                                       }),
                            nullptr);
}

void packageZevUIManager::OnCloseHorseTalentBtnZevClick(const Variant&)
{
    // The flag is cleared together with the panel; otherwise the next press of the receive button
    // would only close a panel that is already hidden.
    isInReceiveHorseTalent = false;
    SetActive(horseTalentPanel, false);
}
} // namespace zev

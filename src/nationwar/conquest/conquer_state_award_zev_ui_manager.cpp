/*
 * Shows one state's rewards and its cities' rewards for one difficulty, and claims them. The
 * opening parameters are stored in members, and ZevLoadValue draws everything from them, on
 * opening and again after a successful claim. Presses on the state button and on the city rows
 * decide by status: 2 claims, 3 is already received, and 0 or 1 leads to a toast or back to the
 * map. A claim's reply is merged into the player's data, shown in a popup and then put in place of
 * the stored awards. On the way back, the map is reached once this window has closed.
 */
#include "nationwar/conquest/conquer_state_award_zev_ui_manager.h"

#include "api/city/inventory_api.h"
#include "api/generals/generals_api.h"
#include "api/nationwar/conquer_api.h"
#include "api/zev_http_wrapper.h"
#include "boot/gen_sdk_helper.h"
#include "city/city_hooks.h"
#include "city/kit/cached_open.h"
#include "city/kit/window_kit.h"
#include "city/services/services_widgets.h"
#include "core/fail.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "nationwar/conquest/conquer_zev_ui_manager.h"
#include "nationwar/conquest/zev_conquer_state_award_item.h"
#include "nationwar/conquest/zev_conquer_state_award_list.h"
#include "nationwar/conquest/zev_conquer_state_award_prop.h"
#include "protocol/messages/nation_war_conquest.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/shared_records.h"
#include "ui/items/zev_button_helper.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"
#include "ui/widget_setters.h"
#include "ui/zev_loading.h"

#include <string>
#include <utility>
#include <vector>

namespace zev
{
using ConquerStateAwardWindow = ConquerStateAwardZevUIManager;

namespace
{

// The statuses form a list parallel to the city awards. Where it is null or too short the city
// counts as locked: with four awards and two statuses, index 2 gives 0.
int32_t StatusAt(const ZevDifficultyStateAward& entry, std::size_t i)
{
    return !entry.cityAwardsCanGet.IsNull() && i < entry.cityAwardsCanGet.Count() ? entry.cityAwardsCanGet[i] : 0;
}

/// The map under the popups, once it is the current window again.
ConquerZevUIManager* CurrentMap()
{
    // The cast gives null when another kind of window is current, so callers must check the result
    // before using the map.
    const UIController* controller = UIController::instance();
    return controller ? dynamic_cast<ConquerZevUIManager*>(controller->uiManager.Get()) : nullptr;
}
} // namespace

void ConquerStateAwardWindow::ZevInitOther()
{
    ShowShadow = true;
    ShowWindowAni = true;
    BackWindowAni = true;
    GameObject& root = gameObject();
    if (GameObject* host = services::ObjectAt(root, 0).Get())
    {
        auto* list = host->GetComponent<ZevConquerStateAwardList>();
        StateAwardScrollList =
            Handle<ZevConquerStateAwardList>(list ? *list : host->AddComponent<ZevConquerStateAwardList>());
    }
    // Object 0 of the template holds the list, so the reward cells start at 1: slot 0 is object 1,
    // and so on. A slot missing from the template leaves an empty handle, which ZevLoadValue
    // skips.
    for (std::size_t i = 0; i < StateSlots; ++i)
        if (GameObject* slot = services::ObjectAt(root, 1 + i).Get())
        {
            auto* cell = slot->GetComponent<ZevConquerStateAwardItem>();
            stateAwards[i] =
                Handle<ZevConquerStateAwardItem>(cell ? *cell : slot->AddComponent<ZevConquerStateAwardItem>());
        }
    if (ui::Button* button = services::At(root, &UIButtonContainer::buttons, 0).Get())
        stateBtn = Handle<GameObject>(button->gameObject());
    state_label = services::LabelAt(root, 0);
    title_label = services::LabelAt(root, 1);
    difficulty = services::LabelAt(root, 2);
    // The list gets a weak callback, so it holds no claim on the window's life.
    if (ZevConquerStateAwardList* list = StateAwardScrollList.Get())
        list->SetOnBtnZevClick(Weak(*this, &ConquerStateAwardWindow::OnCityAwardZevClick));
}

void ConquerStateAwardWindow::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    // Parameters are read by position, and each may be missing at the end. A missing difficulty
    // becomes 0, and a missing callback simply means that no refresh follows the closing.
    const std::size_t count = pars ? pars.Count() : 0;
    state = count > 0 ? pars[0].AsShared<ZevStateDso>() : nullptr;
    statePassAwardInfo = count > 1 ? pars[1].AsShared<ZevRespStatePassAwardInfo>() : nullptr;
    refresh = count > 2 ? ConquerZevUIManager::ParRefresh(pars[2]) : nullptr;
    currentDifficultAward = count > 3 ? pars[3].AsInt() : 0;
    // From here on state and statePassAwardInfo are not null; the drawing, the presses and the
    // closing all use them without a check.
    if (!state)
        state = MakeRef<ZevStateDso>();
    if (!statePassAwardInfo)
        statePassAwardInfo = MakeRef<ZevRespStatePassAwardInfo>();
    std::vector<std::string> assets;
    ZevAddAsset(assets, Text("ui_item_ConquerStateAward"));
    // The row template is handed over for caching together with ZevLoadValue, as the city rows are
    // built from it.
    kit::CacheThenBind(*this, std::move(assets), &ConquerStateAwardWindow::ZevLoadValue, std::move(onFinished));
}

void ConquerStateAwardWindow::ZevDoAfterEnable()
{
    // A click beside the window closes it like the button does. The shadow is shared, so the
    // callback is bound to this window's life.
    if (ZevShadow* shadow = ZevShadow::instance())
        shadow->BindBackgroundClickAction(
            WhileAlive(*this, [this](Handle<GameObject> sender) { OncloseZevClick(Variant(sender)); }));
}

void ConquerStateAwardWindow::ZevLoadValue()
{
    // Cleared before the search because this also runs after a claim. If the new list had no entry
    // for the difficulty, the old entry would otherwise stay on display.
    currentDifficultStateAward = nullptr;
    if (!statePassAwardInfo->difficultyStateAwards.IsNull())
        for (const Ref<ZevDifficultyStateAward>& entry : statePassAwardInfo->difficultyStateAwards)
            if (entry && entry->difficulty == currentDifficultAward)
            {
                currentDifficultStateAward = entry;
                break;
            }
    const Text stateName = ResTableFullNameWrapper::GetItem(Text(ConquerZevUIManager::StateTbl),
                                                            Text(std::to_string(state->stateSid)), Text("stateName"));
    SetText(title_label, kit::LocFormat("conquerState_Pass", {FormatArg(stateName)}));
    const std::string difficultyKey = "conquerDifficult_" + std::to_string(currentDifficultAward);
    SetText(difficulty, kit::Loc(difficultyKey.c_str()));

    const ZevDifficultyStateAward* entry = currentDifficultStateAward.get();
    // Without an entry the status is 0, which leads through the default case to the locked text
    // and a disabled button.
    const int32_t status = entry ? entry->stateAwardCanGet : 0;
    // This reads currentDifficultStateAward, so it must come after the search above.
    stateItems = GetStateRewardItem();
    // All cells are bound, also those past the last reward, which get null and become empty.
    // Rewards beyond the last cell are not shown. The flag marks the rewards as received and is
    // true for status 3.
    for (std::size_t i = 0; i < StateSlots; ++i)
        if (ZevConquerStateAwardItem* cell = stateAwards[i].Get())
            cell->ZevBindValue(i < stateItems.Count() ? stateItems[i] : nullptr, status == 3);
    switch (status)
    {
    case 2:
        SetText(state_label, kit::Loc("conquerReward_CanReceive"));
        break;
    case 1:
        SetText(state_label, kit::Loc("conquerReward_state"));
        break;
    case 3:
        SetText(state_label, kit::Loc("conquerReward_received"));
        break;
    default:
        SetText(state_label, kit::Loc("conquerReward_Locked"));
        break;
    }
    // Only the state's own status counts here. The button stays enabled while a city's reward is
    // still waiting, and the press then explains the refusal.
    ZevButtonHelper::ZevSetButtonEnabledOrange(stateBtn.Get(), status == 2, false);

    auto rows = List<Ref<ZevCityAwardItem>>::New();
    // Award and status are paired by index into one row, so the press handler later gets both
    // together and need not look the city up again.
    if (entry && !entry->cityAwards.IsNull())
        for (std::size_t i = 0; i < entry->cityAwards.Count(); ++i)
        {
            auto row = MakeRef<ZevCityAwardItem>();
            row->cityAward = entry->cityAwards[i];
            row->status = StatusAt(*entry, i);
            rows.Add(row);
        }
    if (ZevConquerStateAwardList* list = StateAwardScrollList.Get())
    {
        list->UpdateList(rows, 0, false);
        list->Reposition();
    }
}

// The result follows currentDifficultStateAward and so changes with the next ZevLoadValue. Without
// an entry or a state award it is an empty list, not null.
List<Ref<ZevRewardItem>> ConquerStateAwardWindow::GetStateRewardItem() const
{
    const ZevDifficultyStateAward* entry = currentDifficultStateAward.get();
    if (!entry || !entry->stateAward)
        return List<Ref<ZevRewardItem>>::New();
    return ZevConquerRewardsOf(entry->stateAward->awardId, entry->stateAward->num);
}

List<Ref<ZevRewardItem>> ConquerStateAwardWindow::GetCityRewardItem(const Ref<ZevCityAward>& cityAward)
{
    return cityAward ? ZevConquerRewardsOf(cityAward->awardId, cityAward->num) : List<Ref<ZevRewardItem>>::New();
}

// The status is worked out as in ZevLoadValue, so the press and the drawn text agree. Status 2 can
// only come from an existing entry, which is why that case uses entry without a check.
void ConquerStateAwardWindow::OnStateRewardClick(const Variant&)
{
    const ZevDifficultyStateAward* entry = currentDifficultStateAward.get();
    const int32_t status = entry ? entry->stateAwardCanGet : 0;
    switch (status)
    {
    case 2:
        // One claimable city is enough to stop the state's claim. With city statuses 3, 2, 3, 3
        // the loop ends at index 1 with a toast, and nothing is sent.
        for (std::size_t i = 0; entry->cityAwards && i < entry->cityAwards.Count(); ++i)
            if (StatusAt(*entry, i) == 2)
            {
                // The cities' rewards go first.
                kit::Toast("conquerReward_GetAwardAll");
                return;
            }
        // A null city with id 0 asks for the state's own reward, and the reply handler picks the
        // popup's content by the same null.
        ZevReceiveAward(currentDifficultAward, state->stateSid, nullptr, 0);
        break;
    case 1:
        kit::Toast("conquerReward_Passall");
        break;
    case 3:
        kit::Toast("conquerReward_received");
        break;
    default:
        kit::Toast("conquerReward_CurLocked");
        break;
    }
}

void ConquerStateAwardWindow::OnCityAwardZevClick(const Ref<ZevCityAwardItem>& item)
{
    if (!item)
        return;
    if (item->status == 2)
    {
        ZevReceiveAward(currentDifficultAward, state->stateSid, item->cityAward,
                        item->cityAward ? item->cityAward->citySid : 0);
        return;
    }
    // A locked city and one not yet passed are treated alike: both lead back to the map, which
    // gets the city to open.
    if (item->status == 0 || item->status == 1)
    {
        const int32_t citySid = item->cityAward ? item->cityAward->citySid : 0;
        // The map is looked up inside the callback because this window is still the current one
        // now. The city's id is copied, so nothing in the callback depends on the closed window or
        // its row.
        ZevReturnBack(Handle<GameObject>(gameObject()),
                      [citySid]
                      {
                          if (ConquerZevUIManager* map = CurrentMap())
                          {
                              // The city is opened before the map may move again. If something
                              // other than the map is current, neither happens.
                              map->ZevClickCity(citySid);
                              ConquerZevUIManager::SetEnabelMapMove(true);
                          }
                      });
        return;
    }
    kit::Toast("conquerReward_received");
}

void ConquerStateAwardWindow::OncloseZevClick(const Variant& sender)
{
    // The sender may carry no object, as with an empty Variant; the window's own object then takes
    // its place.
    const Handle<GameObject> from = sender.AsHandle<GameObject>();
    const int32_t stateSid = state->stateSid;
    // The refresh callback and the state's id are copied into the closure, as the window may be
    // gone when it runs. The refresh runs whatever window is current, while map movement is
    // released just when the map is.
    ZevReturnBack(from ? from : Handle<GameObject>(gameObject()),
                  [action = refresh, stateSid]
                  {
                      if (action)
                          action(stateSid);
                      if (CurrentMap())
                          ConquerZevUIManager::SetEnabelMapMove(true);
                  });
}

void ConquerStateAwardWindow::ZevReceiveAward(int32_t difficultyId, int32_t stateSid,
                                              const Ref<ZevCityAward>& cityAward, int32_t citySid)
{
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    // Taken before the reply merges its generals, so that a general it grants shows as new.
    const List<Text> ownedBefore = GetAllWuJiangNames(*facade);
    // The city and the names owned before travel with the request, so the reply is handled with
    // the values of this press even if the window has changed its entry by then.
    ZevGetStatePassAward(*facade, stateSid, difficultyId, citySid,
                         WhileAlive(*this, [this, cityAward, ownedBefore](const Ref<ZevRespGetStatePassAward>& reply)
                                    { OnAwardReceived(reply, cityAward, ownedBefore); }),
                         nullptr);
}

// The order matters: the player's data is merged first, then the popup's rewards are taken from
// the entry that was claimed, and the redraw comes last. A missing or refused reply ends in a
// toast and changes nothing.
void ConquerStateAwardWindow::OnAwardReceived(const Ref<ZevRespGetStatePassAward>& reply,
                                              const Ref<ZevCityAward>& cityAward, const List<Text>& ownedBefore)
{
    if (!reply || !reply->success)
    {
        kit::Toast("conquerReward_failure");
        return;
    }
    if (ZevHttpWrapper* facade = kit::Facade())
    {
        if (reply->playerInfo && facade->ZevPlayerInfo())
        {
            // The old amount has to be read first, as CopyFrom overwrites the same record. Going
            // from 700 to 777 gold reports a gain of 77 and a total of 777; an equal or lower
            // amount is not reported.
            const int32_t goldBefore = facade->ZevPlayerInfo()->gold;
            facade->ZevPlayerInfo()->CopyFrom(reply->playerInfo);
            const int32_t goldAfter = facade->ZevPlayerInfo()->gold;
            if (goldAfter > goldBefore)
                if (GenSDKHelper* sdk = GenSDKHelper::instance())
                    sdk->give(GenSDKHelper::PlayerRole(), goldAfter - goldBefore, Text("ConquerStateAward"), goldAfter);
        }
        if (!reply->itemsInfo.IsNull())
            ZevUpdatePackageItems(*facade, reply->itemsInfo);
        if (!reply->wujiangs.IsNull())
            ZevUpdateWuJiangs(*facade, reply->wujiangs);
    }
    // The reply's list takes the place of the stored one as a whole. A null list becomes an empty
    // one, which the redraw shows as locked and without cities.
    statePassAwardInfo->difficultyStateAwards = reply->difficultyStateAwards.IsNull()
                                                    ? List<Ref<ZevDifficultyStateAward>>::New()
                                                    : reply->difficultyStateAwards;
    // For a state claim this still reads the entry drawn before the reply, since
    // currentDifficultStateAward changes only in ZevLoadValue below. Redrawing first would take
    // the rewards from the new entry.
    const List<Ref<ZevRewardItem>> shown = cityAward ? GetCityRewardItem(cityAward) : GetStateRewardItem();
    // The popup's view is kept in viewObj through the callback and handed in again with the next
    // claim.
    ShowReceivedItems(Handle<GameObject>(gameObject()), viewObj, shown, ownedBefore,
                      WhileAlive(*this, [this](Handle<GameObject> view) { viewObj = view; }), false);
    ZevLoadValue();
}

// Two handler names lead to the same method, so a template button can use either for the state's
// claim. Renaming a string here would cut off the templates that use it.
ZEV_REGISTER_TYPE(ConquerStateAwardZevUIManager)
    .Base<UIManager>()
    .Handler("OnStateRewardClick", &ConquerStateAwardZevUIManager::OnStateRewardClick)
    .Handler("OnstateBtnZevClick", &ConquerStateAwardZevUIManager::OnStateRewardClick)
    .Handler("OncloseZevClick", &ConquerStateAwardZevUIManager::OncloseZevClick);
} // namespace zev

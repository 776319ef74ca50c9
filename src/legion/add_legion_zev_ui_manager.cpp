/*
 * Drives the window where a player looks through the offered legions, applies to one, withdraws,
 * or goes on to found a legion. Showing it unpacks the parameters, binds the widgets and starts
 * the waiting countdown. After that, a chosen row or a search result leads to OnLegionDetail,
 * which takes the detail from a cache or asks the server. Server answers replace info->appliedIds,
 * and the count, button title and row flags are then worked out from it again. Without a search,
 * legions and allLegions are one shared list, which matters wherever entries are removed.
 */
#include "legion/add_legion_zev_ui_manager.h"

#include "api/social/legion_api.h"
#include "boot/gen_sdk_helper.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "engine/base/ascii.h"
#include "engine/base/weak.h"
#include "engine/time.h"
#include "engine/type_registry.h"
#include "engine/ui/input.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "legion/legion_common.h"
#include "legion/legion_hooks.h"
#include "legion/zev_legion_flag.h"
#include "legion/zev_legion_list.h"
#include "protocol/messages/legion.h"
#include "protocol/messages/player_info.h"
#include "protocol/requests/legion.h"
#include "resources/object_cache.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_button_helper.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace zev
{
namespace
{
using AddLegionWindow = addLegionZevUIManager;
using namespace legion;

constexpr int32_t EmptyDetailLevel = 70;

std::string Trim(const std::string& text)
{
    return std::string(AsciiTrimmed(text));
}

std::string Ratio(std::size_t count, int32_t max)
{
    return "[FFE17F]" + std::to_string(count) + "[-][E5D4C7]/" + std::to_string(max) + "[-]";
}

// Erases each entry equal to legion in place. A List is a shared handle, so every holder of the
// same list sees the entry go; a null list is left alone.
void Remove(List<Ref<ZevLegion>>& list, const Ref<ZevLegion>& legion)
{
    if (list)
        list->erase(std::remove(list->begin(), list->end(), legion), list->end());
}
} // namespace

namespace legion
{
// Integer division drops a started second, so 3,599,999 ms reads 00:59:59. Minutes and seconds
// wrap at 60 but hours do not: 90,060,000 ms reads 25:01:00.
std::string CountdownText(int64_t milliseconds)
{
    // ShowTime can step below zero, which is why the clamp is needed: 500 ms less one second is
    // -500 and must read 00:00:00.
    const int64_t seconds = std::max<int64_t>(0, milliseconds) / 1000;
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    return text;
}

// Tries three routes in a fixed order. An SDK that hides payment ends the call with nothing shown,
// an SDK with its own payment takes over, and otherwise, also without an SDK, the game's pay
// window opens.
void RechargeRoute(UIManager& window, const Variant& updateAction)
{
    GenSDKHelper* sdk = GenSDKHelper::instance();
    if (sdk && sdk->HideSubmit())
        return;
    if (sdk && sdk->is3rdSubmit())
    {
        const ZevHttpWrapper* facade = Facade();
        const Ref<ZevPlayerInfo> player = facade ? facade->ZevPlayerInfo() : nullptr;
        sdk->submit(GenSDKHelper::PlayerRole(), player ? player->Level : 0, player ? player->VipLevel : 0);
        return;
    }
    UIManager::Pars pars = UIManager::Pars::New();
    pars.Add(updateAction);
    window.ZevShowWindowWithOthersHide(Handle<GameObject>(window.gameObject()), Text("ui_win_pay"), pars, false,
                                       nullptr);
}
} // namespace legion

// Finds the widgets by position, and sprites, labels, inputs and objects each count from 0.
// Reordering them on the window would bind the wrong ones with no error here. The list component
// needs scrollView to be found first.
void AddLegionWindow::ZevInitOther()
{
    const GameObject& root = gameObject();
    icon = SpriteAt(root, 0);
    needLevel = LabelAt(root, 0);
    declaration = LabelAt(root, 1);
    appliedCount = LabelAt(root, 2);
    cond = LabelAt(root, 3);
    addTitle = LabelAt(root, 4);
    timeLabel = LabelAt(root, 5);
    legionId = InputAt(root, 0);
    addBtn = ObjectAt(root, 0);
    scrollView = ObjectAt(root, 1);
    noLegion = ObjectAt(root, 2);
    timeObj = ObjectAt(root, 3);
    if (ui::Input* input = legionId.Get())
        input->onChange.Add({*this, &AddLegionWindow::OnSearchEvent});
    legionList = Ensure<ZevLegionList>(scrollView);
    if (ZevLegionList* list = legionList.Get())
        list->SetOnDetailZevClick(Weak(*this, &AddLegionWindow::OnLegionDetail));
}

// Keeps the whole setup in one callback, which is handed to the asset cache or, without a cache,
// runs at once. Absent parameters mean an empty list and no wait.
void AddLegionWindow::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    resetTopWindow = true;
    auto loaded = WhileAlive(
        *this,
        [this, pars, onFinished]
        {
            const size_t n = pars ? pars.Count() : 0;
            const Ref<ZevAddLegionResp> resp = n > 0 ? pars[0].AsShared<ZevAddLegionResp>() : nullptr;
            remainingTime = n > 1 ? pars[1].AsInt64() : 0;
            if (n > 2)
                updateAction = pars[2];
            allLegions = resp && resp->legions ? resp->legions : List<Ref<ZevLegion>>::New();
            // Shares the list instead of copying it, so a legion removed from one is gone from the
            // other until a search replaces legions.
            legions = allLegions;
            detail = resp ? resp->detail : nullptr;
            // Later code reads info->appliedIds without a null check, so a default object must
            // stand in here.
            info = resp && resp->legionInfo ? resp->legionInfo : MakeRef<ZevAddLegionInfo>();
            if (remainingTime > 0)
            {
                SetActive(timeObj, true);
                StartCountdown(true);
            }
            else
                SetActive(timeObj, false);
            ZevBindAll();
            if (onFinished)
            {
                onFinished();
                ZevShowWindow(Handle<GameObject>(gameObject()), Text("ui_win_LuaUILegionDesc"), Pars(), false, nullptr);
            }
        });
    std::vector<std::string> assets;
    ZevAddAsset(assets, Text("ui_item_legion"));
    if (ObjectCache* cache = ObjectCache::instance())
        cache->CacheAssets(false, Group, nullptr, std::move(loaded), std::move(assets));
    else
        loaded();
}

// Resumes a countdown that ZevDoDisable stopped. With none stopped, as on the first enable,
// disabledAt is negative and nothing happens.
void AddLegionWindow::ZevDoEnable()
{
    if (disabledAt < 0)
        return;
    // The wait went on while the window was away: restart it less the whole seconds that passed.
    const double away = Time::realTimeAsDouble() - disabledAt;
    disabledAt = -1;
    // Rounding down keeps the steps at 1000 ms: 5.03 s away takes off 5000. The bound of 0 keeps
    // the wait from growing.
    remainingTime -= static_cast<int64_t>(std::floor(std::max(0.0, away))) * 1000;
    if (remainingTime > 0)
        StartCountdown(false);
    else
        SetActive(timeObj, false);
}

void AddLegionWindow::ZevDoDisable()
{
    if (remainingTime <= 0)
        return;
    // The routine must not take off seconds that ZevDoEnable will subtract again for the same
    // absence.
    StopRoutine("ShowTime");
    disabledAt = Time::realTimeAsDouble();
}

void AddLegionWindow::StartCountdown(bool stepFirst)
{
    StopRoutine("ShowTime");
    StartRoutine("ShowTime", ShowTime(stepFirst));
}

// Takes off one second per real second until the time is up or the window is disabled. Starting at
// 1000 ms with stepFirst, it goes to 0, shows 00:00:00 for a second and then hides the display.
Routine AddLegionWindow::ShowTime(bool stepFirst)
{
    bool step = stepFirst;
    while (remainingTime > 0 && enabled())
    {
        if (step)
            remainingTime -= 1000;
        step = true;
        SetText(timeLabel, CountdownText(remainingTime));
        co_await WaitRealSeconds(1);
    }
    // A loop ended by a disable still has time left, so the display stays on for the resume.
    if (remainingTime <= 0)
        SetActive(timeObj, false);
}

// Sets the applied flags before the list is filled with the same objects. Needs info to be
// non-null, as ZevDoInitShow leaves it.
void AddLegionWindow::ZevBindAll()
{
    for (const Ref<ZevLegion>& legion : legions)
        if (legion)
            legion->checkIsApplied(info->appliedIds);
    ZevBindAppliedCount();
    ZevBindDetail();
    ZevBindList();
}

void AddLegionWindow::ZevBindAppliedCount()
{
    SetText(appliedCount, Ratio(info ? info->appliedIds.Count() : 0, info ? info->maxApplyCount : 0));
}

void AddLegionWindow::ZevBindDetail()
{
    ZevButtonHelper::ZevSetButtonEnabled(addBtn.Get(), detail != nullptr, Text("ui_com_anniu1"), Text("ui_com_anniu2"),
                                         true);
    if (detail)
    {
        if (legions.IsNullOrEmpty() || !detail->legion || detail->legion->id < 0)
            return;
        // A cached detail may be older than the current ids, and its legion may be another object
        // than the row's, so the flag is renewed before the title reads it.
        detail->legion->checkIsApplied(info->appliedIds);
        ZevBindLegionFlag(icon.Get(), detail->flag);
        if (detail->declaration.IsNullOrEmpty())
            SetText(declaration, kit::Loc("Legion_NoDeclaration"));
        else
            SetPlayerText(declaration, detail->declaration.str());
        SetText(needLevel, kit::LocFormat("legionNeedLevel", {std::to_string(detail->needLevel)}));
        SetText(cond, kit::Loc("legioncond_" + std::to_string(detail->cond)));
        SetText(addTitle, kit::Loc(detail->legion->isApplied ? "cancelLegion" : "addLegion"));
        return;
    }
    ZevAtlasHelper::ZevBindSprite(icon.Get(), Text("atlas_general"), Text("ui_com_wupinbai2"), true);
    SetText(declaration, kit::Loc("Legion_NoDeclaration"));
    SetText(needLevel, kit::LocFormat("legionNeedLevel", {std::to_string(EmptyDetailLevel)}));
    SetText(cond, kit::Loc("legioncond_0"));
    SetText(addTitle, kit::Loc("addLegion"));
}

// Refills the list, then puts the check back on the row that belongs to detail; the check refers
// to an entry of the new data.
void AddLegionWindow::ZevBindList()
{
    SetActive(noLegion, legions.IsNullOrEmpty());
    ZevLegionList* list = legionList.Get();
    if (!list)
        return;
    list->UpdateList(legions ? legions : List<Ref<ZevLegion>>::New(), 0, false);
    list->Reposition();
    if (!detail || !detail->legion)
        return;
    // Compares ids because the server's detail can carry a ZevLegion object of its own. If a
    // search filtered that legion out, nothing matches and no check is set here.
    for (const Ref<ZevLegion>& legion : legions)
        if (legion && legion->id == detail->legion->id)
        {
            list->SetZevCheckedValue(legion);
            return;
        }
}

void AddLegionWindow::ZevRefreshRows()
{
    for (const Ref<ZevLegion>& legion : legions)
        if (legion)
            legion->checkIsApplied(info->appliedIds);
    if (ZevLegionList* list = legionList.Get())
        list->ZevRefresh();
}

// Without a search both lists are one object, so the entry leaves both whatever fromAll says.
// During a search, false takes it out of the filtered list alone. The list widget is told
// separately.
void AddLegionWindow::RemoveLegion(const Ref<ZevLegion>& legion, bool fromAll)
{
    if (!legion)
        return;
    if (fromAll)
        Remove(allLegions, legion);
    Remove(legions, legion);
    if (ZevLegionList* list = legionList.Get())
        list->Remove(legion);
    SetActive(noLegion, legions.IsNullOrEmpty());
}

// Shows a detail fetched earlier straight from details, without a request. Its applied state still
// comes out right, because ZevBindDetail checks it against the current ids.
void AddLegionWindow::OnLegionDetail(const Ref<ZevLegion>& legion)
{
    if (!legion)
        return;
    if (const auto found = details.find(legion->id); found != details.end())
    {
        detail = found->second;
        ZevBindDetail();
        return;
    }
    auto request = MakeRef<ZevLegionDetailReq>();
    request->legionId = legion->id;
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    zev::ZevAskLegionDetail(
        *facade, request,
        WhileAlive(*this,
                   [this, legion](const Ref<ZevLegionDetailResp>& reply)
                   {
                       if (!reply)
                           return;
                       // Comes before the other checks: a legionId of 1 or more means the player
                       // already belongs to a legion, so the detail no longer matters.
                       if (reply->info && reply->info->legionId >= 1)
                       {
                           ZevShowWarning(
                               kit::Loc("tip"), kit::Loc("hasAddLegion"), kit::Loc("sure"),
                               WhileAlive(*this, [this] { ZevReturnBack(Handle<GameObject>(gameObject()), nullptr); }),
                               false);
                           return;
                       }
                       if (reply->info)
                           info->appliedIds = reply->info->appliedIds;
                       if (!reply->detail)
                       {
                           // The legion is gone.
                           RemoveLegion(legion, false);
                           return;
                       }
                       detail = reply->detail;
                       if (detail->legion)
                           details[detail->legion->id] = detail;
                       ZevBindAppliedCount();
                       ZevBindDetail();
                       ZevRefreshRows();
                   }));
}

// Applies or withdraws depending on isApplied, which is refreshed first because the ids may have
// changed since the flag was set.
void AddLegionWindow::OnAddZevClick(const Variant&)
{
    if (detail && detail->legion)
        detail->legion->checkIsApplied(info->appliedIds);
    if (!detail || !detail->legion)
    {
        ZevShowWarning(kit::Loc("warning"), kit::Loc("NoLegion"), kit::Loc("sure"), nullptr, false);
        return;
    }
    // Kept for the answer, so the chat is reset for the legion applied to even if another is
    // chosen meanwhile.
    const Ref<ZevLegion> target = detail->legion;
    auto request = MakeRef<LegionAddReq>();
    request->legionId = target->id;
    const auto backOnWarning = WhileAlive(
        *this,
        [this](const Text& key)
        {
            ZevShowWarning(kit::Loc("tip"), kit::Loc(key.str()), kit::Loc("sure"),
                           WhileAlive(*this, [this] { ZevReturnBack(Handle<GameObject>(gameObject()), nullptr); }),
                           false);
        });
    if (target->isApplied)
    {
        ZevHttpWrapper* facade = kit::Facade();
        ZEV_FAIL_NULL(facade);
        zev::ZevCancelAddLegion(*facade, request,
                                WhileAlive(*this,
                                           [this, backOnWarning](const Ref<ZevAddLegionInfo>& reply)
                                           {
                                               if (!reply)
                                                   return;
                                               if (reply->legionId >= 1)
                                               {
                                                   backOnWarning(Text("hasAddLegion"));
                                                   return;
                                               }
                                               info->appliedIds = reply->appliedIds;
                                               ZevBindAppliedCount();
                                               ZevBindDetail();
                                               ZevRefreshRows();
                                           }));
        return;
    }
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    zev::ZevAddLegion(
        *facade, request,
        WhileAlive(*this,
                   [this, backOnWarning, target](const Ref<ZevLegionAddResp>& reply)
                   {
                       if (!reply)
                           return;
                       if (reply->status == ZevAddLegionStatus::status_success)
                       {
                           LegionHooks::resetLegionChat(Text(std::to_string(target->id)));
                           ZevShowWarning(kit::Loc("tip"), kit::Loc("addStatus_0"), kit::Loc("sure"),
                                          WhileAlive(*this,
                                                     [this]
                                                     {
                                                         // The restart message goes out from the go-back
                                                         // callback, which captures nothing and so does not
                                                         // depend on this window.
                                                         ZevReturnBack(Handle<GameObject>(gameObject()),
                                                                       []
                                                                       {
                                                                           if (auto* bus = MsgCenter::instance())
                                                                               bus->Broadcast(
                                                                                   ZevWorkMsg::Notify_RestartLegion,
                                                                                   Variant());
                                                                       });
                                                     }),
                                          false);
                           return;
                       }
                       if (reply->status == ZevAddLegionStatus::status_isMember)
                       {
                           backOnWarning(Text("hasAddLegion"));
                           return;
                       }
                       if (reply->info)
                           info->appliedIds = reply->info->appliedIds;
                       ZevBindAppliedCount();
                       ZevBindDetail();
                       ZevRefreshRows();
                       // Removed from allLegions as well, so that clearing a search does not bring
                       // the legion back.
                       if (reply->status == ZevAddLegionStatus::status_noLegion)
                           if (ZevLegionList* list = legionList.Get())
                               RemoveLegion(list->ZevCheckedValue(), true);
                       ZevShowWarning(
                           kit::Loc("tip"),
                           kit::LocFormat(kit::StatusKey("addStatus", reply->status), {std::to_string(reply->level)}),
                           kit::Loc("sure"), nullptr, false);
                   }));
}

// Compares the gold held with the founding price: 199 against 200 offers the purchase, 200 is
// enough. An unknown player counts as unable to pay.
void AddLegionWindow::OnCreateZevClick(const Variant&)
{
    const ZevHttpWrapper* facade = Facade();
    const Ref<ZevPlayerInfo> player = facade ? facade->ZevPlayerInfo() : nullptr;
    const int32_t price = info ? info->createMoney : 0;
    if (!player || player->gold < price)
    {
        ZevShowAlertView(kit::Loc("BuyTitle"), kit::Loc("buy_gold"), kit::Loc("cancel"), nullptr, kit::Loc("sure"),
                         WhileAlive(*this, [this] { RechargeRoute(*this, updateAction); }), false);
        return;
    }
    Pars pars = Pars::New();
    pars.Add(Variant(price));
    pars.Add(updateAction);
    ZevShowWindow(Handle<GameObject>(gameObject()), Text("ui_win_createLegion"), pars, false, nullptr);
}

void AddLegionWindow::OnShowDescZevClick(const Variant&)
{
    ZevShowWindow(Handle<GameObject>(gameObject()), Text("ui_win_LuaUILegionDesc"), Pars(), false, nullptr);
}

// Filters allLegions rather than the list on show, so a second search does not narrow the first.
// The text may be any part of the id or the name, case included: 12 finds legion 112 and also one
// named x12.
void AddLegionWindow::OnSearchZevClick(const Variant&)
{
    const std::string text = Trim(InputText(legionId));
    if (text.empty())
    {
        searchLegions = nullptr;
        legions = allLegions;
        ZevBindList();
        return;
    }
    List<Ref<ZevLegion>> found = List<Ref<ZevLegion>>::New();
    for (const Ref<ZevLegion>& legion : allLegions)
        if (legion && (std::to_string(legion->id).find(text) != std::string::npos ||
                       legion->name.str().find(text) != std::string::npos))
            found.Add(legion);
    legions = found;
    searchLegions = found;
    ZevBindList();
    if (found.IsNullOrEmpty())
    {
        detail = nullptr;
        ZevBindDetail();
        return;
    }
    ZevLegionList* list = legionList.Get();
    if (list && list->ZevCheckedValue() != found[0])
    {
        // Must be cleared before the check moves, since that can lead to OnLegionDetail, which may
        // set detail from the cache at once. While a server answer is pending, OnAddZevClick then
        // finds no legion.
        detail = nullptr;
        list->SetZevCheckedValue(found[0]);
    }
    else if (!detail)
        OnLegionDetail(found[0]); // still checked from before a search that found none, which cleared its detail
}

void AddLegionWindow::OnSearchEvent(ui::Input*)
{
    OnSearchInputChanged();
}

// Brings the full list back once the box is emptied, without a search click; other typing changes
// nothing. A non-null searchLegions marks an active search, even one that found none.
void AddLegionWindow::OnSearchInputChanged()
{
    if (searchLegions && Trim(InputText(legionId)).empty())
    {
        searchLegions = nullptr;
        legions = allLegions;
        ZevBindList();
    }
}

void AddLegionWindow::OnCloseZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

// The strings are the names the handlers are registered under, so renaming a method does not
// require changing its string.
ZEV_REGISTER_TYPE(addLegionZevUIManager)
    .Base<UIManager>()
    .Handler("OnAddZevClick", &addLegionZevUIManager::OnAddZevClick)
    .Handler("OnCreateZevClick", &addLegionZevUIManager::OnCreateZevClick)
    .Handler("OnShowDescZevClick", &addLegionZevUIManager::OnShowDescZevClick)
    .Handler("OnSearchZevClick", &addLegionZevUIManager::OnSearchZevClick)
    .Handler("OnCloseZevClick", &addLegionZevUIManager::OnCloseZevClick);
} // namespace zev

/*
 * Fills a list of generals for one city and turns a click on a row into an appoint or removal
 * request. ZevInitOther attaches the list and its click handler; showing the window then reads the
 * parameters into fields, preloads the row asset, and sorts and fills the list. A click passes the
 * banned-country and already-governing checks before the request goes out, and a successful reply
 * closes the window and hands the state's id to the opener's refresh action. An empty general name
 * marks a removal in both the request and the choice of failure toast.
 */
#include "nationwar/conquest/conquer_appoint_title_zev_ui_manager.h"

#include "api/nationwar/conquer_api.h"
#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "city/kit/window_kit.h"
#include "city/services/services_widgets.h"
#include "core/fail.h"
#include "core/format.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "nationwar/conquest/conquer_zev_ui_manager.h"
#include "nationwar/conquest/conquest_widgets.h"
#include "nationwar/conquest/zev_city_manager_scroll_list.h"
#include "protocol/messages/nation_war_conquest.h"
#include "protocol/messages/wujiang.h"
#include "resources/object_cache.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/ui_event.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace zev
{
using ConquerAppointTitleWindow = ConquerAppointTitleZevUIManager;

namespace
{
// Stands in the removal row's country field. It must differ from the banned country's id, or a
// click on that row would end in the banned toast instead of a removal.
constexpr int32_t RemovalCountry = -2;

using conquest_widgets::Cell;
using conquest_widgets::NameOf;
using conquest_widgets::TitleOf;
} // namespace

void ConquerAppointTitleWindow::ZevInitOther()
{
    ShowWindowAni = true;
    GameObject* host = services::ObjectAt(gameObject(), 0).Get();
    if (!host)
        return;
    // An existing list component is reused, so one is added just when the host has none. Without a
    // host the handle stays empty, and showing the window later skips the fill but still finishes.
    auto* list = host->GetComponent<ZevCityManagerScrollList>();
    if (!list)
        list = &host->AddComponent<ZevCityManagerScrollList>();
    cityMangerScrollList = Handle<ZevCityManagerScrollList>(*list);
    list->SetOnDetailZevClick(Weak(*this, &ConquerAppointTitleWindow::OnCityMangerZevClick));
}

void ConquerAppointTitleWindow::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    const std::size_t count = pars ? pars.Count() : 0;
    // A parameter that is missing or not an integer reads as 0, so a short parameter list never
    // indexes past its end.
    const auto intAt = [&pars, count](std::size_t i)
    { return i < count && pars[i].kind() == Variant::Kind::Int ? static_cast<int32_t>(pars[i].AsInt()) : 0; };
    currentStateID = intAt(0);
    currentAppointCityID = intAt(1);
    banCountryId = intAt(2);
    wujiangTeamInfo = count > 3 ? pars[3].AsShared<ZevWujiangTeamInfoResp>() : nullptr;
    appointEvent = count > 4 ? ConquerZevUIManager::ParRefresh(pars[4]) : nullptr;
    isExitWujiang = count > 5 && pars[5].kind() == Variant::Kind::Bool && pars[5].AsBool();
    std::vector<std::string> assets;
    ZevAddAsset(assets, Text("ui_item_conquerCityManager"));
    // The fill waits until the row asset is cached. WhileAlive ties the callback to this window,
    // so neither the list nor onFinished is touched if the window is gone by then.
    auto cached = WhileAlive(*this,
                             [this, onFinished = std::move(onFinished)]
                             {
                                 if (ZevCityManagerScrollList* list = cityMangerScrollList.Get())
                                 {
                                     const List<Ref<ZevWujiangTeamInfo>> shown =
                                         ZevSortWujiang(wujiangTeamInfo ? wujiangTeamInfo->WujiangTeamInfos
                                                                        : List<Ref<ZevWujiangTeamInfo>>::New());
                                     // The banned country is set before UpdateList, so the list
                                     // already knows it when the rows arrive.
                                     list->SetZevBanCountryID(banCountryId);
                                     list->UpdateList(shown, 0, false);
                                     list->Reposition();
                                 }
                                 if (onFinished)
                                     onFinished();
                             });
    // Without a cache there is nothing to wait for, so the same callback runs at once and the
    // window still finishes showing.
    if (ObjectCache* cache = ObjectCache::instance())
        cache->CacheAssets(false, Group, nullptr, std::move(cached), std::move(assets));
    else
        cached();
}

List<Ref<ZevWujiangTeamInfo>> ConquerAppointTitleWindow::ZevSortWujiang(const List<Ref<ZevWujiangTeamInfo>>& list) const
{
    // Null records are left out here because the comparator below dereferences both sides
    // unchecked.
    std::vector<Ref<ZevWujiangTeamInfo>> sorted;
    if (list)
        for (const Ref<ZevWujiangTeamInfo>& r : list)
            if (r)
                sorted.push_back(r);
    const int32_t banned = banCountryId;
    // With banned country 2, the records (country 2, city 0), (country 1, city 31), (country 1,
    // city 0) come out as country 1 city 0, country 1 city 31, country 2 city 0: the ban outweighs
    // the city.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [banned](const Ref<ZevWujiangTeamInfo>& a, const Ref<ZevWujiangTeamInfo>& b)
                     {
                         const bool aBanned = a->countryId == banned;
                         const bool bBanned = b->countryId == banned;
                         if (aBanned != bBanned)
                             return !aBanned;
                         if (a->citySid != b->citySid)
                             return a->citySid < b->citySid;
                         return TitleOf(a) > TitleOf(b);
                     });
    auto out = List<Ref<ZevWujiangTeamInfo>>::New();
    bool dropped = false;
    for (const Ref<ZevWujiangTeamInfo>& r : sorted)
    {
        // The flag limits the drop to one record; a second nameless one stays in the list.
        if (!dropped && NameOf(r).IsNullOrEmpty())
        {
            dropped = true;
            continue;
        }
        out.Add(r);
    }
    // The removal row goes in after the loop above, so the drop of a nameless record cannot hit
    // it.
    if (isExitWujiang)
        CreateEmptyType(out, 0);
    return out;
}

void ConquerAppointTitleWindow::CreateEmptyType(List<Ref<ZevWujiangTeamInfo>>& list, int32_t index)
{
    auto removal = MakeRef<ZevWujiangTeamInfo>();
    removal->countryId = RemovalCountry;
    removal->citySid = 0;
    // Both attribute objects are created empty, so the row carries no general's name and
    // ZevAppointWujiang can treat it as a removal.
    removal->wuJiangTeamAttribute = MakeRef<ZevWuJiangTeamAttribute>();
    removal->nextWuJiangTeamAttribute = MakeRef<ZevWuJiangTeamAttribute>();
    if (!list)
        list = List<Ref<ZevWujiangTeamInfo>>::New();
    // An index outside the list is pulled to the nearest end: with three rows, 9 becomes 3 and
    // appends, and -1 becomes 0.
    const auto at = static_cast<std::size_t>(std::clamp<int32_t>(index, 0, static_cast<int32_t>(list.Count())));
    list->insert(list->begin() + static_cast<std::ptrdiff_t>(at), removal);
}

void ConquerAppointTitleWindow::OnCityMangerZevClick(const Ref<ZevWujiangTeamInfo>& wuJiangManager)
{
    if (!wuJiangManager)
        return;
    const Text general = ZevDropHelper::ZevDropTitle(NameOf(wuJiangManager));
    const Text governed = Cell("ConquerPve", wuJiangManager->citySid, "CityName");
    const Text target = Cell("ConquerPve", currentAppointCityID, "CityName");
    const Text state = Cell("ConquerPve_State", currentStateID, "stateName");
    // The ban is tested before the city, so a banned general gets the toast even when he governs
    // nothing.
    if (wuJiangManager->countryId == banCountryId)
    {
        const Text country = kit::Loc("conquerCountry_" + std::to_string(banCountryId));
        kit::ToastText(Text(Format(kit::Loc("conquerAppointBanWujiang"), {FormatArg(state), FormatArg(country)})));
        return;
    }
    // City 0 means the general governs no city, and the removal row carries 0 as well, so both go
    // out without a confirm.
    if (wuJiangManager->citySid < 1)
    {
        ZevAppointWujiang(wuJiangManager);
        return;
    }
    ZevShowAlertView(kit::Loc("Hint"),
                     Text(Format(kit::Loc("conquerAppointWuJiangTip"),
                                 {FormatArg(general), FormatArg(governed), FormatArg(target)})),
                     kit::Loc("cancel"), nullptr, kit::Loc("sure"),
                     WhileAlive(*this, [this, wuJiangManager] { ZevAppointWujiang(wuJiangManager); }), false);
}

void ConquerAppointTitleWindow::ZevAppointWujiang(const Ref<ZevWujiangTeamInfo>& wuJiangManager)
{
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    if (!wuJiangManager)
        return;
    // The name is read once and its emptiness kept for the reply, which then picks its failure
    // toast without the row.
    const Text name = NameOf(wuJiangManager);
    const bool removal = name.IsNullOrEmpty();
    ZevAppointedManager(*facade, currentStateID, currentAppointCityID, name,
                        WhileAlive(*this, [this, removal](const Ref<ZevRespAppointedManager>& reply)
                                   { OnAppointReply(removal, reply); }),
                        nullptr);
}

void ConquerAppointTitleWindow::OnAppointReply(bool removal, const Ref<ZevRespAppointedManager>& reply)
{
    // A null reply or a refused one leaves the window open, so another row can still be picked.
    if (!reply)
        return;
    if (!reply->result)
    {
        kit::Toast(removal ? "conquerCity_UntitleManagerFailure" : "conquerCity_titleManagerFailure");
        return;
    }
    // The action and the state are copied into the closing callback, which captures no window
    // pointer and so does not depend on this window outliving its own close.
    auto refresh = appointEvent;
    const Ref<ZevStateDso> state = reply->stateDso;
    ZevReturnBack(Handle<GameObject>(gameObject()),
                  [refresh, state]
                  {
                      if (refresh && state)
                          refresh(state->stateSid);
                  });
}

void ConquerAppointTitleWindow::OncloseManagerBtnZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

void ConquerAppointTitleWindow::OncloseManagerStretchZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

ZEV_REGISTER_TYPE(ConquerAppointTitleZevUIManager)
    .Base<UIManager>()
    .Handler("OncloseManagerBtnZevClick", &ConquerAppointTitleZevUIManager::OncloseManagerBtnZevClick)
    .Handler("OncloseManagerStretchZevClick", &ConquerAppointTitleZevUIManager::OncloseManagerStretchZevClick);
} // namespace zev

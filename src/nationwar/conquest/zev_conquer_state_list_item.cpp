/*
 * Shows one state on the conquest map with its city markers, its hint text and its click.
 * ZevBindConfigValue comes first: it finds the configured state, puts the row in its locked look
 * and gives the markers their city ids. ZevBindStatusValue then looks for the same state in the
 * summary and, if it is there, unlocks the row, picks the hint and tint and passes city statuses
 * to the markers by id. The click handler uses the status kept by that second step to decide
 * between the callback and a toast.
 */
#include "nationwar/conquest/zev_conquer_state_list_item.h"

#include "city/city_hooks.h"
#include "city/kit/window_kit.h"
#include "city/services/services_widgets.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/localization.h"
#include "nationwar/conquest/conquest_widgets.h"
#include "protocol/messages/nation_war_conquest.h"
#include "ui/template_containers.h"
#include "ui/widget_setters.h"

#include <algorithm>

namespace zev
{
namespace
{
using conquest_widgets::Bind;
} // namespace

void ZevConquerStateListItem::Awake()
{
    GameObject& o = gameObject();
    tips = services::LabelAt(o, 0);
    countryMap = services::At(o, &UITextureContainer::textures, 0);
    // Objects 0 to 3 are markers and object 4 is the cities root. An absent marker is skipped
    // without leaving a gap: if object 1 is missing, object 2 becomes entry 1 of conquerCityList.
    for (std::size_t i = 0; i < 4; ++i)
    {
        GameObject* marker = services::ObjectAt(o, i).Get();
        if (!marker)
            continue;
        auto* item = marker->GetComponent<ZevConquerCityListItem>();
        if (!item)
            item = &marker->AddComponent<ZevConquerCityListItem>();
        conquerCityList.emplace_back(*item);
    }
    citiesObj = services::ObjectAt(o, 4);
    clickWrapper = services::At(o, &OnClickContainer::onClickWrappers, 0);
}

void ZevConquerStateListItem::ZevBindConfigValue(const Ref<ZevConquerConfigInfo>& conquerConfigInfo,
                                                 StateClickAction clickStateEvent,
                                                 ZevConquerCityListItem::ClickAction clickCityEvent, bool showTips)
{
    // The state is found by this item's own id, which must be set beforehand. It stays null when
    // the configuration has no match.
    state = nullptr;
    if (conquerConfigInfo && !conquerConfigInfo->states.IsNull())
        for (const Ref<ZevState>& s : conquerConfigInfo->states)
            if (s && s->id == id)
            {
                state = s;
                break;
            }
    clickStatAction = std::move(clickStateEvent);
    isUnLock = false;
    isSelect = false;
    isShowTip = showTips;
    SetText(tips, Text(""));
    // The same tint in all three channels darkens or lightens the map without shifting its hue.
    if (ui::TextureWidget* map = countryMap.Get())
        map->color = ui::Color{LockedTint, LockedTint, LockedTint, 1};
    Bind(clickWrapper, Handle<ZevConquerStateListItem>(*this), &ZevConquerStateListItem::ZevDoStateClick);
    ZevLoadAllCities(conquerConfigInfo ? conquerConfigInfo->cities : List<Ref<ZevCity>>(), std::move(clickCityEvent));
}

void ZevConquerStateListItem::ZevLoadAllCities(const List<Ref<ZevCity>>& configured,
                                               ZevConquerCityListItem::ClickAction clickCityEvent)
{
    // A fresh list is built on each bind, so cities from an earlier configuration don't pile up.
    cities = List<Ref<ZevCity>>::New();
    if (!configured.IsNull())
        for (const Ref<ZevCity>& c : configured)
            if (c && c->stateSid == id)
                cities.Add(c);
    // A state configured with fewer cities than markers leaves the rest in their template look.
    const std::size_t bound = std::min<std::size_t>(cities.Count(), conquerCityList.size());
    for (std::size_t i = 0; i < bound; ++i)
        if (ZevConquerCityListItem* marker = conquerCityList[i].Get())
        {
            // ZevLoadAllCitiesStatus later compares this id with citySid, so a marker without it
            // would not receive its status.
            marker->SetID(cities[i]->id);
            marker->ZevBindConfigValue(cities[i], clickCityEvent);
        }
    // The markers stay hidden until a status for this state arrives and ZevBindStatusValue shows
    // them.
    SetActive(citiesObj, false);
}

void ZevConquerStateListItem::ZevBindStatusValue(const Ref<ZevConquerSummaryInfo>& conquerStatusInfo, bool select,
                                                 bool isFight)
{
    // Without a summary, or without this state in it, the method returns before changing anything,
    // so a freshly configured row keeps its locked look.
    if (!conquerStatusInfo || conquerStatusInfo->states.IsNull())
        return;
    Ref<ZevStateDso> found;
    Ref<ZevStateUp> up;
    const int32_t configuredId = state ? state->id : id;
    for (const Ref<ZevStateFull>& full : conquerStatusInfo->states)
    {
        if (!full || !full->stateDeo)
            continue;
        if (!found && full->stateDeo->stateSid == id)
            found = full->stateDeo;
        // The level-up record is copied into a new object, so the row does not hold the summary's
        // own. It stays null if the state has none, which rules out the level-up hint.
        if (!up && full->stateDeo->stateSid == configuredId && full->stateUp)
        {
            up = MakeRef<ZevStateUp>();
            up->CopyFrom(full->stateUp);
        }
    }
    if (!found)
        return;
    stateStatus = found;
    stateUp = up;

    Text hint("");
    // A selected state gets an empty hint. Otherwise levelling up takes precedence over a reward,
    // and both need isShowTip.
    if (!select)
    {
        // Reaching the need exactly is enough: with needBoom 100, a currentBoom of 100 gives the
        // hint and 99 does not.
        const bool levelUp = isShowTip && up && stateStatus->currentBoom >= up->needBoom;
        const List<int32_t>& awards = stateStatus->difficultyStateAwards;
        // One entry equal to 2 suffices, wherever it stands: 1, 3, 2 counts, while 1, 3 does not.
        const bool award = !awards.IsNull() && std::find(awards.begin(), awards.end(), 2) != awards.end();
        if (levelUp)
            hint = Localization::Localize(Text("conquerState_canLevelUp"));
        else if (award && isShowTip)
            hint = Localization::Localize(Text("conquerState_canReward"));
    }
    SetText(tips, hint);

    isUnLock = true;
    isSelect = select;
    ZevLoadAllCitiesStatus(stateStatus->cityInfos, isSelect);
    SetActive(citiesObj, true);

    if (ui::TextureWidget* map = countryMap.Get())
    {
        // Selection wins over fighting: a selected state has full brightness even when isFight is
        // set. It also gets depth 2 against 1 for the others.
        const float tint = isSelect ? 1.0f : (isFight ? FightTint : OtherTint);
        map->color = ui::Color{tint, tint, tint, 1};
        map->depth = isSelect ? 2 : 1;
    }
}

void ZevConquerStateListItem::ZevLoadAllCitiesStatus(const List<Ref<ZevCityDso>>& statuses, bool select)
{
    for (const Handle<ZevConquerCityListItem>& handle : conquerCityList)
    {
        ZevConquerCityListItem* marker = handle.Get();
        if (!marker || statuses.IsNull())
            continue;
        // The first status with the marker's id is used. A marker without a match, or a null list,
        // is left as it was.
        for (const Ref<ZevCityDso>& status : statuses)
            if (status && status->citySid == marker->ID())
            {
                marker->ZevBindStatusInfo(status, select);
                break;
            }
    }
}

void ZevConquerStateListItem::ZevDoStateClick(Handle<GameObject>)
{
    if (!clickStatAction)
        return;
    // A stored status is what makes the state clickable; before one is found, a click only brings
    // up the locked toast. The callback may receive a null state if the configuration had no
    // match.
    if (stateStatus)
        clickStatAction(state, stateStatus);
    else
        kit::ToastText(Localization::Localize(Text("conquerState_Locked")));
}

ZEV_REGISTER_TYPE(ZevConquerStateListItem).Base<Behaviour>();
} // namespace zev

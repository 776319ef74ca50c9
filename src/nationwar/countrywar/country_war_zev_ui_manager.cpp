/*
 * Runs the country war map window: it loads templates, asks the server for the opening state, puts
 * that into CountryWarHelper and builds the city items from it. RefreshTime then counts the times
 * down locally and sends requests where one has run out, beside a full refresh at the interval the
 * server gave. Teams, cities and the person event are merged into the helper, and the update slots
 * and messages lead back to the redrawing methods. World events live in m_InitCountryWarResp
 * instead, so BindWorldEvent has to follow each merge of them.
 */
#include "nationwar/countrywar/country_war_zev_ui_manager.h"

#include "api/nationwar/nation_war_api.h"
#include "api/zev_http_wrapper.h"
#include "city/kit/window_kit.h"
#include "city/services/services_widgets.h"
#include "core/fail.h"
#include "core/format.h"
#include "core/layer_manager.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "engine/base/log.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/label.h"
#include "engine/ui/root.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tween.h"
#include "engine/world.h"
#include "gamedata/state/state_hooks.h"
#include "gamedata/tables/localization.h"
#include "nationwar/countrywar/country_war_city_item.h"
#include "nationwar/countrywar/country_war_city_table.h"
#include "nationwar/countrywar/country_war_event_item.h"
#include "nationwar/countrywar/country_war_helper.h"
#include "nationwar/countrywar/country_war_world_event_list.h"
#include "nationwar/countrywar/situation_widgets.h"
#include "protocol/messages/nation_war_map.h"
#include "protocol/messages/nation_war_task.h"
#include "protocol/messages/shared_records.h"
#include "resources/object_cache.h"
#include "resources/zev_atlas_helper.h"
#include "ui/controls/ui_page_table.h"
#include "ui/popups/zev_alert_view.h"
#include "ui/popups/zev_float_view.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"
#include "ui/ui_event.h"
#include "ui/widget_setters.h"
#include "ui/zev_loading.h"

#include <string>
#include <vector>

namespace zev
{

namespace
{
using CountryWarWindow = countrywar::CountryWarZevUIManager;

// The key is looked up first and the arguments are put into the localized text, so the
// placeholders belong to the table entry.
Text CountryWarLocFormat(const std::string& key, std::initializer_list<FormatArg> args)
{
    return Text(Format(kit::Loc(key), args));
}

// Pads to at least two characters: 7 gives 07, 42 stays 42, and a longer number such as 125 is
// kept whole.
std::string CountdownTwoDigits(int64_t value)
{
    std::string digits = std::to_string(value);
    return digits.size() < 2 ? "0" + digits : digits;
}

using kit::Facade;

// A missing team, or one without a formation, yields an empty name, which spares callers the null
// checks.
Text FormationName(const Ref<CountryWarFormation>& team)
{
    return team && team->formation ? team->formation->name : Text("");
}
} // namespace

namespace countrywar
{
// Opening.

void CountryWarWindow::ZevInitOther()
{
    // Widgets are found by their position in the window's object and label containers, so these
    // indices must agree with the order laid down there.
    GameObject& root = gameObject();
    m_CityRootObj = services::ObjectAt(root, 0);
    m_SkeletonObj = services::ObjectAt(root, 1);
    if (GameObject* marker = m_SkeletonObj.Get())
    {
        ui::TweenPosition* tween = marker->GetComponent<ui::TweenPosition>();
        if (!tween)
            tween = &marker->AddComponent<ui::TweenPosition>();
        // Reused if the marker has a tween, added if not; switched off either way so that the
        // marker stays put until a move is started.
        tween->SetEnabled(false);
        m_SkeletonTween = Handle<ui::TweenPosition>(*tween);
    }
    m_CurSelectTeamInfo = situation::Ensure<CountryWarSelectTeamInfo>(services::ObjectAt(root, 2));
    m_MapRoot = services::ObjectAt(root, 3);
    m_WorldEvetnList = situation::Ensure<CountryWarWorldEventList>(services::ObjectAt(root, 4));
    m_PersonEvent = situation::Ensure<CountryWarEventItem>(services::ObjectAt(root, 5));
    m_PersonEventEnemyRoot = services::ObjectAt(root, 6);
    if (GameObject* bg = services::ObjectAt(root, 7).Get())
        if (ui::BoxCollider* collider = bg->GetComponent<ui::BoxCollider>())
            m_BgBounds = Handle<ui::BoxCollider>(*collider);
    m_EncounterHint = services::ObjectAt(root, 8);
    taskHint = services::ObjectAt(root, 9);
    countryTaskHint = services::ObjectAt(root, 10);
    dailyTaskHint = services::ObjectAt(root, 11);
    m_ArmyTokenInfoLabel = services::LabelAt(root, 0);
    m_ArmyTokenRecoverTimeLabel = services::LabelAt(root, 1);
    if (const auto* tables = root.GetComponent<UIPageTableContainer>(); tables && !tables->pageTables.empty())
        m_TeamChangeTab = tables->pageTables[0];
    // Bound weakly, like the tab handler below, so that neither widget keeps the window alive or
    // calls into a destroyed one.
    if (CountryWarWorldEventList* list = m_WorldEvetnList.Get())
        list->SetOnDetailZevClick(Weak(*this, &CountryWarWindow::OnWorldEventClick));
    if (UIPageTable* tab = m_TeamChangeTab.Get())
        tab->doOnShow = Weak(*this, &CountryWarWindow::OnTeamChange);
}

void CountryWarWindow::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    // The base gets no completion callback: it only registers the update slots, and OnInitReply
    // completes the opening once there is something to show.
    CountryWarUpdateBaseUIManager::ZevDoInitShow(pars, nullptr);
    ObjectCache* cache = ObjectCache::instance();
    if (!cache)
        return;
    // Two steps in sequence: the row and city templates are cached first, and only then is the
    // state requested, because OnInitReply creates objects from those templates at once.
    // onFinished is handed through both callbacks, and either is dropped if the window has been
    // destroyed meanwhile.
    cache->CacheAssets(false, Group, nullptr,
                       WhileAlive(*this,
                                  [this, onFinished = std::move(onFinished)]
                                  {
                                      ZevHttpWrapper* facade = Facade();
                                      ZEV_FAIL_NULL(facade);
                                      InitCountryWar(*facade,
                                                     WhileAlive(*this,
                                                                [this, onFinished](const Ref<InitCountryWarResp>& reply)
                                                                { OnInitReply(reply, onFinished); }),
                                                     nullptr);
                                  }),
                       {"ui_item_CountryWarWorldEvent", "ui_item_CountryWarCity"});
}

// Order matters here: the helper is filled first, since CreateCity and CheckEncounter read from
// it, then the reply is kept, then the widgets are bound, and the map becomes movable last.
void CountryWarWindow::OnInitReply(const Ref<InitCountryWarResp>& reply, const Action& onFinished)
{
    if (!reply)
        return;
    // The times in the reply count from this moment, so the first tick subtracts just what has
    // passed since.
    m_RefreshStartTime = Time::realTimeAsDouble();
    // Subscribed before the setters below, so a message raised by one of them already reaches this
    // window. The opening has no direct call to BindArmyToken or BindPersonEvent.
    Follow(true);
    CountryWarHelper::SetCountryWarFormationList(reply->myFormations);
    CountryWarHelper::SetCountryWarCityList(reply->cities);
    CountryWarHelper::SetCountryWarArmyTokenCount(reply->armyToken);
    CountryWarHelper::SetCountryWarArmyTokenMaxCount(reply->maxArmyToken);
    CountryWarHelper::SetArmyTokenRecoverTime(reply->armyTokenRecoverTime);
    CountryWarHelper::SetCountryWarNextArmyTokenRecoverTime(reply->nextArmyTokenRecoverTime);
    CountryWarHelper::SetNeighborCityMoveTime(reply->neighborCityMoveTime);
    CountryWarHelper::SetHalfNeighborCityMoveTime(reply->neighborCityMoveTime / 2);
    CountryWarHelper::SetCountryWarPersonEvent(reply->personEvent);
    zev::CountryWarZevUIManager::Touch();
    // Kept in milliseconds like the tick offsets it is compared with: refreshSeconds 30 becomes
    // 30000.
    m_RefreshWaitTime = reply->refreshSeconds * 1000;
    CreateCity();
    // Must be set before BindWorldEvent, which takes its events from here and does nothing without
    // a reply.
    m_InitCountryWarResp = reply;
    m_AttackCosArmyToken = reply->attackNeedArmyToken;
    m_ReviveCostGold = reply->reviveNeedGold;
    // Opens the gate for RefreshTime, which returns at once until this is set.
    initReplied = true;
    BindWorldEvent();
    // Forced, because m_BEnCounter may happen to equal the new state while the hint object has not
    // been set to match.
    CheckEncounter(true);
    if (onFinished)
        onFinished();
    m_IsEnabelMapMove = true;
    if (GameObject* camera = gameObject().world().Find("Before3DUICamera"))
        if (auto* ui = camera->GetComponent<ui::UiCamera>())
            m_UILayerCamera = Handle<ui::UiCamera>(*ui);
    const int32_t before = LayerManager::NameToLayer("BeforeUILayer");
    // Joins the window's own layer with BeforeUILayer. A negative index, meaning no such layer,
    // adds nothing; masks of 32 and 256 would join to 288.
    m_UILayerMask = static_cast<uint32_t>(LayerManager::GetLayerMask(gameObject().layer())) |
                    (before >= 0 ? static_cast<uint32_t>(LayerManager::GetLayerMask(before)) : 0u);
    // Selects the first team. Without a tab control there is no doOnShow to report the choice, so
    // the handler is called directly with index 0.
    if (UIPageTable* tab = m_TeamChangeTab.Get())
        tab->Check(0, false);
    else
        OnTeamChange(0, {});
}

void CountryWarWindow::Follow(bool on)
{
    auto* bus = MsgCenter::instance();
    // Repeating the current state changes nothing, so there is no double subscription, and closing
    // before the init reply arrived unsubscribes nothing. Without a message centre the mark stays
    // as it was.
    if (!bus || on == following)
        return;
    following = on;
    // Both directions build their actions from the same window and methods, since removal has to
    // name what was added.
    const MsgAction token(Handle<CountryWarWindow>(*this), &CountryWarWindow::BindArmyToken);
    const MsgAction person(Handle<CountryWarWindow>(*this), &CountryWarWindow::BindPersonEvent);
    if (on)
    {
        bus->Subscribe(MsgDef::Notify_CountryWarArmyToken, token);
        bus->Subscribe(MsgDef::Notify_CountryWarUpdatePersonEvent, person);
    }
    else
    {
        bus->Unsubscribe(MsgDef::Notify_CountryWarArmyToken, token);
        bus->Unsubscribe(MsgDef::Notify_CountryWarUpdatePersonEvent, person);
    }
}

void CountryWarWindow::ZevdoHide()
{
    UIManager::ZevdoHide();
    // The camera is an object of its own, so it is switched here together with the window.
    SetActive(m_CfwCam, false);
}

void CountryWarWindow::ZevdoUnhide()
{
    UIManager::ZevdoUnhide();
    SetActive(m_CfwCam, true);
    // Redraws the team panel on return; replies that arrived while the window was inactive were
    // dropped by CheckEnabled.
    BindFormationInfo();
}

void CountryWarWindow::ZevDeActive()
{
    // The slots and, with Follow, the message handlers go before the helper is cleared, so nothing
    // the clearing announces can reach a window that is closing.
    CountryWarUpdateBaseUIManager::ZevDeActive();
    Follow(false);
    CountryWarHelper::ClearAll();
    zev::CountryWarZevUIManager::Touch();
    m_AllCityInfos = List<Ref<CountryWarCity>>::New();
    // Destroyed explicitly, and both camera handles are emptied so that later code does not take
    // the old camera for a live one.
    if (GameObject* cam = m_CfwCam.Get())
        cam->world().Destroy(*cam);
    m_CfwCam = {};
    m_PlayerCamera = {};
    // A close in the middle of a camera move ends it here: its callback is dropped uncalled, so no
    // city window opens afterwards, and the loading collider is taken down.
    if (cameraMoveActive)
    {
        cameraMoveActive = false;
        cameraMoveDone = nullptr;
        if (ZevLoading* loading = ZevLoading::instance())
            loading->HideCollider();
    }
    // The old reply itself is kept, so this mark is what holds the clock still until the next
    // opening has been answered.
    initReplied = false;
    m_IsEnabelMapMove = false;
}

// The clock.

void CountryWarWindow::RefreshTime()
{
    // Returning here leaves m_RefreshStartTime alone, so time spent inactive is not lost: after 40
    // seconds away the next tick subtracts 40000 ms in one step.
    if (!initReplied || !m_InitCountryWarResp || !CheckEnabled())
        return;
    const double now = Time::realTimeAsDouble();
    const double elapsed = now - m_RefreshStartTime;
    // Works at most once a second however often it is called. The offset is the real time passed,
    // not a fixed second: 1.25 s elapsed gives 1250 ms.
    if (elapsed < 1.0)
        return;
    m_RefreshOffsetTime = static_cast<int32_t>(elapsed * 1000.0);
    const int64_t offset = m_RefreshOffsetTime;
    // Held for the whole tick and counted down only near the end, so the team loop sees the
    // event's time as the previous tick left it.
    const Ref<CountryWarPersonEvent> person = CountryWarHelper::CountryWarPersonEvent();
    // Copies: a reply merged while the walk runs may replace the lists.
    const List<Ref<CountryWarFormation>> teams = CountryWarHelper::CountryWarFormationList();
    for (const Ref<CountryWarFormation>& team : teams)
    {
        if (!team)
            continue;
        // Tested before subtracting, so a time that runs out now is noticed one tick later: 500 ms
        // left minus 1000 gives -500, and the next tick marks the team. The status check keeps
        // teams in other states, whose time is simply zero, from being marked.
        if (team->nextCityTime <= 0)
        {
            if (team->status == 1)
                team->NeedRefresh = true;
        }
        else
            team->nextCityTime -= offset;
        // The same pattern for reviveTime, tied to status 2.
        if (team->reviveTime <= 0)
        {
            if (team->status == 2)
                team->NeedRefresh = true;
        }
        else
            team->reviveTime -= offset;
        // A mark may also come from OnWorldEventRefreshed. While the mark stands each tick tries
        // again, and SyncRefreshFormation turns away repeats. A team with status 4 is asked about
        // as well once the person event has run out.
        if (team->NeedRefresh)
            SyncRefreshFormation(team);
        else if (team->status == 4 && person && person->leaveTime <= 0)
            SyncRefreshFormation(team);
    }
    // At the maximum no further token is due, so the countdown stands still.
    if (CountryWarHelper::CountryWarArmyTokenCount() < CountryWarHelper::CountryWarArmyTokenMaxCount())
        CountryWarHelper::SetCountryWarNextArmyTokenRecoverTime(CountryWarHelper::CountryWarNextArmyTokenRecoverTime() -
                                                                offset);
    if (m_InitCountryWarResp->worldEvents)
        for (const Ref<CountryWarWorldEvent>& event : m_InitCountryWarResp->worldEvents)
        {
            if (!event)
                continue;
            // Several events can run out in the same tick; the mark in SyncRefreshWorldEvent lets
            // one request serve them all.
            if (event->leaveTime <= 0)
                SyncRefreshWorldEvent();
            else
                event->leaveTime -= offset;
        }
    const List<Ref<CountryWarCity>> cities = CountryWarHelper::CountryWarCityList();
    for (const Ref<CountryWarCity>& city : cities)
    {
        if (!city)
            continue;
        // Read before the countdown below, so a city marked there is requested on the next tick.
        if (city->NeedRefresh)
            SyncRefreshCity(city);
        if (city->leaveTime > 0)
        {
            city->leaveTime -= offset;
            if (city->leaveTime < 0)
                city->NeedRefresh = true;
        }
    }
    if (person)
    {
        if (person->leaveTime <= 0)
        {
            // An eventId of 0 stands for no event here, and its time of zero must not cause a
            // request on each tick.
            if (person->eventId > 0)
                SyncRefreshPersonEvent();
        }
        else
        {
            person->leaveTime -= offset;
            if (CountryWarEventItem* card = m_PersonEvent.Get())
                card->ShowTime(person->leaveTime);
        }
    }
    // After the loops above, so the rows show the times of this tick.
    if (CountryWarWorldEventList* list = m_WorldEvetnList.Get())
        list->ShowTime();
    m_CurRefreshWaitTime += offset;
    // The counter goes back to zero only when OnRefreshed accepts a reply. After a failed request
    // it is still over the limit, so the next tick tries again. With a limit of 30000 and ticks of
    // about 1000 ms, a refresh goes out roughly every 30 ticks.
    if (m_CurRefreshWaitTime >= m_RefreshWaitTime && !m_InRefreshAll)
        SyncRefreshAll();
    // Sent once the local times are updated, so listeners read the values of this tick.
    if (auto* bus = MsgCenter::instance())
        bus->Broadcast(MsgDef::Notify_CountryWarUpdateForSeconds);
    m_RefreshStartTime = now;
}

// The refreshes.

void CountryWarWindow::SyncRefreshAll()
{
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    // While this is set the single refreshes hold back, as the full reply brings teams, cities and
    // events together. Both the reply and the failure callback clear it.
    m_InRefreshAll = true;
    CountryWarRefresh(*facade, Weak(*this, &CountryWarWindow::OnRefreshed),
                      WhileAlive(*this, [this]() { m_InRefreshAll = false; }));
}

void CountryWarWindow::OnRefreshed(const Ref<CountryWarRefreshResp>& reply)
{
    // Cleared even when the reply is dropped: a mark left set would stop the refreshes for good.
    m_InRefreshAll = false;
    if (!CheckEnabled() || !reply)
        return;
    CountryWarHelper::UpdateFormations(reply->myFormations);
    CountryWarHelper::UpdateCities(reply->cities);
    CountryWarHelper::SetCountryWarPersonEvent(reply->personEvent);
    CountryWarHelper::SetCountryWarArmyTokenCount(reply->armyToken);
    CountryWarHelper::SetCountryWarNextArmyTokenRecoverTime(reply->nextArmyTokenRecoverTime);
    CountryWarHelper::SetCountryWarStatus(reply->timeStatus);
    // World events are merged into the kept init reply, the source BindWorldEvent reads, so the
    // list must be bound after this.
    if (m_InitCountryWarResp)
        m_InitCountryWarResp->UpdateWorldEvents(reply->worldEvents);
    BindWorldEvent();
    m_CurRefreshWaitTime = 0;
}

void CountryWarWindow::SyncRefreshFormation(const Ref<CountryWarFormation>& team)
{
    ZevHttpWrapper* facade = Facade();
    // Leaves a team already marked InRefresh alone, and any team during a full refresh, whose
    // reply contains the teams anyway.
    if (!team || !facade || m_InRefreshAll || team->InRefresh)
        return;
    // The refresh flag clears whether or not the window is still there; only a live, shown window merges.
    SyncRefreshCountryWarFormation(
        *facade, team,
        [team, merge = WhileAlive(*this,
                                  [this](const Ref<CountryWarFormation>& reply)
                                  {
                                      if (CheckEnabled() && reply)
                                          CountryWarHelper::UpdateFormation(reply);
                                  })](const Ref<CountryWarFormation>& reply)
        {
            // The lambda holds its own reference to the team, so the mark can be cleared even if
            // the list has replaced the record in the meantime.
            merge(reply);
            team->InRefresh = false;
        },
        [team] { team->InRefresh = false; });
}

void CountryWarWindow::SyncRefreshCity(const Ref<CountryWarCity>& city)
{
    ZevHttpWrapper* facade = Facade();
    // Same conditions as for teams: no second request for a city in refresh, none during a full
    // one.
    if (!city || !facade || m_InRefreshAll || city->InRefresh)
        return;
    // The refresh flag clears whether or not the window is still there; only a live, shown window merges.
    SyncRefreshCountryWarCity(
        *facade, city,
        [city, merge = WhileAlive(*this,
                                  [this](const Ref<CountryWarCity>& reply)
                                  {
                                      if (CheckEnabled() && reply)
                                          CountryWarHelper::UpdateCity(reply);
                                  })](const Ref<CountryWarCity>& reply)
        {
            merge(reply);
            city->InRefresh = false;
        },
        [city] { city->InRefresh = false; });
}

void CountryWarWindow::SyncRefreshWorldEvent()
{
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    // Called once for each expired event of a tick, so this check is what keeps the requests down
    // to one.
    if (m_InRefreshWorldEvent || m_InRefreshAll)
        return;
    m_InRefreshWorldEvent = true;
    SyncRefreshCountryWarWorldEvent(*facade, Weak(*this, &CountryWarWindow::OnWorldEventRefreshed),
                                    WhileAlive(*this, [this]() { m_InRefreshWorldEvent = false; }));
}

void CountryWarWindow::OnWorldEventRefreshed(const Ref<CountryWarRefreshWorldEventResp>& reply)
{
    m_InRefreshWorldEvent = false;
    if (!CheckEnabled() || !reply)
        return;
    if (reply->worldEvents)
        for (const Ref<CountryWarWorldEvent>& event : reply->worldEvents)
        {
            if (!event)
                continue;
            // A world event affects its city and the teams standing there. They are only marked
            // here; the next tick of RefreshTime sends the requests.
            if (const Ref<CountryWarCity> city = CountryWarHelper::StoredCity(event->cityId))
                city->NeedRefresh = true;
            for (const Ref<CountryWarFormation>& team : CountryWarHelper::CountryWarFormationList())
                if (team && team->currentCity == event->cityId)
                    team->NeedRefresh = true;
        }
    if (m_InitCountryWarResp)
        m_InitCountryWarResp->UpdateWorldEvents(reply->worldEvents);
    BindWorldEvent();
}

void CountryWarWindow::SyncRefreshPersonEvent()
{
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    // RefreshTime calls this on each tick as long as the event stays expired, so a request under
    // way has to block the next.
    if (m_InRefreshPersonEvent || m_InRefreshAll)
        return;
    m_InRefreshPersonEvent = true;
    SyncRefreshCountryWarPersonEvent(*facade,
                                     WhileAlive(*this,
                                                [this](const Ref<CountryWarPersonEvent>& reply)
                                                {
                                                    m_InRefreshPersonEvent = false;
                                                    // Stored in the helper only; the card and the map
                                                    // marker are redrawn by BindPersonEvent when the
                                                    // update message arrives.
                                                    if (CheckEnabled() && reply)
                                                        CountryWarHelper::SetCountryWarPersonEvent(reply);
                                                }),
                                     WhileAlive(*this, [this]() { m_InRefreshPersonEvent = false; }));
}

// Events.

void CountryWarWindow::CheckEncounter(bool bForce)
{
    // The hint object is touched only when the state changes, unless forced; the forced call also
    // brings m_BEnCounter back in step.
    const bool exist = CountryWarHelper::ExistEncounter();
    if (m_BEnCounter == exist && !bForce)
        return;
    SetActive(m_EncounterHint, exist);
    m_BEnCounter = exist;
}

void CountryWarWindow::BindPersonEvent(const Variant& /*obj*/)
{
    // The message's argument is ignored and the helper's stored event used, so the handler can run
    // at any time and shows the current state.
    const Ref<CountryWarPersonEvent> event = CountryWarHelper::CountryWarPersonEvent();
    if (CountryWarEventItem* card = m_PersonEvent.Get())
        card->BindValue(event, Weak(*this, &CountryWarWindow::OnPersonEventClick));
    GameObject* marker = m_PersonEventEnemyRoot.Get();
    if (!marker)
        return;
    // The card has been bound by now even without an event; only the map marker is hidden.
    if (!event || event->eventId < 1)
    {
        marker->SetActive(false);
        return;
    }
    marker->SetActive(true);
    // The marker belongs to neither city: its place is worked out from the positions of both.
    const Vector3 a = CountryWarCityTableHelper::CityPosition(event->city1);
    const Vector3 b = CountryWarCityTableHelper::CityPosition(event->city2);
    marker->transform().SetLocalPosition(CalculateMidPosition(a, b));
}

void CountryWarWindow::BindWorldEvent()
{
    if (CountryWarWorldEventList* list = m_WorldEvetnList.Get(); list && m_InitCountryWarResp)
    {
        list->UpdateList(m_InitCountryWarResp->worldEvents, 0);
        list->Reposition();
    }
}

void CountryWarWindow::OnPersonEventClick(const Ref<CountryWarPersonEvent>& event)
{
    // Without an encounter the click shows the event's details, and CheckEventDetail goes along so
    // that the detail window can send the map to a city.
    if (!CountryWarHelper::ExistEncounter())
    {
        Pars pars = Pars::New();
        pars.Add(Variant::Shared(event));
        pars.Add(Variant::Shared(
            std::make_shared<CountryWarEventDetailAction>(Weak(*this, &CountryWarWindow::CheckEventDetail))));
        CountryWarHelper::ShowWindow(Self(), Text("ui_win_CountryWarEventDetail"), pars, false, nullptr);
        return;
    }
    // The first team with status 4 is taken as the one in the encounter; later ones are not
    // considered.
    Ref<CountryWarFormation> held;
    for (const Ref<CountryWarFormation>& team : CountryWarHelper::CountryWarFormationList())
        if (team && team->status == 4)
        {
            held = team;
            break;
        }
    // The encounter flag is out of date if no such team is left: it is cleared, the hint is forced
    // to follow, and no window opens on this click.
    if (!held)
    {
        CountryWarHelper::SetExistEncounter(false);
        CheckEncounter(true);
        return;
    }
    Pars pars = Pars::New();
    pars.Add(Variant::Shared(CountryWarHelper::CountryWarPersonEvent()));
    pars.Add(Variant::Shared(held));
    UIController* windows = UIController::instance();
    // Opened from the window currently on top according to the UI controller, and from this one if
    // there is none.
    const UIManager* current = windows ? windows->uiManager.Get() : nullptr;
    CountryWarHelper::ShowWindow(current ? Handle<GameObject>(current->gameObject()) : Self(),
                                 Text("ui_win_CountryWarEncounter"), pars, false, nullptr);
}

void CountryWarWindow::OnWorldEventClick(const Ref<CountryWarWorldEvent>& event)
{
    Pars pars = Pars::New();
    pars.Add(Variant::Shared(event));
    pars.Add(Variant::Shared(
        std::make_shared<CountryWarEventDetailAction>(Weak(*this, &CountryWarWindow::CheckEventDetail))));
    CountryWarHelper::ShowWindow(Self(), Text("ui_win_CountryWarEventDetail"), pars, false, nullptr);
}

void CountryWarWindow::CheckEventDetail(int32_t cityId, bool needOpenCity)
{
    // The target is stored before the move is started. The city window waits for the move's
    // callback, so the map has arrived when it opens.
    m_MapTargetPosition = CountryWarCityTableHelper::CityPosition(cityId);
    MoveMapCamera(WhileAlive(*this,
                             [this, cityId, needOpenCity]
                             {
                                 // Looked up on arrival, not at the click, so a refresh during the
                                 // move is taken in. An unknown city gives null, which OnCityClick
                                 // ignores.
                                 if (needOpenCity)
                                     OnCityClick(CountryWarHelper::StoredCity(cityId));
                             }));
}

// Army tokens.

void CountryWarWindow::BindArmyToken(const Variant& obj)
{
    // A true argument shows the countdown, a false one blanks it; the token count is written in
    // both cases.
    if (obj.AsBool())
    {
        // Milliseconds to whole seconds, then minutes and seconds: 125000 gives 125, shown as 02
        // and 05.
        const int64_t seconds = CountryWarHelper::CountryWarNextArmyTokenRecoverTime() / 1000;
        SetText(m_ArmyTokenRecoverTimeLabel,
                CountryWarLocFormat("countryWar_recoverTime", {FormatArg(CountdownTwoDigits(seconds / 60 % 60)),
                                                               FormatArg(CountdownTwoDigits(seconds % 60))}));
    }
    else
        SetText(m_ArmyTokenRecoverTimeLabel, Text(""));
    SetText(m_ArmyTokenInfoLabel, CountryWarLocFormat("countryWar_sliderProgress",
                                                      {FormatArg(CountryWarHelper::CountryWarArmyTokenCount()),
                                                       FormatArg(CountryWarHelper::CountryWarArmyTokenMaxCount())}));
}

// Cities.

void CountryWarWindow::CreateCity()
{
    zev::CountryWarZevUIManager::Touch();
    m_AllCityInfos = List<Ref<CountryWarCity>>::New();
    // Closing does not empty m_CityItems, so the items of an earlier opening are destroyed here
    // before new ones are made; otherwise a city could end up with two.
    for (auto& [id, item] : m_CityItems)
        if (CountryWarCityItem* i = item.Get())
            i->gameObject().world().Destroy(i->gameObject());
    m_CityItems.clear();
    ObjectCache* cache = ObjectCache::instance();
    GameObject* parent = m_CityRootObj.Get();
    for (const Ref<CountryWarCity>& city : CountryWarHelper::CountryWarCityList())
    {
        if (!city)
            continue;
        // Recorded before the object is created, so a city whose object cannot be made is still in
        // the list, just without an item on the map.
        m_AllCityInfos.Add(city);
        GameObject* object =
            cache ? cache->CreateObject(m_CityTemplateName.str(), true, parent ? &parent->transform() : nullptr)
                  : nullptr;
        if (!object)
            continue;
        CountryWarCityItem* item = object->GetComponent<CountryWarCityItem>();
        if (!item)
            item = &object->AddComponent<CountryWarCityItem>();
        object->transform().SetLocalPosition(CountryWarCityTableHelper::CityPosition(city->cityId));
        item->BindValue(city, Weak(*this, &CountryWarWindow::OnCityClick));
        // Filed by city id, the key under which UpdateCity finds the item again.
        m_CityItems[city->cityId] = Handle<CountryWarCityItem>(*item);
    }
}

void CountryWarWindow::OnCityClick(const Ref<CountryWarCity>& city)
{
    if (!city)
        return;
    Pars pars = Pars::New();
    pars.Add(Variant::Shared(city));
    // The team selected at the moment of the click goes along with the city.
    pars.Add(Variant::Shared(m_CurTeamFormation));
    CountryWarHelper::ShowWindow(Self(), Text("ui_win_CountryWarCityDetail"), pars, false, nullptr);
}

void CountryWarWindow::UpdateCity(const Ref<CountryWarCity>& city)
{
    if (!city)
        return;
    const auto found = m_CityItems.find(city->cityId);
    if (found == m_CityItems.end())
        return;
    // An item that already holds a city record is redrawn from that record, and the argument
    // serves only an item without one. A merge must therefore write into the held record for the
    // change to show.
    if (CountryWarCityItem* item = found->second.Get())
        item->BindValue(item->m_CityInfo ? item->m_CityInfo : city);
}

void CountryWarWindow::UpdateFormation(const Ref<CountryWarFormation>& team)
{
    // Checked for any team, not just the selected one, since the hint concerns them all.
    CheckEncounter(false);
    // Teams are matched by formation name rather than by reference, so another record of the
    // selected team also redraws the panel.
    if (team && m_CurTeamFormation && FormationName(team) == FormationName(m_CurTeamFormation))
        BindFormationInfo();
}

bool CountryWarWindow::IsSelfCity(int32_t cityId)
{
    const Ref<CountryWarCity> city = CountryWarHelper::StoredCity(cityId);
    const Ref<CountryWarCountry>& mine = CountryWarSituationZevUIManager::m_MyCountryInfo;
    return city && mine && city->belongToCountry == mine->countryId;
}

bool CountryWarWindow::IsAllyCity(int32_t cityId)
{
    const Ref<CountryWarCity> city = CountryWarHelper::StoredCity(cityId);
    const Ref<CountryWarCountry>& mine = CountryWarSituationZevUIManager::m_MyCountryInfo;
    // Zero is ruled out first: with belongToCountry 0 and alliedCountry 0 the comparison alone
    // would call the city allied.
    return city && mine && city->belongToCountry != 0 && city->belongToCountry == mine->alliedCountry;
}

bool CountryWarWindow::CountryDailyTaskHint()
{
    const ZevHttpWrapper* facade = Facade();
    return facade && facade->PlayerFields().ZevCountryDailyTaskHit;
}

bool CountryWarWindow::CountryTaskHint()
{
    const ZevHttpWrapper* facade = Facade();
    return facade && facade->PlayerFields().ZevCountryTaskStatus == 2;
}

void CountryWarWindow::UpdateTaskHint()
{
    // The general hint is lit by either of the two below it, so all three are set together.
    SetActive(taskHint, CountryTaskHint() || CountryDailyTaskHint());
    SetActive(countryTaskHint, CountryTaskHint());
    SetActive(dailyTaskHint, CountryDailyTaskHint());
}

// Buttons.

void CountryWarWindow::OnFightRecordBtnZevClick(const Variant&)
{
    CountryWarHelper::ShowWindow(Self(), Text("ui_win_CountryWarFightRecord"), Pars::New(), false, nullptr);
}

void CountryWarWindow::OnFightRewardBtnZevClick(const Variant&)
{
    Pars pars = Pars::New();
    // The window gets a list in any case, an empty one while no init reply is held.
    pars.Add(Variant::Shared(
        std::make_shared<List<Text>>(m_InitCountryWarResp ? m_InitCountryWarResp->fightBoxIds : List<Text>::New())));
    CountryWarHelper::ShowWindow(Self(), Text("ui_win_CountryWarFightReward"), pars, false, nullptr);
}

void CountryWarWindow::OnChangeFormationBtnZevClick(const Variant&)
{
    CountryWarHelper::ShowWindow(Self(), Text("ui_win_CountryWarTeamFormation"), Pars::New(), false, nullptr);
}

void CountryWarWindow::OnCountryDailyTaskZevClick(const Variant&)
{
    UIController* windows = UIController::instance();
    // Hosted by the UI controller's object, with this window only as a fallback.
    CountryWarHelper::ShowWindow(windows ? Handle<GameObject>(windows->gameObject()) : Self(),
                                 Text("ui_win_CountryDailyTask"), Pars::New(), false, nullptr);
}

void CountryWarWindow::OnCountryTaskZevClick(const Variant&)
{
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    const Ref<CountryWarCountry>& mine = CountryWarSituationZevUIManager::m_MyCountryInfo;
    // The callback captures nothing of this window, so the reply is handled even if the window has
    // closed by then. With no known country the request goes out with id 0.
    ZevInitContryTaskInfo(*facade, mine ? mine->countryId : 0,
                          [](const Ref<ZevInitCountryTaskVitalityBox>& reply)
                          {
                              if (!reply)
                                  return;
                              // Only status 1 opens the window. Other values form the toast key: 3
                              // gives CountryWar_ContryTaskStatus3, so the spelling here is part
                              // of the key.
                              if (reply->status != 1)
                              {
                                  kit::Toast("CountryWar_ContryTaskStatus" + std::to_string(reply->status));
                                  return;
                              }
                              UIController* windows = UIController::instance();
                              Pars pars = Pars::New();
                              pars.Add(Variant::Shared(reply));
                              CountryWarHelper::ShowWindow(windows ? Handle<GameObject>(windows->gameObject())
                                                                   : Handle<GameObject>(),
                                                           Text("ui_win_CountryTask"), pars, false, nullptr);
                          });
}

void CountryWarWindow::OnCloseBtnZevClick(const Variant&)
{
    ZevReturnBack(Self(), nullptr);
}
} // namespace countrywar

// The window's buttons are reached through these names, while the tab, world event and person
// event clicks are wired in code. The type is registered without its countrywar namespace.
ZEV_REGISTER_TYPE_AS(countrywar::CountryWarZevUIManager, "CountryWarZevUIManager")
    .Base<UIManager>()
    .Handler("OnFightRecordBtnZevClick", &countrywar::CountryWarZevUIManager::OnFightRecordBtnZevClick)
    .Handler("OnFightRewardBtnZevClick", &countrywar::CountryWarZevUIManager::OnFightRewardBtnZevClick)
    .Handler("OnChangeFormationBtnZevClick", &countrywar::CountryWarZevUIManager::OnChangeFormationBtnZevClick)
    .Handler("OnCountryDailyTaskZevClick", &countrywar::CountryWarZevUIManager::OnCountryDailyTaskZevClick)
    .Handler("OnCountryTaskZevClick", &countrywar::CountryWarZevUIManager::OnCountryTaskZevClick)
    .Handler("OnCloseBtnZevClick", &countrywar::CountryWarZevUIManager::OnCloseBtnZevClick);
} // namespace zev

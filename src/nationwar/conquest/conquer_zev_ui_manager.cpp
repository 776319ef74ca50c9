/*
 * Drives the conquest map window: it loads the configuration and the player's summary, binds both
 * to the state markers, and turns clicks on states, cities and buttons into requests and further
 * windows. The two loads are separate requests. A summary reply replaces conquerSummaryInfo, sets
 * the current state, rebinds the markers and labels, and then starts the flight to that state.
 * Clicks work on the stored summary, and some sub-windows receive a refresh action that reloads it
 * for a given state. ZevInitOther has to fill the label and marker lists first, because the
 * binding addresses both by index.
 */
#include "nationwar/conquest/conquer_zev_ui_manager.h"

#include "api/generals/generals_api.h"
#include "api/nationwar/conquer_api.h"
#include "api/nationwar/conquest_escort_api.h"
#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "city/kit/window_kit.h"
#include "city/services/services_widgets.h"
#include "core/fail.h"
#include "core/format.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "nationwar/conquest/zev_conquer_city_list_item.h"
#include "nationwar/conquest/zev_conquer_state_list_item.h"
#include "protocol/messages/nation_war_conquest.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/requests.h"
#include "resources/object_cache.h"
#include "ui/popups/zev_rule_view.h"
#include "ui/ui_controller.h"
#include "ui/widget_setters.h"
#include "ui/zev_loading.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

namespace zev
{
using ConquerWindow = ConquerZevUIManager;

namespace
{
// Places in the window template, counted from 0. Objects 2 to 14 are the thirteen state markers.
// Reordering the template means changing these numbers, and also the label numbers 7 to 11 that
// ZevBindStatusInfo writes to.
constexpr std::size_t MapLabelCount = 18;
constexpr std::size_t FirstStateObject = 2;
constexpr std::size_t StateDetailObject = 23;
constexpr std::size_t StateAwardObject = 26;
constexpr std::size_t WindowsObject = 29;

using kit::Facade;

// Walks the cities in list order, so the order of cityInfos decides which of several open cities
// wins. Null covers three cases that callers treat alike: no state, no city list, or no city with
// a barrier left to pass.
Ref<ZevCityDso> FirstOpenCity(const Ref<ZevStateDso>& state)
{
    if (!state || state->cityInfos.IsNull())
        return nullptr;
    for (const Ref<ZevCityDso>& city : state->cityInfos)
        if (HasUnpassedBarrier(city))
            return city;
    return nullptr;
}

// Looks a state's status up by stateSid. A state that the summary does not list gives null; once
// that lands in currentStateDso, the next binding hides the detail panel and the award button.
Ref<ZevStateDso> SummaryState(const Ref<ZevConquerSummaryInfo>& summary, int32_t stateSid)
{
    if (!summary || summary->states.IsNull())
        return nullptr;
    for (const Ref<ZevStateFull>& full : summary->states)
        if (full && full->stateDeo && full->stateDeo->stateSid == stateSid)
            return full->stateDeo;
    return nullptr;
}

// Parameters keep the order of the braces. The receiving window reads them by position, so
// reordering a call's values breaks that window.
UIManager::Pars ParsOf(std::initializer_list<Variant> values)
{
    UIManager::Pars pars = UIManager::Pars::New();
    for (const Variant& v : values)
        pars.Add(v);
    return pars;
}

Text ConquerLoc(const char* key)
{
    return Localization::Localize(Text(key));
}

// Fills a localized pattern with a single argument. Format takes a span, hence the one-element
// array, which lives until the result has been put into a Text.
Text ConquerLocFormat(const char* key, const FormatArg& arg)
{
    const FormatArg args[] = {arg};
    return Text(Format(ConquerLoc(key), std::span<const FormatArg>(args)));
}
} // namespace

// Recognises the window by its type name alone, which must begin with Conquer and end with
// ZevUIManager. The map itself, ConquerZevUIManager, meets both tests. A new conquest window has
// to follow the same naming pattern to be counted, and without a controller or a current window
// the answer is false.
bool IsConquestWindowCurrent()
{
    const UIController* controller = UIController::instance();
    const UIManager* current = controller ? controller->uiManager.Get() : nullptr;
    if (!current)
        return false;
    const std::string type = current->TypeName();
    return type.starts_with("Conquer") && type.ends_with("ZevUIManager");
}

// The flag is static and outlives any single window. Each write through here also arms the static
// reset, whose callback puts the flag back to true; writing the field directly would skip that.
void ConquerWindow::SetEnabelMapMove(bool value)
{
    isEnabelMapMove = value;
    statics.Arm();
}

// An empty action becomes an empty Variant instead of a shared empty function, so the receiver
// sees a missing parameter.
Variant ConquerWindow::RefreshPar(RefreshAction action)
{
    if (!action)
        return Variant();
    return Variant::Shared(std::make_shared<RefreshAction>(std::move(action)));
}

// Gives an empty function when the parameter holds no refresh action. Test the result before
// calling it, since calling an empty std::function throws std::bad_function_call.
ConquerWindow::RefreshAction ConquerWindow::ParRefresh(const Variant& par)
{
    const auto held = par.AsShared<RefreshAction>();
    return held ? *held : RefreshAction();
}

// Collects the widgets by their template places and resets the selection defaults. Both lists are
// cleared before they are filled, so a second run replaces the entries instead of appending to
// them.
void ConquerWindow::ZevInitOther()
{
    hideTopWindow = true;
    statics.Arm();
    GameObject& root = gameObject();
    labels.clear();
    // labels[i] is the template's label i, which is what SetLabelText counts on.
    for (std::size_t i = 0; i < MapLabelCount; ++i)
        labels.push_back(services::LabelAt(root, i));
    boomSlider = services::SliderAt(root, 0);
    mapPanel = services::ObjectAt(root, 0);
    target = services::ObjectAt(root, 1);
    conquerStateList.clear();
    for (int32_t i = 0; i < StateCount; ++i)
    {
        GameObject* marker = services::ObjectAt(root, FirstStateObject + static_cast<std::size_t>(i)).Get();
        // A missing marker still takes a slot, as an empty handle, so that slot i goes on standing
        // for state i + 1. Skipping it would shift the later markers against the listed states in
        // ZevBindStatusInfo.
        if (!marker)
        {
            conquerStateList.emplace_back();
            continue;
        }
        auto* item = marker->GetComponent<ZevConquerStateListItem>();
        if (!item)
            item = &marker->AddComponent<ZevConquerStateListItem>();
        // Ids run from 1 while slots run from 0: slot 0 is state 1 and slot 12 is state 13.
        item->SetID(i + 1);
        conquerStateList.emplace_back(*item);
    }
    stateDetailInfoObj = services::ObjectAt(root, StateDetailObject);
    stateAwardBtn = services::ObjectAt(root, StateAwardObject);
    windows = services::ObjectAt(root, WindowsObject);
    ZevBindStateDetailWidgets();
    // Consumed by the first ZevBindStatusInfo, which then keeps a conquered state's panel closed.
    // Difficulty 1 stands until a summary lists a state.
    isFirst = true;
    currentDifficulty = 1;
}

// Has the assets cached first and starts the map from the callback. The callback is bound to the
// window's life, because caching may end after the window is gone.
void ConquerWindow::ZevDoInitShow(const Pars&, Action onFinished)
{
    std::vector<std::string> assets;
    for (const char* asset :
         {"ui_win_rule", "fx_ui_jiantou8", "fx_ui_jiantou7", "fx_ui_zhiying", "ui_item_conquerCityManager"})
        ZevAddAsset(assets, Text(asset));
    auto cached = WhileAlive(*this,
                             [this, onFinished = std::move(onFinished)]
                             {
                                 SetEnabelMapMove(true);
                                 // onFinished may end this window. When it does, neither the map
                                 // layer nor the two loads may touch the members any more.
                                 if (!StillAliveAfter(*this, onFinished))
                                     return;
                                 ZevSetMapLayer();
                                 ZevLoadConquerAllInfo();
                                 // With defaultState true the state is chosen from the reply and
                                 // the second argument is ignored.
                                 ZevLoadStatusInfo(true, 0);
                             });
    // Without a cache the same callback runs at once, so onFinished and the loads do not depend on
    // a cache being there.
    if (ObjectCache* cache = ObjectCache::instance())
        cache->CacheAssets(false, Group, nullptr, std::move(cached), std::move(assets));
    else
        cached();
}

// A camera that is still there is kept; creating one unconditionally would leave two for the same
// map.
void ConquerWindow::ZevDoEnable()
{
    if (!cfwCam)
        ZevCreateMapCamera();
}

// A click on the shadow behind the window takes the same path as the close button.
void ConquerWindow::ZevDoAfterEnable()
{
    SetEnabelMapMove(true);
    if (ZevShadow* shadow = ZevShadow::instance())
        shadow->BindBackgroundClickAction(
            WhileAlive(*this, [this](Handle<GameObject> sender) { OnCloseBtnZevClick(Variant(sender)); }));
}

// The base class's hide runs first, then the map's 3D objects are recycled. ZevDeActive recycles
// them as well, so ZevRecycle3DObj has to cope with being called when nothing is left.
void ConquerWindow::ZevdoHide()
{
    UIManager::ZevdoHide();
    ZevRecycle3DObj();
}

void ConquerWindow::ZevDeActive()
{
    ZevRecycle3DObj();
}

Handle<GameObject> ConquerWindow::Self()
{
    return Handle<GameObject>(gameObject());
}

// Null until the configuration has arrived, and also for an id it does not contain. Callers pass
// the result on unchecked, so the methods that take a configured state have to accept null.
Ref<ZevState> ConquerWindow::ConfigState(int32_t id) const
{
    if (!conquerConfigInfo || conquerConfigInfo->states.IsNull())
        return nullptr;
    for (const Ref<ZevState>& s : conquerConfigInfo->states)
        if (s && s->id == id)
            return s;
    return nullptr;
}

Ref<ZevCity> ConquerWindow::ConfigCity(int32_t id) const
{
    if (!conquerConfigInfo || conquerConfigInfo->cities.IsNull())
        return nullptr;
    for (const Ref<ZevCity>& c : conquerConfigInfo->cities)
        if (c && c->id == id)
            return c;
    return nullptr;
}

// The action is bound weakly because a sub-window can hold it for longer than this map lives.
ConquerWindow::RefreshAction ConquerWindow::Refresh()
{
    return Weak(*this, &ConquerWindow::ZevrefreshAppointInfo);
}

// An index beyond the list or a label that no longer exists is ignored, so a template with fewer
// labels loses texts but does not stop the binding.
void ConquerWindow::SetLabelText(std::size_t index, const Text& text)
{
    if (index < labels.size())
        if (ui::Label* l = labels[index].Get())
            l->SetText(text.str());
}

// Requests the configuration and hands it to the markers together with their click callbacks. A
// null reply leaves the previous configuration and the markers' bindings as they are.
void ConquerWindow::ZevLoadConquerAllInfo()
{
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    ZevGetConquerConfigInfo(*facade,
                            WhileAlive(*this,
                                       [this](const Ref<ZevConquerConfigInfo>& config)
                                       {
                                           if (!config)
                                               return;
                                           conquerConfigInfo = config;
                                           // Weak callbacks, since the markers keep them after
                                           // this function has returned. Through them a marker
                                           // click comes back to the window with the clicked entry
                                           // and its status.
                                           auto onState = Weak(*this, &ConquerWindow::OnStateZevClick);
                                           auto onCity = Weak(*this, &ConquerWindow::OnCityZevClick);
                                           for (const Handle<ZevConquerStateListItem>& marker : conquerStateList)
                                               if (ZevConquerStateListItem* m = marker.Get())
                                                   m->ZevBindConfigValue(config, onState, onCity, true);
                                       }));
}

// Requests the summary, then selects a state and rebinds the map. With defaultState the reply
// decides: the state to fight becomes the current one too. Otherwise stateID stays selected, which
// is what a refresh after a sub-window needs. A null reply changes nothing.
void ConquerWindow::ZevLoadStatusInfo(bool defaultState, int32_t stateID)
{
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    ZevZlzySummaryInfo(*facade,
                       WhileAlive(*this,
                                  [this, defaultState, stateID](const Ref<ZevConquerSummaryInfo>& reply)
                                  {
                                      if (!reply)
                                          return;
                                      conquerSummaryInfo = reply;
                                      if (defaultState)
                                      {
                                          currentStateDso = currentFightState = ZevGetCurrentCanFightStateAndCity();
                                          currentStateID = currentStateDso ? currentStateDso->stateSid : 0;
                                      }
                                      else
                                      {
                                          // The status object has to be taken again from the new
                                          // reply, since the old one belongs to the replaced
                                          // summary. For an unlisted stateID it is null, while
                                          // currentStateID still keeps the number.
                                          currentStateDso = SummaryState(reply, stateID);
                                          currentStateID = stateID;
                                      }
                                      // The binding reads the selection set just above, so it must
                                      // come after it.
                                      ZevBindStatusInfo();
                                      StartStatePos(currentStateID);
                                  }),
                       nullptr);
}

// The first pass looks for something left to fight, the second is the fallback when everything is
// passed. With state 1 fully passed and state 2 holding an open barrier the result is state 2;
// with both fully passed it is state 1.
Ref<ZevStateDso> ConquerWindow::ZevGetCurrentCanFightStateAndCity() const
{
    if (!conquerSummaryInfo || conquerSummaryInfo->states.IsNull())
        return nullptr;
    for (const Ref<ZevStateFull>& full : conquerSummaryInfo->states)
        if (full && FirstOpenCity(full->stateDeo))
            return full->stateDeo;
    for (const Ref<ZevStateFull>& full : conquerSummaryInfo->states)
        if (full)
            return full->stateDeo;
    return nullptr;
}

// Redraws everything that depends on the summary and the selection: markers, detail panel,
// counters, award button, difficulty and the appointment label. Set currentStateDso and
// currentStateID before calling it. Without a summary it does nothing.
void ConquerWindow::ZevBindStatusInfo()
{
    if (!conquerSummaryInfo)
        return;
    const Ref<ZevConquerSummaryInfo>& summary = conquerSummaryInfo;
    const std::size_t listed = summary->states.IsNull() ? 0 : summary->states.Count();
    // Marker ids start at 1, so 0 matches no marker.
    const int32_t fightId = currentFightState ? currentFightState->stateSid : 0;
    // The markers find their entries by id: the listed states are taken to be states 1 to N.
    for (std::size_t i = 0; i < listed && i < conquerStateList.size(); ++i)
        if (ZevConquerStateListItem* marker = conquerStateList[i].Get())
            marker->ZevBindStatusValue(summary, marker->ID() == currentStateID, marker->ID() == fightId);

    // The detail data is loaded for a conquered state even when the panel stays closed, so a later
    // click on that state only has to show it.
    if (currentStateDso && currentStateDso->isPass)
    {
        SetActive(stateDetailInfoObj, !isFirst);
        ZevLoadStateDetailInfo(ConfigState(currentStateID), currentStateDso);
    }
    else
        SetActive(stateDetailInfoObj, false);
    // Only the load that opens the map keeps a conquered state's panel closed; every later selection opens it.
    isFirst = false;

    if (const Ref<ZevZlzyFightLimit>& limit = summary->fightLimit)
        SetLabelText(10, Text(std::to_string(limit->leaveFightCount) + "/" + std::to_string(limit->totalFightCount)));

    // One entry of 1 or 2 is enough to show the button: a list of 0, 3, 1 shows it, a list of 0, 3
    // does not.
    bool awardOpen = false;
    if (currentStateDso && !currentStateDso->difficultyStateAwards.IsNull())
        for (int32_t status : currentStateDso->difficultyStateAwards)
            awardOpen = awardOpen || status == 1 || status == 2;
    SetActive(stateAwardBtn, awardOpen);
    if (currentStateDso)
    {
        const Text stateName = ResTableFullNameWrapper::GetItem(
            Text(StateTbl), Text(std::to_string(currentStateDso->stateSid)), Text("stateName"));
        SetLabelText(7, ConquerLocFormat("conquerState_Pass", FormatArg(stateName.str())));
    }

    // The difficulty comes from the first listed state, whichever state is selected.
    // OnCityZevClick sends this value, so a city of state 2 is requested with state 1's
    // difficulty. An empty summary keeps the previous value.
    if (listed > 0 && summary->states[0] && summary->states[0]->stateDeo)
        currentDifficulty = summary->states[0]->stateDeo->difficulty;
    SetLabelText(8, ConquerLoc(("conquerDifficult_" + std::to_string(currentDifficulty)).c_str()));
    SetLabelText(9, ConquerLocFormat("conquerRank_power", FormatArg(summary->capacity)));

    // A single city of the selected state with a general's name switches the label to the unload
    // text; with no name at all, or no cities, it offers loading.
    bool appointed = false;
    if (currentStateDso && !currentStateDso->cityInfos.IsNull())
        for (const Ref<ZevCityDso>& city : currentStateDso->cityInfos)
            appointed = appointed || (city && !city->wuJiangName.IsNullOrEmpty());
    SetLabelText(11, ConquerLoc(appointed ? "conquerAppoint_unLoad" : "conquerAppoint_load"));

    currentFightState = ZevGetCurrentCanFightStateAndCity();
}

// Three outcomes: a state without a status is reported as locked, another state becomes the
// selection, and the selected state reopens its detail panel if it is conquered. A second click on
// an unconquered state does nothing.
void ConquerWindow::OnStateZevClick(const Ref<ZevState>& state, const Ref<ZevStateDso>& status)
{
    (void)state;
    if (!status)
    {
        kit::ToastText(ConquerLoc("conquerState_Locked"));
        return;
    }
    if (status->stateSid != currentStateID)
    {
        // Both fields change together before the rebinding, which compares marker ids with one and
        // reads the details from the other.
        currentStateDso = status;
        currentStateID = status->stateSid;
        ZevBindStatusInfo();
        StartStatePos(currentStateID);
        return;
    }
    if (status->isPass)
        SetActive(stateDetailInfoObj, true);
}

// Opens the barriers of a city that still has one to pass. A missing city or status returns
// silently, and ZevClickCity relies on that; a fully passed city only shows a tip.
void ConquerWindow::OnCityZevClick(const Ref<ZevCity>& city, const Ref<ZevCityDso>& cityStatus)
{
    if (!cityStatus || !city)
        return;
    if (!HasUnpassedBarrier(cityStatus))
    {
        kit::ToastText(ConquerLoc("conquerCity_passTip"));
        return;
    }
    // The city's state becomes the selection before the request goes out, so the selection changes
    // even if no reply comes.
    currentStateDso = SummaryState(conquerSummaryInfo, city->stateSid);
    currentStateID = city->stateSid;
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    // Copied now because the reply arrives later; the callback needs only this flag from the
    // status.
    const bool show = cityStatus->show;
    ZevZlzyCityBarriers(*facade, city->stateSid, city->id, currentDifficulty,
                        WhileAlive(*this,
                                   [this, city, show](const Ref<ZevBarrierInfoResp>& reply)
                                   {
                                       if (!reply)
                                           return;
                                       // The barrier window expects these four values in this
                                       // order: the reply, the city, the refresh action and the
                                       // show flag. Map movement is stopped from the callback, not
                                       // when the click is made, so a failed request leaves the
                                       // map movable.
                                       ZevShowWindow(Self(), Text("ui_win_ConquerBarrier"),
                                                     ParsOf({Variant::Shared(reply), Variant::Shared(city),
                                                             RefreshPar(Refresh()), Variant(show)}),
                                                     false, [] { SetEnabelMapMove(false); });
                                   }),
                        nullptr);
}

// Takes the open city from the fight state but its status from the selected state. If the two
// states differ, no status is found and OnCityZevClick returns without a request, so callers have
// to select the fight state first.
void ConquerWindow::ZevClickCity(int32_t)
{
    const Ref<ZevCityDso> open = FirstOpenCity(currentFightState);
    if (!open)
        return;
    Ref<ZevCityDso> status;
    if (currentStateDso && !currentStateDso->cityInfos.IsNull())
        for (const Ref<ZevCityDso>& c : currentStateDso->cityInfos)
            if (c && c->citySid == open->citySid)
            {
                status = c;
                break;
            }
    OnCityZevClick(ConfigCity(open->citySid), status);
}

// The refresh action given to sub-windows. It shows the button group again, which the centre
// detail window hides, before it reloads the summary with stateSid selected.
void ConquerWindow::ZevrefreshAppointInfo(int32_t stateSid)
{
    if (GameObject* group = windows.Get(); group && !group->activeSelf())
        group->SetActive(true);
    ZevLoadStatusInfo(false, stateSid);
}

// Reloads in the same way as the refresh action but leaves a hidden button group hidden.
void ConquerWindow::ZevUpdateConquerSummaryInfo(int32_t stateSid)
{
    ZevLoadStatusInfo(false, stateSid);
}

void ConquerWindow::ZevBindConfigValue()
{
    ZevLoadConquerAllInfo();
}

// Goes straight to the next fight. With state 1 selected and state 2 to fight, it selects state 2,
// starts the flight there and requests the barriers of its first open city. If every barrier is
// passed, it selects a state at most.
void ConquerWindow::OnZhengZhanZevClick(const Variant&)
{
    if (!currentFightState)
        return;
    // Has to come before ZevClickCity, which looks for the open city among the selected state's
    // cities.
    if (currentFightState->stateSid != currentStateID)
        OnStateZevClick(ConfigState(currentFightState->stateSid), currentFightState);
    if (const Ref<ZevCityDso> open = FirstOpenCity(currentFightState))
        ZevClickCity(open->citySid);
}

void ConquerWindow::OnVisitBtnZevClick(const Variant&)
{
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    ZevGetConquerLookForResp(*facade,
                             WhileAlive(*this,
                                        [this](const Ref<ZevInitConquerLookFor>& reply) {
                                            ZevTransTo(Self(), Text("ui_win_ConquerLookFor"),
                                                       ParsOf({Variant::Shared(reply)}), true, nullptr);
                                        }),
                             nullptr);
}

// Movement stops only once a reply is there; a null reply opens nothing and leaves the map
// movable.
void ConquerWindow::OnRankBtnZevClick(const Variant&)
{
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    ZevZlzyRank(*facade,
                WhileAlive(*this,
                           [this](const Ref<ZevRespZlzyRankInfo>& reply)
                           {
                               if (!reply)
                                   return;
                               SetEnabelMapMove(false);
                               ZevShowWindow(Self(), Text("ui_win_ConquerRank"), ParsOf({Variant::Shared(reply)}), true,
                                             nullptr);
                           }),
                nullptr);
}

// Needs no request: the store window gets the single parameter zlzy.
void ConquerWindow::OnexchangeBtnZevClick(const Variant&)
{
    ZevChangeWindow(Self(), Text("ui_win_store"), ParsOf({Variant("zlzy")}), false, nullptr);
}

// Stops the map before the rules cover it. The view's handle is stored when it has been made and
// passed in on the next click, so the same view can be shown again.
void ConquerWindow::OnRuleBtnZevClick(const Variant&)
{
    SetEnabelMapMove(false);
    ZevRuleView::ShowRuleView(&gameObject(), ruleView.Get(), ZevERuleType::Zlzy,
                              WhileAlive(*this,
                                         [this](GameObject* view)
                                         {
                                             if (view)
                                                 ruleView = Handle<GameObject>(*view);
                                         }));
}

// Fetches the team information and opens the centre detail window over the map, with both loaded
// data sets, the refresh action and a handle to this map among its parameters.
void ConquerWindow::OnManagerCenterZevClick(const Variant&)
{
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    ZevGetWujiangTeamInfo(
        *facade, WhileAlive(*this,
                            [this](const Ref<ZevWujiangTeamInfoResp>& reply)
                            {
                                const UIController* controller = UIController::instance();
                                // The window that is current when the reply arrives acts as the
                                // sender, and this map only stands in when there is none.
                                const Handle<GameObject> sender =
                                    controller && controller->uiManager
                                        ? Handle<GameObject>(controller->uiManager->gameObject())
                                        : Self();
                                ZevShowWindow(sender, Text("ui_win_ConquerCenterDetail"),
                                              ParsOf({Variant::Shared(conquerConfigInfo),
                                                      Variant::Shared(conquerSummaryInfo), RefreshPar(Refresh()),
                                                      Variant(Handle<ConquerWindow>(*this)), Variant::Shared(reply)}),
                                              false,
                                              [hide = WhileAlive(*this, [this] { SetActive(windows, false); })]
                                              {
                                                  // The flag is static and can be set whether or not
                                                  // the map still exists. Hiding the button group
                                                  // touches a member, so that part is wrapped on its
                                                  // own.
                                                  SetEnabelMapMove(false);
                                                  hide();
                                              });
                            }));
}

void ConquerWindow::OnCloseBtnZevClick(const Variant&)
{
    ZevReturnBack(Self(), nullptr);
}

// Binds the handler names that buttons send to the methods. The strings are the lookup keys, so
// they must match the template even if a method is renamed. Several methods are registered under
// two names, such as OnStateLevelUpZevClick, which also answers to OnLevelUpBtnZevClick; both
// entries are needed as long as either name is sent.
ZEV_REGISTER_TYPE(ConquerZevUIManager)
    .Base<UIManager>()
    .Handler("OnZhengZhanZevClick", &ConquerZevUIManager::OnZhengZhanZevClick)
    .Handler("OnVisitBtnZevClick", &ConquerZevUIManager::OnVisitBtnZevClick)
    .Handler("OnRankBtnZevClick", &ConquerZevUIManager::OnRankBtnZevClick)
    .Handler("OnexchangeBtnZevClick", &ConquerZevUIManager::OnexchangeBtnZevClick)
    .Handler("OnRuleBtnZevClick", &ConquerZevUIManager::OnRuleBtnZevClick)
    .Handler("OnManagerCenterZevClick", &ConquerZevUIManager::OnManagerCenterZevClick)
    .Handler("OnCloseBtnZevClick", &ConquerZevUIManager::OnCloseBtnZevClick)
    .Handler("OnStateLevelUpZevClick", &ConquerZevUIManager::OnStateLevelUpZevClick)
    .Handler("OnLevelUpBtnZevClick", &ConquerZevUIManager::OnStateLevelUpZevClick)
    .Handler("OnCloseStateUpZevClick", &ConquerZevUIManager::OnCloseStateUpZevClick)
    .Handler("OnGetRewardZevClick", &ConquerZevUIManager::OnGetRewardZevClick)
    .Handler("OnGetAwardBtnZevClick", &ConquerZevUIManager::OnGetRewardZevClick)
    .Handler("OnGetAllRewardZevClick", &ConquerZevUIManager::OnGetAllRewardZevClick)
    .Handler("OnGetAllAwardBtnZevClick", &ConquerZevUIManager::OnGetAllRewardZevClick)
    .Handler("OnStateRewardBtnZevClick", &ConquerZevUIManager::OnStateRewardBtnZevClick)
    .Handler("OnstateAwardBtnZevClick", &ConquerZevUIManager::OnStateRewardBtnZevClick)
    .Handler("OnSureshowBtnZevClick", &ConquerZevUIManager::OnSureshowBtnZevClick)
    .Handler("OnshadowshowZevClick", &ConquerZevUIManager::OnshadowshowZevClick)
    .Handler("OnQuickAppointTipBtnZevClick", &ConquerZevUIManager::OnQuickAppointTipBtnZevClick)
    .Handler("OnappointBtnZevClick", &ConquerZevUIManager::OnQuickAppointTipBtnZevClick)
    .Handler("OnCloseStateDetailBtnZevClick", &ConquerZevUIManager::OnCloseStateDetailBtnZevClick)
    .Handler("OnStatedetailTipBtnZevPress", &ConquerZevUIManager::OnStatedetailTipBtnZevPress)
    .Handler("OnStatedetailTipBtnZevRelease", &ConquerZevUIManager::OnStatedetailTipBtnZevRelease);
} // namespace zev

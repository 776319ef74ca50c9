/*
 * Drives the exploration window: it draws the server's exploration record, replays the events of a
 * running exploration as their time comes, hands out the reward and handles paid or free visits.
 * The record in myResp is the shared source; ZevLoadValue redraws from it, and most handlers read
 * its inner part through Resp. ZevgetResults splits the events into those already past and those
 * waiting in resultList, and the ShowEvent routine then moves one waiting event per second into
 * the lists, totals and map. ZevInitOther has to bind the widgets before anything else runs.
 * Server replies come back through WhileAlive or weak callbacks, since the window may be gone by
 * then.
 */
#include "modes/campaign/explore_zev_ui_manager.h"

#include "api/city/inventory_api.h"
#include "api/modes/campaign_api.h"
#include "api/modes/side_campaign_api.h"
#include "api/zev_http_wrapper.h"
#include "battle/stage/battle_camera.h"
#include "boot/gen_sdk_helper.h"
#include "city/city_hooks.h"
#include "city/frame/zev_top_window_content.h"
#include "city/kit/window_kit.h"
#include "city/scene/zev_main_scene_loader.h"
#include "core/fail.h"
#include "core/format.h"
#include "core/parse.h"
#include "engine/base/log.h"
#include "engine/base/quaternion.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/routine.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/state/zev_check_status_helper.h"
#include "gamedata/tables/mode_tables.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "generals/cards/zev_destiny_helper.h"
#include "modes/campaign/zev_explore_add_wu_jiang_prop.h"
#include "modes/campaign/zev_explore_da_guan_list.h"
#include "modes/campaign/zev_explore_event_item_prop.h"
#include "modes/campaign/zev_explore_event_list.h"
#include "modes/campaign/zev_explore_reward_item_list.h"
#include "modes/campaign/zev_explore_wu_jiang_prop.h"
#include "modes/ensure_component.h"
#include "modes/mode_kit.h"
#include "modes/mode_reads.h"
#include "modes/stages/stage_checks.h"
#include "protocol/messages/campaign.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/shared_records.h"
#include "protocol/requests/campaign.h"
#include "resources/audio_manager.h"
#include "resources/object_cache.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/popups/zev_reward_item_prop.h"
#include "ui/popups/zev_rule_dialog_view.h"
#include "ui/popups/zev_rule_view.h"
#include "ui/template_containers.h"
#include "ui/ui3d/zev_ui3d_helper.h"
#include "ui/widget_setters.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <span>
#include <string>

namespace zev
{
using modekit::ParAt;
using modekit::VipLevel;
using stages::CheckGold;

namespace
{
using kit::Facade;

using modekit::Ensure;

/// A label's number; text that is no number reads 0.
int64_t LabelNumber(const Handle<ui::Label>& label)
{
    int64_t value = 0;
    // A label that no longer exists also gives 0. ShowEvent takes these numbers as the starting
    // values of its running totals.
    if (const ui::Label* l = label.Get(); !l || !TryParseInt64(Text(l->text()), value))
        return 0;
    return value;
}

// Both references must be set; ZevgetResults drops null results before it sorts with this.
bool ByShowTime(const Ref<ZevEventResult>& a, const Ref<ZevEventResult>& b)
{
    return a->seconds < b->seconds;
}

// Searches depth first below t and does not test t itself. A match must be active together with
// all its parents, so a dialog that is loaded but hidden does not count.
bool HasActiveChildNamed(const Transform& t, std::string_view name)
{
    for (int32_t i = 0; i < t.childCount(); ++i)
    {
        const Transform* child = t.GetChild(i);
        if (!child)
            continue;
        if (child->gameObject().name == name && child->gameObject().activeInHierarchy())
            return true;
        if (HasActiveChildNamed(*child, name))
            return true;
    }
    return false;
}

// Shifts a map marker sideways from where it stands now and sets its z to 0. A missing marker is
// ignored.
void MoveX(GameObject* marker, float dx)
{
    if (!marker)
        return;
    const Vector3 p = marker->transform().localPosition();
    marker->transform().SetLocalPosition({p.x + dx, p.y, 0});
}

// Compares local x and y with a tolerance of 0.01 and ignores z. Both objects must exist, so
// callers test them first.
bool Coincide(GameObject* a, GameObject* b)
{
    const Vector3 pa = a->transform().localPosition();
    const Vector3 pb = b->transform().localPosition();
    return std::fabs(pa.x - pb.x) < 0.01f && std::fabs(pa.y - pb.y) < 0.01f;
}
} // namespace

// Binds widgets by their position in the root's container lists. The numbers are a contract with
// the window's layout: inserting or moving an entry there silently binds every later widget to the
// wrong object. Entries 2 to 4 are the generals of the day, the slots start at 5 and the visit
// reward cells at 12.
void exploreZevUIManager::ZevInitOther()
{
    hideTopWindow = true;
    GameObject& root = gameObject();
    const auto label = [&root](size_t i) { return At(root, &UILabelContainer::labels, i); };
    time = label(0);
    exp = label(1);
    silver = label(2);
    exploreBtnLabel = label(3);
    startedLabel = label(4);
    visitMoney = label(5);
    daguanName = label(6);
    nextFreeTime = label(7);
    money = label(8);
    daguanIcon = At(root, &UISpriteContainer::sprites, 0);
    exploreBtn = ParAt(root, 0);
    weekWuJiang = Ensure<ZevExploreWuJiangProp>(ParAt(root, 1));
    // Cleared before filling, here and for the two lists below, so that a second initialisation
    // does not append the same cells again.
    dailyWuJiangs.clear();
    for (size_t i = 0; i < 3; ++i)
        dailyWuJiangs.push_back(Ensure<ZevExploreWuJiangProp>(ParAt(root, 2 + i)));
    wuJiangProps.clear();
    for (size_t i = 0; i < Slots; ++i)
        wuJiangProps.push_back(Ensure<ZevExploreAddWuJiangProp>(ParAt(root, 5 + i)));
    eventList = Ensure<ZevExploreEventList>(ParAt(root, 8));
    rewardList = Ensure<ZevExploreRewardItemList>(ParAt(root, 9));
    map = ParAt(root, 10);
    visitPanel = ParAt(root, 11);
    visitRewardItemProps.clear();
    for (size_t i = 0; i < VisitCells; ++i)
        visitRewardItemProps.push_back(Ensure<ZevRewardItemProp>(ParAt(root, 12 + i)));
    visitCollider = ParAt(root, 18);
    rewardObj = ParAt(root, 19);
    addWuJiangObj = ParAt(root, 20);
    guanqiaObj = ParAt(root, 21);
    daguanList = Ensure<ZevExploreDaGuanList>(ParAt(root, 22));
    freeObj = ParAt(root, 23);
    nextFreeTimeObj = ParAt(root, 24);
    moneyObj = ParAt(root, 25);
    // The list reports a chosen chapter to ZevOnDaGuanDetail; the weak binding keeps the list from
    // calling into a window that has been destroyed.
    if (ZevExploreDaGuanList* list = daguanList.Get())
        list->SetOnDetailZevClick(Weak(*this, &exploreZevUIManager::ZevOnDaGuanDetail));
}

void exploreZevUIManager::ZevDoActive()
{
    if (BattleCamera* camera = BattleCamera::instance())
        camera->Close();
}

// Opens the window in two steps: it asks for the exploration record, then draws once the row
// assets are cached. The redraw reads myResp, and a record that has not arrived by then leaves
// most of the drawing undone, because ZevLoadValue returns early without one.
void exploreZevUIManager::ZevDoInitShow(const Pars&, Action onFinished)
{
    ZevHttpWrapper* facade = Facade();
    if (!facade)
    {
        LogWarning("exploreZevUIManager: no facade to read the exploration from");
        return;
    }
    ZevInitExplore(*facade, WhileAlive(*this, [this](const Ref<ZevInitExploreResp>& resp) { myResp = resp; }), nullptr);
    std::vector<std::string> assets;
    for (const char* row : {"ui_item_explorereward", "ui_item_exploreevent", "ui_item_exploredaguan"})
        ZevAddAsset(assets, Text(row));
    // Loading may outlast the window, so the drawing step is wrapped to do nothing after the
    // window is destroyed.
    auto loaded = WhileAlive(*this,
                             [this, onFinished]
                             {
                                 SetActive(visitPanel, false);
                                 // Must come before ZevLoadValue: closing the chapter panel
                                 // switches the explore button on, and ZevLoadValue then hides it
                                 // again if an exploration is running.
                                 ZevSetGuanQiaActive(false);
                                 ZevLoadValue();
                                 StartShowFreeTime();
                                 ZevReloadValue();
                                 ZevRuleDialogView::ShowRuleDialogView(&gameObject(), ZevERuleDialogType::Explore, {},
                                                                       onFinished);
                             });
    // Without a cache there is nothing to wait for, so the window is drawn at once.
    if (ObjectCache* cache = ObjectCache::instance())
        cache->CacheAssets(false, Group, nullptr, std::move(loaded), std::move(assets));
    else
        loaded();
}

void exploreZevUIManager::ZevDoEnable()
{
    // The camera is made only when none is held. ZevDeActive destroys it and clears the handle, so
    // the next enable builds a fresh one.
    if (!cameraObj)
        cameraObj = Handle<GameObject>(CreateModeCamera(gameObject(), {"ExploreCam", 30, 300, Vector3{0.1f, 0.9f, 5.5f},
                                                                       Quaternion::Euler(-2, 180, 0)})
                                           .gameObject());
    if (AudioManager* audio = AudioManager::instance())
        audio->PlayBg("music_main", true, 2, 1);
    if (ZevMainSceneLoader* loader = ZevMainSceneLoader::instance())
        loader->ShowScene(true);
    // While the window is enabled, updates of the top bar also redraw it. ZevDeActive removes the
    // binding again.
    if (ZevTopWindowContent* top = ZevTopWindowContent::instance())
        top->BindUpdateOther(Weak(*this, &exploreZevUIManager::ZevLoadValue));
    // ZevDeActive stops the replay, so each enable has to start it anew.
    StartShowEvent();
}

void exploreZevUIManager::ZevDoShow3D()
{
    if (ZevMainSceneLoader* loader = ZevMainSceneLoader::instance())
        loader->ShowScene(true);
}

// Undoes what ZevDoEnable set up: the camera, the top bar's binding and the event replay.
// Something new that is started there needs its counterpart here.
void exploreZevUIManager::ZevDeActive()
{
    if (GameObject* camera = cameraObj.Get())
        camera->world().Destroy(*camera);
    cameraObj = nullptr;
    if (ZevUI3DHelper* helper = ZevUI3DHelper::instance())
        helper->RecycleAll();
    if (ZevTopWindowContent* top = ZevTopWindowContent::instance())
        top->BindUpdateOther(nullptr);
    StopRoutine("ShowEvent");
}

// Gives the running part of the record, or null while no record has arrived. Status 0 means idle;
// status 1 means an exploration is running or waits to be claimed, and leaveTime tells which.
Ref<ZevExploreResp> exploreZevUIManager::Resp() const
{
    return myResp ? myResp->resp : nullptr;
}

// Counts the slots that their own widgets mark as unlocked, so it is meaningful only after the
// slots have been bound. OpenFormation passes the number on.
int32_t exploreZevUIManager::UnlockedSlots() const
{
    int32_t count = 0;
    for (const Handle<ZevExploreAddWuJiangProp>& slot : wuJiangProps)
        if (const ZevExploreAddWuJiangProp* s = slot.Get(); s && s->isUnlock)
            ++count;
    return count;
}

// Fills the slots from the record. Slot numbers start at 1 while the lists start at 0, so slot 2
// reads items[1]. An idle record, a null entry or a list shorter than the slots leaves the slot
// with an empty name.
void exploreZevUIManager::BindSlots(bool running)
{
    const Ref<ZevExploreResp> resp = Resp();
    const auto onSlot = Weak(*this, &exploreZevUIManager::OnAddWuJiangZevClick);
    for (int32_t i = 1; i <= Slots; ++i)
    {
        ZevExploreAddWuJiangProp* slot = wuJiangProps[static_cast<size_t>(i - 1)].Get();
        if (!slot)
            continue;
        Text general("");
        if (resp && resp->status != 0 && static_cast<size_t>(i) <= resp->items.Count() &&
            resp->items[static_cast<size_t>(i - 1)])
            general = resp->items[static_cast<size_t>(i - 1)]->wuJiang;
        slot->ZevBindValue(general, i, onSlot);
        if (running && slot->HasWuJiang())
        {
            // The city comes from the general's past events, which ZevgetResults must have put
            // into wuJiangDic beforehand. A general without any past event gets an empty city,
            // which ZevUpdateMap turns into the start city.
            const auto found = wuJiangDic.find(slot->wuJiangName);
            const Text city = found == wuJiangDic.end() ? Text("") : found->second;
            slot->ZevUpdateCity(city);
            // Each filled slot moves the map, so the map ends up on the city of the last filled
            // slot.
            ZevUpdateMap(city);
        }
    }
}

// Redraws the whole window from the record and may be called at any time. Idle clears everything,
// running shows the events so far, and a finished exploration only gets its button and slots here;
// its full lists are drawn by ZevShowExploreDone when ShowEvent sees that the time is up.
void exploreZevUIManager::ZevLoadValue()
{
    ZevBindCurrenDaguan();
    const Ref<ZevExploreResp> resp = Resp();
    if (!resp)
        return;
    if (resp->status == 0)
    {
        BindSlots(false);
        SetText(time, Text(""));
        SetActive(exploreBtn, true);
        SetText(exploreBtnLabel, kit::Loc("explorestart"));
        SetText(startedLabel, Text(""));
        SetText(exp, Text("0"));
        SetText(silver, Text("0"));
        if (ZevExploreEventList* list = eventList.Get())
            list->UpdateList(List<Ref<ZevEventResult>>::New(), 0, false);
        if (ZevExploreRewardItemList* list = rewardList.Get())
            list->UpdateList(List<Ref<ZevRewardItem>>::New(), 0, false);
        return;
    }
    if (resp->status != 1)
        return;
    const bool running = resp->leaveTime > 0;
    if (running)
    {
        // Must run before BindSlots, because it fills both wuJiangDic, which gives the slots their
        // cities, and resultList, which ShowEvent works off.
        const List<Ref<ZevEventResult>> happened = ZevgetResults(false);
        if (ZevExploreEventList* list = eventList.Get())
        {
            // The second argument is the index of the newest event: five events pass 4, an empty
            // list passes -1.
            list->UpdateList(happened, static_cast<int32_t>(happened.Count()) - 1, false);
            list->Reposition();
        }
        // This call also writes the exp and silver labels, from which ShowEvent later continues
        // counting.
        const List<Ref<ZevRewardItem>> rewards = ZevgetAllRewards(false);
        if (ZevExploreRewardItemList* list = rewardList.Get())
        {
            list->UpdateList(rewards, 0, false);
            list->Reposition();
        }
        SetActive(exploreBtn, false);
        SetText(startedLabel, kit::Loc("explorestarted"));
    }
    else
    {
        SetActive(exploreBtn, true);
        SetText(startedLabel, Text(""));
    }
    BindSlots(running);
    // Comes after BindSlots, since it compares the markers where they stand and moves apart those
    // that share a spot.
    ZevUpdateWuJiangPos();
}

// Runs when the formation window reports a start; OpenFormation hands it over. ZevgetResults is
// called for its side effects only, refreshing resultList and wuJiangDic before the redraw.
void exploreZevUIManager::ZevAddWuJiang(const VariantList&)
{
    ZevgetResults(false);
    ZevLoadValue();
}

void exploreZevUIManager::ZevAfterReloadValue()
{
    // The reload's main sync replaces the cached record; later replies go into the new one, so the window
    // would otherwise keep showing the old one (an idle window after a start, say) until it is opened again.
    if (ZevHttpWrapper* facade = Facade())
    {
        // Relies on the callback running before ZevInitExplore returns: the result is tested right
        // after the call, and the lambda holds a reference to this local variable.
        Ref<ZevInitExploreResp> current;
        ZevInitExplore(
            *facade, [&current](const Ref<ZevInitExploreResp>& resp) { current = resp; }, nullptr);
        if (current && current != myResp)
        {
            // The new record has to be in place before the three calls below, because each of them
            // reads it through myResp or Resp.
            myResp = current;
            ZevLoadValue();
            StartShowEvent();
            StartShowFreeTime();
        }
    }
    ZevReloadValue();
}

// The reply is not used here, hence the empty callback. The window sees new values because replies
// are written into the cached record that myResp refers to.
void exploreZevUIManager::ZevReloadValue()
{
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    ZevLoadExploreResp(
        *facade, [](const Ref<ZevExploreResp>&) {}, nullptr);
}

// Holds hints back while the rule dialog is open anywhere inside this window.
bool exploreZevUIManager::ShowHint(const Variant&)
{
    return !HasActiveChildNamed(transform(), "ui_win_ruledialog");
}

// Seconds since the exploration began: the full length of its grade minus the time left, which the
// record keeps in milliseconds. With a grade of 4 hours and leaveTime 3600000 this is 14400 - 3600
// = 10800. Without a record it is 0, so no event counts as past.
int64_t exploreZevUIManager::ZevgetSeconds() const
{
    const Ref<ZevExploreResp> resp = Resp();
    if (!resp)
        return 0;
    return static_cast<int64_t>(ZevExploreGradeTbl::getHour(resp->grade)) * 3600 - resp->leaveTime / 1000;
}

// Splits the record's events by the elapsed time. Past events are returned and the waiting ones go
// to resultList, both in time order. With getAll every event is returned and resultList ends up
// empty. It also records in wuJiangDic the city each general has reached.
List<Ref<ZevEventResult>> exploreZevUIManager::ZevgetResults(bool getAll)
{
    resultList = List<Ref<ZevEventResult>>::New();
    List<Ref<ZevEventResult>> out = List<Ref<ZevEventResult>>::New();
    const Ref<ZevExploreResp> resp = Resp();
    if (!resp)
        return out;
    const int64_t elapsed = ZevgetSeconds();
    for (const Ref<ZevExploreItem>& item : *resp->items)
    {
        if (!item)
            continue;
        for (const Ref<ZevEventResult>& result : *item->results)
        {
            if (!result)
                continue;
            // Once the events of all generals are merged into one list, this name is the only link
            // back to the general, and ShowEvent needs it to find the slot.
            result->wuJiang = item->wuJiang;
            // The boundary must match the test in ShowEvent, or an event could be lost or shown
            // twice. An event at second 600 still waits when 600 seconds have elapsed and counts
            // as past from 601 on.
            if (!getAll && result->seconds >= elapsed)
                resultList.Add(result);
            else
            {
                out.Add(result);
                // Only past events set a city, even with getAll. This happens before sorting, so
                // the last past event in the record's own order decides.
                if (result->seconds < elapsed)
                    wuJiangDic[result->wuJiang] = result->city;
            }
        }
    }
    // Stable, so that results of one second keep the server's order and a replay repeats itself.
    std::stable_sort(out->begin(), out->end(), ByShowTime);
    std::stable_sort(resultList->begin(), resultList->end(), ByShowTime);
    return out;
}

// Adds up the rewards of past events, or of all events with getAll. Beyond returning the list it
// writes the exp and silver labels and keeps the list in rewardItemList, to which ShowEvent adds
// later rewards.
List<Ref<ZevRewardItem>> exploreZevUIManager::ZevgetAllRewards(bool getAll)
{
    List<Ref<ZevRewardItem>> rewards = List<Ref<ZevRewardItem>>::New();
    int64_t expVal = 0;
    int64_t silverVal = 0;
    const int64_t elapsed = ZevgetSeconds();
    if (const Ref<ZevExploreResp> resp = Resp())
        for (const Ref<ZevExploreItem>& item : *resp->items)
        {
            if (!item)
                continue;
            for (const Ref<ZevEventResult>& result : *item->results)
                if (result && (getAll || result->seconds < elapsed))
                    ZevAddResult(result, rewards, expVal, silverVal);
        }
    SetText(exp, expVal);
    SetText(silver, silverVal);
    ZevSortRewardList(rewards);
    rewardItemList = rewards;
    return rewards;
}

// Books one event's reward. General experience and silver go into the two totals, anything else
// into the list, merged by name: 3 and then 2 of the same item give one entry with 5. An eventId
// of -1 carries no reward and is skipped. A null list is created on the way, so the caller may
// pass one.
void exploreZevUIManager::ZevAddResult(const Ref<ZevEventResult>& result, List<Ref<ZevRewardItem>>& rewards,
                                       int64_t& expVal, int64_t& silverVal)
{
    if (!result || result->eventId == -1)
        return;
    if (result->rewardName == WuJiangExp_Key)
    {
        expVal += result->rewardCount;
        return;
    }
    if (result->rewardName == Silver_Key)
    {
        silverVal += result->rewardCount;
        return;
    }
    if (!rewards)
        rewards = List<Ref<ZevRewardItem>>::New();
    for (const Ref<ZevRewardItem>& item : *rewards)
        if (item && item->itemName == result->rewardName)
        {
            item->count += result->rewardCount;
            return;
        }
    auto item = MakeRef<ZevRewardItem>();
    item->itemName = result->rewardName;
    item->count = result->rewardCount;
    rewards.Add(item);
}

// Puts the higher colour first and, within a colour, the larger count: one item of colour 4 stands
// before ten of colour 3. The entries must not be null, as the comparison reads them unchecked.
void exploreZevUIManager::ZevSortRewardList(List<Ref<ZevRewardItem>>& rewards)
{
    if (!rewards)
        return;
    std::stable_sort(rewards->begin(), rewards->end(),
                     [](const Ref<ZevRewardItem>& a, const Ref<ZevRewardItem>& b)
                     {
                         const int32_t ca = ZevDropHelper::ZevDropColor(a->itemName);
                         const int32_t cb = ZevDropHelper::ZevDropColor(b->itemName);
                         if (ca != cb)
                             return ca > cb;
                         return a->count > b->count;
                     });
}

// Starts the replay only while the window is active; an inactive window gets it from ZevDoEnable.
// The name has to stay the same as the one ZevDeActive stops.
void exploreZevUIManager::StartShowEvent()
{
    if (gameObject().activeInHierarchy())
        StartRoutine("ShowEvent", ShowEvent(Handle<exploreZevUIManager>(*this)));
}

// Once a second, updates the clock and shows at most one event that has come due, until the time
// is up or the record turns idle. It holds a handle instead of the window and looks it up after
// every wait, because the window may have been destroyed meanwhile.
Routine exploreZevUIManager::ShowEvent(Handle<exploreZevUIManager> self)
{
    exploreZevUIManager* w = self.Get();
    if (!w)
        co_return;
    // The labels already hold the sums of the past events, so the replay adds only what comes due
    // from here on.
    int64_t expVal = LabelNumber(w->exp);
    int64_t silverVal = LabelNumber(w->silver);
    const Ref<ZevExploreResp> first = w->Resp();
    const int64_t totalSeconds =
        first && first->status != 0 ? static_cast<int64_t>(ZevExploreGradeTbl::getHour(first->grade)) * 3600 : 0;
    const std::string startedString = kit::Loc("explorestarted");
    while (true)
    {
        w = self.Get();
        if (!w)
            co_return;
        // Read again on every pass: the record may have been replaced, and the remaining time is
        // taken from it instead of being counted here.
        const Ref<ZevExploreResp> resp = w->Resp();
        if (!resp || resp->status == 0)
            co_return;
        if (resp->leaveTime <= 0)
        {
            w->ZevShowExploreDone();
            co_return;
        }
        const int64_t elapsed = totalSeconds - resp->leaveTime / 1000;
        // Hours and whole minutes: 7500 elapsed seconds give 2 and 5.
        SetText(w->time,
                Text(Format(kit::Loc("exploretime"), {FormatArg(elapsed / 3600), FormatArg(elapsed % 3600 / 60)})));
        // Cycles through 0 to 3 dots. The second modulo keeps the result in that range for a
        // negative elapsed time as well: -1 gives 3. Without it a negative number would be cast to
        // a huge string length.
        const int64_t dots = ((elapsed % 4) + 4) % 4;
        SetText(w->startedLabel, Text(startedString + std::string(static_cast<size_t>(dots), '.')));
        // resultList is sorted by time, so its first entry is the next one due. If several are
        // overdue, they appear one per second.
        if (!w->resultList.IsNullOrEmpty() && w->resultList[0]->seconds < elapsed)
        {
            const Ref<ZevEventResult> result = w->resultList[0];
            if (ZevExploreEventList* list = w->eventList.Get())
            {
                // The list may not have been given any data yet, and Add and the count below need
                // a list to work on.
                if (!list->ZevData())
                    list->UpdateList(List<Ref<ZevEventResult>>::New(), 0, false);
                list->Add(result, static_cast<int32_t>(list->ZevData().Count()) - 1);
            }
            ZevAddResult(result, w->rewardItemList, expVal, silverVal);
            SetText(w->exp, expVal);
            SetText(w->silver, silverVal);
            // A merged reward can raise an item's count and with it its place, so the list is
            // sorted again after each event.
            ZevSortRewardList(w->rewardItemList);
            if (ZevExploreRewardItemList* list = w->rewardList.Get())
            {
                list->UpdateList(w->rewardItemList, 0, false);
                list->Reposition();
            }
            // Kept in step with the slots, so that a later BindSlots or a click on the slot finds
            // the same city.
            w->wuJiangDic[result->wuJiang] = result->city;
            for (const Handle<ZevExploreAddWuJiangProp>& slot : w->wuJiangProps)
                if (ZevExploreAddWuJiangProp* s = slot.Get(); s && s->HasWuJiang() && s->wuJiangName == result->wuJiang)
                {
                    s->ZevUpdateCity(result->city);
                    w->ZevUpdateMap(result->city);
                }
            w->ZevUpdateWuJiangPos();
            // Taken off only after everything above has used it; the entry behind it becomes the
            // next one due.
            w->resultList->erase(w->resultList->begin());
        }
        co_await WaitSeconds(1);
    }
}

// Shows the finished exploration: all events, all rewards and the button to claim them.
// ZevgetResults(true) also empties resultList, so nothing is left to replay.
void exploreZevUIManager::ZevShowExploreDone()
{
    SetText(time, kit::Loc("exploredone"));
    SetActive(exploreBtn, true);
    SetText(exploreBtnLabel, kit::Loc("explorereward"));
    SetText(startedLabel, Text(""));
    const List<Ref<ZevEventResult>> all = ZevgetResults(true);
    if (ZevExploreEventList* list = eventList.Get())
    {
        list->UpdateList(all, static_cast<int32_t>(all.Count()) - 1, false);
        list->Reposition();
    }
    const List<Ref<ZevRewardItem>> rewards = ZevgetAllRewards(true);
    if (ZevExploreRewardItemList* list = rewardList.Get())
    {
        list->UpdateList(rewards, 0, false);
        list->Reposition();
    }
    for (const Handle<ZevExploreAddWuJiangProp>& slot : wuJiangProps)
        if (ZevExploreAddWuJiangProp* s = slot.Get(); s && s->HasWuJiang())
            s->ZevUpdateCity(Text("done"));
}

// Claims the reward of a finished exploration. Nothing in the window changes unless the server
// reports success.
void exploreZevUIManager::Claim()
{
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    // Read before the request goes out, so the reward view receives the generals owned before the
    // claim, not those the reward itself brings.
    const List<Text> owned = GetAllWuJiangNames(*facade);
    ZevGetExploreReward(
        *facade,
        WhileAlive(*this,
                   [this, owned](const Ref<ZevExploreRewardResp>& reply)
                   {
                       if (!reply || !reply->success)
                           return;
                       // Drops the cities, waiting events and rewards of the finished exploration,
                       // so that the next one does not inherit them.
                       wuJiangDic.clear();
                       resultList = List<Ref<ZevEventResult>>::New();
                       rewardItemList = List<Ref<ZevRewardItem>>::New();
                       List<Ref<ZevRewardItem>> rewards = List<Ref<ZevRewardItem>>::New();
                       // Null entries are left out because the sort below reads every entry.
                       if (reply->rewardItems)
                           for (const Ref<ZevRewardItem>& item : *reply->rewardItems)
                               if (item)
                                   rewards.Add(item);
                       ZevSortRewardList(rewards);
                       ShowReceivedItems(Handle<GameObject>(gameObject()), viewObj, rewards, owned,
                                         WhileAlive(*this, [this](Handle<GameObject> view) { viewObj = view; }), true);
                       ZevLoadValue();
                   }),
        nullptr);
}

// The formation window takes its parameters by position: first the action to run on start, then
// the number of unlocked slots.
void exploreZevUIManager::OpenFormation()
{
    auto onStart = std::make_shared<ZevExploreFightAction>(Weak(*this, &exploreZevUIManager::ZevAddWuJiang));
    Pars pars = Pars::New();
    pars.Add(Variant::Shared(std::move(onStart)));
    pars.Add(Variant(UnlockedSlots()));
    ZevShowWindow(Handle<GameObject>(gameObject()), Text("ui_win_exploreformation"), pars, true, nullptr);
}

// Handles a click on a slot, numbered from 1 as BindSlots passes it. A VIP level that is too low
// is refused first, whatever the exploration's state. During an exploration the click only moves
// the map to that general, and when idle it opens the formation window.
void exploreZevUIManager::OnAddWuJiangZevClick(int32_t index)
{
    if (index < 1 || index > Slots)
        return;
    const ZevExploreAddWuJiangProp* slot = wuJiangProps[static_cast<size_t>(index - 1)].Get();
    const int32_t needVip = ZevExploreWuJiangCountTbl::getUnlockVip(index);
    if (VipLevel() < needVip)
    {
        if (const ZevHttpWrapper* facade = Facade())
            ZevCheckStatusHelper::ShowRefusal(ZevCheckStatusHelper::ZevCheckExploreVIP(
                facade->State(), Weak(*this, &exploreZevUIManager::ZevLoadValue), needVip));
        kit::Toast("explorevipnotenough");
        return;
    }
    const Ref<ZevExploreResp> resp = Resp();
    if (resp && resp->status != 0)
    {
        if (slot && slot->HasWuJiang())
        {
            const auto found = wuJiangDic.find(slot->wuJiangName);
            ZevUpdateMap(found == wuJiangDic.end() ? Text("") : found->second);
        }
        return;
    }
    OpenFormation();
}

// Moves the map itself to the position of the city. An empty name stands for the start city.
void exploreZevUIManager::ZevUpdateMap(const Text& city)
{
    if (GameObject* m = map.Get())
        m->transform().SetLocalPosition(ZevExploreCityPos(city.IsNullOrEmpty() ? ZevExploreStartCity() : city, false));
}

// Collects the markers of filled slots in slot order. The positions in the result are not slot
// numbers: with only slots 1 and 3 filled, their markers are entries 0 and 1.
std::vector<Handle<GameObject>> exploreZevUIManager::GetOtherWuJiangsTrans() const
{
    std::vector<Handle<GameObject>> markers;
    for (const Handle<ZevExploreAddWuJiangProp>& slot : wuJiangProps)
        if (const ZevExploreAddWuJiangProp* s = slot.Get(); s && s->HasWuJiang() && s->mapWuJiangObj)
            markers.push_back(s->mapWuJiangObj);
    return markers;
}

// Spreads markers that stand on the same spot. Two at x 100 go to 125 and 75; three go to 150, 100
// and 50, the middle one staying put. Markers already spread no longer coincide, so a repeated
// call does not push them further. Only the first three markers are looked at.
void exploreZevUIManager::ZevUpdateWuJiangPos()
{
    const std::vector<Handle<GameObject>> markers = GetOtherWuJiangsTrans();
    if (markers.size() < 2)
        return;
    GameObject* a = markers[0].Get();
    GameObject* b = markers[1].Get();
    if (!a || !b)
        return;
    if (markers.size() == 2)
    {
        if (Coincide(a, b))
        {
            MoveX(a, 25);
            MoveX(b, -25);
        }
        return;
    }
    GameObject* c = markers[2].Get();
    if (!c)
        return;
    // Both comparisons are made before any marker moves, because moving the first one would change
    // the second answer.
    const bool ab = Coincide(a, b);
    const bool ac = Coincide(a, c);
    if (ab && !ac)
    {
        MoveX(a, 25);
        MoveX(b, -25);
    }
    else if (ab && ac)
    {
        MoveX(a, 50);
        MoveX(c, -50);
    }
    else if (ac)
    {
        MoveX(a, 25);
        MoveX(c, -25);
    }
    else if (Coincide(b, c))
    {
        MoveX(b, 25);
        MoveX(c, -25);
    }
}

void exploreZevUIManager::ZevBindCurrenDaguan()
{
    if (!myResp)
        return;
    // levelId counts from 0 while the chapter keys count from 1, so levelId 0 shows chapter 1.
    const Text key = ZevPVEHelper::GetDaGuanKey(myResp->levelId + 1);
    if (ui::Sprite* icon = daguanIcon.Get())
    {
        icon->spriteName = ResTableFullNameWrapper::GetItem(Text("pve_daguan"), key, Text("icon")).str();
        icon->MakePixelPerfect();
    }
    SetText(daguanName, ResTableFullNameWrapper::GetItem(Text("pve_daguan"), key, Text("name")));
    if (ZevExploreWuJiangProp* week = weekWuJiang.Get())
        week->ZevBindValue(myResp->weeklyWuJiang);
    // A record with fewer generals of the day than cells leaves the rest hidden instead of reading past it.
    for (size_t i = 0; i < dailyWuJiangs.size(); ++i)
        if (ZevExploreWuJiangProp* cell = dailyWuJiangs[i].Get())
        {
            const bool has = i < myResp->dailyWuJiangs.Count();
            cell->gameObject().SetActive(has);
            if (has)
                cell->ZevBindValue(myResp->dailyWuJiangs[i]);
        }
}

// Redraws the chapter with its generals and plays the effect on each slot, which is told its
// number starting from 1.
void exploreZevUIManager::ZevUpdateCurrentDaguan()
{
    ZevBindCurrenDaguan();
    for (int32_t i = 1; i <= Slots; ++i)
        if (ZevExploreAddWuJiangProp* slot = wuJiangProps[static_cast<size_t>(i - 1)].Get())
            slot->ZevPlayFx(i);
}

// Swaps the chapter panel with the normal content, so exactly one of the two is visible. Closing
// always shows the explore button; that fits because the panel cannot be opened during an
// exploration.
void exploreZevUIManager::ZevSetGuanQiaActive(bool showGuanQia)
{
    SetActive(guanqiaObj, showGuanQia);
    SetActive(rewardObj, !showGuanQia);
    SetActive(addWuJiangObj, !showGuanQia);
    SetActive(exploreBtn, !showGuanQia);
}

// Works as a toggle: an open chapter panel is closed and the chapter redrawn, otherwise the panel
// is opened and filled. The chapter cannot be changed while an exploration is running or
// unclaimed.
void exploreZevUIManager::OnCurrentDaguanZevClick(const Variant&)
{
    const GameObject* panel = guanqiaObj.Get();
    if (panel && panel->activeSelf())
    {
        ZevSetGuanQiaActive(false);
        ZevUpdateCurrentDaguan();
        return;
    }
    const Ref<ZevExploreResp> resp = Resp();
    if (resp && resp->status != 0)
    {
        kit::Toast("exploredaguantip");
        return;
    }
    ZevSetGuanQiaActive(true);
    const ZevHttpWrapper* facade = Facade();
    ZevExploreDaGuanList* list = daguanList.Get();
    ZEV_FAIL_NULL(facade);
    if (!list || !myResp)
        return;
    List<Ref<ZevDaGuanIndex>> chapters = List<Ref<ZevDaGuanIndex>>::New();
    // Only entries of difficulty 0 are offered, so each chapter is not repeated for its other
    // difficulties.
    if (const List<Ref<ZevDaGuanIndex>>& cached = ZevgetPVEDaGuans(*facade))
        for (const Ref<ZevDaGuanIndex>& d : *cached)
            if (d && d->difficulty == 0)
                chapters.Add(d);
    list->UpdateList(chapters, 0, false);
    list->Reposition();
    // levelId serves as the position in the filtered list, which relies on the chapters coming in
    // order of their ids. A value outside the list marks nothing.
    if (myResp->levelId >= 0 && static_cast<size_t>(myResp->levelId) < chapters.Count())
        list->SetZevCheckedValue(chapters[static_cast<size_t>(myResp->levelId)]);
}

void exploreZevUIManager::OnGuanQiaCloseBtnZevClick(const Variant&)
{
    ZevSetGuanQiaActive(false);
    ZevUpdateCurrentDaguan();
}

// Takes a chapter chosen in the panel. Ids count from 1 and levelId from 0, so chapter 3 is the
// current one when levelId is 2, and choosing it sends 2. A locked or current chapter sends no
// request and at most redraws.
void exploreZevUIManager::ZevOnDaGuanDetail(const Ref<ZevDaGuanIndex>& daguan)
{
    if (!daguan || !myResp)
        return;
    if (daguan->locked || daguan->id == myResp->levelId + 1)
    {
        // The panel's own marking of the current chapter reports once: that first report is no choice.
        if (hideguanqia)
            ZevUpdateCurrentDaguan();
        else
            hideguanqia = true;
        return;
    }
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    ZevChangeExploreLevelId(
        *facade, daguan->id - 1,
        WhileAlive(*this, [this](const Ref<ZevChangeExploreLevelIdResp>&) { ZevUpdateCurrentDaguan(); }), nullptr);
}

// A missing record counts as free, so code that spends gold checks myResp before relying on this.
bool exploreZevUIManager::IsFreeVisit() const
{
    const Ref<ZevExploreResp> resp = Resp();
    return !resp || resp->nextFreeTime <= 0;
}

// Shows either the free mark or the countdown with the price, never both.
void exploreZevUIManager::BindFreeTime()
{
    const bool free = IsFreeVisit();
    SetActive(freeObj, free);
    SetActive(nextFreeTimeObj, !free);
    SetActive(moneyObj, !free);
    if (!free && myResp)
        SetText(money, myResp->exploreVisitMoney);
}

// An inactive window gets a single update instead of the countdown.
void exploreZevUIManager::StartShowFreeTime()
{
    if (gameObject().activeInHierarchy())
        StartRoutine("ShowFreeTime", ShowFreeTime(Handle<exploreZevUIManager>(*this)));
    else
        BindFreeTime();
}

// Counts down to the next free visit, reading the remaining milliseconds from the record each
// second. When they run out, or the record is gone, the last BindFreeTime switches to the free
// display.
Routine exploreZevUIManager::ShowFreeTime(Handle<exploreZevUIManager> self)
{
    if (exploreZevUIManager* w = self.Get())
        w->BindFreeTime();
    while (true)
    {
        exploreZevUIManager* w = self.Get();
        if (!w)
            co_return;
        const Ref<ZevExploreResp> resp = w->Resp();
        if (!resp || resp->nextFreeTime <= 0)
            break;
        SetActive(w->nextFreeTimeObj, true);
        SetActive(w->freeObj, false);
        SetText(w->nextFreeTime, ZevExploreClockText(resp->nextFreeTime / 1000));
        co_await WaitSeconds(1);
    }
    if (exploreZevUIManager* w = self.Get())
        w->BindFreeTime();
}

// The VIP check comes first and applies to free visits too. A free visit starts at once; a paid
// one needs enough gold and a confirmation, which then calls Visit.
void exploreZevUIManager::OnVisitBtnZevClick(const Variant&)
{
    if (!myResp)
        return;
    const ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    if (!ZevCheckStatusHelper::Passes(
            ZevCheckStatusHelper::ZevCheckExploreVisitVIP(facade->State(), myResp->exploreVisitVIP)))
        return;
    if (IsFreeVisit())
    {
        Visit();
        return;
    }
    if (!CheckGold(myResp->exploreVisitMoney))
        return;
    ZevShowBuyCountAlertView(kit::Loc("BuyTitle"), kit::Loc("explorevisithint"), myResp->exploreVisitMoney,
                             kit::Loc("cancel"), nullptr, kit::Loc("sure"), Weak(*this, &exploreZevUIManager::Visit),
                             false, Text("ui_com_yuanbao"));
}

// Repeats a visit without the VIP check and without asking again. Gold is still checked unless the
// visit is free.
void exploreZevUIManager::OnVisitAgainBtnZevClick(const Variant&)
{
    if (!myResp)
        return;
    if (!IsFreeVisit() && !CheckGold(myResp->exploreVisitMoney))
        return;
    Visit();
}

// Sends the visit and shows its rewards. The callers check gold, so a new caller has to do the
// same.
void exploreZevUIManager::Visit()
{
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    if (!myResp)
        return;
    // Fixed before the request, since the reply may change the time of the next free visit and
    // with it what IsFreeVisit says.
    const int32_t spend = IsFreeVisit() ? 0 : myResp->exploreVisitMoney;
    const List<Text> owned = GetAllWuJiangNames(*facade);
    // The spend is reported even when the window closed before the answer came.
    auto shown = WhileAlive(
        *this,
        [this, owned](const Ref<ZevExploreVisitResp>& reply)
        {
            SetActive(visitPanel, true);
            // Blocks clicks while the rewards pop in; ShowReward takes it down at the end.
            SetActive(visitCollider, true);
            if (myResp)
                SetText(visitMoney, myResp->exploreVisitMoney);
            const size_t rewards = reply->rewardItems.Count();
            for (size_t i = 0; i < visitRewardItemProps.size(); ++i)
                if (ZevRewardItemProp* cell = visitRewardItemProps[i].Get())
                {
                    // Cells are filled but stay hidden, and ShowReward reveals them one by one.
                    // Cells beyond the number of rewards stay hidden for good.
                    if (i < rewards)
                        cell->BindValue(reply->rewardItems[i], false);
                    cell->gameObject().SetActive(false);
                }
            // A reply short of six rewards pops in what it has; the blocker still comes down after the last.
            StartRoutine("ShowReward", ShowReward(Handle<exploreZevUIManager>(*this),
                                                  std::min(rewards, visitRewardItemProps.size())));
            bool anyGeneral = false;
            std::string ownedTitles;
            List<Text> fresh = List<Text>::New();
            for (size_t i = 0; i < rewards; ++i)
            {
                const Ref<ZevRewardItem>& item = reply->rewardItems[i];
                // The item name's prefix tells generals from other rewards. The null test has to
                // come before the name is read.
                if (!item || item->itemName.IsNull() || !item->itemName.str().starts_with("wujiang_"))
                    continue;
                anyGeneral = true;
                const bool had = owned && std::find(owned->begin(), owned->end(), item->itemName) != owned->end();
                // Generals owned before the visit are gathered into one comma-separated message,
                // while new ones go on to the destiny display below.
                if (had)
                    ownedTitles += (ownedTitles.empty() ? "" : ",") + ZevDropHelper::ZevDropTitle(item->itemName).str();
                else
                    fresh.Add(item->itemName);
            }
            if (anyGeneral)
            {
                if (!ownedTitles.empty())
                    kit::ToastText(kit::LocFormat("lookforexistwujiang", FormatArg(ownedTitles)));
                if (fresh.Count() > 0)
                    ZevDestinyHelper::ZevShowUnlockedDestines(fresh);
            }
            // The visit may have used up the free one, so the price and countdown are drawn again
            // from the record.
            StartShowFreeTime();
        });
    ZevExploreVisit(
        *facade,
        [shown, spend](const Ref<ZevExploreVisitResp>& reply)
        {
            // A failed visit neither reports a spend nor opens the panel.
            if (!reply || !reply->success)
                return;
            if (spend > 0)
                GenSDKHelper::ReportSpend(spend, Text(Requests::ExploreVisit.name));
            shown(reply);
        },
        nullptr);
}

// Reveals the first cells one after another, each taking about 0.3 seconds including the pause, so
// six need about 1.8. The count must not exceed the number of cells; Visit limits it.
Routine exploreZevUIManager::ShowReward(Handle<exploreZevUIManager> self, size_t cells)
{
    for (size_t i = 0; i < cells; ++i)
    {
        exploreZevUIManager* w = self.Get();
        if (!w)
            co_return;
        ZevRewardItemProp* cell = w->visitRewardItemProps[i].Get();
        if (!cell)
            continue;
        const Handle<GameObject> object(cell->gameObject());
        object->SetActive(true);
        object->transform().SetLocalScale({0.0001f, 0.0001f, 0.0001f});
        float shown = 0;
        // Growth is measured against 0.3 seconds but stops after 0.2, at about two thirds of full
        // size; the step after the loop sets the full size.
        while (shown < 0.2f)
        {
            shown += Time::deltaTime();
            co_await NextFrame();
            // The cell may have been destroyed during the frame wait, and then the routine ends.
            if (!object)
                co_return;
            const float s = std::min(1.0f, shown / 0.3f);
            object->transform().SetLocalScale({s, s, s});
        }
        object->transform().SetLocalScale({1, 1, 1});
        co_await WaitSeconds(0.1f);
    }
    // Reached at once when there are no rewards, so an empty reply does not leave the click
    // blocker up.
    if (exploreZevUIManager* w = self.Get())
        SetActive(w->visitCollider, false);
}

// Hides the panel only; taking down the click blocker is left to ShowReward.
void exploreZevUIManager::OnVisitCloseZevClick(const Variant&)
{
    SetActive(visitPanel, false);
}

void exploreZevUIManager::OnVisitStretchZevClick(const Variant&)
{
    SetActive(visitPanel, false);
}

// One button with two jobs: when idle it opens the formation window, and when the time is up it
// claims the reward. During a running exploration it does nothing, even if it is visible.
void exploreZevUIManager::OnExploreBtnZevClick(const Variant&)
{
    const Ref<ZevExploreResp> resp = Resp();
    if (!resp)
        return;
    if (resp->status == 0)
        OpenFormation();
    else if (resp->status == 1 && resp->leaveTime <= 0)
        Claim();
}

void exploreZevUIManager::OnCloseBtnZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

void exploreZevUIManager::OnExploreStretchZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

void exploreZevUIManager::OnRuleZevClick(const Variant&)
{
    ZevRuleView::ShowRuleView(&gameObject(), ruleObj.Get(), ZevERuleType::Explore,
                              WhileAlive(*this,
                                         [this](GameObject* view)
                                         {
                                             // Keeps the view so that the next call can pass it
                                             // back in and OnRuleCloseZevClick can find it.
                                             if (view)
                                                 ruleObj = Handle<GameObject>(*view);
                                         }));
}

void exploreZevUIManager::OnRuleCloseZevClick(const Variant&)
{
    GameObject* view = ruleObj.Get();
    if (!view)
        return;
    // Prefers the view's own Hide; an object without that component is simply switched off.
    if (auto* rule = view->GetComponent<ZevRuleView>())
        rule->Hide();
    else
        view->SetActive(false);
}

// Handlers are registered under these strings, so a name used by the window's buttons must stay
// unchanged even if its method is renamed. ShowHint has a wrapper because it returns a value, and
// it accepts a call without arguments by passing an empty Variant.
ZEV_REGISTER_TYPE(exploreZevUIManager)
    .Base<UIManager>()
    .Handler("OnExploreBtnZevClick", &exploreZevUIManager::OnExploreBtnZevClick)
    .Handler("OnCloseBtnZevClick", &exploreZevUIManager::OnCloseBtnZevClick)
    .Handler("OnExploreStretchZevClick", &exploreZevUIManager::OnExploreStretchZevClick)
    .Handler("OnRuleZevClick", &exploreZevUIManager::OnRuleZevClick)
    .Handler("OnRuleCloseZevClick", &exploreZevUIManager::OnRuleCloseZevClick)
    .Handler("OnCurrentDaguanZevClick", &exploreZevUIManager::OnCurrentDaguanZevClick)
    .Handler("OnGuanQiaCloseBtnZevClick", &exploreZevUIManager::OnGuanQiaCloseBtnZevClick)
    .Handler("OnVisitBtnZevClick", &exploreZevUIManager::OnVisitBtnZevClick)
    .Handler("OnVisitAgainBtnZevClick", &exploreZevUIManager::OnVisitAgainBtnZevClick)
    .Handler("OnVisitCloseZevClick", &exploreZevUIManager::OnVisitCloseZevClick)
    .Handler("OnVisitStretchZevClick", &exploreZevUIManager::OnVisitStretchZevClick)
    .Handler("ShowHint", std::function<Variant(exploreZevUIManager&, std::span<const Variant>)>(
                             [](exploreZevUIManager& w, std::span<const Variant> args)
                             { return Variant(w.ShowHint(args.empty() ? Variant() : args[0])); }));
} // namespace zev

/*
 * Runs the carnival hub window: it gets the activity list, shows it on the left and opens the
 * panel that fits the selected record. The reply lives in JiaNianHuaState and is stored before the
 * list is bound or a record selected, since the list, the countdown and the panels read it from
 * there. A type found in the Kinds table opens its own panel class, and other types go to the Lua
 * panel. Opened panels are cached and hidden rather than destroyed when another takes their place.
 * Two routines share the records' endTime: one counts it down and the other displays it.
 */
#include "events/carnival/jianianhua_zev_ui_manager.h"

#include "api/zev_http_wrapper.h"
#include "city/frame/zev_top_window_content.h"
#include "city/kit/window_kit.h"
#include "city/main/main_zev_ui_manager.h"
#include "city/scene/zev_main_scene_loader.h"
#include "city/services/services_widgets.h"
#include "core/fail.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/panel.h"
#include "events/carnival/bulletin_board_ui_manager.h"
#include "events/carnival/duihuan_zev_ui_manager.h"
#include "events/carnival/jia_nia_hua_list.h"
#include "events/carnival/jia_nian_hua_accumulation.h"
#include "events/carnival/jia_nian_hua_purchase.h"
#include "events/carnival/jianianhua_lua_ui.h"
#include "events/carnival/leijiduihuan_zev_ui_manager.h"
#include "events/carnival/qianggou_zev_ui_manager.h"
#include "events/carnival/task_activity_zev_ui_manager.h"
#include "events/carnival/xiaofeirank_zev_ui_manager.h"
#include "events/carnival/zhanlirank_zev_ui_manager.h"
#include "events/jiangli/panel_steps.h"
#include "events/rows/row_widgets.h"
#include "protocol/messages/carnival.h"
#include "protocol/messages/player_info.h"
#include "resources/object_cache.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/items/texture_loader.h"
#include "ui/ui_controller.h"
#include "ui/widget_setters.h"
#include "ui/zev_loading.h"

#include <string>
#include <utility>

namespace zev
{
using namespace events;

namespace
{
using Self = jianianhuaZevUIManager;

using PanelSlot = Handle<GameObject> jianianhuaZevUIManager::*;

// The hub's own panel show: the panel area, the cached object, the hub's refresh, the caching callback and the
// selected record; each entry finds its right-side record by the activity's id.
using PanelOpen = void (*)(GameObject* parent, GameObject* obj, PanelUpdate update, PanelCache cacheObj,
                           const LeftSingledata& val);

// One row of the dispatch table. A panel that serves a single type repeats it in both entries of
// types, which spares the look-up a marker for an unused entry. The slot is a pointer to the hub
// member that caches the panel's object.
struct PanelKind
{
    int32_t types[2];
    const char* className;
    PanelSlot slot;
    PanelOpen open;
};

// Null when the stored reply has no right side. Total makes an empty reply if none is stored, so
// the chain itself does not fail.
RightData* Right()
{
    return JiaNianHuaState::Total().rightdata.get();
}

template <class P>
void OpenFirst(GameObject* parent, GameObject* obj, PanelUpdate u, PanelCache c, const LeftSingledata& val)
{
    // The record is looked up at opening time, so a panel reopened after a refresh gets the data
    // of the newest stored reply. Without a right side the panel is given null.
    P::Show(parent, obj, std::move(u), std::move(c), Right() ? Right()->FindFirstActivity(val.activityID) : nullptr);
}

template <class P>
void OpenSecond(GameObject* parent, GameObject* obj, PanelUpdate u, PanelCache c, const LeftSingledata& val)
{
    P::Show(parent, obj, std::move(u), std::move(c), Right() ? Right()->FindSecondActivity(val.activityID) : nullptr);
}

template <class P>
void OpenFourth(GameObject* parent, GameObject* obj, PanelUpdate u, PanelCache c, const LeftSingledata& val)
{
    P::Show(parent, obj, std::move(u), std::move(c), Right() ? Right()->FindFourthActivity(val.activityID) : nullptr);
}

void OpenExchange(GameObject* parent, GameObject* obj, PanelUpdate u, PanelCache c, const LeftSingledata& val)
{
    leijiduihuanZevUIManager::Show(parent, obj, std::move(u), std::move(c),
                                   Right() ? Right()->FindThirdActivity(val.activityID) : nullptr);
}

void OpenDuiHuan(GameObject* parent, GameObject* obj, PanelUpdate u, PanelCache c, const LeftSingledata& val)
{
    duihuanZevUIManager::Show(parent, obj, std::move(u), std::move(c),
                              Right() ? Right()->FindThirdActivity(val.activityID) : nullptr);
}

// The selected record is ignored: the bulletin gets the first entry of its list, or null when the
// list is missing or empty.
void OpenBulletin(GameObject* parent, GameObject* obj, PanelUpdate u, PanelCache c, const LeftSingledata&)
{
    const RightData* right = Right();
    BulletinBoardUIManager::Show(
        parent, obj, std::move(u), std::move(c),
        right && right->sixthActivity && right->sixthActivity.Count() > 0 ? right->sixthActivity[0] : nullptr);
}

void OpenTask(GameObject* parent, GameObject* obj, PanelUpdate u, PanelCache c, const LeftSingledata& val)
{
    // The type goes along because 18 and 19 share this panel class and the activity record alone
    // is not all it is given.
    TaskActivityZevUIManager::Show(parent, obj, std::move(u), std::move(c),
                                   Right() ? Right()->FindFifthActivity(val.activityID) : nullptr, val.activityType);
}

// Each type should appear in one row only, since the look-up stops at the first match.
// ChangeWindow also walks this table, so a row added here has its cached object hidden without
// further code.
const PanelKind Kinds[] = {
    {{1, 1}, "daychongzhiZevUIManager", &Self::daychongzhiObj, &OpenFirst<daychongzhiZevUIManager>},
    {{2, 2}, "dayxiaofeiZevUIManager", &Self::dayxiaofeiObj, &OpenFirst<dayxiaofeiZevUIManager>},
    {{3, 3}, "leijixiaofeiZevUIManager", &Self::leijixiaofeiObj, &OpenFirst<leijixiaofeiZevUIManager>},
    {{6, 6}, "leijichongzhiZevUIManager", &Self::leijichongzhiObj, &OpenFirst<leijichongzhiZevUIManager>},
    {{7, 7}, "leijidengluZevUIManager", &Self::leijidengluObj, &OpenFirst<leijidengluZevUIManager>},
    {{8, 8}, "lianxuchongzhiZevUIManager", &Self::lianxuchongzhiObj, &OpenFirst<lianxuchongzhiZevUIManager>},
    {{9, 21}, "xiaofeirankZevUIManager", &Self::xiaofeirankObj, &OpenSecond<xiaofeirankZevUIManager>},
    {{10, 20}, "zhanlirankZevUIManager", &Self::zhanlirankObj, &OpenSecond<zhanlirankZevUIManager>},
    {{11, 11}, "duihuanZevUIManager", &Self::duihuanObj, &OpenDuiHuan},
    {{13, 13}, "leijiduihuanZevUIManager", &Self::leijiduihuanObj, &OpenExchange},
    {{14, 14}, "xianshiZevUIManager", &Self::xianshiObj, &OpenFourth<xianshiZevUIManager>},
    {{15, 15}, "dayxianshiZevUIManager", &Self::dayxianshiObj, &OpenFourth<dayxianshiZevUIManager>},
    {{16, 16}, "dayqianggouZevUIManager", &Self::dayqianggouObj, &OpenFourth<dayqianggouZevUIManager>},
    {{17, 17}, "qianggouZevUIManager", &Self::qianggouObj, &OpenFourth<qianggouZevUIManager>},
    {{18, 19}, "TaskActivityZevUIManager", &Self::taskObj, &OpenTask},
    {{22, 22}, "BulletinBoardUIManager", &Self::bulletinBoardObj, &OpenBulletin},
};

// Type 21 matches the second entry of the {9, 21} row and gives xiaofeirankZevUIManager. Type 12
// is in no row and gives null, which sends the caller to the Lua panel.
const PanelKind* KindOf(int32_t type)
{
    for (const PanelKind& kind : Kinds)
        if (kind.types[0] == type || kind.types[1] == type)
            return &kind;
    return nullptr;
}

// Recursive, so the whole subtree ends up on one layer and any differing layers inside it are
// lost.
void SetLayerAll(GameObject& object, int32_t layer)
{
    object.SetLayer(layer);
    for (Transform* child : object.transform().children())
        SetLayerAll(child->gameObject(), layer);
}

// Must hold before selectIn runs, because that reads leftdata and, without a requested type,
// element 0 unchecked.
bool HasRecords(const Ref<TotalDataResp>& reply)
{
    return reply && reply->leftdata && reply->leftdata->leftsingledata.Count() > 0;
}
} // namespace

const char* jianianhuaZevUIManager::PanelClassOf(int32_t activityType)
{
    const PanelKind* kind = KindOf(activityType);
    return kind ? kind->className : jianianhuaLuaClassName;
}

// Takes the currency snapshot that UpdateAll compares with. Without a player both values become 0.
void jianianhuaZevUIManager::updateplayerdata()
{
    const ZevHttpWrapper* facade = kit::Facade();
    const Ref<ZevPlayerInfo> player = facade ? facade->ZevPlayerInfo() : nullptr;
    JiaNianHuaState::playInfo_gold = player ? player->gold : 0;
    JiaNianHuaState::playInfo_silver = player ? player->silver : 0;
}

// Copies the claimable state from the right-side records onto the list records with the same id,
// then sets the carnival hint if at least one list record is claimable. It has to run before the
// list is bound, so that the rows are built from the updated flags.
void jianianhuaZevUIManager::addJiaNianHuaList(const Ref<TotalDataResp>& reply)
{
    if (!reply)
        return;
    if (reply->rightdata && reply->leftdata)
    {
        // Only the first and fifth kinds of activity are worked out here. List records without a
        // match in either keep the IsGet they arrived with.
        for (const Ref<FirstActivity>& activity : reply->rightdata->firstactivitylist)
            if (activity)
                if (Ref<LeftSingledata> left =
                        LeftDataFind::FindLeftSingledataId(reply->leftdata, activity->activityID))
                    left->IsGet = activity->IsGet();
        for (const Ref<FifthActivity>& activity : reply->rightdata->fifthSingleActivity)
            if (activity)
                if (Ref<LeftSingledata> left =
                        LeftDataFind::FindLeftSingledataId(reply->leftdata, activity->activityID))
                {
                    // One claimable task is enough: tasks of false, true, false give true. An
                    // activity with no tasks gives false and overwrites the record's earlier flag.
                    bool flag = false;
                    for (const Ref<FifthSingleActivity>& task : activity->fifthSinglelist)
                        flag = flag || (task && task->IsGet());
                    left->IsGet = flag;
                }
    }
    // Stays false when the reply has no left side, so the hint is then switched off rather than
    // left as it was.
    bool any = false;
    if (reply->leftdata)
        for (const Ref<LeftSingledata>& left : reply->leftdata->leftsingledata)
            any = any || (left && left->IsGet);
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    facade->SetJiaNianHuaHint(any);
}

void jianianhuaZevUIManager::SendActivityList(ZevHttpWrapper&, std::function<void(const Ref<TotalDataResp>&)> onReply)
{
    mainZevUIManager::SendActivityListRequest(std::move(onReply));
}

void jianianhuaZevUIManager::Select(const Ref<LeftSingledata>& record)
{
    if (JiaNiaHuaList* list = jianianhuaList.Get())
        list->SetZevCheckedValue(record);
}

// Bound to the top bar while the hub is enabled. It is static and works through the shared list
// handle, so it needs no hub instance.
void jianianhuaZevUIManager::UpdateAll()
{
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    const Ref<ZevPlayerInfo> player = facade->ZevPlayerInfo();
    if (!player)
        return;
    // The request is sent only when the currency differs from the snapshot. With a stored gold of
    // 500, a player at 500 and unchanged silver returns here, while 450 asks for the list again.
    if (player->gold == JiaNianHuaState::playInfo_gold && player->silver == JiaNianHuaState::playInfo_silver)
        return;
    SendActivityList(*facade,
                     [](const Ref<TotalDataResp>& reply)
                     {
                         if (!reply)
                             return;
                         // Stored first, because BindList reads the shared reply and not the
                         // argument.
                         JiaNianHuaState::totaldataresp = reply;
                         addJiaNianHuaList(reply);
                         // The new reply brings new record objects, so the selection is found
                         // again by type instead of reusing the old record.
                         const Ref<LeftSingledata> found =
                             LeftDataFind::FindLeftSingledataType(reply->leftdata, JiaNianHuaState::activityType);
                         if (JiaNiaHuaList* list = jianianhuaList.Get())
                             if (auto* hub = list->gameObject().GetComponentInParent<jianianhuaZevUIManager>(true))
                                 hub->BindList();
                         if (found)
                             Select(found);
                         // Done only after a usable reply. When the reply is null the old snapshot
                         // stays, so the next call sees the difference again and retries.
                         updateplayerdata();
                     });
}

// Replaces the stored reply and nothing more: the rows are not rebound and the selection is not
// repeated.
void jianianhuaZevUIManager::UpdateDuiHuan()
{
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    SendActivityList(*facade,
                     [](const Ref<TotalDataResp>& reply)
                     {
                         if (reply)
                             JiaNianHuaState::totaldataresp = reply;
                     });
}

void jianianhuaZevUIManager::ZevInitOther()
{
    resetTopWindow = true;
    // The numbers are positions in the widget lists on the root object, counted separately for
    // labels, objects, effects and textures. Reordering those lists in the window would put texts
    // into the wrong labels.
    GameObject& root = gameObject();
    title = services::LabelAt(root, 0);
    time = services::LabelAt(root, 1);
    content = services::LabelAt(root, 2);
    dayLabel = services::LabelAt(root, 3);
    timeDesp = services::LabelAt(root, 4);
    dayDesp = services::LabelAt(root, 5);
    if (GameObject* list = services::ObjectAt(root, 0).Get())
    {
        // A list component already on the object is reused, so initialising does not add a second
        // one.
        auto* existing = list->GetComponent<JiaNiaHuaList>();
        jianianhuaList = Handle<JiaNiaHuaList>(existing ? *existing : list->AddComponent<JiaNiaHuaList>());
        jianianhuaList->SetOnDetailZevClick(Weak(*this, &jianianhuaZevUIManager::OnJiaNianHuaItemZevClick));
    }
    window = services::ObjectAt(root, 1);
    checkBtn = services::ObjectAt(root, 2);
    denglong = jiangli::FxAt(root, 0);
    topBackGround = jiangli::TextureAt(root, 0);
}

// The first parameter may carry a ready reply, which saves the request, and the second the
// activity type to select. Both are optional. The row template is loaded before either path goes
// on, since the list needs it to build its rows.
void jianianhuaZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    Ref<TotalDataResp> given;
    bool hasType = false;
    int32_t type = 0;
    if (pars && pars.Count() > 0)
        given = pars[0].AsShared<TotalDataResp>();
    if (pars && pars.Count() > 1 && !pars[1].IsNull())
    {
        hasType = true;
        type = pars[1].AsInt(0);
    }
    // A requested type that is not in the list gives an empty record. The window then still opens,
    // but ShowViewData selects nothing.
    auto selectIn = [hasType, type](const Ref<TotalDataResp>& reply) -> Ref<LeftSingledata>
    {
        if (hasType)
            return LeftDataFind::FindLeftSingledataType(reply->leftdata, type);
        return reply->leftdata->leftsingledata[0];
    };
    // Two forms of the same ending, for a hub that is alive and for one destroyed during the wait.
    // Both call finished, so whoever waits for the window is not left hanging; only the first has
    // a window to go back from.
    auto notOpen = WhileAliveOr(
        *this,
        [this](Action finished)
        {
            if (finished)
                finished();
            ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
            kit::Toast("jianianhua_notopen");
        },
        [](Action finished)
        {
            if (finished)
                finished();
            kit::Toast("jianianhua_notopen");
        });
    auto loaded = WhileAlive(
        *this,
        [this, given, selectIn, notOpen, onFinished = std::move(onFinished)]() mutable
        {
            if (given)
            {
                // A supplied reply without records ends as not open; it does not fall back to a
                // request.
                if (!HasRecords(given))
                    return notOpen(std::move(onFinished));
                JiaNianHuaState::totaldataresp = given;
                ShowViewData(selectIn(given), std::move(onFinished));
                return;
            }
            ZevHttpWrapper* facade = kit::Facade();
            ZEV_FAIL_NULL(facade);
            SendActivityList(*facade, WhileAlive(*this,
                                                 [this, selectIn, notOpen, onFinished](const Ref<TotalDataResp>& reply)
                                                 {
                                                     if (!HasRecords(reply))
                                                         return notOpen(onFinished);
                                                     // Stored only once it is known to have records, so
                                                     // an empty or failed reply does not replace the one
                                                     // already held.
                                                     JiaNianHuaState::totaldataresp = reply;
                                                     ShowViewData(selectIn(reply), onFinished);
                                                 }));
        });
    if (ObjectCache* cache = ObjectCache::instance())
        cache->CacheAssets(false, Group, nullptr, std::move(loaded), {RowTemplate});
    else
        loaded();
}

void jianianhuaZevUIManager::ShowViewData(const Ref<LeftSingledata>& selected, Action onFinished)
{
    // Rows come first, so that Select has something to check.
    LoadValue();
    // Started under a name, in the way the countdown is, so the routine can be addressed by that
    // name.
    StartRoutine("ReduceEndTime", ReduceEndTime(Handle<jianianhuaZevUIManager>(*this)));
    JiaNiaHuaList* list = jianianhuaList.Get();
    const ui::Panel* panel = list ? list->gameObject().GetComponentInParent<ui::Panel>(true) : nullptr;
    // Set before Select, because a panel opened by the selection builds on this value: a list
    // panel at depth 10 puts the first carnival panel at 13. Without a panel above the list the
    // base is 0.
    JiaNianHuaState::depth = panel ? panel->depth : 0;
    if (selected)
        Select(selected);
    if ((list = jianianhuaList.Get()))
    {
        list->UpdatePosition(0);
        list->Reposition();
    }
    // The snapshot is taken as the window opens, so UpdateAll reacts only to currency changes made
    // from here on.
    updateplayerdata();
    if (onFinished)
        onFinished();
}

void jianianhuaZevUIManager::LoadValue()
{
    addJiaNianHuaList(JiaNianHuaState::totaldataresp);
    BindList();
}

void jianianhuaZevUIManager::BindList()
{
    JiaNiaHuaList* list = jianianhuaList.Get();
    const Ref<TotalDataResp>& reply = JiaNianHuaState::totaldataresp;
    if (!list || !reply || !reply->leftdata)
        return;
    // Hidden records are filtered into a new list. The stored reply stays whole, so look-ups by id
    // or type still find them.
    auto shown = List<Ref<LeftSingledata>>::New();
    for (const Ref<LeftSingledata>& record : reply->leftdata->leftsingledata)
        if (record && !record->isNotShow)
            shown.Add(record);
    list->UpdateList(shown, 0, false);
}

// The refresh action handed to the panels. It updates the existing rows from the stored records
// and does not rebuild the list as BindList does.
void jianianhuaZevUIManager::UpdateValue()
{
    JiaNiaHuaList* list = jianianhuaList.Get();
    const Ref<TotalDataResp>& reply = JiaNianHuaState::totaldataresp;
    if (!list || !reply || !reply->leftdata)
        return;
    for (const Ref<LeftSingledata>& record : reply->leftdata->leftsingledata)
        list->ZevUpdateValue(record);
}

void jianianhuaZevUIManager::OnJiaNianHuaItemZevClick(const Ref<LeftSingledata>& val)
{
    if (!val)
        return;
    // Kept so that ZevdoUnhide can repeat the selection.
    curLeftSingledata = val;
    // The previous countdown has to stop first: types 20 and 21 start no new one, and the old one
    // would go on writing over their text.
    StopRoutine("ShowTime");
    SetText(title, val->activityTitle);
    SetText(content, val->activityContent);
    // Must be set before ShowTime starts, since that routine finds its record by this type.
    JiaNianHuaState::activityType = val->activityType;
    SetActive(checkBtn, val->isShowRule);
    activityRule = val->activityRule;
    activityTitle = val->activityTitle;
    if (TextureLoader* loader = topBackGround.Get())
        loader->reload(val->topBackground, nullptr);
    // These two types show the ended text in place of a countdown, so the day and description
    // labels are blanked.
    if (val->activityType == 20 || val->activityType == 21)
    {
        SetText(timeDesp, "");
        SetText(dayDesp, "");
        SetText(dayLabel, "");
        SetText(time, kit::Loc("caishen_end"));
    }
    else
    {
        SetText(timeDesp, kit::Loc("limitwujiang_time"));
        SetText(dayDesp, kit::Loc("day"));
        StartRoutine("ShowTime", ShowTime(Handle<jianianhuaZevUIManager>(*this)));
    }
    // The two exchange types ask for a fresh list when the stored one is marked stale. The flag is
    // cleared straight after sending, so one mark causes one request however often the record is
    // clicked.
    if ((val->activityType == 11 || val->activityType == 13) && JiaNianHuaState::isSocket)
    {
        UpdateDuiHuan();
        JiaNianHuaState::isSocket = false;
    }
    ShowPanel(*val);
}

void jianianhuaZevUIManager::ShowPanel(const LeftSingledata& val)
{
    // A weak binding, so a panel that outlives the hub can still call its refresh action without
    // reaching a destroyed object.
    PanelUpdate update = Weak(*this, &jianianhuaZevUIManager::UpdateValue);
    if (const PanelKind* kind = KindOf(val.activityType))
    {
        if (!kind->open)
            return;
        // Copied out of the row so that the callback can carry the member pointer by value.
        const PanelSlot slot = kind->slot;
        // The slot is empty until the type is first opened, and Show then gets null and has to
        // create the object. Later calls pass the cached one.
        kind->open(window.Get(), (this->*slot).Get(), std::move(update),
                   WhileAlive(*this,
                              [this, slot](GameObject* object)
                              {
                                  if (!object)
                                      return;
                                  this->*slot = Handle<GameObject>(*object);
                                  // Must be set before ChangeWindow, which hides the cached
                                  // objects other than currentObj; in the reverse order the new
                                  // panel would be hidden too.
                                  currentObj = Handle<GameObject>(*object);
                                  ChangeWindow();
                              }),
                   val);
        return;
    }
    // Lua panels are cached by activity id and not by type, so two activities of the same type
    // each keep their own object.
    const int32_t id = val.activityID;
    const auto cached = luaUIObjs.find(id);
    JiaNianHuaLuaUI::Show(window.Get(), cached != luaUIObjs.end() ? cached->second.Get() : nullptr, std::move(update),
                          WhileAlive(*this,
                                     [this, id](GameObject* object)
                                     {
                                         if (!object)
                                             return;
                                         luaUIObjs.emplace(id, Handle<GameObject>(*object));
                                         currentObj = Handle<GameObject>(*object);
                                         ChangeWindow();
                                     }),
                          val.activityType);
}

// Goes through both caches, the table's slots and the Lua map, so switching between the two sorts
// of panel hides the earlier one as well.
void jianianhuaZevUIManager::ChangeWindow()
{
    for (const PanelKind& kind : Kinds)
        HideObj(this->*kind.slot);
    for (const auto& [id, object] : luaUIObjs)
        HideObj(object);
}

void jianianhuaZevUIManager::HideObj(const Handle<GameObject>& obj)
{
    GameObject* object = obj.Get();
    // An empty handle, an object already inactive and the current panel are left untouched.
    if (object && object->activeSelf() && object != currentObj.Get())
        object->SetActive(false);
}

// Lowers the remaining time of the stored records by 1000 milliseconds each second. It holds a
// handle instead of this, so the loop ends once the hub is destroyed.
Routine jianianhuaZevUIManager::ReduceEndTime(Handle<jianianhuaZevUIManager> self)
{
    while (self)
    {
        co_await WaitSeconds(1.0F);
        // Read again after each wait, because a refresh may have replaced the reply in the
        // meantime.
        const Ref<TotalDataResp>& reply = JiaNianHuaState::totaldataresp;
        if (!reply || !reply->leftdata)
            continue;
        for (const Ref<LeftSingledata>& record : reply->leftdata->leftsingledata)
            if (record)
                record->endTime = record->endTime - 1000 > 0 ? record->endTime - 1000 : 0;
    }
}

// Displays the time that ReduceEndTime counts down and changes no record itself. The hub is
// fetched from the handle on each pass, as it may be destroyed during the wait.
Routine jianianhuaZevUIManager::ShowTime(Handle<jianianhuaZevUIManager> self)
{
    while (jianianhuaZevUIManager* hub = self.Get())
    {
        // Ends while the window is hidden; ZevdoUnhide repeats the selection, which starts the
        // routine again.
        if (!hub->gameObject().activeInHierarchy())
            co_return;
        const Ref<TotalDataResp>& reply = JiaNianHuaState::totaldataresp;
        // Looked up on each pass, so after a refresh the label follows the record of the new
        // reply.
        const Ref<LeftSingledata> record =
            LeftDataFind::FindLeftSingledataType(reply ? reply->leftdata : nullptr, JiaNianHuaState::activityType);
        // A missing record is treated like an expired one: the ended text is shown and the routine
        // stops.
        if (!record || record->endTime <= 0)
        {
            SetText(hub->time, kit::Loc("caishen_end"));
            co_return;
        }
        // An endTime of 93784000 gives 93784 seconds: 1 day, then 7384 left over for 2 hours, 3
        // minutes and 4 seconds. The days go to their own label, and the other three are padded
        // and joined with colons.
        const int64_t totalSeconds = record->endTime / 1000;
        const int64_t days = totalSeconds / 86400;
        const int64_t hours = totalSeconds % 86400 / 3600;
        const int64_t minutes = totalSeconds % 3600 / 60;
        const int64_t seconds = totalSeconds % 60;
        SetText(hub->dayLabel, std::to_string(days));
        SetText(hub->time, JiaNianHuaUIBase::CompleteZero(hours) + ":" + JiaNianHuaUIBase::CompleteZero(minutes) + ":" +
                               JiaNianHuaUIBase::CompleteZero(seconds));
        co_await WaitSeconds(1.0F);
    }
}

void jianianhuaZevUIManager::ZevDoEnable()
{
    // The hub uses BindUpdateAnother while the panels use BindUpdateOther. ZevDeActive takes the
    // binding off again, so UpdateAll is bound only while the hub is active.
    if (ZevTopWindowContent* bar = ZevTopWindowContent::instance())
        bar->BindUpdateAnother([] { UpdateAll(); });
    if (UI3DFX* fx = denglong.Get())
        fx->Play();
}

void jianianhuaZevUIManager::ZevDeActive()
{
    if (ZevTopWindowContent* bar = ZevTopWindowContent::instance())
        bar->BindUpdateAnother(nullptr);
}

void jianianhuaZevUIManager::ZevDoAfterEnable()
{
    if (ZevShadow* shade = ZevShadow::instance())
        shade->BindBackgroundClickAction(nullptr);
}

void jianianhuaZevUIManager::ZevDoShowUI()
{
    UIManager::ZevDoShowUI();
    // The children spend one frame on the NoShow layer and are put back by ShowContentLater. The
    // root keeps its layer, because that is where the value to restore is read from.
    for (Transform* child : gameObject().transform().children())
        SetLayerAll(child->gameObject(), UIController::NoShow);
    StartRoutine(ShowContentLater(Handle<jianianhuaZevUIManager>(*this)));
}

Routine jianianhuaZevUIManager::ShowContentLater(Handle<jianianhuaZevUIManager> self)
{
    // The hub may be destroyed during this frame, so the handle is resolved only after the wait.
    co_await NextFrame();
    if (jianianhuaZevUIManager* hub = self.Get())
    {
        // Descendants all get the root's layer; the layers they had before are not remembered.
        const int32_t layer = hub->gameObject().layer();
        for (Transform* child : hub->gameObject().transform().children())
            SetLayerAll(child->gameObject(), layer);
    }
}

void jianianhuaZevUIManager::ZevDoShow3D()
{
    if (ZevMainSceneLoader* loader = ZevMainSceneLoader::instance())
        loader->ShowScene(true);
}

void jianianhuaZevUIManager::ZevdoUnhide()
{
    UIManager::ZevdoUnhide();
    // Repeating the click restores the texts, restarts the countdown that stopped while the window
    // was hidden, and shows the panel again.
    if (curLeftSingledata)
        OnJiaNianHuaItemZevClick(curLeftSingledata);
}

void jianianhuaZevUIManager::ZevAfterReloadValue()
{
    LoadValue();
}

void jianianhuaZevUIManager::OnDestroy()
{
    // The list handle is static and shared between hubs. It is cleared only if the list sits under
    // this hub, so destroying an old window does not cut off the list of a newer one.
    if (JiaNiaHuaList* list = jianianhuaList.Get(); list && list->transform().IsChildOf(transform()))
        jianianhuaList = {};
    if (ObjectCache* cache = ObjectCache::instance())
        cache->ClearGroup(Group, false);
    UIManager::OnDestroy();
}

void jianianhuaZevUIManager::OnCloseBtnZevClick(const Variant& sender)
{
    ZevReturnBack(sender.AsHandle<GameObject>(), nullptr);
}

void jianianhuaZevUIManager::OnCheckBtnZevClick(const Variant& sender)
{
    auto pars = Pars::New();
    // The rule window receives the title first and the rule text second, both saved by the last
    // record click.
    pars.Add(Variant(activityTitle.str()));
    pars.Add(Variant(activityRule.str()));
    ZevShowWindow(sender.AsHandle<GameObject>(), Text("ui_win_jianianhuarule"), pars, false, nullptr);
}

// The button handlers are registered under string names, which do not follow when a C++ method is
// renamed.
ZEV_REGISTER_TYPE(jianianhuaZevUIManager)
    .Base<UIManager>()
    .Handler("OnCloseBtnZevClick", &jianianhuaZevUIManager::OnCloseBtnZevClick)
    .Handler("OnCheckBtnZevClick", &jianianhuaZevUIManager::OnCheckBtnZevClick);
} // namespace zev

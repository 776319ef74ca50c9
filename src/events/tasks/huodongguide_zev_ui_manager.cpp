/*
 * Builds the gold guide from its table and sends a pressed row to its activity. Opening first
 * caches the row template, then ZevLoadValue reads the table, gives each row a status, sums the
 * gold and hands the sorted rows to the list. A press on a row with status 1 goes to
 * ReturnBackThen, which leaves the guide first and then opens the reward centre, another window or
 * a handler of the main window. Other statuses only bring up a toast and leave the guide open.
 */
#include "events/tasks/huodongguide_zev_ui_manager.h"

#include "api/shop/gift_hints_api.h"
#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "city/kit/window_kit.h"
#include "city/main/main_zev_ui_manager.h"
#include "core/fail.h"
#include "core/format.h"
#include "core/parse.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "events/rows/row_widgets.h"
#include "events/rows/zev_huo_dong_guide_item_prop.h"
#include "events/rows/zev_huo_dong_guide_list.h"
#include "events/tasks/huodong_steps.h"
#include "events/tasks/huodong_zev_ui_manager.h"
#include "gamedata/tables/i_res_table.h"
#include "gamedata/tables/res_table_container.h"
#include "protocol/messages/sys_info.h"
#include "resources/object_cache.h"

#include <algorithm>
#include <utility>

namespace zev
{
using namespace events;

int32_t huodongguideZevUIManager::StatusOf(int32_t id)
{
    const ZevHttpWrapper* facade = kit::Facade();
    switch (id)
    {
    case 4:
        ZEV_FAIL_NULL(facade, 3);
        return ZevShowCaiShen(*facade) ? 1 : 3;
    case 6:
    {
        const ZevSysInfo* rules = Rules();
        // Missing rules count as locked, not as open.
        if (!rules || !facade)
            return 2;
        // Either condition locks the arena, and both limits are inclusive: with a level limit of
        // 15, level 12 is locked and 15 passes if the stage does too.
        const bool locked =
            PlayerLevel() < rules->unlockPvpLadderLevel || facade->CurrentLevelId() < rules->unlockPvpLadderLevelId;
        return locked ? 2 : 1;
    }
    case 7:
        ZEV_FAIL_NULL(facade, 3);
        return facade->PlayerFields().ZevShowGoalTask ? 1 : 3;
    default:
        return 1;
    }
}

int32_t huodongguideZevUIManager::RewardTabOf(int32_t id)
{
    switch (id)
    {
    case 2:
        return 3;
    case 3:
        return 2;
    case 4:
        return 10;
    case 5:
        return 11;
    // 0 tells ReturnBackThen that the entry does not lead to a reward tab.
    default:
        return 0;
    }
}

void huodongguideZevUIManager::ZevInitOther()
{
    ShowWindowAni = true;
    BackWindowAni = true;
    ShowShadow = true;
    GameObject& root = gameObject();
    if (GameObject* listObject = services::ObjectAt(root, 0).Get())
    {
        auto* list = listObject->GetComponent<ZevHuoDongGuideList>();
        // The list component is added when the template's object does not carry one.
        huodongguideList = Handle<ZevHuoDongGuideList>(list ? *list : listObject->AddComponent<ZevHuoDongGuideList>());
    }
    totalgoldslable = services::LabelAt(root, 0);
    if (ZevHuoDongGuideList* list = huodongguideList.Get())
        list->SetOnBtnZevClick(Weak(*this, &huodongguideZevUIManager::OnBtnZevClick));
}

void huodongguideZevUIManager::ZevDoInitShow(const Pars&, Action onFinished)
{
    // The rows are filled only after their template is cached. Without a cache object the load
    // runs directly, so the opening can still finish.
    auto loaded = WhileAliveThen(
        *this, [this] { ZevLoadValue(); }, onFinished);
    if (ObjectCache* cache = ObjectCache::instance())
        cache->CacheAssets(false, "HuoDongGuideGroup", nullptr, std::move(loaded), {"ui_item_huodongguide"});
    else
        loaded();
}

void huodongguideZevUIManager::ZevDoShowUI()
{
    UIManager::ZevDoShowUI();
    if (ZevHuoDongGuideList* list = huodongguideList.Get())
        list->Reposition();
}

void huodongguideZevUIManager::ZevLoadValue()
{
    entries = List<Ref<ZevHuoDongGuideItem>>::New();
    int64_t total = 0;
    if (const Ref<IResTable> table = ResTableContainer::GetTable(Text("huodongguide")))
        for (const Text& key : table->GetCol(Text("id")))
        {
            int32_t id = 0;
            // A row whose id is no number is left out together with its gold. Gold that is no
            // number adds nothing, but the row stays.
            if (!TryParseInt32(key, id))
                continue;
            int32_t gold = 0;
            // Added whatever the status is, so locked and ended rows count towards the total.
            if (TryParseInt32(table->Get(key, Text("gold")), gold))
                total += gold;
            auto entry = MakeRef<ZevHuoDongGuideItem>();
            entry->id = id;
            entry->status = StatusOf(id);
            entries.Add(entry);
        }
    SetText(totalgoldslable, std::to_string(total));
    // The status decides before the id, so a locked 6 comes after an open 10 and before an ended
    // 4.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Ref<ZevHuoDongGuideItem>& a, const Ref<ZevHuoDongGuideItem>& b)
                     { return a->status != b->status ? a->status < b->status : a->id < b->id; });
    if (ZevHuoDongGuideList* list = huodongguideList.Get())
        list->UpdateList(entries, 0, false);
}

void huodongguideZevUIManager::OnBtnZevClick(const Ref<ZevHuoDongGuideItem>& entry)
{
    if (!entry)
        return;
    // The status is the one computed at loading, so a change of level or flags since then does not
    // count until the next load.
    if (entry->status != 1)
    {
        kit::ToastText(Text(Format(Localized(entry->status == 2 ? "explorelocked" : "caishen_end").str(), {})));
        return;
    }
    const int32_t id = entry->id;
    ReturnBackThen(id);
}

void huodongguideZevUIManager::ReturnBackThen(int32_t id)
{
    if (const int32_t tab = RewardTabOf(id); tab != 0)
    {
        // The tab is captured by value, so the callback needs nothing from this window after the
        // return.
        ZevReturnBack(Handle<GameObject>(gameObject()), [tab] { ZevOpenRewardTab(tab); });
        return;
    }
    switch (id)
    {
    case 6:
        ZevReturnBack(Handle<GameObject>(gameObject()), [] { ChangeTo("ui_win_pvp", false, nullptr); });
        return;
    case 8:
    case 9:
        ZevReturnBack(Handle<GameObject>(gameObject()), [] { ChangeTo("ui_win_pve", false, nullptr); });
        return;
    case 1:
    case 7:
    case 10:
        // These entries call button handlers of the main window, so that window has to be current
        // after the return; otherwise nothing opens. Its own object is passed as the sender.
        ZevBackToMain(*this,
                      [id](UIManager& main)
                      {
                          auto& city = static_cast<mainZevUIManager&>(main);
                          const Variant sender(Handle<GameObject>(main.gameObject()));
                          if (id == 1)
                              city.OnLoginZevClick(sender);
                          else if (id == 7)
                              city.OngoaltaskZevClick(sender);
                          else
                              city.OnDailyTaskZevClick(sender);
                      });
        return;
    default:
        // An id without a target just closes the guide.
        ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
        return;
    }
}

void huodongguideZevUIManager::OnCloseBtnZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

void huodongguideZevUIManager::ZevDoAfterEnable()
{
    BindShadow(*this, [](UIManager& w) { static_cast<huodongguideZevUIManager&>(w).OnCloseBtnZevClick(Variant()); });
}

ZEV_REGISTER_TYPE(huodongguideZevUIManager)
    .Base<UIManager>()
    .Handler("OnCloseBtnZevClick", &huodongguideZevUIManager::OnCloseBtnZevClick);
} // namespace zev

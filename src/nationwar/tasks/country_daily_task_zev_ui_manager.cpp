/*
 * Runs the daily task window: a task list, and a vitality bar with reward boxes along it.
 * ZevDoInitShow requests the data, caches the templates and only then fills both parts from
 * initDailyTask. Claiming a task or a box sends a request whose reply is copied into that same
 * record, and the affected widgets are bound again from it. Replies arrive later, so their
 * handlers are wrapped in WhileAlive and test the reply before using it.
 */
#include "nationwar/tasks/country_daily_task_zev_ui_manager.h"

#include "api/city/inventory_api.h"
#include "api/nationwar/nation_war_api.h"
#include "api/zev_http_wrapper.h"
#include "boot/gen_sdk_helper.h"
#include "boot/general_sdk_def.h"
#include "city/city_hooks.h"
#include "city/frame/zev_top_window_content.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "core/format.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "generals/recruit/zev_vitality_box_reward_prop.h"
#include "nationwar/countrywar/country_war_helper.h"
#include "nationwar/countrywar/situation_widgets.h"
#include "nationwar/tasks/vitality_bar.h"
#include "nationwar/tasks/zev_country_daily_task_list.h"
#include "protocol/messages/nation_war_task.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/signin.h"
#include "resources/object_cache.h"
#include "ui/zev_loading.h"

namespace zev
{
using CountryDailyTaskWindow = CountryDailyTaskZevUIManager;
using namespace situation;

namespace
{
constexpr const char* BoxTemplate = "ui_item_TaskReward";

// Reads the facade's player info at the moment of the call, or gives 0 when there is none; the
// task claim calls it before and after its request to find the gain.
int32_t CurrentGold()
{
    const ZevHttpWrapper* facade = kit::Facade();
    return facade && facade->ZevPlayerInfo() ? facade->ZevPlayerInfo()->gold : 0;
}

List<Text> WuJiangNames()
{
    const ZevHttpWrapper* facade = kit::Facade();
    return facade ? GetAllWuJiangNames(*facade) : List<Text>::New();
}

// The status becomes a text key by prefixing "z": status 12 asks for "z12".
void StatusToast(int32_t status)
{
    kit::Toast("z" + std::to_string(status));
}
} // namespace

// Finds the widgets by their position in the template's containers, so the order there must match
// these indexes.
void CountryDailyTaskWindow::ZevInitOther()
{
    const GameObject& root = gameObject();
    ShowShadow = true;
    dailyTaskList = Ensure<ZevCountryDailyTaskList>(ObjectAt(root, 0));
    rewardsParent = ObjectAt(root, 1);
    activityPower = LabelAt(root, 0);
    progress = SpriteAt(root, 0);
    // The list passes its button clicks on to onLingjiangZevClick through a weak binding, as the
    // list holds the callback and not the window.
    if (ZevCountryDailyTaskList* list = dailyTaskList.Get())
        list->SetOnBtnZevClick(Weak(*this, &CountryDailyTaskWindow::onLingjiangZevClick));
}

void CountryDailyTaskWindow::ZevDoAfterEnable()
{
    // A click on the shadow behind the window closes it like the back button; the binding is made
    // anew each time the window is enabled.
    if (ZevShadow* shadow = ZevShadow::instance())
        shadow->BindBackgroundClickAction(
            WhileAlive(*this, [this](Handle<GameObject> sender) { OnReturnBackZevClick(Variant(sender)); }));
}

void CountryDailyTaskWindow::ZevDoInitShow(const Pars&, Action onFinished)
{
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    // A failed load never calls back: the framework's opening time-out then discards the window.
    ZevInitContryDailyTaskInfo(
        *facade, WhileAlive(*this,
                            [this, onFinished = std::move(onFinished)](const Ref<ZevInitCountryDailyTask>& reply)
                            {
                                if (!reply)
                                    return;
                                // Stored before the caching starts, because fill takes no reply
                                // and reads this member once the templates are there.
                                initDailyTask = reply;
                                // The finish comes first, whether or not the window is still there; the lists
                                // fill only in a window that stays.
                                auto fill = WhileAlive(*this,
                                                       [this]
                                                       {
                                                           if (!initDailyTask)
                                                               return;
                                                           ZevLoadTaskList(initDailyTask->tasks);
                                                           SetVitalityBoxReward(initDailyTask->myBoxInfo);
                                                       });
                                // Captures copies of onFinished and fill but no this, so it can
                                // run after the window is gone; fill carries its own WhileAlive
                                // guard.
                                auto loaded = [onFinished, fill]
                                {
                                    if (onFinished)
                                        onFinished();
                                    fill();
                                };
                                // The reward box template is among those cached, since fill
                                // creates boxes from it. Without a cache the opening still
                                // finishes at once, and the box creation is skipped.
                                if (ObjectCache* cache = ObjectCache::instance())
                                    cache->CacheAssets(false, Group, nullptr, std::move(loaded),
                                                       {BoxTemplate, "ui_win_receiveditemview", "ui_item_receiveditem",
                                                        "ui_item_CountryDailyTask"});
                                else
                                    loaded();
                            }));
}

void CountryDailyTaskWindow::OnReturnBackZevClick(const Variant&)
{
    CountryWarHelper::DoReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

void CountryDailyTaskWindow::ZevLoadTaskList(const List<Ref<ZevTaskContent>>& tasks)
{
    if (ZevCountryDailyTaskList* list = dailyTaskList.Get())
    {
        // A null list is passed on as an empty one, so rows from an earlier bind do not stay
        // because of a missing reply field.
        list->UpdateList(tasks ? tasks : List<Ref<ZevTaskContent>>::New(), 0, false);
        list->Reposition();
    }
}

// Serves both the first fill and each refresh after a claim. The box widgets are created only
// while rewards is empty; after that the existing ones are bound to the new data.
void CountryDailyTaskWindow::SetVitalityBoxReward(const Ref<ZevInitTaskVitalityBox>& box)
{
    if (!box)
        return;
    SetText(activityPower, Text(std::to_string(box->curVitality)));
    ZevBindProgress(box);
    // A missing list counts as 0 boxes; nothing is created then and rewards stays empty, so a
    // later reply that has boxes can still build them.
    const auto n = static_cast<int32_t>(box->dailyTaskVitalityBoxes ? box->dailyTaskVitalityBoxes.Count() : 0);
    ObjectCache* cache = ObjectCache::instance();
    GameObject* under = rewardsParent.Get();
    if (rewards.empty() && cache && under)
        for (int32_t i = 0; i < n; ++i)
        {
            GameObject* object = cache->CreateObject(BoxTemplate, true, &under->transform());
            if (!object)
                continue;
            // Only x varies, taken from the bar's width, the number of boxes and the box's
            // position. It is set at creation, so a later bind does not move the box.
            object->transform().SetLocalPosition({GetBoxPos(n, i), 0, 0});
            auto* prop = object->GetComponent<ZevVitalityBoxRewardProp>();
            // The template may already carry the component; a second one is not added on top of
            // it.
            rewards.emplace_back(prop ? *prop : object->AddComponent<ZevVitalityBoxRewardProp>());
        }
    // Runs outside the creation test, so boxes made earlier also pick up their new status.
    ZevShowBoxReward(box->dailyTaskVitalityBoxes);
}

void CountryDailyTaskWindow::ZevBindProgress(const Ref<ZevInitTaskVitalityBox>& box)
{
    if (!box)
        return;
    if (ui::Sprite* bar = progress.Get())
        bar->SetFillAmount(tasks::BarFill<int32_t>(box->dailyTaskVitalityBoxes, box->curVitality));
}

void CountryDailyTaskWindow::ZevShowBoxReward(const List<Ref<ZevDailyTaskVitalityBox>>& boxes)
{
    // Pairs widgets and data by position and stops at the shorter side: with 4 widgets and 5
    // entries the fifth is not shown, and a null list binds nothing.
    for (size_t i = 0; boxes && i < rewards.size() && i < boxes.Count(); ++i)
        if (ZevVitalityBoxRewardProp* prop = rewards[i].Get())
            prop->ZevBindValue(static_cast<int32_t>(i), boxes[i],
                               Weak(*this, &CountryDailyTaskWindow::OnDailyTaskBoxRewardZevClick));
}

float CountryDailyTaskWindow::GetBoxPos(int32_t count, int32_t index) const
{
    // Without a bar the width counts as 0, so the position is still computed.
    const ui::Sprite* bar = progress.Get();
    return tasks::GetBoxPos(bar ? static_cast<float>(bar->width()) : 0.0f, count, index);
}

std::vector<float> CountryDailyTaskWindow::GetProgressVals(int32_t count)
{
    return tasks::GetProgressVals(count);
}

void CountryDailyTaskWindow::OnDailyTaskBoxRewardZevClick(const Ref<ZevDailyTaskVitalityBox>& box)
{
    ZevHttpWrapper* facade = kit::Facade();
    // Only status 1 sends a claim; a click on a box in another status ends here without a message.
    if (!box || box->status != 1 || !facade)
        return;
    // Taken before the request goes out, so the reward view gets the names as they were before the
    // claim.
    const List<Text> names = WuJiangNames();
    ZevCountryDailyVitalityBoxreWard(
        *facade, box->boxId,
        WhileAlive(*this,
                   [this, box, names](const Ref<ZevCountryDailyTaskVitalityRewardResp>& reply)
                   {
                       if (!reply)
                           return;
                       // A refused claim shows its status and leaves the stored record and the
                       // widgets as they are.
                       if (reply->status != 0)
                       {
                           StatusToast(reply->status);
                           return;
                       }
                       if (!initDailyTask)
                           return;
                       // The reply is copied into the existing record, so there has to be one to
                       // copy into.
                       if (!initDailyTask->myBoxInfo)
                           initDailyTask->myBoxInfo = MakeRef<ZevInitTaskVitalityBox>();
                       initDailyTask->myBoxInfo->CopyFrom(reply->boxInfo);
                       SetVitalityBoxReward(initDailyTask->myBoxInfo);
                       // Refreshes the top bar after a successful claim, in case the window
                       // content exists.
                       if (ZevTopWindowContent* top = ZevTopWindowContent::instance())
                           top->UpdateValue();
                       // The items come from the box that was clicked, captured with the request;
                       // the reply supplies only the new box state.
                       ShowReceivedItems(Handle<GameObject>(gameObject()), this->viewObj, box->items, names,
                                         WhileAlive(*this,
                                                    [this](Handle<GameObject> view)
                                                    {
                                                        // A null view keeps the earlier handle, which the
                                                        // next claim passes to ShowReceivedItems again.
                                                        if (view)
                                                            viewObj = view;
                                                    }),
                                         true);
                   }),
        nullptr);
}

void CountryDailyTaskWindow::onLingjiangZevClick(const Ref<ZevTaskContent>& task)
{
    ZevHttpWrapper* facade = kit::Facade();
    if (!task || !facade)
        return;
    const List<Text> names = WuJiangNames();
    // Remembered in the closure, because the gain can only be told by comparing the gold before
    // and after the claim.
    const int32_t goldBefore = CurrentGold();
    ZevContryDailyTaskReward(*facade, task->taskId,
                             WhileAlive(*this,
                                        [this, names, goldBefore](const Ref<CountryDailyTaskResp>& reply)
                                        {
                                            if (!reply)
                                                return;
                                            if (reply->status != 0)
                                            {
                                                StatusToast(reply->status);
                                                return;
                                            }
                                            const int32_t gold = CurrentGold();
                                            // Only a rise is reported: from 500 to 650 the SDK
                                            // gets a gain of 150 and the new total 650. Other gold
                                            // changes between request and reply enter the
                                            // difference too.
                                            if (gold > goldBefore)
                                                if (GenSDKHelper* sdk = GenSDKHelper::instance())
                                                    sdk->give(GenSDKHelper::PlayerRole(), gold - goldBefore,
                                                              Text(GeneralSDKDef::DailyTask), gold);
                                            // Here the items come with the reply, and a null list
                                            // is shown as an empty one.
                                            ShowReceivedItems(
                                                Handle<GameObject>(gameObject()), this->viewObj,
                                                reply->items ? reply->items : List<Ref<ZevRewardItem>>::New(), names,
                                                WhileAlive(*this,
                                                           [this](Handle<GameObject> view)
                                                           {
                                                               if (view)
                                                                   viewObj = view;
                                                           }),
                                                false);
                                            // A reply can be merged even if no record is stored,
                                            // so an empty one is made first.
                                            if (!initDailyTask)
                                                initDailyTask = MakeRef<ZevInitCountryDailyTask>();
                                            initDailyTask->CopyFrom(reply->dailyTaskInfo);
                                            // The reply carries the whole task record, so the list
                                            // and the vitality bar are both bound again; a box
                                            // claim refreshes only the bar and its boxes.
                                            ZevLoadTaskList(initDailyTask->tasks);
                                            SetVitalityBoxReward(initDailyTask->myBoxInfo);
                                        }),
                             nullptr);
}

void CountryDailyTaskWindow::onGotoZevClick(const Ref<ZevTaskContent>&)
{
    // Daily rows offer no navigation.
}

// Registers the window under its base class and makes the back handler available by name.
ZEV_REGISTER_TYPE(CountryDailyTaskZevUIManager)
    .Base<UIManager>()
    .Handler("OnReturnBackZevClick", &CountryDailyTaskZevUIManager::OnReturnBackZevClick);
} // namespace zev

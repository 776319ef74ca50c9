/*
 * Runs a panel on which the player pays gold for a draw and sees the records of earlier draws. All
 * display comes from one shared record, myResp, which the initial load, a refresh every 30 seconds
 * and the end of the countdown replace; ZevBindValue then writes it to the widgets. The countdown
 * reads the end time from the same record. A draw is checked locally, sent, and on success plays
 * the tree before the gain is reported and the popup shown.
 */
#include "events/jiangli/caishen_zev_ui_manager.h"

#include "api/events/events_api.h"
#include "api/zev_http_wrapper.h"
#include "city/frame/zev_top_window_content.h"
#include "city/kit/window_kit.h"
#include "city/services/services_widgets.h"
#include "core/fail.h"
#include "engine/anim/skeleton_player.h"
#include "engine/base/weak.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "events/jiangli/draw_steps.h"
#include "events/jiangli/panel_steps.h"
#include "events/rows/row_widgets.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/recharge.h"
#include "protocol/messages/shared_records.h"
#include "ui/items/zev_button_helper.h"
#include "ui/template_containers.h"
#include "ui/ui_event.h"
#include "ui/widget_setters.h"

#include <utility>

namespace zev
{
using namespace jiangli;

namespace
{
// The pause between two refreshes in syncRewardItems.
constexpr float SyncSeconds = 30.0f;
} // namespace

void caishenZevUIManager::Show(GameObject* parent, GameObject* obj, std::function<void()> update,
                               std::function<void(GameObject*)> cacheObj)
{
    ZevShow(parent, obj, Text(PanelTemplate),
            [update = std::move(update), cacheObj = std::move(cacheObj)](caishenZevUIManager& panel)
            {
                // The handle is taken before the update callback is passed on, so cacheObj is
                // given whatever the handle still resolves to, not a stale pointer.
                const Handle<GameObject> object(panel.gameObject());
                panel.ZevJiangLiUIBaseCore::ZevShow(update);
                if (cacheObj)
                    cacheObj(object.Get());
            },
            {"ui_item_huodonggift"});
}

void caishenZevUIManager::Awake()
{
    ZevJiangLiUIBaseCore::Awake();
    GameObject& root = gameObject();
    timeObj = services::ObjectAt(root, 0);
    endObj = services::ObjectAt(root, 1);
    lingquBtn = services::ObjectAt(root, 2);
    const std::vector<UILabelContainer*> containers = root.GetComponents<UILabelContainer>();
    if (!containers.empty())
    {
        const auto& labels = containers[0]->labels;
        // A template with fewer labels gives empty handles instead of an index past the end.
        auto at = [&labels](std::size_t i) { return i < labels.size() ? labels[i] : Handle<ui::Label>(); };
        timeLabel = at(0);
        leaveDayLabel = at(1);
        leaveTimeLabel = at(2);
        needGold = at(3);
    }
    // The second container is optional; without it rewardLabels stays empty and no records are
    // written.
    if (containers.size() > 1)
        rewardLabels = containers[1]->labels;
    treeSkeleton = TreeAt(root);
    if (GameObject* button = lingquBtn.Get())
        if (auto* click = button->GetComponent<OnClickWrapper>())
            jiangli::OnClick(Handle<OnClickWrapper>(*click),
                             WhileAlive(*this, [this] { OnGetBtnZevClick(Variant()); }));
}

// The routine is started only on an active panel, as it would leave at its first check otherwise.
// ShowTime makes the same check itself.
void caishenZevUIManager::ZevLoadValue()
{
    ZevJiangLiUIBaseCore::ZevLoadValue();
    ZevInitValue();
    if (gameObject().activeInHierarchy())
        StartRoutine("syncRewardItems", syncRewardItems(Handle<caishenZevUIManager>(*this)));
    ShowTime();
}

void caishenZevUIManager::ZevInitValue()
{
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    ZevInitCaiShen(
        *facade, [this](const Ref<ZevCaiShenResp>& resp) { myResp = resp; }, nullptr);
    // Shows what myResp holds at this point, then asks for a refresh that binds again when its
    // reply arrives. ZevBindValue returns early while there is no record.
    ZevBindValue();
    ZevRefreshCaiShen();
}

// The member hides the free function of the same name, so the call below needs the full ::zev::
// qualification; without it the name would resolve to this method.
void caishenZevUIManager::ZevRefreshCaiShen()
{
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    ::zev::ZevRefreshCaiShen(*facade,
                             WhileAlive(*this,
                                        [this](const Ref<ZevCaiShenResp>& resp)
                                        {
                                            myResp = resp;
                                            ZevBindValue();
                                        }),
                             nullptr);
}

// Refreshes at once and then after each pause. The handle is resolved again on every pass because
// the panel may be destroyed during the wait. An inactive panel ends the routine for good, and
// ZevLoadValue has to start it again.
Routine caishenZevUIManager::syncRewardItems(Handle<caishenZevUIManager> self)
{
    for (;;)
    {
        caishenZevUIManager* panel = self.Get();
        if (!panel || !panel->gameObject().activeInHierarchy())
            co_return;
        panel->ZevRefreshCaiShen();
        co_await WaitSeconds(SyncSeconds);
    }
}

void caishenZevUIManager::ZevBindValue()
{
    if (!myResp || !gameObject().activeInHierarchy())
        return;
    SetText(timeLabel, myResp->startTimeString.str() + "--" + myResp->endTimeString.str());
    // Exactly one of the two objects is shown. Going by the code, a true timesup selects timeObj,
    // the object that OnCountdownFinished hides at the end.
    SetActive(timeObj, myResp->timesup);
    SetActive(endObj, !myResp->timesup);
    SetText(needGold, std::to_string(myResp->needGold));
    const List<Ref<ZevCaiShenRewardItem>> records =
        myResp->rewardItemList ? myResp->rewardItemList->items : List<Ref<ZevCaiShenRewardItem>>();
    // The loop runs over the labels, not the records, so old text is cleared: with 5 labels and 3
    // records the last two become empty, and records beyond the labels are not shown.
    for (std::size_t i = 0; i < rewardLabels.size(); ++i)
        SetText(rewardLabels[i], records && i < records.Count() ? ZevgetRewardText(records[i]) : std::string());
    // The button is enabled as long as allRecieved is false; the time and gold checks wait until
    // the click.
    ZevButtonHelper::ZevSetButtonEnabledOrangeExt(lingquBtn.Get(), !myResp->allRecieved, false);
}

std::string caishenZevUIManager::ZevgetRewardText(const Ref<ZevCaiShenRewardItem>& record)
{
    return record ? RecordText(record->playerName, record->useGold, record->rewardGold) : std::string();
}

void caishenZevUIManager::ShowTime()
{
    if (!gameObject().activeInHierarchy())
        return;
    // The end time is passed as a function, so a record replaced by a refresh can be picked up.
    // Without a record it gives 0.
    RunDrawCountdown(*this, WhileAlive(*this, [this] { return myResp ? myResp->endTime : 0; }), leaveDayLabel,
                     leaveTimeLabel, Weak(*this, &caishenZevUIManager::OnCountdownFinished));
}

// A true ended switches the panel to its finished state and stops there. Any other finish loads
// the record again and starts a new countdown, unless the component is disabled, which breaks the
// cycle.
void caishenZevUIManager::OnCountdownFinished(bool ended)
{
    if (ended)
    {
        SetActive(timeObj, false);
        SetActive(endObj, true);
        return;
    }
    if (!enabled())
        return;
    if (ZevHttpWrapper* facade = kit::Facade())
        ZevInitCaiShen(
            *facade, [this](const Ref<ZevCaiShenResp>& resp) { myResp = resp; }, nullptr);
    ZevBindValue();
    ShowTime();
}

void caishenZevUIManager::OnGetBtnZevClick(const Variant&)
{
    // The local checks come before the request: first the draw's own conditions, then the gold.
    // Without a top bar the gold check is skipped and the reply decides.
    if (!myResp || !CheckDraw(DrawState{myResp->startTime, myResp->endTime, myResp->allRecieved, myResp->vipLevel}))
        return;
    ZevTopWindowContent* bar = ZevTopWindowContent::instance();
    if (bar && !bar->CheckGold(myResp->needGold))
        return;
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    // Noted before the request, so the later gain report and the popup's names start from the
    // state before the draw.
    const ClaimNote note = NoteClaim();
    ZevRewardCaiShen(*facade,
                     WhileAlive(*this,
                                [this, note](const Ref<ZevRewardCaiShenResp>& reply)
                                {
                                    if (!reply || !reply->success)
                                        return;
                                    // Copied out of the reply, because the callbacks below may run
                                    // only after the tree has finished playing.
                                    const int32_t won = reply->rewardGold;
                                    auto show = WhileAlive(
                                        *this,
                                        [this, note, won]
                                        {
                                            ZevBindValue();
                                            // The bar's update may close the window.
                                            const auto updateBar = []
                                            {
                                                if (ZevTopWindowContent* top = ZevTopWindowContent::instance())
                                                    top->UpdateValue();
                                            };
                                            // The panel is checked again after the bar's update,
                                            // since gameObject() and viewObj may be used only
                                            // while it exists.
                                            if (StillAliveAfter(*this, updateBar))
                                                ShowReceived(gameObject(), viewObj, GoldWon(won), note.names, true);
                                        });
                                    // The gain is reported even when the window closed while the tree played.
                                    auto after = [note, show]
                                    {
                                        ReportGain(note, "RewardCaiShen");
                                        show();
                                    };
                                    // If the tree cannot be played, the follow-up runs directly,
                                    // so a successful draw is still reported and shown.
                                    if (!PlayTree(treeSkeleton, after))
                                        after();
                                }),
                     nullptr);
}

ZEV_REGISTER_TYPE(caishenZevUIManager);
} // namespace zev

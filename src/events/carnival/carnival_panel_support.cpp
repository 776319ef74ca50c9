/*
 * Carries the results of carnival claims and exchanges into shared state and onto the screen.
 * FoldGrants and MergeExchange update the stored records, ClaimSettled then refreshes the top bar
 * and tells the opener, and ShowClaimed reports the outcome to the player.
 */
#include "events/carnival/carnival_panel_support.h"

#include "api/city/inventory_api.h"
#include "api/generals/generals_api.h"
#include "api/zev_http_wrapper.h"
#include "city/frame/zev_top_window_content.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "events/carnival/dui_huan_item_reward_prop.h"
#include "events/jiangli/panel_steps.h"
#include "protocol/messages/carnival.h"
#include "protocol/messages/player_info.h"

namespace zev::carnival
{
void FoldGrants(const List<Ref<WuJiangBase>>& generals, const List<Ref<ZevPackageItemInfo>>& items,
                const Ref<ZevPlayerInfo>& player)
{
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    ZevUpdateWuJiangs(*facade, generals);
    ZevUpdatePackageItems(*facade, items);
    // Copies into the existing record instead of replacing it, so other holders of that record see
    // the new figures. Without a record on both sides nothing is copied.
    if (player && facade->ZevPlayerInfo())
        facade->ZevPlayerInfo()->CopyFrom(player);
}

Ref<rightActivityClickReq> ClickRequest(int32_t activityID, int32_t giftID)
{
    auto request = MakeRef<rightActivityClickReq>();
    request->activityID = activityID;
    request->giftID = giftID;
    return request;
}

void MergeExchange(const DuiHuanGiftResp& reply, const ThirdActivity& record, int32_t giftID)
{
    if (const Ref<RightData>& right = JiaNianHuaState::Total().rightdata)
    {
        right->horses = reply.horses;
        right->horsesFood = reply.horsesFood;
        // OwnedCount reads horses and forage from here, so exchange rows bound afterwards count
        // the new amounts.
        JiaNianHuaData::current = right;
    }
    if (reply.gift)
        if (const Ref<ThirdSingleActivity> stored = record.FindThirdSingleActivity(giftID))
        {
            stored->isCan = reply.gift->status;
            stored->itemWord = reply.gift->itemWord;
        }
}

void TopBarFigures()
{
    if (ZevTopWindowContent* bar = ZevTopWindowContent::instance())
        bar->UpdateValueWithOutOther();
}

void ClaimSettled(const PanelUpdate& tellOpener)
{
    // Flag and top bar come before the callback, so the opener already finds both updated. An
    // empty callback is skipped, as calling it would throw.
    JiaNianHuaState::isSocket = true;
    TopBarFigures();
    if (tellOpener)
        tellOpener();
}

void ShowClaimed(GameObject& panel, Handle<GameObject>& viewObj, bool received, const List<Ref<ZevRewardItem>>& rewards,
                 const List<Text>& names)
{
    if (received)
        jiangli::ShowReceived(panel, viewObj, rewards, names, false);
    else
        kit::Toast("jianianhua_notget");
}
} // namespace zev::carnival

/*
 * Lists fight rewards from the server and claims the one whose row button is pressed. Control runs
 * in a loop: ZevLoadValue requests the list, the reply is stored and bound to the rows, a click
 * sends a claim, and a successful claim requests the list again. A refused claim rebinds the
 * affected rows and shows a message instead. Replies can arrive after the window has closed, so
 * their callbacks are guarded by its lifetime and the list is reached through a handle.
 */
#include "battle/view/end/fightreward_zev_ui_manager.h"

#include "api/city/inventory_api.h"
#include "api/facade.h"
#include "api/modes/fight_reward_api.h"
#include "api/zev_http_wrapper.h"
#include "battle/view/end/zev_fight_reward_item_prop.h"
#include "battle/view/end/zev_fight_reward_list.h"
#include "boot/gen_sdk_helper.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "gamedata/tables/localization.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/rewards.h"
#include "ui/popups/zev_float_view.h"
#include "ui/popups/zev_received_item_view.h"
#include "ui/template_containers.h"

#include <string>
#include <utility>

namespace zev
{
namespace
{
// Counts a player that is not loaded as 0 gold, so callers can compare amounts without a null
// check.
int32_t GoldOf(const ZevHttpWrapper& facade)
{
    const Ref<ZevPlayerInfo>& player = facade.ZevPlayerInfo();
    return player ? player->gold : 0;
}

Text Localized(const Text& key)
{
    // Falls back to the key itself, so a message still has some text when no localization is
    // present.
    const Localization* loc = Localization::instance();
    return loc ? loc->GetString(key, {}) : key;
}
} // namespace

void fightrewardZevUIManager::Show(GameObject* parent, GameObject* panelObj, std::function<void()> updateAction,
                                   std::function<void(GameObject*)> cacheAction)
{
    ZevShow(
        parent, panelObj, Text(PanelTemplate),
        [updateAction = std::move(updateAction), cacheAction = std::move(cacheAction)](fightrewardZevUIManager& panel)
        {
            // The handle is taken before ZevShow runs, so cacheAction receives whatever it
            // resolves to afterwards instead of a pointer that may have gone stale.
            const Handle<GameObject> object(panel.gameObject());
            panel.ZevShow(updateAction);
            if (cacheAction)
                cacheAction(object.Get());
        },
        {RowTemplate});
}

void fightrewardZevUIManager::Awake()
{
    ZevJiangLiUIBaseCore::Awake();
    const auto* objects = gameObject().GetComponent<ObjectListContainer>();
    GameObject* root = objects && !objects->pars.empty() ? objects->pars[0].Get() : nullptr;
    if (!root)
        return;
    ZevFightRewardList* list = root->GetComponent<ZevFightRewardList>();
    if (!list)
        list = &root->AddComponent<ZevFightRewardList>();
    // Stored only once a list is certain to exist; if there is no root, the handle stays empty and
    // ZevBindPayGift returns early.
    fightRewardList = Handle<ZevFightRewardList>(*list);
    list->SetOnBtnZevClick(Weak(*this, &fightrewardZevUIManager::OnGetBtnZevClick));
}

void fightrewardZevUIManager::ZevLoadValue()
{
    ZevJiangLiUIBaseCore::ZevLoadValue();
    ZevInitPayGift();
}

void fightrewardZevUIManager::ZevInitPayGift()
{
    ZevHttpWrapper* facade = kit::Facade();
    if (!facade)
        return;
    ZevInitFightReward(*facade,
                       WhileAlive(*this,
                                  [this](const Ref<ZevFightRewardResp>& resp)
                                  {
                                      // The reply has to be stored before binding, since
                                      // ZevBindPayGift takes its rows from this field and not from
                                      // an argument.
                                      fightRewardResp = resp;
                                      ZevBindPayGift();
                                  }),
                       nullptr);
}

void fightrewardZevUIManager::ZevBindPayGift()
{
    ZevFightRewardList* list = fightRewardList.Get();
    if (!list || !fightRewardResp)
        return;
    const ZevHttpWrapper* facade = kit::Facade();
    // Set before UpdateList so that rows bound by that call find the current value; without a
    // facade it is 0.
    list->ZevTopFight = facade ? ZevTopFight(*facade) : 0;
    list->UpdateList(fightRewardResp->items, 0, false);
    list->Reposition();
}

void fightrewardZevUIManager::OnGetBtnZevClick(const Ref<ZevFightRewardItem>& item)
{
    ZevHttpWrapper* facade = kit::Facade();
    if (!facade || !item)
        return;
    // Gold and names are captured before the request, because once the claim is answered the
    // earlier state can no longer be read from the facade. The callback keeps copies, and its
    // reference to the item keeps that item alive until the reply.
    const int32_t goldBefore = GoldOf(*facade);
    const List<Text> names = GetAllWuJiangNames(*facade);
    ZevGetFightReward(*facade, item->needFight,
                      WhileAlive(*this, [this, item, goldBefore, names](int32_t status)
                                 { OnClaimed(item, status, goldBefore, names); }),
                      nullptr);
}

// Relies on item being non-null, which OnGetBtnZevClick checks before it sends the claim. Status 0
// takes the success path; any other value ends in the refusal branch.
void fightrewardZevUIManager::OnClaimed(const Ref<ZevFightRewardItem>& item, int32_t status, int32_t goldBefore,
                                        const List<Text>& wuJiangNames)
{
    ZevHttpWrapper* facade = kit::Facade();
    if (status != 0)
    {
        // The cache holds the step as the server left it: rebind every row of that step.
        if (ZevFightRewardList* list = fightRewardList.Get())
            for (const Handle<GameObject>& row : list->ZevItems())
                if (GameObject* object = row.Get())
                    if (auto* prop = object->GetComponent<ZevFightRewardItemProp>();
                        prop && prop->ZevValue() && prop->ZevValue()->needFight == item->needFight)
                        list->ZevBindValue(prop->ZevValue(), *object);
        // The status becomes part of the text key: 3 looks up "FightRewardStatus_3".
        if (ZevFloatView* toast = ZevFloatView::instance())
            toast->ZevShow(Localized(Text("FightRewardStatus_" + std::to_string(status))), 2.0f, 0.5f);
        return;
    }
    // StillAliveAfter runs the block and tells whether the window survived it; members may be
    // touched below only if it did.
    const bool open = StillAliveAfter(
        *this,
        [this, facade, &item, goldBefore]
        {
            if (facade)
            {
                const int32_t goldAfter = GoldOf(*facade);
                GenSDKHelper* sdk = GenSDKHelper::instance();
                // Only a gain is reported: 1200 gold before and 1500 after gives an amount of 300
                // with a total of 1500, while an equal or lower total reports nothing.
                if (sdk && goldAfter > goldBefore)
                {
                    const Ref<ZevPlayerInfo>& player = facade->ZevPlayerInfo();
                    sdk->give(SdkRole{facade->ZevServerDbName(), facade->ZevServerName(), sdk->userId,
                                      player ? player->playerId : Text(""), player ? player->nickName : Text("")},
                              goldAfter - goldBefore, Text("FightReward_" + std::to_string(item->needFight)),
                              goldAfter);
                }
            }
            // The new list is requested before the top bar refresh, because that hook may destroy
            // the window and this call needs it alive.
            ZevInitPayGift();
            JiangLiHooks::updateTopBar();
        });
    // The top bar's refresh and the caller's update may each close this window.
    if (!open || !StillAliveAfter(*this, onUpdate))
        return;
    // Reached only when both the block above and onUpdate left the window open, since the call
    // uses its game object and viewObj.
    ZevReceivedItemView::ShowReceivedItemView(&gameObject(), viewObj.Get(), item->rewardItemList, wuJiangNames,
                                              WhileAlive(*this,
                                                         [this](GameObject* view)
                                                         {
                                                             if (!view)
                                                                 return;
                                                             // Remembered so that the next claim passes this view
                                                             // back to ShowReceivedItemView; a null view leaves
                                                             // the earlier handle as it was.
                                                             viewObj = Handle<GameObject>(*view);
                                                             view->transform().SetLocalPosition({PopupX, PopupY, 0});
                                                         }),
                                              false);
}

ZEV_REGISTER_TYPE(fightrewardZevUIManager);
} // namespace zev

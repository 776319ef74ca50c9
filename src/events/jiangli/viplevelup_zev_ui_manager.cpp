/*
 * Shows the popup for a VIP rise and leads on to recharge. ZevDoInitShow tells the SDK about the
 * new level, asks for a cache update, then binds the old level from the parameters and the new one
 * from the player record. ZevBindValue chooses between the next-level text and the top-level mark.
 * The two click handlers leave the popup, and the recharge path depends on whether the recharge
 * window lies underneath.
 */
#include "events/jiangli/viplevelup_zev_ui_manager.h"

#include "api/shop/pay_gifts_api.h"
#include "api/zev_http_wrapper.h"
#include "boot/gen_sdk_helper.h"
#include "city/city_hooks.h"
#include "city/kit/window_kit.h"
#include "city/services/services_widgets.h"
#include "core/format.h"
#include "core/parse.h"
#include "engine/base/log.h"
#include "engine/type_registry.h"
#include "events/jiangli/vip_gift_steps.h"
#include "events/rows/row_widgets.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/rewards.h"
#include "protocol/messages/sys_info.h"
#include "shop/pay/pay_zev_ui_manager.h"
#include "ui/ui_controller.h"
#include "ui/widget_setters.h"
#include "ui/zev_loading.h"

#include <cstddef>
#include <string>

namespace zev
{
using namespace events;

using namespace jiangli;

namespace
{
// The level before the rise comes boxed, as a number or as its text.
int32_t VariantInt(const Variant& value)
{
    // The number 3 and the text "3" both give 3; text that does not parse falls back to 0.
    return value.IsNumber() ? value.AsInt(0) : ParseInt32Or(NullableView(value.AsString()), 0);
}
} // namespace

void viplevelupZevUIManager::ZevInitOther()
{
    ShowWindowAni = true;
    BackWindowAni = true;
    ShowShadow = true;
    GameObject& root = gameObject();
    spOldLevel = services::LabelAt(root, 0);
    spCurrentLevel = services::LabelAt(root, 1);
    spNextLevel = services::LabelAt(root, 2);
    rewards = CellsAt(root, 0);
    needPayObj = services::ObjectAt(root, 4);
    maxLevel = services::ObjectAt(root, 5);
}

void viplevelupZevUIManager::ZevDoInitShow(const Pars& objs, Action onFinished)
{
    ZevHttpWrapper* facade = kit::Facade();
    const ZevPlayerInfo* player = Player();
    // The role is built from the facade, the SDK and the player, so the report is skipped when one
    // of them is missing; the popup is still filled in below.
    if (GenSDKHelper* sdk = GenSDKHelper::instance(); sdk && facade && player)
        sdk->vipLevelup(SdkRole{facade->ZevServerDbName(), facade->ZevServerName(), sdk->userId, player->playerId,
                                player->nickName},
                        player->Level, player->VipLevel);
    // No callbacks are passed, so nothing here rebinds the popup when the update ends.
    if (facade)
        facade->ZevUpdateCache(nullptr, nullptr);
    const std::size_t count = objs ? objs.Count() : 0;
    // Without parameters the old level is 0 and its label reads "VIP0".
    ZevBindValue(count > 0 ? VariantInt(objs[0]) : 0);
    // The continuation is only stored here; ongotoBtnZevClick passes it along when it opens the
    // recharge window. It is separate from onFinished, which is called below as soon as the values
    // are bound.
    if (count > 1)
        onFinishedAction = ParAction(objs[1]);
    if (onFinished)
        onFinished();
}

void viplevelupZevUIManager::ZevBindValue(int32_t oldLevel)
{
    const ZevHttpWrapper* facade = kit::Facade();
    const int32_t level = VipLevel();
    const Ref<ZevVIPLevelGiftItem> gift = facade ? ZevGetVIPLevelGiftItem(*facade, level) : nullptr;
    // A missing gift is logged and the cells get an empty list, so the levels are still shown.
    if (!gift)
        LogWarning("viplevelupZevUIManager: no level gift is cached for VIP " + std::to_string(level));
    BindCells(rewards, gift ? gift->rewardItems : List<Ref<ZevRewardItem>>::New());
    const ZevSysInfo* rules = Rules();
    // The top level is matched by equality. Without rules the maximum is unknown, and the
    // next-level block is shown instead.
    if (rules && level == rules->maxVipLevel)
    {
        SetActive(needPayObj, false);
        SetActive(maxLevel, true);
    }
    else
    {
        const ZevPlayerInfo* player = Player();
        // The remaining amount is the threshold less what is already counted: 500 needed and 320
        // current gives 180. Without a player it is 0.
        const int32_t need = player ? player->nextVipNeedMoney - player->currentMoney : 0;
        SetActive(needPayObj, true);
        SetText(spNextLevel,
                Format(kit::Loc("viplevelup_des"), {FormatArg(std::to_string(need)), FormatArg(level + 1)}));
        SetActive(maxLevel, false);
    }
    SetText(spOldLevel, "VIP" + std::to_string(oldLevel));
    SetText(spCurrentLevel, "VIP" + std::to_string(level));
}

void viplevelupZevUIManager::ZevDoAfterEnable()
{
    if (ZevShadow* shade = ZevShadow::instance())
    {
        // The shadow is reached through a shared instance and can outlast this popup, so the click
        // is guarded by WhileAlive.
        shade->BindBackgroundClickAction(
            WhileAlive(*this, [this](Handle<GameObject> sender) { OnCloseBtnClick(Variant(sender)); }));
    }
}

void viplevelupZevUIManager::ongotoBtnZevClick(const Variant& sender)
{
    UIController* controller = UIController::instance();
    if (!controller)
        return;
    // The window change starts from the clicked object when the sender holds one, otherwise from
    // this window.
    const Handle<GameObject> from =
        sender.AsHandle<GameObject>() ? sender.AsHandle<GameObject>() : Handle<GameObject>(gameObject());
    // Over the recharge window the popup goes back to it rather than opening a second one.
    const bool overPay = !controller->Windows.empty() && controller->Windows.back() &&
                         controller->Windows.back()->windowName == "ui_win_pay";
    if (overPay)
    {
        // The callback captures nothing from the popup, which is being left. It looks up the
        // current window again, and the cast gives null, so no call is made, when that is not the
        // recharge window.
        ZevReturnBack(from,
                      []
                      {
                          UIController* c = UIController::instance();
                          if (auto* pay = dynamic_cast<payZevUIManager*>(c ? c->uiManager.Get() : nullptr))
                              pay->OnVipBtnZevClick(Variant(Handle<GameObject>(pay->gameObject())));
                      });
        return;
    }
    auto pars = Pars::New();
    // The first slot is filled with an empty value so that true lands in the second; the order of
    // these two lines matters.
    pars.Add(Variant());
    pars.Add(Variant(true));
    ZevChangeWindow(from, Text("ui_win_pay"), pars, false, onFinishedAction);
}

void viplevelupZevUIManager::OnCloseBtnClick(const Variant& sender)
{
    ZevReturnBack(sender.AsHandle<GameObject>() ? sender.AsHandle<GameObject>() : Handle<GameObject>(gameObject()),
                  nullptr);
}

// Handlers are registered under text names, which do not follow a rename of the methods. Both
// close names lead to OnCloseBtnClick.
ZEV_REGISTER_TYPE(viplevelupZevUIManager)
    .Base<UIManager>()
    .Handler("ongotoBtnZevClick", &viplevelupZevUIManager::ongotoBtnZevClick)
    .Handler("OnCloseBtnClick", &viplevelupZevUIManager::OnCloseBtnClick)
    .Handler("OnCloseBtnZevClick", &viplevelupZevUIManager::OnCloseBtnClick);
} // namespace zev

/*
 * Runs the payment window, in which the player picks one of three ways to pay and confirms an
 * order. ZevDoInitShow unpacks the opening parameters once the window's assets are cached and sets
 * valid, which later steps test before they act on the order. The chosen way is kept in the
 * preferences, so the next opening marks it again. Confirming closes the window first and then
 * passes the order to the SDK bridge.
 */
#include "boot/pay_way_zev_ui_manager.h"

#include "api/pay_hooks.h"
#include "boot/gen_sdk_helper.h"
#include "boot/pay_order_pars.h"
#include "engine/base/log.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/prefs/prefs_store.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "gamedata/tables/i_res_table.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/res_table_container.h"
#include "resources/object_cache.h"
#include "ui/template_containers.h"
#include "ui/zev_loading.h"

#include <string>
#include <utility>

namespace zev
{
void PayWayZevUIManager::ZevInitOther()
{
    ShowShadow = true;
    hideTopWindow = true;
    ShowWindowAni = true;
    BackWindowAni = true;
    // A missing container leaves tips or selectObjs as it was. ShowTips and BindSelectObj accept
    // an empty handle or list.
    if (const auto* labels = gameObject().GetComponent<UILabelContainer>(); labels && !labels->labels.empty())
        tips = labels->labels.front();
    if (const auto* objects = gameObject().GetComponent<ObjectListContainer>())
        selectObjs = objects->pars;
}

void PayWayZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    // Caching can end after the window is gone, so the callback is tied to the window's life.
    auto ready =
        WhileAlive(*this,
                   [this, pars, onFinished = std::move(onFinished)]
                   {
                       PayOrder order;
                       PayBack back;
                       valid = ReadPayOrderPars(pars, order, back);
                       if (valid)
                       {
                           values = std::move(order);
                           payBack = std::move(back);
                       }
                       else
                           LogError("PayWay: the window needs the thirteen payment values in order; it closes");
                       // The caller's finish may close the window.
                       if (!StillAliveAfter(*this, onFinished) || !valid)
                           return;
                       ShowTips();
                       // Must come before BindSelectObj, which marks the current way and also
                       // writes it back.
                       currentPayType = LastPayType();
                       BindSelectObj();
                   });
    if (ObjectCache* cache = ObjectCache::instance())
        cache->CacheAssets(false, Group, nullptr, std::move(ready), {"ui_win_PayWay"});
    else
        ready();
}

void PayWayZevUIManager::ZevDoAfterEnable()
{
    if (!valid)
    {
        // The window change that opened this one still runs: step back once it is over.
        StartRoutine("CloseRefused", CloseRefused(Handle<PayWayZevUIManager>(*this)));
        return;
    }
    if (ZevShadow* shadow = ZevShadow::instance())
    {
        shadow->BindBackgroundClickAction(
            WhileAlive(*this, [this](Handle<GameObject>) { OnCloseBtnZevClick(Variant()); }));
    }
}

// Takes a handle because the window can be destroyed during the awaited frame. Get then returns
// null and nothing is closed.
Routine PayWayZevUIManager::CloseRefused(Handle<PayWayZevUIManager> self)
{
    co_await NextFrame();
    if (PayWayZevUIManager* w = self.Get())
        w->ZevReturnBack(Handle<GameObject>(w->gameObject()), nullptr);
}

int32_t PayWayZevUIManager::LastPayType()
{
    const std::string stored = Prefs::GetString(LastTypeKey);
    if (stored.empty())
        return 1;
    // Only these one-digit texts pass, so the subtraction stays within 0 to 2: "2" gives '2' - '0'
    // = 2.
    if (stored == "0" || stored == "1" || stored == "2")
        return stored[0] - '0';
    LogWarning("PayWay: the stored way \"" + stored + "\" is none of the three; Alipay is marked");
    return 1;
}

void PayWayZevUIManager::BindSelectObj()
{
    // The index of a mark is the way itself, so the container must list the marks in the order 0,
    // 1, 2. With way 1 only the second one is active.
    for (std::size_t i = 0; i < selectObjs.size(); ++i)
        if (GameObject* mark = selectObjs[i].Get())
            mark->SetActive(static_cast<int32_t>(i) == currentPayType);
    // Also runs at opening, so an unusable stored text is replaced by "1".
    Prefs::SetString(LastTypeKey, std::to_string(currentPayType));
}

void PayWayZevUIManager::ShowTips()
{
    if (!itemsRes)
        itemsRes = ResTableContainer::GetTable(Text("item"));
    // A product the table does not know gives an empty name, and the line is still shown with the
    // price.
    const Text name = itemsRes && itemsRes->HasKey(values.productId) ? itemsRes->Get(values.productId, Text("name")) : Text("");
    ui::Label* label = tips.Get();
    if (!label)
        return;
    const Localization* localization = Localization::instance();
    const Text line = localization ? localization->GetString(Text("paywayTips"), {name, values.money}) : Text("paywayTips");
    label->SetText(line.IsNull() ? std::string() : line.str());
}

void PayWayZevUIManager::Choose(int32_t way)
{
    // While valid is false, a click neither moves the mark nor overwrites the stored way.
    if (!valid)
        return;
    currentPayType = way;
    BindSelectObj();
}

void PayWayZevUIManager::OnWeChatZevClick(const Variant&)
{
    Choose(0);
}

void PayWayZevUIManager::OnAlipayZevClick(const Variant&)
{
    Choose(1);
}

void PayWayZevUIManager::OnUPcashZevClick(const Variant&)
{
    Choose(2);
}

void PayWayZevUIManager::OnConfirmBtnZevClick(const Variant&)
{
    if (!valid)
        return;
    const Text way(std::to_string(currentPayType));
    // The callback may run when the window no longer exists, so it captures copies of the order,
    // the way and the result callback instead of this.
    ZevReturnBack(Handle<GameObject>(gameObject()),
                  [values = values, way, back = payBack]
                  {
                      if (GenSDKHelper* sdk = GenSDKHelper::instance())
                          sdk->doBFBSubmit(way, values, back);
                      else
                          LogError("PayWay: no SDK bridge; the web order is not asked");
                  });
}

// Also serves the tap on the background bound in ZevDoAfterEnable. It submits nothing and does not
// call payBack.
void PayWayZevUIManager::OnCloseBtnZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

ZEV_REGISTER_TYPE(PayWayZevUIManager)
    .Base<UIManager>()
    .Handler("OnWeChatZevClick", &PayWayZevUIManager::OnWeChatZevClick)
    .Handler("OnAlipayZevClick", &PayWayZevUIManager::OnAlipayZevClick)
    .Handler("OnUPcashZevClick", &PayWayZevUIManager::OnUPcashZevClick)
    .Handler("OnConfirmBtnZevClick", &PayWayZevUIManager::OnConfirmBtnZevClick)
    .Handler("OnCloseBtnZevClick", &PayWayZevUIManager::OnCloseBtnZevClick);
} // namespace zev

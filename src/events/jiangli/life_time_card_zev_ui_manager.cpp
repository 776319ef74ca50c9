/*
 * Drives the lifetime card tab: it holds one card response and draws everything from it. Loading
 * either redraws the held card or goes through the init step, which reads a card, binds it and
 * then sends a refresh whose answer replaces it. Binding fills the reward cells and goes on to
 * draw the button, background and gift entry. A click on the main button leads to payment or to a
 * claim, depending on the same response, and a successful claim swaps the response and redraws
 * without rebinding the cells.
 */
#include "events/jiangli/life_time_card_zev_ui_manager.h"

#include "api/shop/gift_hints_api.h"
#include "api/shop/pay_gifts_api.h"
#include "api/zev_http_wrapper.h"
#include "city/frame/zev_top_window_content.h"
#include "city/kit/window_kit.h"
#include "city/services/services_widgets.h"
#include "core/fail.h"
#include "engine/base/weak.h"
#include "engine/type_registry.h"
#include "engine/ui/button.h"
#include "events/rows/row_widgets.h"
#include "protocol/messages/recharge.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/items/texture_loader.h"
#include "ui/items/zev_button_helper.h"
#include "ui/ui_controller.h"
#include "ui/ui_event.h"

#include <utility>

namespace zev
{
using namespace jiangli;

void LifeTimeCardZevUIManager::ZevShow(GameObject* parent, GameObject* obj, std::function<void()> update,
                                       std::function<void(GameObject*)> cacheObj)
{
    ZevJiangLiUIBase<LifeTimeCardZevUIManager>::ZevShow(
        parent, obj, Text(PanelTemplate),
        [update = std::move(update), cacheObj = std::move(cacheObj)](LifeTimeCardZevUIManager& panel)
        {
            // The object is kept in a handle before the base show runs the opener's update, so the
            // cacheObj call below does not have to touch the panel again.
            const Handle<GameObject> object(panel.gameObject());
            panel.ZevJiangLiUIBaseCore::ZevShow(update);
            if (cacheObj)
                cacheObj(object.Get());
        },
        {});
}

void LifeTimeCardZevUIManager::Awake()
{
    ZevJiangLiUIBaseCore::Awake();
    GameObject& root = gameObject();
    rewards = CellsAt(root, 0);
    // With no button found, btnLingqu stays an empty handle and the drawing code passes null to
    // the button helper.
    if (ui::Button* button = events::ButtonAt(root, 0).Get())
        btnLingqu = Handle<GameObject>(button->gameObject());
    lbBtn = services::LabelAt(root, 0);
    lingquBtn = events::ClickAt(root, 0);
    checkBtn = events::ClickAt(root, 1);
    texture = TextureAt(root, 0);
    fx = FxAt(root, 0);
    // Both clicks are wrapped in WhileAlive because the lambdas capture this, and a click object
    // could outlive the panel.
    OnClick(lingquBtn, WhileAlive(*this, [this] { OnLingquBtnZevClick(Variant()); }));
    OnClick(checkBtn, WhileAlive(*this, [this] { ZevOnCheckBtnClick(Variant(Handle<GameObject>(gameObject()))); }));
}

void LifeTimeCardZevUIManager::ZevLoadValue()
{
    ZevJiangLiUIBaseCore::ZevLoadValue();
    // A held card is only redrawn; the init step, and with it any request, runs just when there is
    // none yet.
    if (myResp)
        ZevBindLifeTimeCard();
    else
        ZevInitLifeTimeCard();
}

void LifeTimeCardZevUIManager::ZevInitLifeTimeCard()
{
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    // The bind below shows something only if this callback has stored a card by then. If not, it
    // returns at once and the refresh answer does the first drawing.
    InitLifeTimeCard(*facade, [this](const Ref<LifeTimeCardResp>& card) { myResp = card; });
    ZevBindLifeTimeCard();
    if (!refreshLifeTimeCard)
        return;
    RefreshLifeTimeCard(*facade,
                        WhileAlive(*this,
                                   [this](const Ref<LifeTimeCardResp>& card)
                                   {
                                       myResp = card;
                                       ZevBindLifeTimeCard();
                                       // The flag falls only once an answer has arrived, so a
                                       // request that brings none leaves the next init free to ask
                                       // again.
                                       refreshLifeTimeCard = false;
                                   }),
                        nullptr);
}

void LifeTimeCardZevUIManager::ZevBindLifeTimeCard()
{
    if (!myResp)
        return;
    BindCells(rewards, myResp->rewardItemList);
    ZevLoadLifeTimeCard();
}

void LifeTimeCardZevUIManager::ZevLoadLifeTimeCard()
{
    if (!myResp)
        return;
    // A bought card with received true shows the claim text on a disabled button; with received
    // false the button is enabled. A card not bought always has an enabled button, since the click
    // then leads to payment.
    if (myResp->isbuy)
    {
        SetText(lbBtn, kit::Loc("monthCard_lingqu"));
        ZevButtonHelper::ZevSetButtonEnabledYellow(btnLingqu.Get(), !myResp->received, false);
    }
    else
    {
        SetText(lbBtn, kit::Loc("monthCard_buy"));
        ZevButtonHelper::ZevSetButtonEnabledYellow(btnLingqu.Get(), true, false);
    }
    const ZevHttpWrapper* facade = kit::Facade();
    // One flag decides the picture, the gift entry's visibility and the effect, so the three
    // agree. Without a facade the gift counts as not offered.
    const bool offered = facade && ShowLifeTimeCardGift(*facade);
    if (TextureLoader* loader = texture.Get())
        loader->reload(Text(offered ? "ui_background_zhongshenka_01" : "ui_background_zhongshenka"), nullptr);
    if (OnClickWrapper* check = checkBtn.Get())
        check->gameObject().SetActive(offered);
    if (UI3DFX* effect = fx.Get(); effect && offered)
        effect->Play();
}

void LifeTimeCardZevUIManager::OnLingquBtnZevClick(const Variant&)
{
    if (!myResp)
        return;
    // No claim is sent for a card that is not bought; the top bar's AddGold takes over, and
    // without a bar the click does nothing.
    if (!myResp->isbuy)
    {
        if (ZevTopWindowContent* bar = ZevTopWindowContent::instance())
            bar->AddGold(Handle<GameObject>(gameObject()));
        return;
    }
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    // Taken before the request, so that it describes the state before the reward; its names go to
    // the reward display later.
    const ClaimNote note = NoteClaim();
    // The bar's update may close the window: showing the card asks again.
    auto keep = WhileAlive(*this,
                           [this](const Ref<RewardLifeTimeCardResp>& resp)
                           {
                               if (resp->lifeTimeCard)
                                   myResp = resp->lifeTimeCard;
                           });
    auto show = WhileAlive(*this,
                           [this, note]
                           {
                               if (!myResp)
                                   return;
                               ZevLoadLifeTimeCard();
                               ShowReceived(gameObject(), viewObj, myResp->rewardItemList, note.names, true);
                           });
    // The answer's callback holds no bare this: keep and show check the panel for themselves. The
    // gain is therefore reported and the bar updated even when the tab has been closed meanwhile.
    // The new card is stored before the bar's update, so a reload set off by it would already see
    // the claimed state.
    GetLifeTimeCard(
        *facade,
        [note, keep, show](const Ref<RewardLifeTimeCardResp>& resp)
        {
            if (!resp || !resp->status)
                return;
            ReportGain(note, "LifeTimeCard");
            keep(resp);
            if (ZevTopWindowContent* bar = ZevTopWindowContent::instance())
                bar->UpdateValue();
            show();
        },
        nullptr);
}

void LifeTimeCardZevUIManager::ZevOnCheckBtnClick(const Variant& sender)
{
    if (UIController* controller = UIController::instance())
        controller->ShowWindow(sender.AsHandle<GameObject>(), Text("ui_win_lifetimecardgift"), UIManager::Pars(), true,
                               nullptr);
}

ZEV_REGISTER_TYPE(LifeTimeCardZevUIManager);
} // namespace zev

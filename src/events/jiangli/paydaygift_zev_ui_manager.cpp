/*
 * Adds a total gift, with its own text, button and two reward cells, to the rows that
 * TimedGiftPanel handles. Read stores the answer in myResp, and the rows and the total gift are
 * then drawn from it. Row claims go through SendClaim, while the total gift has its own click
 * handler, which redraws, tells the opener and then shows the popup. Both claims use the same
 * request and differ in its flag.
 */
#include "events/jiangli/paydaygift_zev_ui_manager.h"

#include "api/shop/pay_gifts_api.h"
#include "api/zev_http_wrapper.h"
#include "city/frame/zev_top_window_content.h"
#include "city/kit/window_kit.h"
#include "city/services/services_widgets.h"
#include "core/fail.h"
#include "core/format.h"
#include "engine/base/weak.h"
#include "engine/type_registry.h"
#include "engine/ui/sprite.h"
#include "events/rows/row_widgets.h"
#include "events/rows/zev_huo_dong_gift_list.h"
#include "protocol/messages/recharge.h"
#include "ui/items/zev_button_helper.h"
#include "ui/items/zev_pay_gift_item_reward_prop.h"
#include "ui/widget_setters.h"

#include <string>
#include <utility>

namespace zev
{
using namespace jiangli;
using namespace timed_gift;

void paydaygiftZevUIManager::Show(GameObject* parent, GameObject* obj, std::function<void()> update,
                                  std::function<void(GameObject*)> cacheObj)
{
    timed_gift::ShowMember<paydaygiftZevUIManager>(parent, obj, std::move(update), std::move(cacheObj));
}

void paydaygiftZevUIManager::Awake()
{
    // The base class sets up its own parts first; the lookups below add those of the total gift.
    TimedGiftPanel::Awake();
    GameObject& root = gameObject();
    totalDesp = services::LabelAt(root, 3);
    totalRewardBtn = services::ObjectAt(root, 3);
    // CellsAt covers objects 4 to 7, and the total gift keeps the first two of them.
    const Cells cells = CellsAt(root, 4);
    vipRewards = {cells[0], cells[1]};
    if (GameObject* button = totalRewardBtn.Get())
        if (auto* click = button->GetComponent<OnClickWrapper>())
            jiangli::OnClick(Handle<OnClickWrapper>(*click),
                             WhileAlive(*this, [this] { OnRewardTotalZevClick(Variant()); }));
}

const TimedGiftPanel::Traits& paydaygiftZevUIManager::traits() const
{
    // Built on the first call and shared by later ones, so the returned reference stays valid.
    static const Traits value{"payDayGiftDesp", "PayDayGift_{0}_{1}", true, AfterClaim::Rows, false};
    return value;
}

TimedGiftValues paydaygiftZevUIManager::Values() const
{
    // Worked out from myResp at each call, so the values follow the latest answer.
    return ValuesOf(myResp);
}

void paydaygiftZevUIManager::Read(bool)
{
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    ZevPayDayGift(*facade, WhileAlive(*this,
                                      [this](const Ref<ZevPayDayGiftResp>& resp)
                                      {
                                          // Stored before the two binds, because ZevBindTotalGift
                                          // reads myResp and not the answer itself. A null answer
                                          // is stored too and clears the total gift.
                                          myResp = resp;
                                          ZevBindPayGift();
                                          ZevBindTotalGift();
                                      }));
}

void paydaygiftZevUIManager::ZevBindTotalGift()
{
    GameObject* button = totalRewardBtn.Get();
    ui::Sprite* sprite = button ? button->GetComponentInChildren<ui::Sprite>(true) : nullptr;
    const Ref<ZevHuoDongGift> total = myResp ? myResp->totalGift : nullptr;
    // No answer, or an answer without a total gift, empties the text and the icon and hides both
    // cells. The button's enabled state is left alone; a click then stops at the check in
    // OnRewardTotalZevClick.
    if (!total)
    {
        SetText(totalDesp, "");
        if (sprite)
            sprite->spriteName = "";
        for (const Handle<ZevPayGiftItemRewardProp>& cell : vipRewards)
            SetActive(cell, false);
        return;
    }
    // The count comes first and the needed count second: 3 of 5 fills {0} with 3 and {1} with 5,
    // if the text uses both places.
    SetText(totalDesp, Format(kit::Loc("payDayGiftTotalDesp"), {FormatArg(total->count), FormatArg(total->needCount)}));
    const Handle<ui::Sprite> look = sprite ? Handle<ui::Sprite>(*sprite) : Handle<ui::Sprite>();
    // Status 1 is the one that enables the button, unlike the month card gift, where 2 is the
    // status that claims. An unlisted status leaves the icon and the button as they were.
    switch (total->ReceivedStatus)
    {
    case 2:
        events::SetSprite(look, "ui_com_lingjiang2", true);
        ZevButtonHelper::ZevSetButtonEnabled(button, false);
        break;
    case 1:
        events::SetSprite(look, "ui_com_lingjiang1", true);
        ZevButtonHelper::ZevSetButtonEnabled(button, true);
        break;
    case 0:
        events::SetSprite(look, "", false);
        ZevButtonHelper::ZevSetButtonEnabled(button, false);
        break;
    default:
        break;
    }
    // The same rule as BindCells, which takes four cells and so does not fit these two. Three
    // rewards show the first two; a null list hides both.
    const std::size_t count = total->rewarItemList ? static_cast<std::size_t>(total->rewarItemList.Count()) : 0;
    for (std::size_t i = 0; i < vipRewards.size(); ++i)
        if (ZevPayGiftItemRewardProp* cell = vipRewards[i].Get())
        {
            cell->gameObject().SetActive(i < count);
            if (i < count)
                cell->ZevBindValue(total->rewarItemList[i], true);
        }
}

void paydaygiftZevUIManager::SendClaim(int32_t giftId, std::function<void(bool)> done)
{
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    // The false marks a row's gift; OnRewardTotalZevClick sends true with the total gift's id.
    ZevGetPayDayGift(*facade, giftId, false, std::move(done), nullptr);
}

void paydaygiftZevUIManager::OnPayBtnZevClick(const Variant&)
{
    OpenRecharge(gameObject());
}

void paydaygiftZevUIManager::OnRewardTotalZevClick(const Variant&)
{
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    // myResp is tested first because the next test reads through it. Nothing is sent before an
    // answer has arrived, without a total gift, or once Ended() is true.
    if (!myResp || !myResp->totalGift || Ended())
        return;
    // Of this note the popup uses the names; the gold is not reported here.
    const ClaimNote note = NoteClaim();
    ZevGetPayDayGift(*facade, myResp->totalGift->id, true,
                     WhileAlive(*this,
                                [this, note](bool success)
                                {
                                    // A failed claim leaves the panel, the top bar and the opener
                                    // untouched.
                                    if (!success)
                                        return;
                                    // Redrawn from the myResp already held, without a new Read.
                                    ZevBindTotalGift();
                                    if (ZevTopWindowContent* bar = ZevTopWindowContent::instance())
                                        bar->UpdateValueWithOutOther();
                                    // The opener's update may close the window.
                                    const auto tellOpener = [this]
                                    {
                                        if (onUpdate)
                                            onUpdate();
                                    };
                                    // myResp is tested again because the opener's update runs in
                                    // between and may lead to a new answer being stored. The popup
                                    // comes after that update, so it is shown only on a panel that
                                    // is still alive.
                                    if (StillAliveAfter(*this, tellOpener) && myResp && myResp->totalGift)
                                        ShowReceived(gameObject(), viewObj, myResp->totalGift->rewarItemList,
                                                     note.names, false);
                                }),
                     nullptr);
}

ZEV_REGISTER_TYPE(paydaygiftZevUIManager);
} // namespace zev

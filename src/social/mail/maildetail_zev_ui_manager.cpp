/*
 * Shows one mail and carries out the single action its status allows. Opening stores the mail in
 * `tempDetail`, fills the labels at once, and builds the attachment cells when their template is
 * cached. A click on the button turns into a collect or a delete request, and each reply handler
 * runs only while the window lives, then hands the mail to `onUpdate`. The handlers read the new
 * status from `tempDetail` itself, so it has to be the instance the API layer updates, not a copy.
 */
#include "social/mail/maildetail_zev_ui_manager.h"

#include "api/city/inventory_api.h"
#include "api/social/mail_chat_api.h"
#include "api/zev_http_wrapper.h"
#include "boot/gen_sdk_helper.h"
#include "city/city_hooks.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "core/util/utils.h"
#include "engine/base/log.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/button.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "protocol/messages/mail.h"
#include "protocol/messages/mail_records.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/shared_records.h"
#include "resources/object_cache.h"
#include "social/mail/mail_common.h"
#include "social/mail/zev_attachement_prop.h"
#include "ui/items/zev_button_helper.h"
#include "ui/template_containers.h"
#include "ui/zev_loading.h"

#include <string>
#include <utility>

namespace zev
{

namespace
{
// Reads the gold at the moment of the call, 0 while there is no player info. `Collect` calls it
// before the request and again in the reply, so the difference is what the mail brought.
int32_t Gold()
{
    const ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade, 0);
    return facade->ZevPlayerInfo() ? facade->ZevPlayerInfo()->gold : 0;
}

// Gives an empty list, not a null one, when the facade is absent. `Collect` reads it before
// sending, so the popup gets the names as they stood before the grant.
List<Text> OwnedNames()
{
    const ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade, List<Text>::New());
    return GetAllWuJiangNames(*facade);
}
} // namespace

Variant maildetailZevUIManager::ChangePar(ChangeAction action)
{
    // Boxed as a shared `ChangeAction` because `ZevDoInitShow` unpacks exactly that type with
    // `AsShared`; another function type in the parameter would not be recognised.
    return Variant::Shared(std::make_shared<ChangeAction>(std::move(action)));
}

List<Ref<ZevRewardItem>> maildetailZevUIManager::getRewardItems(const ZevPlayerMailDetail& mail)
{
    List<Ref<ZevRewardItem>> items = List<Ref<ZevRewardItem>>::New();
    for (const Ref<ZevAttachement>& a : mail.attachements)
    {
        // Null entries are dropped, so the result can be shorter than the mail's list. Equal items
        // are not summed: gold 50 and gold 30 stay two entries here, while the mailbox's
        // `ZevgetItems` would merge them into 80.
        if (!a)
            continue;
        auto item = MakeRef<ZevRewardItem>();
        item->itemName = a->ItemId;
        item->count = a->ItemNum;
        items.Add(item);
    }
    return items;
}

void maildetailZevUIManager::ZevInitOther()
{
    ShowWindowAni = true;
    BackWindowAni = true;
    ShowShadow = true;
    const GameObject& root = gameObject();
    // The template's container order is the contract: swapping two entries in the prefab puts the
    // text into the wrong label without any error. A missing widget is tolerated, since each later
    // use checks its handle.
    title = At(root, &UILabelContainer::labels, 0);
    content = At(root, &UILabelContainer::labels, 1);
    sender = At(root, &UILabelContainer::labels, 2);
    attachCaption = At(root, &UILabelContainer::labels, 3);
    buttonCaption = At(root, &UILabelContainer::labels, 4);
    grid = At(root, &UIGridContainer::grids, 0);
    button = At(root, &UIButtonContainer::buttons, 0);
    scrollObj = At(root, &ObjectListContainer::pars, 0);
}

void maildetailZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    // A missing parameter reads as an empty `Variant`, so a caller may pass the mail alone.
    const auto param = [&pars](size_t i) { return i < pars.Count() ? pars[i] : Variant(); };
    const auto action = param(1).AsShared<ChangeAction>();
    // Assigned in both cases, so an action left from an earlier opening cannot be called for this
    // mail. Without one the function is empty, and the reply handlers test for that.
    onUpdate = action && *action ? *action : ChangeAction();
    // Called before the mail is checked, so the opening is completed even when there is nothing to
    // show.
    if (onFinished)
        onFinished();
    const Ref<ZevPlayerMailDetail> mail = param(0).AsShared<ZevPlayerMailDetail>();
    if (!mail)
    {
        LogError(gameObject().name + ": opened without a mail");
        return;
    }
    ZevLoadDetail(mail);
}

void maildetailZevUIManager::ZevDoShowUI()
{
    // Cells are created in a cache callback that may come before or after this call. Both places
    // lay out the grid and reset the scroll, so the one that runs last leaves the right layout.
    UIManager::ZevDoShowUI();
    if (ui::Grid* g = grid.Get())
        g->Reposition();
    ResetScroll();
}

// Needed after each change to the height of the content, that is the body text or the cells. Does
// nothing if the template has no scroll view.
void maildetailZevUIManager::ResetScroll()
{
    if (GameObject* scroll = scrollObj.Get())
        if (ui::ScrollView* view = scroll->GetComponent<ui::ScrollView>())
            view->ResetToStart();
}

void maildetailZevUIManager::ZevDoAfterEnable()
{
    // The shadow is a shared instance and not owned by this window, so the action is bound to the
    // window's life.
    if (ZevShadow* shadow = ZevShadow::instance())
        shadow->BindBackgroundClickAction(
            WhileAlive(*this, [this](Handle<GameObject> sender) { OnCloseZevClick(Variant(sender)); }));
}

void maildetailZevUIManager::OnDestroy()
{
    // Releases the group that `ZevLoadDetail` filled; both must use the same `GROUP` name.
    if (ObjectCache* cache = ObjectCache::instance())
        cache->ClearGroup(GROUP, false);
    UIManager::OnDestroy();
}

// Needs a non-null mail, which `ZevDoInitShow` has checked. It keeps the reference, so later
// status changes to the mail are seen through `tempDetail`.
void maildetailZevUIManager::ZevLoadDetail(const Ref<ZevPlayerMailDetail>& mail)
{
    tempDetail = mail;
    if (ui::Label* l = title.Get())
        l->SetText(mail->title.IsNull() ? std::string() : mail->title.str());
    if (ui::Label* l = sender.Get())
        l->SetText(mail->sender.IsNull() ? std::string() : mail->sender.str());
    if (ui::Label* l = content.Get())
    {
        l->SetText(mail->content.IsNull() ? std::string() : mail->content.str());
        // The whole text takes drags, so the body scrolls wherever it is held.
        if (ui::BoxCollider* box = l->GetComponentInChildren<ui::BoxCollider>(true))
        {
            // Measured after `SetText`, so a size that follows the text is the new one. The box
            // hangs from the label's top left corner: a label of 400 by 600 gives the centre (200,
            // -300), covering x from 0 to 400 and y from 0 down to -600.
            const float w = static_cast<float>(l->width());
            const float h = static_cast<float>(l->height());
            box->size = {w, h, 0};
            box->center = {w / 2, -h / 2, 0};
        }
    }
    ResetScroll();
    ZevUpdateValue(mail);
    if (mail->attachements.IsNullOrEmpty())
        return;
    if (ui::Grid* g = grid.Get())
    {
        Transform& parent = g->gameObject().transform();
        // Runs from the last child to the first, so a child that leaves the parent at once does
        // not shift the ones still to be freed: with three cells the indices are 2, 1, 0.
        for (int32_t i = parent.childCount(); i > 0; --i)
            LocalUtils::Utils::Free(ObjectHandle(parent.GetChild(i - 1)->gameObject()));
    }
    ObjectCache* cache = ObjectCache::instance();
    if (!cache)
        return;
    // Only the first of the three templates is instantiated here; the other two are cached in the
    // same group along with it.
    cache->CacheAssets(false, GROUP, nullptr,
                       WhileAlive(*this,
                                  [this, mail]
                                  {
                                      // Time may have passed since the request, so cache and grid
                                      // are looked up again. The comparison with `tempDetail`
                                      // drops the callback of a mail that has been replaced, whose
                                      // cells would otherwise join those of the current one.
                                      ObjectCache* owner = ObjectCache::instance();
                                      ui::Grid* g = grid.Get();
                                      if (!owner || !g || tempDetail != mail)
                                          return;
                                      const Handle<GameObject> parent(g->gameObject());
                                      int32_t index = 0;
                                      for (const Ref<ZevAttachement>& a : mail->attachements)
                                      {
                                          GameObject* cell = owner->CreateObject("ui_win_mail_attachement", false);
                                          if (!cell)
                                              continue;
                                          // The index advances only for cells that were created,
                                          // so the names stay consecutive:
                                          // `ui_win_mail_attachement0`, `ui_win_mail_attachement1`
                                          // and so on.
                                          cell->name += std::to_string(index++);
                                          LocalUtils::Utils::MakeRelation(Handle<GameObject>(*cell), parent, true);
                                          cell->SetActive(true);
                                          ZevAttachementProp* prop = cell->GetComponent<ZevAttachementProp>();
                                          (prop ? *prop : cell->AddComponent<ZevAttachementProp>()).ZevBindValue(a);
                                      }
                                      g->Reposition();
                                      ResetScroll();
                                  }),
                       {"ui_win_mail_attachement", "ui_win_receiveditemview", "ui_item_receiveditem"});
}

// Sets the button from the mail's status, on loading and again after a collect reply.
void maildetailZevUIManager::ZevUpdateValue(const Ref<ZevPlayerMailDetail>& mail)
{
    ui::Button* b = button.Get();
    if (!b || !mail)
        return;
    if (mail->status == ZevPlayerMailDetail::Status_DontShow)
    {
        b->gameObject().SetActive(false);
        return;
    }
    // Switched on explicitly because an earlier call may have hidden it.
    b->gameObject().SetActive(true);
    ZevButtonHelper::ZevSetButtonEnabledOrange(b, true, false);
    // Every other visible status offers collecting, even for a mail with no attachments.
    if (ui::Label* caption = buttonCaption.Get())
        caption->SetText(kit::Loc(mail->status == ZevPlayerMailDetail::Status_Rewarded ? "MailAttach_delete"
                                                                                       : "MailAttach_DoReward"));
}

void maildetailZevUIManager::onAttachZevClick(const Variant&)
{
    if (!tempDetail || tempDetail->status == ZevPlayerMailDetail::Status_DontShow)
        return;
    // Branches on the same status as the caption does, read at the time of the click, so the
    // action matches the text on the button.
    if (tempDetail->status == ZevPlayerMailDetail::Status_Rewarded)
        Delete();
    else
        Collect();
}

void maildetailZevUIManager::Delete()
{
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    ZevdeleteOneMail(*facade, tempDetail->isPersonal, tempDetail->id,
                     WhileAlive(*this,
                                [this](const Ref<ZevPlayerMailDetail>&)
                                {
                                    // The opener's update may close the window.
                                    const auto tellOpener = [this]
                                    {
                                        if (onUpdate)
                                            onUpdate(tempDetail);
                                    };
                                    // Runs the opener's action first and touches the window again
                                    // only if it survived. Without an `onUpdate` the window still
                                    // closes.
                                    if (StillAliveAfter(*this, tellOpener))
                                        ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
                                }),
                     nullptr);
}

void maildetailZevUIManager::Collect()
{
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    // Both values are taken before the request and captured by value, because the reply also
    // brings new player info.
    const int32_t goldBefore = Gold();
    List<Text> names = OwnedNames();
    ZevclickMailAttachement(
        *facade, tempDetail->isPersonal, tempDetail->id,
        WhileAlive(*this,
                   [this, goldBefore, names](int32_t status)
                   {
                       if (!tempDetail)
                           return;
                       // A reference of its own keeps the same mail for the whole handler,
                       // whatever the calls below do to `tempDetail`.
                       const Ref<ZevPlayerMailDetail> mail = tempDetail;
                       ZevUpdateValue(mail);
                       if (status == ZevClickMailAttachementResp::Status_expired)
                       {
                           // Nothing was granted: the popup would show items the player never received.
                           kit::Toast("Mail_Expired");
                       }
                       else
                       {
                           ShowReceivedItems(
                               Handle<GameObject>(gameObject()), this->viewObj, getRewardItems(*mail), names,
                               WhileAlive(*this, [this](Handle<GameObject> view) { viewObj = std::move(view); }),
                               false);
                           const int32_t gold = Gold();
                           // Only a gain is reported: 100 before and 150 after sends 50 with the
                           // new total 150, while an unchanged amount sends nothing.
                           if (gold > goldBefore)
                               if (GenSDKHelper* sdk = GenSDKHelper::instance())
                                   sdk->give(GenSDKHelper::PlayerRole(), gold - goldBefore, Text("RewardMail"), gold);
                       }
                       // Reached after an expired collect too, since the mail's status may have
                       // changed there as well.
                       if (onUpdate)
                           onUpdate(mail);
                   }),
        nullptr);
}

void maildetailZevUIManager::OnCloseZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

ZEV_REGISTER_TYPE(maildetailZevUIManager)
    .Base<UIManager>()
    .Handler("onAttachZevClick", &maildetailZevUIManager::onAttachZevClick)
    .Handler("OnCloseZevClick", &maildetailZevUIManager::OnCloseZevClick);
} // namespace zev

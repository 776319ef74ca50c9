/*
 * Shows the mailbox page by page and runs the actions on single mails and on many at once.
 * `mails`, filled by the list request on opening, is the state the rest derives from: page
 * contents, hints and button states are found by scanning it again after a change. A click on a
 * row marks the mail read, then opens the detail window with `ZevUpdateValue` as its change
 * action, so collects and deletes made there come back here. The collect-all and delete-all
 * actions put their mails in `tempmails`, send the ids, and rebuild the display from the updated
 * statuses when the reply arrives.
 */
#include "social/mail/mailmain_zev_ui_manager.h"

#include "api/city/inventory_api.h"
#include "api/social/mail_chat_api.h"
#include "api/zev_http_wrapper.h"
#include "boot/gen_sdk_helper.h"
#include "city/city_hooks.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "protocol/messages/mail.h"
#include "protocol/messages/mail_records.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/shared_records.h"
#include "resources/object_cache.h"
#include "social/mail/mail_common.h"
#include "social/mail/maildetail_zev_ui_manager.h"
#include "social/mail/zev_mail_list.h"
#include "social/mail/zev_mail_row_prop.h"
#include "ui/controls/ui_page_table.h"
#include "ui/items/zev_button_helper.h"
#include "ui/template_containers.h"
#include "ui/zev_loading.h"

#include <utility>
#include <vector>

namespace zev
{
using mail_common::Mail;

namespace
{

bool HasAttachment(const Mail& mail)
{
    return !mail.attachements.IsNullOrEmpty();
}

int32_t GoldMailmain()
{
    const ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade, 0);
    return facade->ZevPlayerInfo() ? facade->ZevPlayerInfo()->gold : 0;
}

// `goldBefore` has to be read before the request goes out. With 100 before and 150 now it reports
// a gain of 50 and a total of 150; an equal or lower amount reports nothing.
void ReportGold(int32_t goldBefore)
{
    const int32_t gold = GoldMailmain();
    if (gold > goldBefore)
        if (GenSDKHelper* sdk = GenSDKHelper::instance())
            sdk->give(GenSDKHelper::PlayerRole(), gold - goldBefore, Text("RewardMail"), gold);
}

// Expects a list without null mails, which both callers filter out beforehand. `isPersonal`
// travels with the id because the two together identify a mail, as the matching of expired results
// shows.
Ref<ZevAllMailReq> RequestOf(const List<Ref<Mail>>& mails)
{
    auto req = MakeRef<ZevAllMailReq>();
    for (const Ref<Mail>& mail : mails)
    {
        auto one = MakeRef<ZevMailReq>();
        one->isPersonal = mail->isPersonal;
        one->mailId = mail->id;
        req->listReq.Add(one);
    }
    return req;
}

void Tint(GameObject* button, bool enabled, bool labelOnly)
{
    if (!button)
        return;
    // With `labelOnly` just the first label is coloured; otherwise it is the first widget of any
    // kind below the button, which may be something other than the caption.
    ui::Widget* widget =
        labelOnly ? button->GetComponentInChildren<ui::Label>(true) : button->GetComponentInChildren<ui::Widget>(true);
    if (widget)
        widget->color = enabled ? mailmainZevUIManager::COLOR_SELECTED : mailmainZevUIManager::COLOR_UNSELECTED;
}
} // namespace

bool mailmainZevUIManager::ShowsMark(const Mail& mail)
{
    // Rewarded mails never carry a mark, new ones do even without attachments, and a read mail
    // does only while it has items to collect. A read mail with plain text is therefore unmarked.
    if (mail.status == Mail::Status_Rewarded)
        return false;
    return mail.status == Mail::Status_New || HasAttachment(mail);
}

void mailmainZevUIManager::ZevInitOther()
{
    ShowShadow = true;
    const GameObject& root = gameObject();
    if (GameObject* listObj = At(root, &ObjectListContainer::pars, 0).Get())
    {
        // Uses the list component the template brings and adds one only if there is none, so the
        // object never ends up with two.
        ZevMailList* l = listObj->GetComponent<ZevMailList>();
        list = Handle<ZevMailList>(l ? *l : listObj->AddComponent<ZevMailList>());
    }
    // The indices follow the order of the template's containers; a change in the prefab has to be
    // repeated here.
    noticeHint = At(root, &ObjectListContainer::pars, 1);
    rewardHint = At(root, &ObjectListContainer::pars, 2);
    allAttachBtn = At(root, &ObjectListContainer::pars, 3);
    allDeleteBtn = At(root, &ObjectListContainer::pars, 4);
    tabs = At(root, &UIPageTableContainer::pageTables, 0);
    // Tabs and list call back into the window later, so both callbacks are bound weakly and do not
    // depend on the window still being there.
    if (UIPageTable* t = tabs.Get())
        t->doOnShow = Weak(*this, &mailmainZevUIManager::ZevOnPageChanged);
    if (ZevMailList* l = list.Get())
        l->SetOnDetailZevClick(Weak(*this, &mailmainZevUIManager::OnRowZevClick));
}

void mailmainZevUIManager::ZevDoInitShow(const Pars&, Action onFinished)
{
    ZevHttpWrapper* facade = kit::Facade();
    if (!facade)
    {
        // The opening is reported as finished even without a facade, so whoever waits for it can
        // go on.
        if (onFinished)
            onFinished();
        return;
    }
    ZevgetMailList(
        *facade,
        WhileAlive(*this,
                   [this, onFinished](const Ref<ZevPlayerMailInfo>& info)
                   {
                       // A missing reply becomes an empty list, so the scans below always have a
                       // list to walk.
                       mails = info ? info->mails : List<Ref<Mail>>::New();
                       ObjectCache* cache = ObjectCache::instance();
                       // The same steps serve both routes below: after the row template is cached,
                       // or at once when there is no cache.
                       auto shown = WhileAlive(*this,
                                               [this, onFinished]
                                               {
                                                   // Starts on the notices if there is at least one,
                                                   // otherwise on the rewards, so the first page is not
                                                   // an empty notice page.
                                                   const int32_t first = ZevHasGongGao() ? NoticePage : RewardPage;
                                                   ZevInitList(first);
                                                   if (UIPageTable* t = tabs.Get())
                                                       t->Check(first, false);
                                                   ZevLoadHint();
                                                   ZevUpdateAllattachBtn();
                                                   ZevUpdateAlldeleteBtn();
                                                   if (onFinished)
                                                       onFinished();
                                               });
                       if (cache)
                           cache->CacheAssets(false, "MAIN_MAIL", nullptr, std::move(shown), {"ui_win_mail_content"});
                       else
                           shown();
                   }),
        [onFinished]
        {
            // The request's other callback also ends the opening, leaving the list unfilled.
            if (onFinished)
                onFinished();
        });
}

void mailmainZevUIManager::ZevDoShowUI()
{
    // `ZevInitList` only hands over the data, so the rows of the first page get their layout here.
    if (ZevMailList* l = list.Get())
        l->Reposition();
}

void mailmainZevUIManager::ZevDoAfterEnable()
{
    if (ZevShadow* shadow = ZevShadow::instance())
        shadow->BindBackgroundClickAction(
            WhileAlive(*this, [this](Handle<GameObject> sender) { OnCloseZevClick(Variant(sender)); }));
}

// The page constants double as mail types, so the page number can be compared with `mailType`
// directly. The mails keep their order, and the list starts again at its first row.
void mailmainZevUIManager::ZevInitList(int32_t mailType)
{
    ZevMailList* l = list.Get();
    if (!l)
        return;
    List<Ref<Mail>> kind = List<Ref<Mail>>::New();
    for (const Ref<Mail>& mail : mails)
        if (mail && mail->mailType == mailType)
            kind.Add(mail);
    l->UpdateList(kind, 0, false);
}

void mailmainZevUIManager::ZevOnPageChanged(int32_t pageIndex, const Handle<GameObject>&)
{
    // Any index other than the notice page counts as the reward page.
    ZevInitList(pageIndex == NoticePage ? NoticePage : RewardPage);
    if (ZevMailList* l = list.Get())
        l->Reposition();
}

void mailmainZevUIManager::RebindAll()
{
    if (ZevMailList* l = list.Get())
        l->UpdateList(mails, 0, false);
}

bool mailmainZevUIManager::ZevHasGongGao() const
{
    for (const Ref<Mail>& mail : mails)
        if (mail && mail->mailType == NoticePage)
            return true;
    return false;
}

// Both hints are computed in one pass and set in both directions, so a hint also goes out when its
// last marked mail has been dealt with. A mail of neither type affects neither hint.
void mailmainZevUIManager::ZevLoadHint()
{
    bool notice = false;
    bool reward = false;
    for (const Ref<Mail>& mail : mails)
    {
        if (!mail || !ShowsMark(*mail))
            continue;
        notice = notice || mail->mailType == NoticePage;
        reward = reward || mail->mailType == RewardPage;
    }
    if (GameObject* h = noticeHint.Get())
        h->SetActive(notice);
    if (GameObject* h = rewardHint.Get())
        h->SetActive(reward);
}

// Has the same condition as the selection in `OnallAttachZevClick`; keep the two alike, or the
// button could be enabled with nothing to send.
bool mailmainZevUIManager::ZevHaveReward() const
{
    for (const Ref<Mail>& mail : mails)
        if (mail && mail->status != Mail::Status_Rewarded && HasAttachment(*mail))
            return true;
    return false;
}

bool mailmainZevUIManager::ZevHaveMailToDelete() const
{
    for (const Ref<Mail>& mail : mails)
        if (mail &&
            (mail->status == Mail::Status_Rewarded || (mail->status == Mail::Status_Read && !HasAttachment(*mail))))
            return true;
    return false;
}

void mailmainZevUIManager::ZevUpdateAllattachBtn()
{
    const bool enabled = ZevHaveReward();
    ZevButtonHelper::ZevSetButtonEnabledOrange(allAttachBtn.Get(), enabled, true);
    // The collect button has only its label tinted, while the delete button below tints its first
    // widget.
    Tint(allAttachBtn.Get(), enabled, true);
}

void mailmainZevUIManager::ZevUpdateAlldeleteBtn()
{
    const bool enabled = ZevHaveMailToDelete();
    ZevButtonHelper::ZevSetButtonEnabledOrange(allDeleteBtn.Get(), enabled, true);
    Tint(allDeleteBtn.Get(), enabled, false);
}

// Brings the window in line with one changed mail. It runs after a mail was read and as the change
// action of the detail window.
void mailmainZevUIManager::ZevUpdateValue(const Ref<Mail>& mail)
{
    if (mail && mail->status == Mail::Status_DontShow)
    {
        // `Status_DontShow` marks a deleted mail. Removal goes by reference, so it must be the
        // instance held in `mails`.
        std::erase(*mails, mail);
        RebindAll();
    }
    else if (ZevMailList* l = list.Get())
    {
        // Rows are refreshed in place, and only those bound to this mail, so the page and the
        // scroll position stay as they are.
        for (ZevMailRowProp* row : l->gameObject().GetComponentsInChildren<ZevMailRowProp>(true))
            if (row->val == mail)
                row->ZevRefresh();
    }
    // These three scan `mails`, so they have to come after the removal above.
    ZevUpdateAllattachBtn();
    ZevUpdateAlldeleteBtn();
    ZevLoadHint();
}

// Sums the attachments of `tempmails`, not of all mails, into one entry per item name. Gold 50 in
// one mail and gold 30 in another give a single entry of 80, placed where gold first appeared.
List<Ref<ZevRewardItem>> mailmainZevUIManager::ZevgetItems() const
{
    List<Ref<ZevRewardItem>> items = List<Ref<ZevRewardItem>>::New();
    for (const Ref<Mail>& mail : tempmails)
        for (const Ref<ZevAttachement>& a : mail->attachements)
        {
            if (!a)
                continue;
            Ref<ZevRewardItem> found;
            for (const Ref<ZevRewardItem>& item : items)
                if (item->itemName == a->ItemId)
                    found = item;
            if (!found)
            {
                found = MakeRef<ZevRewardItem>();
                found->itemName = a->ItemId;
                items.Add(found);
            }
            // New entries get their first amount here as well, which relies on a fresh record
            // counting from zero.
            found->count += a->ItemNum;
        }
    return items;
}

void mailmainZevUIManager::OnRowZevClick(const Ref<Mail>& mail)
{
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    if (!mail)
        return;
    // The detail opens only from the reply, once the mail has been marked read. The captured
    // reference keeps the mail alive until then.
    ZevreadMail(
        *facade, mail->isPersonal, mail->id,
        WhileAlive(*this,
                   [this, mail]
                   {
                       // Refreshes the row and the hints before the detail window covers them.
                       ZevUpdateValue(mail);
                       Pars pars = Pars::New();
                       pars.Add(Variant::Shared(mail));
                       // Bound weakly, since the detail window may still report a change after the
                       // mailbox is gone.
                       pars.Add(maildetailZevUIManager::ChangePar(Weak(*this, &mailmainZevUIManager::ZevUpdateValue)));
                       ZevShowWindow(Handle<GameObject>(gameObject()), Text("ui_win_maildetail"), pars, false, nullptr);
                   }),
        nullptr);
}

void mailmainZevUIManager::OnallAttachZevClick(const Variant&)
{
    // Checks for itself instead of relying on the button's state, and explains with a toast why
    // nothing happens.
    if (!ZevHaveReward())
    {
        kit::Toast("mail_allattachdesp");
        return;
    }
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    // A new list for each click, so no mail from an earlier action is sent again.
    tempmails = List<Ref<Mail>>::New();
    for (const Ref<Mail>& mail : mails)
        if (mail && mail->status != Mail::Status_Rewarded && HasAttachment(*mail))
            tempmails.Add(mail);
    // Gold and names are read before sending; the reply handler needs the values from before the
    // grant.
    const int32_t goldBefore = GoldMailmain();
    List<Text> names = GetAllWuJiangNames(*facade);
    ZevgetAllMailItem(
        *facade, RequestOf(tempmails),
        WhileAlive(*this,
                   [this, goldBefore,
                    names](const List<Ref<ZevMailResult>>& results) { // Only what was granted goes to the popup: an
                                                                      // expired mail's items never reached the player.
                       std::vector<const Mail*> expired;
                       // Gathered only to decide on the toast, which appears once however many
                       // mails have expired. The raw pointers stay valid because `results` owns
                       // the mails during the call.
                       for (const Ref<ZevMailResult>& r : results)
                           if (r && r->status == ZevGetAllMailItemResp::Status_expired && r->mail)
                               expired.push_back(r->mail.get());
                       if (!expired.empty())
                           kit::Toast("Mail_Expired");
                       // `ZevgetItems` reads the member `tempmails`, so the granted mails are
                       // swapped in for that one call and the full list is put back afterwards.
                       const List<Ref<Mail>> sent = tempmails;
                       List<Ref<Mail>> granted = List<Ref<Mail>>::New();
                       for (const Ref<Mail>& mail : sent)
                       {
                           // A mail is left out only if an expired result matches both its id and
                           // `isPersonal`. If mails 3, 4 and 5 were sent and 4 comes back expired,
                           // the popup sums the items of 3 and 5.
                           bool late = false;
                           for (const Ref<ZevMailResult>& r : results)
                               late = late || (r && r->status == ZevGetAllMailItemResp::Status_expired && r->mail &&
                                               r->mail->isPersonal == mail->isPersonal && r->mail->id == mail->id);
                           if (!late)
                               granted.Add(mail);
                       }
                       tempmails = granted;
                       List<Ref<ZevRewardItem>> items = ZevgetItems();
                       tempmails = sent;
                       // When every mail had expired there are no items, and no popup opens.
                       if (!items.IsNullOrEmpty())
                           ShowReceivedItems(
                               Handle<GameObject>(gameObject()), this->viewObj, items, names,
                               WhileAlive(*this, [this](Handle<GameObject> view) { viewObj = std::move(view); }),
                               false);
                       ReportGold(goldBefore);
                       RebindAll();
                       ZevLoadHint();
                       ZevUpdateAllattachBtn();
                       ZevUpdateAlldeleteBtn();
                   }),
        nullptr);
}

void mailmainZevUIManager::OnalldeleteZevClick(const Variant&)
{
    if (!ZevHaveMailToDelete())
    {
        kit::Toast("mail_nomailtodelete");
        return;
    }
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    tempmails = List<Ref<Mail>>::New();
    for (const Ref<Mail>& mail : mails)
        if (mail && mail->status == Mail::Status_Rewarded)
            tempmails.Add(mail);
    ZevdeleteAllMail(*facade, RequestOf(tempmails),
                     WhileAlive(*this,
                                [this](const List<Ref<Mail>>&)
                                {
                                    // The reply's own list is not read: deleted mails are
                                    // recognised by the `Status_DontShow` they now carry in
                                    // `mails`. Null entries are dropped along the way.
                                    List<Ref<Mail>> kept = List<Ref<Mail>>::New();
                                    for (const Ref<Mail>& mail : mails)
                                        if (mail && mail->status != Mail::Status_DontShow)
                                            kept.Add(mail);
                                    mails = kept;
                                    // Hints and the collect button need no new scan, because the
                                    // mails sent were rewarded ones, which neither of them counts.
                                    ZevUpdateAlldeleteBtn();
                                    RebindAll();
                                }),
                     nullptr);
}

void mailmainZevUIManager::OnCloseZevClick(const Variant&)
{
    // Reached from the close handler and from a click on the shadow; the sender makes no
    // difference.
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

// The strings are separate from the method names: renaming a method leaves them unchanged, and a
// lookup by name depends on the string.
ZEV_REGISTER_TYPE(mailmainZevUIManager)
    .Base<UIManager>()
    .Handler("OnallAttachZevClick", &mailmainZevUIManager::OnallAttachZevClick)
    .Handler("OnalldeleteZevClick", &mailmainZevUIManager::OnalldeleteZevClick)
    .Handler("OnCloseZevClick", &mailmainZevUIManager::OnCloseZevClick);
} // namespace zev

/*
 * Runs two friend windows, one that applies to suggested players and one that answers incoming
 * applications. Each keeps its records in a list member: a load or a reply changes that member,
 * and Fill pushes it to the list component. Row clicks travel back through callbacks with the
 * row's record, and the window turns them into server requests. Replies and asset loading may
 * finish after a window is gone, so callbacks hold a Handle and look the window up again before
 * using it.
 */
#include "social/friends/friend_requests_windows.h"

#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "core/format.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/input.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/social.h"
#include "resources/object_cache.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_button_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/template_containers.h"
#include "ui/ui_event.h"

#include <string>
#include <utility>
#include <vector>

namespace zev
{
namespace
{
// Looks up one widget by its position in a template container. A missing container or an index
// past the end gives an empty handle: with two labels, index 2 yields nothing, and code using that
// handle has to check it.
template <class C, class T> Handle<T> At(const GameObject& object, std::vector<Handle<T>> C::*field, size_t i)
{
    const C* container = object.GetComponent<C>();
    return container && i < (container->*field).size() ? (container->*field)[i] : Handle<T>();
}

// Turns a null Text into an empty string, so that labels and map keys can be built without a check
// at each call.
std::string Str(const Text& text)
{
    return text.IsNull() ? std::string() : text.str();
}

// A template may lack the label; the text is then dropped.
void SetText(const Handle<ui::Label>& label, const std::string& text)
{
    if (ui::Label* l = label.Get())
        l->SetText(text);
}

// Without a facade instance nothing is sent and onFinished is not called, so callers must not rely
// on it for cleanup.
template <class ReqT, class RespT>
void Request(const char* name, Ref<ReqT> req, std::function<void(const Ref<RespT>&)> onFinished)
{
    if (ZevHttpWrapper* facade = ZevHttpWrapper::instance())
        facade->ZevHttpRequest<ReqT, RespT>(Text(name), std::move(req), std::move(onFinished), nullptr, true, true, true,
                                            true);
}

Ref<ZevSingleReq> Single(const Text& id)
{
    auto req = MakeRef<ZevSingleReq>();
    req->playerId = id;
    return req;
}

// Puts the list component on the first object of the container. One that is already there is
// reused, so a repeated call does not add a second; with no host the handle is empty, and the
// window goes on without rows.
template <class L> Handle<L> AddList(const GameObject& root)
{
    GameObject* host = At(root, &ObjectListContainer::pars, 0).Get();
    if (!host)
        return {};
    L* list = host->GetComponent<L>();
    return Handle<L>(list ? *list : host->AddComponent<L>());
}

/// Removes every record of that player, from the last to the first.
void RemovePlayer(List<Ref<ZevPlayerRecord>>& records, const Text& id)
{
    if (!records)
        return;
    // Erasing shifts the later entries down, so going backwards keeps the indexes still to be
    // visited valid. For a, b, a and id "a", index 2 is erased, 1 is kept and 0 is erased, leaving
    // b. The test before the decrement also ends the loop at once for an empty list, without
    // wrapping the unsigned index.
    for (size_t i = records.Count(); i-- > 0;)
        if (records[i] && records[i]->playerId == id)
            records->erase(records->begin() + static_cast<std::ptrdiff_t>(i));
}

template <class L> void Show(const Handle<L>& list, const List<Ref<ZevPlayerRecord>>& records)
{
    if (L* l = list.Get())
    {
        // A null list is shown as an empty one, so rows from an earlier fill are not left to stand
        // for it.
        l->UpdateList(records ? records : List<Ref<ZevPlayerRecord>>::New(), 0, false);
        l->Reposition();
    }
}

/// The profile from the window's own map, fetched with "FriendDetail" once, then shown over the window, which
/// deactivates once the detail window is up.
template <class W>
void OpenProfile(W& window, const Text& id)
{
    // The request below can outlive this call and the window, so the lambdas capture a handle
    // instead of the reference.
    const Handle<W> self(window);
    // Shared by both paths: it runs at once for a profile already in the map, or from the reply
    // for a fetched one.
    auto open = [self](const Ref<ZevPlayerBaseInfo>& profile)
    {
        W* w = self.Get();
        if (!w)
            return;
        UIManager::Pars pars = UIManager::Pars::New();
        pars.Add(Variant::Shared(profile));
        w->ZevShowWindowWithOthersHide(Handle<GameObject>(w->gameObject()), Text("ui_win_playerdetail"), pars, true,
                                       [self]
                                       {
                                           // Looked up again, because this callback runs later
                                           // than the check at the top of open.
                                           if (W* win = self.Get())
                                               win->gameObject().SetActive(false);
                                       });
    };
    if (const auto found = window.players.find(Str(id)); found != window.players.end())
    {
        open(found->second);
        return;
    }
    Request<ZevSingleReq, ZevPlayerBaseInfo>("FriendDetail", Single(id),
                                             [self, id, open](const Ref<ZevPlayerBaseInfo>& profile)
                                             {
                                                 W* w = self.Get();
                                                 // A null profile is neither stored nor shown, so the
                                                 // next click on that player sends the request again.
                                                 if (!w || !profile)
                                                     return;
                                                 // emplace keeps an entry that already exists. If two
                                                 // requests for the same id overlap, the second reply
                                                 // opens the profile stored by the first.
                                                 w->players.emplace(Str(id), profile);
                                                 open(w->players[Str(id)]);
                                             });
}

// Returns the row's component, adding it only when the object does not have one yet, so a row
// object that is used again keeps its component.
template <class Row> Component& RowOf(GameObject& row)
{
    if (Row* item = row.GetComponent<Row>())
        return *item;
    return row.AddComponent<Row>();
}
} // namespace

// The template's container order is a contract here: labels 0, 1 and 2 are the name, the level and
// the VIP text, and click wrapper 0 is the main button. Moving an entry in the template changes
// what these fields point to.
void ZevPlayerRecordRow::Awake()
{
    const GameObject& root = gameObject();
    title = At(root, &UILabelContainer::labels, 0);
    level = At(root, &UILabelContainer::labels, 1);
    vip1 = At(root, &UILabelContainer::labels, 2);
    icon = At(root, &UISpriteContainer::sprites, 0);
    vip = At(root, &ObjectListContainer::pars, 0);
    onBtnZevClick = At(root, &OnClickContainer::onClickWrappers, 0);
}

void ZevPlayerRecordRow::ZevDoBindValue(const Ref<ZevPlayerRecord>& record)
{
    // A null record leaves the widgets as they were.
    if (!record)
        return;
    SetText(title, Str(record->nickName));
    SetText(level, Str(ZevStarHelper::ZevLevelFormat(record->level)));
    ZevAtlasHelper::ZevBindDropSprite(icon.Get(), record->headTexture, false);
    // The badge is switched both on and off, so a row bound again to a player without VIP loses
    // it. At level 0 the label still receives "VIP0"; the hidden badge is what marks the player as
    // having none.
    if (GameObject* badge = vip.Get())
        badge->SetActive(record->vipLevel > 0);
    SetText(vip1, Format("VIP{0}", {FormatArg(record->vipLevel)}));
}

void ZevAddFriendItemProp::Awake()
{
    // The base fills the shared widgets and takes click wrapper 0; this row adds wrapper 1 for the
    // details.
    ZevPlayerRecordRow::Awake();
    onDetailZevClick = At(gameObject(), &OnClickContainer::onClickWrappers, 1);
}

Component& ZevAddFriendList::EnsureItem(GameObject& row)
{
    return RowOf<ZevAddFriendItemProp>(row);
}

void ZevApplyFriendItemProp::Awake()
{
    // Wrapper 0 belongs to the base and accepts. Wrappers 1 and 2 are the icon and the refusal, so
    // a template has to keep this order.
    ZevPlayerRecordRow::Awake();
    onIconZevClick = At(gameObject(), &OnClickContainer::onClickWrappers, 1);
    onRefuseZevClick = At(gameObject(), &OnClickContainer::onClickWrappers, 2);
}

Component& ZevApplyFriendList::EnsureItem(GameObject& row)
{
    return RowOf<ZevApplyFriendItemProp>(row);
}

void ZevApplyFriendList::ZevBindValue(const Ref<ZevPlayerRecord>& record, GameObject& row)
{
    // The base binding comes first; the component looked up below is then given the two clicks
    // that the base does not know.
    ZevListBase::ZevBindValue(record, row);
    ZevApplyFriendItemProp* item = row.GetComponent<ZevApplyFriendItemProp>();
    if (!item)
        return;
    const Handle<ZevApplyFriendList> self(*this);
    // Assigning onClick replaces the previous handler, so binding a row again does not make one
    // click fire twice. The handler captures the list, not the record, and the record is read at
    // click time.
    if (OnClickWrapper* w = item->onIconZevClick.Get())
        w->onClick = [self](Handle<GameObject> sender)
        {
            if (ZevApplyFriendList* list = self.Get())
                list->ZevOnIconZevClickEvent(sender);
        };
    if (OnClickWrapper* w = item->onRefuseZevClick.Get())
        w->onClick = [self](Handle<GameObject> sender)
        {
            if (ZevApplyFriendList* list = self.Get())
                list->ZevOnRefuseZevClickEvent(sender);
        };
}

void ZevApplyFriendList::ZevOnIconZevClickEvent(const Handle<GameObject>& clicked)
{
    GameObject* o = clicked.Get();
    // The clicked object may sit below the row, so the row is searched for upwards. Its ZevValue
    // supplies the record, and without a row or an installed callback the click is ignored.
    if (ZevApplyFriendItemProp* item = o ? o->GetComponentInParent<ZevApplyFriendItemProp>(true) : nullptr;
        item && onIconEvent)
        onIconEvent(item->ZevValue());
}

void ZevApplyFriendList::ZevOnRefuseZevClickEvent(const Handle<GameObject>& clicked)
{
    GameObject* o = clicked.Get();
    // Finds the row in the same way as the icon click but reports to onRefuseEvent, so the list
    // itself never talks to the server.
    if (ZevApplyFriendItemProp* item = o ? o->GetComponentInParent<ZevApplyFriendItemProp>(true) : nullptr;
        item && onRefuseEvent)
        onRefuseEvent(item->ZevValue());
}

// ---- Add friend ----

void addfriendZevUIManager::ZevInitOther()
{
    // The list must exist before the callbacks can be installed on it; if the template has no host
    // object, the block below is skipped.
    addFriendList = AddList<ZevAddFriendList>(gameObject());
    input = At(gameObject(), &UIInputContainer::inputs, 0);
    const Handle<addfriendZevUIManager> self(*this);
    if (ZevAddFriendList* l = addFriendList.Get())
    {
        l->SetOnDetailZevClick(
            [self](Ref<ZevPlayerRecord> record)
            {
                // The record is checked here because its id is read before ZevFriendDetail is
                // entered. The apply callback below needs no such check, as ZevApplyFriend makes
                // it.
                if (addfriendZevUIManager* w = self.Get(); w && record)
                    w->ZevFriendDetail(record->playerId);
            });
        l->SetOnBtnZevClick(
            [self](Ref<ZevPlayerRecord> record)
            {
                if (addfriendZevUIManager* w = self.Get())
                    w->ZevApplyFriend(record);
            });
    }
}

void addfriendZevUIManager::ZevDoEnable()
{
    LoadList();
}

void addfriendZevUIManager::Fill()
{
    Show(addFriendList, addFriends);
}

void addfriendZevUIManager::LoadList()
{
    // Only a null list is loaded. After applying to everyone the list is empty but not null, so
    // enabling the window again keeps it empty until a refresh or a search replaces it.
    if (addFriends)
        return;
    const Handle<addfriendZevUIManager> self(*this);
    Request<ServerAccept, ZevRefreshFriendResp>(
        "RefreshFriend", MakeRef<ServerAccept>(),
        [self](const Ref<ZevRefreshFriendResp>& reply)
        {
            // Checked before caching starts, so that no assets are requested for a window that is
            // gone or a reply that is missing.
            if (!self.Get() || !reply)
                return;
            // Runs when the row template is cached, possibly well after the reply, so it looks up
            // the window again and keeps reply captured.
            auto loaded = [self, reply]
            {
                if (addfriendZevUIManager* w = self.Get())
                {
                    // A reply without players becomes an empty list, which counts as loaded.
                    w->addFriends = reply->players ? reply->players : List<Ref<ZevPlayerRecord>>::New();
                    w->Fill();
                }
            };
            if (ObjectCache* cache = ObjectCache::instance())
                cache->CacheAssets(false, "friends", nullptr, std::move(loaded), {"ui_item_addfriend"});
            else
                loaded();
        });
}

// Asks for a new set even when one is loaded, which LoadList would refuse, and fills the rows
// straight from the reply. The old candidates stay visible until then.
void addfriendZevUIManager::OnRefreshZevClick(const Variant&)
{
    const Handle<addfriendZevUIManager> self(*this);
    Request<ServerAccept, ZevRefreshFriendResp>("RefreshFriend", MakeRef<ServerAccept>(),
                                                [self](const Ref<ZevRefreshFriendResp>& reply)
                                                {
                                                    addfriendZevUIManager* w = self.Get();
                                                    if (!w || !reply)
                                                        return;
                                                    w->addFriends = reply->players ? reply->players
                                                                                   : List<Ref<ZevPlayerRecord>>::New();
                                                    w->Fill();
                                                });
}

void addfriendZevUIManager::onSearchZevClick(const Variant&)
{
    const ui::Input* i = input.Get();
    // A window without an input field is treated like an empty text: a toast and no request.
    const std::string text = i ? i->value() : std::string();
    if (text.empty())
    {
        CityToast(CityLoc("NullSearchFriendInput"));
        return;
    }
    const Handle<addfriendZevUIManager> self(*this);
    Request<ZevSingleReq, ZevSearchResult>(
        "SearchFriend", Single(Text(text)),
        [self, text](const Ref<ZevSearchResult>& reply)
        {
            addfriendZevUIManager* w = self.Get();
            if (!w || !reply)
                return;
            if (reply->status == 0)
            {
                // Status 0 replaces the candidates with the result, which is one row, or none when
                // the reply has no record.
                w->addFriends = List<Ref<ZevPlayerRecord>>::New();
                if (reply->record)
                    w->addFriends.Add(reply->record);
                w->Fill();
                return;
            }
            // Any other status selects a message by number, so 3 looks up "FriendStatus_3". The
            // text was captured when the search was sent, so the message names what was searched
            // even if the field has changed since.
            const std::string key = "FriendStatus_" + std::to_string(reply->status);
            CityToast(CityLocFormat(key.c_str(), FormatArg(text)));
        });
}

void addfriendZevUIManager::ZevApplyFriend(const Ref<ZevPlayerRecord>& record)
{
    if (!record)
        return;
    const Handle<addfriendZevUIManager> self(*this);
    // Copied because the reply handler runs after this call, when the record reference may no
    // longer be valid.
    const Text id = record->playerId;
    Request<ZevSingleReq, ZevSingleApplyResp>("SingleApply", Single(id),
                                              [self, id](const Ref<ZevSingleApplyResp>&)
                                              {
                                                  addfriendZevUIManager* w = self.Get();
                                                  if (!w)
                                                      return;
                                                  // Removed whatever the reply says, its parameter
                                                  // being unnamed and unused. Removal goes by id, so
                                                  // repeated listings of the player disappear
                                                  // together.
                                                  RemovePlayer(w->addFriends, id);
                                                  w->Fill();
                                              });
}

void addfriendZevUIManager::OnApplyOnceZevClick(const Variant&)
{
    // Covers both a list that has not loaded yet and one that is used up.
    if (!addFriends || addFriends.Count() == 0)
    {
        CityToast(CityLoc("NoFriendToApply"));
        return;
    }
    auto req = MakeRef<ZevMultApply>();
    // Null entries are skipped, because their id could not be read.
    for (const Ref<ZevPlayerRecord>& record : addFriends)
        if (record)
            req->targetIds.Add(record->playerId);
    const Handle<addfriendZevUIManager> self(*this);
    Request<ZevMultApply, ZevMultApplyResp>("MultApply", req,
                                            [self](const Ref<ZevMultApplyResp>&)
                                            {
                                                addfriendZevUIManager* w = self.Get();
                                                if (!w)
                                                    return;
                                                // A new empty list instead of null keeps LoadList
                                                // from fetching again on the next enabling.
                                                w->addFriends = List<Ref<ZevPlayerRecord>>::New();
                                                w->Fill();
                                            });
}

void addfriendZevUIManager::ZevFriendDetail(const Text& id)
{
    OpenProfile(*this, id);
}

void addfriendZevUIManager::OnCloseBtnZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

// ---- Applications ----

void applyfriendZevUIManager::ZevInitOther()
{
    applyFriendList = AddList<ZevApplyFriendList>(gameObject());
    // Button 0 accepts all and button 1 refuses all, by their order in the template.
    agreeOnceBtn = At(gameObject(), &UIButtonContainer::buttons, 0);
    refuseOnceBtn = At(gameObject(), &UIButtonContainer::buttons, 1);
    const Handle<applyfriendZevUIManager> self(*this);
    if (ZevApplyFriendList* l = applyFriendList.Get())
    {
        // The three row clicks are connected here: the icon opens the profile, the main button
        // accepts and the refuse button refuses. Only the icon callback checks the record, since
        // it reads the id itself.
        l->onIconEvent = [self](const Ref<ZevPlayerRecord>& record)
        {
            if (applyfriendZevUIManager* w = self.Get(); w && record)
                w->ZevFriendDetail(record->playerId);
        };
        l->SetOnBtnZevClick(
            [self](Ref<ZevPlayerRecord> record)
            {
                if (applyfriendZevUIManager* w = self.Get())
                    w->ZevAgreeFriend(record);
            });
        l->onRefuseEvent = [self](const Ref<ZevPlayerRecord>& record)
        {
            if (applyfriendZevUIManager* w = self.Get())
                w->ZevRefuseFriend(record);
        };
    }
}

void applyfriendZevUIManager::ZevDoEnable()
{
    ZevLoadList();
}

// Rows and buttons are updated together, so code that changes applyFriends should end here to keep
// the all-buttons in step with the list.
void applyfriendZevUIManager::Fill()
{
    Show(applyFriendList, applyFriends);
    ZevcheckApplyFriendBtn();
}

void applyfriendZevUIManager::ZevLoadList()
{
    // A loaded list, even an empty one, is not requested again; the existing rows are laid out and
    // the buttons set once more.
    if (applyFriends)
    {
        if (ZevApplyFriendList* l = applyFriendList.Get())
            l->Reposition();
        ZevcheckApplyFriendBtn();
        return;
    }
    const Handle<applyfriendZevUIManager> self(*this);
    Request<ServerAccept, ZevInitApplyResp>(
        "CheckApplies", MakeRef<ServerAccept>(),
        [self](const Ref<ZevInitApplyResp>& reply)
        {
            // On a null reply applyFriends stays null, so the next enabling sends "CheckApplies"
            // again.
            if (!self.Get() || !reply)
                return;
            // Waits for the row template as in the add-friend window, and needs its own lookup of
            // the window for the same reason.
            auto loaded = [self, reply]
            {
                if (applyfriendZevUIManager* w = self.Get())
                {
                    w->applyFriends = reply->applies ? reply->applies : List<Ref<ZevPlayerRecord>>::New();
                    w->Fill();
                }
            };
            if (ObjectCache* cache = ObjectCache::instance())
                cache->CacheAssets(false, "friends", nullptr, std::move(loaded), {"ui_item_applyfriend"});
            else
                loaded();
        });
}

bool applyfriendZevUIManager::ZevhasApplies() const
{
    return applyFriends && applyFriends.Count() > 0;
}

void applyfriendZevUIManager::ZevcheckApplyFriendBtn()
{
    const bool enabled = ZevhasApplies();
    // Handles may be empty when the template lacks a button, so what is passed on can be a null
    // pointer.
    ZevButtonHelper::ZevSetButtonEnabledOrange(agreeOnceBtn.Get(), enabled, false);
    ZevButtonHelper::ZevSetButtonEnabledOrange(refuseOnceBtn.Get(), enabled, false);
}

// Sends one player's id under the given request name. RespT only sets the type of the reply, whose
// content is not read: when the handler runs, the player is removed and the rows and buttons are
// refreshed.
template <class RespT> void applyfriendZevUIManager::AnswerOne(const char* request, const Ref<ZevPlayerRecord>& record)
{
    if (!record)
        return;
    const Handle<applyfriendZevUIManager> self(*this);
    const Text id = record->playerId;
    Request<ZevSingleReq, RespT>(request, Single(id),
                                        [self, id](const Ref<RespT>&)
                                        {
                                            applyfriendZevUIManager* w = self.Get();
                                            if (!w)
                                                return;
                                            RemovePlayer(w->applyFriends, id);
                                            w->Fill();
                                        });
}

void applyfriendZevUIManager::ZevAgreeFriend(const Ref<ZevPlayerRecord>& record)
{
    AnswerOne<ZevSingleAgreeResp>("SingleAgree", record);
}

void applyfriendZevUIManager::ZevRefuseFriend(const Ref<ZevPlayerRecord>& record)
{
    // Uses the same request name as refusing all; here the message is a ZevSingleReq that names
    // the player.
    AnswerOne<ServerAccept>("RefuseOnce", record);
}

template <class RespT> void applyfriendZevUIManager::AnswerAll(const char* request)
{
    // Also guards against clicks that arrive while the list is still loading, as a null list has
    // no applies.
    if (!ZevhasApplies())
    {
        CityToast(CityLoc("NoFriendToApply"));
        return;
    }
    const Handle<applyfriendZevUIManager> self(*this);
    Request<ServerAccept, RespT>(request, MakeRef<ServerAccept>(),
                                        [self](const Ref<RespT>&)
                                        {
                                            applyfriendZevUIManager* w = self.Get();
                                            if (!w)
                                                return;
                                            // Becomes empty rather than null, and Fill then
                                            // disables both buttons.
                                            w->applyFriends = List<Ref<ZevPlayerRecord>>::New();
                                            w->Fill();
                                        });
}

void applyfriendZevUIManager::OnAgreeOnceZevClick(const Variant&)
{
    AnswerAll<ZevAllAgreeResp>("AgreeAll");
}

void applyfriendZevUIManager::OnRefuseOnceZevClick(const Variant&)
{
    // Sends "RefuseOnce" with a ServerAccept message that carries no player id, which is how it
    // differs from a single refusal. A change to that name must be made in both places.
    AnswerAll<ServerAccept>("RefuseOnce");
}

void applyfriendZevUIManager::ZevFriendDetail(const Text& id)
{
    OpenProfile(*this, id);
}

void applyfriendZevUIManager::OnCloseBtnZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

ZEV_REGISTER_TYPE(ZevAddFriendItemProp);
ZEV_REGISTER_TYPE(ZevAddFriendList);
ZEV_REGISTER_TYPE(ZevApplyFriendItemProp);
ZEV_REGISTER_TYPE(ZevApplyFriendList);
// Click handlers are registered under string names, so a renamed method keeps its old registered
// name until the string is changed too.
ZEV_REGISTER_TYPE(addfriendZevUIManager)
    .Base<UIManager>()
    .Handler("OnRefreshZevClick", &addfriendZevUIManager::OnRefreshZevClick)
    .Handler("onSearchZevClick", &addfriendZevUIManager::onSearchZevClick)
    .Handler("OnApplyOnceZevClick", &addfriendZevUIManager::OnApplyOnceZevClick)
    .Handler("OnCloseBtnZevClick", &addfriendZevUIManager::OnCloseBtnZevClick);
ZEV_REGISTER_TYPE(applyfriendZevUIManager)
    .Base<UIManager>()
    .Handler("OnAgreeOnceZevClick", &applyfriendZevUIManager::OnAgreeOnceZevClick)
    .Handler("OnRefuseOnceZevClick", &applyfriendZevUIManager::OnRefuseOnceZevClick)
    .Handler("OnCloseBtnZevClick", &applyfriendZevUIManager::OnCloseBtnZevClick);
} // namespace zev

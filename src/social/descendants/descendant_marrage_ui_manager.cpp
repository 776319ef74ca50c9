/*
 * Runs the marriage stage of a child on three tabs: search partners by quality, publish the child
 * as an offer, or find a partner by typed ID. Show sets the widgets up once, stores the child and
 * callbacks, and opens the current tab, whose handler rebinds the buttons and redraws. Choices and
 * clicked candidates stay in members that the price labels and the requests read later. Replies
 * come back through WhileAlive callbacks, and a successful marriage starts two routines, one for
 * the fight gain and one for the title, whose closing alert reports the married child through
 * changeStage and updateDescendant.
 */
#include "social/descendants/descendant_marrage_ui_manager.h"

#include "api/city/inventory_api.h"
#include "api/social/descendant_api.h"
#include "api/zev_http_wrapper.h"
#include "boot/gen_sdk_helper.h"
#include "city/frame/zev_top_window_content.h"
#include "city/kit/window_kit.h"
#include "core/anim/my_tween.h"
#include "core/fail.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "engine/type_registry.h"
#include "engine/ui/input.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "gamedata/tables/descendant_tables.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "protocol/alert_hooks.h"
#include "protocol/messages/bonds.h"
#include "protocol/messages/social_records.h"
#include "social/descendants/descendant_rules.h"
#include "social/descendants/descendant_select_item.h"
#include "social/descendants/descendant_widgets.h"
#include "social/descendants/descendant_zev_ui_manager.h"
#include "social/descendants/marriage_search_list.h"
#include "social/sworn/sworn_widgets.h"
#include "ui/controls/ui_page_table.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"
#include "ui/ui_event.h"

#include <algorithm>
#include <string>
#include <utility>

namespace zev
{
using namespace sworn_widgets;
using descendant_widgets::OnClick;

namespace
{
constexpr float TypeStep = 0.1f;    // seconds per typed character of the title
constexpr float SuccessStay = 2.0f; // seconds the success layer stays

// An index past the end yields an empty handle instead of reading out of range, so a layout with
// fewer widgets leaves the field empty and the Get() checks elsewhere skip it.
template <class T> Handle<T> EntryDescendantMarrage(const std::vector<Handle<T>>& list, size_t i)
{
    return i < list.size() ? list[i] : Handle<T>();
}

bool Contains(const std::vector<int32_t>& list, int32_t v)
{
    return std::find(list.begin(), list.end(), v) != list.end();
}

void RefreshTop()
{
    if (ZevTopWindowContent* top = ZevTopWindowContent::instance())
        top->UpdateValue();
}

// Marry stores this value before its request and ShowMarrageSuccess reads it again after the
// reply; the difference is the gain on display. Without a facade it is 0.
int64_t TopFight()
{
    const ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade, 0);
    return ZevTopFight(*facade);
}

/// A partner search's answer: a refusal says why (statusKey and the status), an empty one says emptyKey, else the
/// list shows the candidates.
void ShowPartnersFound(const Ref<SearchPartnerResp>& reply, const Handle<MarriageSearchList>& list,
                       const std::string& statusKey, const char* emptyKey)
{
    // A null reply ends here without a toast; the list stays empty, because both callers clear it
    // before they send.
    if (!reply)
        return;
    // The status is appended to the key, so status 3 of a quality search looks up
    // "Descendant_SearchQualityStatus3". That search also passes the key ending in 1 as emptyKey,
    // so status 1 and an empty result share one text.
    if (reply->status != 0)
    {
        kit::Toast(statusKey + std::to_string(reply->status));
        return;
    }
    if (reply->descendant.IsNullOrEmpty())
    {
        kit::Toast(emptyKey);
        return;
    }
    if (MarriageSearchList* shown = list.Get())
    {
        shown->UpdateList(reply->descendant, 0, false);
        shown->Reposition();
    }
}
} // namespace

// Maps the widget arrays to named fields by fixed index, so the order in the layout is a contract.
// In objs, 0 is the content, 1-4 the search qualities, 5-8 the offer qualities, 9-12 the offer
// times, 13-14 the ID choice, 15-16 the post and revoke groups, 17 the success layer and 18 its
// effect. The base runs first because the arrays are read right after it.
void DescendantMarrageUIManager::InitUI()
{
    DescendantStageManager::InitUI();
    toPostInfo = EntryDescendantMarrage(objs, 15);
    revokePostInfo = EntryDescendantMarrage(objs, 16);
    contentView = EntryDescendantMarrage(objs, 0);
    successObj = EntryDescendantMarrage(objs, 17);
    fx = EntryDescendantMarrage(objs, 18);
    // Position in this array is the index into uilabels: successText, fifth here, takes
    // uilabels[4]. Inserting an entry in the middle shifts the ones after it.
    Handle<ui::Label>* labels[] = {&postMoney,         &childID,     &searchMarriageMoney,
                                   &findMarriageMoney, &successText, &fightAdd};
    for (size_t i = 0; i < std::size(labels); ++i)
        *labels[i] = EntryDescendantMarrage(uilabels, i);
    Handle<OnClickWrapper>* clicks[] = {&closeViewBtn, &searchBtn,        &marrageBtn, &noticeBtn,
                                        &findBtn,      &findToMarrageBtn, &copyIdBtn,  &revokeBtn};
    for (size_t i = 0; i < std::size(clicks); ++i)
        *clicks[i] = EntryDescendantMarrage(onClickWrappers, i);
    searchInfoPanel = EntryDescendantMarrage(panels, 2);
    findIDPanel = EntryDescendantMarrage(panels, 3);
    fightAddPanel = EntryDescendantMarrage(panels, 4);
    // The list component is added at run time, so a second pass through InitUI would add another
    // one; isInitUI in Show keeps it to a single pass.
    if (ui::Panel* p = searchInfoPanel.Get())
        searchInfoList = Handle<MarriageSearchList>(p->gameObject().AddComponent<MarriageSearchList>());
    if (ui::Panel* p = findIDPanel.Get())
        findIDList = Handle<MarriageSearchList>(p->gameObject().AddComponent<MarriageSearchList>());
    // Fills a row from an inclusive index range. Order matters, because the Show...View methods
    // use an item's position as its value: objs[1] becomes search quality 0 and objs[4] quality 3.
    const auto group = [this](std::vector<Handle<DescendantSelectItem>>& items, size_t from, size_t to)
    {
        items.clear();
        for (size_t i = from; i <= to; ++i)
            if (GameObject* o = EntryDescendantMarrage(objs, i).Get())
            {
                // Reuses a select item already on the object and adds one only when there is none.
                auto* item = o->GetComponent<DescendantSelectItem>();
                items.emplace_back(item ? *item : o->AddComponent<DescendantSelectItem>());
            }
    };
    group(selectQualityItem, 1, 4);
    group(postQualityItem, 5, 8);
    group(postTimeItem, 9, 12);
    group(postShowIdItem, 13, 14);
    const GameObject& root = gameObject();
    if (const auto* c = root.GetComponent<UIInputContainer>(); c && !c->inputs.empty())
        idInput = c->inputs[0];
    pageTable = At(root, &UIPageTableContainer::pageTables, 0);
    // The lambda captures a raw this and is stored in the page table, hence the WhileAlive wrapper
    // around it.
    if (UIPageTable* tabs = pageTable.Get())
        tabs->doOnShow = WhileAlive(*this, [this](int32_t i, const Handle<GameObject>&) { OnMarragePageChanged(i); });
    // The two lists get different click handlers, which keeps the pick of the search tab
    // (OnMarriageItem) apart from that of the ID tab (OnFindMarriageItem).
    if (MarriageSearchList* list = searchInfoList.Get())
        list->SetOnDetailZevClick(Weak(*this, &DescendantMarrageUIManager::OnClickMarriageItemClick));
    if (MarriageSearchList* list = findIDList.Get())
        list->SetOnDetailZevClick(Weak(*this, &DescendantMarrageUIManager::OnClickFindMarriageItemClick));
    OnClick(closeViewBtn, Weak(*this, &DescendantMarrageUIManager::OnCloseViewBtn));
}

// Puts both result panels one above the view's own panel: depth 40 gives 41, and no panel gives 1.
// The base goes first so that the depth read here is the one it leaves. The fight gain panel gets
// its depth later, in FightAdd.
void DescendantMarrageUIManager::SetPanelDepth()
{
    DescendantStageManager::SetPanelDepth();
    const int32_t depth = (panel ? panel->depth : 0) + 1;
    for (const auto& p : {searchInfoPanel, findIDPanel})
        if (ui::Panel* q = p.Get())
            q->depth = depth;
}

void DescendantMarrageUIManager::Show(const Ref<Descendant>& d, ChangeStage change, CloseAction closeAction,
                                      bool needShow, UpdateDescendant update)
{
    if (ZevTopWindowContent* top = ZevTopWindowContent::instance())
        top->Hide();
    updateDescendant = std::move(update);
    // Setup happens on the first Show and must come before BindValue, which opens a tab that needs
    // the widgets and the marriage rules.
    if (!isInitUI)
    {
        InitUI();
        isInitUI = true;
        UIController* controller = UIController::instance();
        // The cast gives null when the current window is of another type. While
        // marriageGeneraldata is null, the prices come out as 0 and the quality band as 0.
        if (auto* window = controller ? dynamic_cast<DescendantZevUIManager*>(controller->uiManager.Get()) : nullptr)
            marriageGeneraldata = window->GetMarriageGeneraldata();
        SetPanelDepth();
    }
    // Has to precede BindValue, which tests windowNeedShow and opens a tab that reads descendant.
    KeepShown(d, std::move(change), std::move(closeAction), needShow);
    BindValue();
    ShowChildTexture();
}

// A view that need not be shown takes the same path as the close button, with its own object as
// the one clicked. Otherwise the tab last stored in curIndex is opened again.
void DescendantMarrageUIManager::BindValue()
{
    if (!windowNeedShow)
    {
        OnCloseViewBtn(Handle<GameObject>(gameObject()));
        return;
    }
    SetActive(contentView, true);
    if (UIPageTable* tabs = pageTable.Get())
        tabs->Check(curIndex, true);
}

void DescendantMarrageUIManager::OnCloseViewBtn(const Handle<GameObject>& object)
{
    SetActive(contentView, false);
    if (OnCloseViewAction)
        OnCloseViewAction(object);
}

void DescendantMarrageUIManager::OnMarragePageChanged(int32_t index)
{
    curIndex = index;
    // Turns a member function without parameters into a click callback that ignores the clicked
    // object.
    const auto act = [this](void (DescendantMarrageUIManager::*method)())
    { return WhileAlive(*this, [this, method](Handle<GameObject>) { (this->*method)(); }); };
    if (index == 0)
    {
        // Entering the search tab starts afresh: old candidates, pick and price go, and the
        // qualities return to the defaults for this child, so toggles made earlier do not survive
        // a tab change.
        ReMoveSearchItem();
        searchQualityID =
            descendant ? DefaultQualities(*descendant, marriageGeneraldata ? marriageGeneraldata->searchFloat : 0)
                       : std::vector<int32_t>();
        ShowSelectView();
        OnClick(searchBtn, act(&DescendantMarrageUIManager::OnSearchInfoClick));
        // The number passed to Marry is the tab index, 0 here and 2 on the ID tab. It picks the
        // candidate, goes to GetMarragGold and is sent as marriageType; the offer price uses 1 in
        // the same place.
        OnClick(marrageBtn, WhileAlive(*this, [this](Handle<GameObject>) { Marry(0); }));
    }
    else if (index == 1)
    {
        OnClick(copyIdBtn, act(&DescendantMarrageUIManager::OnCopyIDClick));
        OnClick(revokeBtn, act(&DescendantMarrageUIManager::OnRevokePostInfoClick));
        OnClick(noticeBtn, act(&DescendantMarrageUIManager::OnPostMarrigeInfoClick));
        BindPostInfoView();
    }
    else if (index == 2)
    {
        OnClick(findBtn, act(&DescendantMarrageUIManager::OnInputToFindList));
        OnClick(findToMarrageBtn, WhileAlive(*this, [this](Handle<GameObject>) { Marry(2); }));
        if (ui::Input* input = idInput.Get())
            input->placeholder = Str(kit::Loc("Descendant_inputFindID"));
        // The ID tab keeps its pick when the player leaves and returns, so the price is worked out
        // again from OnFindMarriageItem rather than reset.
        const int32_t gold = OnFindMarriageItem && marriageGeneraldata
                                 ? GetMarragGold(*marriageGeneraldata, 2, OnFindMarriageItem->qulity)
                                 : 0;
        SetText(findMarriageMoney, std::to_string(gold));
    }
}

// List, pick and price are cleared together, so that Marry(0) cannot use a candidate that is no
// longer on screen. The list gets an empty List, not null.
void DescendantMarrageUIManager::ReMoveSearchItem()
{
    if (MarriageSearchList* list = searchInfoList.Get())
        list->UpdateList(List<Ref<Descendant>>::New(), 0, false);
    OnMarriageItem = nullptr;
    SetText(searchMarriageMoney, "0");
}

// The ID tab's counterpart, run before each ID search and after a reply to Marry(2).
void DescendantMarrageUIManager::ReMoveFindItem()
{
    if (MarriageSearchList* list = findIDList.Get())
        list->UpdateList(List<Ref<Descendant>>::New(), 0, false);
    OnFindMarriageItem = nullptr;
    SetText(findMarriageMoney, "0");
}

// Redraws one row of quality choices. Here items decides which selection a click edits, while
// chosen only decides which items are marked.
void DescendantMarrageUIManager::DrawChoices(std::vector<Handle<DescendantSelectItem>>& items,
                                             std::vector<int32_t>& chosen)
{
    if (!descendant)
        return;
    // While the child is on offer the toggle stays an empty function, so the items are bound
    // without a click action.
    const bool offered = descendant->IsPostInfo();
    const int32_t band = marriageGeneraldata ? marriageGeneraldata->searchFloat : 0;
    // The row is recognised by the address of its vector, so callers must pass the member itself;
    // a copy would count as the offer row. The callback captures this flag instead of the
    // reference to chosen.
    const bool search = &items == &selectQualityItem;
    for (size_t i = 0; i < items.size(); ++i)
    {
        DescendantSelectItem* item = items[i].Get();
        if (!item)
            continue;
        const auto q = static_cast<int32_t>(i);
        const bool locked = IsQualityLocked(*descendant, band, q);
        std::function<void(int32_t)> toggle;
        if (!offered)
            toggle = WhileAlive(*this,
                                [this, search](int32_t id)
                                {
                                    std::vector<int32_t>& list = search ? searchQualityID : postQualityID;
                                    // A click removes a chosen quality and appends one not yet
                                    // chosen: from {1, 2}, clicking 2 gives {1}, and clicking 3
                                    // then gives {1, 3}. The row is redrawn afterwards to move the
                                    // marks.
                                    if (auto at = std::find(list.begin(), list.end(), id); at != list.end())
                                        list.erase(at);
                                    else
                                        list.push_back(id);
                                    search ? ShowSelectView() : ShowPostView();
                                });
        item->BindValue(q, Contains(chosen, q), std::move(toggle), locked);
    }
}

void DescendantMarrageUIManager::ShowSelectView()
{
    DrawChoices(selectQualityItem, searchQualityID);
}

void DescendantMarrageUIManager::ShowPostView()
{
    DrawChoices(postQualityItem, postQualityID);
}

// A single choice, unlike the qualities: the clicked position replaces postTimeType, the redraw
// moves the mark, and the price follows because the time is one of its inputs. During a running
// offer the items get no callback.
void DescendantMarrageUIManager::ShowPostTimeView()
{
    const bool offered = descendant && descendant->IsPostInfo();
    for (size_t i = 0; i < postTimeItem.size(); ++i)
        if (DescendantSelectItem* item = postTimeItem[i].Get())
            item->BindValue(static_cast<int32_t>(i), static_cast<int32_t>(i) == postTimeType,
                            offered ? std::function<void(int32_t)>()
                                    : WhileAlive(*this,
                                                 [this](int32_t id)
                                                 {
                                                     postTimeType = id;
                                                     ShowPostTimeView();
                                                     UpdatePostPrice();
                                                 }),
                            false);
}

// Works like the time row, with hideID as the chosen position. Position 1 is the one that
// UpdatePostPrice and the post request test for.
void DescendantMarrageUIManager::ShowPostIDTimeView()
{
    const bool offered = descendant && descendant->IsPostInfo();
    for (size_t i = 0; i < postShowIdItem.size(); ++i)
        if (DescendantSelectItem* item = postShowIdItem[i].Get())
            item->BindValue(static_cast<int32_t>(i), static_cast<int32_t>(i) == hideID,
                            offered ? std::function<void(int32_t)>()
                                    : WhileAlive(*this,
                                                 [this](int32_t id)
                                                 {
                                                     hideID = id;
                                                     ShowPostIDTimeView();
                                                     UpdatePostPrice();
                                                 }),
                            false);
}

// The result is kept in postNeedGold as well as shown, so OnPostMarrigeInfoClick checks the
// player's gold against the very number on the label. It must run again whenever the time, the ID
// choice or the child changes.
void DescendantMarrageUIManager::UpdatePostPrice()
{
    postNeedGold = marriageGeneraldata && descendant
                       ? GetPostMarragGold(*marriageGeneraldata, 1, descendant->qulity, postTimeType, hideID == 1)
                       : 0;
    SetText(postMoney, std::to_string(postNeedGold));
}

void DescendantMarrageUIManager::BindPostInfoView()
{
    if (!descendant)
        return;
    SetText(childID, Str(Fmt("Descendant_ChildID", {Str(descendant->id)})));
    const bool offered = descendant->IsPostInfo();
    // Exactly one of the two groups is active: posting for a child not on offer, revoking for one
    // that is.
    SetActive(toPostInfo, !offered);
    SetActive(revokePostInfo, offered);
    postQualityID = DefaultQualities(*descendant, marriageGeneraldata ? marriageGeneraldata->searchFloat : 0);
    // A running offer overwrites the time and ID choice, so the rows show what was posted; without
    // one, the values already in the members stay.
    if (descendant->searchingInfo)
    {
        postTimeType = descendant->searchingInfo->postTimeType;
        hideID = descendant->searchingInfo->isShowID ? 1 : 0;
    }
    // Drawing comes after the fields above are set, since the rows and the price read them
    // directly.
    ShowPostView();
    ShowPostTimeView();
    ShowPostIDTimeView();
    UpdatePostPrice();
}

// Publishes the child as an offer. It needs at least one quality and enough gold for postNeedGold;
// on status 0 it asks for a stage change and then refreshes the top bar.
void DescendantMarrageUIManager::OnPostMarrigeInfoClick()
{
    if (postQualityID.empty())
    {
        kit::Toast("Descendant_CheckPostQulity");
        return;
    }
    ZevTopWindowContent* top = ZevTopWindowContent::instance();
    if (top && !top->CheckGold(postNeedGold))
        return;
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    if (!descendant)
        return;
    auto req = MakeRef<PostChildInfoReq>();
    req->id = descendant->id;
    // The qualities are copied one by one into a new list, so toggles made while the request is
    // under way do not alter it.
    req->qualityList = List<int32_t>::New();
    for (int32_t q : postQualityID)
        req->qualityList.Add(q);
    req->postTimeType = postTimeType;
    req->isHiddenId = hideID == 1;
    ZevPostChildInfo(*facade, req,
                     WhileAlive(*this,
                                [this](const Ref<PostChildInfoResp>& reply)
                                {
                                    if (!reply)
                                        return;
                                    if (reply->status != 0)
                                    {
                                        kit::Toast("Descendant_PostChildInfoStatu" + std::to_string(reply->status));
                                        return;
                                    }
                                    if (changeStage)
                                        changeStage(true);
                                    RefreshTop();
                                }));
}

// Takes back a running offer; without a child or an offer it shows a toast and sends nothing.
void DescendantMarrageUIManager::OnRevokePostInfoClick()
{
    if (!descendant || !descendant->IsPostInfo())
    {
        kit::Toast("Descendant_Notposting");
        return;
    }
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    auto req = MakeRef<RevokeChildInfoReq>();
    req->id = descendant->id;
    ZevRevokePostInfoInfo(*facade, req,
                          WhileAlive(*this,
                                     [this](const Ref<RevokeChildInfoResp>& reply)
                                     {
                                         if (!reply)
                                             return;
                                         if (changeStage)
                                             changeStage(true);
                                         // The status picks the text for success and refusal
                                         // alike: status 0 looks up "Descendant_revokePostInfo0".
                                         kit::Toast("Descendant_revokePostInfo" + std::to_string(reply->status));
                                     }));
}

// Builds the text for the clipboard from the quality's name in the table and the child's ID. The
// child's sex selects the template, so sex 1 uses "Descendant_copyID1". Without a child the text
// is empty.
Text DescendantMarrageUIManager::CopyIdText() const
{
    if (!descendant)
        return Text("");
    const Text qualityName =
        ResTableFullNameWrapper::GetItem(Text(DescendantQualityTbl::tblName), Text(std::to_string(descendant->qulity)),
                                         Text(DescendantQualityTbl::name));
    // The pointer from c_str() belongs to a temporary string, which lives until this full
    // expression ends and so outlasts the call.
    return Fmt(("Descendant_copyID" + std::to_string(descendant->sex)).c_str(),
               {Str(qualityName), Str(descendant->id)});
}

void DescendantMarrageUIManager::OnCopyIDClick()
{
    if (GenSDKHelper* sdk = GenSDKHelper::instance())
        sdk->copyTextToClipboard(CopyIdText());
}

// Looks for partners of the chosen qualities. A child on offer may not search, and an empty
// selection is turned down before anything is sent.
void DescendantMarrageUIManager::OnSearchInfoClick()
{
    if (!descendant)
        return;
    if (descendant->IsPostInfo())
    {
        kit::Toast("Descendant_posting");
        return;
    }
    if (searchQualityID.empty())
    {
        kit::Toast("Descendant_SearchQualitySelect");
        return;
    }
    // Old results go before the request leaves, so a refusal or an empty answer does not leave
    // earlier candidates open to Marry.
    ReMoveSearchItem();
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    auto req = MakeRef<SearchPartnerReq>();
    req->id = descendant->id;
    req->searchID = List<int32_t>::New();
    for (int32_t q : searchQualityID)
        req->searchID.Add(q);
    ZevSearchPartnerInfo(*facade, req,
                         WhileAlive(*this,
                                    [this](const Ref<SearchPartnerResp>& reply) {
                                        ShowPartnersFound(reply, searchInfoList, "Descendant_SearchQualityStatus",
                                                          "Descendant_SearchQualityStatus1");
                                    }));
}

void DescendantMarrageUIManager::OnInputToFindList()
{
    const ui::Input* input = idInput.Get();
    const std::string typed = input ? input->value() : std::string();
    if (typed.empty())
    {
        AlertHooks::showWarning(kit::Loc("tip"), kit::Loc("Descendant_inputFindID"), kit::Loc("sure"), nullptr, false);
        return;
    }
    ReMoveFindItem();
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    auto req = MakeRef<SearchPartnerReq>();
    // In this request id carries the typed partner ID, not the own child's as in the quality
    // search, and searchID is sent as an empty list.
    req->id = Text(typed);
    req->searchID = List<int32_t>::New();
    ZevFindPartneridInfo(*facade, req,
                         WhileAlive(*this,
                                    [this](const Ref<SearchPartnerResp>& reply) {
                                        ShowPartnersFound(reply, findIDList, "Descendant_inputFindIDStatus",
                                                          "Descendant_inputFindIDNUll");
                                    }));
}

// Remembers the clicked candidate for Marry and shows the price, which depends on the candidate's
// quality and not on the own child's. A null candidate clears the pick and shows 0.
void DescendantMarrageUIManager::OnClickMarriageItemClick(const Ref<Descendant>& candidate)
{
    OnMarriageItem = candidate;
    const int32_t gold =
        candidate && marriageGeneraldata ? GetMarragGold(*marriageGeneraldata, 0, candidate->qulity) : 0;
    SetText(searchMarriageMoney, std::to_string(gold));
}

// The same for the ID tab, with price type 2 and a pick of its own.
void DescendantMarrageUIManager::OnClickFindMarriageItemClick(const Ref<Descendant>& candidate)
{
    OnFindMarriageItem = candidate;
    const int32_t gold =
        candidate && marriageGeneraldata ? GetMarragGold(*marriageGeneraldata, 2, candidate->qulity) : 0;
    SetText(findMarriageMoney, std::to_string(gold));
}

// Sends the proposal for the candidate picked on the tab given by type. The local checks run
// first: own child present, not on offer, candidate picked, a fitting pair, enough gold.
void DescendantMarrageUIManager::Marry(int32_t type)
{
    if (!descendant)
        return;
    if (descendant->IsPostInfo())
    {
        kit::Toast("Descendant_posting");
        return;
    }
    const Ref<Descendant> candidate = type == 0 ? OnMarriageItem : OnFindMarriageItem;
    if (!candidate)
    {
        kit::Toast("Descendant_SelectSearchItem");
        return;
    }
    // Two children of the same sex or of the same owner are refused without a request, using the
    // text that a reply with status 4 would show.
    if (candidate->sex == descendant->sex || candidate->ownerName == descendant->ownerName)
    {
        kit::Toast("Descendant_MarriageStatus4");
        return;
    }
    // Computed from the same inputs as the tab's price label, so the amount checked is the amount
    // shown.
    const int32_t gold = marriageGeneraldata ? GetMarragGold(*marriageGeneraldata, type, candidate->qulity) : 0;
    ZevTopWindowContent* top = ZevTopWindowContent::instance();
    if (top && !top->CheckGold(gold))
        return;
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    // Has to be read before the request goes out; after the reply the old value could no longer be
    // measured.
    oldFightVal = TopFight();
    auto req = MakeRef<MarriageReq>();
    req->id = descendant->id;
    req->partnerId = candidate->id;
    req->marriageType = type;
    ZevDescendantMarriage(*facade, req,
                          WhileAlive(*this,
                                     [this, type](const Ref<MarriageResp>& reply)
                                     {
                                         if (!reply)
                                             return;
                                         if (reply->status != 0)
                                             kit::Toast("Descendant_MarriageStatus" + std::to_string(reply->status));
                                         else
                                         {
                                             // The child from the reply replaces the local one
                                             // before the success layer starts, because its title
                                             // takes the partner's name from descendant->partner.
                                             if (reply->descendant)
                                                 descendant = reply->descendant;
                                             ShowMarrageSuccess();
                                         }
                                         // Runs after a refusal as well as a success, so another
                                         // attempt needs a new search and pick. The type is
                                         // captured by value because the player may have changed
                                         // tabs meanwhile.
                                         if (type == 0)
                                             ReMoveSearchItem();
                                         else
                                             ReMoveFindItem();
                                     }));
}

// Stopping each routine by name before starting it makes a second marriage restart the display
// instead of running two copies. The final fight value is read once here and handed to FightAdd as
// a fixed number.
void DescendantMarrageUIManager::ShowMarrageSuccess()
{
    StopRoutine("FightAdd");
    StartRoutine("FightAdd", FightAdd(Handle<DescendantMarrageUIManager>(*this), TopFight()));
    StopRoutine("ShowAni");
    StartRoutine("ShowAni", ShowAni(Handle<DescendantMarrageUIManager>(*this)));
    RefreshTop();
}

Routine DescendantMarrageUIManager::FightAdd(Handle<DescendantMarrageUIManager> self, int64_t finalVal)
{
    if (auto* v = self.Get())
    {
        const int64_t gain = finalVal - v->oldFightVal;
        if (ui::Panel* p = v->fightAddPanel.Get())
        {
            // Set at display time so that the gain lies one above the success panel, or at 1 when
            // there is none.
            p->depth = (v->successPanel ? v->successPanel->depth : 0) + 1;
            p->gameObject().SetActive(true);
        }
        // A loss already carries its minus from to_string, so only gains and zero get a plus:
        // 12000 to 12500 shows "+500", 12500 to 12000 shows "-500", and no change "+0".
        SetText(v->fightAdd, finalVal < v->oldFightVal ? std::to_string(gain) : "+" + std::to_string(gain));
    }
    const float start = Time::realTime();
    // The handle is resolved again after each frame, because the view may go away while the
    // routine waits. The loop ends then, or when RiseFightGain returns false.
    for (auto* v = self.Get(); v && descendant_widgets::RiseFightGain(v->fightAddPanel, Time::realTime() - start);
         v = self.Get())
        co_await NextFrame();
}

Routine DescendantMarrageUIManager::ShowAni(Handle<DescendantMarrageUIManager> self)
{
    std::string title;
    // The scope ends the raw pointer's life before the first co_await; the title is built here and
    // kept as a local string, so the loop below does not depend on the child.
    if (auto* v = self.Get())
    {
        SetActive(v->successObj, true);
        const Text partnerName = v->descendant && v->descendant->partner ? v->descendant->partner->name : Text("");
        title = Str(
            Fmt("Descendant_MarrySuccess", {Str(v->descendant ? v->descendant->name : Text("")), Str(partnerName)}));
        if (GameObject* effect = v->fx.Get())
            effect->SetActive(true);
        SetText(v->successText, "");
    }
    // Typed one UTF-8 character at a time.
    for (size_t i = 0; i < title.size();)
    {
        // Moves next past continuation bytes, those of the form 10xxxxxx, so that substr does not
        // cut a character in half. For the bytes 41 C3 A9 ("Aé"), next is 1 in the first round and
        // 3 in the second.
        size_t next = i + 1;
        while (next < title.size() && (static_cast<unsigned char>(title[next]) & 0xC0) == 0x80)
            ++next;
        // One wait per character: a title of 20 characters takes about 2 seconds to type, and with
        // SuccessStay the layer closes after about 4.
        co_await WaitSeconds(TypeStep);
        auto* v = self.Get();
        if (!v)
            co_return;
        SetText(v->successText, title.substr(0, next));
        i = next;
    }
    co_await WaitSeconds(SuccessStay);
    auto* v = self.Get();
    if (!v)
        co_return;
    // Brings back the top bar that Show hid, two above the view's base depth.
    if (ZevTopWindowContent* top = ZevTopWindowContent::instance())
        top->Show(true, v->baseDepth + 2);
    SetActive(v->successObj, false);
    // Holds its own reference to the child, so the alert's callback reports this marriage even if
    // the view has moved on to another child.
    const Ref<Descendant> married = v->descendant;
    const Text partnerName = married && married->partner ? married->partner->name : Text("");
    // Captures the handle and not v, because the alert may be answered after the view is gone; in
    // that case nothing is reported.
    const auto done = [self, married]
    {
        auto* w = self.Get();
        if (!w)
            return;
        if (w->changeStage)
            w->changeStage(true);
        if (w->updateDescendant)
            w->updateDescendant(married);
    };
    // The same callback fills two of the alert's slots, so either one leads to the stage change
    // and the update of the child.
    AlertHooks::showAlertView(kit::Loc("Descendant_congratulation"),
                              Fmt("Descendant_MarriageSuccess", {Str(partnerName)}), Text(), nullptr, kit::Loc("sure"),
                              done, false, false, false, done);
}

ZEV_REGISTER_TYPE(DescendantMarrageUIManager).Base<DescendantStageManager>();
} // namespace zev

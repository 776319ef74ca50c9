/*
 * Runs the technique page of a general: binding its widgets, choosing a technique, and keeping the
 * research count and kind until a request is made. Awake fills the widget handles from the
 * containers by position, and Show then wires the clicks to them. ZevLoadValue picks the opening
 * technique and selects it through the list, which leads to OnBookZevClick; that sets
 * currentBookTech and currentBookType, on which the requests depend. After a change Reselect uses
 * the type to find the record again. Handles are tested before use, so an absent widget leaves out
 * just its own part.
 */
#include "generals/equipment/book_tech_zev_ui_manager.h"

#include "api/city/inventory_api.h"
#include "api/zev_http_wrapper.h"
#include "boot/gen_sdk_helper.h"
#include "city/city_hooks.h"
#include "city/kit/window_kit.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "engine/anim/skeleton_player.h"
#include "engine/base/weak.h"
#include "engine/type_registry.h"
#include "engine/ui/input.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/general_tables.h"
#include "generals/cards/wujiang_detail_pages.h"
#include "generals/cards/wujiangdetail_zev_ui_manager.h"
#include "generals/cards/zevgetexpresult_prop.h"
#include "generals/equipment/book_tech_rules.h"
#include "generals/equipment/zev_book_list.h"
#include "generals/equipment/zev_book_reserch_item.h"
#include "generals/equipment/zev_use_book_mat_item.h"
#include "generals/equipment/zev_use_mat_prop_item.h"
#include "generals/recruit/wise_skill_parts.h"
#include "protocol/alert_hooks.h"
#include "protocol/messages/equipment.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/player_info.h"
#include "resources/object_cache.h"
#include "ui/popups/zev_rule_view.h"
#include "ui/template_containers.h"
#include "ui/ui_event.h"
#include "ui/ui_manager.h"
#include "ui/widget_setters.h"

#include <string>

namespace zev
{

namespace
{
// Returns the object's component and adds one if there is none, so the prefab need not carry it. A
// missing object gives an empty handle, which the callers' null tests skip.
template <class T> Handle<T> Attached(const Handle<GameObject>& object)
{
    GameObject* o = object.Get();
    if (!o)
        return {};
    T* found = o->GetComponent<T>();
    return Handle<T>(found ? *found : o->AddComponent<T>());
}

using Action = void (BookTechZevUIManager::*)();
void Bind(const Handle<OnClickWrapper>& relay, BookTechZevUIManager& page, Action action)
{
    // Assigning replaces the earlier handler, so showing the page repeatedly does not make one
    // click act twice. The page is captured by reference, which is why the call is wrapped in
    // WhileAlive.
    if (OnClickWrapper* click = relay.Get())
        click->onClick = WhileAlive(page, [&page, action](Handle<GameObject>) { (page.*action)(); });
}
} // namespace

// Opens the page once its two templates are cached. Without an ObjectCache nothing is opened and
// cacheObj is not called.
void BookTechZevUIManager::Show(const Handle<GameObject>& parent, const Handle<GameObject>& obj,
                                const Ref<ZevWuJiang>& wuJ, std::function<void()> update,
                                std::function<void(Handle<GameObject>)> cacheObj)
{
    // The arguments are held by value because the opening may run after this call has returned.
    const auto open = [parent, obj, wuJ, update = std::move(update), cacheObj = std::move(cacheObj)]
    {
        WuJiangDetailUIBase<BookTechZevUIManager>::Show(
            parent, obj, TemplateName,
            [wuJ, update, cacheObj](BookTechZevUIManager& page)
            {
                // The depth must be taken over before Show below, which computes the panels'
                // depths from it.
                if (auto* detail = page.gameObject().GetComponentInParent<wujiangdetailZevUIManager>(true))
                    page.depth = detail->depth;
                page.Show(wuJ, update, -1);
                if (cacheObj)
                    cacheObj(Handle<GameObject>(page.gameObject()));
            });
    };
    // The list's rows come from their own template, cached with the page's.
    if (ObjectCache* cache = ObjectCache::instance())
        cache->CacheAssets(false, PageGroup, nullptr, open, {BookRowTemplate});
}

// The containers are read by position, so the order of each array here has to match the order in
// the prefab. Inserting or moving an entry would hand all the later fields the wrong widget, with
// no error to show it.
void BookTechZevUIManager::Awake()
{
    WuJiangDetailPage::Awake();
    GameObject& object = gameObject();
    if (auto* labels = object.GetComponent<UILabelContainer>())
    {
        Handle<ui::Label>* fields[] = {&bookTechName,      &bookTechDesc,     &bookExp,        &bookLevel,
                                       &bookFromAddVal,    &bookFromLevel,    &bookToAddVal,   &bookToLevel,
                                       &bookResearchTimes, &bookCostSilver,   &bookCostGold,   &booklastlevel,
                                       &booklastval,       &bookcurrentlevel, &bookcurrentval, &bookResearchVal};
        for (size_t i = 0; i < std::size(fields); ++i)
            *fields[i] = At(labels->labels, i);
    }
    if (auto* sprites = object.GetComponent<UISpriteContainer>())
    {
        Handle<ui::Sprite>* fields[] = {&bookIcon, &bookFrame, &bookExpIcon, &needIcon};
        for (size_t i = 0; i < std::size(fields); ++i)
            *fields[i] = At(sprites->sprites, i);
    }
    if (auto* clicks = object.GetComponent<OnClickContainer>())
    {
        Handle<OnClickWrapper>* fields[] = {&bookStrenchClick,      &bookTechRuleClick, &addResearchClick,
                                            &reduceReseachClick,    &reseachClick,      &bookBreakupClick,
                                            &successStretchZevClick};
        // The clicks are read from index 1, so bookStrenchClick gets 1 and successStretchZevClick
        // gets 7; index 0 is not used here.
        for (size_t i = 0; i < std::size(fields); ++i)
            *fields[i] = At(clicks->onClickWrappers, i + 1);
    }
    if (auto* objects = object.GetComponent<ObjectListContainer>())
    {
        const auto& o = objects->pars;
        Handle<GameObject>* fields[] = {&BookBreakupObj,   &BooklevelupObj, &bookFromObj,      &bookToObj,
                                        &bookMaxLevelTips, &researchBtn,    &booktechBreakBtn, &bookupSuccessPanel};
        // These fields take positions 0 to 7. The effect is at 9, the list at 10, and the cell
        // groups start at 11, 13 and 20.
        for (size_t i = 0; i < std::size(fields); ++i)
            *fields[i] = At(o, i);
        if (GameObject* fx = At(o, 9).Get())
            if (auto* player = fx->GetComponent<SkeletonPlayer>())
                bookfx = Handle<SkeletonPlayer>(*player);
        bookList = Attached<ZevBookList>(At(o, 10));
        for (size_t i = 0; i < reseachSelect.size(); ++i)
            reseachSelect[i] = Attached<ZevBookReserchItem>(At(o, 11 + i));
        // floatExp picks a cell with BookFloatCell, which yields 0 to 6. Those seven occupy 13 to
        // 19, directly before the break-up materials.
        for (int32_t i = 0; i < FloatCells; ++i)
            expList[i] = Attached<ZevgetexpresultProp>(At(o, 13 + static_cast<size_t>(i)));
        for (size_t i = 0; i < bookBreakUPmats.size(); ++i)
            bookBreakUPmats[i] = Attached<ZevUseBookMatItem>(At(o, 20 + i));
    }
    if (auto* panels = object.GetComponent<UIPanelContainer>())
    {
        bookListPanel = At(panels->panels, 2);
        explistPanel = At(panels->panels, 3);
    }
    if (auto* inputs = object.GetComponent<UIInputContainer>())
        bookResearchInput = At(inputs->inputs, 0);
    // Add appends a listener where the clicks in Show are assigned. Placed in Show, it would react
    // once more to each typed text every time the page is shown.
    if (ui::Input* input = bookResearchInput.Get())
        input->onChange.Add(Delegate<void(ui::Input*)>(*this, &BookTechZevUIManager::OnCountTyped));
    if (ZevBookList* list = bookList.Get())
        list->SetOnDetailZevClick(Weak(*this, &BookTechZevUIManager::OnBookZevClick));
}

// Wires the clicks, lets the base page take over the general, then layers the panels.
void BookTechZevUIManager::Show(const Ref<ZevWuJiang>& wuJ, std::function<void()> update, int32_t subType)
{
    if (OnClickWrapper* close = bookStrenchClick.Get())
        close->onClick = WhileAlive(*this, [this](Handle<GameObject> sender) { OnCloseBtnZevClick(Variant(sender)); });
    Bind(bookTechRuleClick, *this, &BookTechZevUIManager::OnBooktechRuleBtnZevClick);
    Bind(addResearchClick, *this, &BookTechZevUIManager::OnAddResearchBtnZevClick);
    Bind(reduceReseachClick, *this, &BookTechZevUIManager::OnReduceResearchBtnZevClick);
    Bind(reseachClick, *this, &BookTechZevUIManager::OnResearchBtnZevClick);
    Bind(bookBreakupClick, *this, &BookTechZevUIManager::OnbookBreakupBtnZevClick);
    Bind(successStretchZevClick, *this, &BookTechZevUIManager::OnCloseSuccessStrClick);
    WuJiangDetailPage::Show(wuJ, std::move(update), subType);
    // The panels are stacked by offsets from the page's depth. With a depth of 100 the page is at
    // 119, the list at 120, the success panel at 121 and the floating results at 123, above the
    // rest.
    if (ui::Panel* main = panel.Get())
        main->depth = depth + 19;
    if (ui::Panel* list = bookListPanel.Get())
        list->depth = depth + 20;
    if (ui::Panel* second = successPanel.Get())
        second->depth = depth + 21;
    if (ui::Panel* floats = explistPanel.Get())
        floats->depth = depth + 23;
}

void BookTechZevUIManager::ZevLoadValue()
{
    // Research starts as silver each time, which has to agree with the cell marked as selected at
    // the end of this method.
    curBookReseachType = 0;
    if (wuJiang && !wuJiang->bookTechs.IsNullOrEmpty())
    {
        // The first active technique in list order wins. If none is active the first record is
        // taken.
        Ref<ZevBookTech> chosen;
        for (const auto& tech : wuJiang->bookTechs)
            if (tech && tech->isActive)
            {
                chosen = tech;
                break;
            }
        if (!chosen)
        {
            chosen = wuJiang->bookTechs[0];
            // OnBookZevClick reads this flag and clears it, so opening the page on an inactive
            // technique does not raise the activation question.
            isFirstTimeOfBooktech = true;
        }
        if (ZevBookList* list = bookList.Get())
        {
            list->UpdateList(wuJiang->bookTechs.Clone(), 0, false);
            // Selecting through the list runs the selection step even when the choice is unchanged.
            list->checkedValue = nullptr;
            list->SetZevCheckedValue(chosen);
        }
        else
            OnBookZevClick(chosen);
    }
    for (size_t i = 0; i < reseachSelect.size(); ++i)
        if (ZevBookReserchItem* cell = reseachSelect[i].Get())
        {
            // The cell's index becomes the research kind: 0 for silver, 1 for gold.
            // OnbookResearchTypeZevSelect later reads it back from the cell.
            cell->type = static_cast<int32_t>(i);
            cell->ZevBindValue(i == 0, Weak(*this, &BookTechZevUIManager::OnbookResearchTypeZevSelect));
        }
    BindBookStatus();
}

void BookTechZevUIManager::OnBookZevClick(const Ref<ZevBookTech>& book)
{
    if (!book)
        return;
    // An inactive technique becomes current even before the player answers, since SendActivation
    // takes its type from here. Declining leaves it selected.
    currentBookTech = book;
    currentBookType = book->techType;
    ZevBindValueOfBookTechDetail();
    BindBookStatus();
    if (!isFirstTimeOfBooktech && !book->isActive)
    {
        const Text bookName = ZevBookTechTbl::GetBookName(book->techType);
        const Text techName = ZevBookTechTbl::GetTechName(book->techType);
        // Activation uses up the technique's book, so the question is asked only when at least one
        // is held; otherwise a toast names the technique.
        const int32_t held = OwnedMaterialCount(bookName);
        if (held > 0)
        {
            AlertHooks::showAlertView(kit::Loc("tip"), Text(Format(kit::Loc("isactivebookTech"), {techName, held})),
                                      kit::Loc("cancel"), nullptr, kit::Loc("sure"),
                                      Weak(*this, &BookTechZevUIManager::SendActivation), false, true, false, nullptr);
        }
        else
            kit::ToastText(kit::LocFormat("booktech_activestatus_2", techName));
    }
    // Cleared on each selection, so at most one stays quiet after loading.
    isFirstTimeOfBooktech = false;
}

void BookTechZevUIManager::ShowCount()
{
    if (ui::Input* input = bookResearchInput.Get())
        input->SetValue(std::to_string(CurBookReseachCount));
}

void BookTechZevUIManager::OnAddResearchBtnZevClick()
{
    const ZevHttpWrapper* facade = kit::Facade();
    if (!currentBookTech || !facade)
        return;
    const auto held = ZevGetPackageItem(*facade, currentBookTech->researchMat);
    // Without a stack the count drops to 0. Otherwise it rises only while below the number held:
    // with 10 held it stops at 10, and a larger typed count is left as it is.
    if (!held)
        CurBookReseachCount = 0;
    else if (CurBookReseachCount < held->count)
        ++CurBookReseachCount;
    ShowCount();
}

void BookTechZevUIManager::OnReduceResearchBtnZevClick()
{
    // Stops at 0, which OnResearchBtnZevClick answers with a toast instead of a request.
    if (CurBookReseachCount > 0)
        --CurBookReseachCount;
    ShowCount();
}

void BookTechZevUIManager::OnCountTyped(ui::Input* input)
{
    if (input)
        bookResearchInputVal(input->value());
}

void BookTechZevUIManager::bookResearchInputVal(const std::string& typed)
{
    const int32_t count = ParseResearchCount(Text(typed));
    // ShowCount writes to the input, and if that write reports a change it arrives here again; the
    // test ends the round. Comparing the text as well as the number tidies the field: " 3 " gives
    // 3 but is still rewritten as "3", and "12a" becomes "0".
    if (count == CurBookReseachCount && typed == std::to_string(count))
        return;
    CurBookReseachCount = count;
    ShowCount();
}

void BookTechZevUIManager::OnbookResearchTypeZevSelect(ZevBookReserchItem& cell)
{
    curBookReseachType = cell.type;
    // The cells behave as one choice: each is bound again, selected only if it is the clicked one.
    // Passing its own onBack along keeps its callback through the rebinding.
    for (const auto& other : reseachSelect)
        if (ZevBookReserchItem* c = other.Get())
            c->ZevBindValue(c == &cell, c->onBack);
    BindBookStatus();
}

void BookTechZevUIManager::OnResearchBtnZevClick()
{
    // A count of zero or less ends here, before money or material is looked at.
    if (CurBookReseachCount > 0)
        DoResearchBook(curBookReseachType, CurBookReseachCount);
    else
        kit::Toast("booktech_notsetCount");
}

void BookTechZevUIManager::OnBooktechRuleBtnZevClick()
{
    // The view is remembered in bookTechRuleObj and passed in again on the next click. The
    // callback stores it only while the page exists, because it writes to a field.
    ZevRuleView::ShowRuleView(&gameObject(), bookTechRuleObj.Get(), ZevERuleType::bookTech,
                              WhileAlive(*this,
                                         [this](GameObject* view)
                                         {
                                             if (view)
                                                 bookTechRuleObj = Handle<GameObject>(*view);
                                         }));
}

// Only hides the panel. The ShowBookupPanel routine keeps running and hides it once more when its
// two seconds are over.
void BookTechZevUIManager::OnCloseSuccessStrClick()
{
    SetActive(bookupSuccessPanel, false);
}

// The detail is bound again through the callback, so that material gained by way of the guide can
// show up on the page.
void BookTechZevUIManager::ZevaddBookTechMat(const Ref<ZevUseMaterial>& mat)
{
    if (mat)
        ShowDropGuide(mat->name, 1, Weak(*this, &BookTechZevUIManager::ZevBindValueOfBookTechDetail));
}

void BookTechZevUIManager::ZevUpdateValue()
{
    BindBookStatus();
    SayPropsChanged();
}

// Serves as the finish callback of the bar's movement and is also called after activation and
// break-up. It redraws the detail and the visible rows before selecting the technique again.
void BookTechZevUIManager::ZevUpdateBooktechDetail()
{
    ZevBindValueOfBookTechDetail();
    if (ZevBookList* list = bookList.Get())
        list->RebindVisible();
    Reselect();
}

void BookTechZevUIManager::Reselect()
{
    if (!wuJiang)
        return;
    // The match is by type because the record itself may have been replaced since it was selected.
    // When no record has that type the selection stays as it was.
    for (const auto& tech : wuJiang->bookTechs)
        if (tech && tech->techType == currentBookType)
        {
            if (ZevBookList* list = bookList.Get())
            {
                // Emptied first, since the list would otherwise take the same record for an
                // unchanged choice and skip the selection step.
                list->checkedValue = nullptr;
                list->SetZevCheckedValue(tech);
            }
            else
                OnBookZevClick(tech);
            return;
        }
}

// The handlers are registered under text names, which do not follow when a method is renamed.
ZEV_REGISTER_TYPE(BookTechZevUIManager)
    .Handler("OnsilverResearchBooktechZevClick", &BookTechZevUIManager::OnsilverResearchBooktechZevClick)
    .Handler("OngoldResearchBooktechZevClick", &BookTechZevUIManager::OngoldResearchBooktechZevClick);

// The constant exists so that the lambda runs during static initialization and puts the page's
// opener into DetailPages(). The detail window can then open the page through that entry.
[[maybe_unused]] const bool bookTechOpensFromDetail = []
{
    DetailPages().bookTech = [](const Handle<GameObject>& parent, const Handle<GameObject>& kept,
                                const Ref<ZevWuJiang>& wuJ, const std::function<void()>& update,
                                const std::function<bool()>& alive, const WuJiangDetailPages::KeepObject& keep)
    {
        BookTechZevUIManager::Show(parent, kept, BookTechZevUIManager::TemplateName,
                                   [wuJ, update, alive, keep](BookTechZevUIManager& page)
                                   {
                                       // The caller may have gone by the time the page is ready,
                                       // so this is asked inside the callback. In that case the
                                       // page is neither filled nor handed to keep.
                                       if (!alive())
                                           return;
                                       page.Show(wuJ, update, -1);
                                       keep(Handle<GameObject>(page.gameObject()));
                                   });
    };
    return true;
}();
} // namespace zev

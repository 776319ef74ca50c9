#include "ui/controls/ui_page_table.h"

#include "core/sys_delegate.h"
#include "engine/base/log.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/property_codecs.h"

#include <string>

namespace zev
{
void UIPageItem::Awake()
{
    if (!initDone)
        DoInit();
}

void UIPageItem::DoInit()
{
    // The tab's own object may carry a table too; the table sits above its tabs.
    Transform* parent = transform().parent();
    UIPageTable* table = parent ? parent->gameObject().GetComponentInParent<UIPageTable>(true) : nullptr;
    pageTable = table;
    if (!table)
        LogError("null page table");
    initDone = true;
}

void UIPageItem::InitShow(bool show)
{
    if (!initDone)
        DoInit();
    isShow = show;
}

void UIPageItem::OnClick()
{
    if (SysDelegate::playUISound)
        SysDelegate::playUISound("sound_b_1");
    if (canCheck)
        OnChecked(true, false);
    else if (tips)
        tips(pageIndex);
    if (SysDelegate::HideGoToEffect)
        SysDelegate::HideGoToEffect();
}

void UIPageItem::OnChecked(bool isChecked, bool force)
{
    if (!initDone)
        DoInit();
    UIPageTable* table = pageTable.Get();
    if (isChecked && isShow)
    {
        if (force && table)
            table->OnShow(*this);
        return;
    }
    if (isChecked)
    {
        if (GameObject* front = activeFront.Get())
            front->SetActive(true);
        if (GameObject* page = targetPage.Get())
            page->SetActive(true);
        if (table)
            table->OnShow(*this);
        if (ui::Label* title = pageTitle.Get())
            title->color = activeColor;
        isShow = true;
        return;
    }
    if (GameObject* front = activeFront.Get())
        front->SetActive(false);
    if (GameObject* page = targetPage.Get())
        page->SetActive(false);
    if (ui::Label* title = pageTitle.Get())
        title->color = deactiveColor;
    isShow = false;
}

void UIPageTable::Awake()
{
    if (!initDone)
        DoInit();
}

void UIPageTable::DoInit()
{
    pages.clear();
    for (UIPageItem* item : gameObject().GetComponentsInChildren<UIPageItem>(true))
        pages.emplace_back(item);
    if (pages.empty())
        LogError("0 pages");
    for (size_t a = 0; a < pages.size(); ++a)
        for (size_t b = a + 1; b < pages.size(); ++b)
            if (pages[a]->pageIndex == pages[b]->pageIndex)
                LogError("page " + std::to_string(a) + " and " + std::to_string(b) + " have the same pageindex");
    initDone = true;
}

void UIPageTable::Init()
{
    if (!initDone)
        DoInit();
    for (const Handle<UIPageItem>& page : pages)
        if (UIPageItem* item = page.Get())
        {
            if (!item->initDone)
                item->DoInit();
            item->isShow = false;
        }
}

void UIPageTable::Check(int32_t pageIndex, bool force)
{
    if (!initDone)
        DoInit();
    for (const Handle<UIPageItem>& page : pages)
        if (UIPageItem* item = page.Get(); item && item->pageIndex == pageIndex)
            item->OnChecked(true, force);
}

void UIPageTable::ShowTips(int32_t pageIndex, bool enable, std::function<void(int32_t)> tipsAction)
{
    if (!initDone)
        DoInit();
    for (const Handle<UIPageItem>& page : pages)
        if (UIPageItem* item = page.Get(); item && item->pageIndex == pageIndex)
        {
            item->canCheck = enable;
            item->tips = tipsAction;
        }
}

void UIPageTable::HideOthers(const UIPageItem& pageItem)
{
    for (const Handle<UIPageItem>& page : pages)
        if (UIPageItem* item = page.Get(); item && item != &pageItem)
            item->OnChecked(false, false);
}

void UIPageTable::OnShow(UIPageItem& pageItem)
{
    HideOthers(pageItem);
    if (doOnShow)
        doOnShow(pageItem.pageIndex, pageItem.targetPage);
}

ZEV_REGISTER_TYPE(UIPageItem)
    .Property("activeFront", &UIPageItem::activeFront)
    .Property("pageIndex", &UIPageItem::pageIndex)
    .Property("targetPage", &UIPageItem::targetPage)
    .Property("pageTitle", &UIPageItem::pageTitle)
    .Property("activeColor", &UIPageItem::activeColor)
    .Property("deactiveColor", &UIPageItem::deactiveColor)
    .Property("canCheck", &UIPageItem::canCheck);
ZEV_REGISTER_TYPE(UIPageTable);
ZEV_REGISTER_TYPE(UIPageTableContainer).Property("pageTables", &UIPageTableContainer::pageTables);
ZEV_REGISTER_TYPE(UIPageItemContainer).Property("pageItems", &UIPageItemContainer::pageItems);
} // namespace zev

/*
 * Collects the tabs below its object and makes one of them current by page index. Check hands the
 * work to the matching tab's OnChecked, which calls back into OnShow; there the other tabs are
 * unchecked and the listener is told. The methods that search by index run DoInit first if Awake
 * has not.
 */
#include "ui/controls/ui_page_table.h"

#include "engine/base/log.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/property_codecs.h"

#include <string>

namespace zev
{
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
    // Compares each pair once and only logs: with indexes 1, 2, 1 it names positions 0 and 2, and
    // both tabs stay listed.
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
    // The loop goes on after a match, so with a shared index the last tab hides the earlier ones.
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
            // Copied, not moved, because several tabs may share the index.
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
    // Hiding comes first, so doOnShow runs when the other tabs are already off.
    HideOthers(pageItem);
    if (doOnShow)
        doOnShow(pageItem.pageIndex, pageItem.targetPage);
}

ZEV_REGISTER_TYPE(UIPageTable);
ZEV_REGISTER_TYPE(UIPageTableContainer).Property("pageTables", &UIPageTableContainer::pageTables);
ZEV_REGISTER_TYPE(UIPageItemContainer).Property("pageItems", &UIPageItemContainer::pageItems);
} // namespace zev

/*
 * Switches one tab between its checked and unchecked look and reports a newly checked tab to the
 * table above it. A click or the table's Check leads to OnChecked(true), which turns the tab's own
 * objects on and then calls the table's OnShow; that in turn calls OnChecked(false) on the other
 * tabs. Unchecking never calls the table back, so the exchange ends there.
 */
#include "ui/controls/ui_page_item.h"

#include "engine/base/log.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/property_codecs.h"
#include "ui/controls/ui_page_table.h"
#include "ui/sound_hooks.h"
#include "ui/window_hooks.h"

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
    // Set even when no table was found, so later calls repeat neither the search nor the log line.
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
    SoundHooks::playUISound("sound_b_1");
    if (canCheck)
        OnChecked(true, false);
    else if (tips)
        tips(pageIndex);
    WindowHooks::HideGoToEffect();
}

void UIPageItem::OnChecked(bool isChecked, bool force)
{
    if (!initDone)
        DoInit();
    UIPageTable* table = pageTable.Get();
    // A tab already flagged as shown is not redrawn; force only repeats the announcement.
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
    // Runs whatever isShow says, so a tab whose flag was reset is still switched off when another
    // one is shown.
    if (GameObject* front = activeFront.Get())
        front->SetActive(false);
    if (GameObject* page = targetPage.Get())
        page->SetActive(false);
    if (ui::Label* title = pageTitle.Get())
        title->color = deactiveColor;
    isShow = false;
}

ZEV_REGISTER_TYPE(UIPageItem)
    .Property("activeFront", &UIPageItem::activeFront)
    .Property("pageIndex", &UIPageItem::pageIndex)
    .Property("targetPage", &UIPageItem::targetPage)
    .Property("pageTitle", &UIPageItem::pageTitle)
    .Property("activeColor", &UIPageItem::activeColor)
    .Property("deactiveColor", &UIPageItem::deactiveColor)
    .Property("canCheck", &UIPageItem::canCheck);
} // namespace zev

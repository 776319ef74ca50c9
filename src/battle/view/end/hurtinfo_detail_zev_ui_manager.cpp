/*
 * Shows one side's damage rows and lets the tabs switch to the other side of the same record.
 * ZevInitOther finds the widgets, ZevDoInitShow reads the parameters and waits for the row
 * template, and checking a tab then leads through ZevOnPageChanged to ZevBindValue. The opening
 * and later tab clicks thus share one way of binding.
 */
#include "battle/view/end/hurtinfo_detail_zev_ui_manager.h"

#include "battle/view/end/hurtinfo_window_parts.h"
#include "battle/view/end/zev_hurt_detai_info_list.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "protocol/messages/battle.h"
#include "ui/controls/ui_page_table.h"
#include "ui/template_containers.h"

namespace zev
{
using namespace hurt_windows;

void hurtinfoDetailZevUIManager::ZevInitOther()
{
    ShowWindowAni = true;
    BackWindowAni = true;
    ShowShadow = true;
    GameObject& o = gameObject();
    list = ListOn<ZevHurtDetaiInfoList>(o, 0);
    pageTable = At(o, &UIPageTableContainer::pageTables, 0);
    if (UIPageTable* sides = pageTable.Get())
        sides->doOnShow = Weak(*this, &hurtinfoDetailZevUIManager::ZevOnPageChanged);
}

void hurtinfoDetailZevUIManager::ZevDoAfterEnable()
{
    CloseOnShade(*this);
}

void hurtinfoDetailZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    const size_t count = pars.IsNull() ? 0 : pars.Count();
    index = count > 0 ? pars[0].AsInt() : 0;
    // Missing parameters fall back to side 0 and an empty record, so the binding code finds a
    // record without rows rather than null.
    curRecord = count > 1 ? pars[1].AsShared<ZevHurtRecord>() : nullptr;
    if (!curRecord)
        curRecord = MakeRef<ZevHurtRecord>();
    // Rows are bound only once the template is cached. Without a page table nothing would report a
    // tab change, so the callback then binds them directly.
    Cache(*this, "ui_item_hurtinfoDetail",
          WhileAliveThen(
              *this,
              [this]
              {
                  // Any side other than 0 is the enemy's, which the second tab shows.
                  if (UIPageTable* sides = pageTable.Get())
                      sides->Check(index == 0 ? 0 : 1, false);
                  else
                      ZevBindValue();
              },
              std::move(onFinished)));
}

void hurtinfoDetailZevUIManager::ZevOnPageChanged(int32_t tab, const Handle<GameObject>&)
{
    index = tab;
    ZevBindValue();
}

void hurtinfoDetailZevUIManager::ZevBindValue()
{
    ZevHurtDetaiInfoList* rows = list.Get();
    if (!rows)
        return;
    // The maximum covers both sides although only one is shown, so bars stay comparable across the
    // tabs: 400000 against an enemy best of 800000 fills half. It is set before Show hands the
    // rows their items.
    rows->MaxHurt = ZevMaxVal(Side(curRecord, false), Side(curRecord, true));
    Show(list, Side(curRecord, index != 0));
    rows->Reposition();
}

void hurtinfoDetailZevUIManager::OnCloseBtnZevClick(const Variant& sender)
{
    ZevReturnBack(sender.AsHandle<GameObject>(), nullptr);
}

ZEV_REGISTER_TYPE(hurtinfoDetailZevUIManager)
    .Base<UIManager>()
    .Handler("OnCloseBtnZevClick", &hurtinfoDetailZevUIManager::OnCloseBtnZevClick);
} // namespace zev

/*
 * Compares both sides of a battle in two lists of bars, by damage or by healing, and opens the
 * detail window for one side. Two tab rows drive it: one picks the battle and so curRecord, the
 * other picks the statistic and so indexStatistics. Both end in ZevBindValue, which reads these
 * two fields and refills both lists. Present sets the starting state after the row template is
 * cached, so the fields must be valid before any tab is checked.
 */
#include "battle/view/end/hurtinfo_zev_ui_manager.h"

#include "battle/view/end/battle_end_manager.h"
#include "battle/view/end/end_row_widgets.h"
#include "battle/view/end/hurtinfo_window_parts.h"
#include "battle/view/end/zev_hurt_info_list.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "gamedata/tables/localization.h"
#include "protocol/messages/battle.h"
#include "ui/controls/ui_page_table.h"
#include "ui/template_containers.h"

#include <string>

namespace zev
{
using namespace hurt_windows;

void hurtinfoZevUIManager::ZevInitOther()
{
    ShowWindowAni = true;
    BackWindowAni = true;
    ShowShadow = true;
    GameObject& o = gameObject();
    myList = ListOn<ZevHurtInfoList>(o, 0);
    enemyList = ListOn<ZevHurtInfoList>(o, 1);
    // The first page table switches battles, the second switches between damage and healing.
    pageTable = At(o, &UIPageTableContainer::pageTables, 0);
    pageType = At(o, &UIPageTableContainer::pageTables, 1);
    if (const auto* tabs = o.GetComponent<UIPageItemContainer>())
        pageItems = tabs->pageItems;
    myDesp = At(o, &UILabelContainer::labels, 0);
    enemyDesp = At(o, &UILabelContainer::labels, 1);
    // The side is fixed once here, before any rows are bound; the enemy's bars fill from right to
    // left.
    if (ZevHurtInfoList* mine = myList.Get())
        mine->IsEnemy = false;
    if (ZevHurtInfoList* theirs = enemyList.Get())
        theirs->IsEnemy = true;
    if (UIPageTable* battles = pageTable.Get())
        battles->doOnShow = Weak(*this, &hurtinfoZevUIManager::ZevOnPageChanged);
    if (UIPageTable* kinds = pageType.Get())
        kinds->doOnShow = Weak(*this, &hurtinfoZevUIManager::ZevShowPageInfo);
}

void hurtinfoZevUIManager::ZevDoAfterEnable()
{
    // The shade is reached through one shared instance, so the window binds its own click action
    // each time it is enabled.
    CloseOnShade(*this);
}

void hurtinfoZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    // Without a parameter the window gets a new empty list, so Present can count the records
    // without a null check.
    hurtRecords =
        !pars.IsNull() && pars.Count() > 0 ? BattleEndManager::HurtRecordsOf(pars[0]) : List<Ref<ZevHurtRecord>>::New();
    Cache(*this, "ui_item_hurtinfo",
          WhileAliveThen(
              *this, [this] { Present(); }, std::move(onFinished)));
}

void hurtinfoZevUIManager::Present()
{
    // Reset first, because the single-battle branch binds before the statistic tab is checked. A
    // window last left on healing would otherwise bind healing values here.
    indexStatistics = DamagePage;
    // No record at all shows the one empty battle rather than a tab that points nowhere.
    if (hurtRecords.Count() <= 1)
    {
        if (UIPageTable* battles = pageTable.Get())
            battles->gameObject().SetActive(false);
        curRecord = hurtRecords.Count() == 1 ? hurtRecords[0] : MakeRef<ZevHurtRecord>();
        ZevBindValue();
    }
    else
    {
        if (UIPageTable* battles = pageTable.Get())
            battles->gameObject().SetActive(true);
        // Tabs beyond the number of records are hidden: two records and three tabs leave the third
        // one inactive.
        for (size_t i = 0; i < pageItems.size(); ++i)
            if (UIPageItem* tab = pageItems[i].Get())
                tab->gameObject().SetActive(i < hurtRecords.Count());
        // This branch does not set curRecord itself; checking the first tab does so through
        // ZevOnPageChanged.
        if (!pageItems.empty())
            if (UIPageItem* first = pageItems[0].Get())
                first->OnChecked(true, false);
    }
    // This comes last because it ends in ZevShowPageInfo, which sets the captions, binds the
    // battle chosen above and starts the rows' count-up.
    if (UIPageTable* kinds = pageType.Get())
        kinds->Check(DamagePage, false);
}

void hurtinfoZevUIManager::ZevOnPageChanged(int32_t index, const Handle<GameObject>&)
{
    // The tab row can hold more tabs than there are records. With two records, index 2 is ignored
    // and the current battle stays.
    if (index < 0 || static_cast<size_t>(index) >= hurtRecords.Count())
        return;
    curRecord = hurtRecords[static_cast<size_t>(index)];
    ZevBindValue();
    for (const Handle<ZevHurtInfoList>* side : {&myList, &enemyList})
        if (ZevHurtInfoList* list = side->Get())
        {
            list->Reposition();
            list->StartMove();
        }
}

void hurtinfoZevUIManager::ZevShowPageInfo(int32_t index, const Handle<GameObject>&)
{
    indexStatistics = index;
    // Any other page leaves the captions alone, and ZevBindValue then returns without touching the
    // rows.
    if (index == HealingPage || index == DamagePage)
    {
        const Localization* loc = Localization::instance();
        const Text caption = Text(index == HealingPage ? "hurtinfo_treate" : "hurtinfo_hurt");
        // Without a Localization instance the text key itself is shown.
        const std::string text = loc ? loc->GetString(caption, {}).str() : caption.str();
        for (const Handle<ui::Label>* label : {&myDesp, &enemyDesp})
            if (ui::Label* l = label->Get())
                l->SetText(text);
    }
    ZevBindValue();
    for (const Handle<ZevHurtInfoList>* side : {&myList, &enemyList})
        if (ZevHurtInfoList* list = side->Get())
        {
            list->Reposition();
            list->StartMove();
        }
}

void hurtinfoZevUIManager::ZevBindValue()
{
    // For an unknown statistic the lists keep what they last showed.
    if (indexStatistics != DamagePage && indexStatistics != HealingPage)
        return;
    const bool damage = indexStatistics == DamagePage;
    const List<Ref<ZevHurtRecordItem>>& mine = Side(curRecord, false);
    const List<Ref<ZevHurtRecordItem>>& theirs = Side(curRecord, true);
    // One maximum for both sides: the best value of the battle fills its bar.
    const int64_t best = damage ? ZevMaxVal(mine, theirs) : ZevMaxTreatVal(mine, theirs);
    for (const Handle<ZevHurtInfoList>* side : {&myList, &enemyList})
        if (ZevHurtInfoList* list = side->Get())
        {
            // Maximum and kind are set on both lists before Show, so rows filled below are
            // measured by the new statistic and not by the previous one.
            list->MaxHurt = best;
            list->isHurt = damage;
        }
    Show(myList, mine);
    Show(enemyList, theirs);
}

void hurtinfoZevUIManager::ShowDetail(int32_t side, const Variant& sender)
{
    Pars pars = Pars::New();
    pars.Add(Variant(side));
    // The order matters: the detail window reads the side at position 0 and the record at position
    // 1. The record is passed on shared, with an empty one standing in when no battle is selected.
    pars.Add(Variant::Shared(curRecord ? curRecord : MakeRef<ZevHurtRecord>()));
    ZevShowWindow(sender.AsHandle<GameObject>(), Text("ui_win_hurtinfoDetail"), pars, true, nullptr);
}

void hurtinfoZevUIManager::OnmyDetailZevClick(const Variant& sender)
{
    ShowDetail(0, sender);
}

void hurtinfoZevUIManager::OnenemyDetailZevClick(const Variant& sender)
{
    ShowDetail(1, sender);
}

void hurtinfoZevUIManager::OnCloseBtnZevClick(const Variant& sender)
{
    ZevReturnBack(sender.AsHandle<GameObject>(), nullptr);
}

ZEV_REGISTER_TYPE(hurtinfoZevUIManager)
    .Base<UIManager>()
    .Handler("OnmyDetailZevClick", &hurtinfoZevUIManager::OnmyDetailZevClick)
    .Handler("OnenemyDetailZevClick", &hurtinfoZevUIManager::OnenemyDetailZevClick)
    .Handler("OnCloseBtnZevClick", &hurtinfoZevUIManager::OnCloseBtnZevClick);
} // namespace zev

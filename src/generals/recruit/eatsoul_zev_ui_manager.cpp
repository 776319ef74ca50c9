/*
 * Draws one general's fight-soul position beside a paged bag, and turns checks on the bag's rows
 * into equip, swap, unload and eat actions. Opening stores the general, the position and the
 * opener's callback, then ShowSouls draws the worn soul and the current page. The rows vector is
 * the shared state: clicks flip isChecked on its entries, and the button methods work out labels
 * and enabled states from those flags and from Worn(). Replies to equip and unload end in
 * ShowSoulChanged, which redraws from the general and the bag instead of patching widgets.
 */
#include "generals/recruit/eatsoul_zev_ui_manager.h"

#include "api/generals/fight_soul_api.h"
#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "city/kit/cached_open.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "core/format.h"
#include "engine/anim/skeleton_player.h"
#include "engine/base/weak.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "gamedata/state/sys_info_rules.h"
#include "generals/cards/page_widgets.h"
#include "generals/recruit/fight_soul_rules.h"
#include "generals/recruit/zev_fight_soul_list.h"
#include "generals/recruit/zev_fight_soul_list_item.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/strategist.h"
#include "protocol/messages/sys_info.h"
#include "ui/controls/ui_page_table.h"
#include "ui/items/zev_fight_soul_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/widget_setters.h"
#include "ui/zev_loading.h"

#include <string>
#include <utility>

namespace zev
{
using EatSoulWindow = eatsoulZevUIManager;
using namespace page_widgets;

namespace
{
// A click on a soul of this type feeds it at once, where a click on another type toggles its
// check.
constexpr int32_t ExpType = 6;
const ui::Color Red{229.0f / 255.0f, 44.0f / 255.0f, 44.0f / 255.0f, 1.0f};

using kit::Facade;

// A missing click relay is skipped, so the window still initialises without that button. The
// lambda holds a plain reference to the window, so the WhileAlive wrapper has to stay around it.
void BindClick(const Handle<OnClickWrapper>& click, EatSoulWindow& window, void (EatSoulWindow::*action)())
{
    if (OnClickWrapper* c = click.Get())
        c->onClick = WhileAlive(window, [&window, action](Handle<GameObject>) { (window.*action)(); });
}

// Gives 0 when no VIP level info is found; the unload check "count >= capacity" then holds even
// for an empty bag, and the unload is refused.
int32_t Capacity()
{
    const ZevHttpWrapper* facade = Facade();
    const Ref<ZevVIPLevelInfo> vip = facade ? CurrentVIPLevelInfo(facade->State()) : nullptr;
    return vip ? vip->vipFightSoulNum : 0;
}
} // namespace

// Allocated up front because ZevLoadDetail copies into fromSoul without a null check.
EatSoulWindow::eatsoulZevUIManager() : fromSoul(MakeRef<FightSoul>()) {}

void EatSoulWindow::ZevInitOther()
{
    ShowShadow = true;
    const GameObject& o = gameObject();
    // Each entry's place in the array is its index in the window's label container: levelNum is
    // label 0, successType label 11, fightAdd label 18. Inserting or moving an entry shifts the
    // binding of those after it.
    Handle<ui::Label>* labels[] = {
        &levelNum,   &levelText,   &expValue,     &title,    &quality,     &attr,          &eatBtnL,
        &equipBtnL,  &tip,         &capacity,     &eatExp,   &successType, &from.levelNum, &from.levelText,
        &from.value, &to.levelNum, &to.levelText, &to.value, &fightAdd};
    for (std::size_t i = 0; i < std::size(labels); ++i)
        *labels[i] = LabelAt(o, i);
    // Bound by index like the labels, from frame at 0 to to.icon at 5.
    Handle<ui::Sprite>* sprites[] = {&frame, &icon, &from.frame, &from.icon, &to.frame, &to.icon};
    for (std::size_t i = 0; i < std::size(sprites); ++i)
        *sprites[i] = SpriteAt(o, i);
    expSlider = At(o, &UISliderContainer::sliders, 0);
    // Object 1 hosts the list. When it is absent the list handle stays empty, and the code below
    // works on rows alone.
    attrPanel = ObjectAt(o, 0);
    list = Attach<ZevFightSoulList>(ObjectAt(o, 1));
    eatBtn = ObjectAt(o, 2);
    selectBtn = ObjectAt(o, 3);
    equipBtn = ObjectAt(o, 4);
    successPanel = ObjectAt(o, 5);
    if (GameObject* anim = ObjectAt(o, 6).Get())
        if (auto* player = anim->GetComponentInChildren<SkeletonPlayer>(true))
            levelUpAnim = Handle<SkeletonPlayer>(*player);
    fightAddPanel = ObjectAt(o, 7);
    expEffect = FxAt(o, 0);
    pageTable = At(o, &UIPageTableContainer::pageTables, 0);
    SetActive(successPanel, false);
    SetActive(fightAddPanel, false);

    BindClick(ClickAt(o, 0), *this, &EatSoulWindow::OnEquipBtnZevClick);
    BindClick(ClickAt(o, 1), *this, &EatSoulWindow::OnEatBtnZevClick);
    BindClick(ClickAt(o, 2), *this, &EatSoulWindow::OnSelectBtnZevClick);
    BindClick(ClickAt(o, 3), *this, &EatSoulWindow::OnSuccessCloseZevClick);
    BindClick(ClickAt(o, 4), *this, &EatSoulWindow::OnSuccessCloseZevClick); // the stretch behind the panel
    BindClick(ClickAt(o, 5), *this, &EatSoulWindow::OnCloseBtnZevClick);
    if (ZevFightSoulList* l = list.Get())
        l->SetOnDetailZevClick(Weak(*this, &EatSoulWindow::ZevDoItemClick));
    // Page changes arrive through this callback; DoOnPageShow is also what ReloadPage calls, so
    // both ways build the rows alike.
    if (UIPageTable* tabs = pageTable.Get())
        tabs->doOnShow = Weak(*this, &EatSoulWindow::DoOnPageShow);
}

void EatSoulWindow::ZevDoAfterEnable()
{
    // The shadow is reached through one shared instance, so this window claims its background
    // click when it is enabled, making a click outside act as the close button.
    if (ZevShadow* shadow = ZevShadow::instance())
        shadow->BindBackgroundClickAction(WhileAlive(*this, [this](Handle<GameObject>) { OnCloseBtnZevClick(); }));
}

void EatSoulWindow::ZevDoShowUI()
{
    UIManager::ZevDoShowUI();
    if (ZevFightSoulList* l = list.Get())
        l->Reposition();
}

void EatSoulWindow::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    // A null or short parameter list yields an empty Variant instead of an index past the end.
    const auto at = [&pars](std::size_t i) { return pars && i < pars.Count() ? pars[i] : Variant(); };
    wuJiang = at(0).AsShared<ZevWuJiang>();
    pos = at(1).AsInt();
    onUpdate = ParAction(at(2));
    // The fight power before any change made here, which a later rise is measured against.
    oldFightVal = FightNow();
    kit::CacheThenBind(*this, {RowTemplate}, &EatSoulWindow::ShowSouls, std::move(onFinished));
}

void EatSoulWindow::ShowSouls()
{
    ZevLoadDetail();
    ReloadPage();
}

// The window redraws itself before it calls the opener's refresh. onUpdate may be empty, when the
// opener passed none.
void EatSoulWindow::ShowSoulChanged()
{
    ShowSouls();
    if (onUpdate)
        onUpdate();
    ZevFightAdd();
}

// An entry may exist for the position and still count as empty, when its item is null or has type
// 0. The first entry with the position decides. A non-null result has a soulItem, which is why
// callers dereference it unchecked.
Ref<FightSoul> EatSoulWindow::Worn() const
{
    if (!wuJiang || !wuJiang->fightSouls)
        return nullptr;
    for (const auto& soul : wuJiang->fightSouls)
        if (soul && soul->pos == pos)
            return soul->soulItem && soul->soulItem->type != 0 ? soul : nullptr;
    return nullptr;
}

// With type 1 in position 0 and type 3 in position 1, TypeWorn(3, 0) is true and TypeWorn(3, 1) is
// false. Items of type 0 are skipped, so an empty position does not count as wearing a type.
bool EatSoulWindow::TypeWorn(int32_t type, int32_t except) const
{
    if (!wuJiang || !wuJiang->fightSouls)
        return false;
    for (const auto& soul : wuJiang->fightSouls)
        if (soul && soul->pos != except && soul->soulItem && soul->soulItem->type != 0 && soul->soulItem->type == type)
            return true;
    return false;
}

// Falls back to 0 when there is no general or no facade to compute from.
int32_t EatSoulWindow::FightNow() const
{
    const ZevHttpWrapper* facade = Facade();
    return wuJiang && facade ? wuJiang->Fight(facade->WuJiangSource()) : 0;
}

// The flag and the button change together, so equipEnabled can be read in place of the widget's
// state.
void EatSoulWindow::SetEquipEnabled(bool enabled)
{
    equipEnabled = enabled;
    enabled ? ZevEnableButton(equipBtn) : ZevDisableButton(equipBtn);
}

void EatSoulWindow::SetEatEnabled(bool enabled)
{
    eatEnabled = enabled;
    enabled ? ZevEnableButton(eatBtn) : ZevDisableButton(eatBtn);
}

// The frame and the title are left out on purpose: an empty position still uses both for its
// placeholder.
void EatSoulWindow::ShowWornWidgets(bool shown)
{
    SetActive(icon, shown);
    SetActive(levelNum, shown);
    SetActive(levelText, shown);
    SetActive(expSlider, shown);
    SetActive(expValue, shown);
    SetActive(attrPanel, shown);
    SetActive(attr, shown);
    SetActive(quality, shown);
}

void EatSoulWindow::ZevLoadDetail()
{
    // Start from the state with nothing checked, since a load is followed by a page of fresh,
    // unchecked rows. It applies to an empty position too, until a row is clicked.
    SetText(equipBtnL, kit::Loc("FightSoul_unload"));
    SetEquipEnabled(true);
    SetText(tip, "");
    const Ref<FightSoul> worn = Worn();
    if (!worn)
    {
        if (ui::Sprite* f = frame.Get())
            f->spriteName = "ui_com_yuankuang1";
        ShowWornWidgets(false);
        // The colour comes from the markup inside the text; e52c2c is 229, 44, 44.
        SetText(title, "[e52c2c]" + kit::Loc("fightsoul_0_0") + "[-]");
        // Auto-select takes its star limit from the worn soul, so it has nothing to work with
        // here.
        ZevDisableButton(selectBtn);
        return;
    }
    // Copied into a record of the window's own, so it does not follow the general when Worn()
    // later returns another entry.
    fromSoul->CopyFrom(worn);
    ShowWornWidgets(true);
    const FightSoulItem& soul = *worn->soulItem;
    const ZevHttpWrapper* facade = Facade();
    // The display cap comes from the server's rules, not from maxLevel, and is 0 while those rules
    // are not loaded.
    const int32_t cap = facade && facade->ZevSysInfo() ? facade->ZevSysInfo()->fightSoulMaxLevel : 0;
    if (soul.level == cap)
    {
        // At the cap there is no next level to fill towards, so the bar is full and the figures
        // are blank.
        if (ui::Slider* s = expSlider.Get())
            s->SetValue(1);
        SetText(expValue, "");
    }
    else
    {
        // 90 of 100 gives 0.9. A need of 0 shows an empty bar instead of dividing by zero.
        if (ui::Slider* s = expSlider.Get())
            s->SetValue(worn->needExp > 0 ? static_cast<float>(worn->curExp) / static_cast<float>(worn->needExp) : 0);
        SetText(expValue, std::to_string(worn->curExp) + "/" + std::to_string(worn->needExp));
    }
    SetText(levelNum, std::to_string(soul.level));
    SetText(levelText, ZevStarHelper::ZevLevelFormat(soul.level).str());
    // The worn soul's value: an experience soul (type 6) shows its experience.
    SetText(attr, soul.type == ExpType
                      ? kit::LocFormat("fightSoulValTitle_6_" + std::to_string(soul.subType), FormatArg(soul.totalExp))
                      : FightSoulValueText(soul, 6).str());
    if (ui::Sprite* f = frame.Get())
        f->spriteName = ZevFightSoulHelper::ZevfightSoulFrameSpriteName(soul.star).str();
    ZevFightSoulHelper::BindIconSprite(icon.Get(), soul.type, soul.star, soul.subType, false);
    SetText(title, kit::Loc("fightsoul_" + std::to_string(soul.type) + "_" + std::to_string(soul.subType)));
    if (ui::Label* t = title.Get())
        t->color = ZevFightSoulHelper::ZevTypeColor(soul.type, false);
    SetText(quality, kit::Loc("fightsoulpinzhi_" + std::to_string(soul.star)));
    if (ui::Label* q = quality.Get())
        q->color = ZevFightSoulHelper::ZevStarColor(soul.star, true);
    ZevEnableButton(selectBtn);
}

void EatSoulWindow::DoOnPageShow(int32_t pageIndex, const Handle<GameObject>&)
{
    // Kept so that ReloadPage returns to the same filter page after a change.
    index = pageIndex;
    ZevHttpWrapper* facade = Facade();
    const std::vector<Ref<FightSoulItem>> bag =
        facade ? ZevcheckFightSouls(*facade) : std::vector<Ref<FightSoulItem>>{};
    SetText(eatExp, "");
    // The count covers the bag and not the page, and leaves experience stacks out: five souls and
    // two stacks with room for six read "5/6".
    SetText(capacity, std::to_string(facade ? ZevZevFightSoulCount(*facade) : 0) + "/" + std::to_string(Capacity()));
    rows.clear();
    for (const auto& soul : FightSoulPageSouls(bag, index))
    {
        // Each call makes new rows, so checks do not survive a page change or a reload.
        auto row = MakeRef<ZevCheckedFightSoulItem>();
        row->soulItem = soul;
        rows.push_back(std::move(row));
    }
    if (ZevFightSoulList* l = list.Get())
    {
        auto shown = List<Row>::New(); // padded with empty rows by the list
        // The list gets the same row objects, so a flag flipped here is seen there once the row is
        // rebound.
        for (const Row& row : rows)
            shown.Add(row);
        l->UpdateList(shown, 0, false);
        l->Reposition();
    }
    // Has to follow the rebuild, because the eat button is judged by the rows now in place.
    ZevcheckEatBtnStatus();
}

// Redraws one row in place, which keeps the other rows and their checks as they are.
void EatSoulWindow::RebindRow(const Row& row)
{
    if (ZevFightSoulList* l = list.Get())
        l->ZevUpdateValue(row);
}

EatSoulWindow::Row EatSoulWindow::FindRow(int32_t soulId) const
{
    for (const Row& row : rows)
        if (row && row->soulItem && row->soulItem->id == soulId)
            return row;
    return nullptr;
}

// Experience souls are fed one click at a time; other souls only change their check. The flag is
// flipped first because the steps after it read it, and ZevCheckBtnStatus runs before the eat
// check because it may uncheck other rows.
void EatSoulWindow::ZevDoItemClick(const Row& row)
{
    if (!row || !row->soulItem)
        return; // a filler row
    if (row->soulItem->type != ExpType)
    {
        row->isChecked = !row->isChecked;
        RebindRow(row);
        ZevCheckBtnStatus(row);
        ZevcheckEatBtnStatus();
        ZevShowEatExp();
        return;
    }
    const Ref<FightSoul> worn = Worn();
    if (!worn)
        return;
    if (worn->soulItem->level >= maxLevel)
    {
        kit::Toast("fightsoul_maxlevel");
        return;
    }
    // Only a piece that overshoots the last step asks first. At level 9 with 90 of 100, a piece of
    // 10 makes exactly 100 and is eaten at once, while one of 11 makes 101 and asks. The sum is
    // widened so it cannot overflow 32 bits.
    if (worn->soulItem->level == maxLevel - 1 &&
        static_cast<int64_t>(worn->curExp) + row->soulItem->totalExp > worn->needExp)
    {
        // The row is captured by its Ref, so it outlives a page rebuild that happens while the
        // question is open.
        ZevShowAlertView(kit::Loc("Hint"), kit::Loc("eatFightsoulExp_max"), kit::Loc("cancel"), nullptr,
                         kit::Loc("sure"), WhileAlive(*this, [this, row] { EatOneExp(row); }), false);
        return;
    }
    EatOneExp(row);
}

void EatSoulWindow::ZevCheckBtnStatus(const Row& row)
{
    SetText(tip, "");
    if (Worn())
    {
        // With a soul worn, the number of checks picks the button's meaning: none unloads, one
        // swaps, more than one cannot be equipped.
        int32_t checked = 0;
        for (const Row& r : rows)
            checked += r && r->isChecked ? 1 : 0;
        if (checked == 0)
        {
            SetText(equipBtnL, kit::Loc("FightSoul_unload"));
            SetEquipEnabled(true);
        }
        else if (checked == 1)
        {
            SetText(equipBtnL, kit::Loc("FightSoul_Change"));
            // This position is left out of the search because its soul comes off in the swap, so a
            // type 1 soul may replace the type 1 worn here.
            const bool clash = row && row->soulItem && TypeWorn(row->soulItem->type, pos);
            if (clash)
                SetText(tip, kit::Loc("fightsoul_existtype"));
            SetEquipEnabled(!clash);
        }
        else
        {
            SetText(equipBtnL, kit::Loc("FightSoul_equip"));
            SetText(tip, kit::Loc("fightsoul_morethanone"));
            SetEquipEnabled(false);
        }
        return;
    }
    // An empty position takes one soul: the last one checked.
    for (const Row& r : rows)
        if (r && r != row && r->isChecked)
        {
            r->isChecked = false;
            RebindRow(r);
        }
    // Nothing is worn here, so no position is exempt and -1 matches none.
    const bool clash = row && row->soulItem && TypeWorn(row->soulItem->type, -1);
    if (clash)
        SetText(tip, kit::Loc("fightsoul_existtypeequip"));
    SetText(equipBtnL, kit::Loc("FightSoul_equip"));
    // Clicking the checked row a second time unchecks it, which leaves nothing to equip and turns
    // the button off.
    SetEquipEnabled(!clash && row && row->isChecked);
}

// The button has two modes. With a soul checked it devours the checked ones; with none it eats
// experience, which needs a type 6 stack with a count above 0 on this page. A worn soul at
// maxLevel turns off both, and an empty position leaves the button off.
void EatSoulWindow::ZevcheckEatBtnStatus()
{
    const Ref<FightSoul> worn = Worn();
    if (!worn)
    {
        SetText(eatBtnL, kit::Loc("eatsoul_eat"));
        SetEatEnabled(false);
        return;
    }
    const bool fed = worn->soulItem->level < maxLevel;
    bool anyChecked = false;
    bool expFood = false;
    for (const Row& r : rows)
        if (r && r->soulItem)
        {
            anyChecked = anyChecked || r->isChecked;
            expFood = expFood || (r->soulItem->type == ExpType && r->soulItem->count > 0);
        }
    if (anyChecked)
    {
        SetText(eatBtnL, kit::Loc("eatsoul_eat"));
        SetEatEnabled(fed);
        return;
    }
    SetText(eatBtnL, kit::Loc("eatsoul_eatExp"));
    SetEatEnabled(fed && expFood);
}

void EatSoulWindow::OnSelectBtnZevClick()
{
    const Ref<FightSoul> worn = Worn();
    if (!worn)
        return;
    // For a worn soul of star 5, a page with stars 6, 5, 4, 3 and 1 gets the 4, 3 and 1 checked.
    // Checks already made above the limit are kept.
    const int32_t limit = FightSoulAutoSelectLimit(worn->soulItem->star);
    for (const Row& r : rows)
        if (r && r->soulItem && r->soulItem->type != ExpType && r->soulItem->star <= limit)
        {
            r->isChecked = true;
            RebindRow(r);
        }
    ZevcheckEatBtnStatus();
    ZevShowEatExp();
}

void EatSoulWindow::OnEquipBtnZevClick()
{
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    if (!wuJiang)
        return;
    // The first checked row in page order is the one equipped; with none checked the click means
    // unload.
    Row first;
    for (const Row& r : rows)
        if (r && r->isChecked)
        {
            first = r;
            break;
        }
    if (first && first->soulItem && first->soulItem->id >= 1)
    {
        ZevEquipFightSoul(*facade, wuJiang->name, pos, first->soulItem->id,
                          WhileAlive(*this, [this](bool) { ShowSoulChanged(); }), nullptr);
        return;
    }
    // The bag's own count decides, as the capacity label shows it, not the rows of the page on show.
    if (ZevZevFightSoulCount(*facade) >= Capacity())
    {
        kit::Toast("FightSoul_maxCount");
        return;
    }
    ZevUnloadFightSoul(*facade, wuJiang->name, pos,
                       WhileAlive(*this,
                                  [this](bool ok)
                                  {
                                      // A refused unload changes nothing, so the window is not
                                      // redrawn and the opener is not called.
                                      if (!ok)
                                      {
                                          kit::Toast("FightSoul_unloadFail");
                                          return;
                                      }
                                      ShowSoulChanged();
                                  }),
                       nullptr);
}

void EatSoulWindow::OnSuccessCloseZevClick()
{
    SetActive(successPanel, false);
}

void EatSoulWindow::OnCloseBtnZevClick()
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

// Two handler names lead to OnSuccessCloseZevClick, because the panel's close button and the
// stretch behind it do the same thing.
ZEV_REGISTER_TYPE(eatsoulZevUIManager)
    .Base<UIManager>()
    .Handler("OnEquipBtnZevClick", &eatsoulZevUIManager::OnEquipBtnZevClick)
    .Handler("OnEatBtnZevClick", &eatsoulZevUIManager::OnEatBtnZevClick)
    .Handler("OnSelectBtnZevClick", &eatsoulZevUIManager::OnSelectBtnZevClick)
    .Handler("OnSuccessCloseZevClick", &eatsoulZevUIManager::OnSuccessCloseZevClick)
    .Handler("OnSuccessStretchZevClick", &eatsoulZevUIManager::OnSuccessCloseZevClick)
    .Handler("OnCloseBtnZevClick", &eatsoulZevUIManager::OnCloseBtnZevClick);
} // namespace zev

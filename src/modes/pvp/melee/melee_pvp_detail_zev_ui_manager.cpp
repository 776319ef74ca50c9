/*
 * Runs the melee PvP detail screen for one selected wuJiang: its attributes with their bonuses,
 * five fight soul slots, and its horse. Opening the screen stores a shared ZevMeleePVPEquipInfo,
 * and currentWuJiang normally points at one of that object's records, so list, detail and pages
 * read the same data. Clicks on souls and horses only tick rows; the equip buttons send a request,
 * and the reply is merged into the shared records before the widgets are redrawn from them.
 * ZevInitOther has to bind the widgets and callbacks before the load methods can show anything.
 * Closing passes the same records on to the formation screen.
 */
#include "modes/pvp/melee/melee_pvp_detail_zev_ui_manager.h"

#include "api/modes/melee_pvp_api.h"
#include "api/zev_http_wrapper.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "core/format.h"
#include "core/util/zev_sort.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "generals/equipment/horse_rules.h"
#include "generals/equipment/zev_horse_item.h"
#include "generals/equipment/zev_horse_list.h"
#include "generals/recruit/zev_fight_soul_list.h"
#include "generals/recruit/zev_fight_soul_list_item.h"
#include "generals/recruit/zev_fight_soul_script_item.h"
#include "modes/close_on_shade_click.h"
#include "modes/mode_reads.h"
#include "modes/pvp/melee/melee_pvpformation_zev_ui_manager.h"
#include "modes/pvp/melee/zev_melee_pvp_wu_jiang_detail_item.h"
#include "modes/pvp/pvp_widgets.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/horses.h"
#include "protocol/messages/melee_pvp.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/strategist.h"
#include "protocol/messages/sys_info.h"
#include "resources/object_cache.h"
#include "resources/zev_asset_helper.h"
#include "resources/zev_atlas_helper.h"
#include "ui/controls/ui_page_table.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/items/zev_button_helper.h"
#include "ui/items/zev_fight_soul_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"
#include "ui/ui_event.h"
#include "ui/zev_loading.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>

namespace zev
{
using modekit::ActorCell;
using modekit::PlayerLevel;

namespace
{
Handle<ui::Slider> SliderAt(const GameObject& o, size_t i)
{
    return At(o, &UISliderContainer::sliders, i);
}

// An unbound slider is skipped silently, so callers can pass any handle without checking it first.
void SetSlider(const Handle<ui::Slider>& slider, float value)
{
    if (ui::Slider* s = slider.Get())
        s->SetValue(value);
}

// Yields null when there is no facade or it holds no system info, so callers need a fallback
// value. The pointer carries no ownership; the callers here read it at once and do not store it.
const ZevSysInfo* Sys()
{
    const ZevHttpWrapper* facade = kit::Facade();
    return facade ? facade->ZevSysInfo().get() : nullptr;
}

void SetButton(const Handle<GameObject>& button, bool enable)
{
    if (GameObject* b = button.Get())
        ZevButtonHelper::ZevSetButtonEnabledOrange(b, enable, false);
}

using kit::Facade;
} // namespace

// Binds widgets by their position in the object's container lists, so the indices below have to
// match the order set up on the UI object. Inserting or removing an entry there shifts every later
// binding. Some positions are left unread on purpose of the numbering, such as label 34, sprite 1
// and objects 6 to 8, so the index runs cannot be closed up.
void MeleePvpDetailZevUIManager::ZevInitOther()
{
    GameObject& o = gameObject();
    // The order of this array is the binding: entry i takes label i, which covers labels 0 to 17.
    // Moving an entry swaps the texts of two widgets without any compile error.
    Handle<ui::Label>* labels[] = {&wuJiangNameLabel,
                                   &detail_posL,
                                   &detail_fight,
                                   &detail_life,
                                   &detail_hurt,
                                   &detail_normalDefense,
                                   &detail_magicDefense,
                                   &detail_hitRate,
                                   &detail_dodge,
                                   &detail_crit,
                                   &lifeAdd,
                                   &hurtAdd,
                                   &hitAdd,
                                   &dodgeAdd,
                                   &critAdd,
                                   &normalDefenseAdd,
                                   &magicDefenseAdd,
                                   &detail_level};
    for (size_t i = 0; i < std::size(labels); ++i)
        *labels[i] = pvp::LabelAt(o, i);
    quickchangesoulBtnL = pvp::LabelAt(o, 18);
    // These eight take labels 19 to 26, because the loop adds 19 to the array position;
    // changeHorseBtnL therefore ends up on label 26.
    Handle<ui::Label>* horseLabels[] = {&horseNameL,    &horseLevelL, &horseExpL,     &horseLifeL,
                                        &horsePhyHurtL, &horseCritL,  &horseMagHurtL, &changeHorseBtnL};
    for (size_t i = 0; i < std::size(horseLabels); ++i)
        *horseLabels[i] = pvp::LabelAt(o, 19 + i);
    detail_exp = pvp::LabelAt(o, 27);
    level2 = pvp::LabelAt(o, 28);
    level1 = pvp::LabelAt(o, 29);
    title = pvp::LabelAt(o, 30);
    addVal = pvp::LabelAt(o, 31);
    pinZhi = pvp::LabelAt(o, 32);
    tip = pvp::LabelAt(o, 33);
    equipBtnTitle = pvp::LabelAt(o, 35);
    expVal = pvp::LabelAt(o, 36);
    interfaceTitle = pvp::LabelAt(o, 37);
    detail_country = SpriteAt(o, 0);
    detail_talent = SpriteAt(o, 2);
    horseframe = SpriteAt(o, 3);
    horseicon = SpriteAt(o, 4);
    frame = SpriteAt(o, 5);
    fightSoulIcon = SpriteAt(o, 6);
    detail_expSlider = SliderAt(o, 0);
    horse_expSlider = SliderAt(o, 1);
    exp = SliderAt(o, 2);
    // Clearing first keeps a repeated call from appending a second set of cells. The position in
    // this vector is the slot number that ZevLoadFightSoul binds.
    fightSoulItems.clear();
    for (size_t i = 0; i < 5; ++i)
        fightSoulItems.push_back(pvp::Ensure<ZevFightSoulScriptItem>(pvp::ObjectAt(o, i)));
    wuJiangList = pvp::Ensure<ZevMeleePVPWuJiangDetaiList>(pvp::ObjectAt(o, 5));
    horseStarRootObj = pvp::ObjectAt(o, 9);
    stars.clear();
    backStars.clear();
    // Two runs of seven objects are read side by side: stars come from 10 to 16 and backStars from
    // 17 to 23. ZevLoadDetail indexes both up to 6, so both need all seven entries.
    for (size_t i = 0; i < 7; ++i)
    {
        stars.push_back(pvp::ObjectAt(o, 10 + i));
        backStars.push_back(pvp::ObjectAt(o, 17 + i));
    }
    detailObj = pvp::ObjectAt(o, 24);
    horseList = pvp::Ensure<ZevHorseList>(pvp::ObjectAt(o, 25));
    soulList = pvp::Ensure<ZevFightSoulList>(pvp::ObjectAt(o, 26));
    equipBtn = pvp::ObjectAt(o, 27);
    attr = pvp::ObjectAt(o, 28);
    equipSoulObj = pvp::ObjectAt(o, 29);
    equiphorseBtn = pvp::ObjectAt(o, 30);
    // Effects and page tables are optional: if the container is absent or too short, the handle
    // stays as it was, and later uses test it before calling.
    if (auto* fxs = o.GetComponent<UI3DFxContainer>())
    {
        if (!fxs->ui3dFx.empty())
            leftFx = fxs->ui3dFx[0];
        if (fxs->ui3dFx.size() > 1)
            rightFx = fxs->ui3dFx[1];
    }
    if (auto* tables = o.GetComponent<UIPageTableContainer>())
    {
        if (!tables->pageTables.empty())
            pageTable = tables->pageTables[0];
        if (tables->pageTables.size() > 1)
            horsePage = tables->pageTables[1];
    }
    ShowShadow = true;
    hideTopWindow = true;
    // From here on, page switches and row clicks drive the loading: a page table reports the new
    // index through doOnShow, and each list reports the clicked row. The callbacks are made with
    // Weak rather than from a bare this pointer.
    if (UIPageTable* t = pageTable.Get())
        t->doOnShow = Weak(*this, &MeleePvpDetailZevUIManager::ZevOnPageChanged);
    if (UIPageTable* t = horsePage.Get())
        t->doOnShow = Weak(*this, &MeleePvpDetailZevUIManager::OnHorsePageChange);
    if (ZevMeleePVPWuJiangDetaiList* l = wuJiangList.Get())
        l->SetOnDetailZevClick(Weak(*this, &MeleePvpDetailZevUIManager::ZevOnDetail));
    if (ZevHorseList* l = horseList.Get())
        l->SetOnBtnZevClick(Weak(*this, &MeleePvpDetailZevUIManager::OnHorseZevClick));
    if (ZevFightSoulList* l = soulList.Get())
        l->SetOnDetailZevClick(Weak(*this, &MeleePvpDetailZevUIManager::DoItemClick));
}

// A click on the shade takes the same path as the close button, so the formation screen is
// refreshed either way.
void MeleePvpDetailZevUIManager::ZevDoAfterEnable()
{
    CloseOnShadeClick(*this, &MeleePvpDetailZevUIManager::OnCloseBtnZevClick);
}

// Expects the equip info as parameter 0 and the formation names as parameter 1. The detail is
// drawn immediately from the data, while the wuJiang list and the first page wait until the row
// assets have been requested and reported back.
void MeleePvpDetailZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    const size_t count = pars.Count();
    // Reading past the end gives an empty Variant, so a caller may leave out trailing parameters.
    auto at = [&pars, count](size_t i) { return i < count ? (*pars)[i] : Variant(); };
    meleePvpEquipDetail = at(0).AsShared<ZevMeleePVPEquipInfo>();
    // An empty info object stands in for a missing one, so that after this point
    // meleePvpEquipDetail is set and the page and reply handlers can dereference it directly.
    if (!meleePvpEquipDetail)
        meleePvpEquipDetail = MakeRef<ZevMeleePVPEquipInfo>();
    if (const auto names = at(1).AsShared<List<Text>>(); names && *names)
        wuJiangs = *names;
    // The selection from an earlier showing is dropped before the search, otherwise the fallback
    // below would see it as still set. The first formation name decides which record is opened.
    currentWuJiang = {};
    const List<Ref<ZevWuJiang>>& records = meleePvpEquipDetail->wuJiangs;
    if (records && wuJiangs.Count() > 0)
        for (const Ref<ZevWuJiang>& r : *records)
            if (r && r->name == wuJiangs[0])
            {
                currentWuJiang = r;
                break;
            }
    // No formation name, or none with a melee record: the first melee record.
    if (!currentWuJiang && records && records.Count() > 0)
        currentWuJiang = records[0];
    if (currentWuJiang)
    {
        ZevLoadDetail(currentWuJiang);
        ZevLoadFightSoul();
        ZevLoadDetailAddVal(currentWuJiang);
    }
    // Runs last, once the assets are there. It sorts the summaries, fills the list with the
    // current wuJiang marked, and then selects page 1, whose callback loads the fight souls.
    auto shown = WhileAlive(*this,
                            [this, onFinished]
                            {
                                const List<Ref<WuJiangBase>> summaries =
                                    ZevSortWuJiangList(ZevWuJiangCopyFrom(meleePvpEquipDetail->wuJiangs), wuJiangs);
                                ZevLoadWuJiangs(summaries, currentWuJiang ? currentWuJiang->name : Text(""));
                                if (UIPageTable* t = pageTable.Get())
                                    t->Check(1, false);
                                // The two side effects play only with more than seven records;
                                // with exactly seven they stay off. OnCloseBtnZevClick uses the
                                // same limit to stop them, so the two numbers have to change
                                // together.
                                if (meleePvpEquipDetail->wuJiangs.Count() > 7)
                                {
                                    if (UI3DFX* fx = leftFx.Get())
                                        fx->Play();
                                    if (UI3DFX* fx = rightFx.Get())
                                        fx->Play();
                                }
                                if (onFinished)
                                    onFinished();
                            });
    ObjectCache* cache = ObjectCache::instance();
    // Without a cache there is nothing to wait for, so the list is filled straight away and
    // onFinished still gets called.
    if (!cache)
    {
        shown();
        return;
    }
    // The group name is copied into a string because the callback below needs it again after this
    // method has returned.
    const std::string group = ZevgroupName().str();
    // The requests are chained: the first names the two row assets, and its callback repeats the
    // request for the same group with no extra names before running shown. The cache is looked up
    // again inside the callback, and if it has gone by then shown runs directly, so the screen is
    // completed on either path.
    cache->CacheAssets(false, group, nullptr,
                       [group, shown]
                       {
                           if (ObjectCache* c = ObjectCache::instance())
                               c->CacheAssets(false, group, nullptr, shown, {});
                           else
                               shown();
                       },
                       {"ui_item_wujiangdetailwujiang", "ui_item_horse"});
}

// The state and both effect handles are copied into the callback instead of capturing this, so the
// callback does not depend on the manager still existing when ZevReturnBack calls it.
void MeleePvpDetailZevUIManager::OnCloseBtnZevClick(const Variant&)
{
    const Ref<ZevMeleePVPEquipInfo> state = meleePvpEquipDetail;
    const Handle<UI3DFX> left = leftFx;
    const Handle<UI3DFX> right = rightFx;
    ZevReturnBack(Handle<GameObject>(gameObject()), 1,
                  [state, left, right]
                  {
                      UIController* controller = UIController::instance();
                      auto* formation = controller
                                            ? dynamic_cast<MeleePvpformationZevUIManager*>(controller->uiManager.Get())
                                            : nullptr;
                      // The refresh applies only if the controller's current manager is the
                      // formation screen. When another screen is current the cast gives null and
                      // nothing more happens.
                      if (!formation || !state)
                          return;
                      if (state->wuJiangs.Count() > 7)
                      {
                          if (UI3DFX* fx = left.Get())
                              fx->Stop();
                          if (UI3DFX* fx = right.Get())
                              fx->Stop();
                      }
                      // Passes on the records this screen has been editing, so the formation shows
                      // the souls and horses as they are now.
                      formation->ZevRefreshFromation(state->wuJiangs);
                  });
}

// Builds a separate summary object for each record and leaves out null records. A null input gives
// an empty list, not a null one, so the result can be counted and walked directly.
List<Ref<WuJiangBase>> MeleePvpDetailZevUIManager::ZevWuJiangCopyFrom(const List<Ref<ZevWuJiang>>& records)
{
    List<Ref<WuJiangBase>> summaries = List<Ref<WuJiangBase>>::New();
    if (records)
        for (const Ref<ZevWuJiang>& r : *records)
            if (r)
            {
                auto s = MakeRef<WuJiangBase>();
                s->CopyFrom(r);
                summaries.Add(s);
            }
    return summaries;
}

// Orders by fight, highest first, then pulls the formation members to the front in formation
// order. With fights A 500, B 900, C 700 and formation C, A the sort gives B, C, A and the result
// is C, A, B.
List<Ref<WuJiangBase>> MeleePvpDetailZevUIManager::ZevSortWuJiangList(List<Ref<WuJiangBase>> summaries,
                                                                      const List<Text>& formationWujiangs)
{
    std::vector<Ref<WuJiangBase>> sorted;
    if (summaries)
        for (const Ref<WuJiangBase>& s : *summaries)
            if (s)
                sorted.push_back(s);
    // A stable sort keeps records of equal fight in their incoming order, so the list does not
    // reshuffle between two openings with the same data.
    std::stable_sort(
        sorted.begin(), sorted.end(),
        ZevSort<Ref<WuJiangBase>>::By([](const Ref<WuJiangBase>& a, const Ref<WuJiangBase>& b)
                                      { return a->fight == b->fight ? 0 : (a->fight > b->fight ? -1 : 1); }));
    List<Ref<WuJiangBase>> result = List<Ref<WuJiangBase>>::New();
    if (formationWujiangs)
        for (const Text& name : *formationWujiangs)
        {
            const auto it = std::find_if(sorted.begin(), sorted.end(),
                                         [&name](const Ref<WuJiangBase>& s) { return s->name == name; });
            // A formation name without a record is passed over and leaves no gap in the result.
            if (it == sorted.end())
                continue;
            result.Add(*it);
            // Removing the placed entry prevents it from being added again by the closing loop, or
            // by a second occurrence of the same name in the formation.
            sorted.erase(it);
        }
    for (const Ref<WuJiangBase>& s : sorted)
        result.Add(s);
    return result;
}

void MeleePvpDetailZevUIManager::ZevLoadWuJiangs(const List<Ref<WuJiangBase>>& summaries, const Text& detailName)
{
    ZevMeleePVPWuJiangDetaiList* l = wuJiangList.Get();
    if (!l)
        return;
    // Index 0 stays in force when detailName matches no summary, so the first row is marked in
    // that case.
    int32_t index = 0;
    for (size_t i = 0; summaries && i < summaries.Count(); ++i)
        if (summaries[i]->name == detailName)
        {
            index = static_cast<int32_t>(i);
            break;
        }
    // The formation names are handed over before UpdateList so that they are already in place
    // while the rows are being built.
    l->WuJiangs = wuJiangs;
    l->UpdateList(summaries, index, false);
    l->Reposition();
}

// Looks the record up by name and calls onFinished before returning, at most once. If no record
// matches, the callback is not called at all and the caller is not told.
void MeleePvpDetailZevUIManager::ZevFindWujiang(const Text& name,
                                                const std::function<void(const Ref<ZevWuJiang>&)>& onFinished)
{
    if (!meleePvpEquipDetail || !meleePvpEquipDetail->wuJiangs)
        return;
    for (const Ref<ZevWuJiang>& r : *meleePvpEquipDetail->wuJiangs)
        if (r && r->name == name)
        {
            if (onFinished)
                onFinished(r);
            return;
        }
}

// The clicked row holds only a summary, so the full record is fetched by name. currentWuJiang then
// refers to the entry in the shared list rather than a copy, which is how later replies merged
// into that list reach it.
void MeleePvpDetailZevUIManager::ZevOnDetail(const Ref<WuJiangBase>& info)
{
    if (!info)
        return;
    ZevFindWujiang(info->name,
                   [this](const Ref<ZevWuJiang>& record)
                   {
                       currentWuJiang = record;
                       ZevLoadDetail(currentWuJiang);
                       // Only the page now on show is reloaded; the other one loads itself when
                       // ZevOnPageChanged reports it.
                       if (pageIndex == 1)
                       {
                           ZevLoadFightSoul();
                           ZevLoadDetailAddVal(currentWuJiang);
                           SortHorseList(meleePvpEquipDetail->horses);
                       }
                       if (pageIndex == 2)
                           ZevLoadHorse();
                       ZevUpdateWuJiangInfo(currentWuJiang->name);
                   });
}

// Rebinds the list row that carries this name to a fresh summary taken from the record, so that
// the row catches up with changes made since the list was built. The rest of the list, with its
// order and scroll position, is not rebuilt.
void MeleePvpDetailZevUIManager::ZevUpdateWuJiangInfo(const Text& wuJiangName)
{
    if (wuJiangName.IsNullOrEmpty())
        return;
    ZevFindWujiang(wuJiangName,
                   [this](const Ref<ZevWuJiang>& record)
                   {
                       ZevMeleePVPWuJiangDetaiList* l = wuJiangList.Get();
                       if (!l)
                           return;
                       auto fresh = MakeRef<WuJiangBase>();
                       fresh->CopyFrom(record);
                       // Rows are compared by the name of their bound value. Rows without the item
                       // component or without a value are skipped.
                       for (const Handle<GameObject>& row : l->ZevItems())
                           if (GameObject* r = row.Get())
                               if (auto* item = r->GetComponent<ZevMeleePVPWuJiangDetailItem>();
                                   item && item->ZevValue() && item->ZevValue()->name == record->name)
                                   l->ZevBindValue(fresh, *r);
                   });
}

// Page 1 shows fight souls and page 2 the horse; any other index is only remembered. pageIndex is
// stored first because ZevOnDetail uses it to decide which page to reload.
void MeleePvpDetailZevUIManager::ZevOnPageChanged(int32_t index, const Handle<GameObject>&)
{
    pageIndex = index;
    if (index == 2)
    {
        // Sorting comes before ZevLoadHorse because the horse tabs are built in the order of this
        // list and do no sorting themselves.
        SortHorseList(meleePvpEquipDetail->horses);
        SetText(interfaceTitle, kit::Loc("yingxiongjiaofengzhanma"));
        ZevLoadHorse();
    }
    else if (index == 1)
    {
        ZevLoadFightSoul();
        SetText(interfaceTitle, kit::Loc("yingxiongjiaofengzhanhun"));
    }
}

// Copies the new values into the existing record instead of replacing the reference. Every holder
// of that record, currentWuJiang included, therefore sees the update without being reassigned. A
// null argument leaves everything as it is, which lets reply handlers pass an absent wuJiang
// straight in.
void MeleePvpDetailZevUIManager::ZevRefreshWuJiang(const Ref<ZevWuJiang>& changed)
{
    if (!changed)
        return;
    Ref<ZevWuJiang> record;
    if (meleePvpEquipDetail && meleePvpEquipDetail->wuJiangs)
        for (const Ref<ZevWuJiang>& r : *meleePvpEquipDetail->wuJiangs)
            if (r && r->name == changed->name)
            {
                record = r;
                break;
            }
    if (currentWuJiang && currentWuJiang != record)
        currentWuJiang->CopyFrom(changed);
    if (record)
        record->CopyFrom(changed);
}

// Fills the attribute panel from one record, which must carry a detail. It does nothing while the
// panel is inactive in the hierarchy, so a hidden panel keeps its old texts until the next load.
// An unbound panel handle does not stop it.
void MeleePvpDetailZevUIManager::ZevLoadDetail(const Ref<ZevWuJiang>& w)
{
    GameObject* panel = detailObj.Get();
    if (!w || (panel && !panel->activeInHierarchy()))
        return;
    const ZevSysInfo* sys = Sys();
    // Without system info both limits are 0. No background stars are then shown, and a wuJiang of
    // level 1 or above is treated as fully grown.
    const int32_t maxLevel = sys ? sys->maxWuJiangLevel : 0;
    const int32_t maxStar = sys ? sys->maxWuJiangStar : 0;
    const ZevWuJiangAttrDetail& d = *w->detail;
    if (ui::Sprite* t = detail_talent.Get())
        t->spriteName = ZevAssetHelper::ZevTalentIcon(w->name).str();
    // At the level cap the experience text is blanked and the bar is full. Below it, 250 of 1000
    // reads "250/1000" and fills the bar to 0.25.
    const bool growing = d.level < maxLevel;
    SetText(detail_exp,
            growing ? std::to_string(w->currentExp) + "/" + std::to_string(w->nextLevelExp) : std::string());
    // The background objects show how many stars are possible and the front ones how many are
    // earned: with a limit of 5 and 3 stars, five backStars and three stars are active. All seven
    // pairs are set each time, so nothing remains from the previous wuJiang.
    for (size_t i = 0; i < 7; ++i)
    {
        SetActive(backStars[i], static_cast<int32_t>(i) < maxStar);
        SetActive(stars[i], static_cast<int32_t>(i) < d.star);
    }
    SetText(detail_level, kit::LocFormat("level", {FormatArg(d.level)}));
    SetText(detail_posL, ActorCell(w->name, "orientation").str());
    // A zero requirement would divide by zero: the bar stays empty.
    SetSlider(
        detail_expSlider,
        growing ? (w->nextLevelExp != 0 ? static_cast<float>(w->currentExp) / static_cast<float>(w->nextLevelExp) : 0.F)
                : 1.F);
    const ZevHttpWrapper* facade = kit::Facade();
    // The fight value is worked out afresh from the facade's source; the number stored in the
    // detail is used only when there is no facade.
    SetText(detail_fight, std::to_string(facade ? w->GetFight(facade->WuJiangSource()) : d.fight));
    SetText(detail_life, std::to_string(d.life));
    SetText(detail_hurt, std::to_string(d.hurt));
    SetText(detail_normalDefense, std::to_string(d.normalDefense));
    SetText(detail_magicDefense, std::to_string(d.magicDefense));
    SetText(detail_hitRate, std::to_string(d.hitRate));
    SetText(detail_dodge, std::to_string(d.dodge));
    SetText(detail_crit, std::to_string(d.crit));
    static const char* const badges[] = {"ui_com_wei1", "ui_com_shu1", "ui_com_wu1", "ui_com_qun1"};
    // county is used directly as an index into the four badges, so values outside 0 to 3 are kept
    // out and leave the sprite unchanged.
    if (ui::Sprite* badge = detail_country.Get(); badge && w->county >= 0 && w->county <= 3)
    {
        badge->spriteName = badges[w->county];
        badge->MakePixelPerfect();
    }
    ZevLoadDetailAddVal(w);
    // The break level is part of the text key: level 2 looks up "breakcolorwhite_2" and puts the
    // title into it. A new break level therefore needs a matching text entry.
    SetText(wuJiangNameLabel, kit::LocFormat("breakcolorwhite_" + std::to_string(w->CurBreakLevel()),
                                             {FormatArg(ActorCell(w->name, "title").str())}));
}

// For positive values, drops the decimals when less than 0.001 remains after the whole part, and
// otherwise prints one decimal: 12.0005 becomes "12" and 12.34 becomes "12.3". The small tolerance
// absorbs float rounding from the summed bonuses.
std::string MeleePvpDetailZevUIManager::ZevPercentText(double percent)
{
    const double whole = std::trunc(percent);
    if (std::abs(percent) - whole < 0.001)
        return std::to_string(static_cast<int64_t>(whole));
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", percent);
    return buffer;
}

// Adds up the soul and horse bonuses of one record and turns them into the texts shown beside the
// attributes. It reads only the record passed in and touches no widget. Soul bonuses for life and
// hurt are percentages while the horse gives flat numbers, so the two are kept apart until they
// are formatted.
ZevMeleeBonusTexts MeleePvpDetailZevUIManager::ZevBonusTexts(const ZevWuJiang& w)
{
    int32_t crit = 0, dodge = 0, hit = 0;
    float lifePercent = 0, hurtPercent = 0;
    if (w.fightSouls)
        for (const Ref<FightSoul>& slot : *w.fightSouls)
        {
            if (!slot || !slot->soulItem)
                continue;
            const FightSoulItem& s = *slot->soulItem;
            const float v = s.addVal;
            // The soul type picks the attribute that its addVal counts towards. Types without a
            // case, such as 6, add nothing.
            switch (s.type)
            {
            case 1:
            case 10:
                // Fractions are cut off for each soul before adding, so 3.7 and 2.6 give 3 + 2 =
                // 5, not 6. Dodge and hit are handled in the same way.
                crit += static_cast<int32_t>(v);
                break;
            case 2:
                lifePercent += v;
                break;
            case 3:
            case 7:
                dodge += static_cast<int32_t>(v);
                break;
            case 4:
                // Type 4 keeps its fraction, whereas type 9 below is cut to a whole percent first:
                // 4.5 counts as 4.5 here and as 4 there.
                hurtPercent += v;
                break;
            case 5:
            case 8:
                hit += static_cast<int32_t>(v);
                break;
            case 9:
                hurtPercent += static_cast<float>(static_cast<int32_t>(v));
                break;
            case 11:
                // Type 11 counts towards life only with subType 0; its other subtypes leave the
                // totals unchanged.
                if (s.subType == 0)
                    lifePercent += static_cast<float>(static_cast<int32_t>(v));
                break;
            default:
                break;
            }
        }
    int32_t horseLife = 0, horseHurt = 0, horseCrit = 0;
    if (w.horse && !w.horse->isEmpty())
    {
        horseLife = w.horse->life;
        horseCrit = w.horse->crit;
        // A horse has two hurt values, and the rider's hurtType decides which one counts: 0 takes
        // phyHurt, anything else magHurt.
        horseHurt = w.hurtType != 0 ? w.horse->magHurt : w.horse->phyHurt;
    }
    // Shows only the parts that exist. A percentage of 5.5 with a flat 120 gives "+5.5%" and
    // "+120" on two lines, a flat 0 leaves just "+5.5%", and if both are zero the text is empty.
    auto pair = [](float percent, int32_t flat)
    {
        const bool hasPercent = std::abs(percent) > 0.001F;
        const std::string p = ZevPercentText(percent);
        if (flat >= 1 && hasPercent)
            return Text(Format("+{0}%\n+{1}", {FormatArg(p), FormatArg(flat)}));
        if (hasPercent)
            return Text(Format("+{0}%", {FormatArg(p)}));
        if (flat >= 1)
            return Text(Format("+{0}", {FormatArg(flat)}));
        return Text("");
    };
    // Values below 1 give an empty text, so an attribute without a bonus shows nothing rather than
    // "+0".
    auto plus = [](int32_t v) { return v >= 1 ? Text("+" + std::to_string(v)) : Text(""); };
    ZevMeleeBonusTexts texts;
    texts.life = pair(lifePercent, horseLife);
    texts.hurt = pair(hurtPercent, horseHurt);
    texts.crit = plus(crit + horseCrit);
    texts.dodge = plus(dodge);
    texts.hit = plus(hit);
    return texts;
}

// All seven labels are blanked before anything else, so a null record or a missing bonus cannot
// leave the previous wuJiang's numbers standing. The two defense labels stay blank afterwards, as
// ZevBonusTexts produces no text for them.
void MeleePvpDetailZevUIManager::ZevLoadDetailAddVal(const Ref<ZevWuJiang>& w)
{
    for (const Handle<ui::Label>* l :
         {&lifeAdd, &hurtAdd, &hitAdd, &dodgeAdd, &critAdd, &normalDefenseAdd, &magicDefenseAdd})
        SetText(*l, std::string());
    if (!w)
        return;
    const ZevMeleeBonusTexts texts = ZevBonusTexts(*w);
    SetText(lifeAdd, texts.life.str());
    SetText(hurtAdd, texts.hurt.str());
    SetText(critAdd, texts.crit.str());
    SetText(dodgeAdd, texts.dodge.str());
    SetText(hitAdd, texts.hit.str());
}

// Gives the player level configured for a soul slot. Without system info, or for a slot outside 0
// to 4, the result is 0.
int32_t MeleePvpDetailZevUIManager::SysLevel(int32_t slot) const
{
    const ZevSysInfo* sys = Sys();
    if (!sys)
        return 0;
    const int32_t levels[] = {sys->fightSoul0Level, sys->fightSoul1Level, sys->fightSoul2Level, sys->fightSoul3Level,
                              sys->fightSoul4Level};
    return slot >= 0 && slot < 5 ? levels[slot] : 0;
}

// Finds a slot by its stored pos, not by its place in the list, since the list may be shorter than
// five or in another order. An empty reference means that no entry has that pos.
Ref<FightSoul> MeleePvpDetailZevUIManager::ZevfindFightSoul(const List<Ref<FightSoul>>& fightSouls, int32_t slot)
{
    if (fightSouls)
        for (const Ref<FightSoul>& s : *fightSouls)
            if (s && s->pos == slot)
                return s;
    return {};
}

// Binds all five cells on each call. A slot without a soul is bound to an empty reference, which
// clears a soul that was shown there before.
void MeleePvpDetailZevUIManager::ZevLoadFightSoul()
{
    if (!currentWuJiang)
        return;
    for (int32_t i = 0; i < 5 && i < static_cast<int32_t>(fightSoulItems.size()); ++i)
        if (ZevFightSoulScriptItem* cell = fightSoulItems[static_cast<size_t>(i)].Get())
            cell->ZevBindValue(Weak(*this, &MeleePvpDetailZevUIManager::DoFightSoulClick),
                               ZevfindFightSoul(currentWuJiang->fightSouls, i), i, SysLevel(i));
    checkEquipSoulBtnOneStatus();
}

// Five entries switch the button to its unload text, any other count to the equip text.
// OnquickEquipSoulBtnZevClick makes its choice by the same count, so label and action must be
// changed together.
void MeleePvpDetailZevUIManager::checkEquipSoulBtnOneStatus()
{
    if (!currentWuJiang)
        return;
    SetText(quickchangesoulBtnL,
            kit::Loc(currentWuJiang->fightSouls.Count() == 5 ? "fightsoul_yijianunload" : "fightsoul_yijianequip"));
}

// Below the required level the click only brings up a message, and neither the panel nor pos
// changes.
void MeleePvpDetailZevUIManager::DoFightSoulClick(const Ref<FightSoul>&, int32_t slot, int32_t unLockLevel)
{
    if (PlayerLevel() < unLockLevel)
    {
        kit::ToastText(kit::LocFormat("UnLockLevel", {FormatArg(unLockLevel)}));
        return;
    }
    SetActive(equipSoulObj, true);
    // The slot has to be stored before the loading starts, because both methods in the callback
    // read pos, and the callback may run immediately.
    pos = slot;
    auto loaded = WhileAlive(*this,
                             [this]
                             {
                                 LoadSoulDetail();
                                 LoadFightSoulItems();
                             });
    if (ObjectCache* cache = ObjectCache::instance())
        cache->CacheAssets(false, ZevgroupName().str(), nullptr, std::move(loaded), {"ui_item_fightsoul"});
    else
        loaded();
}

// Draws the soul in slot pos, reading it afresh from currentWuJiang, so it can be called again
// after any merge. Both an absent entry and an entry without a soulItem count as empty.
void MeleePvpDetailZevUIManager::LoadSoulDetail()
{
    SetText(equipBtnTitle, kit::Loc("FightSoul_unload"));
    SetText(tip, std::string());
    const Ref<FightSoul> s = currentWuJiang ? ZevfindFightSoul(currentWuJiang->fightSouls, pos) : Ref<FightSoul>();
    const bool filled = s && s->soulItem;
    // The soul widgets are switched as a group, so going from a filled slot to an empty one hides
    // the old values, and going back shows them again.
    for (const Handle<GameObject>& o : {attr})
        SetActive(o, filled);
    SetActive(fightSoulIcon, filled);
    SetActive(level1, filled);
    SetActive(level2, filled);
    SetActive(exp, filled);
    SetActive(expVal, filled);
    SetActive(addVal, filled);
    SetActive(pinZhi, filled);
    // An empty slot gets the frame for star 0 and a placeholder title. The title's colour is set
    // here as well, because the filled branch below gives the same label a colour that depends on
    // the soul type.
    if (!filled)
    {
        if (ui::Sprite* f = frame.Get())
            f->spriteName = ZevFightSoulHelper::ZevfightSoulFrameSpriteName(0).str();
        SetText(title, "[e52c2c]" + kit::Loc("fightsoul_0_0") + "[-]");
        if (ui::Label* t = title.Get())
            t->color = ui::Color{0.8862745F, 0.7882353F, 0.7176471F, 1.F};
        return;
    }
    const FightSoulItem& item = *s->soulItem;
    const ZevSysInfo* sys = Sys();
    // At the maximum level the bar is full and the count is blank. Otherwise 30 of 120 fills the
    // bar to 0.25, and a needExp of 0 leaves it empty rather than dividing by it.
    if (sys && item.level == sys->fightSoulMaxLevel)
    {
        SetSlider(exp, 1);
        SetText(expVal, std::string());
    }
    else
    {
        SetSlider(exp, s->needExp != 0 ? static_cast<float>(s->curExp) / static_cast<float>(s->needExp) : 0.F);
        SetText(expVal, std::to_string(s->curExp) + "/" + std::to_string(s->needExp));
    }
    SetText(level1, std::to_string(item.level));
    SetText(level2, ZevStarHelper::ZevLevelFormat(item.level).str());
    LoadFightSoulTitle(addVal, item);
    if (ui::Sprite* f = frame.Get())
        f->spriteName = ZevFightSoulHelper::ZevfightSoulFrameSpriteName(item.star).str();
    ZevFightSoulHelper::BindIconSprite(fightSoulIcon.Get(), item.type, item.star, item.subType, false);
    // The text key combines type and subtype: type 2 with subtype 0 looks up "fightsoul_2_0". The
    // quality text below is keyed by star in the same manner.
    SetText(title, kit::Loc("fightsoul_" + std::to_string(item.type) + "_" + std::to_string(item.subType)));
    if (ui::Label* t = title.Get())
        t->color = ZevFightSoulHelper::ZevTypeColor(item.type, false);
    SetText(pinZhi, kit::Loc("fightsoulpinzhi_" + std::to_string(item.star)));
    if (ui::Label* p = pinZhi.Get())
        p->color = ZevFightSoulHelper::ZevStarColor(item.star, true);
}

void MeleePvpDetailZevUIManager::LoadFightSoulTitle(const Handle<ui::Label>& label, const FightSoulItem& soul)
{
    SetText(label, FightSoulValueText(soul, 6).str());
}

// The offer depends on the slot. For a bag of a (type 1), b (type 6, count 0), c (type 6, count 3)
// and d (type 2), a filled slot lists a, c, d, while an empty one lists d, a: reversed and without
// type 6. Each call makes new row objects, so ticks from an earlier list are not carried over.
List<Ref<ZevCheckedFightSoulItem>> MeleePvpDetailZevUIManager::ZevSoulRows(const List<Ref<FightSoulItem>>& bag,
                                                                           bool slotFilled)
{
    List<Ref<ZevCheckedFightSoulItem>> rows = List<Ref<ZevCheckedFightSoulItem>>::New();
    if (!bag)
        return rows;
    auto add = [&rows](const Ref<FightSoulItem>& soul)
    {
        auto row = MakeRef<ZevCheckedFightSoulItem>();
        row->soulItem = soul;
        rows.Add(row);
    };
    if (slotFilled)
    {
        for (const Ref<FightSoulItem>& soul : *bag)
            if (soul && !(soul->type == 6 && soul->count < 1))
                add(soul);
    }
    else
    {
        for (auto it = bag->rbegin(); it != bag->rend(); ++it)
            if (*it && (*it)->type != 6)
                add(*it);
    }
    return rows;
}

// Tells whether a soul of this type already sits in another slot. The slot given as except is
// ignored, which lets a soul be swapped for one of its own type; passing -1 excludes none of the
// slots 0 to 4.
bool MeleePvpDetailZevUIManager::ZevHasSoulType(const ZevWuJiang& w, int32_t type, int32_t except)
{
    if (w.fightSouls)
        for (const Ref<FightSoul>& s : *w.fightSouls)
            if (s && s->pos != except && s->soulItem && s->soulItem->type == type)
                return true;
    return false;
}

// Resets the button to match a list with nothing ticked: a filled slot can be unloaded at once,
// while an empty one has nothing to equip, so the button stays disabled until DoItemClick ticks a
// row.
void MeleePvpDetailZevUIManager::LoadFightSoulItems()
{
    const bool filled = currentWuJiang && ZevfindFightSoul(currentWuJiang->fightSouls, pos);
    SetButton(equipBtn, filled);
    SetText(equipBtnTitle, kit::Loc(filled ? "FightSoul_unload" : "FightSoul_equip"));
    if (ZevFightSoulList* l = soulList.Get())
    {
        l->UpdateList(ZevSoulRows(meleePvpEquipDetail->soulItems, filled), 0, false);
        l->Reposition();
    }
}

// Falls back to a new empty list when the widget or its data is missing, so callers can loop over
// the result without a null test.
List<Ref<ZevCheckedFightSoulItem>> MeleePvpDetailZevUIManager::SoulData() const
{
    const ZevFightSoulList* l = soulList.Get();
    return l && l->ZevData() ? l->ZevData() : List<Ref<ZevCheckedFightSoulItem>>::New();
}

// Keeps at most one row ticked: the others are cleared first, then the clicked one is toggled, so
// a second click on it removes the tick. The rows are redrawn only after all flags are set, and
// the button is updated last because it depends on the tick.
void MeleePvpDetailZevUIManager::DoItemClick(const Ref<ZevCheckedFightSoulItem>& item)
{
    if (!item || !item->soulItem)
        return;
    const auto souls = SoulData();
    for (const Ref<ZevCheckedFightSoulItem>& row : *souls)
        if (row && row != item)
            row->isChecked = false;
    item->isChecked = !item->isChecked;
    if (ZevFightSoulList* l = soulList.Get())
        l->ZevRefresh();
    CheckFightSoulBtnStatus(item);
}

void MeleePvpDetailZevUIManager::CheckFightSoulBtnStatus(const Ref<ZevCheckedFightSoulItem>& item)
{
    SetText(tip, std::string());
    if (!currentWuJiang || !item || !item->soulItem)
        return;
    const bool filled = static_cast<bool>(ZevfindFightSoul(currentWuJiang->fightSouls, pos));
    // With a filled slot, no tick means unload and a tick means change. A change is refused if a
    // different slot already holds the same type; the soul in pos itself does not count, since it
    // is the one being replaced.
    if (filled)
    {
        if (!item->isChecked)
        {
            SetText(equipBtnTitle, kit::Loc("FightSoul_unload"));
            SetButton(equipBtn, true);
            return;
        }
        SetText(equipBtnTitle, kit::Loc("FightSoul_Change"));
        const bool clash = ZevHasSoulType(*currentWuJiang, item->soulItem->type, pos);
        if (clash)
            SetText(tip, kit::Loc("fightsoul_existtype"));
        SetButton(equipBtn, !clash);
        return;
    }
    const bool clash = ZevHasSoulType(*currentWuJiang, item->soulItem->type, -1);
    if (clash)
        SetText(tip, kit::Loc("fightsoul_existtypeequip"));
    SetText(equipBtnTitle, kit::Loc("FightSoul_equip"));
    // An empty slot needs both a ticked row and a type that is not yet worn. Removing the tick
    // disables the button again, as there is nothing to unload.
    SetButton(equipBtn, !clash && item->isChecked);
}

// One button serves both requests, and the ticked row decides which is sent. With no row ticked
// soulId stays at 0, below the test of 1, and the slot is unloaded; otherwise that soul goes into
// slot pos.
void MeleePvpDetailZevUIManager::OnEquipSoulBtnZevClick(const Variant&)
{
    if (!currentWuJiang)
        return;
    int32_t soulId = 0;
    const auto souls = SoulData();
    for (const Ref<ZevCheckedFightSoulItem>& row : *souls)
        if (row && row->isChecked && row->soulItem)
        {
            soulId = row->soulItem->id;
            break;
        }
    if (soulId < 1)
    {
        UnloadFightSoul(currentWuJiang->name, pos,
                        WhileAlive(*this,
                                   [this](bool success)
                                   {
                                       // OnSoulChanged passes failures on as false, which is what
                                       // brings up this message.
                                       if (!success)
                                       {
                                           kit::Toast("FightSoul_unloadFail");
                                           return;
                                       }
                                       LoadSoulDetail();
                                       LoadFightSoulItems();
                                       // The slot is empty after unloading and the new list has no
                                       // choice made yet, so the button is turned off until a row
                                       // is ticked.
                                       SetButton(equipBtn, false);
                                   }),
                        nullptr);
        return;
    }
    EquipFightSoul(currentWuJiang->name, pos, soulId,
                   WhileAlive(*this,
                              [this](bool)
                              {
                                  LoadSoulDetail();
                                  LoadFightSoulItems();
                              }),
                   nullptr);
}

// Brings the stored data up to date first and redraws afterwards, since the load methods read only
// the stored records. A reply without soulItems keeps the present bag. The reply itself must not
// be null; both callers test that beforehand.
void MeleePvpDetailZevUIManager::MergeSoulReply(const Ref<ZevMeleePVPRefreshWuJiangResp>& reply)
{
    ZevRefreshWuJiang(reply->wuJiang);
    if (reply->soulItems)
        meleePvpEquipDetail->soulItems = reply->soulItems;
    ZevLoadDetail(currentWuJiang);
    ZevLoadDetailAddVal(currentWuJiang);
    ZevLoadFightSoul();
}

void MeleePvpDetailZevUIManager::EquipFightSoul(const Text& wuJiang, int32_t slot, int32_t soulId,
                                                std::function<void(bool)> onFinished, Action onError)
{
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    ZevMeleePVPEquipFightSoul(*facade, wuJiang, slot, soulId,
                              WhileAlive(*this, [this, onFinished](const Ref<ZevMeleePVPRefreshWuJiangResp>& reply)
                                         { OnSoulChanged(reply, onFinished); }),
                              std::move(onError));
}

void MeleePvpDetailZevUIManager::UnloadFightSoul(const Text& wuJiang, int32_t slot,
                                                 std::function<void(bool)> onFinished, Action onError)
{
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    ZevMeleePVPUnloadFightSoul(*facade, wuJiang, slot,
                               WhileAlive(*this, [this, onFinished](const Ref<ZevMeleePVPRefreshWuJiangResp>& reply)
                                          { OnSoulChanged(reply, onFinished); }),
                               std::move(onError));
}

// Handles the reply for a single slot. Success merges the data and redraws the soul panel before
// onFinished runs, so the callback already sees the new state. Failure changes nothing but still
// reports false, and a null reply ends without calling onFinished.
void MeleePvpDetailZevUIManager::OnSoulChanged(const Ref<ZevMeleePVPRefreshWuJiangResp>& reply,
                                               const std::function<void(bool)>& onFinished)
{
    if (!reply)
        return;
    if (reply->success)
    {
        MergeSoulReply(reply);
        LoadSoulDetail();
        LoadFightSoulItems();
    }
    if (onFinished)
        onFinished(reply->success);
}

// Handles the reply for all slots at once. Unlike OnSoulChanged it reports success only: on
// failure onFinished is not called, so a caller cannot wait for it to learn of one. The
// single-slot panel is not redrawn here.
void MeleePvpDetailZevUIManager::OnAllSoulsChanged(const Ref<ZevMeleePVPRefreshWuJiangResp>& reply,
                                                   const std::function<void(bool)>& onFinished)
{
    if (!reply || !reply->success)
        return;
    MergeSoulReply(reply);
    if (onFinished)
        onFinished(true);
}

void MeleePvpDetailZevUIManager::OnquickEquipSoulBtnZevClick(const Variant&)
{
    if (!currentWuJiang)
        return;
    auto done = WhileAlive(*this,
                           [this](bool success)
                           {
                               if (success)
                                   ZevDoOnUpdate();
                           });
    // All five slots taken means empty them, anything less means fill them: with four entries the
    // request is still to equip.
    if (currentWuJiang->fightSouls.Count() == 5)
        unloadFightSoulOne(currentWuJiang->name, done, nullptr);
    else
        equipFightSoulOne(currentWuJiang->name, done, nullptr);
}

void MeleePvpDetailZevUIManager::equipFightSoulOne(const Text& wuJiang, std::function<void(bool)> onFinished,
                                                   Action onError)
{
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    ZevMeleePVPEquipFightSoulOne(*facade, wuJiang,
                                 WhileAlive(*this, [this, onFinished](const Ref<ZevMeleePVPRefreshWuJiangResp>& reply)
                                            { OnAllSoulsChanged(reply, onFinished); }),
                                 std::move(onError));
}

void MeleePvpDetailZevUIManager::unloadFightSoulOne(const Text& wuJiang, std::function<void(bool)> onFinished,
                                                    Action onError)
{
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    ZevMeleePVPUnloadFightSoulOne(*facade, wuJiang,
                                  WhileAlive(*this, [this, onFinished](const Ref<ZevMeleePVPRefreshWuJiangResp>& reply)
                                             { OnAllSoulsChanged(reply, onFinished); }),
                                  std::move(onError));
}

// Redraws the slots, the attributes and the bonus texts from what is already stored; no request is
// sent.
void MeleePvpDetailZevUIManager::ZevDoOnUpdate()
{
    ZevLoadFightSoul();
    ZevLoadDetail(currentWuJiang);
    ZevLoadDetailAddVal(currentWuJiang);
}

// Only hides the panel. pos keeps the last slot, and the next successful DoFightSoulClick
// overwrites it. OnsoulStretchZevClick closes the panel in the same way.
void MeleePvpDetailZevUIManager::OnsoulCloseBtnZevClick(const Variant&)
{
    SetActive(equipSoulObj, false);
}

void MeleePvpDetailZevUIManager::OnsoulStretchZevClick(const Variant&)
{
    SetActive(equipSoulObj, false);
}

// Sorts the caller's own list in place by level and then by star, highest first. Level 10 star 3,
// level 12 star 1 and level 10 star 5 come out as 12/1, 10/5, 10/3. Horses equal in both keep
// their order.
void MeleePvpDetailZevUIManager::SortHorseList(List<Ref<ZevHorseBase>>& horses)
{
    if (!horses)
        return;
    std::stable_sort(
        horses->begin(), horses->end(),
        ZevSort<Ref<ZevHorseBase>>::By([](const Ref<ZevHorseBase>& a, const Ref<ZevHorseBase>& b)
                                       { return a->level == b->level ? 0 : (a->level > b->level ? -1 : 1); },
                                       [](const Ref<ZevHorseBase>& a, const Ref<ZevHorseBase>& b)
                                       { return a->star == b->star ? 0 : (a->star > b->star ? -1 : 1); }));
}

// Splits the horses into three tabs: 1 holds those without an owner, 2 those owned by another
// wuJiang, and 0 both kinds. For rider A, with h1 free, h2 owned by B and h3 owned by A, tab 0
// gets h1 and h2, tab 1 gets h1, and tab 2 gets h2. The rider's own horse appears in none of them.
std::map<int32_t, List<Ref<ZevHorseItemVal>>>
MeleePvpDetailZevUIManager::ZevHorseTabs(const List<Ref<ZevHorseBase>>& horses, const Text& rider)
{
    std::map<int32_t, List<Ref<ZevHorseItemVal>>> tabs;
    // All three tabs exist even when they are empty, so OnHorsePageChange finds an entry for them
    // and clears the list instead of leaving old rows.
    for (const int32_t tab : {0, 2, 1})
        tabs[tab] = List<Ref<ZevHorseItemVal>>::New();
    if (!horses)
        return tabs;
    for (const Ref<ZevHorseBase>& horse : *horses)
    {
        if (!horse)
            continue;
        auto row = MakeRef<ZevHorseItemVal>();
        // The horse is copied into the row, while the row object itself is shared between tab 0
        // and its second tab. A tick set in one tab is therefore set in the other as well.
        row->horse->CopyFrom(horse);
        if (horse->owner.IsNullOrEmpty())
        {
            tabs[1].Add(row);
            tabs[0].Add(row);
        }
        else if (horse->owner != rider)
        {
            tabs[2].Add(row);
            tabs[0].Add(row);
        }
    }
    return tabs;
}

// A horse object that reports itself empty counts as no horse, so testing the reference alone is
// not enough.
bool MeleePvpDetailZevUIManager::HasHorse() const
{
    return currentWuJiang && currentWuJiang->horse && !currentWuJiang->horse->isEmpty();
}

void MeleePvpDetailZevUIManager::ZevLoadHorse(bool refreshStatus, bool aniAptitude)
{
    if (!HasHorse())
        ZevdoLoadEmptyHorse();
    else
        ZevdoLoadHorse(refreshStatus, aniAptitude);
}

// Requires HasHorse to be true, because the horse is dereferenced at once; ZevLoadHorse makes that
// check.
void MeleePvpDetailZevUIManager::ZevdoLoadHorse(bool, bool)
{
    const ZevHorseDetailPB& h = *currentWuJiang->horse;
    SetText(horseNameL, HorseNameText(h.horseName, h.star, h.isAwake));
    const Text table("horse");
    ZevAtlasHelper::ZevBindSprite(horseicon.Get(),
                                  ResTableFullNameWrapper::GetItem(table, h.horseName, Text("atlasName")),
                                  ResTableFullNameWrapper::GetItem(table, h.horseName, Text("icon")), true);
    ZevStarHelper::ZevBindItemFrame(horseframe.Get(), h.star, true);
    if (GameObject* root = horseStarRootObj.Get())
    {
        // Break level 0 already shows one star, hence the + 1. The count is split into tens and
        // units with separate symbols: break level 12 gives 13, so one symbol for ten and three
        // for the units, the units starting at x = (1 - 1) * 20 + 15 = 15, just past the tens.
        const int32_t n = h.breakLevel + 1;
        ui::Label* name = horseNameL.Get();
        const int32_t depth = name ? name->depth : 0;
        // The old stars are cleared before the two groups are added; otherwise those of the
        // previous horse would stay under the same root.
        ZevStarHelper::ZevClearStar(root);
        const int32_t tens = n / 10;
        ZevStarHelper::ZevShowStar(root, tens, depth, {0, 0, 0}, {20, 0, 0}, 20, false, false);
        ZevStarHelper::ZevShowStar(root, n % 10, depth, {static_cast<float>((tens - 1) * 20 + 15), 0, 0}, {12, 0, 0},
                                   12, false, true);
    }
    SetText(horseLevelL, std::to_string(h.level));
    // Switches the label back on, since ZevdoLoadEmptyHorse turns it off.
    SetActive(horseExpL, true);
    SetText(horseExpL, std::to_string(h.curExp) + "/" + std::to_string(h.nextExp));
    SetSlider(horse_expSlider, h.nextExp != 0 ? static_cast<float>(h.curExp) / static_cast<float>(h.nextExp) : 0.F);
    SetText(horseLifeL, std::to_string(h.life));
    SetText(horsePhyHurtL, std::to_string(h.phyHurt));
    SetText(horseMagHurtL, std::to_string(h.magHurt));
    SetText(horseCritL, std::to_string(h.crit));
    // The list is rebuilt before the button is checked, because the check counts ticked rows in
    // the list's data.
    ZevloadHorseReplace();
    ZevCheckHoesEquipBtnStatus();
}

// Resets the same widgets that ZevdoLoadHorse fills, so no value of the previous horse remains,
// and ends with the same two steps so that a wuJiang without a horse can still be given one.
void MeleePvpDetailZevUIManager::ZevdoLoadEmptyHorse()
{
    SetText(horseNameL, kit::Loc("horse_None"));
    ZevStarHelper::ZevBindItemFrame(horseframe.Get(), -1, true);
    ZevStarHelper::ZevClearStar(horseStarRootObj.Get());
    SetText(horseLevelL, std::string());
    SetActive(horseExpL, false);
    SetSlider(horse_expSlider, 0);
    for (const Handle<ui::Label>* l : {&horseLifeL, &horsePhyHurtL, &horseMagHurtL, &horseCritL})
        SetText(*l, "0");
    ZevloadHorseReplace();
    ZevCheckHoesEquipBtnStatus();
}

// Rebuilds all three tabs with fresh, separate rows and shows the tab that was open before. With a
// page table, selecting the tab is left to Check, whose callback leads to OnHorsePageChange;
// without one, that method is called directly.
void MeleePvpDetailZevUIManager::ZevloadHorseReplace()
{
    horsePackageCache = ZevHorseTabs(meleePvpEquipDetail->horses, currentWuJiang ? currentWuJiang->name : Text(""));
    if (UIPageTable* t = horsePage.Get())
        t->Check(curHorseTabIndex, true);
    else
        OnHorsePageChange(curHorseTabIndex, {});
}

void MeleePvpDetailZevUIManager::OnHorsePageChange(int32_t index, const Handle<GameObject>&)
{
    // The tab is remembered before the early return, so the next ZevloadHorseReplace opens it even
    // if nothing could be shown now.
    curHorseTabIndex = index;
    ZevHorseList* l = horseList.Get();
    const auto it = horsePackageCache.find(index);
    if (!l || it == horsePackageCache.end())
        return;
    l->UpdateList(it->second, 0, false);
    l->Reposition();
}

List<Ref<ZevHorseItemVal>> MeleePvpDetailZevUIManager::HorseData() const
{
    const ZevHorseList* l = horseList.Get();
    return l && l->ZevData() ? l->ZevData() : List<Ref<ZevHorseItemVal>>::New();
}

// Works like the soul list: one tick at most, and a second click removes it. Rows without a horse
// name are not selectable.
void MeleePvpDetailZevUIManager::OnHorseZevClick(const Ref<ZevHorseItemVal>& row)
{
    if (!row || !row->horse || row->horse->horseName.IsNullOrEmpty())
        return;
    const auto horseRows = HorseData();
    for (const Ref<ZevHorseItemVal>& other : *horseRows)
        if (other && other != row)
            other->isChecked = false;
    row->isChecked = !row->isChecked;
    if (ZevHorseList* l = horseList.Get())
        l->ZevRefresh();
    ZevCheckHoesEquipBtnStatus();
}

// Counts only rows with a named horse, the same condition that the click handler and the equip
// button apply, so the three agree on what is selected.
int32_t MeleePvpDetailZevUIManager::CheckedHorses() const
{
    int32_t k = 0;
    const auto horseRows = HorseData();
    for (const Ref<ZevHorseItemVal>& row : *horseRows)
        if (row && row->horse && !row->horse->horseName.IsNullOrEmpty() && row->isChecked)
            ++k;
    return k;
}

// This test and the two after it exclude each other. One ticked row means equip without a horse
// and change with one; no ticked row with a horse means unload. With no tick and no horse all
// three are false.
bool MeleePvpDetailZevUIManager::ZevcanEquipHorse() const
{
    return CheckedHorses() == 1 && !HasHorse();
}

bool MeleePvpDetailZevUIManager::ZevcanChangeHorse() const
{
    return CheckedHorses() == 1 && HasHorse();
}

bool MeleePvpDetailZevUIManager::ZevcanUnloadHorse() const
{
    return CheckedHorses() == 0 && HasHorse();
}

// The button is enabled first, because an earlier call may have turned it off, and is disabled
// again if none of the three actions applies. In that last case the label keeps its previous text.
void MeleePvpDetailZevUIManager::ZevCheckHoesEquipBtnStatus()
{
    if (GameObject* b = equiphorseBtn.Get())
        ZevButtonHelper::ZevSetButtonEnabledOrange(b, true, false);
    if (ZevcanChangeHorse())
        SetText(changeHorseBtnL, kit::Loc("Equip_Change"));
    else if (ZevcanUnloadHorse())
        SetText(changeHorseBtnL, kit::Loc("Equip_Unload"));
    else if (ZevcanEquipHorse())
        SetText(changeHorseBtnL, kit::Loc("Equip_Dress"));
    else
        SetButton(equiphorseBtn, false);
}

void MeleePvpDetailZevUIManager::OnequiphorseBtnZevClick(const Variant&)
{
    if (!currentWuJiang)
        return;
    Ref<ZevHorseItemVal> chosen;
    const auto horseRows = HorseData();
    for (const Ref<ZevHorseItemVal>& row : *horseRows)
        if (row && row->horse && !row->horse->horseName.IsNullOrEmpty() && row->isChecked)
        {
            chosen = row;
            break;
        }
    // Nothing ticked can only mean unload, which sends 0 in place of a horse id. With a ticked
    // row, HasHorse alone separates equip from change, so a click sends at most one request.
    if (!chosen)
    {
        if (ZevcanUnloadHorse())
            SendHorse(MeleeHorseChange::Unload, 0);
    }
    else if (ZevcanEquipHorse())
        SendHorse(MeleeHorseChange::Equip, chosen->horse->horseId);
    else if (ZevcanChangeHorse())
        SendHorse(MeleeHorseChange::Change, chosen->horse->horseId);
    ZevCheckHoesEquipBtnStatus();
}

// Needs currentWuJiang to be set; the click handler checks it before calling. A null reply is
// dropped and the screen keeps its present state.
void MeleePvpDetailZevUIManager::SendHorse(MeleeHorseChange change, int32_t horseId)
{
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    auto done = WhileAlive(*this,
                           [this](const Ref<ZevMeleePVPRefreshWuJiangResp>& reply)
                           {
                               if (reply)
                                   MergeHorseReply(reply);
                           });
    ZevMeleePVPHorse(*facade, change, currentWuJiang->name, horseId, std::move(done), nullptr);
}

// Merges the horses and the records first and redraws last. Replies without a horse list keep the
// present one, and the records are updated in place, so currentWuJiang stays the same object.
void MeleePvpDetailZevUIManager::MergeHorseReply(const Ref<ZevMeleePVPRefreshWuJiangResp>& reply)
{
    // The reply carries the server's state whatever its outcome.
    if (reply->horses)
        meleePvpEquipDetail->horses = reply->horses;
    ZevRefreshWuJiang(reply->wuJiang);
    // One request can change a second record too. It is matched by name and overwritten in place,
    // so the list and the formation screen work with its new values.
    if (reply->anotherWuJiang && meleePvpEquipDetail->wuJiangs)
        for (const Ref<ZevWuJiang>& r : *meleePvpEquipDetail->wuJiangs)
            if (r && r->name == reply->anotherWuJiang->name)
            {
                r->CopyFrom(reply->anotherWuJiang);
                break;
            }
    // The list may have just been replaced by the one in the reply, so it is sorted again before
    // ZevLoadHorse builds the tabs from it.
    SortHorseList(meleePvpEquipDetail->horses);
    ZevLoadDetail(currentWuJiang);
    ZevLoadHorse();
}

// Makes the button handlers reachable by name. The strings have to match the names used on the UI
// side, so renaming a method does not by itself allow its string to change. Row clicks and page
// switches are not listed, as ZevInitOther connects them in code.
ZEV_REGISTER_TYPE(MeleePvpDetailZevUIManager)
    .Base<UIManager>()
    .Handler("OnCloseBtnZevClick", &MeleePvpDetailZevUIManager::OnCloseBtnZevClick)
    .Handler("OnEquipSoulBtnZevClick", &MeleePvpDetailZevUIManager::OnEquipSoulBtnZevClick)
    .Handler("OnquickEquipSoulBtnZevClick", &MeleePvpDetailZevUIManager::OnquickEquipSoulBtnZevClick)
    .Handler("OnsoulCloseBtnZevClick", &MeleePvpDetailZevUIManager::OnsoulCloseBtnZevClick)
    .Handler("OnsoulStretchZevClick", &MeleePvpDetailZevUIManager::OnsoulStretchZevClick)
    .Handler("OnequiphorseBtnZevClick", &MeleePvpDetailZevUIManager::OnequiphorseBtnZevClick);
} // namespace zev

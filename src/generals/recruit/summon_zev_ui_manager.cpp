/*
 * Runs the summon window: it asks for the owned generals, builds the full roster, filters it by
 * country tab and shows the detail of the selected one. ZevDoInitShow requests the data and loads
 * the assets before it fills anything. From then on a tab change goes through ZevUpdateWuJiangList
 * to SelectIn and on to ZevLoadWuJiangDetail. After a summon, ZevDoUpdateValue repeats that path
 * with the model reload switched off. The members wujiangs, wuJCache and curPosWuJiangs hold the
 * roster, its country groups and the open tab, and must be renewed in that order.
 */
#include "generals/recruit/summon_zev_ui_manager.h"

#include "api/generals/recruit_api.h"
#include "api/zev_http_wrapper.h"
#include "boot/gen_sdk_helper.h"
#include "city/city_hooks.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/res_table_container.h"
#include "generals/cards/page_widgets.h"
#include "generals/recruit/summon_roster.h"
#include "generals/recruit/summon_wu_jiang_list.h"
#include "generals/skills/zev_summon_skill_prop.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/sys_info.h"
#include "resources/object_cache.h"
#include "resources/zev_asset_helper.h"
#include "ui/controls/ui_page_table.h"
#include "ui/items/zev_button_helper.h"
#include "ui/popups/zev_show_wujiang_item.h"
#include "ui/template_containers.h"
#include "ui/ui3d/zev_ui3d_helper.h"
#include "ui/widget_setters.h"

namespace zev
{
namespace
{
using SummonWindow = summonZevUIManager;

using kit::Facade;

void SetSprite(const Handle<ui::Sprite>& sprite, const std::string& name)
{
    if (ui::Sprite* s = sprite.Get())
        s->spriteName = name;
}

void SetBar(const Handle<ui::Slider>& bar, float value)
{
    if (ui::Slider* s = bar.Get())
        s->SetValue(value);
}

// A missing table or row gives an empty string, so the widget it fills is cleared and does not
// keep the last general's value.
std::string ActorCell(const Text& name, const char* column)
{
    const Ref<IResTable> actor = ResTableContainer::GetTable(Text("actor"));
    return actor && actor->HasKey(name) ? actor->Get(name, Text(column)).str() : std::string();
}

// Compares names and not pointers, so a selection made before Rebuild is still found in the new
// list. Null entries are counted too, which keeps the result equal to the position in the list. -1
// means not found.
int32_t IndexOf(const List<Ref<WuJiangBase>>& list, const Ref<WuJiangBase>& general)
{
    if (!general || list.IsNull())
        return -1;
    int32_t i = 0;
    for (const auto& g : list)
    {
        if (g && g->name == general->name)
            return i;
        ++i;
    }
    return -1;
}
} // namespace

// Collects the widgets by their position in the root's containers, so the numbers here and the
// window's layout must change together.
void SummonWindow::ZevInitOther()
{
    resetTopWindow = true;
    GameObject& root = gameObject();
    if (auto* labels = root.GetComponent<UILabelContainer>())
    {
        const auto& l = labels->labels;
        wuJiangName = At(l, 0);
        soulCount = At(l, 1);
        btnLabel = At(l, 2);
        pos = At(l, 3);
        qualityLv = At(l, 4);
    }
    if (auto* sprites = root.GetComponent<UISpriteContainer>())
    {
        talent = At(sprites->sprites, 0);
        country = At(sprites->sprites, 1);
        qualityIcon = At(sprites->sprites, 4);
    }
    if (auto* sliders = root.GetComponent<UISliderContainer>())
    {
        slider = At(sliders->sliders, 0);
        // Clearing first keeps a second call from doubling the entries. Slider 0 is the soul bar,
        // and 1 to 5 are the abilities in the order of AbilityValues.
        wuJAbilitySliders.clear();
        for (size_t i = 1; i <= 5; ++i)
            wuJAbilitySliders.push_back(At(sliders->sliders, i));
    }
    if (auto* objects = root.GetComponent<ObjectListContainer>())
    {
        const auto& p = objects->pars;
        skills.clear();
        for (size_t i = 0; i < 4; ++i)
            skills.push_back(page_widgets::Attach<ZevSummonSkillProp>(At(p, i)));
        wuJiangList = page_widgets::Attach<SummonWuJiangList>(At(p, 4));
        goDetail = At(p, 5);
        goHint = At(p, 6);
        result = At(p, 7);
        goContinue = At(p, 8);
        goContinueHint = At(p, 9);
        stretch = At(p, 10);
        stars.clear();
        // Positions 18 to 24 give seven stars, so a general with more than seven still lights
        // seven.
        for (size_t i = 18; i <= 24; ++i)
            stars.push_back(At(p, i));
        backgroundObj = At(p, 25);
        allHint = At(p, 26);
        weiHint = At(p, 27);
        shuHint = At(p, 28);
        wuHint = At(p, 29);
        qunHint = At(p, 30);
    }
    if (auto* buttons = root.GetComponent<UIButtonContainer>())
        if (ui::Button* button = At(buttons->buttons, 0).Get())
            summonBtn = Handle<GameObject>(button->gameObject());
    if (auto* tables = root.GetComponent<UIPageTableContainer>())
        pageTable = At(tables->pageTables, 0);
    // The list and the tabs hold weak callbacks, so they neither keep this window alive nor call
    // into it once it is gone.
    if (SummonWuJiangList* list = wuJiangList.Get())
        list->SetOnDetailZevClick(Weak(*this, &SummonWindow::ZevLoadWuJiangDetail));
    if (UIPageTable* tabs = pageTable.Get())
        tabs->doOnShow = Weak(*this, &SummonWindow::OnPageChange);
}

void SummonWindow::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    const std::string opening = pars.Count() > 0 ? pars[0].AsString() : std::string();
    ZevHttpWrapper* facade = Facade();
    if (!facade)
    {
        // Without the facade there is nothing to show, but the caller still has to be told that
        // the opening step is over.
        if (onFinished)
            onFinished();
        return;
    }
    ZevInitSummon(
        *facade,
        WhileAlive(*this,
                   [this, opening, onFinished](const List<Ref<WuJiangBase>>& owned)
                   {
                       actorTbl = ResTableContainer::GetTable(Text("actor"));
                       Rebuild(owned);
                       std::vector<std::string> assets;
                       UIManager::ZevAddAsset(assets, Text("ui_item_summonwujiang"));
                       ZevAssetHelper::ZevAddScene(assets, Text(Stage), LightmapTime::Day);
                       auto loaded = WhileAlive(
                           *this,
                           [this, opening, onFinished]()
                           {
                               // These parts belong to the summon result and must not be visible
                               // when the window opens.
                               for (const Handle<GameObject>* part : {&result, &goContinue, &goContinueHint, &stretch})
                                   SetActive(*part, false);
                               if (ZevUI3DHelper* helper = ZevUI3DHelper::instance())
                                   helper->Load3DSence(Text(Stage));
                               // The groups have to exist before a tab is opened, because
                               // ZevUpdateWuJiangList reads a country's generals from them.
                               ZevLoadWuJCache();
                               ZevLoadValue();
                               const int32_t found = opening.empty() ? -1 : FindIndex(Text(opening));
                               // FindIndex answers 0 both for the first general and for a miss, so
                               // the index alone proves nothing. Only the name of currentWuJiang,
                               // which a hit sets, tells the two apart.
                               const bool named = found >= 0 && currentWuJiang && currentWuJiang->name == Text(opening);
                               if (named)
                               {
                                   curCountry = SummonRoster::AllTab;
                                   // Makes the list update look for the general just found instead
                                   // of taking the first. OnPageChange would reset this flag, so
                                   // the update is called directly.
                                   needCheckCur = true;
                                   ZevUpdateWuJiangList();
                               }
                               else if (UIPageTable* tabs = pageTable.Get())
                                   tabs->Check(SummonRoster::AllTab, false);
                               else
                                   OnPageChange(SummonRoster::AllTab, {});
                               if (onFinished)
                                   onFinished();
                           });
                       // With no cache to wait for, the same continuation runs at once, so the
                       // window is filled on both paths.
                       if (ObjectCache* cache = ObjectCache::instance())
                           cache->CacheAssets(false, Group, nullptr, loaded, std::move(assets));
                       else
                           loaded();
                   }),
        nullptr);
}

void SummonWindow::ZevAfterReloadValue()
{
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    ZevInitSummon(*facade,
                  WhileAlive(*this,
                             [this](const List<Ref<WuJiangBase>>& owned)
                             {
                                 Rebuild(owned);
                                 ZevLoadValue();
                             }),
                  nullptr);
}

void SummonWindow::OnPageChange(int32_t index, const Handle<GameObject>&)
{
    curCountry = index;
    // A tab change starts from the first general of the new tab, even when the current one is in
    // it.
    needCheckCur = false;
    ZevUpdateWuJiangList();
}

bool SummonWindow::ZevCheckSoul()
{
    if (currentWuJiang && SummonRoster::Summonable(*currentWuJiang))
        return true;
    kit::Toast("summonsoulnotenough");
    return false;
}

void SummonWindow::OnSummonBtnZevClick(const Variant&)
{
    // The soul check comes last, so its message appears only for a general that is selected and
    // not owned yet.
    if (!currentWuJiang || currentWuJiang->isWuJiang || !ZevCheckSoul())
        return;
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    // The answer comes later, when the selection may have changed, so the general and its soul
    // figure are kept from the moment of the click.
    const Ref<WuJiangBase> general = currentWuJiang;
    const int32_t souls = general->soulRescruit;
    ZevSummonWuJiang(*facade, general->name,
                     WhileAlive(*this,
                                [this, general, souls](bool success)
                                {
                                    if (!success)
                                        return;
                                    GenSDKHelper::ReportItemUse(Text("Soul_" + general->name.str()), souls);
                                    needCheckCur = false;
                                    // Ends the general's action cycle at its next check. The
                                    // update below does not reload the model, so no load callback
                                    // turns the flag on again.
                                    showRandomAction = false;
                                    SetActive(stretch, true);
                                    ZevDoUpdateValue();
                                    auto items = std::make_shared<ZevShowWuJiangItems>();
                                    // Read after the update, so that the star comes from the
                                    // refreshed selection; the general kept from the click is the
                                    // fallback.
                                    const int32_t star = currentWuJiang ? currentWuJiang->star : general->star;
                                    items->emplace_back(general->name, star, true);
                                    Pars pars = Pars::New();
                                    pars.Add(Variant::Shared(items));
                                    ZevShowWindowWithOthersHide(Handle<GameObject>(gameObject()),
                                                                Text("ui_win_showwujiang"), pars, false, nullptr);
                                }),
                     nullptr);
}

void SummonWindow::OnShowSkillBtnZevClick(const Variant&)
{
    if (!currentWuJiang)
        return;
    Pars pars = Pars::New();
    pars.Add(Variant(currentWuJiang->name.str()));
    ZevShowWindowWithOthersHide(Handle<GameObject>(gameObject()), Text("ui_win_showskill"), pars, true, nullptr);
}

void SummonWindow::OnAddZevClick(const Variant&)
{
    if (!currentWuJiang)
        return;
    Pars pars = Pars::New();
    pars.Add(Variant("soul_" + currentWuJiang->name.str()));
    pars.Add(Variant(currentWuJiang->soulRescruit));
    // Lets the guide window refresh this one, through a weak callback as this window may be closed
    // by then.
    pars.Add(ActionPar(Weak(*this, &SummonWindow::ZevDoUpdateValue)));
    pars.Add(Variant(currentWuJiang->name.str()));
    ZevShowWindow(Handle<GameObject>(gameObject()), Text("ui_win_dropguide"), pars, true, nullptr);
}

void SummonWindow::OnBackgroundZevClick(const Variant&)
{
    for (const Handle<GameObject>* part : {&result, &goContinue, &goContinueHint})
        SetActive(*part, false);
    if (ZevHttpWrapper* facade = Facade())
        Rebuild(ZevGetSummonWuJiangs(*facade));
    ZevLoadValue();
    // Rebuild replaces the roster but not currentWuJiang, so the general from before stays
    // checked.
    if (SummonWuJiangList* list = wuJiangList.Get(); list && currentWuJiang)
        list->SetZevCheckedValue(currentWuJiang);
}

void SummonWindow::OnCloseBtnZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

// Replaces only wujiangs. The country groups and the open tab's list stay as they were until
// ZevLoadWuJCache and ZevUpdateWuJiangList run. Without a facade the roster is built from the
// owned generals, with null in place of the system info and the cache.
void SummonWindow::Rebuild(const List<Ref<WuJiangBase>>& owned)
{
    const ZevHttpWrapper* facade = Facade();
    wujiangs = SummonRoster::ZevGetAllWuJiang(owned, facade ? facade->ZevSysInfo().get() : nullptr,
                                              facade ? facade->State().wuJCache.get() : nullptr);
    SummonRoster::ZevSortList(wujiangs);
}

void SummonWindow::ZevLoadWuJCache()
{
    wuJCache = SummonRoster::Group(wujiangs);
    // The order is the country number used by CountryHint: 0 wei, 1 shu, 2 wu, 3 qun. Changing it
    // would light the wrong tab.
    const Handle<GameObject>* dots[] = {&weiHint, &shuHint, &wuHint, &qunHint};
    bool any = false;
    for (int32_t c = 0; c < 4; ++c)
    {
        const bool on = SummonRoster::CountryHint(wuJCache, c);
        SetActive(*dots[c], on);
        any = any || on;
    }
    // The dot of the "all" tab is lit as soon as one country's dot is.
    SetActive(allHint, any);
}

// Judges by the whole roster; ZevUpdateWuJiangList sets the same two parts again by the open tab.
void SummonWindow::ZevLoadValue()
{
    const bool some = wujiangs.Count() > 0;
    SetActive(goDetail, some);
    SetActive(goHint, !some);
}

void SummonWindow::ZevUpdateWuJiangList()
{
    if (curCountry == SummonRoster::AllTab)
        curPosWuJiangs = wujiangs;
    else if (const auto it = wuJCache.find(curCountry); it != wuJCache.end())
        curPosWuJiangs = it->second;
    else
        curPosWuJiangs = List<Ref<WuJiangBase>>::New();
    // If the current general is third in the tab, the result is index 2. If it is not in the tab,
    // or keeping it was not asked for, the first one is taken.
    const int32_t found = needCheckCur ? IndexOf(curPosWuJiangs, currentWuJiang) : -1;
    checkIndex = found >= 0 ? found : 0;
    // A tab without generals shows the empty hint instead of a stale detail.
    const bool some = curPosWuJiangs.Count() > 0;
    SetActive(goDetail, some);
    SetActive(goHint, !some);
    if (SummonWuJiangList* list = wuJiangList.Get())
    {
        // The list gets its new items before SelectIn, so that the value to be checked is already
        // among them.
        list->UpdateList(curPosWuJiangs, 0);
        list->Reposition();
    }
    SelectIn(curPosWuJiangs, checkIndex);
}

void SummonWindow::SelectIn(const List<Ref<WuJiangBase>>& list, int32_t index)
{
    // An empty tab arrives here with index 0 and is turned away, so currentWuJiang keeps the
    // general from before.
    if (index < 0 || index >= static_cast<int32_t>(list.Count()))
        return;
    const Ref<WuJiangBase>& general = list[static_cast<size_t>(index)];
    if (SummonWuJiangList* l = wuJiangList.Get())
        l->SetZevCheckedValue(general);
    else
        ZevLoadWuJiangDetail(general);
}

void SummonWindow::ZevLoadWuJiangDetail(const Ref<WuJiangBase>& wuJ)
{
    if (!wuJ)
        return;
    currentWuJiang = wuJ;
    // Reloading the model is skipped during ZevDoUpdateValue, where only the numbers and texts
    // change and the model on the stage can stay.
    if (reload3d)
    {
        ZevRecycle3DModel();
        ZevLoad3DWuJiang(wuJ);
    }
    const Text& name = wuJ->name;
    SetText(wuJiangName, SummonRoster::TitleText(*wuJ));
    SetText(pos, ActorCell(name, "orientation"));
    SetSprite(talent, ZevAssetHelper::ZevTalentIcon(name).str());
    SetSprite(qualityIcon, ActorCell(name, "qualityIcon"));
    SetText(qualityLv, ActorCell(name, "quality"));
    const auto& abilities = SummonRoster::AbilityValues(name);
    // Bounded by both sizes, so a template with fewer sliders or a shorter value list fills just
    // the pairs that exist.
    for (size_t i = 0; i < wuJAbilitySliders.size() && i < abilities.size(); ++i)
        SetBar(wuJAbilitySliders[i], abilities[i]);
    // With star = 3, positions 0, 1 and 2 are lit and the rest are switched off, which also clears
    // the previous general's stars.
    for (size_t i = 0; i < stars.size(); ++i)
        SetActive(stars[i], static_cast<int32_t>(i) < wuJ->star);
    // A county without a sprite leaves the icon unchanged.
    if (const std::string sprite = SummonRoster::CountrySprite(wuJ->county); !sprite.empty())
        SetSprite(country, sprite);
    // Cuts the first 8 characters, the length of "wujiang_". The name "wujiang_a" becomes "a", and
    // its four skills are "a0" to "a3". The size check is needed because substr throws when the
    // start lies beyond the end.
    const std::string stem = name.str().size() > 8 ? name.str().substr(8) : std::string();
    for (size_t i = 0; i < skills.size(); ++i)
        if (ZevSummonSkillProp* cell = skills[i].Get())
            cell->ZevBindValue(Text(stem + std::to_string(i)), ZevSummonSkillProp::NaturalLogo, 65);
    const ZevHttpWrapper* facade = Facade();
    // Without system info the top star is passed on as 0.
    const int32_t maxStar = facade && facade->ZevSysInfo() ? facade->ZevSysInfo()->maxWuJiangStar : 0;
    const SummonRoster::Progress progress = SummonRoster::SoulProgress(*wuJ, maxStar);
    SetText(soulCount, progress.text);
    SetBar(slider, progress.slider);
    SetText(btnLabel, progress.button);
    // The look and the click are separate values, so a button can look disabled and still take
    // clicks, which lets ZevCheckSoul answer with its message.
    ZevButtonHelper::ZevSetButtonEnabledOrange(summonBtn.Get(), progress.enabledLook, progress.clickable);
}

// Refreshes data and widgets after a summon or from the guide window while the model stays on the
// stage. The roster, the groups and the list are renewed in this order because each is built from
// the one before.
void SummonWindow::ZevDoUpdateValue()
{
    reload3d = false;
    needCheckCur = true;
    if (ZevHttpWrapper* facade = Facade())
        Rebuild(ZevGetSummonWuJiangs(*facade));
    ZevLoadWuJCache();
    ZevUpdateWuJiangList();
    // Fills the detail once more from the current selection, as SelectIn does nothing for an empty
    // tab. A null selection returns at once.
    ZevLoadWuJiangDetail(currentWuJiang);
    // Must be reached on every path: left false, later selections would change the texts but not
    // the model.
    reload3d = true;
}

// Stops at the first general and does not wrap round to the last.
void SummonWindow::MoveBefore()
{
    if (checkIndex <= 0)
        return;
    --checkIndex;
    SelectIn(curPosWuJiangs, checkIndex);
}

void SummonWindow::MoveNext()
{
    // The count is made signed before 1 is taken off. An empty tab then gives -1 and the method
    // returns, where an unsigned 0 - 1 would wrap to a huge number.
    if (checkIndex >= static_cast<int32_t>(curPosWuJiangs.Count()) - 1)
        return;
    ++checkIndex;
    SelectIn(curPosWuJiangs, checkIndex);
}

// Besides searching, a hit makes the general the current one. A miss leaves currentWuJiang alone
// and returns 0, the same as a hit in first place, so callers must compare the name.
int32_t SummonWindow::FindIndex(const Text& name)
{
    int32_t i = 0;
    for (const auto& general : wujiangs)
    {
        if (general && general->name == name)
        {
            currentWuJiang = general;
            return i;
        }
        ++i;
    }
    return 0;
}

// The handlers are registered under plain strings, which the compiler does not tie to the method
// names; renaming a method leaves its key as it was.
ZEV_REGISTER_TYPE(summonZevUIManager)
    .Base<UIManager>()
    .Handler("OnSummonBtnZevClick", &summonZevUIManager::OnSummonBtnZevClick)
    .Handler("OnShowSkillBtnZevClick", &summonZevUIManager::OnShowSkillBtnZevClick)
    .Handler("OnAddZevClick", &summonZevUIManager::OnAddZevClick)
    .Handler("OnBackgroundZevClick", &summonZevUIManager::OnBackgroundZevClick)
    .Handler("OnCloseBtnZevClick", &summonZevUIManager::OnCloseBtnZevClick);
} // namespace zev

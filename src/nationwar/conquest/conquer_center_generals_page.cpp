// The centre's generals page: the titled generals by country, a general's title and bonuses, and the title
// level-up with its success panel and fight gain. Methods of ConquerCenterDetailZevUIManager.
#include "api/city/inventory_api.h"
#include "api/generals/generals_api.h"
#include "api/nationwar/conquer_api.h"
#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "city/kit/window_kit.h"
#include "city/services/services_widgets.h"
#include "core/anim/my_tween.h"
#include "core/fail.h"
#include "core/format.h"
#include "engine/anim/skeleton_player.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "nationwar/conquest/conquer_center_detail_zev_ui_manager.h"
#include "nationwar/conquest/conquest_widgets.h"
#include "nationwar/conquest/zev_city_wujiang_scroll_list.h"
#include "nationwar/conquest/zev_states_manager_item.h"
#include "nationwar/conquest/zev_states_manager_list.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/nation_war_conquest.h"
#include "protocol/messages/sys_info.h"
#include "protocol/messages/wujiang.h"
#include "resources/zev_atlas_helper.h"
#include "ui/controls/ui_page_table.h"
#include "ui/items/zev_button_helper.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/widget_setters.h"

#include <algorithm>
#include <string>
#include <utility>

namespace zev
{
using conquest_widgets::Cell;
using conquest_widgets::Fill;
using conquest_widgets::MaxTitle;
using conquest_widgets::TitleWithTier;
using conquest_widgets::NameOf;
using conquest_widgets::TitleOf;
using conquest_widgets::Trimmed;

using ConquerCenterDetailWindow = ConquerCenterDetailZevUIManager;

namespace
{
// Label places.
constexpr std::size_t WujiangName = 2;
constexpr std::size_t Manager = 3;
constexpr std::size_t WujiangAttribute = 4;
constexpr std::size_t WujiangLevel = 5;
constexpr std::size_t Prosperous = 6;
constexpr std::size_t FromtTitel = 22;
constexpr std::size_t ToTitel = 23;
// Each row takes three places in the order name, old value, new value, so the rows start at 24, 27
// and 30 and end at 32. FightAddLabel at 33 is the next place, so a fourth row would run into it.
constexpr std::size_t Attribute1 = 24; // name, from, to; three rows
constexpr std::size_t FightAddLabel = 33;
// Sprite places.
constexpr std::size_t FrameFrom = 0;
constexpr std::size_t IconFrom = 1;
constexpr std::size_t FrameTo = 2;
constexpr std::size_t IconTo = 3;
constexpr std::size_t Stretch = 6;
// First of three arrows, one for each bonus row: row 0 uses place 11, row 1 place 12 and row 2
// place 13.
constexpr std::size_t AttributeJiantou1 = 11;

using Member = int32_t ZevWuJiangTeamAttribute::*;
// Ties a bonus field to its text key. The name is the row key in the ConquerPve_Team table and
// also the localisation key on the level-up panel, so it must match both, while the member pointer
// reads the value from any title record.
struct Named
{
    const char* name;
    Member member;
};
// The order carries meaning. The six flat bonuses come first and the three percent ones last,
// because the next-title text in ZevUpdateWujiangDetailInfo skips exactly six entries. It is also
// the order in which bonuses are listed on the detail and on the success panel.
constexpr Named TitleBonuses[] = {
    {"teamPhyAtk", &ZevWuJiangTeamAttribute::teamPhyAtk},
    {"teamMogAtk", &ZevWuJiangTeamAttribute::teamMogAtk},
    {"teamHp", &ZevWuJiangTeamAttribute::teamHp},
    {"teamHit", &ZevWuJiangTeamAttribute::teamHit},
    {"teamDodge", &ZevWuJiangTeamAttribute::teamDodge},
    {"teamCrit", &ZevWuJiangTeamAttribute::teamCrit},
    {"teamPhyAtkPercent", &ZevWuJiangTeamAttribute::teamPhyAtkPercent},
    {"teamMogAtkPercent", &ZevWuJiangTeamAttribute::teamMogAtkPercent},
    {"teamHpPercent", &ZevWuJiangTeamAttribute::teamHpPercent},
};
// Reads one column of a title's row in ConquerPve_wuJiang. The table is keyed by text, so title 4
// is looked up as "4".
Text TitleCell(int32_t step, const char* column)
{
    return Cell("ConquerPve_wuJiang", std::to_string(step), column);
}
// Gives 0 for a null general or one without a title record, so the sort that uses it can compare
// such entries without dereferencing them.
int32_t TitleIdOf(const Ref<ZevWujiangTeamInfo>& r)
{
    return r && r->wuJiangTeamAttribute ? r->wuJiangTeamAttribute->id : 0;
}

// Needs a non-null general. SortWujiangInfo gets a list already stripped of nulls, and the detail
// returns early on null before it asks. Holding exactly the needed amount counts as ready, so 20
// of 20 passes and 19 of 20 does not.
bool Ready(const Ref<ZevWujiangTeamInfo>& r)
{
    return r->currentJiangLing >= r->neddJiangLing;
}

} // namespace

// Sorts the loaded generals first and only then checks tab 1, the index under which
// ZevDoOnPageShow shows the generals, so the page builds from the sorted list. With nothing loaded
// the tab is still checked.
void ConquerCenterDetailWindow::ZevloadAllWujiang()
{
    if (wujiangTeamInfos)
        ZevSortWujiang(wujiangTeamInfos->WujiangTeamInfos);
    if (UIPageTable* tabs = pageTable.Get())
        tabs->Check(1, false);
}

// Reorders the given list in place, highest title first and then the higher title record id. The
// sort is stable, so entries equal in both keep their order.
void ConquerCenterDetailWindow::ZevSortWujiang(List<Ref<ZevWujiangTeamInfo>>& list)
{
    // A reply may carry no list at all, and begin() below needs one.
    if (!list)
        return;
    std::stable_sort(list->begin(), list->end(),
                     [](const Ref<ZevWujiangTeamInfo>& a, const Ref<ZevWujiangTeamInfo>& b)
                     {
                         // Falls through to the id only on equal titles, which keeps the
                         // comparison a strict ordering, as std::stable_sort requires.
                         if (TitleOf(a) != TitleOf(b))
                             return TitleOf(a) > TitleOf(b);
                         return TitleIdOf(a) > TitleIdOf(b);
                     });
}

// Puts the generals who can rise now on top, then orders by title. A general of title 3 with 10 of
// 10 tokens comes before one of title 5 with 2 of 10. The list must hold no nulls, since Ready
// dereferences its argument.
void ConquerCenterDetailWindow::SortWujiangInfo(std::vector<Ref<ZevWujiangTeamInfo>>& list)
{
    std::stable_sort(list.begin(), list.end(),
                     [](const Ref<ZevWujiangTeamInfo>& a, const Ref<ZevWujiangTeamInfo>& b)
                     {
                         if (Ready(a) != Ready(b))
                             return Ready(a);
                         return TitleOf(a) > TitleOf(b);
                     });
}

// Builds a new list for one country tab and leaves the order of the source list alone. The entries
// are the same shared records, so a later CopyFrom into one of them is seen through both lists.
List<Ref<ZevWujiangTeamInfo>>
ConquerCenterDetailWindow::ZevSelectWujiangInCountry(const List<Ref<ZevWujiangTeamInfo>>& list, int32_t index)
{
    // Undoes the countryId + 3 mapping of ZevDoOnPageShow: tab 3 is country 0, tab 4 is 1 and tab
    // 5 is 2. Every other index, 6 included, gives country 3.
    const int32_t country = index == 3 ? 0 : index == 4 ? 1 : index == 5 ? 2 : 3;
    std::vector<Ref<ZevWujiangTeamInfo>> picked;
    if (list)
        for (const Ref<ZevWujiangTeamInfo>& r : list)
            if (r && r->countryId == country)
                picked.push_back(r);
    // This sort is stable too, so generals equal in readiness and title keep the order they had in
    // the source list, which is by title id once ZevSortWujiang has run on it.
    SortWujiangInfo(picked);
    auto out = List<Ref<ZevWujiangTeamInfo>>::New();
    for (Ref<ZevWujiangTeamInfo>& r : picked)
        out.Add(std::move(r));
    return out;
}

// Looks at currentWujiangTeamInfo and takes no argument, so the general in question must be stored
// there before the call.
bool ConquerCenterDetailWindow::ZevIsWujiangNotMaxTitle() const
{
    return TitleOf(currentWujiangTeamInfo) < MaxTitle();
}

// Index 1 is the generals page and any other index the states page. The states branch returns
// early, so the code after it runs for the generals alone.
void ConquerCenterDetailWindow::ZevDoOnPageShow(int32_t index, const Handle<GameObject>&)
{
    if (index != 1)
    {
        // The states page.
        if (ui::Sprite* stretch = SpriteAt(Stretch).Get())
            stretch->alpha = 0;
        // The items are rebuilt on each visit, so the list below shows the pass marks and
        // governors of the summary now held.
        stateItems = ZevgetStateInfo();
        // One passed state is enough to open the city panel. With none, the list is still filled,
        // but no state is checked, the panels are not switched and a toast tells the player why.
        bool anyPassed = false;
        if (conquerSummaryInfo)
            for (const Ref<ZevStateFull>& full : conquerSummaryInfo->states)
                anyPassed = anyPassed || (full && full->stateDeo && full->stateDeo->isPass);
        ZevStatesManagerList* list = statesList.Get();
        if (anyPassed)
        {
            SetActive(cityInfo, true);
            SetActive(wujiangInfo, false);
            if (list)
            {
                list->UpdateList(stateItems, 0, false);
                list->SetZevCheckedValue(nullptr);
                if (stateItems.Count() > 0)
                {
                    // The first item can be used without a null check, because ZevgetStateInfo
                    // adds only items it has just made.
                    list->SetZevCheckedValue(stateItems[0]);
                    if (stateItems[0]->state)
                        currentStateID = stateItems[0]->state->id;
                }
                list->Reposition();
            }
        }
        else
        {
            if (list)
            {
                list->UpdateList(stateItems, 0, false);
                list->Reposition();
            }
            kit::Toast("conquerState_NoPass");
        }
        return;
    }
    SetActive(cityInfo, false);
    if (ui::TextureWidget* icon = cityIcon.Get())
        icon->gameObject().SetActive(false);
    SetActive(wujiangInfo, true);
    if (ui::Sprite* stretch = SpriteAt(Stretch).Get())
        stretch->alpha = 0;
    // An empty list stands in until the generals have been loaded, so the page can still open and
    // pick a tab.
    const List<Ref<ZevWujiangTeamInfo>> all =
        wujiangTeamInfos ? wujiangTeamInfos->WujiangTeamInfos : List<Ref<ZevWujiangTeamInfo>>::New();
    // Country 0 has priority: if any general belongs to it, the page opens on tab 3. Otherwise it
    // follows the first general of the list, so one of country 2 opens tab 5.
    bool countryZero = false;
    for (const Ref<ZevWujiangTeamInfo>& r : all)
        countryZero = countryZero || (r && r->countryId == 0);
    int32_t tab = 3;
    // With no titled general the page opens on the first country, empty.
    if (!countryZero && all.Count() > 0 && all[0])
        tab = all[0]->countryId + 3;
    // A general chosen earlier keeps his detail. If there is none, passing null takes the branch
    // that blanks the labels and disables the level-up button.
    if (!currentWujiangTeamInfo)
        ZevUpdateWujiangDetailInfo(nullptr);
    if (UIPageTable* tabs = countryPageTable.Get())
        tabs->Check(tab, false);
}

// Fills the list with the generals of one country and checks the first of them.
void ConquerCenterDetailWindow::ZevDoOnCountrierPageShow(int32_t index, const Handle<GameObject>&)
{
    // Remembered for the level-up reply, which rebuilds the list for the same tab after the
    // generals have been sorted again.
    currentCountyIndex = index;
    const List<Ref<ZevWujiangTeamInfo>> shown = ZevSelectWujiangInCountry(
        wujiangTeamInfos ? wujiangTeamInfos->WujiangTeamInfos : List<Ref<ZevWujiangTeamInfo>>::New(), index);
    ZevCityWujiangScrollList* list = wujiangList.Get();
    if (!list)
        return;
    list->UpdateList(shown, 0, false);
    list->Reposition();
    if (shown.Count() > 0)
    {
        list->SetZevCheckedValue(nullptr);
        list->SetZevCheckedValue(shown[0]);
    }
}

// The name is kept apart from the detail because OnGetJianglingBtnZevClick builds its item key
// from it.
void ConquerCenterDetailWindow::OnWujiangZevClick(const Ref<ZevWujiangTeamInfo>& info)
{
    curWujiangName = NameOf(info);
    ZevUpdateWujiangDetailInfo(info);
}

// Fills the whole detail from one general and decides whether he can rise. The slider set here is
// more than display, since OnlevelUpZevClick takes its value as the test for enough tokens.
void ConquerCenterDetailWindow::ZevUpdateWujiangDetailInfo(const Ref<ZevWujiangTeamInfo>& info)
{
    // Stored before anything else because ZevIsWujiangNotMaxTitle below reads it. A null is stored
    // as well, which makes a later level-up click stop with a toast.
    currentWujiangTeamInfo = info;
    if (!info || !info->wuJiangTeamAttribute)
    {
        // No titled general: an empty detail and no level-up.
        for (std::size_t i : {WujiangName, Manager, WujiangAttribute, WujiangLevel, Prosperous})
            SetLabel(i, Text(""));
        // Zero also blocks the level-up, as the click handler wants a slider value of at least 1.
        if (ui::Slider* slider = wujiangLevelSlider.Get())
            slider->SetValue(0);
        ZevButtonHelper::ZevSetButtonEnabled(levelUpBtn.Get(), false, Text("ui_com_anniu1"), Text("ui_com_anniu2"),
                                             false);
        return;
    }
    const ZevWuJiangTeamAttribute& title = *info->wuJiangTeamAttribute;
    SetLabel(WujiangName, ZevDropHelper::ZevDropTitle(title.name));
    // A city id below 1 means the general governs no city. Otherwise the city's name is read from
    // the table and followed by the governor's title.
    SetLabel(Manager, info->citySid < 1
                          ? kit::Loc("conquerWujiang_NoAppoint")
                          : Text(Cell("ConquerPve", std::to_string(info->citySid), "CityName").str() + "太守"));
    SetLabel(WujiangLevel,
             Text(TitleCell(title.titleSid, "des").str() + "【" + TitleCell(title.titleSid, "titleName").str() + "】"));
    std::string text;
    // Bonuses of zero are left out, and each one shown ends with a line break.
    for (const Named& b : TitleBonuses)
        if (title.*b.member > 0)
            text += Fill(Cell("ConquerPve_Team", b.name, "des"), FormatArg(title.*b.member)) + "\n";
    // Previews what the next title brings. The record is null when there is no next title, and
    // then nothing is added.
    if (const Ref<ZevWuJiangTeamAttribute>& next = info->nextWuJiangTeamAttribute)
    {
        const std::string note =
            Fill(kit::Loc("conquerstate_unlockTitle"), FormatArg(TitleWithTier(next->titleSid)));
        // Skips the six flat bonuses, so only the three percent ones are announced, each followed
        // by the note naming the title that unlocks it.
        for (const Named& b : std::span(TitleBonuses).subspan(6))
            if (next.get()->*b.member > 0)
                text += Fill(Cell("ConquerPve_Team", b.name, "des1"), FormatArg(next.get()->*b.member)) + "\n" + note +
                        "\n";
    }
    // The pieces end in a line break, which would leave a blank last line. The empty check has to
    // come first, because front() and back() are undefined on an empty string.
    if (!text.empty() && (text.front() == '\n' || text.back() == '\n'))
        text = Trimmed(text);
    SetLabel(WujiangAttribute, Text(text));
    // Correct only because currentWujiangTeamInfo was set to this general at the top of the
    // method.
    const bool belowTop = ZevIsWujiangNotMaxTitle();
    // With 5 of 20 tokens the slider stands at 0.25 and with 20 of 20 at 1. At the top title it is
    // 0 whatever the tokens, so the click handler refuses. The casts keep the division from being
    // a whole-number one, and a need of zero never reaches it.
    if (ui::Slider* slider = wujiangLevelSlider.Get())
    {
        // No tokens needed below the top counts as full.
        const float fill = !belowTop ? 0.0f
                           : info->neddJiangLing <= 0
                               ? 1.0f
                               : static_cast<float>(info->currentJiangLing) / static_cast<float>(info->neddJiangLing);
        slider->SetValue(fill);
    }
    SetLabel(Prosperous, belowTop
                             ? Text(std::to_string(info->currentJiangLing) + "/" + std::to_string(info->neddJiangLing))
                             : Text(""));
    // Agrees with the slider test in OnlevelUpZevClick: enough tokens below the top title gives a
    // value of 1 or more, and the top title gives 0.
    const bool canRise = Ready(info) && belowTop;
    ZevButtonHelper::ZevSetButtonEnabled(levelUpBtn.Get(), canRise, Text("ui_com_anniu1"), Text("ui_com_anniu2"),
                                         false);
    if (GameObject* button = levelUpBtn.Get())
        if (auto* caption = button->GetComponentInChildren<ui::Label>(true))
            caption->SetText(kit::Loc(belowTop ? "conquerWujiang_levelup" : "conquerWuJiang_titleMax"));
}

// Asks the server for the rise, then shows the gain, updates the records and refreshes the
// summary, in that order. Nothing on the page changes until a successful reply with a general has
// come.
void ConquerCenterDetailWindow::OnlevelUpZevClick(const Variant&)
{
    const ui::Slider* slider = wujiangLevelSlider.Get();
    // One slider test covers several cases, since ZevUpdateWujiangDetailInfo sets 0 both for an
    // empty detail and for the top title. All of them give the same toast.
    if (!slider || slider->value() < 1 || !currentWujiangTeamInfo)
    {
        kit::Toast("conquerNotEnoughJiangling");
        return;
    }
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    // Taken before the request and captured by value, because the reply can only work out the gain
    // against the figure from before the rise.
    const int64_t oldFight = ZevTopFight(*facade);
    // The callback uses this and may arrive after the window has closed, hence the WhileAlive
    // wrapper.
    ZevWuJiangUpTitle(*facade, NameOf(currentWujiangTeamInfo),
                      WhileAlive(*this,
                                 [this, oldFight](const Ref<ZevRespWujiangUpTitle>& reply)
                                 {
                                     ZevHttpWrapper* f = kit::Facade();
                                     ZEV_FAIL_NULL(f);
                                     if (!reply || !reply->success || !reply->wujiangTeamInfo)
                                         return;
                                     // Read after the reply's generals were stored, so a rise that they carry shows.
                                     const int64_t newFight = ZevTopFight(*f);
                                     if (newFight > oldFight)
                                         StartRoutine("FightAdd", FightAdd(oldFight, newFight));
                                     // Must come before the CopyFrom below. Once the old record
                                     // holds the new values, both sides are equal, GrownBonuses
                                     // finds nothing and the panel would show the new title twice.
                                     ZevShowWujiangLevelUp(currentWujiangTeamInfo, reply->wujiangTeamInfo);
                                     // Writes into the existing record instead of replacing it, so
                                     // lists that hold the same record get the new title too.
                                     if (currentWujiangTeamInfo)
                                         currentWujiangTeamInfo->CopyFrom(reply->wujiangTeamInfo);
                                     // From here on currentWujiangTeamInfo is the record of the
                                     // reply and no longer the one in the list.
                                     ZevUpdateWujiangDetailInfo(reply->wujiangTeamInfo);
                                     // Holds the reply's general by reference count, so it is
                                     // still there when the summary answers later.
                                     const Ref<ZevWujiangTeamInfo> grown = reply->wujiangTeamInfo;
                                     ZevUpdateConquerSummaryInfo(WhileAlive(
                                         *this,
                                         [this, grown]()
                                         {
                                             ZevBindTeamAtrribute();
                                             List<Ref<ZevWujiangTeamInfo>>& all = wujiangTeamInfos->WujiangTeamInfos;
                                             // Matches by name, since the loaded list may hold
                                             // other objects for the same general than the reply
                                             // does. An entry that is the reply's own record is
                                             // skipped, as there is nothing to copy.
                                             for (const Ref<ZevWujiangTeamInfo>& r : all)
                                                 if (r && r != grown && NameOf(r) == NameOf(grown))
                                                     r->CopyFrom(grown);
                                             // The rise changes the sort keys, so the order is
                                             // restored before the country list is picked from it.
                                             ZevSortWujiang(all);
                                             if (ZevCityWujiangScrollList* list = wujiangList.Get())
                                             {
                                                 list->UpdateList(ZevSelectWujiangInCountry(all, currentCountyIndex), 0,
                                                                  false);
                                                 list->Reposition();
                                                 list->ZevRefresh();
                                             }
                                         }));
                                 }),
                      nullptr);
}

// Lists, in table order, the bonuses that are positive after the rise and higher than before. From
// 100 to 150 is kept, 0 to 5 is kept with a start of 0, and 80 to 80 is dropped. If either general
// or title record is null, the result is empty.
std::vector<ZevAttributeChange> ConquerCenterDetailWindow::GrownBonuses(const Ref<ZevWujiangTeamInfo>& fromValue,
                                                                        const Ref<ZevWujiangTeamInfo>& toValue)
{
    std::vector<ZevAttributeChange> grown;
    if (!fromValue || !toValue || !fromValue->wuJiangTeamAttribute || !toValue->wuJiangTeamAttribute)
        return grown;
    const ZevWuJiangTeamAttribute& from = *fromValue->wuJiangTeamAttribute;
    const ZevWuJiangTeamAttribute& to = *toValue->wuJiangTeamAttribute;
    for (const Named& b : TitleBonuses)
        if (to.*b.member > 0 && from.*b.member < to.*b.member)
            grown.push_back(ZevAttributeChange{Text(b.name), from.*b.member, to.*b.member});
    return grown;
}

// Expects fromValue to hold the state from before the rise and toValue the one after it. The panel
// stays up until OnshadowSuccessZevClick hides it.
void ConquerCenterDetailWindow::ZevShowWujiangLevelUp(const Ref<ZevWujiangTeamInfo>& fromValue,
                                                      const Ref<ZevWujiangTeamInfo>& toValue)
{
    SetActive(levelUpSuccessObj, true);
    if (SkeletonPlayer* player = fx.Get())
        player->Play(0, player->animationName, false);
    SetLabel(FromtTitel, TitleCell(TitleOf(fromValue), "des"));
    SetLabel(ToTitel, TitleCell(TitleOf(toValue), "des"));
    const std::vector<ZevAttributeChange> grown = GrownBonuses(fromValue, toValue);
    // With nothing grown the rows keep what they showed.
    if (!grown.empty())
        for (std::size_t row = 0; row < 3; ++row)
        {
            // Row 1 gives 27, so its name goes to 27, the old value to 28 and the new one to 29.
            // Bonuses beyond the third are not shown.
            const std::size_t at = Attribute1 + row * 3;
            ui::Sprite* arrow = SpriteAt(AttributeJiantou1 + row).Get();
            if (row < grown.size())
            {
                const ZevAttributeChange& c = grown[row];
                SetLabel(at, kit::Loc(c.attrbuteName.str()));
                // The bonus's own name tells whether its numbers go through the percent text or
                // are printed plain, so a new percent bonus needs "Percent" in its name.
                const bool percent = c.attrbuteName.str().find("Percent") != std::string::npos;
                const auto shown = [percent](int32_t v)
                { return percent ? Fill(kit::Loc("conquerTeamAttributeValue"), FormatArg(v)) : std::to_string(v); };
                SetLabel(at + 1, Text(shown(c.fromValue)));
                SetLabel(at + 2, Text(shown(c.toValue)));
                if (arrow)
                    arrow->gameObject().SetActive(true);
            }
            else
            {
                // The panel is reused, so rows without a bonus are cleared. With one grown bonus,
                // rows 1 and 2 lose their text and arrows from an earlier rise.
                for (std::size_t k = 0; k < 3; ++k)
                    SetLabel(at + k, Text(""));
                if (arrow)
                    arrow->gameObject().SetActive(false);
            }
        }
    ZevAtlasHelper::ZevBindDropSprite(SpriteAt(IconFrom).Get(), NameOf(fromValue), false);
    ZevAtlasHelper::ZevBindDropSprite(SpriteAt(IconTo).Get(), NameOf(toValue), false);
    // The frame depends on the title, not on the general, so the two sides can differ while the
    // icons show the same person.
    ZevAtlasHelper::ZevBindSprite(SpriteAt(FrameFrom).Get(), TitleCell(TitleOf(fromValue), "Atlas"),
                                  TitleCell(TitleOf(fromValue), "headFrame"), true);
    ZevAtlasHelper::ZevBindSprite(SpriteAt(FrameTo).Get(), TitleCell(TitleOf(toValue), "Atlas"),
                                  TitleCell(TitleOf(toValue), "headFrame"), true);
}

// Shows the gain for FightAddTime seconds while the panel moves from height 0 towards 80, then
// hides it. A rise from 1000 to 1250 reads "+250".
Routine ConquerCenterDetailWindow::FightAdd(int64_t oldVal, int64_t finalVal)
{
    // The handle is copied into the coroutine, so the loop does not have to go through the window
    // to reach the panel.
    const Handle<GameObject> panel = fightAddPanel;
    SetActive(panel, true);
    SetLabel(FightAddLabel, Text("+" + std::to_string(finalVal - oldVal)));
    // The movement follows measured time and not a count of frames, so it lasts equally long at
    // any frame rate.
    const double start = Time::realTimeAsDouble();
    while (true)
    {
        const double elapsed = Time::realTimeAsDouble() - start;
        // Resolved again after each wait, because the panel can be destroyed between two frames.
        // The routine then simply ends.
        GameObject* o = panel.Get();
        if (!o)
            co_return;
        if (elapsed >= FightAddTime)
            break;
        o->transform().SetLocalPosition(
            Vector3{0, LocalUtils::Animations::MyTween::EaseOutBack(0, 80, static_cast<float>(elapsed)), 0});
        co_await NextFrame();
    }
    SetActive(panel, false);
}

// Opens the guide to where this general's tokens can be got. The parameters are read by position:
// item key, a zero, the refresh callback and the general's name. The key comes from the name
// stored by the last click in the list.
void ConquerCenterDetailWindow::OnGetJianglingBtnZevClick(const Variant&)
{
    Pars pars = Pars::New();
    pars.Add(Variant("jiangling_" + curWujiangName.str()));
    pars.Add(Variant(int32_t{0}));
    // Bound weakly, so the guide window does not keep this one alive through the callback.
    pars.Add(ActionPar(Weak(*this, &ConquerCenterDetailWindow::ZevUpdateValue)));
    pars.Add(Variant(curWujiangName.str()));
    ZevShowWindow(Self(), Text("ui_win_dropguide"), pars, true, nullptr);
}

void ConquerCenterDetailWindow::OnshadowSuccessZevClick(const Variant&)
{
    SetActive(levelUpSuccessObj, false);
}

// The detail is meant for holding down: a press shows it and ZevRelease below hides it again.
void ConquerCenterDetailWindow::OnWujiangDetailZevPress(const Variant&)
{
    SetActive(wujiangdetailObj, true);
}

void ConquerCenterDetailWindow::OnWujiangDetailZevRelease(const Variant&)
{
    SetActive(wujiangdetailObj, false);
}
} // namespace zev

// The centre's states page: the passed states with their bonuses in force and still locked, the four cities
// with their governors, and appointing one city or all of them. Methods of ConquerCenterDetailZevUIManager.
#include "api/generals/generals_api.h"
#include "api/nationwar/conquer_api.h"
#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "city/kit/window_kit.h"
#include "city/services/services_widgets.h"
#include "core/fail.h"
#include "core/format.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "nationwar/conquest/conquer_center_detail_zev_ui_manager.h"
#include "nationwar/conquest/conquer_zev_ui_manager.h"
#include "nationwar/conquest/conquest_widgets.h"
#include "nationwar/conquest/zev_conquer_city_wujiang_item.h"
#include "nationwar/conquest/zev_states_manager_item.h"
#include "nationwar/conquest/zev_states_manager_list.h"
#include "protocol/messages/nation_war_conquest.h"
#include "protocol/messages/sys_info.h"
#include "ui/items/texture_loader.h"
#include "ui/widget_setters.h"

#include <array>
#include <string>
#include <utility>

namespace zev
{
using conquest_widgets::Cell;
using conquest_widgets::Fill;
using conquest_widgets::MaxTitle;
using conquest_widgets::TitleWithTier;
using conquest_widgets::Trimmed;

using ConquerCenterDetailWindow = ConquerCenterDetailZevUIManager;

namespace
{
constexpr std::size_t CityName = 0;
constexpr std::size_t CityAttribute = 1;
constexpr std::size_t AppointText = 34;

using StateMember = int32_t ZevStateAttribute::*;
// Ties a state bonus to its row key in ConquerPve_Team. The name must match that table, and the
// member pointer reads the value from an attribute entry.
struct StateBonus
{
    const char* name;
    StateMember member;
};
// The index of an entry here is also its slot in the inForce array of ZevUpdateStateDetailInfo, so
// the two sizes must change together. The order is the one in which bonuses in force are listed.
constexpr std::array<StateBonus, 9> StateBonuses{{
    {"atkShu", &ZevStateAttribute::atkShu},
    {"defShu", &ZevStateAttribute::defShu},
    {"atkWei", &ZevStateAttribute::atkWei},
    {"defWei", &ZevStateAttribute::defWei},
    {"atkWu", &ZevStateAttribute::atkWu},
    {"defWu", &ZevStateAttribute::defWu},
    {"atkQun", &ZevStateAttribute::atkQun},
    {"defQun", &ZevStateAttribute::defQun},
    {"defBao", &ZevStateAttribute::defBao},
}};
// True as soon as one city has a governor's name; a null record, list or city counts as none. It
// chooses both the caption and the action of the appoint-all button, so a state with one governed
// city out of four offers removal.
bool HasGovernor(const Ref<ZevStateDso>& dso)
{
    if (!dso || dso->cityInfos.IsNull())
        return false;
    for (const Ref<ZevCityDso>& city : dso->cityInfos)
        if (city && !city->wuJiangName.IsNullOrEmpty())
            return true;
    return false;
}
} // namespace

// Joins the configured states with the player's summary and gives one new item for each state, in
// the order of the configuration. Without a configuration the result is empty, not null.
List<Ref<ZevStateItem>> ConquerCenterDetailWindow::ZevgetStateInfo() const
{
    auto out = List<Ref<ZevStateItem>>::New();
    if (!conquerConfigInfo)
        return out;
    for (const Ref<ZevState>& state : conquerConfigInfo->states)
    {
        if (!state)
            continue;
        auto item = MakeRef<ZevStateItem>();
        item->state = state;
        // A state missing from the summary keeps a null stateFull, which OnStateZevClick treats as
        // not passed.
        if (conquerSummaryInfo)
            for (const Ref<ZevStateFull>& full : conquerSummaryInfo->states)
                if (full && full->stateDeo && full->stateDeo->stateSid == state->id)
                {
                    item->stateFull = full;
                    break;
                }
        out.Add(item);
    }
    return out;
}

// Opens a passed state and answers any other with a toast.
void ConquerCenterDetailWindow::OnStateZevClick(const Ref<ZevStateItem>& stateItem)
{
    // This chain is also what the calls below rely on, as ZevUpdateStateDetailInfo dereferences
    // the state, its summary and its record without checks of its own.
    if (!stateItem || !stateItem->state || !stateItem->stateFull || !stateItem->stateFull->stateDeo ||
        !stateItem->stateFull->stateDeo->isPass)
    {
        kit::Toast("conquerstate_NotPass");
        return;
    }
    // Has to run first: it sets currentStateID, which the next line passes on.
    ZevUpdateStateDetailInfo(stateItem);
    ZevSetStatePos(currentStateID);
    ZevShowAppointCity(stateItem->state->id);
    if (ZevStatesManagerList* list = statesList.Get())
        list->ZevRefresh();
}

// Makes the map behind this window follow the choice by sending it the same click. Without a map
// it does nothing.
void ConquerCenterDetailWindow::ZevSetStatePos(int32_t stateID)
{
    ConquerZevUIManager* map = conquerUIManager.Get();
    if (!map)
        return;
    Ref<ZevState> state;
    Ref<ZevStateDso> dso;
    for (const Ref<ZevStateItem>& item : stateItems)
        if (item && item->state && item->state->id == stateID)
        {
            state = item->state;
            // A state without a summary entry goes to the map with a null record.
            dso = item->stateFull ? item->stateFull->stateDeo : nullptr;
        }
    map->OnStateZevClick(state, dso);
    // Done after the click, so that a detail panel opened by it does not stay over this window.
    SetActive(map->stateDetailInfoObj, false);
}

// Turns the picture on again, since the generals page switches it off, and loads the state's own
// texture.
void ConquerCenterDetailWindow::ZevShowAppointCity(int32_t stateID)
{
    ui::TextureWidget* icon = cityIcon.Get();
    if (!icon)
        return;
    GameObject& object = icon->gameObject();
    object.SetActive(true);
    // The loader is added the first time and found again on later calls, so the object does not
    // collect one for each state chosen.
    auto* loader = object.GetComponent<TextureLoader>();
    (loader ? *loader : object.AddComponent<TextureLoader>())
        .reload(Text(Cell("ConquerPve_State", std::to_string(stateID), "texture").str()), nullptr);
}

// Needs an item with its state, summary and record all set, as OnStateZevClick checks. Fills the
// bonus text, the caption of the appoint button and the city rows.
void ConquerCenterDetailWindow::ZevUpdateStateDetailInfo(const Ref<ZevStateItem>& stateItem)
{
    const ZevState& state = *stateItem->state;
    const Ref<ZevStateDso>& dso = stateItem->stateFull->stateDeo;
    SetLabel(CityName, state.name);
    // The city and appoint-all handlers find their state through this id, so it must follow the
    // state on display.
    currentStateID = state.id;
    // Uses the same test as OnQuickAppointTipBtnZevClick, so the caption and what the click does
    // agree.
    SetLabel(AppointText, kit::Loc(HasGovernor(dso) ? "conquerAppoint_unLoad" : "conquerAppoint_load"));

    const List<Ref<ZevStateAttribute>>& entries = stateItem->stateFull->stateAttribute;
    if (entries.IsNull() || entries.Count() == 0)
        SetLabel(CityAttribute, Text("")); // not the previous state's text under this state's name
    else
    {
        // Values are replaced, not added up. With reached title 2 and entries for titles 1, 2 and
        // 3 giving atkShu 5, 8 and 12 in that order, slot 0 ends as 8 and the 12 goes to the
        // locked text.
        std::array<int32_t, 9> inForce{};
        std::string locked;
        for (const Ref<ZevStateAttribute>& entry : entries)
        {
            if (!entry)
                continue;
            const std::string note =
                Fill(kit::Loc("conquerstate_unlockTitle"), FormatArg(TitleWithTier(entry->titleSid))) + "\n";
            // An entry for exactly the reached title is already in force; only higher ones are
            // locked.
            const bool isLocked = entry->titleSid > dso->stateArrtributeSid;
            for (std::size_t i = 0; i < StateBonuses.size(); ++i)
            {
                const int32_t value = entry.get()->*StateBonuses[i].member;
                // Skipping zeros matters for the slots as well: an entry without this bonus does
                // not wipe the value an earlier one set.
                if (value <= 0)
                    continue;
                if (isLocked)
                    locked +=
                        "\n" + Fill(Cell("ConquerPve_Team", StateBonuses[i].name, "des1"), FormatArg(value)) + note;
                else
                    inForce[i] = value;
            }
        }
        std::string text;
        // Bonuses in force come first, in table order, and the locked ones follow in the order of
        // the entries.
        for (std::size_t i = 0; i < StateBonuses.size(); ++i)
            if (inForce[i] > 0)
                text += "\n" + Fill(Cell("ConquerPve_Team", StateBonuses[i].name, "des"), FormatArg(inForce[i])) + "\n";
        text += locked;
        // Every piece starts with a line break, so the first would leave a blank line on top. The
        // empty check guards front(), which is undefined on an empty string.
        if (!text.empty() && text.front() == '\n')
            text = Trimmed(text);
        SetLabel(CityAttribute, Text(text));
        if (ui::Label* label = LabelAt(CityAttribute).Get())
        {
            // At the top title the text is set in size 28 at height 20, otherwise in size 18 at
            // height 40.
            const bool top = dso->stateArrtributeSid == MaxTitle();
            label->SetFontSize(top ? 28 : 18);
            label->gameObject().transform().SetLocalPosition(top ? Vector3{0, 20, 0} : Vector3{0, 40, 0});
            // Comes after the text and font size, as both change the label's measures. A label 300
            // high gets its centre at -150, so the touch area reaches from 0 down to -300.
            if (auto* collider = label->gameObject().GetComponent<ui::BoxCollider>())
            {
                const int32_t halfHeight = label->height() / 2;
                collider->size = Vector3{static_cast<float>(label->width()), static_cast<float>(label->height()), 0};
                collider->center = Vector3{0, static_cast<float>(-halfHeight), 0};
            }
            if (GameObject* parent = label->gameObject().transform().parent()
                                         ? &label->gameObject().transform().parent()->gameObject()
                                         : nullptr)
                if (auto* scroll = parent->GetComponentInParent<ui::ScrollView>(true))
                    scroll->ResetToStart();
        }
    }

    // Only the number of passed cities is kept. With 2 passed, rows 0 and 1 are open and the rest
    // are shown as not passed.
    int32_t passed = 0;
    const std::size_t infos = dso->cityInfos.IsNull() ? 0 : dso->cityInfos.Count();
    for (std::size_t i = 0; i < infos; ++i)
        passed += dso->cityInfos[i] && dso->cityInfos[i]->isPass ? 1 : 0;
    // Row i takes its city id from here and its governor from cityInfos[i], so both lists have to
    // name the cities in the same order.
    std::vector<int32_t> cities;
    if (conquerConfigInfo)
        for (const Ref<ZevCity>& city : conquerConfigInfo->cities)
            if (city && city->stateSid == state.id)
                cities.push_back(city->id);
    auto onCity = Weak(*this, &ConquerCenterDetailWindow::ZevOnCityManager);
    for (std::size_t i = 0; i < cityWujiangItem.size(); ++i)
    {
        ZevConquerCityWujiangItem* row = cityWujiangItem[i].Get();
        if (!row)
            continue;
        // A state with fewer configured cities hides the rows it cannot fill.
        row->gameObject().SetActive(i < cities.size());
        if (i >= cities.size())
            continue;
        // The check against infos keeps the index inside cityInfos, and a null entry falls to the
        // other branch. That branch binds the city with no name, level -1 and the passed flag off.
        if (static_cast<int32_t>(i) < passed && i < infos && dso->cityInfos[i])
            row->ZevBindValue(cities[i], dso->cityInfos[i]->wuJiangName, dso->cityInfos[i]->titleLevel, true, onCity);
        else
            row->ZevBindValue(cities[i], Text(""), -1, false, onCity);
    }
}

// Fetches the generals anew before the appointment window opens, so the choice is made from
// current data. A null reply opens nothing.
void ConquerCenterDetailWindow::ZevOnCityManager(int32_t cityID, bool isExitWujiang)
{
    int32_t banned = 0;
    if (conquerConfigInfo)
        for (const Ref<ZevState>& s : conquerConfigInfo->states)
            if (s && s->id == currentStateID)
                banned = s->banCountry;
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    ZevGetWujiangTeamInfo(
        *facade, WhileAlive(*this,
                            [this, cityID, banned, isExitWujiang](const Ref<ZevWujiangTeamInfoResp>& reply)
                            {
                                if (!reply)
                                    return;
                                // The window keeps this reply too, so the generals page works from
                                // the same data as the appointment window.
                                wujiangTeamInfos = reply;
                                Pars pars = Pars::New();
                                // The parameters go by position: state, city, banned country,
                                // generals, refresh callback and the flag from the row. A change
                                // of order here needs the same change in the window that reads
                                // them.
                                pars.Add(Variant(currentStateID));
                                pars.Add(Variant(cityID));
                                pars.Add(Variant(banned));
                                pars.Add(Variant::Shared(reply));
                                // Lets the appointment window refresh this page when a governor
                                // has changed. It is weak, so it does not keep this window alive.
                                pars.Add(ConquerZevUIManager::RefreshPar(
                                    Weak(*this, &ConquerCenterDetailWindow::ZevrefreshAppointInfo)));
                                pars.Add(Variant(isExitWujiang));
                                ZevShowWindow(Self(), Text("ui_win_ConquerAppointTitle"), pars, true, nullptr);
                            }));
}

// Appoints governors to the whole state at once or removes them all, depending on whether it has
// any. Needs both the configured state and its summary record, and without either it does nothing.
void ConquerCenterDetailWindow::OnQuickAppointTipBtnZevClick(const Variant&)
{
    Ref<ZevState> state;
    if (conquerConfigInfo)
        for (const Ref<ZevState>& s : conquerConfigInfo->states)
            if (s && s->id == currentStateID)
                state = s;
    Ref<ZevStateDso> dso;
    if (state && conquerSummaryInfo)
        for (const Ref<ZevStateFull>& full : conquerSummaryInfo->states)
            if (full && full->stateDeo && full->stateDeo->stateSid == state->id)
                dso = full->stateDeo;
    ZevHttpWrapper* facade = kit::Facade();
    if (!state || !dso || !facade)
        return;
    // Fixed before the request and captured, so the toast speaks of the action that was sent even
    // if the record has changed since.
    const bool appointing = !HasGovernor(dso);
    ZevOneKeyAppointOrRemove(
        *facade, appointing, state->id,
        WhileAlive(*this,
                   [this, appointing](const Ref<ZevRespAppointedManager>& reply)
                   {
                       if (!reply)
                           return;
                       if (!reply->result || !reply->stateDso)
                       {
                           kit::Toast(appointing ? "conquerAppoint_enoughFaile" : "conquerAppoint_unLoadFail");
                           return;
                       }
                       if (appointing)
                       {
                           // A successful appointment can still leave cities without a governor.
                           // One empty or null city among the four is enough for the toast that
                           // says so.
                           bool empty = false;
                           if (!reply->stateDso->cityInfos.IsNull())
                               for (const Ref<ZevCityDso>& city : reply->stateDso->cityInfos)
                                   empty = empty || !city || city->wuJiangName.IsNullOrEmpty();
                           kit::Toast(empty ? "conquerAppoint_notEnough" : "conquerAppoint_enough");
                       }
                       else
                           kit::Toast("conquerAppoint_unLoadSucc");
                       // Takes the state from the reply, so the state acted on is the one checked
                       // again, even if another was chosen while waiting.
                       ZevrefreshAppointInfo(reply->stateDso->stateSid);
                   }),
        nullptr);
}

// Fetches the summary again and redraws only when it has arrived, then checks the given state in
// the list.
void ConquerCenterDetailWindow::ZevrefreshAppointInfo(int32_t stateId)
{
    ZevUpdateConquerSummaryInfo(WhileAlive(*this,
                                           [this, stateId]()
                                           {
                                               if (ZevStatesManagerList* list = statesList.Get())
                                               {
                                                   list->UpdateList(stateItems, 0, false);
                                                   list->Reposition();
                                                   // Looks for the state by id and not by object,
                                                   // because ZevgetStateInfo makes new items each time
                                                   // it runs. If no item matches, the check is left
                                                   // alone.
                                                   for (const Ref<ZevStateItem>& item : stateItems)
                                                       if (item && item->state && item->state->id == stateId)
                                                       {
                                                           list->SetZevCheckedValue(item);
                                                           break;
                                                       }
                                               }
                                               // Outside the list test, so the team's bonuses are
                                               // bound again even when the list is gone.
                                               ZevBindTeamAtrribute();
                                           }));
}

// Works by holding: the panel shows from the press until ZevRelease below.
void ConquerCenterDetailWindow::OnStateDetailZevPress(const Variant&)
{
    SetActive(statedetailObj, true);
}

void ConquerCenterDetailWindow::OnStateDetailZevRelease(const Variant&)
{
    SetActive(statedetailObj, false);
}
} // namespace zev

/*
 * Drives a line-up window whose limits come from one mode record, which decides which generals are
 * marked as limited, how many slots stay visible and what the conditions list shows. Opening runs
 * in two steps: the equipment state is fetched and kept in initResp, and only then is the
 * formation built from its general records and shown. One-key equipment later replaces initResp
 * and rewrites the fight values through ZevRefreshFromation. Replies come through callbacks
 * wrapped in WhileAlive, because the window may be gone by then. The static checks read mode
 * values as exclusions, so true means that the general passes.
 */
#include "modes/pvp/melee/melee_pvpformation_zev_ui_manager.h"

#include "api/generals/wise_skill_api.h"
#include "api/modes/melee_pvp_api.h"
#include "api/modes/pvp_api.h"
#include "api/zev_http_wrapper.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "core/format.h"
#include "core/parse.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "generals/formation/zev_melee_pvp_formation_wu_jiang_item.h"
#include "modes/pvp/melee/melee_pvp_detail_zev_ui_manager.h"
#include "modes/pvp/pvp_widgets.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/melee_pvp.h"
#include "protocol/messages/shared_records.h"
#include "resources/object_cache.h"
#include "ui/items/zev_button_helper.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"
#include "ui/widget_setters.h"

#include <algorithm>
#include <string>

namespace zev
{
namespace
{
Ref<ZevWuJiang> RecordNamed(const List<Ref<ZevWuJiang>>& records, const Text& name)
{
    if (records)
        for (const Ref<ZevWuJiang>& r : *records)
            if (r && r->name == name)
                return r;
    return {};
}

/// Unlocked rows first; among each, the generals the mode admits first.
int32_t LockThenLimitRank(const FormationWuJiangExt<ZevMeleePVPWuJiangEx>& row)
{
    // Lock weighs 2 and limit 1, so the four mixes get distinct ranks: open and admitted 0, open
    // but limited 1, locked but admitted 2, locked and limited 3. A row without wuJiangEx counts
    // as admitted.
    return (row.isLock ? 2 : 0) + (row.wuJiangEx && row.wuJiangEx->isLimit ? 1 : 0);
}

int64_t RecordFight(const ZevWuJiang& record)
{
    // GetFight works from the facade's general source. The stored detail value is only the
    // fallback without a facade, and a record without detail then counts 0.
    if (const ZevHttpWrapper* facade = kit::Facade())
        return record.GetFight(facade->WuJiangSource());
    return record.detail ? record.detail->fight : 0;
}
} // namespace

// A mode value of 0 sets no condition; any other value names the code that is shut out. With
// modeValue 2, code 1 passes and code 2 fails. checkHurtType and the two-number checkGender follow
// the same rule.
bool MeleePvpformationZevUIManager::checkPosType(int32_t modeValue, int32_t code)
{
    return modeValue == 0 || modeValue != code;
}

bool MeleePvpformationZevUIManager::checkHurtType(int32_t modeValue, int32_t code)
{
    return modeValue == 0 || modeValue != code;
}

bool MeleePvpformationZevUIManager::checkGender(int32_t modeValue, int32_t code)
{
    return modeValue == 0 || modeValue != code;
}

int32_t MeleePvpformationZevUIManager::checkGender(const Text& wuJiangName)
{
    // An empty or missing cell reads as not set, like a 0.
    const Text cell = ResTableFullNameWrapper::GetItem(Text("actor"), wuJiangName, Text("isgirl"));
    int32_t isGirl = 0;
    // The parse result is tested before the value, so text that is no number also ends as 1; "0"
    // gives 1 and "1" gives 2.
    return TryParseInt32(cell.str(), isGirl) && isGirl != 0 ? 2 : 1;
}

// The list names the generals shut out, so a missing list lets everyone pass and a hit returns
// false. checkCountry reads its list the same way.
bool MeleePvpformationZevUIManager::checkWuJiang(const List<Text>& names, const Text& name)
{
    return !names || std::find(names->begin(), names->end(), name) == names->end();
}

bool MeleePvpformationZevUIManager::checkCountry(const List<int32_t>& countries, int32_t country)
{
    return !countries || std::find(countries->begin(), countries->end(), country) == countries->end();
}

bool MeleePvpformationZevUIManager::checkModeWujiang(const WuJiangBase& w, const ZevMeleePvpMode& mode)
{
    if (!w.isWuJiang)
        return false;
    // Generals store position and hurt type as 0 or nonzero, while the mode keeps 0 for "no
    // condition", hence the shift to 1 and 2. A general with posType 0 gets code 1 and fails under
    // mode.posType 1.
    if (!checkPosType(mode.posType, w.posType == 0 ? 1 : 2))
        return false;
    if (!checkHurtType(mode.hurtType, w.hurtType == 0 ? 1 : 2))
        return false;
    // The two-number check would pass a 0 anyway; testing it first spares the read of the actor
    // table for each general.
    if (mode.gender != 0 && !checkGender(mode.gender, checkGender(w.name)))
        return false;
    if (!checkWuJiang(mode.wuJiangNames, w.name))
        return false;
    return checkCountry(mode.countries, w.county);
}

// Rows come out in the order of the blocks below, and a condition that is 0 or absent adds none.
// Countries {0, 2} with posType 2 and nothing else set give (1, "0"), (3, "2") and (10, "2").
List<Ref<ZevlimitMode>> MeleePvpformationZevUIManager::MeleeModeToLimitMode(const ZevMeleePvpMode& mode)
{
    List<Ref<ZevlimitMode>> rows = List<Ref<ZevlimitMode>>::New();
    auto add = [&rows](int32_t id, Text val)
    {
        auto row = MakeRef<ZevlimitMode>();
        row->limitId = id;
        row->val = std::move(val);
        rows.Add(row);
    };
    if (mode.countries)
        for (const int32_t country : *mode.countries)
            if (country >= 0 && country <= 3)
                add(country + 1, Text(std::to_string(country)));
    const Text hurt(std::to_string(mode.hurtType));
    if (mode.hurtType == 1)
        add(6, hurt);
    else if (mode.hurtType == 2)
        add(5, hurt);
    const Text gender(std::to_string(mode.gender));
    if (mode.gender == 2)
        add(8, gender);
    else if (mode.gender == 1)
        add(7, gender);
    const Text pos(std::to_string(mode.posType));
    if (mode.posType == 2)
        add(10, pos);
    else if (mode.posType == 1)
        add(9, pos);
    if (mode.wuJiangNames)
        for (const Text& name : *mode.wuJiangNames)
            if (name.str().starts_with("wujiang_"))
                add(11, name);
    return rows;
}

// Widgets are bound by their place in the window's containers, so these indexes must match the
// order in the window template. A window with fewer than two buttons leaves changeEquipBtn as it
// was.
void MeleePvpformationZevUIManager::ZevInitOther()
{
    ShowShadow = false;
    GameObject& window = gameObject();
    joinCount = pvp::LabelAt(window, 1);
    if (auto* buttons = window.GetComponent<UIButtonContainer>(); buttons && buttons->buttons.size() > 1)
        changeEquipBtn = buttons->buttons[1];
    content = pvp::ObjectAt(window, 6);
    limitList = pvp::Ensure<ZevMeleeFormationLimitList>(pvp::ObjectAt(window, 7));
    equipObj = pvp::ObjectAt(window, 8);
    FormationScreenOf::ZevInitOther();
}

// onFinished is only handed on to ShowData, so it is not reached before both the equipment state
// and the formation have answered.
void MeleePvpformationZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    const size_t count = pars.Count();
    auto at = [&pars, count](size_t i) { return i < count ? (*pars)[i] : Variant(); };
    formation = at(0).AsShared<ZevFormation>();
    mode = at(1).AsShared<ZevMeleePvpMode>();
    if (!mode)
        mode = MakeRef<ZevMeleePvpMode>();
    TakeFightAction(at(2));
    // Cleared first, because the check is optional and one from an earlier opening would otherwise
    // still steer the fight button.
    formationCheck = {};
    if (count > 4)
        if (const auto check = at(4).AsShared<FormationCheck>(); check && *check)
            formationCheck = *check;
    SetActive(content, false);
    SetActive(equipObj, false);
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    // Without the answer the window never finishes opening; the framework's opening time-out then drops it.
    ZevInitMeleePVPEquip(
        *facade,
        WhileAlive(*this,
                   [this, onFinished](const Ref<ZevMeleePVPEquipInfo>& reply)
                   {
                       ZevHttpWrapper* api = kit::Facade();
                       ZEV_FAIL_NULL(api);
                       if (!reply)
                           return;
                       initResp = reply;
                       const Ref<ZevMeleePvpMode> m = mode;
                       // The predicate holds its own Ref to the mode, so it stays valid even if
                       // the member is replaced before the formation is built. An empty general
                       // counts as limited.
                       const auto isLimit = [m](const Ref<WuJiangBase>& g) { return !g || !checkModeWujiang(*g, *m); };
                       ZevMeleePVPFormation(
                           *api, reply->wuJiangs, formation, isLimit,
                           WhileAlive(*this,
                                      [this, onFinished](const Ref<FormationResp<ZevMeleePVPWuJiangEx>>& data)
                                      {
                                          ShowData(
                                              data, "ui_item_meleepvpformationwujiang",
                                              [this] { ShowSkillsAndSlots(); }, onFinished, false);
                                      }),
                           nullptr);
                   }),
        nullptr);
}

void MeleePvpformationZevUIManager::ShowSkillsAndSlots()
{
    ZevInitWiseSkill(ZevGetWiseskillIds(formation ? formation->wiseSkillDatas : List<Ref<ZevWiseSkillData>>::New()), 0,
                     37);
    const int32_t shownSlots = MaxWuJiangCount();
    // With wuJiangCount 3, indexes 0 to 2 are left as they are and the rest are hidden; the loop
    // never turns a slot on.
    for (size_t i = 0; i < formationWuJs.size(); ++i)
        if (static_cast<int32_t>(i) >= shownSlots)
            SetActive(formationWuJs[i], false);
}

// True keeps the row from being picked. A limited row raises the toast whether locked or not, a
// row that is only locked is refused without it, and a null row is not skipped.
bool MeleePvpformationZevUIManager::isSkipSelect(const RowRef& row)
{
    const bool limited = row && row->wuJiangEx && row->wuJiangEx->isLimit;
    if (limited)
        kit::Toast("formationwujiangLimit");
    return (row && row->isLock) || limited;
}

int32_t MeleePvpformationZevUIManager::MaxWuJiangCount() const
{
    return mode ? mode->wuJiangCount : 0;
}

bool MeleePvpformationZevUIManager::HasPlaced() const
{
    const List<Text> names = PlacedNames();
    return std::any_of(names->begin(), names->end(), [](const Text& n) { return !n.IsNullOrEmpty(); });
}

void MeleePvpformationZevUIManager::LoadFightBtn(int64_t value)
{
    // With a formationCheck the number of placed names must equal the mode's count, so 2 names out
    // of 3 keep both buttons off whatever the fight value. Without one, a fight value above 0 is
    // enough.
    const bool enable = formationCheck ? static_cast<int32_t>(PlacedNames().Count()) == MaxWuJiangCount() : value > 0;
    if (ui::Button* button = fightBtn.Get())
        ZevButtonHelper::ZevSetButtonEnabledYellowExt(button, enable, true);
    if (ui::Button* button = changeEquipBtn.Get())
        ZevButtonHelper::ZevSetButtonEnabledOrange(button, enable, true);
}

void MeleePvpformationZevUIManager::SortWuJiangList(List<RowRef>& rows)
{
    StableSortByRank(rows, &LockThenLimitRank);
}

bool MeleePvpformationZevUIManager::CheckHasFormationWujiang()
{
    // The opener's check takes the place of the inherited test instead of adding to it, and it
    // gets the slot names, not the placed names.
    if (formationCheck)
        return formationCheck(SlotNames());
    return FormationWithWiseSkillZevUIManager::CheckHasFormationWujiang();
}

void MeleePvpformationZevUIManager::DoFightClick()
{
    if (!onFight || !CheckHasFormationWujiang())
        return;
    // The names go as the list object itself, so the opener sees the very list the window edits.
    onFight(List<Variant>(VariantList{Variant::Shared(std::make_shared<List<Text>>(PlacedNames())),
                                      Variant(FormationTexts(ZevGetFormationWiseSkillIds()))}));
}

void MeleePvpformationZevUIManager::ZevRefreshFromation(const List<Ref<ZevWuJiang>>& wujiangs)
{
    // Entries without a matching record, or whose record has no detail, keep their earlier fight
    // value, so a partial reply does not wipe them.
    if (formationInfo && formationInfo->wuJiangs)
        for (const Ref<ZevMeleePVPWuJiangEx>& entry : *formationInfo->wuJiangs)
            if (entry && entry->wuJiang)
                if (const Ref<ZevWuJiang> record = RecordNamed(wujiangs, entry->wuJiang->name);
                    record && record->detail)
                    entry->wuJiang->fight = record->detail->fight;
    // A placed name without a record adds nothing. Two generals worth 500 and 300 give 800, which
    // goes to fightVal, the label and LoadFightBtn in turn.
    int64_t sum = 0;
    const auto placed = PlacedNames();
    for (const Text& name : *placed)
        if (const Ref<ZevWuJiang> record = RecordNamed(wujiangs, name))
            sum += RecordFight(*record);
    fightVal = sum;
    if (ui::Label* label = fight.Get())
        label->SetText(std::to_string(sum));
    LoadFightBtn(sum);
}

void MeleePvpformationZevUIManager::ShowConditions()
{
    SetText(joinCount, kit::LocFormat("meleePVP_RuleTodayCount", FormatArg(mode ? mode->wuJiangCount : 0)));
}

void MeleePvpformationZevUIManager::OnchangeEquipBtnZevClick(const Variant&)
{
    if (!HasPlaced())
    {
        kit::Toast("chooseformationwujiang");
        return;
    }
    SetActive(equipObj, true);
    ShowConditions();
}

void MeleePvpformationZevUIManager::OnlimitBtnZevClick(const Variant&)
{
    SetActive(content, true);
    auto shown = WhileAlive(*this,
                            [this]
                            {
                                ShowConditions();
                                if (ZevMeleeFormationLimitList* l = limitList.Get())
                                {
                                    l->UpdateList(MeleeModeToLimitMode(mode ? *mode : ZevMeleePvpMode()), 0, false);
                                    l->Reposition();
                                }
                            });
    // The panel is already open here, but its rows wait until their template is cached under this
    // window's group. Without a cache the callback runs at once.
    if (ObjectCache* cache = ObjectCache::instance())
        cache->CacheAssets(false, ZevgroupName().str(), nullptr, std::move(shown), {"ui_item_MeleeLimitformation"});
    else
        shown();
}

void MeleePvpformationZevUIManager::OndetailZevClick(const Variant&)
{
    if (!initResp || !initResp->wuJiangs || initResp->wuJiangs.Count() == 0)
        return;
    Pars pars(VariantList{Variant::Shared(initResp), Variant::Shared(std::make_shared<List<Text>>(PlacedNames()))});
    // The window hides itself and its panels in the callback, not before the call, so it stays up
    // until ZevShowWindow reports back.
    ZevShowWindow(Handle<GameObject>(gameObject()), Text("ui_win_MeleePvpDetail"), pars, true,
                  WhileAlive(*this,
                             [this]
                             {
                                 SetActive(content, false);
                                 SetActive(equipObj, false);
                                 gameObject().SetActive(false);
                             }));
}

void MeleePvpformationZevUIManager::OnyijianZevClick(const Variant&)
{
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    if (!HasPlaced())
        return;
    const auto placed = PlacedNames();
    ZevMeleePVPAutoEquip(*facade, placed,
                         WhileAlive(*this,
                                    [this](const Ref<ZevMeleePVPEquipInfo>& reply)
                                    {
                                        // An empty reply changes nothing: the old state, the fight
                                        // values and the open panel stay. Otherwise initResp is
                                        // replaced, so a detail window opened later gets the new
                                        // equipment.
                                        if (!reply)
                                            return;
                                        initResp = reply;
                                        ZevRefreshFromation(reply->wuJiangs);
                                        SetActive(equipObj, false);
                                        kit::Toast("meleePVP_equipSuccess");
                                    }),
                         nullptr);
}

void MeleePvpformationZevUIManager::OnstretchZevClick(const Variant&)
{
    SetActive(content, false);
    SetActive(equipObj, false);
}

// Inherited handlers such as OnFightBtnZevClick are listed beside the window's own. The strings
// are separate from the method names, so renaming a method does not rename its handler.
ZEV_REGISTER_TYPE(MeleePvpformationZevUIManager)
    .Base<UIManager>()
    .Handler("OnFightBtnZevClick", &MeleePvpformationZevUIManager::OnFightBtnZevClick)
    .Handler("OnCloseBtnZevClick", &MeleePvpformationZevUIManager::OnCloseBtnZevClick)
    .Handler("OnOptimizeBtnZevClick", &MeleePvpformationZevUIManager::OnOptimizeBtnZevClick)
    .Handler("OnSureZevClick", &MeleePvpformationZevUIManager::OnSureZevClick)
    .Handler("OnchangeEquipBtnZevClick", &MeleePvpformationZevUIManager::OnchangeEquipBtnZevClick)
    .Handler("OnlimitBtnZevClick", &MeleePvpformationZevUIManager::OnlimitBtnZevClick)
    .Handler("OndetailZevClick", &MeleePvpformationZevUIManager::OndetailZevClick)
    .Handler("OnyijianZevClick", &MeleePvpformationZevUIManager::OnyijianZevClick)
    .Handler("OnstretchZevClick", &MeleePvpformationZevUIManager::OnstretchZevClick)
    .Handler("OnwiseSkillcloseBtnZevClick", &MeleePvpformationZevUIManager::OnwiseSkillcloseBtnZevClick);
} // namespace zev

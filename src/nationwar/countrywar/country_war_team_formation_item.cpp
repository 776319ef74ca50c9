/*
 * Draws one war team as a row: its generals, strategist skills, beast, state text, button and
 * fight power. Awake collects the child slots by index, a bind fills them from the team record and
 * keeps that record, and RefreshTime later rereads it to redraw only the countdown. Both write the
 * state label, so the bind calls RefreshTime last and a running countdown replaces the state text.
 */
#include "nationwar/countrywar/country_war_team_formation_item.h"

#include "api/generals/generals_api.h"
#include "api/zev_http_wrapper.h"
#include "city/kit/window_kit.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/localization.h"
#include "generals/cards/wu_jiang_item.h"
#include "generals/formation/formation_therion_item.h"
#include "generals/formation/formation_wise_skill_item.h"
#include "nationwar/countrywar/country_war_reads.h"
#include "nationwar/countrywar/situation_widgets.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/shared_records.h"

#include <cstdio>
#include <string>

namespace zev
{
using namespace situation;

namespace
{
constexpr size_t GeneralSlots = 5;
constexpr size_t SkillSlots = 3;

// Pads to at least two digits without cutting longer values: 5 gives 05 and 125 stays 125. The
// buffer has room for any 64-bit value with its sign and terminator.
std::string TwoDigits(int64_t value)
{
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "%02lld", static_cast<long long>(value));
    return buffer;
}
} // namespace

void CountryWarTeamFormationItem::Awake()
{
    const GameObject& root = gameObject();
    m_FormationNum = LabelAt(root, 0);
    m_FormationFight = LabelAt(root, 1);
    m_FormationStatus = LabelAt(root, 2);
    m_BtnSprite = SpriteAt(root, 0);
    // Cleared first so that a repeated Awake would not append a second set of slots.
    m_WuJiangs.clear();
    for (size_t i = 0; i < GeneralSlots; ++i)
        m_WuJiangs.push_back(Ensure<WuJiangItem>(ObjectAt(root, i)));
    m_WiseSkills.clear();
    for (size_t i = 0; i < SkillSlots; ++i)
        m_WiseSkills.push_back(Ensure<FormationWiseSkillItem>(ObjectAt(root, GeneralSlots + i)));
    m_TherionItem = Ensure<FormationTherionItem>(ObjectAt(root, GeneralSlots + SkillSlots));
    onBtnZevClick = ClickAt(root, 0);
    onDetailZevClick = ClickAt(root, 1);
    m_Loc = Localization::instance();
}

void CountryWarTeamFormationItem::ZevDoBindValue(const Ref<CountryWarFormation>& team)
{
    // Stored before the null test, so a null team also stops RefreshTime from using the previous
    // one.
    m_FormationInfo = team;
    if (!team)
        return;
    if (FormationTherionItem* beast = m_TherionItem.Get())
        beast->BindValue(MainBossId());
    const ZevHttpWrapper* facade = kit::Facade();
    const List<Text> names =
        team->formation && team->formation->wuJiangs ? team->formation->wuJiangs : List<Text>::New();
    for (size_t i = 0; i < m_WuJiangs.size(); ++i)
    {
        WuJiangItem* slot = m_WuJiangs[i].Get();
        if (!slot)
            continue;
        // A general the cache does not hold shows as an empty slot.
        const Ref<WuJiangBase> general =
            i < names.Count() && facade && !names[i].IsNullOrEmpty() ? ZevGetWuJiang(*facade, names[i]) : nullptr;
        // Both branches bind the slot, so a row reused for a smaller team drops the generals it
        // showed before. With three names, slots 3 and 4 take the empty branch.
        if (general)
            slot->BindValue(general->name, general->star, general->level, general->breakLevel, general->isAwake, true,
                            10, 15);
        else
            slot->BindValue(Text(""), 0, 0, -1, false, true, 10, 15);
    }
    const auto skills = team->formation && team->formation->wiseSkillDatas ? team->formation->wiseSkillDatas
                                                                           : List<Ref<ZevWiseSkillData>>::New();
    for (size_t i = 0; i < m_WiseSkills.size(); ++i)
        if (FormationWiseSkillItem* slot = m_WiseSkills[i].Get())
            slot->BindValue(i < skills.Count() ? skills[i] : Ref<ZevWiseSkillData>());
    // Status 1 counts as away even in the start city.
    const bool away = !InStartCity(*team) || team->status == 1;
    GameObject* button = m_BtnSprite ? &m_BtnSprite->gameObject() : nullptr;
    if (away)
    {
        if (button)
            button->SetActive(false);
        SetText(m_FormationStatus, kit::Loc("countryWar_inBattle"));
    }
    else
    {
        if (button)
            button->SetActive(true);
        // Status 0 gets the edit look. Another status, such as 2 for a fallen team, gets the other
        // sprite and leaves its text to RefreshTime.
        if (ui::Sprite* s = m_BtnSprite.Get())
            s->spriteName = team->status == 0 ? "ui_com_anniu1" : "ui_com_anniu4";
        if (team->status == 0)
            SetText(m_FormationStatus, kit::Loc("countryWar_changeFormation"));
    }
    SetText(m_FormationNum, Text(std::to_string(team->FormationNumber())));
    SetText(m_FormationFight, Text(std::to_string(FormationFight(*team))));
    RefreshTime();
}

// Splits the milliseconds into hours, minutes and seconds, dropping the fraction: 90,061,000
// becomes 90,061 seconds, hence 25, 01 and 01. Nothing is counted down here; the text moves only
// when the record's reviveTime has changed.
void CountryWarTeamFormationItem::RefreshTime()
{
    if (!m_FormationInfo || m_FormationInfo->reviveTime <= 0)
        return;
    const int64_t seconds = m_FormationInfo->reviveTime / 1000;
    SetText(m_FormationStatus, kit::LocFormat("countryWar_inRevive", {FormatArg(TwoDigits(seconds / 3600)),
                                                                      FormatArg(TwoDigits(seconds / 60 % 60)),
                                                                      FormatArg(TwoDigits(seconds % 60))}));
}

ZEV_REGISTER_TYPE(CountryWarTeamFormationItem);
} // namespace zev

/*
 * Fills one row of the fight record. The row splits the combined win and loss text once, when it
 * awakes, and picks one half for each fight bound to it. Binding therefore relies on Awake having
 * found the labels and stored both texts.
 */
#include "nationwar/countrywar/country_war_fight_record_item.h"

#include "city/kit/window_kit.h"
#include "core/format.h"
#include "engine/base/log.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "nationwar/countrywar/situation_widgets.h"

#include <string>
#include <vector>

namespace zev
{
using namespace situation;

std::vector<std::string> CountryWarFightRecordItem::ResultTexts(const std::string& text)
{
    std::vector<std::string> parts;
    size_t start = 0;
    // "Won_Lost" is cut at index 3 into "Won" and "Lost". Further "_" give further parts, which
    // the row does not read.
    for (size_t cut = text.find('_'); cut != std::string::npos; cut = text.find('_', start))
    {
        parts.push_back(text.substr(start, cut - start));
        start = cut + 1;
    }
    // The rest after the last "_" is a part too, so even an empty text yields one and parts[0]
    // exists below.
    parts.push_back(text.substr(start));
    if (parts.size() < 2)
    {
        // Without "_" there is one text: it stands for both results rather than reading past the split.
        static bool logged = false;
        // Rows call this as they awake; the static flag keeps the log to one line for all of them.
        if (!logged)
        {
            LogWarning("PVP_resultBattle has no \"_\" between the win and loss texts");
            logged = true;
        }
        parts.push_back(parts[0]);
    }
    return parts;
}

void CountryWarFightRecordItem::Awake()
{
    const GameObject& root = gameObject();
    m_BattleResult = LabelAt(root, 0);
    m_OpponentName = LabelAt(root, 1);
    m_OpponentLevel = LabelAt(root, 2);
    m_FightDesc = LabelAt(root, 3);
    m_BattleSituationDesc = LabelAt(root, 4);
    m_ResultBattle = ResultTexts(kit::Loc("PVP_resultBattle"));
}

void CountryWarFightRecordItem::ZevDoBindValue(const Ref<CountryWarFightRecord>& val)
{
    if (!val)
        return;
    SetText(m_OpponentName, val->enemyNickName);
    // A level below 1 has no number to show, so the "unknown" text takes its place in the same
    // "level" format.
    const Text level = val->enemyLevel < 1 ? kit::LocFormat("level", {FormatArg(kit::Loc("countryWar_NPCUnknown"))})
                                           : kit::LocFormat("level", {FormatArg(val->enemyLevel)});
    SetText(m_OpponentLevel, level);
    // Both indices are in range because ResultTexts returns at least two parts.
    SetText(m_BattleResult, Text(m_ResultBattle[val->isWin ? 0 : 1]));
    SetText(m_FightDesc, kit::LocFormat(val->isAttack ? "pvprecordattackdesp" : "pvprecorddefenddesp",
                                        {FormatArg(val->timeString), FormatArg(val->enemyNickName)}));
    SetText(m_BattleSituationDesc, kit::LocFormat("countryWar_fightRecordSituationDesc",
                                                  {FormatArg(val->loseForce), FormatArg(val->enemyLoseForce)}));
}

ZEV_REGISTER_TYPE(CountryWarFightRecordItem);
} // namespace zev

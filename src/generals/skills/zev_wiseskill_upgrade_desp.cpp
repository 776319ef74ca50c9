/*
 * Answers strategist text queries from two maps filled once from the resource tables. Both queries
 * call loadTbl first, so callers need no set-up. One map groups the parsed upgrade rows by skill
 * id, the other leads from an attribute id to its description. ResetStatics empties both and
 * clears the flag, after which the next query reads the tables again.
 */
#include "generals/skills/zev_wiseskill_upgrade_desp.h"

#include "engine/base/log.h"
#include "gamedata/tables/i_res_table.h"
#include "gamedata/tables/res_table_container.h"

#include <optional>

namespace zev
{
namespace
{
std::string DespTrimmed(const std::string& s)
{
    const auto isSpace = [](char c)
    { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
    // The two ends move inwards and stop at each other, so a blank text gives an empty string.
    // White space between words or lines stays.
    size_t begin = 0;
    size_t end = s.size();
    while (begin < end && isSpace(s[begin]))
        ++begin;
    while (end > begin && isSpace(s[end - 1]))
        --end;
    return s.substr(begin, end - begin);
}

// An attribute id may repeat (the first row wins), so the rows are walked by the table's own row
// keys; a table keyed by a repeated attribute id has no row index and is read column by column.
void LoadAttributes(const IResTable& table, std::unordered_map<std::string, Text>& out)
{
    // Only TableRec names its row key column; any other table type goes straight to the column
    // read below.
    const auto* rec = dynamic_cast<const ResTableContainer::TableRec*>(&table);
    if (rec)
        for (const Text& key : table.GetCol(rec->indexColName()))
        {
            const Text attributeId = table.Get(key, Text(ZevWiseskillUpgradeDesp::attributeId));
            // try_emplace leaves an existing entry alone: rows (a, X) and (a, Y) keep a mapped to
            // X.
            if (!attributeId.IsNullOrEmpty())
                out.try_emplace(attributeId.str(), table.Get(key, Text(ZevWiseskillUpgradeDesp::attributeDesc)));
        }
    if (!out.empty())
        return;
    const List<Text> ids = table.GetCol(Text(ZevWiseskillUpgradeDesp::attributeId));
    const List<Text> descs = table.GetCol(Text(ZevWiseskillUpgradeDesp::attributeDesc));
    // The columns are paired by index, so lists of different length cannot be matched and the map
    // stays empty.
    if (ids.Count() != descs.Count())
        return;
    for (size_t i = 0; i < ids.Count(); ++i)
        out.try_emplace(ids[i].str(), descs[i]);
}
} // namespace

std::unordered_map<std::string, std::vector<ZevSkillUpgradeValue>>& ZevWiseskillUpgradeDesp::skillUpgrades()
{
    // Local to the function, so it is built at first use, whatever the order of static
    // initialization across files.
    static std::unordered_map<std::string, std::vector<ZevSkillUpgradeValue>> map;
    return map;
}

std::unordered_map<std::string, Text>& ZevWiseskillUpgradeDesp::wisiSkillAttributesDes()
{
    static std::unordered_map<std::string, Text> map;
    return map;
}

void ZevWiseskillUpgradeDesp::ResetStatics()
{
    loaded = false;
    skillUpgrades().clear();
    wisiSkillAttributesDes().clear();
}

void ZevWiseskillUpgradeDesp::loadTbl()
{
    if (loaded)
        return;
    // Set before reading, so a missing table is not looked up again on each query; its map stays
    // empty until the reset.
    loaded = true;
    statics.Arm();
    if (const Ref<IResTable> upgrades = ResTableContainer::GetTable(Text(tblName)))
    {
        for (const Text& row : upgrades->GetCol(Text(id)))
        {
            const auto cell = [&](const char* column) { return upgrades->Get(row, Text(column)); };
            std::optional<ZevSkillUpgradeValue> value =
                ZevSkillUpgradeValue::FromStr(cell(wuJiangSkill), cell(effect), cell(initialValue),
                                              cell(initialUpgrade), cell(additionalValue), cell(additionalUpgrade));
            if (!value)
            {
                LogWarning(std::string(tblName) + ": row " + row.str() + " has a number that does not read; left out");
                continue;
            }
            // The first row of a skill creates its list, and appending keeps the row order. The
            // move happens inside push_back, after the id has served as key.
            skillUpgrades()[value->wuJiangSkill.str()].push_back(std::move(*value));
        }
    }
    if (const Ref<IResTable> attributes = ResTableContainer::GetTable(Text(attributeTblName)))
        LoadAttributes(*attributes, wisiSkillAttributesDes());
}

Text ZevWiseskillUpgradeDesp::checkSkillDesp(const Text& skill, int32_t level)
{
    loadTbl();
    const auto found = skillUpgrades().find(skill.str());
    if (found == skillUpgrades().end())
        return Text("");
    std::string text;
    // Each line brings its own newline, the last one included, which the trim below removes.
    for (const ZevSkillUpgradeValue& value : found->second)
        text += value.formDesp(level) + "\n";
    return Text(DespTrimmed(text));
}

Text ZevWiseskillUpgradeDesp::ZevGetWiseSkillAttributeDes(const Text& attritubeKey)
{
    loadTbl();
    const auto found = wisiSkillAttributesDes().find(attritubeKey.str());
    // An entry with a null description is treated like a missing one.
    if (found == wisiSkillAttributesDes().end() || found->second.IsNull())
    {
        LogInfo("wiseSkillAttribute has no attribute " + attritubeKey.str());
        return Text("");
    }
    return found->second;
}
} // namespace zev

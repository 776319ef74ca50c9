/*
 * Turns the rows of the skill upgrade table into description lines for a given level. The first
 * checkSkillDesp call makes loadTbl parse every row through FromStr into a map shared by the whole
 * process, keyed by skill text; later calls only look up the rows and let formDesp compute each
 * line. A reset empties the map and the loaded flag together, so the next call reads the table
 * again.
 */
#include "generals/cards/skill_desc_values.h"

#include "core/format.h"
#include "core/list.h"
#include "core/parse.h"
#include "core/static_reset.h"
#include "engine/base/log.h"
#include "engine/base/rounding.h"
#include "gamedata/tables/i_res_table.h"
#include "gamedata/tables/res_table_container.h"

#include <array>
#include <map>
#include <vector>

namespace zev
{
namespace
{
struct DespState
{
    bool hasLoad = false;
    // std::less<> lets checkSkillDesp search by string_view without building a string.
    std::map<std::string, std::vector<ZevSkillUpgradeValue>, std::less<>> skillUpgrades;
};

DespState& State()
{
    static DespState state;
    return state;
}

void ResetState()
{
    State() = DespState{};
}

StaticReset despReset{&ResetState};

// An empty cell adds nothing; anything else must be a whole number.
bool ParseAdditional(NullableView text, int32_t& out)
{
    // Set first, so an empty cell leaves a defined 0.
    out = 0;
    if (text.view().empty())
        return true;
    return TryParseInt32(text, out);
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string Trim(const std::string& s)
{
    size_t begin = 0;
    size_t end = s.size();
    while (begin < end && IsBlank(s[begin]))
        ++begin;
    while (end > begin && IsBlank(s[end - 1]))
        --end;
    return s.substr(begin, end - begin);
}
} // namespace

std::optional<ZevSkillUpgradeValue> ZevSkillUpgradeValue::FromStr(NullableView wuJiangSkillStr, NullableView effectStr,
                                                                  NullableView initialValueStr,
                                                                  NullableView initialUpgradeStr,
                                                                  NullableView additionalValueStr,
                                                                  NullableView additionalUpgradeStr)
{
    ZevSkillUpgradeValue value;
    value.wuJiangSkill = Text(std::string(wuJiangSkillStr.view()));
    value.effect = Text(std::string(effectStr.view()));
    std::string_view initial = initialValueStr.view();
    std::string_view upgrade = initialUpgradeStr.view();
    // The percent sign in the first value decides the row's type; the step must then end in one
    // too. "10%" with "1.25%" gives 10 and 1.25 in percent, while "10%" with "1.25" rejects the
    // row.
    if (initial.find('%') != std::string_view::npos)
    {
        value.initialValueType = initialValueType_BaiFen;
        if (upgrade.empty() || upgrade.back() != '%')
            return std::nullopt;
        initial.remove_suffix(1);
        upgrade.remove_suffix(1);
    }
    if (!TryParseFloat(initial, value.initialValue) || !TryParseFloat(upgrade, value.initialUpgrade))
        return std::nullopt;
    if (!ParseAdditional(additionalValueStr, value.additionalValue) ||
        !ParseAdditional(additionalUpgradeStr, value.additionalUpgrade))
        return std::nullopt;
    return value;
}

// Level 1 gives the initial values, since growth counts level - 1 steps. With 10% growing by 1.25%
// and an addition of 10 growing by 5, level 3 gives 10 + 2 * 1.25 = 12.5 and 10 + 2 * 5 = 20, so
// "{0}" becomes "12.5%+20".
std::string ZevSkillUpgradeValue::formDesp(int32_t level) const
{
    const int32_t n = level - 1;
    // Single precision first, as the rows were tuned with it; only the rounding runs in double.
    const float step = static_cast<float>(n) * initialUpgrade;
    const float raw = initialValue + step;
    // Exact ties go to the even digit: 0.125 becomes 0.12.
    const auto v = static_cast<float>(RoundHalfEven(static_cast<double>(raw), 2));
    // Widened before multiplying, so a large level times a large step does not overflow 32 bits.
    const int64_t a = static_cast<int64_t>(additionalValue) + static_cast<int64_t>(n) * additionalUpgrade;

    std::string text = FormatArg(v).ToString();
    if (initialValueType == initialValueType_BaiFen)
        text += "%";
    // A sum of zero or less leaves the addition out entirely, sign included.
    if (a >= 1)
        text += "+" + std::to_string(a);
    return Format(effect, {FormatArg(text)});
}

std::string ZevSkillUpgradeDesp::checkSkillDesp(std::string_view skill, int32_t level)
{
    loadTbl();
    const auto& map = State().skillUpgrades;
    auto it = map.find(skill);
    if (it == map.end())
        return {};
    std::string joined;
    for (const ZevSkillUpgradeValue& row : it->second)
    {
        joined += row.formDesp(level);
        joined += "\n";
    }
    // Removes the newline added after the last row, and any blanks the first and last templates
    // bring at the ends; newlines between rows stay.
    return Trim(joined);
}

void ZevSkillUpgradeDesp::loadTbl()
{
    DespState& state = State();
    if (state.hasLoad)
        return;
    // Set before reading, so a missing table or id column is not tried again on each call;
    // descriptions stay empty until the reset.
    state.hasLoad = true;
    despReset.Arm();
    Ref<IResTable> table = ResTableContainer::GetTable(Text(tblName));
    if (!table)
        return;
    const std::array<Text, 6> columns{Text(wuJiangSkill),   Text(effect),          Text(initialValue),
                                      Text(initialUpgrade), Text(additionalValue), Text(additionalUpgrade)};
    List<Text> ids = table->GetCol(Text(id));
    if (ids.IsNull())
        return;
    for (const Text& key : ids)
    {
        List<Text> cells = table->GetRow(key, columns);
        // The six cells are indexed below without further checks, so a short row has to be skipped
        // here.
        if (cells.IsNull() || cells.Count() < columns.size())
            continue;
        std::optional<ZevSkillUpgradeValue> row =
            ZevSkillUpgradeValue::FromStr(cells[0], cells[1], cells[2], cells[3], cells[4], cells[5]);
        if (!row)
        {
            LogWarning(std::string(tblName) + ": row " + key.str() + " has a number that does not read; left out");
            continue;
        }
        // Appending keeps table order within a skill. The key is read before the row is moved, as
        // the move happens inside push_back.
        state.skillUpgrades[row->wuJiangSkill.str()].push_back(std::move(*row));
    }
}
} // namespace zev

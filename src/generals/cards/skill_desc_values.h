#pragma once

#include "core/text.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zev
{
/// One line of a skill description: a template with "{0}" filled by a value that starts at level 1 and
/// grows per level, in percent or plain, with an optional whole number added.
struct ZevSkillUpgradeValue final
{
    static constexpr int32_t initialValueType_Normal = 0;
    static constexpr int32_t initialValueType_BaiFen = 1;

    Text wuJiangSkill;
    Text effect;
    int32_t initialValueType = initialValueType_Normal;
    float initialValue = 0;
    float initialUpgrade = 0;
    int32_t additionalValue = 0;
    int32_t additionalUpgrade = 0;

    /// Parses one row's cells; none when a number cell does not parse or a percent row's step lacks its
    /// final "%". Numbers are read the same whatever the process locale.
    [[nodiscard]] static std::optional<ZevSkillUpgradeValue>
    FromStr(NullableView wuJiangSkillStr, NullableView effectStr, NullableView initialValueStr,
            NullableView initialUpgradeStr, NullableView additionalValueStr, NullableView additionalUpgradeStr);
    /// The line at a skill level; levels below 1 grow backwards, as the rows are written.
    [[nodiscard]] std::string formDesp(int32_t level) const;
};

/// The columns that the general skills' and the strategist skills' upgrade tables share.
struct SkillUpgradeColumns
{
    static constexpr const char* id = "id";
    static constexpr const char* wuJiangSkill = "wujiangskill";
    static constexpr const char* effect = "effect";
    static constexpr const char* initialValue = "initialValue";
    static constexpr const char* initialUpgrade = "initialUpgrade";
    static constexpr const char* additionalValue = "additionalValue";
    static constexpr const char* additionalUpgrade = "additionalUpgrade";
};

/// The skill descriptions of table "skillupgrade", read once for the life of the Engine.
class ZevSkillUpgradeDesp final : public SkillUpgradeColumns
{
public:
    static constexpr const char* tblName = "skillupgrade";

    ZevSkillUpgradeDesp() = delete;

    /// The lines of the skill (its "wujiangskill" text) at the level, one per row in table order, joined
    /// by "\n" and trimmed; empty when the table has none for it.
    [[nodiscard]] static std::string checkSkillDesp(std::string_view skill, int32_t level);
    /// Reads the table on the first call; a row that does not parse is left out with one log line.
    static void loadTbl();
};
} // namespace zev

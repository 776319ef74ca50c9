#pragma once

#include "core/static_reset.h"
#include "core/text.h"
#include "generals/cards/skill_desc_values.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace zev
{
/// The strategist texts of tables "wiseskillupgrade" (per skill, one upgrade line per row, in row
/// order, each read and written by the skill descriptions' own `ZevSkillUpgradeValue`; a row that
/// does not read is left out with a warning) and "wiseSkillAttribute" (an attribute's description
/// format). Read once, on the first
/// call, and kept (no reload on a language change); the state ends with its Engine. Main thread only.
class ZevWiseskillUpgradeDesp final : public SkillUpgradeColumns
{
public:
    static constexpr const char* tblName = "wiseskillupgrade";
    static constexpr const char* attributeTblName = "wiseSkillAttribute";
    static constexpr const char* attributeId = "attributeId";
    static constexpr const char* attributeDesc = "attributeDesc";

    static void loadTbl();
    /// Every upgrade line of the skill at the level, one per line, trimmed; "" for a skill without rows.
    [[nodiscard]] static Text checkSkillDesp(const Text& skill, int32_t level);
    /// The description format of an attribute id; "" (and a log line) for an id the table lacks.
    [[nodiscard]] static Text ZevGetWiseSkillAttributeDes(const Text& attritubeKey);

    [[nodiscard]] static bool hasLoad() { return loaded; }

private:
    static void ResetStatics();
    inline static StaticReset statics{&ZevWiseskillUpgradeDesp::ResetStatics};
    inline static bool loaded = false;
    static std::unordered_map<std::string, std::vector<ZevSkillUpgradeValue>>& skillUpgrades();
    static std::unordered_map<std::string, Text>& wisiSkillAttributesDes();
};
} // namespace zev

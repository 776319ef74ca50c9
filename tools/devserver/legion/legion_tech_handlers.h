#pragma once

#include "devserver/server/devserver_fwd.h"
#include "engine/base/result.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace zev::devserver
{
/// One legion technology's rule: its top level, the legion level that opens it, the experience every level
/// needs and the bonus each level adds.
struct LegionTechRule
{
    std::string_view type;
    int32_t maxLevel;
    int32_t needLegionLevel;
    int32_t expPerLevel;
    double addPerLevel;
};

/// The research rules: every way's daily count and price, what one research gives, and the critical.
struct LegionTechRules
{
    static constexpr int32_t ContributionPerDay = 10;
    static constexpr int32_t GoldPerDay = 5;
    static constexpr int32_t ContributionPrice = 20; // jt
    static constexpr int32_t GoldPrice = 10;
    static constexpr int32_t TokenPrice = 1;
    static constexpr int32_t StartContribution = 500; // what a member the technologies have not seen holds
    static constexpr int32_t ExpPerResearch = 50;
    static constexpr int32_t CriticalEvery = 3; // every third research of a player counts twice
    static constexpr int32_t CriticalMultiple = 2;
    static constexpr int32_t MaxLevelPerLegionLevel = 2; // the legion's level × this caps every technology
    static constexpr const char* TokenItem = "item_xiaohao_lingpaiyanjiu";

    static const std::array<LegionTechRule, 12> Techs;
};

/// "InitLegionTech", "LegionResearch" and "LegionResearchten" on the legion's stored technologies and the caller's
/// researches of the day (a UTC day of the request's clock), in place of any earlier answers of those names.
void RegisterLegionTechHandlers(HandlerTable& table);

/// The main data's technology records (the stored levels of the caller's legion, every one at level 0 outside a
/// legion) in place of any the reply carried, and the caller's legion contribution.
[[nodiscard]] Result<void> AddLegionTechMainData(Database& database, int64_t accountId, const std::string& zone,
                                                 const PlayerState& state, ZevMainPBRespExt& ext, int64_t nowMs);
} // namespace zev::devserver

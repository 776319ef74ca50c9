#pragma once

#include "core/list.h"
#include "core/text.h"

#include <cstdint>

namespace zev
{
/// The horse talent table and the column names its readers use.
struct ZevHorseTalentTab
{
    static constexpr const char* tabName = "horseTalent";
    static constexpr const char* talentName = "talentName";
    static constexpr const char* atlasName = "atlasName";
    static constexpr const char* talentDesc = "desc";
    static constexpr const char* talentLevel = "talentLevel";

    /// Every cell of the talent's row in column order (callers read them by position); null without the row.
    [[nodiscard]] static List<Text> ZevGetTalentInfos(int32_t talentId);
};
} // namespace zev

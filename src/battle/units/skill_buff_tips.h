#pragma once

#include "core/text.h"

#include <cstdint>

namespace zev
{
/// The tip texts of the buff kinds 0 to 51: column "tip" of the rows "0" to "51" of the table "skill_buff_res",
/// read on first use (the tables are loaded then when they are not yet) and kept until the Engine ends. A kind
/// whose row or cell is missing has a null tip, which shows nothing.
class SkillBuffTips final
{
public:
    SkillBuffTips() = delete;
    /// Null for an id outside 0 to 51.
    [[nodiscard]] static const Text& tip(int32_t buffId);

private:
    static void Load();
};
} // namespace zev

#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"

#include <cstdint>

namespace zev
{
/// A legion activity, a row of table "legionActivities".
struct ZevLegionActivity final
{
    int32_t activityID = 0;
    Text activityName;
    int32_t activityStatus = 0; // below 1: closed
    Text Texture;               // its picture's asset name
};

/// The rows of table "legionActivities" in the order of "activityID"; empty (logged) without the table.
[[nodiscard]] List<Ref<ZevLegionActivity>> ZevLegionActivities();
} // namespace zev

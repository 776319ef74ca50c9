#pragma once

#include "core/ref.h"
#include "engine/base/result.h"

#include <string>
#include <string_view>

namespace zev
{
struct ZevFormation;
struct WuJiangcoefficient;

/// The battle test window's set-up: the two formations and the PVE coefficients. Kept as JSON text under
/// the preference "PVPTest" with the keys "FirstFormation", "SecondFormation" and "pveInfo".
struct PveTestData
{
    Ref<ZevFormation> FirstFormation;
    Ref<ZevFormation> SecondFormation;
    Ref<WuJiangcoefficient> pveInfo;

    PveTestData();

    [[nodiscard]] std::string ToJson() const;
    /// Fails with the reason on text that is no JSON object or whose records do not read.
    [[nodiscard]] static Result<PveTestData> FromJson(std::string_view text);
};
} // namespace zev

#pragma once

#include "devserver/server/devserver_fwd.h"
#include "engine/base/result.h"

#include <cstdint>
#include <functional>
#include <string>

namespace zev::devserver
{
/// Exploration as the window plays it back: "StartExplore" keeps the start on the request's clock and answers per
/// general a departure and three events in the sample cities, the last ones a few seconds before the end;
/// "LoadExploreResp" answers the time left; "GetExploreReward" pays the summed rewards once the time is over;
/// "ExploreVisit" is free once a period, otherwise paid in gold, and gives six rewards, a general owned and one not
/// owned among them; "ChangeExploreLevelId" turns the featured generals.
void RegisterExploreHandlers(HandlerTable& table);

/// The main data's exploration record from the stored state at `now` (ms).
[[nodiscard]] Result<void> AddExploreMainData(Database& database, int64_t accountId, const std::string& zone,
                                              const PlayerState& state, ZevMainPBRespExt& ext, int64_t now);

/// The length of a grade as the sample table "exploregrade" gives it, in seconds (grade 1 for an unknown one).
[[nodiscard]] int64_t ExploreGradeSeconds(int32_t grade);
} // namespace zev::devserver

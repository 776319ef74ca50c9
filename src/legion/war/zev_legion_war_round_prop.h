#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "ui/widgets_fwd.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace zev
{
class GameObject;
struct ZevInitLegionWarResp;
struct ZevLegionWarSchedule;
/// The heights of a round panel's three forms; the main window stacks the panels by them.
struct LegionWarStatuHight final
{
    static constexpr int32_t NotStart = 60;
    static constexpr int32_t Start = 415;
    static constexpr int32_t End = 135;
};

/// One round of the season: not started, running (step dates, the legion's state, a live countdown) or
/// ended. Objects 0-2 the three forms; labels by their index in the template (10 unused).
class ZevLegionWarRoundProp final : public Behaviour
{
public:
    int32_t Height = 0;
    int64_t leaveTime = 0;

    Handle<GameObject> notStartObj, startObj, endObj;
    Handle<ui::Label> notStart_round, notStart_time, start_register_step, start_register_time,
        start_register_leaveTime, start_prepare_step, start_prepare_time, start_prepare_enemyLegionName,
        start_prepare_tips, start_prepare_attackTeams, start_prepare_leaveTime, end_round, end_time,
        start_fight_time, end_reslut, start_round, start_time, start_fight_leaveTime, start_enemyTips,
        end_enemyName;

    void Awake() override;
    /// Binds the panel to round i + 1 of the state; next is called once when the running step runs out.
    void ZevBindValue(int32_t i, const Ref<ZevInitLegionWarResp>& state, std::function<void()> next);

    /// "legionwar_timeformat" with the month and the day; empty (logged) when the text is unreadable.
    [[nodiscard]] static Text GetDateFormat(const Text& time);
    [[nodiscard]] static std::string CompleteZero(int64_t number);
    /// Total hours, minutes and seconds, each two digits at least.
    [[nodiscard]] static std::array<std::string, 3> SplitTime(int64_t ms);
    /// Month and day of "yyyy-MM-dd HH:mm:ss" or the "T" form; none when unreadable.
    [[nodiscard]] static std::optional<std::array<int32_t, 2>> ParseMonthDay(const std::string& text);

private:
    void BindNotStartValue(const ZevLegionWarSchedule& schedule);
    void ZevBindEndValue(const ZevLegionWarSchedule& schedule);
    void BindStartValue(const ZevLegionWarSchedule& schedule, const Ref<ZevInitLegionWarResp>& state,
                        std::function<void()> next);
    void ShowForm(const Handle<GameObject>& shown);
    [[nodiscard]] Text StepDate(const ZevInitLegionWarResp& state, int32_t step) const;
};
} // namespace zev

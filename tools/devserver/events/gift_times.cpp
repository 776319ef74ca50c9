/*
 * Works out the Monday-to-Monday UTC week around a clock time and writes it into the replies of
 * the timed gifts. GiftWeekAt does the date arithmetic; the gift overloads pass through one
 * template, while the time record gets only the two countdowns, once per window. Nothing is kept
 * between calls, so the same clock value gives the same week everywhere.
 */
#include "devserver/events/gift_times.h"

#include "devserver/server/handler_limits.h"
#include "protocol/messages/recharge.h"
#include "protocol/messages/startup.h"

#include <cstdio>
#include <utility>

namespace zev::devserver
{
namespace
{
constexpr int64_t WeekMs = 7 * DayMs;
constexpr int64_t MondayOffsetDays = 3; // day 0 of the epoch was a Thursday

// Rounds towards minus infinity for a positive b, where plain division would round towards zero:
// FloorDiv(-1, 7) is -1, not 0. Times before the epoch thus still fall in the right day and week.
int64_t FloorDiv(int64_t a, int64_t b)
{
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// "MM-dd" of a day counted from the epoch (the civil calendar's month and day).
std::string MonthDay(int64_t day)
{
    // The sum counts days from 1 March of year 0. With years starting in March the leap day comes
    // last, so month lengths follow one formula. Day 19996 gives doe 8979, yoe 24, doy 213, mp 6
    // and so "09-30".
    const int64_t z = day + 719468;
    const int64_t era = FloorDiv(z, 146097);
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int64_t d = doy - (153 * mp + 2) / 5 + 1;
    const int64_t m = mp < 10 ? mp + 3 : mp - 9;
    char text[8];
    std::snprintf(text, sizeof text, "%02d-%02d", static_cast<int>(m), static_cast<int>(d));
    return text;
}

// Fits state types that have these five members; a type with other names needs its own overload,
// as the time record has.
template <class State> void Stamp(State& state, int64_t nowMs)
{
    const GiftWeek week = GiftWeekAt(nowMs);
    state.timesup = true;
    state.startTime = week.startTime;
    state.endTime = week.endTime;
    state.startTimeString = Text(week.startText);
    state.endTimeString = Text(week.endText);
}
} // namespace

GiftWeek GiftWeekAt(int64_t nowMs)
{
    // Adding the offset makes Mondays multiples of 7, and subtracting it returns to epoch days:
    // day 19998 gives 20001, rounds down to 19999 and yields Monday 19996.
    const int64_t startDay = FloorDiv(FloorDiv(nowMs, DayMs) + MondayOffsetDays, 7) * 7 - MondayOffsetDays;
    const int64_t startMs = startDay * DayMs;
    GiftWeek week;
    // The week around nowMs has already begun, so nothing is left until its start.
    week.startTime = 0;
    // Runs from the full seven days at Monday 00:00 down to 1 ms; it never reaches 0, because the
    // next Monday already belongs to the next week.
    week.endTime = startMs + WeekMs - nowMs;
    week.startText = MonthDay(startDay) + " 00:00";
    week.endText = MonthDay(startDay + 6) + " 24:00";
    return week;
}

int64_t GiftDayOf(int64_t nowMs)
{
    return FloorDiv(nowMs, DayMs);
}

void StampGiftWeek(ZevLookForGiftResp& state, int64_t nowMs)
{
    Stamp(state, nowMs);
}
void StampGiftWeek(ZevHuntSoulGiftResp& state, int64_t nowMs)
{
    Stamp(state, nowMs);
}
void StampGiftWeek(ZevPayGiftResp& state, int64_t nowMs)
{
    Stamp(state, nowMs);
}
void StampGiftWeek(ZevPayDayGiftResp& state, int64_t nowMs)
{
    Stamp(state, nowMs);
}
void StampGiftWeek(ZevDailyPayGiftResp& state, int64_t nowMs)
{
    Stamp(state, nowMs);
}
void StampGiftWeek(ZevSpendGoldGiftResp& state, int64_t nowMs)
{
    Stamp(state, nowMs);
}
void StampGiftWeek(ZevCaiShenResp& state, int64_t nowMs)
{
    Stamp(state, nowMs);
}
void StampGiftWeek(ZevJuBaoPenResp& state, int64_t nowMs)
{
    Stamp(state, nowMs);
}

void StampGiftWeek(ZevLoadTimeResp& times, int64_t nowMs)
{
    const GiftWeek week = GiftWeekAt(nowMs);
    // The pairs hold addresses so that the loop writes into the record itself; pairs of values
    // would only change copies.
    for (auto [start, end] : {std::pair{&times.payGiftStartTime, &times.payGiftEndTime},
                              std::pair{&times.lookForGiftStartTime, &times.lookForGiftEndTime},
                              std::pair{&times.huntSoulGiftStartTime, &times.huntSoulGiftEndTime},
                              std::pair{&times.payDayGiftStartTime, &times.payDayGiftEndTime},
                              std::pair{&times.dailyPayGiftStartTime, &times.dailyPayGiftEndTime},
                              std::pair{&times.spendGoldGiftStartTime, &times.spendGoldGiftEndTime},
                              std::pair{&times.secretStoreStartTime, &times.secretStoreEndTime}})
    {
        *start = week.startTime;
        *end = week.endTime;
    }
}
} // namespace zev::devserver

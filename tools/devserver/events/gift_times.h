#pragma once

#include <cstdint>
#include <string>

namespace zev
{
struct ZevLookForGiftResp;
struct ZevHuntSoulGiftResp;
struct ZevPayGiftResp;
struct ZevPayDayGiftResp;
struct ZevDailyPayGiftResp;
struct ZevSpendGoldGiftResp;
struct ZevCaiShenResp;
struct ZevJuBaoPenResp;
struct ZevLoadTimeResp;
} // namespace zev

namespace zev::devserver
{
/// The week the timed gifts run in: from Monday 00:00 to the next Monday (UTC) of the request's clock. The times are
/// what is left until the start and the end, in ms, as the client's countdowns take them; the texts are the
/// first and last day, "MM-dd 00:00" and "MM-dd 24:00".
struct GiftWeek
{
    int64_t startTime = 0;
    int64_t endTime = 0;
    std::string startText;
    std::string endText;
};

[[nodiscard]] GiftWeek GiftWeekAt(int64_t nowMs);

/// The day of a time in ms, counted in UTC days from the epoch: the day whose spending the spend-gold gift counts.
[[nodiscard]] int64_t GiftDayOf(int64_t nowMs);

/// Gives a timed gift state the times of the week of `nowMs` and marks it open.
void StampGiftWeek(ZevLookForGiftResp& state, int64_t nowMs);
void StampGiftWeek(ZevHuntSoulGiftResp& state, int64_t nowMs);
void StampGiftWeek(ZevPayGiftResp& state, int64_t nowMs);
void StampGiftWeek(ZevPayDayGiftResp& state, int64_t nowMs);
void StampGiftWeek(ZevDailyPayGiftResp& state, int64_t nowMs);
void StampGiftWeek(ZevSpendGoldGiftResp& state, int64_t nowMs);
void StampGiftWeek(ZevCaiShenResp& state, int64_t nowMs);
void StampGiftWeek(ZevJuBaoPenResp& state, int64_t nowMs);
/// The time record's windows ("loadTime", "syncSysInfo") of the look-for, hunt-soul, pay, pay-day, daily-pay and
/// spend-gold gifts and of the secret store: the same week, or the client closes them on its next time record.
void StampGiftWeek(ZevLoadTimeResp& times, int64_t nowMs);
} // namespace zev::devserver

#pragma once

#include <cstdint>
#include <functional>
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
/// The week the timed gifts run in: from Monday 00:00 to the next Monday (UTC) of the gift clock. The times are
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

/// The clock the timed gifts run on, in ms (the system clock when empty); the handlers and the main data read it.
void SetGiftClock(std::function<int64_t()> clock);
[[nodiscard]] int64_t GiftNow();
/// The day of GiftNow, counted in UTC days from the epoch: the day whose spending the spend-gold gift counts.
[[nodiscard]] int64_t GiftDay();

/// Gives a timed gift state the current week's times and marks it open.
void StampGiftWeek(ZevLookForGiftResp& state);
void StampGiftWeek(ZevHuntSoulGiftResp& state);
void StampGiftWeek(ZevPayGiftResp& state);
void StampGiftWeek(ZevPayDayGiftResp& state);
void StampGiftWeek(ZevDailyPayGiftResp& state);
void StampGiftWeek(ZevSpendGoldGiftResp& state);
void StampGiftWeek(ZevCaiShenResp& state);
void StampGiftWeek(ZevJuBaoPenResp& state);
/// The time record's windows ("loadTime", "syncSysInfo") of the look-for, hunt-soul, pay, pay-day, daily-pay and
/// spend-gold gifts: the same week, or the client closes them on its next time record.
void StampGiftWeek(ZevLoadTimeResp& times);
} // namespace zev::devserver

#pragma once

// What the descendant views decide before they draw or send: countdown texts, aptitude gains, name checks,
// the growing ratio, the training refusals and purchases, and the marriage choices. Free of widgets, so the
// views and their tests share one answer.

#include "core/text.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace zev
{
class PlayerState;
struct Descendant;
struct MarriageGeneraldata;
struct Mentor;
struct TrainBook;
struct TrainBookInfo;

/// A current or a graduated apprentice of the master has that id (compared ordinally).
[[nodiscard]] bool ExistDescendant(const Mentor& mentor, const Text& id);
/// The price of one training: the gold when set, else the silver, else the material's count (at least 1), else 0.
[[nodiscard]] int32_t GetNeedCount(const TrainBook& book);
/// The trainings missing to a full count.
[[nodiscard]] int32_t CanBuyMaxCount(const TrainBookInfo& info);
/// The gold of a marriage of that type for that quality; 0 and a logged error without a row.
[[nodiscard]] int32_t GetMarragGold(const MarriageGeneraldata& data, int32_t marriageType, int32_t childQuality);
/// The marriage part plus the posting of that quality and duration (and the hidden id's extra); 0 and a logged
/// error without a posting row (the marriage part is then not counted either).
[[nodiscard]] int32_t GetPostMarragGold(const MarriageGeneraldata& data, int32_t marriageType, int32_t myChildQuality,
                                        int32_t timeType, bool isShowID);

/// "hh:mm:ss" of a duration in milliseconds, the hours counted whole (25 hours read "25:00:00"); a duration
/// below zero reads "00:00:00".
[[nodiscard]] Text CountdownText(int64_t ms);
/// A gain with its sign: "+3", "-2", "+0".
[[nodiscard]] Text SignedGain(int64_t gain);

/// The most a descendant's name may weigh.
inline constexpr int32_t MaxChildNameWidth = 12;
/// A name's weight in UTF-16 units, each unit above 255 counting 2 (a character outside the Basic
/// Multilingual Plane is two such units, 4); an ill-formed byte counts as the replacement character, 2.
[[nodiscard]] int32_t ChildNameWidth(std::string_view utf8);
/// The warning key of the first check the name fails, in this order: too heavy ("warning_nickNameTooLong"),
/// empty ("Descendant_nickNameNull"), a space or a tab ("warning_name_no_blank"), the word filter
/// ("warning_name_invalid"); null when it passes.
[[nodiscard]] Text ChildNameFailure(const Text& name);

/// How far the growing has come, 0 to 1; a total of 0 or less with time left shows the aptitudes whole (1).
[[nodiscard]] float GrowRatio(int64_t totalTime, int64_t leaveTime);
/// The training progress in whole percent, and as a fraction; a maximum of 0 or less reads 0.
[[nodiscard]] int32_t ProgressPercent(int32_t cur, int32_t max);
[[nodiscard]] float ProgressFraction(int32_t cur, int32_t max);

/// The answer of the training button, first matching rule first.
enum class TrainCheck
{
    NoBook,            // "Descendant_trainSelect"
    Complete,          // "Descendant__trainStatus4": progress full or stage 3
    VipTooLow,         // "Descendant__trainStatus3"
    PayGold,           // the gold check decides
    PaySilver,         // the silver check decides
    NoPrice,           // neither price nor material: nothing happens
    TooLittleMaterial, // "Descendant_trainMatNone"
    Train,             // the material is held
};
/// `materialHeld` is the inventory's count of the book's material.
[[nodiscard]] TrainCheck CheckTrain(const Descendant& child, const TrainBook* book, int32_t vipLevel,
                                    int32_t materialHeld);

/// The purchasable training steps (kind 2, count at least the purchases made, VIP level reached).
[[nodiscard]] int32_t TrainStepsOpen(const PlayerState& state, const TrainBookInfo& info);
/// The most trainings one purchase buys: the missing ones, at most the open steps.
[[nodiscard]] int32_t GetCanBuyMaxCount(const PlayerState& state, const TrainBookInfo& info);
/// The gold of the first `GetCanBuyMaxCount` open steps, in the rule record's order.
[[nodiscard]] int32_t GetBuyMaxCountGold(const PlayerState& state, const TrainBookInfo& info);

/// The partner qualities chosen by default: an offer's own list, else every quality 0 to 3 within
/// `searchFloat` of the child's, rising.
[[nodiscard]] std::vector<int32_t> DefaultQualities(const Descendant& child, int32_t searchFloat);
/// A quality outside the band of a child that is not offered takes no clicks.
[[nodiscard]] bool IsQualityLocked(const Descendant& child, int32_t searchFloat, int32_t quality);
/// The whole minutes an offer stays listed; an offer overdue by a minute or more shows 1.
[[nodiscard]] int32_t CandidateMinutes(int64_t leaveShowTime);
} // namespace zev

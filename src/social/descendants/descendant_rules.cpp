/*
 * Holds the calculations and checks behind the descendant views as free functions that change none
 * of their arguments. Marriage prices come from row lookups, training purchases from the player's
 * purchase steps, and name checks from a UTF-8 decoder followed by the word filter. Results come
 * back as numbers, enum values or warning keys, and a missing price row is also logged. CheckTrain
 * and GetNeedCount rank prices alike, and DefaultQualities and IsQualityLocked use the same band,
 * so each pair has to change together.
 */
#include "social/descendants/descendant_rules.h"

#include "engine/base/log.h"
#include "gamedata/state/player_state.h"
#include "gamedata/state/sys_info_rules.h"
#include "gamedata/tables/zev_word_filter.h"
#include "protocol/messages/bonds.h"
#include "protocol/messages/equipment.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/social_records.h"
#include "protocol/messages/sys_info.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace zev
{
namespace
{
// Pads to at least two digits and never cuts, so 5 gives "05" and 100 gives "100". The value must
// not be negative; CountdownText clamps before calling.
std::string TwoDigits(int64_t v)
{
    return v < 10 ? "0" + std::to_string(v) : std::to_string(v);
}

// The code point at text[i] and its length in bytes; an ill-formed sequence gives U+FFFD over one byte.
char32_t Decode(std::string_view text, size_t i, size_t& length)
{
    const auto b = static_cast<unsigned char>(text[i]);
    // Stays 1 until the whole sequence has proved valid, so each failing return makes the caller
    // step one byte and its loop always ends.
    length = 1;
    if (b < 0x80)
        return b;
    size_t n = 0;
    char32_t cp = 0;
    // Starting at 0xC2 rules out two-byte overlong forms, which is why the later overlong test
    // covers only three and four bytes.
    if (b >= 0xC2 && b <= 0xDF)
        n = 1, cp = b & 0x1F;
    else if (b >= 0xE0 && b <= 0xEF)
        n = 2, cp = b & 0x0F;
    else if (b >= 0xF0 && b <= 0xF4)
        n = 3, cp = b & 0x07;
    else
        return 0xFFFD;
    for (size_t k = 1; k <= n; ++k)
    {
        if (i + k >= text.size())
            return 0xFFFD;
        const auto c = static_cast<unsigned char>(text[i + k]);
        if ((c & 0xC0) != 0x80)
            return 0xFFFD;
        // Each continuation byte adds six bits: E6 9B B9 starts as 0x6, becomes 0x19B and ends as
        // 0x66F9.
        cp = (cp << 6) | (c & 0x3F);
    }
    const bool overlong = (n == 2 && cp < 0x800) || (n == 3 && cp < 0x10000);
    if (overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0xFFFD;
    length = n + 1;
    return cp;
}

bool IsOffered(const Descendant& child)
{
    return child.IsPostInfo();
}
} // namespace

bool ExistDescendant(const Mentor& mentor, const Text& id)
{
    // The array holds pointers, so neither list is copied; null entries are skipped.
    for (const List<Ref<Descendant>>* list : {&mentor.apprenticesIn, &mentor.apprenticesOut})
        for (const Ref<Descendant>& entry : *list)
            if (entry && entry->id == id)
                return true;
    return false;
}

// Only one price counts even when several are set: gold 5, silver 7 and material 2 give 5.
int32_t GetNeedCount(const TrainBook& book)
{
    if (book.needGold > 0)
        return book.needGold;
    if (book.needSilver > 0)
        return book.needSilver;
    if (book.useMat && book.useMat->needCount >= 1)
        return book.useMat->needCount;
    return 0;
}

int32_t CanBuyMaxCount(const TrainBookInfo& info)
{
    return info.maxTrainCount - info.trainCount;
}

int32_t GetMarragGold(const MarriageGeneraldata& data, int32_t marriageType, int32_t childQuality)
{
    // The first row matching both type and quality wins, so a later duplicate has no effect.
    for (const Ref<MarriageInfo>& info : data.marriageInfoList)
        if (info && info->marriageType == marriageType && info->childType == childQuality)
            return info->count;
    LogError("上架子嗣消耗元宝表格配置不正确");
    return 0;
}

int32_t GetPostMarragGold(const MarriageGeneraldata& data, int32_t marriageType, int32_t myChildQuality,
                          int32_t timeType, bool isShowID)
{
    // Looked up before the posting row, so a missing marriage row logs its own error and adds 0,
    // while a posting price found below is still returned.
    const int32_t marriage = GetMarragGold(data, marriageType, myChildQuality);
    for (const Ref<PublishCost>& cost : data.publishCostList)
        if (cost && cost->id == myChildQuality && cost->type == timeType)
            return marriage + cost->count + (isShowID ? cost->hideCost : 0);
    LogError("联姻消耗元宝表配置不正确");
    return 0;
}

Text CountdownText(int64_t ms)
{
    // Part seconds are dropped: 3725000 ms become 3725 s, that is 1 hour, 62 % 60 = 2 minutes and
    // 5 seconds, "01:02:05".
    const int64_t seconds = std::max<int64_t>(ms, 0) / 1000;
    return Text(TwoDigits(seconds / 3600) + ":" + TwoDigits(seconds / 60 % 60) + ":" + TwoDigits(seconds % 60));
}

Text SignedGain(int64_t gain)
{
    // A negative number already carries its minus sign from to_string; only zero and above need
    // one added.
    return Text(gain < 0 ? std::to_string(gain) : "+" + std::to_string(gain));
}

int32_t ChildNameWidth(std::string_view utf8)
{
    int32_t width = 0;
    for (size_t i = 0; i < utf8.size();)
    {
        size_t length = 1;
        const char32_t cp = Decode(utf8, i, length);
        // Code points above 0xFFFF take two UTF-16 units of weight 2 each. One such character plus
        // eight letters weighs 4 + 8 = 12 and still fits.
        width += cp > 0xFFFF ? 4 : (cp > 255 ? 2 : 1);
        i += length;
    }
    return width;
}

Text ChildNameFailure(const Text& name)
{
    // A null name is read as an empty view, so it stops at the empty check and never reaches the
    // word filter.
    const std::string_view text = name.IsNull() ? std::string_view() : name.view();
    if (ChildNameWidth(text) > MaxChildNameWidth)
        return Text("warning_nickNameTooLong");
    if (text.empty())
        return Text("Descendant_nickNameNull");
    if (text.find_first_of(" \t") != std::string_view::npos)
        return Text("warning_name_no_blank");
    if (!ZevWordFilter::IsValid(name))
        return Text("warning_name_invalid");
    return Text();
}

float GrowRatio(int64_t totalTime, int64_t leaveTime)
{
    if (totalTime <= 0)
        return 1.0f;
    // With 100000 in total and 50000 left the ratio is 0.5. The division is in floats, since
    // integers would drop the fraction.
    return (static_cast<float>(totalTime) - static_cast<float>(leaveTime)) / static_cast<float>(totalTime);
}

int32_t ProgressPercent(int32_t cur, int32_t max)
{
    if (max <= 0)
        return 0;
    // Widened before multiplying because cur * 100 can exceed 32 bits; the division then
    // truncates, so 2 of 3 gives 66.
    return static_cast<int32_t>(static_cast<int64_t>(cur) * 100 / max);
}

float ProgressFraction(int32_t cur, int32_t max)
{
    if (max <= 0)
        return 0.0f;
    return static_cast<float>(cur) / static_cast<float>(max);
}

TrainCheck CheckTrain(const Descendant& child, const TrainBook* book, int32_t vipLevel, int32_t materialHeld)
{
    if (!book)
        return TrainCheck::NoBook;
    // A child without stageInfo counts as neither full nor in stage 3 and goes on to the VIP and
    // price checks.
    const bool full = child.stageInfo && child.stageInfo->curValue >= child.stageInfo->maxValue;
    const bool stage3 = child.stageInfo && child.stageInfo->stage == 3;
    if (full || stage3)
        return TrainCheck::Complete;
    if (vipLevel < book->unlockVipLevel)
        return TrainCheck::VipTooLow;
    if (book->needGold >= 1)
        return TrainCheck::PayGold;
    if (book->needSilver >= 1)
        return TrainCheck::PaySilver;
    // Tested before the held amount, so a book without material or with a count below 1 never
    // reads as affordable.
    if (!book->useMat || book->useMat->needCount < 1)
        return TrainCheck::NoPrice;
    return materialHeld >= book->useMat->needCount ? TrainCheck::Train : TrainCheck::TooLittleMaterial;
}

int32_t TrainStepsOpen(const PlayerState& state, const TrainBookInfo& info)
{
    return GetTodayCanBuyCount(state, static_cast<int32_t>(EBuyTypes::ChildTrain), info.buyTrainCount);
}

int32_t GetCanBuyMaxCount(const PlayerState& state, const TrainBookInfo& info)
{
    return std::min(CanBuyMaxCount(info), TrainStepsOpen(state, info));
}

int32_t GetBuyMaxCountGold(const PlayerState& state, const TrainBookInfo& info)
{
    if (!state.sysInfo)
        return 0;
    // One open step pays for one training, so this counts down per matching step; zero or less at
    // the start gives 0 gold.
    int32_t left = CanBuyMaxCount(info);
    uint32_t gold = 0; // wraps as the game's 32-bit sum does
    for (const Ref<BuyCountLimit>& step : state.sysInfo->buyCountLimit)
    {
        if (left <= 0)
            break;
        // Steps that are null, of another kind or not open to this player are passed over without
        // using up a training.
        if (!step || step->type != static_cast<int32_t>(EBuyTypes::ChildTrain) ||
            !IsAdatpeForBuyCount(state, *step, info.buyTrainCount))
            continue;
        gold += static_cast<uint32_t>(step->needGold);
        --left;
    }
    return static_cast<int32_t>(gold);
}

std::vector<int32_t> DefaultQualities(const Descendant& child, int32_t searchFloat)
{
    std::vector<int32_t> chosen;
    if (IsOffered(child))
    {
        // Reads searchingInfo without a null check, relying on IsPostInfo being true only when it
        // is set.
        for (int32_t q : child.searchingInfo->searchQuality)
            chosen.push_back(q);
        return chosen;
    }
    for (int32_t i = 0; i <= 3; ++i)
        if (child.qulity - searchFloat <= i && i <= child.qulity + searchFloat)
            chosen.push_back(i);
    return chosen;
}

bool IsQualityLocked(const Descendant& child, int32_t searchFloat, int32_t quality)
{
    if (IsOffered(child))
        return false;
    // The exact opposite of the band test in DefaultQualities, so for a child not on offer no
    // default choice is locked.
    return quality < child.qulity - searchFloat || quality > child.qulity + searchFloat;
}

int32_t CandidateMinutes(int64_t leaveShowTime)
{
    const int64_t minutes = leaveShowTime / 60000; // toward zero: 59 s read 0, 90 s overdue read -1
    if (minutes < 0)
        return 1;
    // Capped before narrowing, so a huge duration gives INT32_MAX instead of a wrapped number.
    return static_cast<int32_t>(std::min<int64_t>(minutes, INT32_MAX));
}
} // namespace zev

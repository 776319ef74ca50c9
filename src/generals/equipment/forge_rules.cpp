/*
 * Pure functions behind the forge window's countdown, prices, bars, amounts and labels. They keep
 * no state, so they can be called in any order. Products and sums of experience are formed in 64
 * bits before they are compared or converted to float.
 */
#include "generals/equipment/forge_rules.h"

#include "core/format.h"
#include "engine/base/rounding.h"
#include "protocol/messages/equipment.h"

#include <algorithm>

namespace zev::ForgeRules
{
namespace
{
std::string TwoDigits(int64_t value)
{
    if (value > 9)
        return std::to_string(value);
    return value == 0 ? "00" : "0" + std::to_string(value);
}
} // namespace

std::string CountdownText(int64_t restMilliseconds)
{
    const int64_t seconds = restMilliseconds / 1000;
    const int64_t hours = seconds / 3600;
    const std::string h = hours >= 10 ? std::to_string(hours) : (hours > 0 ? "0" + std::to_string(hours) : "00");
    return h + ":" + TwoDigits(seconds / 60 % 60) + ":" + TwoDigits(seconds % 60);
}

int64_t FastForgeCost(int64_t restMilliseconds, int32_t pricePerMinute)
{
    // Milliseconds are dropped before minutes are counted: at price 7, 60999 ms is 60 s and costs
    // 7, while 61000 ms is 61 s and costs 7 + 7.
    const int64_t seconds = restMilliseconds / 1000;
    int64_t cost = int64_t{pricePerMinute} * (seconds / 60);
    if (seconds % 60 >= 1)
        cost += pricePerMinute;
    return cost;
}

float Fill(int64_t exp, int32_t required)
{
    // Not clamped: 1500 out of 1000 gives 1.5.
    return required == 0 ? 0.0f : static_cast<float>(exp) / static_cast<float>(required);
}

std::string QuenchingPercent(int32_t exp, int32_t required)
{
    std::string text = FormatArg(Fill(exp, required) * 100.0f).ToString();
    // 2 of 3 gives a text like "66.66667", cut to "66.6"; "12.5" is already short enough and "50"
    // has no point.
    if (const size_t point = text.find('.'); point != std::string::npos && point + 2 < text.size())
        text.resize(point + 2);
    return text;
}

std::string AddedPercent(int32_t amount, int32_t perItem, int32_t required)
{
    const float added =
        required == 0 ? 0.0f : static_cast<float>(int64_t{amount} * perItem) / static_cast<float>(required) * 100.0f;
    return FormatArg(added).ToString("0.0");
}

int32_t SliderAmount(float value, int32_t canPut)
{
    return RoundToInt32(value * static_cast<float>(canPut));
}

bool OverTheTop(int32_t exp, int32_t required, int32_t perItem, int32_t amount)
{
    // Landing exactly on required + 1000 already counts as over.
    return int64_t{exp} + int64_t{amount} * perItem >= int64_t{required} + 1000;
}

int32_t CappedAmount(int32_t exp, int32_t required, int32_t perItem, int32_t amount)
{
    if (perItem <= 0 || !OverTheTop(exp, required, perItem, amount))
        return amount;
    const int64_t room = int64_t{required} + 1000 - exp;
    if (room <= 0)
        return 0;
    // Rounding the division up and taking one off gives the largest amount strictly below the
    // room. Room 2000 at 300 each: 2299 / 300 = 7, less one is 6. The result is below the given
    // amount, so the cast fits.
    return static_cast<int32_t>(std::max<int64_t>(0, (room + perItem - 1) / perItem - 1));
}

std::string AttributeValue(const Text& attributeName, float value)
{
    if (attributeName == Text(ExclusiveAttributeItemType::PhyCritDam) ||
        attributeName == Text(ExclusiveAttributeItemType::MagCritDam))
        return FormatArg(value * 100.0f).ToString() + "%";
    return FormatArg(value).ToString();
}

std::string WeaponTitle(const Text& title, int32_t forgeLevel)
{
    if (forgeLevel < 1)
        return Format("[{0}]{1}[-]", {Text("e2c9b7"), title});
    return Format("[{0}]{1}[-][ffdf7f]+{2}[-]", {Text("e2c9b7"), title, forgeLevel});
}
} // namespace zev::ForgeRules

#pragma once

#include "core/text.h"

#include <cstdint>
#include <string>

namespace zev
{
/// The forge window's arithmetic and texts, apart from the window so that each rule is seen on its own.
namespace ForgeRules
{
/// "hh:mm:ss" of the whole seconds left: hours as they are from 10 on, "0" + hours below, "00" at none.
[[nodiscard]] std::string CountdownText(int64_t restMilliseconds);
/// Gold for finishing at once: the price per started minute of the whole seconds left.
[[nodiscard]] int64_t FastForgeCost(int64_t restMilliseconds, int32_t pricePerMinute);

/// The progress x × 100 of the experience in the default float form, cut one character after its
/// point (not rounded); "0" when nothing is required.
[[nodiscard]] std::string QuenchingPercent(int32_t exp, int32_t required);
/// The fill of a bar of `exp` out of `required` (0 when nothing is required).
[[nodiscard]] float Fill(int64_t exp, int32_t required);
/// The share that `amount` items of `perItem` experience add, × 100, in the format "0.0".
[[nodiscard]] std::string AddedPercent(int32_t amount, int32_t perItem, int32_t required);
/// The amount a slider value stands for out of `canPut`, halves to the even neighbour.
[[nodiscard]] int32_t SliderAmount(float value, int32_t canPut);
/// Whether `amount` items would go past the most the weapon may take (the required experience + 1000).
[[nodiscard]] bool OverTheTop(int32_t exp, int32_t required, int32_t perItem, int32_t amount);
/// The largest amount that stays below the top when `amount` does not; `amount` itself when it does or
/// when an item adds nothing.
[[nodiscard]] int32_t CappedAmount(int32_t exp, int32_t required, int32_t perItem, int32_t amount);

/// An attribute's value: the default float form, the critical-damage keys × 100 with "%".
[[nodiscard]] std::string AttributeValue(const Text& attributeName, float value);
/// A weapon row's coloured title, followed by "+level" in the second colour once forged.
[[nodiscard]] std::string WeaponTitle(const Text& title, int32_t forgeLevel);
} // namespace ForgeRules
} // namespace zev

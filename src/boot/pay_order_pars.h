#pragma once

#include "core/list.h"
#include "core/text.h"
#include "engine/base/variant.h"

#include <functional>

namespace zev
{
struct PayOrder;

/// The thirteen opening parameters of a payment window, in order: server id, server name, player id, player
/// name, level and VIP level (int32), order, product id, product name, product text, money, point, and the
/// result callback (a shared callback taking a text). The notify id and game sign are not passed.
using PayResultBack = std::function<void(const Text&)>;
[[nodiscard]] List<Variant> PayOrderPars(const PayOrder& values, PayResultBack onBack);
/// Reads them back; false, with nothing written, when any is missing or of another kind.
[[nodiscard]] bool ReadPayOrderPars(const List<Variant>& pars, PayOrder& values, PayResultBack& onBack);
} // namespace zev

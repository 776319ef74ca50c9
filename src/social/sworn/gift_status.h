#pragma once

// How the gift window and its cells read a gift's record. Internal to src/social/sworn.

#include "core/ref.h"

#include <cstdint>
#include <string>

namespace zev
{
struct GiftItem;

namespace gift_status
{
[[nodiscard]] bool HasId(const Ref<GiftItem>& gift);
[[nodiscard]] int32_t StatusOf(const Ref<GiftItem>& gift);
// The icon of a preference status: the status plus one after "ui_com_hgd0".
[[nodiscard]] std::string PreferIcon(int32_t status);
} // namespace gift_status
} // namespace zev

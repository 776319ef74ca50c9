#pragma once

#include "protocol/message_fwd.h"

namespace zev
{
/// Nation-war task state that a reply envelope may carry; read only while isActiveUrl is set.
struct CountryWarTask final : MessageBase
{
    bool isActiveUrl = false;
    bool isDailyTaskHit = false;
    int32_t countryTaskStatus = 0;

    static const MessageInfo& Info();
};
} // namespace zev

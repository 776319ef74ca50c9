#pragma once

#include "protocol/message_fwd.h"

namespace zev
{
/// One strategist skill of a player.
struct ZevWiseSkillData final : MessageBase
{
    Text skillId;
    int32_t intensifyLevel = 0;
    int32_t advanceLevel = 0;
    int32_t state = 0;
    int32_t exp = 0;

    static const MessageInfo& Info();
    void CopyFrom(const Ref<ZevWiseSkillData>& data); // the source must be present
};
} // namespace zev

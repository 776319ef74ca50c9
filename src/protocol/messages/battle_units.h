#pragma once

#include "protocol/message_fwd.h"

namespace zev
{
/// The battlefield of a battle.
struct MapInfo final : MessageBase
{
    Text name;
    int32_t roadWidth = 0;
    int32_t roadLength = 0;
    float originYOffset = 0;
    Text camTheme;

    static const MessageInfo& Info();
};

/// Stand-in for one battle unit as the server sends it; its members are skipped on reading until the battle units
/// describe them.
struct WarriorData final : MessageBase
{
    static const MessageInfo& Info();
};

/// Stand-in for one troop group of a battle; its members are skipped on reading until the battle units describe them.
struct FlockData final : MessageBase
{
    static const MessageInfo& Info();
};

/// Stand-in for one skill of a unit; its members are skipped on reading until the battle units describe them.
struct SkillData final : MessageBase
{
    static const MessageInfo& Info();
};

/// Stand-in for the strategist skills of one side of a battle; its members are skipped on reading until the
/// strategist-skill messages describe them.
struct WiseSkillInfo final : MessageBase
{
    static const MessageInfo& Info();
};

} // namespace zev

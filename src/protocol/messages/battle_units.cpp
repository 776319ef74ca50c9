#include "protocol/messages/battle_units.h"

#include "protocol/message_info.h"

namespace zev
{
const MessageInfo& MapInfo::Info()
{
    using M = MapInfo;
    static const MessageInfo info = Describe<M>("MapInfo", {
        {1, &M::name},
        {2, &M::roadWidth},
        {3, &M::roadLength},
        {4, &M::originYOffset},
        {5, &M::camTheme},
    });
    return info;
}

const MessageInfo& WarriorData::Info()
{
    using M = WarriorData;
    static const MessageInfo info = Describe<M>("WarriorData", {});
    return info;
}

const MessageInfo& FlockData::Info()
{
    using M = FlockData;
    static const MessageInfo info = Describe<M>("FlockData", {});
    return info;
}

const MessageInfo& SkillData::Info()
{
    using M = SkillData;
    static const MessageInfo info = Describe<M>("SkillData", {});
    return info;
}

const MessageInfo& WiseSkillInfo::Info()
{
    using M = WiseSkillInfo;
    static const MessageInfo info = Describe<M>("WiseSkillInfo", {});
    return info;
}

namespace
{
const MessageRegistrar registrar{
    &MapInfo::Info, &WarriorData::Info, &FlockData::Info, &SkillData::Info, &WiseSkillInfo::Info};
} // namespace
} // namespace zev

#include "protocol/messages/wise_skills.h"

#include "protocol/copy.h"
#include "protocol/message_info.h"

namespace zev
{
const MessageInfo& ZevWiseSkillData::Info()
{
    using M = ZevWiseSkillData;
    static const FieldOf<M> fields[] = {
        {1, &M::skillId}, {2, &M::intensifyLevel}, {3, &M::advanceLevel}, {4, &M::state}, {5, &M::exp},
    };
    static const MessageInfo info = Describe<M>("ZevWiseSkillData", fields);
    return info;
}

void ZevWiseSkillData::CopyFrom(const Ref<ZevWiseSkillData>& data)
{
    if (!CopySourcePresent(data.get(), "ZevWiseSkillData"))
        return;
    skillId = data->skillId;
    intensifyLevel = data->intensifyLevel;
    advanceLevel = data->advanceLevel;
    state = data->state;
    exp = data->exp;
}

namespace
{
const MessageRegistrar registrar{&ZevWiseSkillData::Info};
} // namespace
} // namespace zev

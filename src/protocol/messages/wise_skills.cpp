#include "protocol/messages/wise_skills.h"

#include "protocol/copy.h"
#include "protocol/message_info.h"
#include "protocol/messages/copy_every.h"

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
    CopyEveryMember(*this, data);
}

namespace
{
const MessageRegistrar registrar{&ZevWiseSkillData::Info};
} // namespace
} // namespace zev

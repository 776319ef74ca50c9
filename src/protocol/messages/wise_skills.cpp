/*
 * Describes a five-field skill record by field number, hands that description to the message
 * registry through a namespace-scope object and copies the record member by member. The
 * description is a function-local static, built once on the first Info call.
 */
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
        {1, ZEV_MEMBER(skillId)}, {2, ZEV_MEMBER(intensifyLevel)}, {3, ZEV_MEMBER(advanceLevel)}, {4, ZEV_MEMBER(state)}, {5, ZEV_MEMBER(exp)},
    };
    static const MessageInfo info = Describe<M>("ZevWiseSkillData", fields);
    return info;
}

void ZevWiseSkillData::CopyFrom(const Ref<ZevWiseSkillData>& data)
{
    CopyEveryMember(*this, data);
}

namespace wise_skills_records
{
const MessageRegistrar registrar{&ZevWiseSkillData::Info};
} // namespace wise_skills_records
} // namespace zev

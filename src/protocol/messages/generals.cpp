#include "protocol/messages/generals.h"

#include "protocol/copy.h"
#include "protocol/message_info.h"

namespace zev
{
const MessageInfo& GradeInfo::Info()
{
    using M = GradeInfo;
    static const FieldOf<M> fields[] = {
        {1, &M::type},
        {2, &M::percent},
    };
    static const MessageInfo info = Describe<M>("GradeInfo", fields);
    return info;
}

void GradeInfo::CopyFrom(const Ref<GradeInfo>& sou)
{
    if (!CopySourcePresent(sou.get(), "GradeInfo"))
        return;
    type = sou->type;
    percent = sou->percent;
}

const MessageInfo& ZevPlayerWuJiangInfo::Info()
{
    using M = ZevPlayerWuJiangInfo;
    static const FieldOf<M> fields[] = {
        {1, &M::wuJiangName},
        {2, &M::weaponHandType},
        {3, &M::weaponModelName},
        {4, &M::weaponAssistName},
        {5, &M::star},
        {6, &M::level},
        {7, &M::breakLevel},
        {8, &M::fight},
        {9, &M::height},
        {10, &M::isAwake},
        {11, &M::fightGrades, field::Absent},
    };
    static const MessageInfo info = Describe<M>("ZevPlayerWuJiangInfo", fields);
    return info;
}

const MessageInfo& WuJiangBase::Info()
{
    using M = WuJiangBase;
    static const FieldOf<M> fields[] = {
        {1, &M::name},
        {2, &M::star},
        {3, &M::level},
        {4, &M::isWuJiang},
    };
    static const MessageInfo info = Describe<M>("WuJiangBase", fields);
    return info;
}

namespace
{
const MessageRegistrar registrar{&GradeInfo::Info, &ZevPlayerWuJiangInfo::Info, &WuJiangBase::Info};
} // namespace
} // namespace zev

#include "protocol/messages/generals.h"

#include "protocol/copy.h"
#include "protocol/message_info.h"

namespace zev
{
const MessageInfo& GradeInfo::Info()
{
    static const MessageInfo info = Describe<GradeInfo>("GradeInfo", {
        Field(1, &GradeInfo::type),
        Field(2, &GradeInfo::percent),
    });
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
    static const MessageInfo info = Describe<M>("ZevPlayerWuJiangInfo", {
        Field(1, &M::wuJiangName),
        Field(2, &M::weaponHandType),
        Field(3, &M::weaponModelName),
        Field(4, &M::weaponAssistName),
        Field(5, &M::star),
        Field(6, &M::level),
        Field(7, &M::breakLevel),
        Field(8, &M::fight),
        Field(9, &M::height),
        Field(10, &M::isAwake),
        Field(11, &M::fightGrades, field::Absent),
    });
    return info;
}

const MessageInfo& WuJiangBase::Info()
{
    static const MessageInfo info = Describe<WuJiangBase>("WuJiangBase", {
        Field(1, &WuJiangBase::name),
        Field(2, &WuJiangBase::star),
        Field(3, &WuJiangBase::level),
        Field(4, &WuJiangBase::isWuJiang),
    });
    return info;
}

namespace
{
const MessageRegistrar registrar{&GradeInfo::Info, &ZevPlayerWuJiangInfo::Info, &WuJiangBase::Info};
} // namespace
} // namespace zev

/*
 * Describes three bonus and potion records by field number and registers them through one
 * namespace-scope object that holds pointers to their Info functions. Each description is a
 * function-local static, so it is built once, on the first call. Two of the records can also be
 * copied member by member from another instance.
 */
#include "protocol/messages/wujiang.h"

#include "protocol/copy.h"
#include "protocol/message_info.h"
#include "protocol/messages/copy_every.h"
#include "protocol/messages/shape_tables.h"

namespace zev
{
const MessageInfo& AttributeTeamAdd::Info()
{
    using M = AttributeTeamAdd;
    static const MessageInfo info = Describe<M>("AttributeTeamAdd", {
        {1, ZEV_MEMBER(name)},
        {2, ZEV_MEMBER(addVal)},
    });
    return info;
}

void AttributeTeamAdd::CopyFrom(const Ref<AttributeTeamAdd>& sou)
{
    CopyEveryMember(*this, sou);
}

const MessageInfo& ZevWuJiangTeamAttribute::Info()
{
    using M = ZevWuJiangTeamAttribute;
    // The 18 inherited bonus members come from a shared field table and take numbers 4 to 21, so
    // the record's own fields must stay within 1 to 3.
    static const MessageInfo info = Describe<M>("ZevWuJiangTeamAttribute", TeamBonusFields<M>(),
                                                {
                                                    {1, ZEV_MEMBER(id)},
                                                    {2, ZEV_MEMBER(name)},
                                                    {3, ZEV_MEMBER(titleSid)},
                                                });
    return info;
}

const MessageInfo& ZevYaoShuiItem::Info()
{
    using M = ZevYaoShuiItem;
    static const MessageInfo info = Describe<M>("ZevYaoShuiItem", {
        {1, ZEV_MEMBER(id)},
        {2, ZEV_MEMBER(exp)},
        {3, ZEV_MEMBER(name)},
    });
    return info;
}

void ZevYaoShuiItem::CopyFrom(const Ref<ZevYaoShuiItem>& sou)
{
    CopyEveryMember(*this, sou);
}

namespace wujiang_records
{
const MessageRegistrar registrar{&AttributeTeamAdd::Info, &ZevWuJiangTeamAttribute::Info, &ZevYaoShuiItem::Info};
} // namespace wujiang_records
} // namespace zev

#include "protocol/messages/wujiang.h"

#include "protocol/copy.h"
#include "protocol/message_info.h"
#include "protocol/messages/copy_every.h"

namespace zev
{
const MessageInfo& AttributeTeamAdd::Info()
{
    using M = AttributeTeamAdd;
    static const MessageInfo info = Describe<M>("AttributeTeamAdd", {
        {1, &M::name},
        {2, &M::addVal},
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
    static const MessageInfo info = Describe<M>("ZevWuJiangTeamAttribute", {
        {1, &M::id},
        {2, &M::name},
        {3, &M::titleSid},
        {4, &M::teamPhyAtk},
        {5, &M::teamMogAtk},
        {6, &M::teamHp},
        {7, &M::teamHit},
        {8, &M::teamDodge},
        {9, &M::teamCrit},
        {10, &M::teamPhyAtkPercent},
        {11, &M::teamMogAtkPercent},
        {12, &M::teamHpPercent},
        {13, &M::atkShu},
        {14, &M::defShu},
        {15, &M::atkWei},
        {16, &M::defWei},
        {17, &M::atkWu},
        {18, &M::defWu},
        {19, &M::atkQun},
        {20, &M::defQun},
        {21, &M::defBao},
    });
    return info;
}

const MessageInfo& ZevYaoShuiItem::Info()
{
    using M = ZevYaoShuiItem;
    static const MessageInfo info = Describe<M>("ZevYaoShuiItem", {
        {1, &M::id},
        {2, &M::exp},
        {3, &M::name},
    });
    return info;
}

void ZevYaoShuiItem::CopyFrom(const Ref<ZevYaoShuiItem>& sou)
{
    CopyEveryMember(*this, sou);
}

namespace
{
const MessageRegistrar registrar{&AttributeTeamAdd::Info, &ZevWuJiangTeamAttribute::Info, &ZevYaoShuiItem::Info};
} // namespace
} // namespace zev

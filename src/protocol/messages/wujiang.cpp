#include "protocol/messages/wujiang.h"

#include "protocol/copy.h"
#include "protocol/message_info.h"

namespace zev
{
const MessageInfo& ZevWuJiang::Info()
{
    using M = ZevWuJiang;
    static const MessageInfo info = Describe<M>("ZevWuJiang", {});
    return info;
}

const MessageInfo& AttributeTeamAdd::Info()
{
    using M = AttributeTeamAdd;
    static const MessageInfo info = Describe<M>("AttributeTeamAdd", {
        Field(1, &M::name),
        Field(2, &M::addVal),
    });
    return info;
}

const MessageInfo& ZevWuJiangTeamAttribute::Info()
{
    using M = ZevWuJiangTeamAttribute;
    static const MessageInfo info = Describe<M>("ZevWuJiangTeamAttribute", {
        Field(1, &M::id),
        Field(2, &M::name),
        Field(3, &M::titleSid),
        Field(4, &M::teamPhyAtk),
        Field(5, &M::teamMogAtk),
        Field(6, &M::teamHp),
        Field(7, &M::teamHit),
        Field(8, &M::teamDodge),
        Field(9, &M::teamCrit),
        Field(10, &M::teamPhyAtkPercent),
        Field(11, &M::teamMogAtkPercent),
        Field(12, &M::teamHpPercent),
        Field(13, &M::atkShu),
        Field(14, &M::defShu),
        Field(15, &M::atkWei),
        Field(16, &M::defWei),
        Field(17, &M::atkWu),
        Field(18, &M::defWu),
        Field(19, &M::atkQun),
        Field(20, &M::defQun),
        Field(21, &M::defBao),
    });
    return info;
}

const MessageInfo& ZevYaoShuiItem::Info()
{
    using M = ZevYaoShuiItem;
    static const MessageInfo info = Describe<M>("ZevYaoShuiItem", {
        Field(1, &M::id),
        Field(2, &M::exp),
        Field(3, &M::name),
    });
    return info;
}

void ZevYaoShuiItem::CopyFrom(const Ref<ZevYaoShuiItem>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevYaoShuiItem"))
        return;
    id = sou->id;
    exp = sou->exp;
    name = sou->name;
}

namespace
{
const MessageRegistrar registrar{
    &ZevWuJiang::Info,
    &AttributeTeamAdd::Info,
    &ZevWuJiangTeamAttribute::Info,
    &ZevYaoShuiItem::Info};
} // namespace
} // namespace zev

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
    static const MessageInfo info = Describe<M>("ZevWuJiangTeamAttribute", {
        {1, ZEV_MEMBER(id)},
        {2, ZEV_MEMBER(name)},
        {3, ZEV_MEMBER(titleSid)},
        {4, ZEV_MEMBER(teamPhyAtk)},
        {5, ZEV_MEMBER(teamMogAtk)},
        {6, ZEV_MEMBER(teamHp)},
        {7, ZEV_MEMBER(teamHit)},
        {8, ZEV_MEMBER(teamDodge)},
        {9, ZEV_MEMBER(teamCrit)},
        {10, ZEV_MEMBER(teamPhyAtkPercent)},
        {11, ZEV_MEMBER(teamMogAtkPercent)},
        {12, ZEV_MEMBER(teamHpPercent)},
        {13, ZEV_MEMBER(atkShu)},
        {14, ZEV_MEMBER(defShu)},
        {15, ZEV_MEMBER(atkWei)},
        {16, ZEV_MEMBER(defWei)},
        {17, ZEV_MEMBER(atkWu)},
        {18, ZEV_MEMBER(defWu)},
        {19, ZEV_MEMBER(atkQun)},
        {20, ZEV_MEMBER(defQun)},
        {21, ZEV_MEMBER(defBao)},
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

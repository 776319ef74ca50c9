#include "protocol/messages/mail_records.h"

#include "protocol/copy.h"
#include "protocol/message_info.h"
#include "protocol/messages/copy_every.h"

namespace zev
{
const MessageInfo& ZevAttachement::Info()
{
    using M = ZevAttachement;
    static const MessageInfo info = Describe<M>("ZevAttachement", {
        {1, &M::ItemId},
        {2, &M::ItemNum},
    });
    return info;
}

void ZevAttachement::CopyFrom(const Ref<ZevAttachement>& sou)
{
    CopyEveryMember(*this, sou);
}

const MessageInfo& ZevPlayerMailDetail::Info()
{
    using M = ZevPlayerMailDetail;
    static const MessageInfo info = Describe<M>("ZevPlayerMailDetail", {
        {1, &M::id},
        {2, &M::mailType},
        {3, &M::subType},
        {4, &M::isPersonal},
        {5, &M::status},
        {6, &M::condType},
        {7, &M::condValue},
        {8, &M::title},
        {9, &M::abs},
        {10, &M::content},
        {11, &M::sender},
        {12, &M::attachements},
        {13, &M::sendTime},
    });
    return info;
}

void ZevPlayerMailDetail::CopyFrom(const Ref<ZevPlayerMailDetail>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevPlayerMailDetail"))
        return;
    id = sou->id;
    mailType = sou->mailType;
    subType = sou->subType;
    isPersonal = sou->isPersonal;
    status = sou->status;
    condType = sou->condType;
    condValue = sou->condValue;
    title = sou->title;
    abs = sou->abs;
    content = sou->content;
    sender = sou->sender;
    CopyMatched(attachements, sou->attachements);
    sendTime = sou->sendTime;
}

namespace
{
const MessageRegistrar registrar{&ZevAttachement::Info, &ZevPlayerMailDetail::Info};
} // namespace
} // namespace zev

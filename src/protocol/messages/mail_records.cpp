/*
 * Describes a mail and its attachments as tagged fields and copies one such record onto another. A
 * mail's CopyFrom reaches its attachments through CopyMatched, so refreshing a mail can also
 * refresh attachment records that other code holds. The tables are built on the first call of
 * Info, and the registrar at the end is given both accessors.
 */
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
        {1, ZEV_MEMBER(ItemId)},
        {2, ZEV_MEMBER(ItemNum)},
    });
    return info;
}

void ZevAttachement::CopyFrom(const Ref<ZevAttachement>& sou)
{
    // A null source leaves both members as they were, so no separate check is made here.
    CopyEveryMember(*this, sou);
}

const MessageInfo& ZevPlayerMailDetail::Info()
{
    using M = ZevPlayerMailDetail;
    static const MessageInfo info = Describe<M>("ZevPlayerMailDetail", {
        {1, ZEV_MEMBER(id)},
        {2, ZEV_MEMBER(mailType)},
        {3, ZEV_MEMBER(subType)},
        {4, ZEV_MEMBER(isPersonal)},
        {5, ZEV_MEMBER(status)},
        {6, ZEV_MEMBER(condType)},
        {7, ZEV_MEMBER(condValue)},
        {8, ZEV_MEMBER(title)},
        {9, ZEV_MEMBER(abs)},
        {10, ZEV_MEMBER(content)},
        {11, ZEV_MEMBER(sender)},
        {12, ZEV_MEMBER(attachements)},
        {13, ZEV_MEMBER(sendTime)},
    });
    return info;
}

void ZevPlayerMailDetail::CopyFrom(const Ref<ZevPlayerMailDetail>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevPlayerMailDetail"))
        return;
    // Members are copied one by one, so a member added to the mail needs a line here as well as a
    // row in the table above.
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
    // Attachments are records of their own: plain assignment of the references would make both
    // mails share them.
    CopyMatched(attachements, sou->attachements);
    sendTime = sou->sendTime;
}

namespace mail_records_records
{
const MessageRegistrar registrar{&ZevAttachement::Info, &ZevPlayerMailDetail::Info};
} // namespace mail_records_records
} // namespace zev

/*
 * Gives the mail box, the mail requests and the mail replies their field tables, which tie a
 * numeric tag to each member, and hands those tables' accessors to one registrar. Info builds a
 * class's table on its first call and returns the same object afterwards. ZevPlayerMailInfo can
 * also copy another box onto itself, leaving its mails to CopyMatched so that records already held
 * can be kept.
 */
#include "protocol/messages/mail.h"

#include "protocol/copy.h"
#include "protocol/message_info.h"

namespace zev
{
const MessageInfo& ZevPlayerMailInfo::Info()
{
    using M = ZevPlayerMailInfo;
    static const MessageInfo info = Describe<M>("ZevPlayerMailInfo", {
        {1, ZEV_MEMBER(dayTime)},
        {2, ZEV_MEMBER(mails)},
    });
    return info;
}

void ZevPlayerMailInfo::CopyFrom(const Ref<ZevPlayerMailInfo>& sou)
{
    // A null source has to stop here, before the dereferences below; the box then keeps its day
    // and its mails.
    if (!CopySourcePresent(sou.get(), "ZevPlayerMailInfo"))
        return;
    dayTime = sou->dayTime;
    // One mail held and one arriving refills the held record, so references to it stay current;
    // one held and two arriving gives a new list of copies.
    CopyMatched(mails, sou->mails);
}

const MessageInfo& ZevMailReq::Info()
{
    using M = ZevMailReq;
    static const MessageInfo info = Describe<M>("ZevMailReq", {
        {1, ZEV_MEMBER(isPersonal)},
        {2, ZEV_MEMBER(mailId)},
    });
    return info;
}

const MessageInfo& ZevAllMailReq::Info()
{
    using M = ZevAllMailReq;
    static const MessageInfo info = Describe<M>("ZevAllMailReq", {
        {1, ZEV_MEMBER(listReq)},
    });
    return info;
}

const MessageInfo& ZevMailResult::Info()
{
    using M = ZevMailResult;
    static const MessageInfo info = Describe<M>("ZevMailResult", {
        {1, ZEV_MEMBER(status)},
        {2, ZEV_MEMBER(mail)},
    });
    return info;
}

const MessageInfo& ZevListPlayerMail::Info()
{
    using M = ZevListPlayerMail;
    static const MessageInfo info = Describe<M>("ZevListPlayerMail", {
        {1, ZEV_MEMBER(listMail)},
    });
    return info;
}

const MessageInfo& ZevClickMailAttachementResp::Info()
{
    using M = ZevClickMailAttachementResp;
    static const MessageInfo info = Describe<M>("ZevClickMailAttachementResp", {
        {1, ZEV_MEMBER(status)},
        {2, ZEV_MEMBER(playerInfo)},
        {3, ZEV_MEMBER(mail)},
        {4, ZEV_MEMBER(infos)},
        {5, ZEV_MEMBER(packageItems)},
    });
    return info;
}

const MessageInfo& ZevGetAllMailItemResp::Info()
{
    using M = ZevGetAllMailItemResp;
    static const MessageInfo info = Describe<M>("ZevGetAllMailItemResp", {
        {1, ZEV_MEMBER(result)},
        {2, ZEV_MEMBER(playerInfo)},
        {3, ZEV_MEMBER(infos)},
        {4, ZEV_MEMBER(packageItems)},
    });
    return info;
}

namespace mail_records
{
// A class added above needs its Info listed here too. Only addresses are passed, so naming them
// builds no table.
const MessageRegistrar registrar{
    &ZevPlayerMailInfo::Info, &ZevMailReq::Info, &ZevAllMailReq::Info, &ZevMailResult::Info, &ZevListPlayerMail::Info,
    &ZevClickMailAttachementResp::Info, &ZevGetAllMailItemResp::Info};
} // namespace mail_records
} // namespace zev

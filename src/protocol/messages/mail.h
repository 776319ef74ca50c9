#pragma once

#include "protocol/message_fwd.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/mail_records.h"
#include "protocol/messages/player_info.h"


namespace zev
{

/// The outcomes of sending a mail, in order: sent, no right to send, not in a legion, already sent.
struct ZevSendMailStatus final
{
    static constexpr int32_t status_success = 0;
    static constexpr int32_t status_NoAuth = 1;
    static constexpr int32_t status_NoArmy = 2;
    static constexpr int32_t status_hasSend = 3;
};

/// The mail box; also the reply of "RefreshMail".
struct ZevPlayerMailInfo final : MessageBase
{
    int32_t dayTime = 0;
    List<Ref<ZevPlayerMailDetail>> mails = List<Ref<ZevPlayerMailDetail>>::New();

    static const MessageInfo& Info();
    /// Mails are filled in place when the counts match, else rebuilt from copies.
    void CopyFrom(const Ref<ZevPlayerMailInfo>& sou);
};

/// Request of "clickMailAttachement", "deleteMail" and "readMail"; one entry of ZevAllMailReq.
struct ZevMailReq final : MessageBase
{
    bool isPersonal = false;
    int64_t mailId = 0;

    static const MessageInfo& Info();
};

/// Request of "getAllMailAttachement" and "deleteAllMail".
struct ZevAllMailReq final : MessageBase
{
    List<Ref<ZevMailReq>> listReq = List<Ref<ZevMailReq>>::New();

    static const MessageInfo& Info();
};

/// One mail's outcome in ZevGetAllMailItemResp; status as ZevClickMailAttachementResp's.
struct ZevMailResult final : MessageBase
{
    int32_t status = 0;
    Ref<ZevPlayerMailDetail> mail;

    static const MessageInfo& Info();
};

/// Reply of "deleteAllMail".
struct ZevListPlayerMail final : MessageBase
{
    List<Ref<ZevPlayerMailDetail>> listMail = List<Ref<ZevPlayerMailDetail>>::New();

    static const MessageInfo& Info();
};

/// Reply of "clickMailAttachement".
struct ZevClickMailAttachementResp final : MessageBase
{
    static constexpr int32_t Status_Success = 0;
    static constexpr int32_t Status_Fail = 1;
    static constexpr int32_t Status_expired = 2;

    int32_t status = 0;
    Ref<ZevPlayerInfo> playerInfo;
    Ref<ZevPlayerMailDetail> mail = MakeRef<ZevPlayerMailDetail>();
    List<Ref<WuJiangBase>> infos = List<Ref<WuJiangBase>>::New();
    List<Ref<ZevPackageItemInfo>> packageItems = List<Ref<ZevPackageItemInfo>>::New();

    static const MessageInfo& Info();
};

/// Reply of "getAllMailAttachement"; the constants are the values of each result's status.
struct ZevGetAllMailItemResp final : MessageBase
{
    static constexpr int32_t Status_Success = 0;
    static constexpr int32_t Status_Fail = 1;
    static constexpr int32_t Status_expired = 2;

    List<Ref<ZevMailResult>> result = List<Ref<ZevMailResult>>::New();
    Ref<ZevPlayerInfo> playerInfo;
    List<Ref<WuJiangBase>> infos = List<Ref<WuJiangBase>>::New();
    List<Ref<ZevPackageItemInfo>> packageItems = List<Ref<ZevPackageItemInfo>>::New();

    static const MessageInfo& Info();
};

} // namespace zev

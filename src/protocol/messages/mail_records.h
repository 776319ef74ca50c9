#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "protocol/message_fwd.h"

#include <cstdint>

namespace zev
{
/// One attachment of a mail.
struct ZevAttachement final : MessageBase
{
    Text ItemId;
    int32_t ItemNum = 0;

    static const MessageInfo& Info();
    void CopyFrom(const Ref<ZevAttachement>& sou);
};

/// The kinds of mail (`mailType`).
enum class ZevEmailType : int32_t
{
    GONGGAO = 1, ///< notice
    JIANGLI = 2, ///< reward
};

/// One mail; (`isPersonal`, `id`) is its identity.
struct ZevPlayerMailDetail final : MessageBase
{
    static constexpr int32_t Status_New = 0;
    static constexpr int32_t Status_Read = 1;
    static constexpr int32_t Status_Rewarded = 2;
    static constexpr int32_t Status_DontShow = 3;
    static constexpr int32_t MailCond_None = 0;
    static constexpr int32_t MailCond_PlayerLevel = 1;
    static constexpr int32_t MailCond_VipLevel = 2;

    int64_t id = 0;
    int32_t mailType = 0;
    int32_t subType = 0;
    bool isPersonal = false;
    int32_t status = 0;
    int32_t condType = 0;
    int32_t condValue = 0; ///< the player or VIP level the condition needs
    Text title;
    Text abs;
    Text content;
    Text sender;
    List<Ref<ZevAttachement>> attachements = List<Ref<ZevAttachement>>::New();
    Text sendTime; ///< display text, formatted by the server

    static const MessageInfo& Info();
    /// Attachments are filled in place when the counts match, else rebuilt from copies.
    void CopyFrom(const Ref<ZevPlayerMailDetail>& sou);
};

} // namespace zev

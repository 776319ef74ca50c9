#include "protocol/messages/mail_records.h"

#include "protocol/message_info.h"

namespace zev
{
const MessageInfo& ZevPlayerMailDetail::Info()
{
    using M = ZevPlayerMailDetail;
    static const MessageInfo info = Describe<M>("ZevPlayerMailDetail", {});
    return info;
}

namespace
{
const MessageRegistrar registrar{
    &ZevPlayerMailDetail::Info};
} // namespace
} // namespace zev

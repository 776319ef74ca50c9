#include "protocol/messages/general_detail.h"

#include "protocol/message_info.h"

namespace zev
{
const MessageInfo& ZevWuJiang::Info()
{
    using M = ZevWuJiang;
    static const MessageInfo info = Describe<M>("ZevWuJiang", {
        {1, &M::name},
    });
    return info;
}

namespace
{
const MessageRegistrar registrar{
    &ZevWuJiang::Info};
} // namespace
} // namespace zev

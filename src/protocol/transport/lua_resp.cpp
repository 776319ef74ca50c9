/*
 * Builds the reply's description, which maps field number 1 to its text, once on the first call.
 */
#include "protocol/transport/lua_resp.h"

#include "protocol/message_info.h"

namespace zev
{
const MessageInfo& LuaResp::Info()
{
    using M = LuaResp;
    static const FieldOf<M> fields[] = {
        {1, ZEV_MEMBER(base64Val)},
    };
    static const MessageInfo info = Describe<M>("LuaResp", fields);
    return info;
}
} // namespace zev

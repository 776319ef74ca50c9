#pragma once

#include "devserver/server/handler_table.h"
#include "engine/base/result.h"

#include <cstdint>

namespace zev::devserver
{
/// A legion handler's reply of one message.
template <class M> Result<ReplyOf<M>> Reply(const M& message)
{
    return ReplyOf<M>(message);
}

/// The reply of a queued status: that status alone, nothing stored changes.
template <class Resp> ReplyOf<Resp> StatusOnly(int32_t status)
{
    Resp reply;
    reply.status = status;
    return ReplyOf(reply);
}
} // namespace zev::devserver

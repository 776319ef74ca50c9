#pragma once

#include "protocol/message_fwd.h"

#include <functional>

namespace zev
{
/// The request of every operation whose parameters are at most one text; with no value the body is empty.
struct ServerAccept final : MessageBase
{
    Text accStr;

    static const MessageInfo& Info();
};

struct ServerAccept2 final : MessageBase
{
    Text accStr1;
    Text accStr2;

    static const MessageInfo& Info();
};

struct ServerAccept3 final : MessageBase
{
    Text accStr1;
    Text accStr2;
    Text accStr3;

    static const MessageInfo& Info();
};

/// Marker request: sent as four zero bytes, never enciphered.
struct NoPBRequest final : MessageBase
{
    static const MessageInfo& Info();
};

struct ByteRequest final : MessageBase
{
    ByteRequest() = default;
    explicit ByteRequest(ByteArray bytes) : bytes(std::move(bytes)) {}

    ByteArray bytes;

    static const MessageInfo& Info();
};

/// The callback of every transport request: on success httpErr is null and response the reply;
/// on failure httpErr is the error text and response is null.
template <class ResponseT>
using OnServerResponse = std::function<void(const Text& httpErr, const Ref<ResponseT>& response)>;
} // namespace zev

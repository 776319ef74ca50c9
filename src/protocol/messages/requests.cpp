#include "protocol/messages/requests.h"

#include "protocol/message_info.h"

namespace zev
{
const MessageInfo& ServerAccept::Info()
{
    static const MessageInfo info = Describe<ServerAccept>("ServerAccept", {
        Field(1, &ServerAccept::accStr),
    });
    return info;
}

const MessageInfo& ServerAccept2::Info()
{
    static const MessageInfo info = Describe<ServerAccept2>("ServerAccept2", {
        Field(1, &ServerAccept2::accStr1),
        Field(2, &ServerAccept2::accStr2),
    });
    return info;
}

const MessageInfo& ServerAccept3::Info()
{
    static const MessageInfo info = Describe<ServerAccept3>("ServerAccept3", {
        Field(1, &ServerAccept3::accStr1),
        Field(2, &ServerAccept3::accStr2),
        Field(3, &ServerAccept3::accStr3),
    });
    return info;
}

const MessageInfo& NoPBRequest::Info()
{
    static const MessageInfo info = Describe<NoPBRequest>("NoPBRequest", {});
    return info;
}

const MessageInfo& ByteRequest::Info()
{
    static const MessageInfo info = Describe<ByteRequest>("ByteRequest", {
        Field(1, &ByteRequest::bytes),
    });
    return info;
}

namespace
{
const MessageRegistrar registrar{&ServerAccept::Info, &ServerAccept2::Info, &ServerAccept3::Info, &NoPBRequest::Info,
                                 &ByteRequest::Info};
} // namespace
} // namespace zev

#include "protocol/messages/requests.h"

#include "protocol/message_info.h"

namespace zev
{
const MessageInfo& ServerAccept::Info()
{
    static const FieldInfo fields[] = {
        Field(1, &ServerAccept::accStr),
    };
    static const MessageInfo info = Describe<ServerAccept>("ServerAccept", fields);
    return info;
}

const MessageInfo& ServerAccept2::Info()
{
    static const FieldInfo fields[] = {
        Field(1, &ServerAccept2::accStr1),
        Field(2, &ServerAccept2::accStr2),
    };
    static const MessageInfo info = Describe<ServerAccept2>("ServerAccept2", fields);
    return info;
}

const MessageInfo& ServerAccept3::Info()
{
    static const FieldInfo fields[] = {
        Field(1, &ServerAccept3::accStr1),
        Field(2, &ServerAccept3::accStr2),
        Field(3, &ServerAccept3::accStr3),
    };
    static const MessageInfo info = Describe<ServerAccept3>("ServerAccept3", fields);
    return info;
}

const MessageInfo& NoPBRequest::Info()
{
    static const MessageInfo info = Describe<NoPBRequest>("NoPBRequest");
    return info;
}

const MessageInfo& ByteRequest::Info()
{
    static const FieldInfo fields[] = {
        Field(1, &ByteRequest::bytes),
    };
    static const MessageInfo info = Describe<ByteRequest>("ByteRequest", fields);
    return info;
}

namespace
{
const MessageRegistrar registrar{&ServerAccept::Info, &ServerAccept2::Info, &ServerAccept3::Info, &NoPBRequest::Info,
                                 &ByteRequest::Info};
} // namespace
} // namespace zev

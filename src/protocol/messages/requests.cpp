/*
 * Describes five small request messages, tying each wire tag to a member, and hands their `Info`
 * functions to a registrar. Every description is a function-local static, built on the first call
 * and then returned by reference, so callers may keep that reference.
 */
#include "protocol/messages/requests.h"

#include "protocol/message_info.h"

namespace zev
{
const MessageInfo& ServerAccept::Info()
{
    using M = ServerAccept;
    static const FieldOf<M> fields[] = {
        {1, ZEV_MEMBER(accStr)},
    };
    static const MessageInfo info = Describe<M>("ServerAccept", fields);
    return info;
}

const MessageInfo& ServerAccept2::Info()
{
    using M = ServerAccept2;
    static const FieldOf<M> fields[] = {
        {1, ZEV_MEMBER(accStr1)},
        {2, ZEV_MEMBER(accStr2)},
    };
    static const MessageInfo info = Describe<M>("ServerAccept2", fields);
    return info;
}

const MessageInfo& ServerAccept3::Info()
{
    using M = ServerAccept3;
    static const FieldOf<M> fields[] = {
        {1, ZEV_MEMBER(accStr1)},
        {2, ZEV_MEMBER(accStr2)},
        {3, ZEV_MEMBER(accStr3)},
    };
    static const MessageInfo info = Describe<M>("ServerAccept3", fields);
    return info;
}

const MessageInfo& NoPBRequest::Info()
{
    using M = NoPBRequest;
    // This message has no fields, so it is described by name alone.
    static const MessageInfo info = Describe<M>("NoPBRequest");
    return info;
}

const MessageInfo& ByteRequest::Info()
{
    using M = ByteRequest;
    static const FieldOf<M> fields[] = {
        {1, ZEV_MEMBER(bytes)},
    };
    static const MessageInfo info = Describe<M>("ByteRequest", fields);
    return info;
}

namespace requests_records
{
// Takes the addresses of the functions, not their results. A request added above needs its entry
// here too, because nothing else in this code registers it.
const MessageRegistrar registrar{&ServerAccept::Info, &ServerAccept2::Info, &ServerAccept3::Info, &NoPBRequest::Info,
                                 &ByteRequest::Info};
} // namespace requests_records
} // namespace zev

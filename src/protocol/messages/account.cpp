#include "protocol/messages/account.h"

#include "protocol/message_info.h"

namespace zev
{
const MessageInfo& RegisterRequest::Info()
{
    using M = RegisterRequest;
    static const FieldOf<M> fields[] = {
        {3, &M::channel}, {4, &M::udid}, {5, &M::imei}, {6, &M::androidid}, {1, &M::account}, {2, &M::pwd},
    };
    static const MessageInfo info = Describe<M>("RegisterRequest", fields);
    return info;
}

const MessageInfo& ZevAnonLoginReq::Info()
{
    using M = ZevAnonLoginReq;
    static const FieldOf<M> fields[] = {
        {1, &M::udid},
        {2, &M::channel},
        {3, &M::imei},
        {4, &M::androidid},
    };
    static const MessageInfo info = Describe<M>("ZevAnonLoginReq", fields);
    return info;
}

const MessageInfo& ZevAnonLoginResp::Info()
{
    using M = ZevAnonLoginResp;
    static const FieldOf<M> fields[] = {
        {1, &M::resp},
        {2, &M::userId},
        {3, &M::pwd},
        {4, &M::isAnnoLogin},
    };
    static const MessageInfo info = Describe<M>("ZevAnonLoginResp", fields);
    return info;
}

const MessageInfo& ZevGenLoginReq::Info()
{
    using M = ZevGenLoginReq;
    static const FieldOf<M> fields[] = {
        {1, &M::msg},      {2, &M::udid}, {3, &M::channel},   {4, &M::subChannel},
        {5, &M::platform}, {6, &M::imei}, {7, &M::androidid},
    };
    static const MessageInfo info = Describe<M>("ZevGenLoginReq", fields);
    return info;
}

const MessageInfo& ZevHobbinLoginRequest::Info()
{
    using M = ZevHobbinLoginRequest;
    static const FieldOf<M> fields[] = {
        {1, &M::token}, {2, &M::udid}, {3, &M::channel}, {4, &M::subChannel}, {5, &M::platform},
    };
    static const MessageInfo info = Describe<M>("ZevHobbinLoginRequest", fields);
    return info;
}

const MessageInfo& ZevJOVLoginReq::Info()
{
    using M = ZevJOVLoginReq;
    static const FieldOf<M> fields[] = {
        {1, &M::userId},
        {2, &M::token},
        {3, &M::loginTime},
    };
    static const MessageInfo info = Describe<M>("ZevJOVLoginReq", fields);
    return info;
}

const MessageInfo& ZevCorvaleLoginRequest::Info()
{
    using M = ZevCorvaleLoginRequest;
    static const FieldOf<M> fields[] = {
        {1, &M::uid},
        {2, &M::token},
        {3, &M::platform},
        {4, &M::udid},
    };
    static const MessageInfo info = Describe<M>("ZevCorvaleLoginRequest", fields);
    return info;
}

const MessageInfo& ZevLindupLoginReq::Info()
{
    using M = ZevLindupLoginReq;
    static const FieldOf<M> fields[] = {
        {1, &M::uid},
        {2, &M::token},
        {3, &M::platform},
        {4, &M::udid},
    };
    static const MessageInfo info = Describe<M>("ZevLindupLoginReq", fields);
    return info;
}

const MessageInfo& ZevBindUserReq::Info()
{
    using M = ZevBindUserReq;
    static const FieldOf<M> fields[] = {
        {1, &M::user},
        {2, &M::pwd},
    };
    static const MessageInfo info = Describe<M>("ZevBindUserReq", fields);
    return info;
}

const MessageInfo& ZevBindUserResp::Info()
{
    using M = ZevBindUserResp;
    static const FieldOf<M> fields[] = {
        {1, &M::status},
    };
    static const MessageInfo info = Describe<M>("ZevBindUserResp", fields);
    return info;
}

const MessageInfo& RealNameReq::Info()
{
    using M = RealNameReq;
    static const FieldOf<M> fields[] = {
        {1, &M::Name},
        {2, &M::IDNum},
    };
    static const MessageInfo info = Describe<M>("RealNameReq", fields);
    return info;
}

const MessageInfo& ZevChangePasswordReq::Info()
{
    using M = ZevChangePasswordReq;
    static const FieldOf<M> fields[] = {
        {1, &M::userName},
        {2, &M::oldPassword},
        {3, &M::changePassword},
    };
    static const MessageInfo info = Describe<M>("ZevChangePasswordReq", fields);
    return info;
}

const MessageInfo& ZevChangePasswordResp::Info()
{
    using M = ZevChangePasswordResp;
    static const FieldOf<M> fields[] = {
        {1, &M::success},
    };
    static const MessageInfo info = Describe<M>("ZevChangePasswordResp", fields);
    return info;
}
namespace
{
const MessageRegistrar registrar{
    &RegisterRequest::Info,        &ZevAnonLoginReq::Info,       &ZevAnonLoginResp::Info,
    &ZevGenLoginReq::Info,         &ZevHobbinLoginRequest::Info, &ZevJOVLoginReq::Info,
    &ZevCorvaleLoginRequest::Info, &ZevLindupLoginReq::Info,     &ZevBindUserReq::Info,
    &ZevBindUserResp::Info,        &RealNameReq::Info,           &ZevChangePasswordReq::Info,
    &ZevChangePasswordResp::Info};
} // namespace
} // namespace zev

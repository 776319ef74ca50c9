#include "protocol/messages/account.h"

#include "protocol/message_info.h"

namespace zev
{
const MessageInfo& RegisterRequest::Info()
{
    using M = RegisterRequest;
    static const MessageInfo info = Describe<M>("RegisterRequest", {
        Field(3, &M::channel),
        Field(4, &M::udid),
        Field(5, &M::imei),
        Field(6, &M::androidid),
        Field(1, &M::account),
        Field(2, &M::pwd),
    });
    return info;
}

const MessageInfo& ZevAnonLoginReq::Info()
{
    using M = ZevAnonLoginReq;
    static const MessageInfo info = Describe<M>("ZevAnonLoginReq", {
        Field(1, &M::udid),
        Field(2, &M::channel),
        Field(3, &M::imei),
        Field(4, &M::androidid),
    });
    return info;
}

const MessageInfo& ZevAnonLoginResp::Info()
{
    using M = ZevAnonLoginResp;
    static const MessageInfo info = Describe<M>("ZevAnonLoginResp", {
        Field(1, &M::resp),
        Field(2, &M::userId),
        Field(3, &M::pwd),
        Field(4, &M::isAnnoLogin),
    });
    return info;
}

const MessageInfo& ZevGenLoginReq::Info()
{
    using M = ZevGenLoginReq;
    static const MessageInfo info = Describe<M>("ZevGenLoginReq", {
        Field(1, &M::msg),
        Field(2, &M::udid),
        Field(3, &M::channel),
        Field(4, &M::subChannel),
        Field(5, &M::platform),
        Field(6, &M::imei),
        Field(7, &M::androidid),
    });
    return info;
}

const MessageInfo& ZevHobbinLoginRequest::Info()
{
    using M = ZevHobbinLoginRequest;
    static const MessageInfo info = Describe<M>("ZevHobbinLoginRequest", {
        Field(1, &M::token),
        Field(2, &M::udid),
        Field(3, &M::channel),
        Field(4, &M::subChannel),
        Field(5, &M::platform),
    });
    return info;
}

const MessageInfo& ZevJOVLoginReq::Info()
{
    using M = ZevJOVLoginReq;
    static const MessageInfo info = Describe<M>("ZevJOVLoginReq", {
        Field(1, &M::userId),
        Field(2, &M::token),
        Field(3, &M::loginTime),
    });
    return info;
}

const MessageInfo& ZevCorvaleLoginRequest::Info()
{
    using M = ZevCorvaleLoginRequest;
    static const MessageInfo info = Describe<M>("ZevCorvaleLoginRequest", {
        Field(1, &M::uid),
        Field(2, &M::token),
        Field(3, &M::platform),
        Field(4, &M::udid),
    });
    return info;
}

const MessageInfo& ZevLindupLoginReq::Info()
{
    using M = ZevLindupLoginReq;
    static const MessageInfo info = Describe<M>("ZevLindupLoginReq", {
        Field(1, &M::uid),
        Field(2, &M::token),
        Field(3, &M::platform),
        Field(4, &M::udid),
    });
    return info;
}

const MessageInfo& ZevBindUserReq::Info()
{
    using M = ZevBindUserReq;
    static const MessageInfo info = Describe<M>("ZevBindUserReq", {
        Field(1, &M::user),
        Field(2, &M::pwd),
    });
    return info;
}

const MessageInfo& ZevBindUserResp::Info()
{
    using M = ZevBindUserResp;
    static const MessageInfo info = Describe<M>("ZevBindUserResp", {
        Field(1, &M::status),
    });
    return info;
}

const MessageInfo& RealNameReq::Info()
{
    using M = RealNameReq;
    static const MessageInfo info = Describe<M>("RealNameReq", {
        Field(1, &M::Name),
        Field(2, &M::IDNum),
    });
    return info;
}

const MessageInfo& ZevChangePasswordReq::Info()
{
    using M = ZevChangePasswordReq;
    static const MessageInfo info = Describe<M>("ZevChangePasswordReq", {
        Field(1, &M::userName),
        Field(2, &M::oldPassword),
        Field(3, &M::changePassword),
    });
    return info;
}

const MessageInfo& ZevChangePasswordResp::Info()
{
    using M = ZevChangePasswordResp;
    static const MessageInfo info = Describe<M>("ZevChangePasswordResp", {
        Field(1, &M::success),
    });
    return info;
}
namespace
{
const MessageRegistrar registrar{
    &RegisterRequest::Info,        &ZevAnonLoginReq::Info,        &ZevAnonLoginResp::Info,   &ZevGenLoginReq::Info,
    &ZevHobbinLoginRequest::Info,  &ZevJOVLoginReq::Info,         &ZevCorvaleLoginRequest::Info, &ZevLindupLoginReq::Info,
    &ZevBindUserReq::Info,         &ZevBindUserResp::Info,        &RealNameReq::Info,        &ZevChangePasswordReq::Info,
    &ZevChangePasswordResp::Info};
} // namespace
} // namespace zev

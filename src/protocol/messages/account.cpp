/*
 * Binds the members of the account messages to numeric tags, so that generic code can handle a
 * message through its table instead of its type. Each Info builds its table in function-local
 * statics on the first call and returns that same object from then on, so a table is ready even
 * when other code asks for it during static initialization. The registrar at the end takes the
 * address of each Info; a message type added here needs both its own Info and an entry there.
 */
#include "protocol/messages/account.h"

#include "protocol/message_info.h"

namespace zev
{
// What binds a member is the number beside it, not its row: channel stands first with tag 3,
// account fifth with tag 1. Keep each pair together when moving rows.
const MessageInfo& RegisterRequest::Info()
{
    using M = RegisterRequest;
    static const FieldOf<M> fields[] = {
        {3, ZEV_MEMBER(channel)}, {4, ZEV_MEMBER(udid)}, {5, ZEV_MEMBER(imei)}, {6, ZEV_MEMBER(androidid)}, {1, ZEV_MEMBER(account)}, {2, ZEV_MEMBER(pwd)},
    };
    static const MessageInfo info = Describe<M>("RegisterRequest", fields);
    return info;
}

const MessageInfo& ZevAnonLoginReq::Info()
{
    using M = ZevAnonLoginReq;
    static const FieldOf<M> fields[] = {
        {1, ZEV_MEMBER(udid)},
        {2, ZEV_MEMBER(channel)},
        {3, ZEV_MEMBER(imei)},
        {4, ZEV_MEMBER(androidid)},
    };
    static const MessageInfo info = Describe<M>("ZevAnonLoginReq", fields);
    return info;
}

// resp has no default object, so it is null in a fresh reply and needs a check before use.
const MessageInfo& ZevAnonLoginResp::Info()
{
    using M = ZevAnonLoginResp;
    static const FieldOf<M> fields[] = {
        {1, ZEV_MEMBER(resp)},
        {2, ZEV_MEMBER(userId)},
        {3, ZEV_MEMBER(pwd)},
        {4, ZEV_MEMBER(isAnnoLogin)},
    };
    static const MessageInfo info = Describe<M>("ZevAnonLoginResp", fields);
    return info;
}

const MessageInfo& ZevGenLoginReq::Info()
{
    using M = ZevGenLoginReq;
    static const FieldOf<M> fields[] = {
        {1, ZEV_MEMBER(msg)},      {2, ZEV_MEMBER(udid)}, {3, ZEV_MEMBER(channel)},   {4, ZEV_MEMBER(subChannel)},
        {5, ZEV_MEMBER(platform)}, {6, ZEV_MEMBER(imei)}, {7, ZEV_MEMBER(androidid)},
    };
    static const MessageInfo info = Describe<M>("ZevGenLoginReq", fields);
    return info;
}

// Tags are private to each message: token is 1 and udid 2 here, but 2 and 4 in
// ZevCorvaleLoginRequest, so rows cannot be carried over by member name.
const MessageInfo& ZevHobbinLoginRequest::Info()
{
    using M = ZevHobbinLoginRequest;
    static const FieldOf<M> fields[] = {
        {1, ZEV_MEMBER(token)}, {2, ZEV_MEMBER(udid)}, {3, ZEV_MEMBER(channel)}, {4, ZEV_MEMBER(subChannel)}, {5, ZEV_MEMBER(platform)},
    };
    static const MessageInfo info = Describe<M>("ZevHobbinLoginRequest", fields);
    return info;
}

const MessageInfo& ZevJOVLoginReq::Info()
{
    using M = ZevJOVLoginReq;
    static const FieldOf<M> fields[] = {
        {1, ZEV_MEMBER(userId)},
        {2, ZEV_MEMBER(token)},
        {3, ZEV_MEMBER(loginTime)},
    };
    static const MessageInfo info = Describe<M>("ZevJOVLoginReq", fields);
    return info;
}

const MessageInfo& ZevCorvaleLoginRequest::Info()
{
    using M = ZevCorvaleLoginRequest;
    static const FieldOf<M> fields[] = {
        {1, ZEV_MEMBER(uid)},
        {2, ZEV_MEMBER(token)},
        {3, ZEV_MEMBER(platform)},
        {4, ZEV_MEMBER(udid)},
    };
    static const MessageInfo info = Describe<M>("ZevCorvaleLoginRequest", fields);
    return info;
}

// Same four members and tags as ZevCorvaleLoginRequest, but a separate type and table, so a change
// to one does not reach the other.
const MessageInfo& ZevLindupLoginReq::Info()
{
    using M = ZevLindupLoginReq;
    static const FieldOf<M> fields[] = {
        {1, ZEV_MEMBER(uid)},
        {2, ZEV_MEMBER(token)},
        {3, ZEV_MEMBER(platform)},
        {4, ZEV_MEMBER(udid)},
    };
    static const MessageInfo info = Describe<M>("ZevLindupLoginReq", fields);
    return info;
}

const MessageInfo& ZevBindUserReq::Info()
{
    using M = ZevBindUserReq;
    static const FieldOf<M> fields[] = {
        {1, ZEV_MEMBER(user)},
        {2, ZEV_MEMBER(pwd)},
    };
    static const MessageInfo info = Describe<M>("ZevBindUserReq", fields);
    return info;
}

// status starts at 0, which equals BindAnonStatus::Success, so a reply that nothing has filled
// already reads as a success.
const MessageInfo& ZevBindUserResp::Info()
{
    using M = ZevBindUserResp;
    static const FieldOf<M> fields[] = {
        {1, ZEV_MEMBER(status)},
    };
    static const MessageInfo info = Describe<M>("ZevBindUserResp", fields);
    return info;
}

const MessageInfo& RealNameReq::Info()
{
    using M = RealNameReq;
    static const FieldOf<M> fields[] = {
        {1, ZEV_MEMBER(Name)},
        {2, ZEV_MEMBER(IDNum)},
    };
    static const MessageInfo info = Describe<M>("RealNameReq", fields);
    return info;
}

const MessageInfo& ZevChangePasswordReq::Info()
{
    using M = ZevChangePasswordReq;
    static const FieldOf<M> fields[] = {
        {1, ZEV_MEMBER(userName)},
        {2, ZEV_MEMBER(oldPassword)},
        {3, ZEV_MEMBER(changePassword)},
    };
    static const MessageInfo info = Describe<M>("ZevChangePasswordReq", fields);
    return info;
}

// Test success as a bool and do not cast it to ZevChangePasswordStatus: true becomes 1, which is
// PASSWORD_ERROR there.
const MessageInfo& ZevChangePasswordResp::Info()
{
    using M = ZevChangePasswordResp;
    static const FieldOf<M> fields[] = {
        {1, ZEV_MEMBER(success)},
    };
    static const MessageInfo info = Describe<M>("ZevChangePasswordResp", fields);
    return info;
}
namespace account_records
{
// Takes function addresses, not results, so naming a message here does not by itself build its
// table.
const MessageRegistrar registrar{
    &RegisterRequest::Info,        &ZevAnonLoginReq::Info,       &ZevAnonLoginResp::Info,
    &ZevGenLoginReq::Info,         &ZevHobbinLoginRequest::Info, &ZevJOVLoginReq::Info,
    &ZevCorvaleLoginRequest::Info, &ZevLindupLoginReq::Info,     &ZevBindUserReq::Info,
    &ZevBindUserResp::Info,        &RealNameReq::Info,           &ZevChangePasswordReq::Info,
    &ZevChangePasswordResp::Info};
} // namespace account_records
} // namespace zev

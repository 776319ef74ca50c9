#include "devserver/login_handlers.h"

#include "core/crypto/base64.h"
#include "devserver/account_store.h"
#include "devserver/handler_table.h"
#include "devserver/session_table.h"
#include "devserver/wire.h"
#include "engine/base/log.h"
#include "protocol/messages/login.h"

#include <algorithm>
#include <string>

namespace zev::devserver
{
namespace
{
constexpr std::size_t MaxAccountName = 64;

bool IsDigestText(std::string_view text)
{
    return text.size() == 32 && std::all_of(text.begin(), text.end(),
                                            [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

HandlerReply NewUserLogin(UserLoginRequest& request, RequestContext& context)
{
    if (request.usr.IsNullOrEmpty())
        return HandlerReply::Error(ServerCode::USER_NOT_EXIST, "no account name");
    if (request.usr.size() > MaxAccountName)
        return HandlerReply::Error(ServerCode::CLIENT_LOGIN_ERR, "the account name is too long");
    // The password travels as the Base64 text of the digest text.
    const auto base64 = request.pwd.value_or(std::vector<uint8_t>());
    auto digest = Base64Decode(std::string_view(reinterpret_cast<const char*>(base64.data()), base64.size()));
    const std::string digestText = digest ? std::string(digest->begin(), digest->end()) : std::string();
    if (!IsDigestText(digestText))
        return BadRequestReply(context, "the password is not a digest");

    auto login =
        context.accounts.LoginOrCreate(request.usr.view(), digestText, request.udid.view(), request.channel.view());
    if (!login)
    {
        if (login.error().code == AccountStore::WrongPassword)
            return HandlerReply::Error(ServerCode::wrongPwd, "wrong password");
        LogError("devserver: newUserLogin: " + login.error().message);
        return HandlerReply::Error(ServerCode::unkownError, "the account cannot be read");
    }
    auto zones = context.accounts.ZonesFor(login->account.id);
    if (!zones)
    {
        LogError("devserver: newUserLogin: " + zones.error().message);
        return HandlerReply::Error(ServerCode::unkownError, "the zones cannot be read");
    }
    context.session.accountId = login->account.id;
    context.session.accountName = login->account.name;

    UserLoginResponse reply;
    for (const auto& zone : *zones)
    {
        auto status = MakeRef<ZoneStatus>();
        status->name = Text(zone.zone.name);
        status->chName = Text(zone.zone.chName);
        status->status = zone.zone.status;
        status->zoneId = zone.zone.zoneId;
        status->nickName = Text(zone.nickName);
        reply.zones.Add(std::move(status));
    }
    reply.playerId = Text(login->account.playerId);
    reply.ip = Text(std::string(context.remoteAddress));
    reply.lastZone = Text(login->account.lastZone);
    reply.isNewPlayer = login->isNew;
    reply.guid = Text(login->account.guid);
    // Development accounts need no real-name registration.
    reply.RealNameInfo = MakeRef<RealNameInfo>();
    reply.RealNameInfo->Status = static_cast<int32_t>(ERealNameStatus::Authorized);
    reply.RealNameInfo->IsAdult = true;
    return HandlerReply::Message(reply);
}
} // namespace

void RegisterLoginHandlers(HandlerTable& table)
{
    table.RegisterTyped<UserLoginRequest>(std::string(RequestName::NewUserLogin), NewUserLogin, Access::Session);
}
} // namespace zev::devserver

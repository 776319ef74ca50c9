#include "boot/start/zev_login_wrapper.h"

#include "boot/gen_sdk_helper.h"
#include "core/crypto/session_keys.h"
#include "core/settings.h"
#include "engine/base/utf16.h"
#include "protocol/messages/account.h"
#include "protocol/messages/login.h"
#include "protocol/messages/zone.h"
#include "protocol/requests/account.h"
#include "protocol/requests/zone.h"
#include "protocol/transport/http_behaviour.h"

#include <string>

namespace zev
{
namespace
{
Text Bridge(Text (GenSDKHelper::*read)() const)
{
    const GenSDKHelper* bridge = GenSDKHelper::instance();
    return bridge ? (bridge->*read)() : Text("");
}

/// Flags 1111 (the busy indicator and the transport's retry offer), no envelope.
template <class ReqT, class RespT> void Send(const Text& url, Ref<ReqT> request, OnServerResponse<RespT> onResponse)
{
    HttpBehaviour* http = HttpBehaviour::instance();
    if (!http)
    {
        LogError("ZevLoginWrapper: no transport for " + url.str());
        if (onResponse)
            onResponse(Text(std::to_string(HttpBehaviour::TimeOutCode)), nullptr);
        return;
    }
    http->Request<ReqT, RespT>(url, std::move(request), std::move(onResponse));
}
} // namespace

bool ZevAccountValidator::ZevIsValidAccount(const Text& acc)
{
    const std::string_view name = acc.view();
    for (std::string_view c : ZevuncludeChar)
        if (name.find(c) != std::string_view::npos)
            return false;
    return true;
}

Text ZevAccountValidator::FirstFormFailure(const Text& acc, const Text& pwd, const Text& repeated)
{
    const auto outside = [](const Text& t)
    {
        const std::size_t n = Utf16Length(t.view());
        return n < 2 || n > 32;
    };
    if (acc.IsNullOrEmpty())
        return Text("NullAccount");
    if (pwd.IsNullOrEmpty())
        return Text("NullSecret");
    if (outside(pwd))
        return Text("ShortSecret");
    if (outside(acc))
        return Text("ShortAccount");
    if (!ZevIsValidAccount(acc))
        return Text("InvalidAccount");
    if (pwd.view() != repeated.view())
        return Text("NotMacthPassword");
    return Text();
}

Text ZevMd5Pwd(const Text& typed)
{
    const std::string salt = Settings::GetString("PasswordSalt", ZevLoginWrapper::DefaultSalt);
    return Text(PasswordDigest(typed.view(), salt));
}

std::vector<uint8_t> PasswordBytes(const Text& digest)
{
    const std::string_view text = digest.view();
    return HttpBehaviour::ToBase64Bytes(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

void ZevLoginWrapper::ZevLogin(const Text& usr, const Text& pwd, OnServerResponse<UserLoginResponse> onResponse)
{
    HttpBehaviour* http = HttpBehaviour::instance();
    if (!http)
    {
        LogError("ZevLoginWrapper: no transport for the login");
        if (onResponse)
            onResponse(Text(std::to_string(HttpBehaviour::TimeOutCode)), nullptr);
        return;
    }
    http->Login(usr, pwd, std::move(onResponse));
}

void ZevLoginWrapper::ZevRegister(const Text& usr, const Text& pwd, OnServerResponse<UserLoginResponse> onResponse)
{
    auto request = MakeRef<RegisterRequest>();
    request->account = usr;
    request->pwd = PasswordBytes(pwd);
    request->channel = Bridge(&GenSDKHelper::Channel);
    request->udid = Bridge(&GenSDKHelper::Udid);
    request->imei = Bridge(&GenSDKHelper::idfa);
    request->androidid = Bridge(&GenSDKHelper::androidid);
    Send<RegisterRequest, UserLoginResponse>(Text(Requests::NewRegister.name), request, std::move(onResponse));
}

void ZevLoginWrapper::ZevChooseZone(const Text& zone, OnServerResponse<ZevLoginZoneResponse> onResponse)
{
    auto request = MakeRef<ZevLoginZoneRequest>();
    request->zone = zone;
    Send<ZevLoginZoneRequest, ZevLoginZoneResponse>(Text(Requests::DoChooseZone.name), request, std::move(onResponse));
}

void ZevLoginWrapper::ZevChooseGenZone(const Text& zone, OnServerResponse<ZevLoginZoneResponse> onResponse)
{
    auto request = MakeRef<ZevLoginZoneRequest>();
    request->zone = zone;
    Send<ZevLoginZoneRequest, ZevLoginZoneResponse>(Bridge(&GenSDKHelper::chooseZoneUrl), request,
                                                    std::move(onResponse));
}

void ZevLoginWrapper::ZevChooseMardleZone(const Text& zone, OnServerResponse<ZevLoginZoneResponse> onResponse)
{
    auto request = MakeRef<ZevLoginZoneRequest>();
    request->zone = zone;
    Send<ZevLoginZoneRequest, ZevLoginZoneResponse>(Text(Requests::ChooseMardleZone.name), request,
                                                    std::move(onResponse));
}

void ZevLoginWrapper::ZevSetNickName(const Text& nickName, OnServerResponse<ZevSetNicknameResponse> onResponse)
{
    auto request = MakeRef<ZevSetNicknameRequest>();
    request->nickname = nickName;
    request->channel = Bridge(&GenSDKHelper::Channel);
    request->sub_channel = Bridge(&GenSDKHelper::SubChannel);
    request->plat = Bridge(&GenSDKHelper::Platform);
    request->udid = Bridge(&GenSDKHelper::Udid);
    request->imei = Bridge(&GenSDKHelper::idfa);
    request->androidid = Bridge(&GenSDKHelper::androidid);
    Send<ZevSetNicknameRequest, ZevSetNicknameResponse>(Text(Requests::ConfirmNickName.name), request,
                                                        std::move(onResponse));
}
} // namespace zev

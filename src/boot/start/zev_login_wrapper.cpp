/*
 * Turns the start window's register, login, zone and nickname actions into server requests. Most
 * methods collect their values, reading device and channel data through Bridge, and pass a sender
 * to ThroughFacade, which runs it with the facade or answers with an error code. ZevLogin hands
 * over to ZevAccountLogin directly. The validator and the password helpers stand apart: they check
 * the typed form, digest the password and encode the digest for a request.
 */
#include "boot/start/zev_login_wrapper.h"

#include "api/facade.h"
#include "api/login_api.h"
#include "api/zev_http_wrapper.h"
#include "boot/gen_sdk_helper.h"
#include "core/crypto/session_keys.h"
#include "core/settings.h"
#include "engine/base/utf16.h"
#include "protocol/messages/account.h"
#include "protocol/messages/login.h"
#include "protocol/messages/zone.h"
#include "protocol/transport/http_behaviour.h"

#include <string>

namespace zev
{
namespace
{
// Calls the given getter on the SDK helper. Without a helper the result is empty text, so the
// request still goes out, with that field blank.
Text Bridge(Text (GenSDKHelper::*read)() const)
{
    const GenSDKHelper* bridge = GenSDKHelper::instance();
    return bridge ? (bridge->*read)() : Text("");
}

/// The facade sends the start requests; without it the caller hears "800" at once, as without a transport.
template <class RespT, class Send> void ThroughFacade(const char* what, OnServerResponse<RespT> onResponse, Send send)
{
    ZevHttpWrapper* facade = kit::Facade();
    if (!facade)
    {
        LogError(std::string("ZevLoginWrapper: no facade for ") + what);
        if (onResponse)
            onResponse(Text(std::to_string(HttpBehaviour::TimeOutCode)), nullptr);
        return;
    }
    // The sender runs before this call returns, which is why the callers' lambdas may capture
    // their locals by reference. A sender that kept such a lambda for later would break this.
    send(*facade, std::move(onResponse));
}
} // namespace

// Looks for each excluded entry as a substring, so entries of several bytes work too. An empty
// account passes here; FirstFormFailure rejects it earlier.
bool ZevAccountValidator::ZevIsValidAccount(const Text& acc)
{
    const std::string_view name = acc.view();
    for (std::string_view c : ZevuncludeChar)
        if (name.find(c) != std::string_view::npos)
            return false;
    return true;
}

// Returns the key of the first failed check, or an empty text when the form is good. The order
// decides what the user hears: account "a" with password "b" gives "ShortSecret", because the
// password's length is tested before the account's.
Text ZevAccountValidator::FirstFormFailure(const Text& acc, const Text& pwd, const Text& repeated)
{
    const auto outside = [](const Text& t)
    {
        // Counts UTF-16 units, not bytes, and accepts 2 to 32 inclusive. Two Chinese characters
        // are two units and pass, although they take six bytes in UTF-8.
        const std::size_t n = Utf16Length(t.view());
        return n < 2 || n > 32;
    };
    if (acc.IsNullOrEmpty())
        return Text("NullAccount");
    if (pwd.IsNullOrEmpty())
        return Text("NullSecret");
    // The key also covers a password that is too long, such as one of 33 units.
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

// The salt comes from the settings, with a built-in default; the same password gives another
// digest when the setting changes.
Text ZevMd5Pwd(const Text& typed)
{
    const std::string salt = Settings::GetString("PasswordSalt", ZevLoginWrapper::DefaultSalt);
    return Text(PasswordDigest(typed.view(), salt));
}

// Encodes the characters of the digest text as they stand; a hex digest is not turned back into
// the bytes it spells.
std::vector<uint8_t> PasswordBytes(const Text& digest)
{
    const std::string_view text = digest.view();
    return HttpBehaviour::ToBase64Bytes(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

void ZevLoginWrapper::ZevLogin(const Text& usr, const Text& pwd, OnServerResponse<UserLoginResponse> onResponse)
{
    ZevAccountLogin(usr, pwd, std::move(onResponse));
}

// Nothing is hashed here: pwd goes straight into PasswordBytes, which takes a digest, not the
// typed password.
void ZevLoginWrapper::ZevRegister(const Text& usr, const Text& pwd, OnServerResponse<UserLoginResponse> onResponse)
{
    auto request = MakeRef<RegisterRequest>();
    request->account = usr;
    request->pwd = PasswordBytes(pwd);
    request->channel = Bridge(&GenSDKHelper::Channel);
    request->udid = Bridge(&GenSDKHelper::Udid);
    // The imei field carries the helper's idfa value, here and in the nickname request.
    request->imei = Bridge(&GenSDKHelper::idfa);
    request->androidid = Bridge(&GenSDKHelper::androidid);
    ThroughFacade<UserLoginResponse>("the register", std::move(onResponse),
                                     [&request](ZevHttpWrapper& facade, OnServerResponse<UserLoginResponse> answer)
                                     { ZevNewRegister(facade, request, std::move(answer)); });
}

void ZevLoginWrapper::ZevChooseZone(const Text& zone, OnServerResponse<ZevLoginZoneResponse> onResponse)
{
    ThroughFacade<ZevLoginZoneResponse>("the zone choice", std::move(onResponse),
                                        [&zone](ZevHttpWrapper& facade, OnServerResponse<ZevLoginZoneResponse> answer)
                                        { ZevDoChooseZone(facade, zone, std::move(answer)); });
}

// Differs from ZevChooseZone in where the request goes: the address is read from the SDK helper at
// the time of the call.
void ZevLoginWrapper::ZevChooseGenZone(const Text& zone, OnServerResponse<ZevLoginZoneResponse> onResponse)
{
    const Text url = Bridge(&GenSDKHelper::chooseZoneUrl);
    ThroughFacade<ZevLoginZoneResponse>("the zone choice", std::move(onResponse),
                                        [&](ZevHttpWrapper& facade, OnServerResponse<ZevLoginZoneResponse> answer)
                                        { ZevChooseZoneAt(facade, url, zone, std::move(answer)); });
}

void ZevLoginWrapper::ZevChooseMardleZone(const Text& zone, OnServerResponse<ZevLoginZoneResponse> onResponse)
{
    // The zev:: prefix is needed: inside the class the plain name finds this member, which hides
    // the free function.
    ThroughFacade<ZevLoginZoneResponse>("the zone choice", std::move(onResponse),
                                        [&zone](ZevHttpWrapper& facade, OnServerResponse<ZevLoginZoneResponse> answer)
                                        { zev::ZevChooseMardleZone(facade, zone, std::move(answer)); });
}

// Sends the nickname as given, without a check of its own, and adds the sub channel and platform
// that the register request does not set.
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
    ThroughFacade<ZevSetNicknameResponse>(
        "the nickname", std::move(onResponse),
        [&request](ZevHttpWrapper& facade, OnServerResponse<ZevSetNicknameResponse> answer)
        { ZevConfirmNickName(facade, request, std::move(answer)); });
}
} // namespace zev

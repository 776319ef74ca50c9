// The first connect and the account login of HttpBehaviour.
#include "core/crypto/base64.h"
#include "core/crypto/xxtea.h"
#include "protocol/transport/http_behaviour.h"
#include "protocol/transport/platform_hooks.h"
#include "protocol/transport/transport_hooks.h"

#include <algorithm>

namespace zev
{
namespace
{
constexpr std::string_view NullDeviceId = "nullDeviceUniqueIdentifier";
/// The error text of a first connect whose reply does not echo the IV: the session is not proved.
constexpr std::string_view UnprovedSession = "unprovedSession";

// The first connect always carries the device's advertising and Android identifiers: one the platform does not
// answer goes as an empty text.
Text OrEmpty(const Text& text)
{
    return text.IsNull() ? Text("") : text;
}

std::vector<uint8_t> BytesOf(std::span<const uint8_t> bytes)
{
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}
} // namespace

Result<SessionConstants> HttpBehaviour::Constants()
{
    if (sessionConstants)
        return *sessionConstants;
    auto read = SessionConstants::FromSettings();
    if (read)
        sessionConstants = read.value();
    return read;
}

Digest16 HttpBehaviour::GenCertif(const Text& identifier, std::span<const uint8_t> iv) const
{
    const std::string salt = sessionConstants ? sessionConstants->certificateSalt : std::string();
    return SessionCertificate(identifier.view(), salt, iv);
}

std::vector<uint8_t> HttpBehaviour::ToBase64Bytes(std::span<const uint8_t> bytes)
{
    const std::string text = Base64Encode(bytes);
    return std::vector<uint8_t>(text.begin(), text.end());
}

void HttpBehaviour::ConnectServer(OnServerResponse<zev::ConnectServer> onResponse, bool bshowLoading)
{
    if (!onResponse)
    {
        LogError("Delegate 'onResponse' can't be null");
        return;
    }
    LastRec rec;
    rec.url = connectServer;
    rec.onConnect = std::move(onResponse);
    lastRec = std::move(rec);
    StartRoutine(DoConnectServer(this, bshowLoading));
}

void HttpBehaviour::Login(const Text& usr, const Text& pwd, OnServerResponse<UserLoginResponse> onResponse)
{
    if (!onResponse)
    {
        LogError("Delegate 'onResponse' can't be null");
        return;
    }
    LastRec rec;
    rec.url = userLogin;
    rec.usr = usr;
    rec.pwd = pwd;
    rec.onLogin = std::move(onResponse);
    lastRec = std::move(rec);
    StartRoutine(DoLogin(this, usr, pwd));
}

Routine HttpBehaviour::DoConnectServer(HttpBehaviour* self, bool showLoading)
{
    // The callback is taken now: a later first connect or login replaces lastRec.
    const OnServerResponse<zev::ConnectServer> onResponse = self->lastRec ? self->lastRec->onConnect : nullptr;
    auto fail = [self, &onResponse](const Text& error)
    {
        LogError("HttpBehaviour: first connect failed: " + error.str());
        self->_curConnectError = error;
        self->_curConnectServer.reset();
        if (onResponse)
            onResponse(error, nullptr);
    };

    self->isServerConnect = false;
    self->sessionURL = self->serverURL;
    const bool offerReplay = self->replaying;
    const Text device =
        self->deviceUniqueIdentifier.IsNullOrEmpty() ? Text(NullDeviceId) : self->deviceUniqueIdentifier;
    auto constants = self->Constants();
    if (!constants)
    {
        fail(Text(constants.error().message));
        co_return;
    }
    auto draw = [self] { return self->sessionNumberSource(); };
    const auto keyNumber = draw();
    const auto ivNumber = draw();
    if (!keyNumber || !ivNumber)
    {
        fail(Text((keyNumber ? ivNumber : keyNumber).error().message));
        co_return;
    }
    const Digest16 key = SessionSecret(constants.value().keyPrefix, keyNumber.value(), device.view());
    const Digest16 iv = SessionSecret(constants.value().ivPrefix, ivNumber.value(), device.view());
    self->symKey = BytesOf(key);
    self->symIV = BytesOf(iv);

    LoginRequestEncode inner;
    const Digest16 certificate = self->GenCertif(device, iv);
    inner.certificate = BytesOf(certificate);
    inner.randomBytes = BytesOf(key);

    auto request = MakeRef<LoginRequest>();
    request->uniqueIdentifier = device;
    request->randomBytes = BytesOf(iv);
    request->encodeBytes = Xxtea::Encrypt(Serialize(inner), certificate);
    request->channel = PlatformHooks::channel();
    request->subChannel = PlatformHooks::subChannel();
    request->platform = PlatformHooks::platform();
    request->googleParam = PlatformHooks::googleParam();
    request->idfa = OrEmpty(PlatformHooks::idfa());
    request->androidid = OrEmpty(PlatformHooks::androidid());
    std::string language = TransportHooks::localLanguage().str();
    std::transform(language.begin(), language.end(), language.begin(),
                   [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; });
    request->languagekey = Text(language);
    request->realName = true;

    const Digest16 defaultKey = DefaultSessionKey(constants.value().defaultKeyWord);
    const int32_t id = self->GenRequestID();
    SendSpec spec = TypedSpec<LoginRequest, LoginResponse>(connectServer, request);
    spec.flags = RequestFlags{.showLoading = showLoading};
    spec.erkey = BytesOf(defaultKey);
    spec.drkey = self->symKey;
    spec.offerReplay = offerReplay;
    RoutineHandle exchange = self->StartRoutine(DoRequest(self, std::move(spec)));
    co_await exchange;

    Text error;
    Ref<LoginResponse> reply;
    self->GetResponse(id, error, reply);
    if (error.IsNullOrEmpty() && reply)
    {
        if (reply->randomBytes && *reply->randomBytes == self->symIV)
        {
            self->cookie = reply->sessionId;
            self->isServerConnect = true;
        }
        else
        {
            // An answer that cannot echo the IV did not come from a server that holds the key.
            self->cookie = noCookie;
            error = Text(UnprovedSession);
        }
    }
    else if (error.IsNullOrEmpty())
        error = Text(std::to_string(EmptyReplyCode));
    self->_curConnectError = error;
    if (error.IsNullOrEmpty())
    {
        self->_curConnectServer = reply->config;
        if (onResponse)
            onResponse(Text(), reply->config);
    }
    else
    {
        self->_curConnectServer.reset();
        if (onResponse)
            onResponse(error, nullptr);
    }
}

Routine HttpBehaviour::DoLogin(HttpBehaviour* self, Text usr, Text pwd)
{
    const OnServerResponse<UserLoginResponse> onResponse = self->lastRec ? self->lastRec->onLogin : nullptr;
    const bool offerReplay = self->replaying;
    auto request = MakeRef<UserLoginRequest>();
    request->usr = usr;
    const std::string digest = pwd.str();
    request->pwd = ToBase64Bytes(std::span(reinterpret_cast<const uint8_t*>(digest.data()), digest.size()));
    request->udid = self->deviceUniqueIdentifier;
    request->channel = PlatformHooks::channel();
    request->imei = PlatformHooks::idfa();
    request->androidid = PlatformHooks::androidid();

    const int32_t id = self->GenRequestID();
    SendSpec spec = TypedSpec<UserLoginRequest, UserLoginResponse>(userLogin, request);
    spec.flags = RequestFlags{.retry = false};
    spec.erkey = self->symKey;
    spec.drkey = self->symKey;
    spec.offerReplay = offerReplay;
    RoutineHandle exchange = self->StartRoutine(DoRequest(self, std::move(spec)));
    co_await exchange;

    Text error;
    Ref<UserLoginResponse> reply;
    self->GetResponse(id, error, reply);
    if (error.IsNullOrEmpty() && !reply)
        error = Text(std::to_string(EmptyReplyCode));
    else if (error.IsNullOrEmpty() && reply->playerId.IsNullOrEmpty())
    {
        // Without a player there is nothing to play as: the login failed, whatever else it says.
        LogError("HttpBehaviour: the login reply names no player; the login failed");
        error = Text(std::to_string(EmptyReplyCode));
    }
    if (onResponse)
        onResponse(error.IsNullOrEmpty() ? Text() : error, error.IsNullOrEmpty() ? reply : nullptr);
}
} // namespace zev

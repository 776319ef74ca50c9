#pragma once

#include "core/crypto/session_keys.h"
#include "core/ref.h"
#include "core/singleton.h"
#include "core/text.h"
#include "engine/base/log.h"
#include "engine/net/http_client.h"
#include "engine/routine.h"
#include "protocol/codec.h"
#include "protocol/message_info.h"
#include "protocol/messages/login.h"
#include "protocol/messages/requests.h"
#include "protocol/request_descriptor.h"
#include "protocol/requests/login.h"
#include "protocol/transport/request_flags.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

namespace zev
{
class AbstractWWWAdapter;

namespace detail
{
/// A reply message of any type, as the type-free part of the transport holds it.
using AnyReply = std::shared_ptr<void>;
using AnyCallback = std::function<void(const Text& httpErr, const AnyReply& response)>;
using ReplyParser = Result<AnyReply> (*)(std::span<const uint8_t> bytes);

template <class T> Result<AnyReply> ParseAny(std::span<const uint8_t> bytes)
{
    auto parsed = Parse<T>(bytes);
    if (!parsed)
        return parsed.error();
    return AnyReply(std::move(parsed.value()));
}

template <class T> AnyCallback Erase(OnServerResponse<T> callback)
{
    if (!callback)
        return {};
    return [cb = std::move(callback)](const Text& httpErr, const AnyReply& response)
    { cb(httpErr, std::static_pointer_cast<T>(response)); };
}
} // namespace detail

/// What a caller keeps of one request: whether its routine has ended (after its callback, if any,
/// and before `HttpHooks.HitHttpTag`). An empty handle (nothing was started) counts as ended.
class HttpRequestHandle final
{
public:
    HttpRequestHandle() = default;
    explicit HttpRequestHandle(std::shared_ptr<const bool> ended_) : ended(std::move(ended_)) {}
    [[nodiscard]] bool Ended() const { return !ended || *ended; }

private:
    std::shared_ptr<const bool> ended;
};

/// The transport: every request of the game goes to one server address as an HTTP POST and comes
/// back as one callback with an error text or a parsed reply. It owns the session (cookie, session
/// key and IV), the headers, the body cipher, the time-out, the status byte, the retry dialog and the
/// reaction to a lost session. A singleton component on the boot object; main thread only.
///
/// Failures reach the caller as error texts: the server's text (control characters escaped) or code
/// (900 to 1154, the status byte + 899), "800" for a time-out, a missing adapter or a transport
/// error without a usable number (a first run of digits that reads as 0 included), "811" for an
/// empty reply and for a status-0 reply that cannot be deciphered or parsed, or the number at the
/// start of an HTTP error text.
///
/// While a retry offer is open (bRetrying) a new request is held, not sent: it goes out once the
/// offer closes with an answer, or fails with the offer's error when the offer is given up (the
/// replay failed without a new offer, or the session was lost), so every caller gets its callback.
class HttpBehaviour final : public SingletonBehaviour<HttpBehaviour>
{
public:
    /// Request time-out in seconds of real time since start-up: the configuration key "timeout"
    /// (whole seconds), 10 when the configuration has none or a refused value.
    [[nodiscard]] static float TIME_OUT_SEC();
    /// The transport's settings in range: "timeout" from 1 second, "MaxReplyBytes" from 1 byte within
    /// 64 bits; the error names the first one refused. Awake logs it and uses the defaults.
    [[nodiscard]] static Result<void> CheckSettings();
    /// Server text made safe to show or log: invalid UTF-8 becomes U+FFFD, control characters
    /// (C0, DEL, C1) become \xHH or \u00HH escapes.
    [[nodiscard]] static std::string ShowableText(std::span<const uint8_t> bytes);
    inline static const Text noCookie = "null";
    inline static const Text connectServer = Text(Requests::FirstConnect.name);
    inline static const Text userLogin = Text(Requests::NewUserLogin.name);
    inline static const Text userRegister = "register";
    inline static const Text gameSession = "session";

    /// The one replayable request.
    class LastRec final
    {
    public:
        Text requestPBType;  // empty for a script request
        Text responsePBType; // empty: a record that replays nothing
        Text url;
        std::shared_ptr<const void> request; // the message, or the bytes of a script request
        const MessageInfo* requestInfo = nullptr;
        const MessageInfo* responseInfo = nullptr;
        bool noPBRequest = false;
        detail::ReplyParser parseReply = nullptr;
        detail::AnyCallback onResponse;
        OnServerResponse<ConnectServer> onConnect;
        OnServerResponse<UserLoginResponse> onLogin;
        bool showloading = false;
        bool er = false;
        bool dr = false;
        bool needRetry = false;
        bool includeOther = false;
        bool bLuaRequest = false;
        Text usr;
        Text pwd;

        [[nodiscard]] std::string ToString() const;
    };

    struct HttpResponse
    {
        Text httpErr;
        detail::AnyReply response;
        const MessageInfo* type = nullptr;
    };

    /// The server's error codes.
    struct ExceptionConst
    {
        static constexpr int32_t ID_SERVER_FAILED = 900;
        static constexpr int32_t CLIENT_LOGIN_ERR = 901;
        static constexpr int32_t REPEATED_SESSION_ID = 902;
        static constexpr int32_t USER_NOT_EXIST = 903;
        static constexpr int32_t ZONE_NOT_EXIST = 904;
        static constexpr int32_t PLAYER_CANNT_CHOOSE_FIRST_WUJIANG = 905;
        static constexpr int32_t PLAYER_FIRST_WUJIANG_NOT_IN_LIST = 906;
        static constexpr int32_t ACCOUNT_LOGIN_DIFFERENT_ZONE = 907;
        static constexpr int32_t WRONG_PB = 908;
        static constexpr int32_t PLAYER_WUJIANG_EXIST = 909;
        static constexpr int32_t PLAYER_CANNT_PASS_STAGE = 910;
        static constexpr int32_t NEW_VERSION = 911;
        static constexpr int32_t PLAYER_MAIL_ATTACHEMENT_NOT_FOUND = 912;
        static constexpr int32_t NO_SUCH_LEVEL = 915;
        static constexpr int32_t SessionExpired = 921;
        static constexpr int32_t InvalidURL = 922;
        static constexpr int32_t unkownError = 923;
        static constexpr int32_t pvpError = 924;
        static constexpr int32_t unuseableItem = 925;
        static constexpr int32_t noPower = 926;
        static constexpr int32_t noSoul = 927;
        static constexpr int32_t noItem = 928;
        static constexpr int32_t lockedGuanQia = 929;
        static constexpr int32_t noCount = 930;
        static constexpr int32_t userNameUsed = 931;
        static constexpr int32_t unsupportEnum = 932;
        static constexpr int32_t wrongPwd = 933;
        static constexpr int32_t TongTianError = 934;
        static constexpr int32_t WangZheError = 935;
        static constexpr int32_t InvalidSession = 946;
        static constexpr int32_t ForceRestartAPP = 954;
    };

    /// Client codes: no answer in time, no adapter or an unusable transport error; empty or unreadable reply.
    static constexpr int32_t TimeOutCode = 800;
    static constexpr int32_t EmptyReplyCode = 811;

    // Session and addresses.
    bool isServerConnect = false;
    Text sessionURL; // serverURL when the last first connect started: the server of the session
    Text zoneTag = "";
    Text platform = ""; // lower case
    int32_t nowID = 0;
    std::optional<LastRec> lastRec;
    Text timeStamp;
    bool bRetrying = false;

    // What the transport reads of higher layers; start-up sets them (and binds `TransportHooks`).
    Text deviceUniqueIdentifier;                          // the engine's unique device identifier
    std::function<Result<int32_t>()> sessionNumberSource = SecureSessionNumber; // a test replaces the whole draw
    std::optional<SessionConstants> sessionConstants;     // empty: read from the configuration

    void Awake() override;

    template <class RequestT, class ResponseT>
    HttpRequestHandle Request(const Text& url, Ref<RequestT> request, OnServerResponse<ResponseT> onResponse,
                              RequestFlags flags = {})
    {
        if (!onResponse)
        {
            LogError("Delegate 'onResponse' can't be null");
            return {};
        }
        SendSpec spec = TypedSpec<RequestT, ResponseT>(url, std::move(request));
        spec.onResponse = detail::Erase<ResponseT>(std::move(onResponse));
        spec.flags = flags;
        return Send(std::move(spec));
    }

    /// Sends one request of the protocol with its descriptor's flags.
    template <class RequestT, class ResponseT>
    HttpRequestHandle Request(const RequestDescriptor<RequestT, ResponseT>& descriptor,
                              std::type_identity_t<Ref<RequestT>> request,
                              std::type_identity_t<OnServerResponse<ResponseT>> onResponse)
    {
        return Request<RequestT, ResponseT>(Text(descriptor.name), std::move(request), std::move(onResponse),
                                            descriptor.flags);
    }

    /// Sends bytes that a script serialised; the reply type is LuaResp or ZevObjPackage<LuaResp>.
    template <class ResponseT>
    void RequestForLua(const Text& url, std::vector<uint8_t> request, OnServerResponse<ResponseT> onResponse,
                       RequestFlags flags = {})
    {
        if (!onResponse)
        {
            LogError("Delegate 'onResponse' can't be null");
            return;
        }
        SendSpec spec;
        spec.url = url;
        spec.bytes = std::make_shared<const std::vector<uint8_t>>(std::move(request));
        spec.lua = true;
        spec.responseInfo = &ResponseT::Info();
        spec.parseReply = &detail::ParseAny<ResponseT>;
        spec.onResponse = detail::Erase<ResponseT>(std::move(onResponse));
        spec.flags = flags;
        Send(std::move(spec));
    }

    /// The id that the next started request takes.
    [[nodiscard]] int32_t GenRequestID() const { return nowID; }
    /// Takes out the stored result of a request sent without a callback.
    template <class ResponseT> void GetResponse(int32_t requestID, Text& httpErr, Ref<ResponseT>& response)
    {
        HttpResponse found = TakeResponse(requestID, ResponseT::Info());
        httpErr = found.httpErr;
        response = std::static_pointer_cast<ResponseT>(found.response);
    }
    /// Replays lastRec (the retry button).
    void Retry();
    /// A request routine runs (sending, waiting or held) or a retry offer is open.
    [[nodiscard]] bool IsRequestInFlight() const { return *inFlight > 0 || bRetrying; }
    /// The first run of decimal digits in a transport error text; the text itself when it has none.
    [[nodiscard]] static Text ParseError(const Text& error);
    void SetConnectState(bool bConnect) { isServerConnect = bConnect; }
    /// Later requests go to `address`: a zone's server once the player enters it, the login server at start-up.
    void SetServer(const Text& address) { serverURL = address; }
    /// The server later requests go to, and the session the first connect opened: its cookie, key and IV.
    [[nodiscard]] const Text& ServerURL() const { return serverURL; }
    [[nodiscard]] const Text& Cookie() const { return cookie; }
    [[nodiscard]] const std::vector<uint8_t>& SymKey() const { return symKey; }
    [[nodiscard]] const std::vector<uint8_t>& SymIV() const { return symIV; }
    /// The next login starts with a fresh first connect to `loginAddress`, not with this session's key, IV and
    /// cookie.
    void ForgetSession(const Text& loginAddress);
    /// The logout: requests of the session still under way end without their callbacks (a reply
    /// arriving now would reach the windows and caches of the next player), nothing of it is replayed,
    /// and an open retry offer closes, so the next session's requests go out.
    void EndSession();

    // First connect and account login.
    void ConnectServer(OnServerResponse<zev::ConnectServer> onResponse, bool bshowLoading);
    void Login(const Text& usr, const Text& pwd, OnServerResponse<UserLoginResponse> onResponse);
    [[nodiscard]] Digest16 GenCertif(const Text& identifier, std::span<const uint8_t> iv) const;
    [[nodiscard]] static std::vector<uint8_t> ToBase64Bytes(std::span<const uint8_t> bytes);
    [[nodiscard]] bool IsServerConnect() const { return isServerConnect; }
    [[nodiscard]] const Ref<zev::ConnectServer>& curConnect() const { return _curConnectServer; }
    [[nodiscard]] const Text& curConnectError() const { return _curConnectError; }

private:
    friend struct TransportSessionAccess;

    // The session: the first connect opens it, ForgetSession ends it, SetServer moves it to a zone's server.
    Text serverURL; // the configuration key "LoginURL"
    Text cookie = noCookie;
    std::vector<uint8_t> symKey;
    std::vector<uint8_t> symIV;

    struct SendSpec
    {
        Text url;
        std::shared_ptr<const void> message;
        const MessageInfo* requestInfo = nullptr;
        bool noPBRequest = false;
        std::shared_ptr<const std::vector<uint8_t>> bytes; // a script request
        bool lua = false;
        const MessageInfo* responseInfo = nullptr;
        detail::ReplyParser parseReply = nullptr;
        detail::AnyCallback onResponse;
        RequestFlags flags;
        std::vector<uint8_t> erkey; // empty: symKey at sending
        std::vector<uint8_t> drkey; // empty: symKey at sending
        bool offerReplay = false;   // sent by the retry button: passes an open offer
        int64_t session = 0;        // the session it was sent in
        std::shared_ptr<bool> ended = std::make_shared<bool>(false);
    };

    template <class RequestT, class ResponseT> static SendSpec TypedSpec(const Text& url, Ref<RequestT> request)
    {
        SendSpec spec;
        spec.url = url;
        spec.noPBRequest = std::is_same_v<RequestT, NoPBRequest>;
        spec.requestInfo = &RequestT::Info();
        spec.message = std::move(request);
        spec.responseInfo = &ResponseT::Info();
        spec.parseReply = &detail::ParseAny<ResponseT>;
        return spec;
    }

    /// Also sets timeStamp for a request that is not a replay.
    [[nodiscard]] HttpHeaders BuildHeaders(const Text& url, bool includeOther, bool isRetrying, bool lua,
                                           std::span<const uint8_t> erkey);
    HttpRequestHandle Send(SendSpec spec, bool keysGiven = false);
    [[nodiscard]] Result<SessionConstants> Constants();
    [[nodiscard]] LastRec RecordOf(const SendSpec& spec) const;
    [[nodiscard]] Result<std::vector<uint8_t>> BuildBody(const SendSpec& spec) const;
    [[nodiscard]] HttpResponse TakeResponse(int32_t requestID, const MessageInfo& type);
    static Routine DoRequest(HttpBehaviour* self, SendSpec spec);
    /// What an exchange came to: its status (0 for a reply), the status's text, and the reply read.
    struct Outcome
    {
        int32_t code = 0;
        Text errorText;
        detail::AnyReply reply;
    };
    [[nodiscard]] static Outcome Evaluate(const SendSpec& spec, bool timedOut, const Text& transportError,
                                          const AbstractWWWAdapter* adapter);
    /// Answers a request that never went out with why, by its callback or for GetResponse.
    void AnswerUnsent(const SendSpec& spec, int32_t id, const Text& error);
    /// After the offer that held the request closed: false when it no longer goes out (answered if it must be).
    bool HeldRequestGoes(const SendSpec& spec, int32_t id, const std::optional<LastRec>& record);
    /// The game's dialogs for a failed exchange in game; true when one takes the answer over.
    bool OfferFailure(const SendSpec& spec, std::optional<LastRec>& record, int32_t code, Text& errorText);
    /// Clears bRetrying; a null error means answered (held requests go out), else given up.
    void CloseOffer(const Text& givenUpError);
    static Routine DoConnectServer(HttpBehaviour* self, bool showLoading);
    static Routine DoLogin(HttpBehaviour* self, Text usr, Text pwd);

    std::map<int32_t, HttpResponse> respDict;
    // Shared with the request routines: their end may run while the transport is destroyed.
    std::shared_ptr<int32_t> inFlight = std::make_shared<int32_t>(0);
    Text offerGivenUp;      // how the last offer closed: null when answered
    int64_t session = 0;    // raised by EndSession
    bool replaying = false; // Retry is starting a first connect or a login
    Ref<zev::ConnectServer> _curConnectServer;
    Text _curConnectError;
};
} // namespace zev

/*
 * Sends the game's requests as HTTP POSTs and turns what comes back into a callback, a stored
 * result or a dialog. Send records a replayable request and starts DoRequest, a routine that waits
 * out an open retry offer, builds headers and body, polls the adapter once per frame and passes
 * the result through Evaluate, OfferFailure and CloseOffer. Retry sends the recorded request down
 * the same path while bRetrying holds new ones back. Concurrent routines meet in a few members:
 * bRetrying and offerGivenUp say whether and how an offer closed, and session tells a routine that
 * its login is over.
 */
#include "protocol/transport/http_behaviour.h"

#include "core/crypto/xxtea.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "core/settings.h"
#include "core/utf8_lossy.h"
#include "engine/base/weak.h"
#include "engine/engine.h"
#include "engine/net/http.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "protocol/alert_hooks.h"
#include "protocol/loading_hooks.h"
#include "protocol/local_text_hooks.h"
#include "protocol/transport/http_hooks.h"
#include "protocol/transport/transport_hooks.h"
#include "protocol/transport/www_adapter.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

namespace zev
{
namespace
{
constexpr std::string_view GameScene = "Game";
constexpr int32_t DefaultTimeOutSeconds = 10;
constexpr int64_t DefaultMaxReplyBytes = int64_t{64} * 1024 * 1024;

// CheckSettings and TIME_OUT_SEC both read through this function, so the range they apply cannot
// differ. A refused value comes back as an error; falling back to the default is left to the
// caller.
Result<int64_t> TimeOutSetting()
{
    return Settings::GetBoundedInt("timeout", DefaultTimeOutSeconds, 1, std::numeric_limits<int32_t>::max());
}

Result<int64_t> MaxReplySetting()
{
    return Settings::GetBoundedInt("MaxReplyBytes", DefaultMaxReplyBytes, 1, std::numeric_limits<int64_t>::max());
}

// Also false when no engine is running. Outside the game scene neither the busy indicator nor a
// failure dialog appears, and failures go straight to the callback.
bool IsInGame()
{
    Engine* engine = Engine::Current();
    return engine && engine->scenes().activeScene().name == GameScene;
}

Text Localized(std::string_view key)
{
    return LocalTextHooks::getLocalStr(Text(key));
}

std::string TrueFalse(bool value)
{
    return value ? "True" : "False";
}

// Runs when a request routine ends in any way (also when its host stops it): the adapter is
// released, a busy indicator that this request showed is hidden, and the facade learns that the
// request is over.
struct RequestEnd
{
    Ref<AbstractWWWAdapter> adapter;
    bool loadingShown = false;
    std::shared_ptr<int32_t> inFlight;
    std::shared_ptr<bool> ended;

    // Counts from the start of the routine, so a request held behind an offer already makes
    // IsRequestInFlight true.
    explicit RequestEnd(std::shared_ptr<int32_t> counter) : inFlight(std::move(counter)) { ++*inFlight; }
    // A copy would run the destructor twice for one request: the counter would drop by 2 and the
    // adapter would be disposed twice.
    RequestEnd(const RequestEnd&) = delete;
    RequestEnd& operator=(const RequestEnd&) = delete;
    ~RequestEnd()
    {
        --*inFlight;
        if (adapter)
            adapter->Dispose();
        if (loadingShown)
            LoadingHooks::hideLoading();
        // Set before the hook below, so code that HitHttpTag calls already sees the handle as
        // ended.
        if (ended)
            *ended = true;
        HttpHooks::HitHttpTag();
    }

    // Hides the indicator before a dialog or callback runs. Clearing the flag keeps the destructor
    // from hiding an indicator that a later request has shown in the meantime.
    void HideLoading()
    {
        if (loadingShown)
            LoadingHooks::hideLoading();
        loadingShown = false;
    }
};

// Needs no HttpBehaviour, so a dialog button can hold it as a plain function pointer.
void BroadcastSessionExpired()
{
    if (auto* center = MsgCenter::instance())
        center->Broadcast(SysMsgDef::Notify_SessionExpired);
    else
        LogError("HttpBehaviour: no message bus for Notify_SessionExpired");
}
} // namespace

// Gives only the type names and the address; usr and pwd stay out of the text.
std::string HttpBehaviour::LastRec::ToString() const
{
    return "LastRec: \nrequestPBType" + requestPBType.str() + "\nresponsePBType" + responsePBType.str() + "\nurl" +
           url.str() + "\n";
}

float HttpBehaviour::TIME_OUT_SEC()
{
    // Read per request (Settings caches the file), so that a configuration loaded later applies.
    const auto seconds = TimeOutSetting();
    return static_cast<float>(seconds ? *seconds : DefaultTimeOutSeconds);
}

Result<void> HttpBehaviour::CheckSettings()
{
    if (auto seconds = TimeOutSetting(); !seconds)
        return seconds.error();
    if (auto bytes = MaxReplySetting(); !bytes)
        return bytes.error();
    return {};
}

std::string HttpBehaviour::ShowableText(std::span<const uint8_t> bytes)
{
    static constexpr char Hex[] = "0123456789abcdef";
    const std::string text = Utf8Lossy(bytes);
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i)
    {
        const auto c = static_cast<uint8_t>(text[i]);
        if (c < 0x20 || c == 0x7F)
        {
            out += "\\x";
            out += Hex[c >> 4];
            out += Hex[c & 0xF];
        }
        else if (c == 0xC2 && i + 1 < text.size() && static_cast<uint8_t>(text[i + 1]) < 0xA0)
        {
            // U+0080 to U+009F: terminals take these as controls too (CSI among them).
            const auto low = static_cast<uint8_t>(text[++i]);
            out += "\\u00";
            out += Hex[low >> 4];
            out += Hex[low & 0xF];
        }
        else
            out += static_cast<char>(c);
    }
    return out;
}

void HttpBehaviour::Awake()
{
    SingletonBehaviour<HttpBehaviour>::Awake();
    respDict.clear();
    // An address set before Awake wins over the configuration.
    if (serverURL.IsNullOrEmpty())
    {
        // A configuration without the key is broken; an empty value means the program sets it.
        auto url = Settings::RequireString("LoginURL");
        if (url)
            serverURL = Text(std::move(*url));
        else
            LogError(url.error().message);
    }
    if (auto checked = CheckSettings(); !checked)
        LogError("HttpBehaviour: " + checked.error().message + "; the transport uses the default");
    // A reply above the limit is refused by the client as it arrives, never buffered whole.
    HttpLimits limits = Http::Client().limits();
    const auto maxReply = MaxReplySetting();
    limits.maxReplyBytes = maxReply ? *maxReply : DefaultMaxReplyBytes;
    // The client's limits were read above and changed in one field only, so its other limits keep
    // their values.
    Http::Client().SetLimits(limits);
}

// Takes digits from anywhere in the text: "error 404 on port 80" gives "404". A text such as
// "refused" comes back whole, and Evaluate, unable to read it as a number, turns it into code 800.
Text HttpBehaviour::ParseError(const Text& error)
{
    const std::string& text = error.str();
    const size_t first = text.find_first_of("0123456789");
    if (first == std::string::npos)
        return error;
    const size_t end = text.find_first_not_of("0123456789", first);
    return Text(text.substr(first, end == std::string::npos ? std::string::npos : end - first));
}

HttpHeaders HttpBehaviour::BuildHeaders(const Text& url, bool includeOther, bool isRetrying, bool lua,
                                        std::span<const uint8_t> erkey)
{
    // A replay keeps the stored stamp, that of the latest request that was not a replay, and
    // differs from a new request by its Retry header.
    if (!isRetrying)
        timeStamp = Text(std::to_string(static_cast<int64_t>(std::floor(Time::realTimeAsDouble()))));
    const std::array<int32_t, 3> version = TransportHooks::resourceVersion();
    HttpHeaders headers;
    headers.reserve(15);
    headers.emplace_back("Session", cookie.str());
    headers.emplace_back("Accept", "application/x-protobuf");
    headers.emplace_back("Content-Type", "application/x-protobuf");
    headers.emplace_back("URL", url.str());
    headers.emplace_back("IncludeOther", TrueFalse(includeOther));
    headers.emplace_back("Retry", TrueFalse(isRetrying));
    headers.emplace_back("Timestamp", timeStamp.str());
    headers.emplace_back("mainVersion", std::to_string(version[0]));
    headers.emplace_back("subVersion", std::to_string(version[1]));
    headers.emplace_back("macroVersion", std::to_string(version[2]));
    headers.emplace_back("zoneTag", zoneTag.str());
    if (!lua)
        headers.emplace_back("platform", platform.str());
    headers.emplace_back("luaReq", TrueFalse(lua));
    // Signs the same cookie and zoneTag that the headers above carry, together with the key used
    // for this body; the three must belong to one request.
    headers.emplace_back("sign", HttpHooks::calcSign(cookie, zoneTag, Text(Utf8Lossy(erkey))).str());
    return headers;
}

Result<std::vector<uint8_t>> HttpBehaviour::BuildBody(const SendSpec& spec) const
{
    // A request without a message sends four zero bytes as they are, even when flags.er is set,
    // because this return comes before the encryption.
    if (spec.noPBRequest && !spec.lua)
        return std::vector<uint8_t>(4, 0);
    std::vector<uint8_t> plain;
    if (spec.lua)
        plain = spec.bytes ? *spec.bytes : std::vector<uint8_t>();
    else if (auto written = TrySerializeMessage(spec.message.get(), *spec.requestInfo))
        plain = std::move(written.value());
    else
        return written.error();
    if (!spec.flags.er)
        return plain;
    // The leading zero is encrypted with the message, and an empty message still gives the cipher
    // one byte. In a reply the status byte stands outside the cipher instead, see Evaluate.
    plain.insert(plain.begin(), uint8_t{0});
    return Xxtea::Encrypt(plain, spec.erkey);
}

// The message is shared, not copied, and the keys are left out: a replay takes the symKey of the
// moment it is sent.
HttpBehaviour::LastRec HttpBehaviour::RecordOf(const SendSpec& spec) const
{
    LastRec rec;
    if (!spec.lua && spec.requestInfo)
        rec.requestPBType = Text(spec.requestInfo->name);
    if (spec.responseInfo)
        rec.responsePBType = Text(spec.responseInfo->name);
    rec.url = spec.url;
    // Both kinds are stored without their type. bLuaRequest is what tells Retry whether to cast
    // back to a byte vector, so the two fields must agree.
    rec.request = spec.lua ? std::static_pointer_cast<const void>(spec.bytes) : spec.message;
    rec.requestInfo = spec.requestInfo;
    rec.responseInfo = spec.responseInfo;
    rec.noPBRequest = spec.noPBRequest;
    rec.parseReply = spec.parseReply;
    rec.onResponse = spec.onResponse;
    rec.showloading = spec.flags.showLoading;
    rec.er = spec.flags.er;
    rec.dr = spec.flags.dr;
    rec.needRetry = true;
    rec.includeOther = spec.flags.includeOther;
    rec.bLuaRequest = spec.lua;
    return rec;
}

HttpRequestHandle HttpBehaviour::Send(SendSpec spec, bool keysGiven)
{
    // Made before spec is moved into the routine; both then share the one ended flag.
    HttpRequestHandle handle(spec.ended);
    // While an offer is open, lastRec keeps the request it offers to replay; a held one records
    // itself when it goes out.
    if (spec.flags.retry && spec.onResponse && (!bRetrying || spec.flags.isRetrying))
        lastRec = RecordOf(spec);
    // Callers that bring their own keys pass keysGiven. For others the current symKey serves both
    // directions and is fixed here, even if the request is then held for a while.
    if (!keysGiven)
    {
        spec.erkey = symKey;
        spec.drkey = symKey;
    }
    StartRoutine(DoRequest(this, std::move(spec)));
    return handle;
}

void HttpBehaviour::Retry()
{
    // EndSession drops the record, so a retry button left over from that session sends nothing.
    if (!lastRec)
        return;
    // A copy, because the calls below can replace lastRec while its fields are still in use.
    const LastRec rec = *lastRec;
    if (rec.url == connectServer || rec.url == userLogin)
    {
        // Their requests are new ones (new keys), but they are the replay an open offer waits for.
        replaying = true;
        if (rec.url == connectServer)
            ConnectServer(rec.onConnect, true);
        else
            Login(rec.usr, rec.pwd, rec.onLogin);
        replaying = false;
        return;
    }
    if (rec.responsePBType.IsNullOrEmpty() || !rec.parseReply)
        return;
    if (!rec.onResponse)
    {
        LogError("Delegate 'onResponse' can't be null");
        return;
    }
    SendSpec spec;
    spec.url = rec.url;
    spec.lua = rec.bLuaRequest;
    if (rec.bLuaRequest)
        spec.bytes = std::static_pointer_cast<const std::vector<uint8_t>>(rec.request);
    else
        spec.message = rec.request;
    spec.requestInfo = rec.requestInfo;
    spec.noPBRequest = rec.noPBRequest;
    spec.responseInfo = rec.responseInfo;
    spec.parseReply = rec.parseReply;
    spec.onResponse = rec.onResponse;
    // isRetrying lets this request pass the open offer in DoRequest, and retry lets a new failure
    // open the next offer.
    spec.flags = RequestFlags{.er = rec.er,
                              .dr = rec.dr,
                              .showLoading = rec.showloading,
                              .retry = rec.needRetry,
                              .includeOther = rec.includeOther,
                              .isRetrying = true};
    Send(std::move(spec));
}

HttpBehaviour::HttpResponse HttpBehaviour::TakeResponse(int32_t requestID, const MessageInfo& type)
{
    auto it = respDict.find(requestID);
    // Types are compared by the address of their MessageInfo. On a mismatch the entry stays
    // stored, so a later call with the right type still finds it; a successful call removes it, so
    // a second one gets an empty response.
    if (it == respDict.end() || it->second.type != &type)
    {
        LogError("no response of type " + std::string(type.name) + ", ID " + std::to_string(requestID));
        return {};
    }
    HttpResponse found = std::move(it->second);
    respDict.erase(it);
    return found;
}

// Leaves the session counter alone, so requests already under way still get their answers;
// EndSession is what cuts them off.
void HttpBehaviour::ForgetSession(const Text& loginAddress)
{
    SetConnectState(false);
    symKey.clear();
    symIV.clear();
    cookie = noCookie;
    serverURL = loginAddress;
}

void HttpBehaviour::EndSession()
{
    // Each routine compares the number it started with: one from session 3 finds 4 here and stops
    // without a callback. The offer closes below with a null error, which would release held
    // requests, but HeldRequestGoes checks the session first and drops them.
    ++session;
    lastRec.reset();
    CloseOffer(Text());
}

void HttpBehaviour::CloseOffer(const Text& givenUpError)
{
    // Most requests end with no offer open; they must not overwrite how the last offer closed,
    // since held routines read offerGivenUp only on a later frame.
    if (!bRetrying)
        return;
    bRetrying = false;
    offerGivenUp = givenUpError;
}

// Looks at the time-out first, then the transport error, and at the reply bytes last. A code of 0
// means that reply holds the parsed message.
HttpBehaviour::Outcome HttpBehaviour::Evaluate(const SendSpec& spec, bool timedOut, const Text& transportError,
                                               const AbstractWWWAdapter* adapter)
{
    Outcome out;
    int32_t& code = out.code;
    Text& errorText = out.errorText;
    detail::AnyReply& reply = out.reply;
    if (timedOut)
        code = TimeOutCode;
    else if (!transportError.IsNullOrEmpty())
    {
        const Text digits = ParseError(transportError);
        int64_t value = 0;
        const std::string& d = digits.str();
        // Overflowing digits fail in from_chars or at the INT32_MAX check and end as 800; "404"
        // stays 404.
        const auto parsed = std::from_chars(d.data(), d.data() + d.size(), value);
        const bool isNumber =
            !d.empty() && parsed.ec == std::errc() && parsed.ptr == d.data() + d.size() && value <= INT32_MAX;
        // Digits that read as 0 are no usable status: a failure like one without digits.
        code = isNumber && value != 0 ? static_cast<int32_t>(value) : TimeOutCode;
    }
    else
    {
        // The adapter may be null on the two branches above but not here: DoRequest passes a
        // non-empty transport error whenever there is no adapter, except after a time-out.
        const std::vector<uint8_t>& bytes = adapter->bytes();
        if (bytes.empty())
            code = EmptyReplyCode;
        else if (bytes[0] == 0)
        {
            std::span<const uint8_t> message(bytes.data() + 1, bytes.size() - 1);
            Result<std::vector<uint8_t>> plain = std::vector<uint8_t>();
            // Only the bytes after the status byte are deciphered. A reply of a single 0 byte
            // skips the cipher and reaches the parser as an empty message.
            if (spec.flags.dr && !message.empty())
                plain = Xxtea::Decrypt(message, spec.drkey);
            else
                plain = std::vector<uint8_t>(message.begin(), message.end());
            Result<detail::AnyReply> parsed =
                plain ? spec.parseReply(plain.value()) : Result<detail::AnyReply>(plain.error());
            if (parsed)
                reply = std::move(parsed.value());
            else
            {
                // Nothing usable arrived: reported like an empty reply.
                LogError("HttpBehaviour: the reply of " + spec.url.str() + " is unreadable: " + parsed.error().message);
                code = EmptyReplyCode;
            }
        }
        else
        {
            // Maps status 1 to 900 and 255 to 1154, so server codes never overlap the client's 800
            // and 811. Status 12 gives 911, NEW_VERSION.
            code = bytes[0] + 899;
            if (bytes.size() > 1)
                errorText = Text(ShowableText(std::span(bytes).subspan(1)));
        }
    }
    // Without a text from the server the code itself becomes the text, for example "811" for an
    // empty reply.
    if (code != 0 && errorText.IsNull())
        errorText = Text(std::to_string(code));
    if (code != 0)
        reply.reset();
    return out;
}

// True means the caller's callback must not run now: a replay will answer it, or the session is
// lost. False leaves the answer to DoRequest, with errorText possibly changed here.
bool HttpBehaviour::OfferFailure(const SendSpec& spec, std::optional<LastRec>& record, int32_t code, Text& errorText)
{
    if (!IsInGame() || code < 1)
        return false;
    // Set before the warning, whose button may be pressed at once; put back when no alert view shows it.
    const bool wasOpen = bRetrying;
    const Text wasGivenUp = offerGivenUp;
    const std::optional<LastRec> wasRecord = lastRec;
    const auto notShown = [&]
    {
        bRetrying = wasOpen;
        offerGivenUp = wasGivenUp;
        lastRec = wasRecord;
    };
    // Codes below 900 come from the client or from HTTP, so sending again can help. Without the
    // retry flag they match no branch and go to the callback.
    if (code < 900 && spec.flags.retry)
    {
        bRetrying = true;
        if (record)
            lastRec = *record; // the retry replays the one that failed
        auto retry = Weak(*this, &HttpBehaviour::Retry);
        if (AlertHooks::offerWarning(Localized("networking_cannotConnect"), Localized(std::to_string(code)),
                                     Localized("networking_retry"), retry))
            return true;
        // When a replay fails and no view shows the new offer, the old offer is open again at this
        // point; DoRequest then gives it up, and held requests fail with the text set below.
        notShown();
        if (!spec.lua)
            errorText = "InitError";
    }
    else if (code == ExceptionConst::NEW_VERSION || code == ExceptionConst::SessionExpired)
    {
        // notShown does not put this back: the connection counts as lost whether or not a dialog
        // appears.
        isServerConnect = false;
        CloseOffer(errorText); // nothing left to replay in a lost session
        if (AlertHooks::offerWarning(Localized("networking_cannotConnect"), Localized(std::to_string(code)),
                                     Localized("sure"), &BroadcastSessionExpired))
            return true;
        notShown();
    }
    else if (code == ExceptionConst::ForceRestartAPP && !spec.lua)
    {
        // Script requests do not enter this branch; they get the code's error through their
        // callback.
        isServerConnect = false;
        CloseOffer(errorText);
        if (AlertHooks::offerWarning(Localized("quitTitle"), Localized(std::to_string(code)), Localized("quitBtn"),
                                     &BroadcastSessionExpired))
            return true;
        notShown();
    }
    else if (code == ExceptionConst::InvalidSession)
    {
        // No dialog and no callback for the request itself; requests held behind an open offer
        // fail with its error text.
        CloseOffer(errorText);
        return true;
    }
    return false;
}

void HttpBehaviour::AnswerUnsent(const SendSpec& spec, int32_t id, const Text& error)
{
    if (spec.onResponse)
        spec.onResponse(error, {});
    else
        respDict[id] = HttpResponse{error, {}, spec.responseInfo};
}

// Runs once the offer has closed. The session is checked first, so a request from before a logout
// is dropped silently even if the offer was also given up.
bool HttpBehaviour::HeldRequestGoes(const SendSpec& spec, int32_t id, const std::optional<LastRec>& record)
{
    if (spec.session != session)
    {
        LogInfo("HttpBehaviour: " + spec.url.str() + " held past the end of its session; not sent");
        return false;
    }
    if (!offerGivenUp.IsNull())
    {
        AnswerUnsent(spec, id, offerGivenUp);
        return false;
    }
    // Send skipped the record while the offer was open, so it is made now that the request really
    // goes out.
    if (record)
        lastRec = *record;
    return true;
}

// spec is taken by value so that it lives in the coroutine's own frame; a reference would dangle
// after the first co_await, when Send has long returned.
Routine HttpBehaviour::DoRequest(HttpBehaviour* self, SendSpec spec)
{
    // The id is taken at once: the first connect and the login read it before starting us.
    RequestEnd end(self->inFlight);
    end.ended = spec.ended;
    spec.session = self->session; // every exchange starts here, the first connect's and the login's too
    const int32_t id = self->nowID++;
    // Kept per request, because by the time this one fails lastRec may already describe another.
    std::optional<LastRec> record;
    if (spec.flags.retry && spec.onResponse)
        record = self->RecordOf(spec);

    // 1. While a retry offer is open only its replay goes out; others wait for it to close.
    if (self->bRetrying && !spec.flags.isRetrying && !spec.offerReplay)
    {
        while (self->bRetrying)
            co_await NextFrame();
        if (!self->HeldRequestGoes(spec, id, record))
            co_return;
    }

    // 2. to 6.: headers, busy indicator, body, POST.
    const HttpHeaders headers =
        self->BuildHeaders(spec.url, spec.flags.includeOther, spec.flags.isRetrying, spec.lua, spec.erkey);
    // Decided after any holding, so a held request shows no indicator while it waits.
    if (spec.flags.showLoading && IsInGame())
    {
        LoadingHooks::showLoading();
        end.loadingShown = true;
    }
    {
        // The inner block frees the body before the wait, which can last many frames.
        const Result<std::vector<uint8_t>> body = self->BuildBody(spec);
        if (!body)
        {
            // Nothing goes out: the caller learns why instead of the server reading a wrong record.
            LogError("HttpBehaviour: " + spec.url.str() + " not sent: " + body.error().message);
            end.HideLoading();
            if (spec.flags.isRetrying)
                self->bRetrying = false;
            self->AnswerUnsent(spec, id, Text(body.error().message));
            co_return;
        }
        end.adapter = HttpHooks::wwwPost(self->serverURL.str(), body.value(), headers);
    }

    // Waiting, once per frame.
    bool timedOut = false;
    Text transportError;
    // Evaluate reads this text back as the number 800, so a missing adapter looks to the caller
    // like a time-out.
    if (!end.adapter)
        transportError = Text(std::to_string(TimeOutCode));
    else
    {
        // The clock starts after the POST, so time spent held behind an offer does not count.
        const double start = Time::realTimeAsDouble();
        const double limit = TIME_OUT_SEC();
        for (;;)
        {
            // Tested before the clock: if one frame stalls for 12 seconds with a limit of 10, an
            // exchange that finished meanwhile is still accepted.
            if (end.adapter->isDone())
            {
                transportError = end.adapter->error();
                break;
            }
            if (Time::realTimeAsDouble() - start > limit)
            {
                timedOut = true;
                end.adapter.reset(); // dropped: the client abandons the exchange
                break;
            }
            co_await NextFrame();
        }
    }

    if (spec.session != self->session)
    {
        // Neither callback nor dialog: its caller belonged to the ended session.
        LogInfo("HttpBehaviour: the answer to " + spec.url.str() + " came after its session ended; dropped");
        co_return;
    }

    Outcome outcome = Evaluate(spec, timedOut, transportError, end.adapter.get());
    // References into outcome, so a text that OfferFailure changes is also what closing and the
    // callback see.
    int32_t& code = outcome.code;
    Text& errorText = outcome.errorText;
    detail::AnyReply& reply = outcome.reply;
    end.HideLoading();

    // A failure that reached no server gives the offer up; anything else answers it.
    auto closing = [&code, &errorText] { return code > 0 && code < 900 ? errorText : Text(); };

    // Without a callback the result waits for GetResponse.
    if (!spec.onResponse)
    {
        // Code 404 gives the offer up with its text, and held requests fail with it. Code 0 or 905
        // came from a server that answers, so they go out.
        self->CloseOffer(closing());
        self->respDict[id] = HttpResponse{errorText, reply, spec.responseInfo};
        co_return;
    }

    // Must come before CloseOffer, which would otherwise close the offer that this failure has
    // just opened.
    if (self->OfferFailure(spec, record, code, errorText))
        co_return;
    self->CloseOffer(closing());
    // Runs last, after the offer is settled, so a request started inside the callback is not held
    // by the offer just closed.
    spec.onResponse(code == 0 ? Text() : errorText, reply);
}
} // namespace zev

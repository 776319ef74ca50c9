/*
 * Runs HTTP exchanges on libcurl's multi interface, with libcurl itself loaded through dlopen when
 * it is first needed. Start wraps each request in a Transfer, configures an easy handle for it and
 * joins that to the client's one multi handle. Advance then drops transfers that failed to start,
 * ended or were abandoned, lets curl move bytes, and passes each completed exchange to Finish.
 * While curl runs it calls OnHeader and OnBody, which gather the reply inside the Transfer and
 * stop it when it grows too large. A failure while starting is stored and reported by the next
 * Advance, so Start itself never finishes a request.
 */
#include "engine/net/curl_http_client.h"

#include "engine/base/ascii.h"
#include "engine/base/log.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <curl/curl.h>
#include <dlfcn.h>
#include <list>
#include <string>
#include <string_view>

namespace zev
{
namespace
{
// Reply headers beyond this are a hostile or broken server, not a reply worth keeping.
constexpr size_t MaxHeaderBytes = size_t{1} << 20;
// A longer reason phrase is cut at this length, whereas too many header bytes refuse the reply.
constexpr size_t MaxReasonLength = 120;

/// libcurl's calls, looked up when the first exchange starts: a run that never talks to a server (a battle
/// simulation) then maps neither libcurl nor the thirty libraries it needs.
struct CurlCalls
{
    CURLcode (*global_init)(long);
    CURL* (*easy_init)();
    void (*easy_cleanup)(CURL*);
    // The last argument is variadic, so no conversion to the option's type happens: integers must
    // arrive as long or curl_off_t exactly as the option expects.
    CURLcode (*easy_setopt)(CURL*, CURLoption, ...);
    CURLcode (*easy_getinfo)(CURL*, CURLINFO, ...);
    const char* (*easy_strerror)(CURLcode);
    curl_slist* (*slist_append)(curl_slist*, const char*);
    void (*slist_free_all)(curl_slist*);
    CURLM* (*multi_init)();
    CURLMcode (*multi_cleanup)(CURLM*);
    CURLMcode (*multi_add_handle)(CURLM*, CURL*);
    CURLMcode (*multi_remove_handle)(CURLM*, CURL*);
    CURLMcode (*multi_perform)(CURLM*, int*);
    CURLMsg* (*multi_info_read)(CURLM*, int*);
    CURLMcode (*multi_poll)(CURLM*, curl_waitfd[], unsigned int, int, int*);
};

// The pointer type is deduced from the member being filled, so the symbol takes that member's
// signature. Nothing checks it against the library: a wrong declaration in CurlCalls would still
// bind.
template <class Call> bool Bind(void* library, const char* name, Call& call)
{
    call = reinterpret_cast<Call>(::dlsym(library, name));
    return call != nullptr;
}

/// Loaded and initialised once; null (with the reason logged once) when libcurl cannot be loaded.
const CurlCalls* LoadCurl()
{
    static CurlCalls calls{};
    // The initialiser of a local static runs once, even with several threads, so a failure is
    // remembered too: later calls return null without another attempt or another log line.
    static const bool ready = []
    {
        // RTLD_NOW resolves every symbol here, so a broken library fails at this line and not in
        // the middle of an exchange. After success the handle stays open because `calls` points
        // into it.
        void* library = ::dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr)
        {
            // dlerror may return null, which must not be used to build a std::string.
            const char* why = ::dlerror();
            LogError(std::string("HTTP: libcurl could not be loaded: ") + (why != nullptr ? why : "unknown reason"));
            return false;
        }
        const bool bound = Bind(library, "curl_global_init", calls.global_init) &&
                           Bind(library, "curl_easy_init", calls.easy_init) &&
                           Bind(library, "curl_easy_cleanup", calls.easy_cleanup) &&
                           Bind(library, "curl_easy_setopt", calls.easy_setopt) &&
                           Bind(library, "curl_easy_getinfo", calls.easy_getinfo) &&
                           Bind(library, "curl_easy_strerror", calls.easy_strerror) &&
                           Bind(library, "curl_slist_append", calls.slist_append) &&
                           Bind(library, "curl_slist_free_all", calls.slist_free_all) &&
                           Bind(library, "curl_multi_init", calls.multi_init) &&
                           Bind(library, "curl_multi_cleanup", calls.multi_cleanup) &&
                           Bind(library, "curl_multi_add_handle", calls.multi_add_handle) &&
                           Bind(library, "curl_multi_remove_handle", calls.multi_remove_handle) &&
                           Bind(library, "curl_multi_perform", calls.multi_perform) &&
                           Bind(library, "curl_multi_info_read", calls.multi_info_read) &&
                           Bind(library, "curl_multi_poll", calls.multi_poll);
        if (!bound)
        {
            LogError("HTTP: libcurl lacks a call this client needs");
            return false;
        }
        // The global setup has to run before any handle is made. If it fails nothing is logged
        // here; Started reports that the client cannot start.
        return calls.global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    }();
    return ready ? &calls : nullptr;
}

/// The calls, once LoadCurl succeeded: every handle this file holds was made through them.
const CurlCalls& Curl()
{
    return *LoadCurl();
}

// Joins a fixed kind with curl's general text for the code, as in "timed out: " plus that text
// with its digits removed. Callers can match on the kind before the colon. The address and size
// cases return their fixed text alone.
std::string FailureText(CURLcode code)
{
    std::string_view kind;
    switch (code)
    {
    case CURLE_COULDNT_CONNECT:
        kind = "couldn't connect";
        break;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
        kind = "couldn't resolve host";
        break;
    case CURLE_OPERATION_TIMEDOUT:
        kind = "timed out";
        break;
    case CURLE_GOT_NOTHING:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_PARTIAL_FILE:
        kind = "connection lost";
        break;
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
        return std::string(HttpFailure::UnsupportedAddress);
    case CURLE_FILESIZE_EXCEEDED:
        return std::string(HttpFailure::ReplyTooLarge);
    default:
        kind = "transfer failed";
        break;
    }
    return std::string(kind) + ": " + HttpFailure::WithoutDigits(Curl().easy_strerror(code));
}

// Loopback never goes through a proxy; the environment's own exceptions are kept.
std::string NoProxyList()
{
    // The lower-case name wins whenever it is set, even to an empty value, because only null falls
    // through to the upper-case one.
    const char* fromEnvironment = std::getenv("no_proxy");
    if (fromEnvironment == nullptr)
        fromEnvironment = std::getenv("NO_PROXY");
    std::string list = fromEnvironment != nullptr ? std::string(fromEnvironment) : std::string();
    // A lone "*" tells curl to bypass the proxy for every host; with more entries behind it, it
    // would lose that meaning.
    if (list == "*")
        return list;
    if (!list.empty())
        list += ",";
    return list + "localhost,127.0.0.1,::1";
}

} // namespace

// The client's state and its curl callbacks. The callbacks are static because curl takes plain
// function pointers; they find their Transfer through the user pointer set in Configure.
struct CurlHttpClient::Impl
{
    /// One exchange in flight; owns its easy handle and everything curl points into.
    struct Transfer
    {
        Transfer() = default;
        // Curl holds the address of this object and of its buffers, so it must not be copied or
        // moved.
        Transfer(const Transfer&) = delete;
        Transfer& operator=(const Transfer&) = delete;
        ~Transfer()
        {
            // The order matters: the easy handle leaves the multi handle before it is cleaned up,
            // and the header list it refers to is freed last.
            if (easy != nullptr)
            {
                if (multi != nullptr)
                    Curl().multi_remove_handle(multi, easy);
                Curl().easy_cleanup(easy);
            }
            if (headerList != nullptr)
                Curl().slist_free_all(headerList);
        }

        // Shared with the caller; when this is the last reference, Advance takes the exchange as
        // abandoned.
        std::shared_ptr<HttpRequest> request;
        CURLM* multi = nullptr; // set once the easy handle joined it
        CURL* easy = nullptr;
        curl_slist* headerList = nullptr;
        std::string startError; // a transfer that never started; finished at the next poll
        // Curl does not copy the post data, so these bytes must stay in place until the easy
        // handle is gone.
        std::vector<uint8_t> sendBody;
        std::vector<uint8_t> received;
        HttpHeaders replyHeaders;
        std::string reason;
        // Counts every header block of the exchange and is not reset by a new status line, so a
        // run of interim replies cannot get past MaxHeaderBytes.
        size_t headerBytes = 0;
        // Taken over at Start, so changing the client's limits later does not affect an exchange
        // already running.
        int64_t maxReplyBytes = 0;
        // Set by the callbacks before they refuse data. Curl then reports a plain write error, and
        // this flag lets Finish tell the size limit from other causes.
        bool tooLarge = false;
        char errorBuffer[CURL_ERROR_SIZE] = {};
    };

    Impl() : noProxy(NoProxyList()) {}

    /// The multi handle, made at the first exchange: a client that never starts one loads no libcurl.
    bool Started()
    {
        // One failure is final for this client: failedToStart prevents further attempts and
        // repeated log lines.
        if (multi == nullptr && !failedToStart)
        {
            if (LoadCurl() != nullptr)
                multi = Curl().multi_init();
            failedToStart = multi == nullptr;
            if (failedToStart)
                LogError("HTTP: libcurl could not start; every request will fail");
        }
        return multi != nullptr;
    }

    // Requests are aborted first so that callers still holding one see it end. The transfers then
    // take their easy handles out of the multi handle, which must still exist at that point.
    ~Impl()
    {
        for (auto& transfer : transfers)
            transfer->request->Abort();
        transfers.clear();
        if (multi != nullptr)
            Curl().multi_cleanup(multi);
    }

    // Curl calls this from multi_perform, possibly many times for one reply; returning `length`
    // accepts the piece.
    static size_t OnBody(char* data, size_t size, size_t count, void* user)
    {
        auto& transfer = *static_cast<Transfer*>(user);
        const size_t length = size * count;
        // Checked before storing, so `received` never exceeds the limit. With a limit of 16384 and
        // 16000 bytes held, a piece of 1000 is refused whole, while one of 384 just fits.
        if (static_cast<int64_t>(transfer.received.size() + length) > transfer.maxReplyBytes)
        {
            transfer.tooLarge = true;
            return 0; // anything but `length` ends the exchange with a write error
        }
        transfer.received.insert(transfer.received.end(), data, data + length);
        // Without an announced length, as in a chunked reply, this stays at or below zero and
        // progress is left alone. Otherwise 500 bytes of 1000 give 0.5.
        curl_off_t total = -1;
        if (Curl().easy_getinfo(transfer.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total) == CURLE_OK && total > 0)
            SetProgress(*transfer.request,
                        static_cast<float>(static_cast<double>(transfer.received.size()) / static_cast<double>(total)));
        return length;
    }

    // Curl calls this once for each header line, including the status line and the blank line that
    // ends a block. The data has no terminating zero, so its length has to come from the
    // arguments.
    static size_t OnHeader(char* data, size_t size, size_t count, void* user)
    {
        auto& transfer = *static_cast<Transfer*>(user);
        const size_t length = size * count;
        transfer.headerBytes += length;
        if (transfer.headerBytes > MaxHeaderBytes)
        {
            transfer.tooLarge = true;
            return 0;
        }
        // Trimming also removes the line ending, which is why the blank line shows up as empty
        // below.
        const std::string_view line = AsciiTrimmed(std::string_view(data, length));
        if (line.starts_with("HTTP/"))
        {
            // A new status line (after an interim reply) starts the headers afresh.
            transfer.replyHeaders.clear();
            transfer.reason.clear();
            // In "HTTP/1.1 404 Not Found" the spaces at 8 and 12 enclose the status, and the
            // reason is what follows the second. A status line without a second space leaves the
            // reason empty.
            const auto space = line.find(' ');
            const auto second = space == std::string_view::npos ? space : line.find(' ', space + 1);
            if (second != std::string_view::npos)
            {
                for (char c : AsciiTrimmed(line.substr(second + 1)))
                {
                    // Control and non-ASCII characters are dropped, so the reason can go into an
                    // error text as it is.
                    if (c >= 32 && c < 127 && transfer.reason.size() < MaxReasonLength)
                        transfer.reason += c;
                }
            }
            return length;
        }
        if (line.empty())
        {
            // End of a header block: refuse an announced body over the limit before it arrives.
            long status = 0;
            // Curl reports -1 when no length was announced; such a reply passes here and is
            // measured by OnBody as it arrives. Interim replies below 200 are skipped.
            curl_off_t announced = -1;
            Curl().easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
            Curl().easy_getinfo(transfer.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
            if (status >= 200 && announced > transfer.maxReplyBytes)
            {
                transfer.tooLarge = true;
                return 0;
            }
            return length;
        }
        // The split is at the first colon, so "X-At: 10:30" keeps "10:30" as its value. A line
        // without a colon is ignored, and repeated names stay separate entries in arrival order.
        const auto colon = line.find(':');
        if (colon != std::string_view::npos)
            transfer.replyHeaders.emplace_back(std::string(AsciiTrimmed(line.substr(0, colon))),
                                               std::string(AsciiTrimmed(line.substr(colon + 1))));
        return length;
    }

    // Curl adds "Expect: 100-continue" and "Accept: */*" on its own; an empty "Name:" entry
    // removes them, and "Name;" sends a header whose value is empty.
    bool BuildHeaders(Transfer& transfer, const HttpOutgoing& outgoing)
    {
        const auto append = [&](const std::string& line)
        {
            // On failure slist_append returns null and leaves the old list alone, so headerList is
            // replaced only on success and the destructor can still free it. The text is copied,
            // so a temporary line is fine.
            curl_slist* grown = Curl().slist_append(transfer.headerList, line.c_str());
            if (grown == nullptr)
                return false;
            transfer.headerList = grown;
            return true;
        };
        for (const auto& [name, value] : outgoing.headers)
        {
            if (!append(value.empty() ? name + ";" : name + ": " + value))
                return false;
        }
        // A header the caller gave takes precedence over the defaults below, whatever its value.
        const auto given = [&](std::string_view name) { return FindHttpHeader(outgoing.headers, name).has_value(); };
        if (!given("Expect") && !append("Expect:"))
            return false;
        if (!given("Accept") && !append("Accept:"))
            return false;
        // Without this entry curl would label the body as a URL-encoded form.
        if (outgoing.method == HttpMethod::Post && !given("Content-Type") &&
            !append("Content-Type: application/octet-stream"))
            return false;
        return true;
    }

    // Points curl at buffers inside the transfer, so sendBody must already be filled. False means
    // that the handle is only partly set up and must not be started.
    bool Configure(Transfer& transfer, const HttpOutgoing& outgoing)
    {
        CURL* easy = transfer.easy;
        bool ok = true;
        // After the first failure `ok` stays false and the remaining options are skipped, so one
        // check at the end covers them all.
        const auto set = [&](CURLoption option, auto value)
        { ok = ok && Curl().easy_setopt(easy, option, value) == CURLE_OK; };
        set(CURLOPT_URL, outgoing.url.c_str());
        set(CURLOPT_PRIVATE, static_cast<void*>(&transfer));
        set(CURLOPT_ERRORBUFFER, transfer.errorBuffer);
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        set(CURLOPT_FOLLOWLOCATION, 0L);
        // HTTP/1.1 keeps the header names and their order as given.
        set(CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
        set(CURLOPT_NOPROXY, noProxy.c_str());
        set(CURLOPT_WRITEFUNCTION, &OnBody);
        set(CURLOPT_WRITEDATA, static_cast<void*>(&transfer));
        set(CURLOPT_HEADERFUNCTION, &OnHeader);
        set(CURLOPT_HEADERDATA, static_cast<void*>(&transfer));
        // Zero or less sets no time limit. Rounding up matters for tiny values: 0.0004 seconds
        // becomes 1 ms, where cutting it off would give 0, which curl reads as no limit.
        if (outgoing.limits.timeoutSeconds > 0.0)
            set(CURLOPT_TIMEOUT_MS, static_cast<long>(std::ceil(outgoing.limits.timeoutSeconds * 1000.0)));
        if (outgoing.method == HttpMethod::Post)
        {
            // An empty vector may return a null data pointer, and with null post fields curl would
            // ask its read callback for the body. The size is passed explicitly because a body may
            // contain zero bytes.
            static const char emptyBody[] = "";
            set(CURLOPT_POST, 1L);
            set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer.sendBody.size()));
            set(CURLOPT_POSTFIELDS,
                transfer.sendBody.empty() ? emptyBody : reinterpret_cast<const char*>(transfer.sendBody.data()));
        }
        else
        {
            set(CURLOPT_HTTPGET, 1L);
        }
        // The list has to be complete before it is handed over, since its head only exists after
        // the first append.
        ok = ok && BuildHeaders(transfer, outgoing);
        set(CURLOPT_HTTPHEADER, transfer.headerList);
        return ok;
    }

    // Ends the request in exactly one of four ways, and the order of the tests matters. The size
    // limit comes first because curl only sees a write error there. A status of 400 or more beats
    // a transport error, so a 503 cut off halfway is still reported as 503, without its partial
    // body.
    void Finish(Transfer& transfer, CURLcode result)
    {
        HttpRequest& request = *transfer.request;
        long status = 0;
        Curl().easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
        if (transfer.tooLarge || result == CURLE_FILESIZE_EXCEEDED)
        {
            LogWarning("HTTP " + std::string(HttpMethodName(request.method())) + " " + request.url() +
                       ": reply refused, over the size limit");
            FinishWithFailure(request, std::string(HttpFailure::ReplyTooLarge));
        }
        else if (result == CURLE_OK)
        {
            FinishWithReply(request, static_cast<int32_t>(status), transfer.reason, std::move(transfer.replyHeaders),
                            std::move(transfer.received));
        }
        else if (status >= 400)
        {
            // The status says more than the broken body that followed it.
            FinishWithReply(request, static_cast<int32_t>(status), transfer.reason, std::move(transfer.replyHeaders),
                            {});
        }
        else
        {
            // Curl's own message is more specific but may contain addresses and numbers, so it
            // goes to the log only; the request gets the text from FailureText.
            const std::string detail =
                transfer.errorBuffer[0] != '\0' ? transfer.errorBuffer : Curl().easy_strerror(result);
            LogWarning("HTTP " + std::string(HttpMethodName(request.method())) + " " + request.url() +
                       " failed: " + detail);
            FinishWithFailure(request, FailureText(result));
        }
    }

    CURLM* multi = nullptr;
    std::string noProxy;
    // Held by pointer so that a Transfer keeps its address, which curl has been given, while the
    // list changes.
    std::list<std::unique_ptr<Transfer>> transfers; // in start order
    bool failedToStart = false;
};

CurlHttpClient::CurlHttpClient(const HttpLimits& limits) : impl(std::make_unique<Impl>())
{
    SetLimits(limits);
}

// Defined here because destroying the unique_ptr needs the complete Impl, which the header only
// declares.
CurlHttpClient::~CurlHttpClient() = default;

void CurlHttpClient::Start(std::shared_ptr<HttpRequest> request, HttpOutgoing outgoing)
{
    auto transfer = std::make_unique<Impl::Transfer>();
    transfer->request = std::move(request);
    // Moved in before Configure, which hands curl a pointer to these bytes.
    transfer->sendBody = std::move(outgoing.body);
    transfer->maxReplyBytes = outgoing.limits.maxReplyBytes;
    // Started must come first, since Curl() may only be used once loading has succeeded.
    if (!impl->Started() || (transfer->easy = Curl().easy_init()) == nullptr)
        transfer->startError = "transfer failed: libcurl is not available";
    else if (!impl->Configure(*transfer, outgoing))
        transfer->startError = "transfer failed: the request could not be set up";
    else if (Curl().multi_add_handle(impl->multi, transfer->easy) != CURLM_OK)
        transfer->startError = "transfer failed: the request could not be queued";
    else
        transfer->multi = impl->multi;
    // Transfers that failed to start are queued as well, so that Advance can report them.
    impl->transfers.push_back(std::move(transfer));
}

void CurlHttpClient::Advance()
{
    // Before curl runs again: an aborted or abandoned exchange must not receive another byte.
    for (auto it = impl->transfers.begin(); it != impl->transfers.end();)
    {
        auto& transfer = **it;
        if (!transfer.startError.empty())
        {
            LogWarning("HTTP " + std::string(HttpMethodName(transfer.request->method())) + " " + transfer.request->url() +
                       ": " + transfer.startError);
            FinishWithFailure(*transfer.request, transfer.startError);
            it = impl->transfers.erase(it);
        }
        else if (transfer.request->IsDone() || transfer.request.use_count() == 1)
        {
            transfer.request->Abort();
            it = impl->transfers.erase(it);
        }
        else
        {
            ++it;
        }
    }
    // This test comes after the loop so that start errors are reported even when there is no multi
    // handle.
    if (impl->multi == nullptr || impl->transfers.empty())
        return;

    int running = 0;
    // Does not wait for the network: it moves whatever is ready and runs the callbacks on this
    // thread.
    Curl().multi_perform(impl->multi, &running);
    int queued = 0;
    while (CURLMsg* message = Curl().multi_info_read(impl->multi, &queued))
    {
        if (message->msg != CURLMSG_DONE)
            continue;
        // Both values are copied out because the message does not survive the removal of its
        // handle, which the erase below causes.
        CURL* easy = message->easy_handle;
        const CURLcode result = message->data.result;
        const auto it = std::find_if(impl->transfers.begin(), impl->transfers.end(),
                                     [easy](const auto& transfer) { return transfer->easy == easy; });
        if (it == impl->transfers.end())
            continue;
        // Finish still queries the easy handle for the status, so the transfer is erased only
        // afterwards.
        impl->Finish(**it, result);
        impl->transfers.erase(it);
    }
}

// Returns early when a socket becomes active. A negative time counts as zero, and before the first
// exchange it returns at once.
void CurlHttpClient::Wait(int32_t milliseconds)
{
    if (impl->multi != nullptr)
        Curl().multi_poll(impl->multi, nullptr, 0, std::max(milliseconds, 0), nullptr);
}

// A transfer that failed to start still counts until Advance reports it; an aborted one stops
// counting at once, even before it is erased.
bool CurlHttpClient::HasExchanges() const
{
    return std::any_of(impl->transfers.begin(), impl->transfers.end(),
                       [](const auto& transfer) { return !transfer->request->IsDone(); });
}
} // namespace zev

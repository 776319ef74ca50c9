#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zev
{
enum class HttpMethod
{
    Get,
    Post,
};

[[nodiscard]] constexpr std::string_view HttpMethodName(HttpMethod method)
{
    return method == HttpMethod::Post ? "POST" : "GET";
}

/// Header name and value pairs, kept and sent in insertion order.
using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

/// The first entry of that name, compared without regard to ASCII case.
[[nodiscard]] std::optional<std::string> FindHttpHeader(const HttpHeaders& headers, std::string_view name);

/// Bounds on one exchange; a client applies the values current when an exchange starts.
struct HttpLimits
{
    double timeoutSeconds = 60.0;              ///< whole exchange, real time; 0 or less: no limit
    int64_t maxReplyBytes = int64_t{64} << 20; ///< a longer reply body is refused, never buffered
};

/// What a client is asked to send, as it is sent.
struct HttpOutgoing
{
    HttpMethod method = HttpMethod::Get;
    std::string url;
    HttpHeaders headers;
    std::vector<uint8_t> body;
    HttpLimits limits;
};

/// One HTTP exchange, made by an HttpClient and filled by it while the client is polled.
/// Main thread only. The caller and the client share it; once only the client holds it, the
/// client abandons the exchange at its next poll.
///
/// Error() forms, for a finished exchange that failed (empty while running and on success):
///   - a reply outside 200..299: the status number first, then its reason ("500 Internal Server Error");
///   - anything else never starts with a digit and holds no digit at all, so that readers that
///     take the first run of digits as a status see none: "couldn't connect: ...",
///     "couldn't resolve host: ...", "timed out: ...", "connection lost: ...",
///     "reply too large: ...", "unsupported address", "invalid request header", "aborted",
///     "transfer failed: ...".
class HttpRequest final
{
public:
    HttpRequest(HttpMethod method, std::string url); // made by HttpClient::Get / Post

    [[nodiscard]] HttpMethod method() const { return httpMethod; }
    [[nodiscard]] const std::string& url() const { return address; }

    [[nodiscard]] bool IsDone() const { return done; }
    [[nodiscard]] bool IsSucceeded() const { return done && error.empty(); }
    /// 0 while the reply's length is unknown or nothing arrived, then received / announced length,
    /// 1 once done (whatever the outcome).
    [[nodiscard]] float DownloadProgress() const { return progress; }
    /// The reply's status once a whole reply arrived; 0 before, and for failures without a whole reply.
    [[nodiscard]] int32_t StatusCode() const { return status; }
    [[nodiscard]] const std::string& Error() const { return error; }
    /// The reply body, whole once done (also for an error status); empty before.
    [[nodiscard]] const std::vector<uint8_t>& Bytes() const { return body; }
    [[nodiscard]] std::string Text() const;
    /// The first reply header of that name, compared without regard to ASCII case.
    [[nodiscard]] std::optional<std::string> ResponseHeader(std::string_view name) const
    {
        return FindHttpHeader(replyHeaders, name);
    }
    [[nodiscard]] const HttpHeaders& ResponseHeaders() const { return replyHeaders; }

    /// Ends an unfinished exchange at once (done, "aborted"); the client drops its connection at its
    /// next poll. Does nothing once done.
    void Abort();
    /// Abort, then release the reply's memory.
    void Dispose();

private:
    friend class HttpClient;

    HttpMethod httpMethod;
    std::string address;
    bool done = false;
    float progress = 0.0f;
    int32_t status = 0;
    std::string error;
    std::vector<uint8_t> body;
    HttpHeaders replyHeaders;
};

/// Starts HTTP exchanges and advances them when polled; the engine polls once per frame.
/// Main thread only. Exchanges never finish inside Get or Post, only inside Poll (a refused
/// address or header included), so callers see one completion path. Destroying a client aborts
/// what it still has in flight.
class HttpClient
{
public:
    virtual ~HttpClient();

    /// A POST whose body is exactly `body` and whose headers go out exactly as given, in order.
    /// Without a "Content-Type" entry the body is sent as application/octet-stream.
    [[nodiscard]] std::shared_ptr<HttpRequest> Post(std::string_view url, std::span<const uint8_t> body,
                                                    const HttpHeaders& headers);
    [[nodiscard]] std::shared_ptr<HttpRequest> Get(std::string_view url, const HttpHeaders& headers = {});
    /// A GET under its own bounds instead of the client-wide ones (a large or slow download).
    [[nodiscard]] std::shared_ptr<HttpRequest> Get(std::string_view url, const HttpLimits& limits,
                                                   const HttpHeaders& headers = {});

    /// Advances every exchange without blocking and finishes those that are over.
    void Poll();
    /// Blocks up to `milliseconds` for network activity of the exchanges in flight; returns at
    /// once when nothing is pending.
    void WaitForActivity(int32_t milliseconds);
    /// Some exchange is not finished yet.
    [[nodiscard]] bool HasPending() const;
    /// Nothing in flight and nothing sent since the last settle: a poll would do nothing.
    [[nodiscard]] bool IsIdle() const { return fresh.empty() && !HasPending(); }
    /// Blocks up to `milliseconds` of real time until every exchange started since the last call is
    /// done, advancing them as it goes; returns at once when there are none, or when this client's
    /// waits are not real (a test double's).
    void SettleFresh(int32_t milliseconds);
    /// Blocks up to `milliseconds` of real time until nothing is in flight, advancing the exchanges as it goes
    /// (they finish in the next poll's place, before anything reads them); false when something still is. True at
    /// once when this client's waits are not real: a test double's exchanges advance with the frames.
    bool SettlePending(int32_t milliseconds);

    [[nodiscard]] const HttpLimits& limits() const { return currentLimits; }
    void SetLimits(const HttpLimits& value) { currentLimits = value; }

protected:
    /// Called with a checked address (http or https) and checked headers.
    virtual void Start(std::shared_ptr<HttpRequest> request, HttpOutgoing outgoing) = 0;
    virtual void Advance() = 0;
    virtual void Wait(int32_t milliseconds) = 0;
    [[nodiscard]] virtual bool HasExchanges() const = 0;
    /// Whether Wait blocks for real network activity (a double that returns at once would spin).
    [[nodiscard]] virtual bool WaitsOnTheWall() const { return false; }

    /// For a client that hands some exchanges to another one it owns.
    static void StartOn(HttpClient& other, std::shared_ptr<HttpRequest> request, HttpOutgoing outgoing)
    {
        other.Start(std::move(request), std::move(outgoing));
    }
    static void AdvanceOn(HttpClient& other) { other.Advance(); }
    static void WaitOn(HttpClient& other, int32_t milliseconds) { other.Wait(milliseconds); }
    [[nodiscard]] static bool HasExchangesOn(const HttpClient& other) { return other.HasExchanges(); }

    static void SetProgress(HttpRequest& request, float value);
    /// A complete reply: a success for 200..299, otherwise a failure named by its status.
    static void FinishWithReply(HttpRequest& request, int32_t status, std::string_view reason, HttpHeaders headers,
                                std::vector<uint8_t> body);
    static void FinishWithFailure(HttpRequest& request, std::string error);

private:
    std::shared_ptr<HttpRequest> Begin(HttpMethod method, std::string_view url, const HttpHeaders& headers,
                                       std::span<const uint8_t> body, const HttpLimits& limits);

    HttpLimits currentLimits;
    std::vector<std::pair<std::shared_ptr<HttpRequest>, std::string>> refused;
    std::vector<std::weak_ptr<HttpRequest>> fresh; // started since the last SettleFresh
};

/// "<status> <reason>"; an empty reason is replaced by the standard phrase, or "HTTP error".
[[nodiscard]] std::string HttpStatusErrorText(int32_t status, std::string_view reason);

/// The failure texts that more than one client produces.
namespace HttpFailure
{
inline constexpr std::string_view Aborted = "aborted";
inline constexpr std::string_view UnsupportedAddress = "unsupported address";
inline constexpr std::string_view InvalidHeader = "invalid request header";
inline constexpr std::string_view ReplyTooLarge = "reply too large: the reply exceeds the size limit";
/// A system's or a library's text without its digits: readers take the first run of digits in a failure as a status.
[[nodiscard]] std::string WithoutDigits(std::string_view text);
} // namespace HttpFailure
} // namespace zev

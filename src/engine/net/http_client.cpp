/*
 * Checks outgoing HTTP requests, hands the accepted ones to the derived client's Start and records
 * how each exchange ends. A refused request waits in `refused` with its error text, while an
 * accepted one is noted in `fresh`, so that SettleFresh can give it one bounded wait. Poll first
 * fails the refused requests, then calls Advance for the rest. A request's `done` flag is set once
 * and guards its result: whichever of abort, reply or failure comes first wins, and later ones
 * change nothing.
 */
#include "engine/net/http_client.h"

#include "engine/base/ascii.h"
#include "engine/base/log.h"

#include <algorithm>
#include <chrono>

namespace zev
{
namespace
{
bool IsSupportedAddress(std::string_view url)
{
    for (std::string_view scheme : {std::string_view("http://"), std::string_view("https://")})
    {
        if (AsciiStartsWithIgnoreCase(url, scheme) && url.size() > scheme.size())
            return url.find_first_of(std::string_view("\r\n\0 ", 4)) == std::string_view::npos;
    }
    return false;
}

// A name is an HTTP token; a value may not break the header line. Anything else could smuggle
// a header or a second request into the stream.
bool IsValidHeader(const std::pair<std::string, std::string>& header)
{
    constexpr std::string_view separators = "()<>@,;:\\\"/[]?={} \t";
    const auto& [name, value] = header;
    if (name.empty())
        return false;
    for (unsigned char c : name)
    {
        if (c <= 32 || c >= 127 || separators.find(static_cast<char>(c)) != std::string_view::npos)
            return false;
    }
    for (unsigned char c : value)
    {
        // Tab and bytes from 128 up pass, as does an empty value; CR, LF and NUL do not. As a
        // signed char, bytes from 128 up would be negative and fail the first test.
        if ((c < 32 && c != '\t') || c == 127)
            return false;
    }
    return true;
}

struct StatusPhrase
{
    int32_t status;
    std::string_view phrase;
};

// Consulted only when a reply carries no reason of its own. Entry order does not matter to the
// linear search.
constexpr StatusPhrase StandardPhrases[] = {
    {300, "Multiple Choices"},
    {301, "Moved Permanently"},
    {302, "Found"},
    {303, "See Other"},
    {304, "Not Modified"},
    {307, "Temporary Redirect"},
    {308, "Permanent Redirect"},
    {400, "Bad Request"},
    {401, "Unauthorized"},
    {403, "Forbidden"},
    {404, "Not Found"},
    {405, "Method Not Allowed"},
    {408, "Request Timeout"},
    {413, "Payload Too Large"},
    {429, "Too Many Requests"},
    {500, "Internal Server Error"},
    {501, "Not Implemented"},
    {502, "Bad Gateway"},
    {503, "Service Unavailable"},
    {504, "Gateway Timeout"},
};
} // namespace

HttpRequest::HttpRequest(HttpMethod method, std::string url) : httpMethod(method), address(std::move(url)) {}

std::string HttpRequest::Text() const
{
    return std::string(body.begin(), body.end());
}

// Returns a copy, so the result outlives `headers`. A header present with an empty value gives an
// empty string, not nullopt.
std::optional<std::string> FindHttpHeader(const HttpHeaders& headers, std::string_view name)
{
    for (const auto& [key, value] : headers)
    {
        if (AsciiEqualsIgnoreCase(key, name))
            return value;
    }
    return std::nullopt;
}

void HttpRequest::Abort()
{
    if (done)
        return;
    done = true;
    progress = 1.0f;
    error = HttpFailure::Aborted;
}

// On a finished exchange Abort changes nothing, so its status and error stay readable after the
// reply is emptied.
void HttpRequest::Dispose()
{
    Abort();
    body = {};
    replyHeaders = {};
}

// Covers only the refused requests no Poll has reached, so that their holders see them done, as
// "aborted". Exchanges given to Start are the derived class's to end, as its destructor has
// already run here.
HttpClient::~HttpClient()
{
    for (auto& entry : refused)
        entry.first->Abort();
}

std::shared_ptr<HttpRequest> HttpClient::Post(std::string_view url, std::span<const uint8_t> body,
                                              const HttpHeaders& headers)
{
    return Begin(HttpMethod::Post, url, headers, body, currentLimits);
}

std::shared_ptr<HttpRequest> HttpClient::Get(std::string_view url, const HttpHeaders& headers)
{
    return Begin(HttpMethod::Get, url, headers, {}, currentLimits);
}

std::shared_ptr<HttpRequest> HttpClient::Get(std::string_view url, const HttpLimits& limits, const HttpHeaders& headers)
{
    return Begin(HttpMethod::Get, url, headers, {}, limits);
}

std::shared_ptr<HttpRequest> HttpClient::Begin(HttpMethod method, std::string_view url, const HttpHeaders& headers,
                                               std::span<const uint8_t> body, const HttpLimits& limits)
{
    auto request = std::make_shared<HttpRequest>(method, std::string(url));
    if (!IsSupportedAddress(url))
    {
        LogWarning("HTTP: refused the address '" + std::string(url) + "': only http and https are allowed");
        // The list shares ownership, so the request lives until the next Poll even if the caller
        // drops it.
        refused.emplace_back(request, std::string(HttpFailure::UnsupportedAddress));
        return request;
    }
    const auto bad = std::find_if_not(headers.begin(), headers.end(), IsValidHeader);
    if (bad != headers.end())
    {
        LogWarning("HTTP: refused a request to '" + std::string(url) + "': bad header '" + bad->first + "'");
        refused.emplace_back(request, std::string(HttpFailure::InvalidHeader));
        return request;
    }
    // Owns copies of everything, so the caller's views need to last only for this call, and a
    // later SetLimits does not reach this exchange.
    HttpOutgoing outgoing;
    outgoing.method = method;
    outgoing.url = std::string(url);
    outgoing.headers = headers;
    outgoing.body.assign(body.begin(), body.end());
    outgoing.limits = limits;
    Start(request, std::move(outgoing));
    // Held weakly, so that this list does not keep alive an exchange its caller has dropped.
    fresh.push_back(request);
    return request;
}

void HttpClient::Poll()
{
    // Moved out first: finishing must not see a list that a later Post extends.
    auto finished = std::move(refused);
    refused.clear();
    for (auto& [request, error] : finished)
        FinishWithFailure(*request, std::move(error));
    Advance();
}

void HttpClient::WaitForActivity(int32_t milliseconds)
{
    // A refused request needs no network, only the next Poll, so waiting would just delay its
    // failure.
    if (refused.empty() && HasExchanges())
        Wait(milliseconds);
}

bool HttpClient::HasPending() const
{
    return !refused.empty() || HasExchanges();
}

void HttpClient::SettleFresh(int32_t milliseconds)
{
    // Emptied before the early return as well; otherwise a client without real waits would never
    // become idle.
    auto waiting = std::move(fresh);
    fresh.clear();
    if (!WaitsOnTheWall())
        return;
    const auto unfinished = [&waiting]
    {
        return std::any_of(waiting.begin(), waiting.end(),
                           [](const std::weak_ptr<HttpRequest>& r)
                           {
                               const auto request = r.lock();
                               // An expired entry counts as finished, since nobody is left to wait
                               // for it.
                               return request && !request->IsDone();
                           });
    };
    // Fixed once, because Wait may return early: with 1000 ms given and 300 spent, the next Wait
    // gets at most 700. With 0 the loop ends before any Wait or Advance.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (unfinished() && HasExchanges())
    {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            break;
        Wait(static_cast<int32_t>(left.count()));
        Advance();
    }
}

// Goes by HasExchanges, so older exchanges count too, while refused requests do not and still need
// a Poll. `fresh` is left untouched.
bool HttpClient::SettlePending(int32_t milliseconds)
{
    if (!WaitsOnTheWall())
        return true;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (HasExchanges())
    {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        Wait(static_cast<int32_t>(left.count()));
        Advance();
    }
    return true;
}

void HttpClient::SetProgress(HttpRequest& request, float value)
{
    if (!request.done)
        request.progress = std::clamp(value, 0.0f, 1.0f);
}

void HttpClient::FinishWithReply(HttpRequest& request, int32_t status, std::string_view reason, HttpHeaders headers,
                                 std::vector<uint8_t> body)
{
    if (request.done)
        return;
    request.done = true;
    request.progress = 1.0f;
    request.status = status;
    request.replyHeaders = std::move(headers);
    request.body = std::move(body);
    // An error status keeps its headers and body. For 200..299 the error stays empty, which is
    // what IsSucceeded tests.
    if (status < 200 || status > 299)
        request.error = HttpStatusErrorText(status, reason);
}

void HttpClient::FinishWithFailure(HttpRequest& request, std::string error)
{
    if (request.done)
        return;
    request.done = true;
    request.progress = 1.0f;
    // An empty error on a done request would read as success, hence the substitute text.
    request.error = error.empty() ? std::string("transfer failed") : std::move(error);
}

// With an empty reason, 503 gives "503 Service Unavailable" and 418, which the table lacks, gives
// "418 HTTP error".
std::string HttpStatusErrorText(int32_t status, std::string_view reason)
{
    if (reason.empty())
    {
        const auto* const end = std::end(StandardPhrases);
        const auto* found = std::find_if(std::begin(StandardPhrases), end,
                                         [status](const StatusPhrase& entry) { return entry.status == status; });
        reason = found != end ? found->phrase : std::string_view("HTTP error");
    }
    return std::to_string(status) + " " + std::string(reason);
}

// Drops only the digits and keeps the spaces around them: "port 80 closed" becomes "port  closed".
std::string HttpFailure::WithoutDigits(std::string_view text)
{
    std::string out;
    for (char c : text)
    {
        if (c < '0' || c > '9')
            out += c;
    }
    return out;
}
} // namespace zev

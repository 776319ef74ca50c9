#pragma once

#include "engine/async_operation.h"
#include "engine/net/http_client.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

namespace zev
{
class Engine;

/// An HTTP exchange as an operation that routines await (`co_await Http::Post(...)`); done when the
/// exchange finished, whatever its outcome. Its progress is the download progress.
class HttpOperation final : public AsyncOperation
{
public:
    explicit HttpOperation(std::shared_ptr<HttpRequest> request) : www(std::move(request)) {}

    [[nodiscard]] const std::shared_ptr<HttpRequest>& request() const { return www; }
    void Poll() override;

private:
    std::shared_ptr<HttpRequest> www;
};

/// The HTTP client of the current Engine, polled in the frame's HTTP phase (phase 3). Installing a
/// client adds that phase's hook; the client lives until its Engine ends or another replaces it.
/// Under the virtual clock, the first phase after an exchange starts waits up to a second of real
/// time for its reply, so that an exchange a server answers finishes in the frame it started,
/// however busy the machine; while an exchange is still in flight after that, each phase waits a
/// little real time (at most the frame's step) for network activity (the virtual clock would
/// otherwise run out any time-out before a real server could answer). Main thread only.
class Http final
{
public:
    /// Replaces the current Engine's client; without a current Engine it logs and does nothing.
    static void SetTransport(std::unique_ptr<HttpClient> client);
    /// The current Engine's client; a SocketHttpClient is installed on first use.
    [[nodiscard]] static HttpClient& Client();
    /// The longest real wait of the HTTP phase under the virtual clock, in milliseconds (default 50);
    /// a frame never waits longer than its own step.
    static void SetVirtualClockWait(int32_t milliseconds);

    /// A POST through the current client, tracked by the Engine so that awaiting it resumes when done.
    [[nodiscard]] static std::shared_ptr<HttpOperation> Post(std::string_view url, std::span<const uint8_t> body,
                                                             const HttpHeaders& headers);
    [[nodiscard]] static std::shared_ptr<HttpOperation> Get(std::string_view url, const HttpHeaders& headers = {});
    /// A GET under its own bounds (HttpClient::Get with limits).
    [[nodiscard]] static std::shared_ptr<HttpOperation> Get(std::string_view url, const HttpLimits& limits,
                                                            const HttpHeaders& headers = {});
};
} // namespace zev

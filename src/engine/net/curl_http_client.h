#pragma once

#include "engine/net/http_client.h"

#include <cstdint>
#include <memory>

namespace zev
{
/// The HTTP client on libcurl's multi interface: every exchange runs inside Poll, never blocking it.
/// Main thread only. HTTP/1.1 over http or https, TLS verified, no redirects followed, no proxy
/// for loopback addresses. Destroying the client aborts what is still in flight.
class CurlHttpClient final : public HttpClient
{
public:
    explicit CurlHttpClient(const HttpLimits& limits = {});
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

protected:
    void Start(std::shared_ptr<HttpRequest> request, HttpOutgoing outgoing) override;
    void Advance() override;
    void Wait(int32_t milliseconds) override;
    [[nodiscard]] bool HasExchanges() const override;
    [[nodiscard]] bool WaitsOnTheWall() const override { return true; }

private:
    struct Impl; // keeps <curl/curl.h> out of every includer
    std::unique_ptr<Impl> impl;
};
} // namespace zev

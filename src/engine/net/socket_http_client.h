#pragma once

#include "engine/net/http_client.h"

#include <cstdint>
#include <memory>

namespace zev
{
/// The engine's HTTP client: plain http over its own non-blocking sockets, https (and http through a
/// proxy the environment names) through a CurlHttpClient made at the first such exchange, so that a
/// run against a plain server maps neither libcurl nor its TLS libraries. Main thread only; every
/// exchange advances inside Poll, a host name is looked up off the main thread.
///
/// The plain road speaks HTTP/1.1 as CurlHttpClient does: the headers go out as given, in order, after
/// "Host" (no "Accept" or "Expect" of its own); no redirect is followed; replies framed by
/// Content-Length, chunks or the connection's end; a connection is kept for the next exchange to the
/// same host unless the server closes it; the same failure texts, the limits of each exchange.
class SocketHttpClient final : public HttpClient
{
public:
    explicit SocketHttpClient(const HttpLimits& limits = {});
    ~SocketHttpClient() override;
    SocketHttpClient(const SocketHttpClient&) = delete;
    SocketHttpClient& operator=(const SocketHttpClient&) = delete;

protected:
    void Start(std::shared_ptr<HttpRequest> request, HttpOutgoing outgoing) override;
    void Advance() override;
    void Wait(int32_t milliseconds) override;
    [[nodiscard]] bool HasExchanges() const override;
    [[nodiscard]] bool WaitsOnTheWall() const override { return true; }

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};
} // namespace zev

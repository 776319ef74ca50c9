#pragma once

#include "engine/net/http_client.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zev
{
/// A reply that the fake client gives.
struct FakeHttpReply
{
    int32_t status = 200;
    std::string reason; ///< empty: the standard phrase
    HttpHeaders headers;
    std::vector<uint8_t> body;
    std::string failure;       ///< not empty: a transport failure with this text instead of a reply
    int32_t latencyFrames = 0; ///< polls that pass before it arrives; 0: the next poll
};

/// An HttpClient for tests: records every request and answers as the test scripts it, frame by
/// frame, with no network and no clock. A request that has no reply waits until Answer (a server
/// that never answers, for time-out tests). Replies over the size limit fail as the real client's do.
class FakeHttpClient final : public HttpClient
{
public:
    /// Called once per request as it starts; returning nothing leaves the request waiting.
    using Handler = std::function<std::optional<FakeHttpReply>(const HttpOutgoing&)>;

    FakeHttpClient() = default;
    ~FakeHttpClient() override;
    FakeHttpClient(const FakeHttpClient&) = delete;
    FakeHttpClient& operator=(const FakeHttpClient&) = delete;

    void SetHandler(Handler value) { handler = std::move(value); }
    /// Answers the request `sent()[index]` if it still waits; the reply's latency counts from here.
    void Answer(size_t index, FakeHttpReply reply);
    /// Every request that started (a refused address or header never does), in order.
    [[nodiscard]] const std::vector<HttpOutgoing>& sent() const { return exchanges; }
    /// The request `sent()[index]` is neither answered nor aborted yet.
    [[nodiscard]] bool IsWaiting(size_t index) const;

protected:
    void Start(std::shared_ptr<HttpRequest> request, HttpOutgoing outgoing) override;
    void Advance() override;
    void Wait(int32_t) override {}
    [[nodiscard]] bool HasExchanges() const override;

private:
    struct InFlight
    {
        size_t index = 0;
        std::shared_ptr<HttpRequest> request;
        std::optional<FakeHttpReply> reply;
        int32_t framesLeft = 0;
    };

    Handler handler;
    std::vector<HttpOutgoing> exchanges;
    std::vector<InFlight> inFlight;
};
} // namespace zev

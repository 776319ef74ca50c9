#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/net/http_client.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace zev
{
/// One HTTP exchange as the transport polls it once per frame. Main thread only.
class AbstractWWWAdapter
{
public:
    virtual ~AbstractWWWAdapter() = default;

    /// Releases the request; an unfinished exchange is abandoned.
    virtual void Dispose() = 0;
    /// The exchange has finished, successfully or not.
    [[nodiscard]] virtual bool isDone() const = 0;
    /// Download progress, 0 to 1.
    [[nodiscard]] virtual float progress() const = 0;
    /// The received body.
    [[nodiscard]] virtual const std::vector<uint8_t>& bytes() const = 0;
    /// Null while running and on success. A failure with an HTTP status starts with its number
    /// ("500 Internal Server Error"); every other failure text holds no digit ("couldn't connect: ...").
    [[nodiscard]] virtual Text error() const = 0;
};

namespace Client::Library
{
/// The adapter on the engine's HTTP client (polled in the frame's HTTP phase).
class WWWAdapter final : public AbstractWWWAdapter
{
public:
    /// A GET of url, sent at once.
    explicit WWWAdapter(const std::string& url);
    /// A POST of exactly `bytes` (no form encoding) with every header in the map's order, sent at once.
    WWWAdapter(const std::string& url, std::span<const uint8_t> bytes, const HttpHeaders& headers);
    ~WWWAdapter() override;

    /// The callbacks that start-up binds to HttpHooks.wwwGet and wwwPost.
    [[nodiscard]] static Ref<AbstractWWWAdapter> WWWGet(const std::string& url);
    [[nodiscard]] static Ref<AbstractWWWAdapter> WWWPost(const std::string& url, std::span<const uint8_t> bytes,
                                                         const HttpHeaders& headers);

    void Dispose() override;
    [[nodiscard]] bool isDone() const override;
    [[nodiscard]] float progress() const override;
    [[nodiscard]] const std::vector<uint8_t>& bytes() const override;
    [[nodiscard]] Text error() const override;

private:
    std::shared_ptr<HttpRequest> www; // owned: dropping the last holder abandons the exchange
};
} // namespace Client::Library
} // namespace zev

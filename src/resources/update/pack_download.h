#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace zev
{
class HttpRequest;

/// Bounds of the pack downloads, from the local configuration: "PackDownloadAttempts" (1 to 1000,
/// default 10), "PackRetryWaitSeconds" (0 to 3600, default 5), "PackMaxBytes" (1 byte to 16 GiB,
/// default 2 GiB; a pack announced larger is refused), "PackTimeoutSeconds" (1 to a day, default
/// 1800) and "AllowLoopbackHttp" (default false: plain http is refused even for 127.0.0.1).
struct PackDownloadSettings
{
    int32_t maxAttempts = 10;
    float retryWaitSeconds = 5.0f;
    int64_t maxPackBytes = int64_t{2} << 30;
    double timeoutSeconds = 1800.0;
    bool allowLoopbackHttp = false;

    /// The configured values; a refused one is logged by name and its default applies.
    [[nodiscard]] static PackDownloadSettings FromSettings();
};

/// Packs and the bundle address carry code that is installed unchecked: only https, or plain http
/// to a loopback host (127.x.x.x, localhost, [::1]) when allowLoopbackHttp.
[[nodiscard]] bool IsAllowedPackAddress(std::string_view url, bool allowLoopbackHttp);

/// The pack's file name on disk: the address's last segment without query or fragment; none when
/// that is empty, "." or "..", or holds a character outside [A-Za-z0-9._-].
[[nodiscard]] std::optional<std::string> PackFileName(std::string_view url);

/// The stop handle of one download run: the run reports its progress here and ends at its next
/// step once closed (the request in flight is aborted at once).
class HttpDownLoad final
{
public:
    [[nodiscard]] float Progress() const;
    [[nodiscard]] bool IsDone() const { return done; }
    [[nodiscard]] bool IsStopped() const { return stopped; }
    [[nodiscard]] int64_t bytesDone() const { return doneBytes; }
    [[nodiscard]] int64_t bytesTotal() const { return totalBytes; }
    void Close();

    // Set by the download routine.
    void Begin(int64_t total);
    void Report(int64_t bytes) { doneBytes = bytes; }
    void Track(std::shared_ptr<HttpRequest> request) { current = std::move(request); }
    void Finish() { done = true; }

private:
    bool done = false;
    bool stopped = false;
    int64_t doneBytes = 0;
    int64_t totalBytes = 0;
    std::shared_ptr<HttpRequest> current;
};
} // namespace zev

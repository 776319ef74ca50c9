/*
 * Holds the rules for fetching packs: bounded settings, the check of an address, the file name
 * taken from it, and the handle that reports and stops a run. The address and name checks are
 * independent, so passing one says nothing about the other.
 */
#include "resources/update/pack_download.h"

#include "core/settings.h"
#include "engine/base/ascii.h"
#include "engine/base/log.h"
#include "engine/net/http_client.h"

namespace zev
{
namespace
{
// A refused value gives the default and is not clamped: 5000 for "PackDownloadAttempts" yields 10,
// not 1000.
template <class T> T Bounded(std::string_view key, T fallback, int64_t min, int64_t max)
{
    auto value = Settings::GetBoundedInt(key, static_cast<int64_t>(fallback), min, max);
    if (!value)
    {
        LogError("pack download: " + value.error().message + "; the default applies");
        return fallback;
    }
    return static_cast<T>(*value);
}

bool IsLoopbackHost(std::string_view host)
{
    if (AsciiEqualsIgnoreCase(host, "localhost") || host == "[::1]")
        return true;
    if (!host.starts_with("127."))
        return false;
    // A host name may also begin with "127.", as 127.example.com does; its letters rule it out
    // here.
    for (char c : host)
        if (c != '.' && (c < '0' || c > '9'))
            return false;
    return true;
}
} // namespace

PackDownloadSettings PackDownloadSettings::FromSettings()
{
    PackDownloadSettings s;
    s.maxAttempts = Bounded<int32_t>("PackDownloadAttempts", s.maxAttempts, 1, 1000);
    s.retryWaitSeconds = static_cast<float>(Bounded<int32_t>("PackRetryWaitSeconds", 5, 0, 3600));
    s.maxPackBytes = Bounded<int64_t>("PackMaxBytes", s.maxPackBytes, 1, int64_t{16} << 30);
    s.timeoutSeconds = static_cast<double>(Bounded<int32_t>("PackTimeoutSeconds", 1800, 1, 86400));
    s.allowLoopbackHttp = Settings::GetBool("AllowLoopbackHttp", false);
    return s;
}

bool IsAllowedPackAddress(std::string_view url, bool allowLoopbackHttp)
{
    std::string_view rest;
    bool secure = false;
    if (AsciiStartsWithIgnoreCase(url, "https://"))
    {
        rest = url.substr(8);
        secure = true;
    }
    else if (AsciiStartsWithIgnoreCase(url, "http://"))
        rest = url.substr(7);
    else
        return false;
    std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
    if (const size_t at = host.rfind('@'); at != std::string_view::npos)
        host.remove_prefix(at + 1);
    // An IPv6 host contains colons, so it is cut after the bracket: "[::1]:8080" gives "[::1]".
    if (host.starts_with('['))
        host = host.substr(0, host.find(']') == std::string_view::npos ? host.size() : host.find(']') + 1);
    else
        host = host.substr(0, host.find(':'));
    if (host.empty())
        return false;
    return secure || (allowLoopbackHttp && IsLoopbackHost(host));
}

std::optional<std::string> PackFileName(std::string_view url)
{
    // The query goes first because it may contain a slash: "p/a.zip?x=/b" gives "a.zip".
    url = url.substr(0, url.find_first_of("?#"));
    const size_t slash = url.rfind('/');
    const std::string_view name = slash == std::string_view::npos ? url : url.substr(slash + 1);
    if (name.empty() || name == "." || name == "..")
        return std::nullopt;
    for (char c : name)
    {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
                        c == '_' || c == '-';
        if (!ok)
            return std::nullopt;
    }
    return std::string(name);
}

float HttpDownLoad::Progress() const
{
    // A finished run shows 1 even if its total was never known; before that, a total of 0 gives 0
    // instead of a division by zero.
    if (done)
        return 1.0f;
    return totalBytes > 0 ? static_cast<float>(static_cast<double>(doneBytes) / static_cast<double>(totalBytes)) : 0.0f;
}

void HttpDownLoad::Close()
{
    stopped = true;
    if (current)
        current->Abort();
}

// Leaves the stopped flag alone, so a closed handle stays closed.
void HttpDownLoad::Begin(int64_t total)
{
    totalBytes = total;
    doneBytes = 0;
}
} // namespace zev

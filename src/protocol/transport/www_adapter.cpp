/*
 * Wraps one request of the engine's HTTP client, which the constructors start. Once Dispose has
 * dropped the request, the adapter reads as finished: done, progress 1, no bytes and the error
 * Aborted.
 */
#include "protocol/transport/www_adapter.h"

#include "engine/net/http.h"

namespace zev::Client::Library
{
namespace
{
const std::vector<uint8_t>& NoBytes()
{
    // Static because bytes() returns a reference, which must stay valid after the call.
    static const std::vector<uint8_t> none;
    return none;
}
} // namespace

WWWAdapter::WWWAdapter(const std::string& url) : www(Http::Client().Get(url)) {}

WWWAdapter::WWWAdapter(const std::string& url, std::span<const uint8_t> bytes, const HttpHeaders& headers)
    : www(Http::Client().Post(url, bytes, headers))
{
}

WWWAdapter::~WWWAdapter() = default;

Ref<AbstractWWWAdapter> WWWAdapter::WWWGet(const std::string& url)
{
    return MakeRef<WWWAdapter>(url);
}

Ref<AbstractWWWAdapter> WWWAdapter::WWWPost(const std::string& url, std::span<const uint8_t> bytes,
                                            const HttpHeaders& headers)
{
    return MakeRef<WWWAdapter>(url, bytes, headers);
}

void WWWAdapter::Dispose()
{
    // Disposed explicitly first, since reset alone ends the request only when this is its last
    // holder.
    if (www)
        www->Dispose();
    www.reset();
}

bool WWWAdapter::isDone() const
{
    return !www || www->IsDone();
}

float WWWAdapter::progress() const
{
    return www ? www->DownloadProgress() : 1.0f;
}

const std::vector<uint8_t>& WWWAdapter::bytes() const
{
    return www ? www->Bytes() : NoBytes();
}

Text WWWAdapter::error() const
{
    if (!www)
        return Text(HttpFailure::Aborted);
    // An unfinished request gives null here, even if it already holds an error text.
    if (!www->IsDone() || www->Error().empty())
        return nullptr;
    return Text(www->Error());
}
} // namespace zev::Client::Library

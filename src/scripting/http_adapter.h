#pragma once

#include "core/text.h"
#include "scripting/lua_pb_info.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace zev::Client::Library
{
/// The script facade's raw requests: a request message that the script encoded goes out through
/// the transport's script entry (past the facade's queue), and the reply comes back to the script
/// as bytes in a LuaPbInfo. A failure that the transport hands on shows the warning, hides the
/// busy indicator and its collider and is logged; the script gets ServerError and no Bytes. A
/// reply whose payload is not Base64 gives ServerError = BadPayload and no Bytes.
class HttpAdapter final
{
public:
    using HttpByteResponseAction = std::function<void(std::shared_ptr<LuaPbInfo>)>;

    /// What the script gets for a reply whose payload is not Base64 text.
    static constexpr const char* BadPayload = "bad payload: the reply is not Base64";

    /// The reply is a bare message.
    static void httpSingleRequest(const Text& url, std::vector<uint8_t> req, HttpByteResponseAction onFinished,
                                  bool showLoading, bool retry);
    /// The reply comes in the envelope, whose side data reaches the facade's caches before the script.
    static void httpRequest(const Text& url, std::vector<uint8_t> req, HttpByteResponseAction onFinished,
                            bool showLoading, bool retry, bool includeOther, bool isRetrying);
};
} // namespace zev::Client::Library

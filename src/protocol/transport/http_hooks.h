#pragma once

#include "core/hook_registry.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/net/http_client.h"

#include <cstdint>
#include <span>
#include <string>

namespace zev
{
class AbstractWWWAdapter; // protocol/transport/www_adapter.h

/// The HTTP road of the transport: the POST and GET it starts, the request signature and the note that a
/// request has ended. The boot and the program bind them. Main thread only.
struct HttpHooks final
{
    using WWWPost = Hook<Ref<AbstractWWWAdapter>(const std::string& url, std::span<const uint8_t> bytes,
                                                 const HttpHeaders& headers)>;
    using WWWGet = Hook<Ref<AbstractWWWAdapter>(const std::string& url)>;
    using Action = Hook<void()>;

    inline static WWWPost wwwPost;
    inline static WWWGet wwwGet;
    inline static Hook<Text(const Text& session, const Text& zoneTag, const Text& key)> calcSign;
    inline static Action HitHttpTag; // a request has ended

    static auto Members() { return ZEV_HOOKS(wwwPost, wwwGet, calcSign, HitHttpTag); }
    static void Clear() { detail::PutHooks<HttpHooks>(nullptr); }
    ZEV_HOOKS_REGISTERED_IN_SOURCE;
};
} // namespace zev

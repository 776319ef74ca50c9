#pragma once

// Test-only: the session as a first connect's reply leaves it on the transport, for tests that talk to a server
// without running the first connect. Tests change the transport's session here or through its named operations.

#include "protocol/transport/http_behaviour.h"

namespace zev
{
struct TransportSessionAccess final
{
    static void Open(HttpBehaviour& http, const Text& server, std::vector<uint8_t> key, std::vector<uint8_t> iv,
                     const Text& cookie)
    {
        http.serverURL = server;
        http.sessionURL = server;
        http.symKey = std::move(key);
        http.symIV = std::move(iv);
        http.cookie = cookie;
    }
};

namespace testing
{
/// The session a first connect to `server` opened: the key and IV it agreed, the cookie the server handed out.
inline void OpenSession(HttpBehaviour& http, const Text& server, std::vector<uint8_t> key, std::vector<uint8_t> iv = {},
                        const Text& cookie = HttpBehaviour::noCookie)
{
    TransportSessionAccess::Open(http, server, std::move(key), std::move(iv), cookie);
}
} // namespace testing
} // namespace zev

#pragma once

// The session's own requests through the facade: the role creation's entry, the real-name check, the quit
// notice and the development server's sample state. Nothing is folded into the caches. Main thread only.

#include "core/ref.h"
#include "core/text.h"

#include <functional>

namespace zev
{
class ZevHttpWrapper;
struct RealNameInfo;
struct RealNameReq;
struct ServerAccept;
struct ZevEnterCreateRoleReq;

template <class T> using SessionReply = std::function<void(const Ref<T>&)>;
using SessionError = std::function<void()>;

/// "EnterCreateRole", silent (no busy indicator, no alert, no replay).
void ZevEnterCreateRole(ZevHttpWrapper& facade, Ref<ZevEnterCreateRoleReq> req, SessionReply<ServerAccept> onFinished,
                        SessionError onError = nullptr);
/// "RealNameAuth", never replayed (kept as the server expects).
void ZevRealNameAuth(ZevHttpWrapper& facade, Ref<RealNameReq> req, SessionReply<RealNameInfo> onFinished,
                     SessionError onError = nullptr);
/// "gamequit" for the player (his id in `accStr`), silent.
void ZevGameQuit(ZevHttpWrapper& facade, SessionReply<ServerAccept> onFinished, SessionError onError);
/// "devSampleState" (only the development server answers it), silent: the state's name in `accStr`, the
/// server's word back in the reply's.
void ZevDevSampleState(ZevHttpWrapper& facade, const Text& state, SessionReply<ServerAccept> onFinished,
                       SessionError onError);
} // namespace zev

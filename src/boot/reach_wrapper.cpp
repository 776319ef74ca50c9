/*
 * Forwards each question to a static method of the helper class through the Java bridge; the
 * questions do not check that Start has run.
 */
#include "boot/reach_wrapper.h"

#include "engine/bridge/java_bridge.h"
#include "engine/type_registry.h"

#include <string>

namespace zev
{
namespace
{
// Zero and negative answers both read as no.
bool Positive(const char* method)
{
    return JavaBridge::CallStatic(ReachWrapper::ReachHelper, method).AsInt() > 0;
}
} // namespace

void ReachWrapper::Start()
{
    JavaBridge::CallStatic(ReachHelper, "Init", std::string(ProbeHost));
    JavaBridge::CallStatic(ReachHelper, "Broadcast");
}

bool ReachWrapper::IsInternetReachable()
{
    return Positive("IsInternetReachable");
}
bool ReachWrapper::IsWiFi()
{
    return Positive("IsWiFi");
}
bool ReachWrapper::IsMobile()
{
    return Positive("IsMobile");
}

ZEV_REGISTER_TYPE(ReachWrapper);
} // namespace zev

/*
 * Passes the nickname and VIP badge calls on to the two hooks, which are registered for reset with
 * the engine during static initialisation.
 */
#include "city/services/services_hooks.h"

#include "core/hook_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

#include <tuple>

namespace zev
{
// The return type is deduced, so this definition has to stand before any code that uses the
// result.
auto ServicesHooks::Members()
{
    return ZEV_HOOKS(updateNickName, bindMsgVipInfo);
}

void ServicesHooks::Clear()
{
    detail::PutHooks<ServicesHooks>(nullptr);
}

bool ServicesHooks::RegisterWithEngine()
{
    return ResetWithEngine<ServicesHooks>("ServicesHooks");
}

void UpdateChatNickName(const Text& nickName)
{
    ServicesHooks::updateNickName(nickName);
}

void BindMsgVIPInfo(int32_t vipLevel, Handle<ui::Sprite> sprite, Handle<ui::Label> label)
{
    ServicesHooks::bindMsgVipInfo(vipLevel, std::move(sprite), std::move(label));
}

const bool ServicesHooks::resetWithEngine = RegisterWithEngine();
} // namespace zev

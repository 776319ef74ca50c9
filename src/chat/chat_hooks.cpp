// The hooks the chat serves for the libraries below it, filled when the scene set-up adds the
// chat manager by name.
#include "boot/scene_hooks.h"
#include "chat/net/chat_manager.h"
#include "chat/windows/zev_chat_message_item.h"
#include "city/services/services_hooks.h"
#include "core/type_binders.h"
#include "engine/base/weak.h"
#include "engine/component.h"
#include "legion/legion_hooks.h"

namespace zev
{
namespace
{
void BindChatManager(Component& component)
{
    auto* manager = dynamic_cast<ChatManager*>(&component);
    if (!manager)
        return;
    SceneHooks::clearChat = Weak(*manager, &ChatManager::clear);
    ServicesHooks::updateNickName = Weak(*manager, &ChatManager::UpdateNickName);
    ServicesHooks::bindMsgVipInfo = &ZevChatMessageItem::BindMsgVIPInfo;
    LegionHooks::resetLegionChat = Weak(*manager, &ChatManager::resetLegion);
}

[[maybe_unused]] const bool boundAtStart = TypeBinders::Register("ChatManager", &BindChatManager);
} // namespace
} // namespace zev

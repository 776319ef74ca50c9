#pragma once

#include "core/hook_registry.h"
#include "core/text.h"
#include "engine/base/handle.h"

#include <cstdint>
#include <functional>

namespace zev
{
namespace ui
{
class Label;
class Sprite;
} // namespace ui

/// What the player services call in the chat library above the city: the nickname later chat messages carry
/// and the VIP badge of a chat line. The chat library fills them at start-up. Main thread only; filled hooks
/// end with their Engine.
struct ServicesHooks final
{
    inline static Hook<void(const Text& nickName)> updateNickName;
    inline static Hook<void(int32_t vipLevel, Handle<ui::Sprite> sprite, Handle<ui::Label> label)>
        bindMsgVipInfo;

    static void Clear();
    static auto Members();

private:
    static bool RegisterWithEngine();
    ZEV_HOOKS_REGISTERED_IN_SOURCE;
};

/// The chat manager's nickname (through the hook).
void UpdateChatNickName(const Text& nickName);
/// The chat line's VIP badge, as the chat library draws it (through the hook).
void BindMsgVIPInfo(int32_t vipLevel, Handle<ui::Sprite> sprite, Handle<ui::Label> label);
} // namespace zev

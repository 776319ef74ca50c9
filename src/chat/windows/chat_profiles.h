#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"

#include <functional>
#include <map>
#include <string>

namespace zev
{
class Component;
struct ZevPlayerBaseInfo;

using ChatProfiles = std::map<std::string, Ref<ZevPlayerBaseInfo>>;

/// Another player's profile for the chat windows: from the owner's kept profiles, else asked once with
/// "FriendDetail" and kept there. `profiles` belongs to `owner`; a reply after the owner is gone is dropped.
void WithChatProfile(const Handle<Component>& owner, ChatProfiles& profiles, const Text& playerId,
                     std::function<void(const Ref<ZevPlayerBaseInfo>&)> then);
} // namespace zev

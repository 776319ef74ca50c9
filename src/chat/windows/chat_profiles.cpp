/*
 * Serves a profile from the map when the id is there, calling back before returning, and otherwise
 * calls back from the reply to a request.
 */
#include "chat/windows/chat_profiles.h"

#include "api/social/social_windows_api.h"
#include "api/zev_http_wrapper.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "engine/component.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/social.h"

#include <utility>

namespace zev
{
void WithChatProfile(const Handle<Component>& owner, ChatProfiles& profiles, const Text& playerId,
                     std::function<void(const Ref<ZevPlayerBaseInfo>&)> then)
{
    if (const auto cached = profiles.find(playerId.str()); cached != profiles.end())
        return then(cached->second);
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    ZevFriendDetail(
        *facade, playerId,
        [owner, kept = &profiles, key = playerId.str(), then = std::move(then)](const Ref<ZevPlayerBaseInfo>& profile)
        {
            if (!owner.Get() || !profile)
                return;
            (*kept)[key] = profile;
            then(profile);
        },
        nullptr);
}
} // namespace zev

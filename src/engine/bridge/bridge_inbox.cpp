/*
 * Queues replies from any thread and hands them to scene objects on the main thread. Post appends
 * under the mutex; Listen hooks Deliver into the current Engine's frame, and Deliver empties the
 * queue through SendMessage. The state is one process-wide object, so replies posted before Listen
 * wait there.
 */
#include "engine/bridge/bridge_inbox.h"

#include "engine/base/log.h"
#include "engine/base/variant.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/world.h"

#include <deque>
#include <mutex>
#include <utility>

namespace zev
{
namespace
{
struct Reply
{
    std::string objectName;
    std::string method;
    std::string text;
};

struct InboxState
{
    std::mutex mutex;
    std::deque<Reply> replies;         // under mutex
    const Engine* listening = nullptr; // main thread only
};

InboxState& TheInboxState()
{
    static InboxState state;
    return state;
}

void Deliver()
{
    // Without an Engine the replies stay queued.
    Engine* engine = Engine::Current();
    if (!engine)
        return;
    std::deque<Reply> due;
    {
        std::lock_guard lock(TheInboxState().mutex);
        // Taking the whole queue lets handlers run without the lock: one that calls Post would
        // otherwise block on the mutex this thread holds. Its new reply waits for the next
        // delivery.
        due.swap(TheInboxState().replies);
    }
    for (const Reply& reply : due)
    {
        // Looked up anew for each reply, since an earlier handler may have destroyed or renamed
        // objects.
        GameObject* object = engine->world().Find(reply.objectName);
        const int32_t received = object ? object->SendMessage(reply.method, Variant(reply.text)) : 0;
        if (received == 0)
            LogWarning("BridgeInbox: nothing on \"" + reply.objectName + "\" answers \"" + reply.method +
                       "\"; the reply is dropped");
    }
}
} // namespace

void BridgeInbox::Post(std::string objectName, std::string method, std::string text)
{
    std::lock_guard lock(TheInboxState().mutex);
    TheInboxState().replies.push_back({std::move(objectName), std::move(method), std::move(text)});
}

void BridgeInbox::Listen()
{
    Engine* engine = Engine::Current();
    if (!engine || TheInboxState().listening == engine)
        return;
    TheInboxState().listening = engine;
    engine->AddFrameHook(Phase::Inbox, HookRank::Default, &Deliver,
                         []
                         {
                             std::lock_guard lock(TheInboxState().mutex);
                             return TheInboxState().replies.empty();
                         });
    engine->AddStaticReset(
        []
        {
            // Otherwise a later Engine at the same address would pass for the one already hooked,
            // and Listen would return early.
            TheInboxState().listening = nullptr;
            std::lock_guard lock(TheInboxState().mutex);
            TheInboxState().replies.clear();
        });
}

std::size_t BridgeInbox::Pending()
{
    std::lock_guard lock(TheInboxState().mutex);
    return TheInboxState().replies.size();
}
} // namespace zev

/*
 * Carries numbered text messages both ways between the game and a native library. The calls made
 * on the main thread first run SetUp, which binds the channel once per Engine; Fun_CallBack skips
 * it, since the host may call it on its own thread. They share one InterOpState, whose mutex is
 * held to copy or replace a stored function but not while a handler or the channel runs.
 */
#include "boot/wp/inter_op.h"

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/per_engine.h"

#include <mutex>
#include <utility>

namespace zev
{
namespace
{
struct InterOpState
{
    std::mutex lock; // OnReceivedMessage is read by the host's thread
    InterOp::MessageOpData NativeDelegate;
    InterOp::MessageOpData OnReceivedMessage;
    detail::EngineTie tie;
};

InterOpState& State()
{
    static InterOpState state;
    return state;
}

/// The static set-up, once per Engine on the main thread.
void SetUp()
{
    InterOpState& state = State();
    const bool tied = state.tie.Tie(
        []
        {
            InterOpState& s = State();
            const std::lock_guard hold(s.lock);
            s.NativeDelegate = {};
            s.OnReceivedMessage = {};
        });
    if (!tied)
        return;
    auto entry = NativeHost::Bind(InterOp::LibraryName, InterOp::InitEntryName);
    if (!entry)
    {
        LogError(std::string("InterOp: no native entry point ") + InterOp::InitEntryName + " in " +
                 InterOp::LibraryName + "\n" + entry.error().message);
        // Later calls return at the tie check above, so a failed bind is not tried again under the
        // same Engine.
        return;
    }
    // The entry runs before the lock is taken: a host calling Fun_CallBack from inside it would
    // otherwise block on a mutex this thread already holds.
    InterOp::MessageOpData channel = (*entry)(&InterOp::Fun_CallBack);
    const std::lock_guard hold(state.lock);
    state.NativeDelegate = std::move(channel);
}
} // namespace

Text InterOp::SendMessageToNative(int32_t messageID, const std::string& message)
{
    SetUp();
    MessageOpData channel;
    {
        const std::lock_guard hold(State().lock);
        channel = State().NativeDelegate;
    }
    if (!channel)
    {
        LogError(std::string("InterOp: the native entry point ") + InitEntryName + " of " + LibraryName +
                 " is not bound; message " + std::to_string(messageID) + " is answered with nothing");
        return Text();
    }
    // Runs on a copy with the lock free, so the host may call Fun_CallBack before it answers.
    const std::optional<std::string> answer = channel(messageID, message);
    return answer ? Text(*answer) : Text();
}

void InterOp::Init(MessageOpData onReceivedMessage)
{
    SetUp();
    const std::lock_guard hold(State().lock);
    State().OnReceivedMessage = std::move(onReceivedMessage);
}

std::optional<std::string> InterOp::Fun_CallBack(int32_t messageID, const std::string& message)
{
    MessageOpData handler;
    {
        const std::lock_guard hold(State().lock);
        handler = State().OnReceivedMessage;
    }
    if (!handler)
        return std::nullopt;
    return handler(messageID, message);
}

bool InterOp::HasNativeDelegate()
{
    SetUp();
    const std::lock_guard hold(State().lock);
    return static_cast<bool>(State().NativeDelegate);
}
} // namespace zev

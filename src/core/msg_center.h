#pragma once

#include "core/static_reset.h"
#include "engine/base/delegate.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "engine/component.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

namespace zev
{
/// A listener of the message bus: compares equal by target and method, so a new delegate of the same method
/// unsubscribes the one given before.
using MsgAction = Delegate<void(const Variant&)>;

namespace detail
{
void LogListenerFailure(const std::string& msg, const char* what);

template <class TMessage> std::string MsgText(const TMessage& msg)
{
    if constexpr (std::is_arithmetic_v<TMessage>)
        return std::to_string(msg);
    else if constexpr (std::is_enum_v<TMessage>)
        return std::to_string(static_cast<int64_t>(msg));
    else
        return "?";
}
} // namespace detail

/// The message bus: listeners subscribe to an id, and a broadcast calls every listener of the id at once, the
/// most recently subscribed first. A component on the boot object; `instance()` is the bus of this key type that
/// woke last. Main thread only.
template <class TMessage> class MsgCenterT : public Behaviour
{
public:
    /// The bus of this key type that woke last, or null; the registration ends with its Engine.
    [[nodiscard]] static MsgCenterT* instance() { return _instance.Get(); }

    void Awake() override
    {
        _instance = Handle<MsgCenterT>(*this);
        statics.Arm();
        msgDict.clear();
    }

    /// Appends the listener unless an equal one is already subscribed to the id; an empty delegate is ignored.
    void Subscribe(const TMessage& msg, MsgAction action)
    {
        if (action.IsEmpty())
            return;
        auto& list = msgDict[msg]; // an id's list is never removed, even when empty
        if (std::find(list.begin(), list.end(), action) == list.end())
            list.push_back(std::move(action));
    }

    /// Removes the listener equal to `action`; an unknown id or listener is ignored.
    void Unsubscribe(const TMessage& msg, const MsgAction& action)
    {
        const auto found = msgDict.find(msg);
        if (found == msgDict.end() || action.IsEmpty())
            return;
        auto& list = found->second;
        const auto at = std::find(list.begin(), list.end(), action);
        if (at == list.end())
            return;
        if (broadcasting > 0)
        {
            // Emptied in place, so that the entries under a running walk keep their positions.
            *at = MsgAction();
            holes = true;
        }
        else
            list.erase(at);
    }

    /// Calls each listener of the id with `info`, last subscribed first. A listener subscribed during the broadcast
    /// is first called by the next one; one unsubscribed during it is not called any more. A listener that throws
    /// is logged and the others are still called.
    void Broadcast(const TMessage& msg, const Variant& info = Variant())
    {
        const auto found = msgDict.find(msg);
        if (found == msgDict.end())
            return;
        const auto& list = found->second; // map nodes stay put while listeners subscribe to other ids
        ++broadcasting;
        // By position, not iterator: listeners may subscribe and unsubscribe while we walk.
        for (std::size_t i = list.size(); i-- > 0;)
        {
            const MsgAction action = list[i]; // a copy: the call may empty the entry it came from
            if (action.IsEmpty())
                continue;
            try
            {
                action(info);
            }
            catch (const std::exception& e)
            {
                detail::LogListenerFailure(detail::MsgText(msg), e.what());
            }
            catch (...)
            {
                detail::LogListenerFailure(detail::MsgText(msg), "unknown exception");
            }
        }
        if (--broadcasting == 0 && holes)
            Compact();
    }

private:
    void Compact()
    {
        for (auto& [id, list] : msgDict)
            std::erase_if(list, [](const MsgAction& a) { return a.IsEmpty(); });
        holes = false;
    }

    static void ResetStatics() { _instance = nullptr; }

    std::map<TMessage, std::vector<MsgAction>> msgDict;
    int32_t broadcasting = 0; // nesting depth of running broadcasts
    bool holes = false;       // entries emptied during a broadcast, erased when the last one ends

    inline static Handle<MsgCenterT> _instance;
    inline static StaticReset statics{&MsgCenterT::ResetStatics};
};

/// The integer-keyed bus that all game code uses, with the ids of SysMsgDef, MsgDef and ZevWorkMsg.
class MsgCenter final : public MsgCenterT<int32_t>
{
public:
    MsgCenter() = default;
};
} // namespace zev

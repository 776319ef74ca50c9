#pragma once

// The fixture of the sample-state tests: the state asked of "devSampleState" and what its reply says.

#include "devserver/devstate/dev_state_handlers.h"
#include "devserver/devstate/sample_states.h"
#include "devserver/server/handler_testing.h"
#include "protocol/messages/requests.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>

namespace zev::devserver
{
/// Registers "devSampleState" in `table` with the keys of the features' registrations named.
template <class... Registrations> void RegisterSampleStateHandlers(HandlerTable& table, Registrations... registrations)
{
    SampleStates states;
    (registrations(states), ...);
    RegisterDevStateHandlers(table, std::move(states));
}

class SampleStateFixture : public HandlerFixture
{
protected:
    /// The answer to the sample state (a JSON object's text), as a session's step asks it.
    HandlerReply Set(const std::string& state)
    {
        ServerAccept request;
        request.accStr = Text(state);
        return Answer(DevStateRequest, Serialize(request));
    }

    /// What an accepted sample state's reply says was done.
    std::string Said(const HandlerReply& reply)
    {
        EXPECT_FALSE(reply.IsError()) << reply.text;
        ServerAccept said;
        EXPECT_TRUE(ParseInto(said, reply.message));
        return said.accStr.str();
    }
};
} // namespace zev::devserver

#pragma once

#include <string>
#include <vector>

namespace zev::devserver
{
/// One zone chat line as "syncMainChatInfo" hands it out.
struct ChatLineRecord
{
    std::string sender;
    std::string context;
    std::string time; ///< fixed-width, so that the text sorts in time order
    std::string senderId = {}; ///< the sender's player id; empty for the seed's lines
};

/// What the main city asks of the world: the zone's chat lines.
struct MainCityWorld
{
    std::vector<ChatLineRecord> chatLines;
};
} // namespace zev::devserver

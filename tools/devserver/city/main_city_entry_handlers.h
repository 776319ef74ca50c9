#pragma once

#include <string>
#include <vector>

namespace zev::devserver
{
class HandlerTable;

/// One zone chat line as "syncMainChatInfo" hands it out.
struct ChatLineRecord
{
    std::string sender;
    std::string context;
    std::string time; ///< fixed-width, so that the text sorts in time order
    std::string senderId = {}; ///< the sender's player id; empty for the seed's lines
};

/// What the main city's entries ask of the world: the zone's chat lines, and whether the three donate events run.
struct MainCityWorld
{
    std::vector<ChatLineRecord> chatLines;
    bool donateEventsRunning = false;
};

/// "syncMainChatInfo" (the newest line when asked for one, else the lines the account has not
/// had yet), "SnowManInit", "arrowByGrasShipInit", "allOfTheArmedForcesInit" and "reqZlzyConfig" (no
/// conquest map is configured: an empty one).
void RegisterMainCityEntryHandlers(HandlerTable& table, MainCityWorld world);
} // namespace zev::devserver

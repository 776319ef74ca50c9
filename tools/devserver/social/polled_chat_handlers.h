#pragma once

#include "devserver/setup/game_setup.h"

#include <vector>

namespace zev::devserver
{
class HandlerTable;

/// The chat screen that polls over plain requests. "doChat" takes the price of its channels' lines, one small
/// trumpet from the player's stock (without one: not successful, nothing kept), and answers the stock left;
/// the plain line (PlainChat, over the zone's `seed` lines) keeps the line. Private lines between two players of a zone
/// (table private_chat_lines): "DoSingleChat" keeps one at the same price, "SysSingleChat" answers the
/// conversation, all of it for a time of -1, else the lines the player has not had.
void RegisterPolledChatHandlers(HandlerTable& table, std::vector<ChatLineRecord> seed);
} // namespace zev::devserver

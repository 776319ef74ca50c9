#pragma once

#include <string_view>

namespace zev::devserver
{
class HandlerTable;

/// The sample script window's requests (the client sends them raw, marked "luaReq"):
/// - "luaBagList" (`ServerAccept`): the player's bag, `ZevPackagePlayerItems`; the text
///   `BadPayloadSwitch` in `accStr` answers a script reply whose payload is not Base64 (a test switch);
/// - "luaBagBuy" (`ServerAccept`, the item id in `accStr`): one more of that item, its
///   `ZevPackageItemInfo`; an item the bag lacks is code 928. Asked with its envelope.
/// Each account starts with the same three items; counts live as long as the server.
void RegisterLuaHandlers(HandlerTable& table);

inline constexpr std::string_view BadPayloadSwitch = "badPayload";
} // namespace zev::devserver

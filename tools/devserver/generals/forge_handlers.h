#pragma once

#include "engine/base/result.h"

#include <cstdint>

namespace zev::devserver
{
class HandlerTable;
struct RequestContext;

/// The exclusive forge on the player's weapons in the server's database: "ExclusiveForge" and
/// "exclusiveWeapons" list one weapon per owned general (a player the forge has not seen gets his weapons
/// and a kit of forge materials, gold and silver to try it with); "Quenching", "Forge", "FastForge" and
/// "ForgeComplete" spend materials, silver and gold and answer a tip key, "e_tips_quenchingSuccess",
/// "e_tips_startForge", "e_tips_fastForgeSuccess", "e_tips_forgeSuccess" or the refusal's key. Forge timers
/// run on the request's clock.
void RegisterForgeHandlers(HandlerTable& table);

/// Gives a player new to the forge the kit's materials, once. The main data runs it before it reads the stock, so
/// that they reach the client's inventory before the forge opens; the purse's top-up stays with the forge's first
/// request.
[[nodiscard]] Result<void> PrepareForge(RequestContext& context);
} // namespace zev::devserver

#pragma once

namespace zev::devserver
{
class HandlerTable;

/// The horse page's requests on the player's horses, fodder, refining stones and gold: "initHorse",
/// "horseDetail", "eatFodder", "autoEatFodder", "horseBreakup", "horseConcise", "saveConcise", "equipHorse",
/// "unloadHorse" and "changeHorse". A horse or general the player does not own is refused with status 1.
void RegisterHorseHandlers(HandlerTable& table);
} // namespace zev::devserver

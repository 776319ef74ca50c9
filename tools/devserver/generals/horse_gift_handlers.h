#pragma once

namespace zev::devserver
{
class HandlerTable;

/// The horse bag's list ("checkHorse": the player's horses and horse pieces) and the custom-talent horse of a
/// gift box ("sureGiftHorse": spends one box the player holds and stores the horse with the talents that "useItem"
/// showed; refuses a box he lacks).
/// Both work on the player's stock in the server's database.
void RegisterHorseGiftHandlers(HandlerTable& table);
} // namespace zev::devserver

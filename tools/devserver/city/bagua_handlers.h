#pragma once

namespace zev::devserver
{
class HandlerTable;

/// The ba-gua board: nine slots per account and zone (the centre is type 8) with levels and experience, raised with
/// the potions of the stock (the trigrams' potion for types 0-7, the centre's for 8); a trigram may not rise more
/// than the margin above the centre, no slot above the maximum. Statuses: 1 the slot rose, 0 experience only,
/// 2 at the maximum, 3 above the margin, 4 no potion of its kind. A board the zone has not seen starts with ten
/// potions of each kind.
void RegisterBaGuaHandlers(HandlerTable& table);
} // namespace zev::devserver

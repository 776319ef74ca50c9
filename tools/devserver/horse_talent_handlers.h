#pragma once

namespace zev::devserver
{
class HandlerTable;

/// The horse talents: "refreshHorseTalent" draws one or ten candidate sets for the unlocked slots of the
/// general's horse, paid by refresh scrolls first, then gold (status 1: no such general or horse, 2: too little
/// gold, 3: a count other than 1 or 10); "sureTalent" writes a kept set to the horse.
void RegisterHorseTalentHandlers(HandlerTable& table);
} // namespace zev::devserver

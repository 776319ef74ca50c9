#pragma once

namespace zev
{
struct ZevSysInfo;
} // namespace zev

namespace zev::devserver
{
class HandlerTable;

/// The lock rows of the rule record, priced as the refresh handler charges: one entry per lock count up to
/// three locks, the third needing VIP 3.
void AddHorseTalentRules(ZevSysInfo& rules);

/// The horse talents: "refreshHorseTalent" draws one or ten candidate sets for the unlocked slots of the
/// general's horse, paid by refresh scrolls first, then gold (status 1: no such general or horse, 2: too little
/// gold, 3: a count other than 1 or 10); "sureTalent" writes a kept set to the horse.
void RegisterHorseTalentHandlers(HandlerTable& table);
} // namespace zev::devserver

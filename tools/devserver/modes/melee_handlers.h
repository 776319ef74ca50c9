#pragma once

namespace zev::devserver
{
class HandlerTable;

/// The melee mode's equipment on one development server: a melee copy of every owned general with five soul
/// slots and a horse, a melee soul bag and a melee horse list, seeded once per account and zone and kept in the
/// server's database. Answers "InitMeleePVPEquip", "MeleePVPAutoEquip", the four melee fight-soul requests and
/// the three melee horse requests; a refusal answers `success` false with the state unchanged.
void RegisterMeleeHandlers(HandlerTable& table);
} // namespace zev::devserver

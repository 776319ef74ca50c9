#pragma once

#include "devserver/server/devserver_fwd.h"
#include "engine/base/result.h"

#include <cstdint>
#include <string>

namespace zev::devserver
{
class HandlerTable;

/// The strategist requests over the player's skills and items in the database. "InitWiseSkill" answers the
/// server's skill catalogue with the player's state (three skills, inactive at first; code -1 when the
/// server is told to fail it); "ActivateWiseSkill", "IntensifyWiseSkill" and "AdvanceWiseSkill" spend the
/// player's items and change the stored skill, with a non-zero code (and nothing changed) when an item is
/// short or the skill is not in the state the step needs.
/// The strategist skills' option: "InitWiseSkill" answers code -1 (the client then keeps its data unloaded).
struct WiseSkillOptions
{
    bool initFails = false;
};

void RegisterWiseSkillHandlers(HandlerTable& table, bool initFails = false);

/// A role's strategist start: its three skills, inactive, and the fragments and shared material to activate the
/// first and feed it. Seeded when the role is made, so that the main data of its first login holds them; nothing
/// happens when the role has its skills already.
[[nodiscard]] Result<void> SeedWiseSkills(Database& db, int64_t accountId, const std::string& zone);

/// Whether the server's catalogue holds the strategist skill.
[[nodiscard]] bool IsSampleWiseSkill(const std::string& skillId);

/// {"wiseSkillStageFull": SKILL}: the role's skill SKILL active at the last level of its stage, and enough of its
/// fragments and the advance material in the bag for its advance, so that the advance can be asked for at once.
[[nodiscard]] Result<std::string> FillSampleWiseSkillStage(Database& db, int64_t accountId, const std::string& zone,
                                                           const std::string& skillId);

namespace WiseSkillRules
{
constexpr int32_t Done = 0;
constexpr int32_t ItemShort = 1;
constexpr int32_t WrongState = 2;
constexpr int32_t NoSuchSkill = 3;
constexpr int32_t ActivateCount = 10;  // fragments that activate a skill
constexpr int32_t FragmentExp = 10;    // experience of one fragment
constexpr int32_t LevelsPerStage = 10; // a stage is full at 10 × (stage + 1)
constexpr int32_t MaxAdvance = 3;      // the last stage
constexpr int32_t ExpPerLevel = 100;   // a level needs 100 × level
} // namespace WiseSkillRules
} // namespace zev::devserver

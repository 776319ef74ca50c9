/*
 * Registers the sample-state keys of the generals, each pairing a check of the JSON value and its
 * refusal text with the setter that applies it. The PlayerStateKey setters get the request context
 * and the player, while those of "mainGeneral", "mainGeneralType" and "bond" work on the database
 * by account and zone. The stages order the keys within one object: Generals grants first,
 * OfGenerals then works on what the player owns.
 */
#include "devserver/generals/generals_sample_keys.h"

#include "devserver/devstate/sample_keys.h"
#include "devserver/gamedata/sworn_state.h"
#include "devserver/generals/drop_sample_state.h"
#include "devserver/generals/generals_main_data_state.h"
#include "devserver/generals/generals_sample_state.h"
#include "devserver/generals/horse_stable.h"
#include "devserver/generals/wise_skill_handlers.h"

#include <string>
#include <vector>

namespace zev::devserver
{
void RegisterGeneralsSampleStates(SampleStates& states)
{
    // Shared by the three keys that take a list of generals; the key's name goes into the refusal
    // text so that it tells which key was wrong.
    const auto generalNames = [](const std::string& name)
    {
        return RefusedUnless([](const nlohmann::json& v)
                             { return IsListOfNames(v, 1, MaxSampleGenerals, IsSampleGeneralName); },
                             "\"" + name + "\" takes 1 to " + std::to_string(MaxSampleGenerals) +
                                 " general names \"wujiang_...\"");
    };
    // Granted first, so that the other keys of one object find them.
    states.Add(PlayerStateKey<std::vector<std::string>>("generals", generalNames("generals"), &GrantSampleGenerals,
                                                        SampleStage::Generals));
    // MarkSampleSworn fails when the player lacks a named general, so {"generals": ["wujiang_x"],
    // "sworn": ["wujiang_x"]} works in one object just because this stage follows the grant.
    states.Add(PlayerStateKey<std::vector<std::string>>("sworn", generalNames("sworn"), &MarkSampleSworn,
                                                        SampleStage::OfGenerals));
    states.Add(PlayerStateKey<std::vector<std::string>>("courting", generalNames("courting"), &MarkSampleCourting,
                                                        SampleStage::OfGenerals));
    // After "sworn", whose generals it raises.
    states.Add(PlayerStateKey<int32_t>("swornLevel",
                                       RefusedUnlessNumber("swornLevel", "a relation level", 1, sworn_rules::MaxLevel),
                                       &SetSampleSwornLevel));
    // The setter gives the points to the generals owned at that moment; run before the grant, it
    // would pass over the ones that the same object adds.
    states.Add(PlayerStateKey<int32_t>(
        "killPoints", RefusedUnlessNumber("killPoints", "a count of kill points", 0, MaxSampleKillPoints),
        &SetSampleKillPoints, SampleStage::OfGenerals));
    // The is_string() test has to come first, since get<std::string>() throws on a JSON value of
    // another type. The lambda drops the player, which RideSampleHorse does not take.
    states.Add(PlayerStateKey<std::string>(
        "horse",
        RefusedUnless([](const nlohmann::json& v)
                      { return v.is_string() && IsSampleGeneralName(v.get<std::string>()); },
                      "\"horse\" takes a general's name \"wujiang_...\""),
        [](RequestContext& context, PlayerScope&, const std::string& general)
        { return stable::RideSampleHorse(context, general); },
        SampleStage::OfGenerals));
    // The empty text passes the check because it is how the setter is told to remove the preview.
    states.Add(StoredStateKey<std::string>(
        "mainGeneral",
        RefusedUnless(
            [](const nlohmann::json& v)
            { return v.is_string() && (v.get<std::string>().empty() || IsSampleGeneralName(v.get<std::string>())); },
            "\"mainGeneral\" takes a general's name \"wujiang_...\" (\"\" for none)"),
        &SetSampleMainGeneral));
    states.Add(StoredStateKey<int32_t>(
        "mainGeneralType",
        RefusedUnless([](const nlohmann::json& v) { return IsWholeNumberIn(v, 0, MaxSampleMainGeneralType); },
                      "\"mainGeneralType\" takes a gain place 0 to " + std::to_string(MaxSampleMainGeneralType)),
        &SetSampleMainGeneralType));
    // A bond needs two generals, so a list of one is refused by its size, while [] passes with
    // size 0 and clears the bond. With the limit of 5, the sizes 0 and 2 to 5 are left.
    states.Add(StoredStateKey<std::vector<std::string>>(
        "bond",
        RefusedUnless([](const nlohmann::json& v)
                      { return v.size() != 1 && IsListOfNames(v, 0, MaxSampleBondGenerals, IsSampleGeneralName); },
                      "\"bond\" takes 2 to " + std::to_string(MaxSampleBondGenerals) +
                          " general names \"wujiang_...\" ([] for none)"),
        &SetSampleBond));
    states.Add(StoredStateKey<std::string>(
        "specialDrop",
        RefusedUnless([](const nlohmann::json& v) { return IsTextOfBytes(v, MaxSampleItemNameBytes); },
                      "\"specialDrop\" takes an item's name of 1 to " + std::to_string(MaxSampleItemNameBytes) +
                          " bytes"),
        &SetSampleSpecialDrop));
    states.Add(StoredStateKey<std::string>(
        "stageDrop",
        RefusedUnless([](const nlohmann::json& v) { return IsTextOfBytes(v, MaxSampleItemNameBytes); },
                      "\"stageDrop\" takes an item's name of 1 to " + std::to_string(MaxSampleItemNameBytes) +
                          " bytes"),
        &SetSampleStageDrop));
    // Refused, not the server's fault, for a skill at its last stage.
    states.Add(PlayerStateKey<std::string>(
        "wiseSkillStageFull",
        RefusedUnless([](const nlohmann::json& v) { return v.is_string() && IsSampleWiseSkill(v.get<std::string>()); },
                      "\"wiseSkillStageFull\" takes a strategist skill of the server's catalogue \"junshi_...\""),
        [](RequestContext& context, PlayerScope& player, const std::string& skillId)
        { return FillSampleWiseSkillStage(context.database, player.accountId, player.zone, skillId); }));
}
} // namespace zev::devserver

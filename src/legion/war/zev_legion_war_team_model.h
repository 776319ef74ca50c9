#pragma once

// The player's guild-war teams as the windows edit them, the legion's teams per lane, and the fight records
// split by side and lane.

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "generals/formation/zev_formation_ex.h"

#include <cstdint>

namespace zev
{
struct ZevLegionWarAllFormation;
struct ZevLegionWarFightRecord;
struct ZevLegionWarFormation;
struct ZevLegionWarMemberFormation;

/// Built from one server record and never sent anywhere: the own teams are its own records, the members'
/// lane entries and every strategist list are the record's. The own-team counts stay as built.
class ZevLegionWarAllTeamManager
{
public:
    List<Ref<ZevUnAssignTeamFormation>> myUnAssignTeam = List<Ref<ZevUnAssignTeamFormation>>::New();
    List<Ref<ZevLegionWarMemberFormation>> topLegionTeam = List<Ref<ZevLegionWarMemberFormation>>::New();
    List<Ref<ZevLegionWarMemberFormation>> middleLegionTeam = List<Ref<ZevLegionWarMemberFormation>>::New();
    List<Ref<ZevLegionWarMemberFormation>> bottomLegionTeam = List<Ref<ZevLegionWarMemberFormation>>::New();
    int32_t topMyAssignTeamCount = 0;
    int32_t middleMyAssignTeamCount = 0;
    int32_t bottomMyAssignTeamCount = 0;

    /// A null record builds an empty model.
    explicit ZevLegionWarAllTeamManager(const Ref<ZevLegionWarAllFormation>& allInfo);

    /// The own team of one formation; a general key missing from the player's cache is skipped and logged.
    [[nodiscard]] static Ref<ZevUnAssignTeamFormation> GetUnAssignTeamsInMyFormation(
        const Ref<ZevLegionWarFormation>& f);
    /// The lane entry of one own formation, under the player's nickname.
    [[nodiscard]] static Ref<ZevLegionWarMemberFormation> GetAssignTeamsInMyFormation(
        const Ref<ZevLegionWarFormation>& f, int32_t lane);
    /// Every own team as the formations of the change request, lane 0 included, in model order.
    [[nodiscard]] List<Ref<ZevLegionWarFormation>> GetFormations() const;
    [[nodiscard]] static Ref<ZevLegionWarFormation> GetFormationFromAssignFormation(
        const Ref<ZevUnAssignTeamFormation>& team);
    [[nodiscard]] List<Ref<ZevLegionWarMemberFormation>> GetMyTeams() const;
    [[nodiscard]] static Ref<ZevLegionWarMemberFormation> GetMyTeamFormation(const Ref<ZevUnAssignTeamFormation>& team);

    /// The lane list of 1, 2 or 3; none for any other lane.
    [[nodiscard]] List<Ref<ZevLegionWarMemberFormation>> LaneTeams(int32_t lane) const;
    /// The own-team count of the lane as built; 0 for any other lane.
    [[nodiscard]] int32_t LaneCount(int32_t lane) const;
    /// Whether the general `name` stands in an own team other than `except` (the team of the same place and name;
    /// none when null).
    [[nodiscard]] bool InOtherTeam(const ZevUnAssignTeamFormation* except, const Text& name) const;
};

/// The fight records by side and lane, each in the records' order; records of any other lane are in none.
class ZevSetRecords
{
public:
    explicit ZevSetRecords(const List<Ref<ZevLegionWarFightRecord>>& records);

    [[nodiscard]] const List<Ref<ZevLegionWarFightRecord>>& TopAttackTeam() const { return topAttack; }
    [[nodiscard]] const List<Ref<ZevLegionWarFightRecord>>& MidAttackTeam() const { return midAttack; }
    [[nodiscard]] const List<Ref<ZevLegionWarFightRecord>>& BotAttackTeam() const { return botAttack; }
    [[nodiscard]] const List<Ref<ZevLegionWarFightRecord>>& TopDefenseTeam() const { return topDefense; }
    [[nodiscard]] const List<Ref<ZevLegionWarFightRecord>>& MidDefenseTeam() const { return midDefense; }
    [[nodiscard]] const List<Ref<ZevLegionWarFightRecord>>& BotDefenseTeam() const { return botDefense; }

private:
    List<Ref<ZevLegionWarFightRecord>> topAttack = List<Ref<ZevLegionWarFightRecord>>::New();
    List<Ref<ZevLegionWarFightRecord>> midAttack = List<Ref<ZevLegionWarFightRecord>>::New();
    List<Ref<ZevLegionWarFightRecord>> botAttack = List<Ref<ZevLegionWarFightRecord>>::New();
    List<Ref<ZevLegionWarFightRecord>> topDefense = List<Ref<ZevLegionWarFightRecord>>::New();
    List<Ref<ZevLegionWarFightRecord>> midDefense = List<Ref<ZevLegionWarFightRecord>>::New();
    List<Ref<ZevLegionWarFightRecord>> botDefense = List<Ref<ZevLegionWarFightRecord>>::New();
};
} // namespace zev

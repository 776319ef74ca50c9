/*
 * Turns the server's guild-war record into lists the windows can edit, and turns the edited teams
 * back into formations or lane entries. The constructor reads each own formation into
 * myUnAssignTeam and, when it stands in a lane, also into that lane's list, followed by the other
 * members' entries. GetFormations and GetMyTeams later walk myUnAssignTeam and build new records
 * from it. Generals are looked up in the player's cache through Cached on the way in and again on
 * the way out, so one missing there drops out of the result. ZevSetRecords separately sorts fight
 * records by lane and side.
 */
#include "legion/war/zev_legion_war_team_model.h"

#include "api/generals/generals_api.h"
#include "api/zev_http_wrapper.h"
#include "city/kit/window_kit.h"
#include "engine/base/log.h"
#include "generals/skills/wise_skill_rules.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/legion_war.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/wise_skills.h"

#include <string>

namespace zev
{
namespace
{
// Returns null, with a warning in the log, when there is no facade, the key is empty or the cache
// lacks the general; callers must check the result.
Ref<WuJiangBase> Cached(const Text& key)
{
    const ZevHttpWrapper* facade = kit::Facade();
    Ref<WuJiangBase> general = facade && !key.IsNullOrEmpty() ? ZevGetWuJiang(*facade, key) : nullptr;
    if (!general)
        LogWarning("legion war: general " + key.str() + " of an own team is not in the cache; skipped");
    return general;
}

// Each general's product is truncated by itself: a fight of 1003 with coefficient 1.25 gives 1253,
// so two such generals add up to 2506, not 2507. Without a facade the fight is 0. A float holds
// whole numbers exactly only up to 16777216, so larger fights may be rounded.
int32_t FightOf(const WuJiangBase& general, float coefficient)
{
    const ZevHttpWrapper* facade = kit::Facade();
    const int32_t fight = facade ? general.Fight(facade->WuJiangSource()) : 0;
    return static_cast<int32_t>(static_cast<float>(fight) * coefficient);
}

Text Nickname()
{
    const ZevHttpWrapper* facade = kit::Facade();
    const Ref<ZevPlayerInfo>& player = facade ? facade->ZevPlayerInfo() : nullptr;
    return player ? player->nickName : Text("");
}

// Keeps the order of the datas and leaves out null entries, so the result can be shorter than the
// input.
List<Text> SkillIdsOf(const List<Ref<ZevWiseSkillData>>& datas)
{
    auto ids = List<Text>::New();
    for (const Ref<ZevWiseSkillData>& data : datas)
        if (data)
            ids.Add(data->skillId);
    return ids;
}

// Copies the general's values into a new entry, so later changes to the cached general do not show
// in it.
Ref<ZevLegionWarWuJiangBase> EntryOf(const WuJiangBase& general, float coefficient)
{
    auto entry = MakeRef<ZevLegionWarWuJiangBase>();
    entry->name = general.name;
    entry->star = general.star;
    entry->level = general.level;
    entry->breakLevel = general.breakLevel;
    entry->fight = FightOf(general, coefficient);
    return entry;
}
} // namespace

ZevLegionWarAllTeamManager::ZevLegionWarAllTeamManager(const Ref<ZevLegionWarAllFormation>& allInfo)
{
    if (!allInfo)
        return;
    for (const Ref<ZevLegionWarFormation>& f : allInfo->myformations)
    {
        // A position of -1 marks a placeholder, as ZevSetTeamList::CreateEmptyItem makes it, and
        // is no team.
        if (!f || f->pos == -1)
            continue;
        // Despite the list's name, teams that already stand in a lane are added too; GetFormations
        // relies on finding every own team here.
        myUnAssignTeam.Add(GetUnAssignTeamsInMyFormation(f));
        if (f->pos >= ZevLegionWarFormationPos::Up && f->pos <= ZevLegionWarFormationPos::Down)
        {
            // LaneTeams returns a List by value, but a List is a handle to shared storage, so this
            // Add reaches the member list. The range check above keeps out lanes for which
            // LaneTeams returns a null list.
            LaneTeams(f->pos).Add(GetAssignTeamsInMyFormation(f, f->pos));
            // Thanks to the range check, the last branch can only mean the lower lane.
            ++(f->pos == ZevLegionWarFormationPos::Up       ? topMyAssignTeamCount
               : f->pos == ZevLegionWarFormationPos::Middle ? middleMyAssignTeamCount
                                                            : bottomMyAssignTeamCount);
        }
    }
    // Runs after the own formations, so the own teams come first in each lane list.
    for (const Ref<ZevLegionWarMemberFormation>& m : allInfo->allMemberFormations)
        if (m && m->pos >= ZevLegionWarFormationPos::Up && m->pos <= ZevLegionWarFormationPos::Down)
            LaneTeams(m->pos).Add(m);
}

List<Ref<ZevLegionWarMemberFormation>> ZevLegionWarAllTeamManager::LaneTeams(int32_t lane) const
{
    switch (lane)
    {
    case ZevLegionWarFormationPos::Up:
        return topLegionTeam;
    case ZevLegionWarFormationPos::Middle:
        return middleLegionTeam;
    case ZevLegionWarFormationPos::Down:
        return bottomLegionTeam;
    default:
        return nullptr;
    }
}

// Not the same as the size of the lane list, which also holds the members' entries.
int32_t ZevLegionWarAllTeamManager::LaneCount(int32_t lane) const
{
    switch (lane)
    {
    case ZevLegionWarFormationPos::Up:
        return topMyAssignTeamCount;
    case ZevLegionWarFormationPos::Middle:
        return middleMyAssignTeamCount;
    case ZevLegionWarFormationPos::Down:
        return bottomMyAssignTeamCount;
    default:
        return 0;
    }
}

bool ZevLegionWarAllTeamManager::InOtherTeam(const ZevUnAssignTeamFormation* except, const Text& name) const
{
    for (const Ref<ZevUnAssignTeamFormation>& t : myUnAssignTeam)
    {
        // Teams are matched by place and name, not by pointer, so a copy of the team also works as
        // the exception. With an exception at place 1 named "a", a team "a" at place 2 is still
        // searched.
        if (!t || (except && t->pos == except->pos && t->name == except->name))
            continue;
        for (const Ref<WuJiangBase>& g : t->wujiangs)
            if (g && g->name == name)
                return true;
    }
    return false;
}

Ref<ZevUnAssignTeamFormation> ZevLegionWarAllTeamManager::GetUnAssignTeamsInMyFormation(
    const Ref<ZevLegionWarFormation>& f)
{
    auto team = MakeRef<ZevUnAssignTeamFormation>();
    if (!f)
        return team;
    team->pos = f->pos;
    team->teamFight = 0;
    const Ref<ZevFormation>& formation = f->formation;
    // Without a formation the team keeps its place but has no generals and a fight of 0.
    if (!formation)
        return team;
    const float coefficient = WiseSkillRules::GetWiseskillFightAddCoefficient(formation->wiseSkillIds);
    bool first = true;
    for (const Text& key : formation->wuJiangs)
    {
        // Slot 0 names the team even when its general is missing here: the server knows it by that key.
        const Ref<WuJiangBase> general = Cached(key);
        if (first)
        {
            team->name = general ? general->name : key;
            team->frame = general ? general->breakLevel : 0;
            first = false;
        }
        if (!general)
            continue;
        team->wujiangs.Add(general);
        team->teamFight += FightOf(*general, coefficient);
    }
    team->wiseskillDatas = formation->wiseSkillDatas;
    return team;
}

// The lane is taken from the argument, not from the formation. A null formation still gives an
// entry with nickname and lane, but without generals.
Ref<ZevLegionWarMemberFormation> ZevLegionWarAllTeamManager::GetAssignTeamsInMyFormation(
    const Ref<ZevLegionWarFormation>& f, int32_t lane)
{
    auto entry = MakeRef<ZevLegionWarMemberFormation>();
    entry->nickName = Nickname();
    entry->pos = lane;
    if (!f || !f->formation)
        return entry;
    const float coefficient = WiseSkillRules::GetWiseskillFightAddCoefficient(f->formation->wiseSkillIds);
    for (const Text& key : f->formation->wuJiangs)
        if (const Ref<WuJiangBase> general = Cached(key))
            entry->wuJiangs.Add(EntryOf(*general, coefficient));
    entry->wiseskillDatas = f->formation->wiseSkillDatas;
    return entry;
}

List<Ref<ZevLegionWarFormation>> ZevLegionWarAllTeamManager::GetFormations() const
{
    auto out = List<Ref<ZevLegionWarFormation>>::New();
    for (const Ref<ZevUnAssignTeamFormation>& team : myUnAssignTeam)
        if (team)
            out.Add(GetFormationFromAssignFormation(team));
    return out;
}

Ref<ZevLegionWarFormation> ZevLegionWarAllTeamManager::GetFormationFromAssignFormation(
    const Ref<ZevUnAssignTeamFormation>& team)
{
    auto f = MakeRef<ZevLegionWarFormation>();
    f->formation = MakeRef<ZevFormation>();
    if (!team)
        return f;
    f->pos = team->pos;
    bool first = true;
    for (const Ref<WuJiangBase>& general : team->wujiangs)
    {
        if (!general)
            continue;
        // Looked up again because the cache may have changed since the model was built; a general
        // no longer there is left out of the formation.
        const Ref<WuJiangBase> cached = Cached(general->name);
        if (!cached)
            continue;
        f->formation->wuJiangs.Add(cached->name);
        // The name is the team's, not that of the first general found. If the team was read with
        // slot 0 key "a" missing from the cache and "b" present, the formation lists only "b" but
        // is still named "a". When no general is found, the name is not set at all.
        if (first)
        {
            f->formation->name = team->name;
            first = false;
        }
    }
    // The ids are derived afresh from the skill datas, so a changed strategist selection reaches
    // both lists.
    f->formation->wiseSkillIds = SkillIdsOf(team->wiseskillDatas);
    f->formation->wiseSkillDatas = team->wiseskillDatas;
    return f;
}

List<Ref<ZevLegionWarMemberFormation>> ZevLegionWarAllTeamManager::GetMyTeams() const
{
    auto out = List<Ref<ZevLegionWarMemberFormation>>::New();
    for (const Ref<ZevUnAssignTeamFormation>& team : myUnAssignTeam)
        if (team)
            out.Add(GetMyTeamFormation(team));
    return out;
}

// Fights are computed anew from the cached generals and the team's present skills; the stored
// teamFight is not used.
Ref<ZevLegionWarMemberFormation> ZevLegionWarAllTeamManager::GetMyTeamFormation(
    const Ref<ZevUnAssignTeamFormation>& team)
{
    auto entry = MakeRef<ZevLegionWarMemberFormation>();
    entry->nickName = Nickname();
    if (!team)
        return entry;
    entry->pos = team->pos;
    const float coefficient = WiseSkillRules::GetWiseskillFightAddCoefficient(SkillIdsOf(team->wiseskillDatas));
    for (const Ref<WuJiangBase>& general : team->wujiangs)
        if (general)
            if (const Ref<WuJiangBase> cached = Cached(general->name))
                entry->wuJiangs.Add(EntryOf(*cached, coefficient));
    entry->wiseskillDatas = team->wiseskillDatas;
    return entry;
}

ZevSetRecords::ZevSetRecords(const List<Ref<ZevLegionWarFightRecord>>& records)
{
    for (const Ref<ZevLegionWarFightRecord>& r : records)
    {
        if (!r)
            continue;
        switch (r->pos)
        {
        // The conditional yields a reference to one of two member lists, so Add changes the member
        // itself. A record in the middle lane with isAttack false ends in midDefense.
        case ZevLegionWarFormationPos::Up:
            (r->isAttack ? topAttack : topDefense).Add(r);
            break;
        case ZevLegionWarFormationPos::Middle:
            (r->isAttack ? midAttack : midDefense).Add(r);
            break;
        case ZevLegionWarFormationPos::Down:
            (r->isAttack ? botAttack : botDefense).Add(r);
            break;
        default:
            break;
        }
    }
}
} // namespace zev

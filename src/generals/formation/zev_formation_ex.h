#pragma once

// Line-ups together with the generals they name: the cross-server and king windows' opponent line-ups
// and the legion-war teams.

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"

#include <cstdint>

namespace zev
{
struct WuJiangBase;
struct ZevFormation;
struct ZevWiseSkillData;

/// A line-up and the generals (own or another player's) its names refer to.
class ZevFormationEx
{
public:
    Ref<ZevFormation> formation;
    List<Ref<WuJiangBase>> wuJiangs = List<Ref<WuJiangBase>>::New();

    /// The first general of that name; none for an empty name, a missing list or an absent name.
    [[nodiscard]] Ref<WuJiangBase> formationWuJiang(const Text& name) const;
    /// The computed fight values of the named generals; names without a general add nothing.
    [[nodiscard]] int64_t formationFight() const;
    /// The stored fight fields of the same generals, summed without overflow.
    [[nodiscard]] int64_t formationBasicFight() const;
};

/// A legion-war team as its lists show it.
class ZevUnAssignTeamFormation
{
public:
    int32_t pos = 0;
    Text name;
    int32_t frame = 0;
    int32_t teamFight = 0;
    List<Ref<WuJiangBase>> wujiangs = List<Ref<WuJiangBase>>::New();
    List<Ref<ZevWiseSkillData>> wiseskillDatas = List<Ref<ZevWiseSkillData>>::New();

    /// Copies the fields; the lists take sou's element objects (shared, not copied). Nothing from none.
    void copyFrom(const Ref<ZevUnAssignTeamFormation>& sou);
};
} // namespace zev

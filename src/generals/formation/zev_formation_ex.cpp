/*
 * Resolves the names in a line-up to general records and adds up their fight values, and copies
 * legion-war teams. Both sums walk the names through ForEachNamed, which looks each one up with
 * formationWuJiang, so they always cover the same generals.
 */
#include "generals/formation/zev_formation_ex.h"

#include "api/zev_http_wrapper.h"
#include "city/kit/window_kit.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/wise_skills.h"

namespace zev
{
namespace
{
// Follows the order of the names, not of the generals. A name listed twice is added twice, and one
// that finds no general is skipped.
template <class Add> void ForEachNamed(const ZevFormationEx& ex, Add add)
{
    if (!ex.formation || !ex.formation->wuJiangs)
        return;
    for (const Text& name : *ex.formation->wuJiangs)
        if (const Ref<WuJiangBase> general = ex.formationWuJiang(name))
            add(*general);
}
} // namespace

Ref<WuJiangBase> ZevFormationEx::formationWuJiang(const Text& name) const
{
    if (name.IsNullOrEmpty() || !wuJiangs)
        return {};
    for (const Ref<WuJiangBase>& general : *wuJiangs)
        if (general && general->name == name)
            return general;
    return {};
}

int64_t ZevFormationEx::formationFight() const
{
    int64_t sum = 0;
    const ZevHttpWrapper* facade = kit::Facade();
    // Without a facade there is no source to compute from, so the stored fight value is used
    // instead.
    ForEachNamed(*this, [&](const WuJiangBase& general)
                 { sum += facade ? general.GetFight(facade->WuJiangSource()) : general.fight; });
    return sum;
}

int64_t ZevFormationEx::formationBasicFight() const
{
    int64_t sum = 0;
    ForEachNamed(*this, [&](const WuJiangBase& general) { sum += static_cast<int64_t>(general.fight); });
    return sum;
}

void ZevUnAssignTeamFormation::copyFrom(const Ref<ZevUnAssignTeamFormation>& sou)
{
    // Copying onto itself must stop here, since the clear below would empty the source as well.
    if (!sou || sou.get() == this)
        return;
    pos = sou->pos;
    name = sou->name;
    frame = sou->frame;
    teamFight = sou->teamFight;
    // Cleared first so that the copy replaces the old members; a source without a list leaves this
    // one empty.
    wujiangs->clear();
    if (sou->wujiangs)
        wujiangs->insert(wujiangs->end(), sou->wujiangs->begin(), sou->wujiangs->end());
    wiseskillDatas->clear();
    if (sou->wiseskillDatas)
        wiseskillDatas->insert(wiseskillDatas->end(), sou->wiseskillDatas->begin(), sou->wiseskillDatas->end());
}
} // namespace zev

#pragma once

// What the formation screens start from: the candidates, the formation's own generals and skills.

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"

#include <algorithm>
#include <cstdint>

namespace zev
{
struct WuJiangBase;

/// One candidate of a formation screen.
struct FormationWuJiangEx
{
    Ref<WuJiangBase> wuJiang;
};

/// A candidate of the tower and pass-the-gates screens: a fallen general stays out for the run.
struct TongTianWuJiangEx : FormationWuJiangEx
{
    bool isDead = false;
};

/// A candidate of the always-attack screen, with the health he carries over.
struct AlwaysAttackWuJiangEx : FormationWuJiangEx
{
    bool isDead = false;
    int32_t totalBlood = 0;
    int32_t currentBlood = 0;
};

/// A candidate of the melee screen; `isLimit` when he does not meet the current melee mode's restriction.
struct ZevMeleePVPWuJiangEx : FormationWuJiangEx
{
    bool isLimit = false;
};

/// A formation screen's data: one entry per candidate, the formation's generals and strategist skills.
template <class T> struct FormationResp
{
    List<Ref<T>> wuJiangs = List<Ref<T>>::New();
    List<Text> formationWuJiangs = List<Text>::New();
    List<Text> wiseskillIds = List<Text>::New();
    Text bossID;
};
/// The challenge order of the tower, always-attack and pass-the-gates screens: living before fallen, then higher
/// star, then higher level; remaining ties in no defined order. `Entry::wuJiang` must be a complete WuJiangBase.
template <class Entry> void ChallengeOrder(List<Ref<Entry>>& entries)
{
    std::sort(entries->begin(), entries->end(),
              [](const Ref<Entry>& a, const Ref<Entry>& b)
              {
                  if (a->isDead != b->isDead)
                      return !a->isDead;
                  if (a->wuJiang->star != b->wuJiang->star)
                      return a->wuJiang->star > b->wuJiang->star;
                  return a->wuJiang->level > b->wuJiang->level;
              });
}
} // namespace zev

#pragma once

// What the formation screens start from: the candidates, the formation's own generals and skills.

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"

namespace zev
{
struct WuJiangBase;

/// One candidate of a formation screen.
struct FormationWuJiangEx
{
    Ref<WuJiangBase> wuJiang;
};

/// A formation screen's data: one entry per candidate, the formation's generals and strategist skills.
template <class T> struct FormationResp
{
    List<Ref<T>> wuJiangs = List<Ref<T>>::New();
    List<Text> formationWuJiangs = List<Text>::New();
    List<Text> wiseskillIds = List<Text>::New();
    Text bossID;
};
} // namespace zev

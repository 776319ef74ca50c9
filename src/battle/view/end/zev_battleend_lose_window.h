#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "engine/component.h"

namespace zev
{
struct ZevHurtRecord;

/// The defeat panel of a battle-end screen: bound with the battle's damage statistics and the screen's layout
/// switch, then shown by the screen's show step.
class ZevBattleendLoseWindow : public Behaviour
{
public:
    List<Ref<ZevHurtRecord>> hurtRecords;
    bool twoLine = true;

    virtual void ZevBindValue(const List<Ref<ZevHurtRecord>>& records, bool isTwoLine);
    virtual void ZevDoShowUI() {}
};
} // namespace zev

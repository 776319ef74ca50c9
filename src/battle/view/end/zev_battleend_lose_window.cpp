#include "battle/view/end/zev_battleend_lose_window.h"

#include "engine/type_registry.h"
#include "protocol/messages/battle.h"

namespace zev
{
void ZevBattleendLoseWindow::ZevBindValue(const List<Ref<ZevHurtRecord>>& records, bool isTwoLine)
{
    hurtRecords = records;
    twoLine = isTwoLine;
}

ZEV_REGISTER_TYPE(ZevBattleendLoseWindow);
} // namespace zev

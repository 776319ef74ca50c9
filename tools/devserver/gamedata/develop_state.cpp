/*
 * Turns one GeneralRecord into the two records sent for a general, a flat summary and a nested
 * detail, by copying its fields without touching the database.
 */
#include "devserver/gamedata/develop_state.h"

#include "devserver/server/handler_table.h"
#include "devserver/server/session_table.h"
#include "devserver/server/wire.h"
#include "devserver/store/account_store.h"
#include "engine/base/log.h"
#include "protocol/messages/equipment.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/player_info.h"

namespace zev::devserver
{
Ref<WuJiangBase> SummaryOf(const GeneralRecord& g)
{
    auto general = MakeRef<WuJiangBase>();
    general->name = Text(g.name);
    general->level = g.level;
    general->star = g.star;
    general->isWuJiang = true;
    general->fight = g.fight;
    general->breakLevel = g.breakLevel;
    // The record holds one break level and one equipment level, so all three pieces get the same
    // values here and in DetailOf.
    general->weaponBreakLevel = general->armBreakLevel = general->accBreakLevel = g.breakLevel;
    general->weaponLevel = general->armLevel = general->accLevel = g.equipLevel;
    return general;
}

Ref<ZevWuJiang> DetailOf(const GeneralRecord& g)
{
    auto detail = MakeRef<ZevWuJiang>();
    detail->name = Text(g.name);
    detail->detail->level = g.level;
    detail->detail->star = g.star;
    detail->detail->fight = g.fight;
    // The loop takes the addresses of the Refs inside the new record, so each write lands in that
    // record's own pieces; they must already exist after MakeRef.
    for (Ref<ZevEquipment>* piece : {&detail->weapon, &detail->cloth, &detail->accessory})
    {
        (*piece)->detail->level = g.equipLevel;
        (*piece)->detail->breakLevel = g.breakLevel;
    }
    return detail;
}

} // namespace zev::devserver

/*
 * Extends the shared list row with the melee limit. Awake and ZevDoBindValue each run the base
 * version first and then add their own objects and states.
 */
#include "generals/formation/zev_melee_pvp_formation_wu_jiang_item.h"

#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "protocol/messages/generals.h"
#include "ui/template_containers.h"
#include "ui/widget_setters.h"

namespace zev
{
void ZevMeleePVPFormationWuJiangItem::Awake()
{
    ZevFormationBaseListItem::Awake();
    if (auto* objects = gameObject().GetComponent<ObjectListContainer>())
    {
        Limited = At(objects->pars, 3);
        lockObj = At(objects->pars, 4);
    }
}

void ZevMeleePVPFormationWuJiangItem::ZevDoBindValue(const Ref<FormationWuJiangExt<ZevMeleePVPWuJiangEx>>& val)
{
    ZevFormationBaseListItem::ZevDoBindValue(val);
    // Fillers leave before the limit is read.
    if (IsFiller(val))
    {
        SetActive(cover, false);
        SetActive(Limited, false);
        return;
    }
    // A limited general is covered even when neither locked nor selected; a selected one without a
    // limit gets the cover but no mark.
    SetActive(cover, val->isLock || val->isSelected || val->wuJiangEx->isLimit);
    SetActive(Limited, val->wuJiangEx->isLimit);
}

ZEV_REGISTER_TYPE(ZevMeleePVPFormationWuJiangItem);
} // namespace zev

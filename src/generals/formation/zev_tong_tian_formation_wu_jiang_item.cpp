/*
 * Extends the shared list row with the tower's dead state. Both methods run the base version
 * first, then handle the dead mark and the cover.
 */
#include "generals/formation/zev_tong_tian_formation_wu_jiang_item.h"

#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "protocol/messages/generals.h"
#include "ui/template_containers.h"
#include "ui/widget_setters.h"

namespace zev
{
void ZevTongTianFormationWuJiangItem::Awake()
{
    ZevFormationBaseListItem::Awake();
    if (auto* objects = gameObject().GetComponent<ObjectListContainer>())
    {
        isDead = At(objects->pars, 3);
        lockObj = At(objects->pars, 4);
    }
}

void ZevTongTianFormationWuJiangItem::ZevDoBindValue(const Ref<FormationWuJiangExt<TongTianWuJiangEx>>& val)
{
    ZevFormationBaseListItem::ZevDoBindValue(val);
    // Fillers clear both objects, since the row may have shown a dead general before.
    if (IsFiller(val))
    {
        SetActive(cover, false);
        SetActive(isDead, false);
        return;
    }
    SetActive(isDead, val->wuJiangEx->isDead);
    // Any one of the three states covers the row; only death also shows the mark.
    SetActive(cover, val->isLock || val->isSelected || val->wuJiangEx->isDead);
}

ZEV_REGISTER_TYPE(ZevTongTianFormationWuJiangItem);
} // namespace zev

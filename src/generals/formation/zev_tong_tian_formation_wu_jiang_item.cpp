#include "generals/formation/zev_tong_tian_formation_wu_jiang_item.h"

#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/slider.h"
#include "protocol/messages/generals.h"
#include "ui/template_containers.h"
#include "ui/ui_delegate.h"

namespace zev
{
namespace
{

void Shown(const Handle<GameObject>& object, bool shown)
{
    if (GameObject* o = object.Get())
        o->SetActive(shown);
}

template <class T> bool IsFiller(const Ref<FormationWuJiangExt<T>>& val)
{
    return !val || !val->wuJiangEx || !val->wuJiangEx->wuJiang || val->wuJiangEx->wuJiang->name.IsNullOrEmpty();
}
} // namespace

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
    if (IsFiller(val))
    {
        Shown(cover, false);
        Shown(isDead, false);
        return;
    }
    Shown(isDead, val->wuJiangEx->isDead);
    Shown(cover, val->isLock || val->isSelected || val->wuJiangEx->isDead);
}

ZEV_REGISTER_TYPE(ZevTongTianFormationWuJiangItem);
} // namespace zev

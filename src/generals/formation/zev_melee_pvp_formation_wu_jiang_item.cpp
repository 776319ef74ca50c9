#include "generals/formation/zev_melee_pvp_formation_wu_jiang_item.h"

#include "city/city_hooks.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "protocol/messages/generals.h"
#include "resources/zev_asset_helper.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/template_containers.h"

#include <string>

namespace zev
{
namespace
{

void Shown(const Handle<GameObject>& object, bool shown)
{
    if (GameObject* o = object.Get())
        o->SetActive(shown);
}
} // namespace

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
    const ZevMeleePVPWuJiangEx* entry = val ? val->wuJiangEx.get() : nullptr;
    if (!entry || !entry->wuJiang || entry->wuJiang->name.IsNullOrEmpty())
    {
        Shown(cover, false);
        Shown(Limited, false);
        return;
    }
    Shown(cover, val->isLock || val->isSelected || entry->isLimit);
    Shown(Limited, entry->isLimit);
}

ZEV_REGISTER_TYPE(ZevMeleePVPFormationWuJiangItem);
} // namespace zev

#include "generals/formation/zev_explore_formation_wu_jiang.h"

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

void ZevExploreFormationWuJiang::Awake()
{
    ZevFormationBaseWuJiang::Awake();
    if (auto* objects = gameObject().GetComponent<ObjectListContainer>())
        isLocked = At(objects->pars, 1);
}

void ZevExploreFormationWuJiang::ZevBindValue(const Ref<FormationWuJiangEx>& data, ClickAction onClickEvent)
{
    ZevFormationBaseWuJiang::ZevBindValue(data, std::move(onClickEvent));
    const GameObject* locked = isLocked.Get();
    if (locked && locked->activeSelf())
        if (ui::Label* label = title.Get())
            label->SetText(CityLoc("explorelocked").str());
}

ZEV_REGISTER_TYPE(ZevExploreFormationWuJiang);
} // namespace zev

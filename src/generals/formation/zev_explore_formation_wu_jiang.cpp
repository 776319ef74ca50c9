/*
 * Changes the title of a locked general after the common slot binding has run.
 */
#include "generals/formation/zev_explore_formation_wu_jiang.h"

#include "city/kit/window_kit.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "ui/template_containers.h"

namespace zev
{

void ZevExploreFormationWuJiang::Awake()
{
    ZevFormationBaseWuJiang::Awake();
    // Without the container the handle stays empty, and binding then leaves the title alone.
    if (auto* objects = gameObject().GetComponent<ObjectListContainer>())
        isLocked = At(objects->pars, 1);
}

void ZevExploreFormationWuJiang::ZevBindValue(const Ref<FormationWuJiangEx>& data, ClickAction onClickEvent)
{
    ZevFormationBaseWuJiang::ZevBindValue(data, std::move(onClickEvent));
    // The marker's state is read after the base binding, which has to settle it for the new data
    // first; the title set there is then overwritten.
    const GameObject* locked = isLocked.Get();
    if (locked && locked->activeSelf())
        if (ui::Label* label = title.Get())
            label->SetText(kit::Loc("explorelocked"));
}

ZEV_REGISTER_TYPE(ZevExploreFormationWuJiang);
} // namespace zev

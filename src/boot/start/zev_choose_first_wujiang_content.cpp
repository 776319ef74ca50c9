/*
 * Takes the slot's title and chosen marker from the first entries of its object's containers on
 * Awake; a missing or empty container is passed over and leaves its handle untouched.
 */
#include "boot/start/zev_choose_first_wujiang_content.h"

#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "ui/template_containers.h"

namespace zev
{
void ZevChooseFirstWujiangContent::Awake()
{
    if (const auto* labels = gameObject().GetComponent<UILabelContainer>(); labels && !labels->labels.empty())
        name = labels->labels.front();
    if (const auto* objects = gameObject().GetComponent<ObjectListContainer>(); objects && !objects->pars.empty())
        choose = objects->pars.front();
}

ZEV_REGISTER_TYPE(ZevChooseFirstWujiangContent).Property("Zevwujiangid", &ZevChooseFirstWujiangContent::id);
} // namespace zev

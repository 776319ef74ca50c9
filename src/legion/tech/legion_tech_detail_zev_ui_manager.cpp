/*
 * Runs the shared technology panel as a plain component: the widgets are taken on Awake, and each
 * bind stores both records, redraws the list and detail from them, and then clears floating
 * results left by the previous binding.
 */
#include "legion/tech/legion_tech_detail_zev_ui_manager.h"

#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "generals/cards/zevgetexpresult_prop.h"

namespace zev
{
void LegionTechDetailZevUIManager::Awake()
{
    TakeWidgets();
}

void LegionTechDetailZevUIManager::ZevBindLegionTechValue(const Ref<ZevLegionTechResp>& tech,
                                                          const Ref<ZevLegionInfo>& info)
{
    legionTech = tech;
    legionInfo = info;
    BindTechs(false);
    StopMove();
}

void LegionTechDetailZevUIManager::StopMove()
{
    // A panel hidden in the hierarchy keeps its slots untouched.
    if (!gameObject().activeInHierarchy())
        return;
    for (const Handle<ZevgetexpresultProp>& slot : expList)
        if (ZevgetexpresultProp* s = slot.Get())
            s->ZevBindValue(0, 0, true);
}

ZEV_REGISTER_TYPE(LegionTechDetailZevUIManager);
} // namespace zev

/*
 * Starts ZevshowFx on the list's rows, passing over rows whose object is gone or that carry no
 * ZevGrowthFundProp.
 */
#include "events/jiangli/zev_growth_fund_list.h"

#include "engine/type_registry.h"

namespace zev
{
void ZevGrowthFundList::ZevplayFx()
{
    for (const Handle<GameObject>& row : ZevItems())
        if (GameObject* object = row.Get())
            if (auto* prop = object->GetComponent<ZevGrowthFundProp>())
                prop->ZevshowFx();
}

ZEV_REGISTER_TYPE(ZevGrowthFundList);
} // namespace zev

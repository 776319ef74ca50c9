/*
 * Feeds the inherited formation screen with a gate-pass stage's line-up, fetched from the server
 * by stage id.
 */
#include "modes/challenge/guo_guan_formation_zev_ui_manager.h"

#include "api/modes/guoguan_api.h"
#include "api/zev_http_wrapper.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "engine/base/weak.h"
#include "engine/type_registry.h"

namespace zev
{
void GuoGuanFormationZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    TakeFightParameters(pars);
    const int32_t stage = pars.Count() > 2 ? (*pars)[2].AsInt(0) : 0;
    ZevHttpWrapper* facade = kit::Facade();
    // The opening is finished here because the null check below leaves the method.
    if (!facade && onFinished)
        onFinished();
    ZEV_FAIL_NULL(facade);
    // The reply arrives later, so the callback keeps its own copy of the skill ids.
    const List<Text> skills = ZevGetGuoGuanWiseSKillIds(*facade).Clone();
    ZevGuoGuanFormation(*facade, stage,
                        WhileAlive(*this, [this, skills, onFinished](const Ref<FormationResp<TongTianWuJiangEx>>& data)
                                   { ShowFormation(data, skills, onFinished); }),
                        onFinished);
}

ZEV_REGISTER_TYPE(GuoGuanFormationZevUIManager).Base<tongtianformationZevUIManager>();
} // namespace zev

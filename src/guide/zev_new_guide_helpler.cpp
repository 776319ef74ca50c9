/*
 * Answers whether a guide may start by passing it through gates in order: the exempt first index,
 * the shared level and stage thresholds, then a condition chosen by index. It only reads state
 * reached through the facade, so the same arguments can give another answer once that state
 * changes.
 */
#include "guide/zev_new_guide_helpler.h"

#include "api/city/hint_checks.h"
#include "api/generals/generals_api.h"
#include "api/generals/recruit_api.h"
#include "api/generals/wise_skill_api.h"
#include "api/modes/campaign_api.h"
#include "api/zev_http_wrapper.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/player_info.h"

namespace zev
{
namespace
{
constexpr int32_t XianRenGuide = 16;
constexpr int32_t GeneralLevelGuide = 19;
constexpr int32_t SummonGuide = 31;
constexpr int32_t WiseSkillGuide = 32;
constexpr int32_t GeneralLevelNeeded = 15;
} // namespace

bool ZevNewGuideHelpler::checkUnlock(int32_t index, int32_t unlockLevel, int32_t unLockLevelId) const
{
    if (index == 1)
        return true;
    const ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade, false);
    // Missing player info counts as level 0, so only guides whose level threshold is 0 or less can
    // get past the next check.
    const int32_t level = facade->ZevPlayerInfo() ? facade->ZevPlayerInfo()->Level : 0;
    if (level < unlockLevel || CurrentLevelIdForGuide(*facade) < unLockLevelId)
        return false;
    switch (index)
    {
    case XianRenGuide:
        return ZevHasXianRen(*facade);
    case GeneralLevelGuide:
        for (const Ref<WuJiangBase>& general : ZevGetAllWuJiangs(*facade))
            if (general && general->level >= GeneralLevelNeeded)
                return true;
        return false;
    case SummonGuide:
        return ZevCanSummonWuJiang(*facade);
    case WiseSkillGuide:
        return ZevCanActiveWiseSkill(*facade);
    default:
        return true;
    }
}
} // namespace zev

/*
 * Ties the hooks together in one list, through which both the manual clearing and the engine-bound
 * reset reach them. A hook added to the class must be added to that list as well, or it would keep
 * its callback through both.
 */
#include "core/sys_delegate.h"

#include "core/hook_registry.h"

#include <tuple>

namespace zev
{
// The return type is deduced from this body, so only code that can see the definition may use the
// result.
auto SysDelegate::Members()
{
    return ZEV_HOOKS(hideFloatHint, playUISound, playLocalFx, OnHover, OnLeave, OnPress, OnRelease, OnClick, OnSubmit,
                     OnDoubleClick, OnSelect, OnInput, OnKey, showAlertView, showLoading, hideLoading, hideLoadAll,
                     showLoadCollider, hideLoadCollider, isLoadShow, ShowTopWindowContent, HideTopWindow, hasTopWindow,
                     onBattleLoading, hideBattleLoading, showMainScene, clearMainScene, deactivateMainBackground,
                     closeBattleCam, showShadow, hideShadow, showWarning, getLocalStr, showBuyCountAlertView, BindValue,
                     hasNewGuide, changeWindow, loadResRoot, clearAtlas, clearStarResource, NeedSaveMem,
                     getWiseSkillType, setEnabelMapMove, getPlayerInfo, getJiangLingCount, getJiangHunCount,
                     getPackageItemNum, clearStatus, clearHudText, wwwPost, wwwGet, ReportInstall, playerId,
                     serverDbName, calcSign, channel, subChannel, platform, idfa, androidid, zoneTag, googleParam, imei,
                     allowBackUpdate, udid, ShowChatWindow, HideChatWindow, hasChatWindow, showAuditWindow,
                     DownFromAppStore, HideGoToEffect, HitHttpTag, logUnlockedAchievementItem);
}

void SysDelegate::Clear()
{
    detail::PutHooks<SysDelegate>(nullptr);
}

bool SysDelegate::RegisterWithEngine()
{
    return ResetWithEngine<SysDelegate>("SysDelegate");
}

// Initialising this constant is what performs the registration, so start-up code need not call it.
const bool SysDelegate::resetWithEngine = RegisterWithEngine();
} // namespace zev

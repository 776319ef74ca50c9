#pragma once

// Developing one general through the facade: its detail screen, levels, stars, kill level, skills, locking,
// inheritance and the reward general (each reply folded into the general cache before the caller sees it), and the
// lookups over that cache that the general windows use instead of a request. The reward general's state is the
// facade's own accessor (`ZevGetRewardWuJiangInit`). Main thread only.

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"

#include <cstdint>
#include <functional>

namespace zev
{
class ZevHttpWrapper;
struct WuJiangBase;
struct WuJiangDetailAddAttribute;
struct WuJiangInheritResp;
struct WuJiangTalentLevelUpResp;
struct ZevLockWuJiangResp;
struct ZevUpgradeWuJiangKillResp;
struct ZevWuJiang;
struct ZevWuJiangInitResp;
struct ZevWujiangTeamInfoResp;
struct ZevYaoShuiItem;

/// The detail screen of `name` (the main formation's first general when empty): from the cached detail, else
/// "WuJiangDetail"; null when no general is named and the formation is empty.
void ZevLoadInitWuJiangDetail(ZevHttpWrapper& facade, const Text& name,
                              std::function<void(const Ref<ZevWuJiangInitResp>&)> onFinished,
                              std::function<void()> onError);
/// The cached detail, else "WuJiangDetail" merged into the cache.
void ZevLoadWuJiangDetail(ZevHttpWrapper& facade, const Text& name,
                          std::function<void(const Ref<ZevWuJiang>&)> onFinished, std::function<void()> onError);
void ZevWuJiangLevelup(ZevHttpWrapper& facade, const Text& name, int32_t level, int32_t yaoshuiId,
                       std::function<void(int32_t)> onFinished, std::function<void()> onError);
void ZevWuJiangLevelupOnce(ZevHttpWrapper& facade, const Text& name, std::function<void(int32_t)> onFinished,
                           std::function<void()> onError);
void ZevWuJiangAutoLevelup(ZevHttpWrapper& facade, const Text& name, std::function<void(int32_t)> onFinished,
                           std::function<void()> onError);
void ZevWuJiangStarup(ZevHttpWrapper& facade, const Text& name, int32_t star, std::function<void(int32_t)> onFinished,
                      std::function<void()> onError);
void ZevWuJiangAwakeUp(ZevHttpWrapper& facade, const Text& name, std::function<void(int32_t)> onFinished,
                       std::function<void()> onError);
void ZevWuJiangActiveUp(ZevHttpWrapper& facade, const Text& name, std::function<void(int32_t)> onFinished,
                        std::function<void()> onError);
void ZevUpgradeWuJiangKillLevel(ZevHttpWrapper& facade, const Text& name,
                                std::function<void(const Ref<ZevUpgradeWuJiangKillResp>&)> onFinished,
                                std::function<void()> onError);
void ZevUseWuJiangKillItem(ZevHttpWrapper& facade, const Text& name, int32_t killItemId,
                           std::function<void(int32_t)> onFinished, std::function<void()> onError);
void ZevSkillLevelup(ZevHttpWrapper& facade, bool levelAll, const Text& owner, int32_t level, int32_t skillType,
                     std::function<void(int32_t)> onFinished, std::function<void()> onError);
void ZevSkillBreakup(ZevHttpWrapper& facade, const Text& owner, int32_t breakLevel, int32_t skillType,
                     std::function<void(int32_t)> onFinished, std::function<void()> onError);
void ZevResetSkillNum(ZevHttpWrapper& facade, std::function<void(bool)> onFinished, std::function<void()> onError);
/// "levelUpFactionSkill": folded only on status 0.
void ZevWuJiangTalentSkillLevelUp(ZevHttpWrapper& facade, const Text& name,
                                  std::function<void(const Ref<WuJiangTalentLevelUpResp>&)> onFinished,
                                  std::function<void()> onError);
/// No error callback: on an error the caller is never called back.
void GetWujiangAttrInfo(ZevHttpWrapper& facade, std::function<void(const Ref<WuJiangDetailAddAttribute>&)> onFinished);
/// No error callback: on an error the caller is never called back.
void ZevGetWujiangTeamInfo(ZevHttpWrapper& facade, std::function<void(const Ref<ZevWujiangTeamInfoResp>&)> onFinished);
void ZevLockWuJiang(ZevHttpWrapper& facade, const Text& name,
                    std::function<void(const Ref<ZevLockWuJiangResp>&)> onFinished, std::function<void()> onError);
/// "WuJiangInherit": folded only on success; no error callback.
void SendInheritReq(ZevHttpWrapper& facade, const Text& left, const Text& right,
                    std::function<void(const Ref<WuJiangInheritResp>&)> onFinished);
void ZevRewardWuJiang(ZevHttpWrapper& facade, std::function<void(bool)> onFinished, std::function<void()> onError);

[[nodiscard]] Ref<WuJiangBase> ZevGetWuJiang(const ZevHttpWrapper& facade, const Text& name);
[[nodiscard]] Ref<ZevWuJiang> ZevGetWuJiangDetail(const ZevHttpWrapper& facade, const Text& name);
void ZevupdateWuJiang(ZevHttpWrapper& facade, const Ref<ZevWuJiang>& detail);
void ZevUpdateWuJiangs(ZevHttpWrapper& facade, const List<Ref<WuJiangBase>>& infos);
/// The owned generals in cache order, in a new list.
[[nodiscard]] List<Ref<WuJiangBase>> ZevGetAllWuJiangs(const ZevHttpWrapper& facade);
[[nodiscard]] bool ZevIsWuJiang(const ZevHttpWrapper& facade, const Text& name);
[[nodiscard]] int32_t ZevGetJiangHunCount(const ZevHttpWrapper& facade, const Text& name);
[[nodiscard]] int32_t ZevGetJiangLingCount(const ZevHttpWrapper& facade, const Text& name);
/// The cache's own lists: callers must not change them.
[[nodiscard]] const List<Ref<ZevYaoShuiItem>>& ZevGetYaoShuis(const ZevHttpWrapper& facade);
[[nodiscard]] const List<Ref<ZevYaoShuiItem>>& ZevgetWuJiangKillYaoShuiItems(const ZevHttpWrapper& facade);
/// Owned generals, larger free-power count first, then higher level; the cache keeps its order.
[[nodiscard]] List<Ref<WuJiangBase>> ZevGetFreePowerWuJiangs(const ZevHttpWrapper& facade);
} // namespace zev

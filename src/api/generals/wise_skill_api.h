#pragma once

// Strategist skills through the facade: the data ("InitWiseSkill") loaded once and kept in the facade's
// per-player fields, the activate, intensify and advance steps patched into it, and the lookups over it and the
// inventory. Main thread only.

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"

#include <cstdint>
#include <functional>

namespace zev
{
class GameObject;
class ZevHttpWrapper;
struct WiseSkillPassiveInfo;
struct ZevActivateWiseSkillResp;
struct ZevAdvanceConsume;
struct ZevAdvanceWiseSkillResp;
struct ZevInitWiseSkillResp;
struct ZevIntensifyWiseSkillResp;
struct ZevWiseSkill;
struct ZevWiseSkillData;

/// Answers the cached data at once while it holds the player's skills; otherwise asks once. A reply with code -1
/// leaves the data unloaded and the caller unanswered; the next call asks again.
void ZevCheckWiseSkillResp(ZevHttpWrapper& facade, std::function<void(const Ref<ZevInitWiseSkillResp>&)> onFinished);
/// Shows the marker when a skill can be activated, loading the data first when needed; a marker gone by then is
/// skipped.
void ZevCheckWiseSkillResp(ZevHttpWrapper& facade, Handle<GameObject> hintMarker);
/// The cached data as it stands, loaded or not.
[[nodiscard]] const Ref<ZevInitWiseSkillResp>& ZevCheckWiseSkillResp(const ZevHttpWrapper& facade);
/// The steps log "resp.code = ", and on code 0 fold the items and patch the cached skill data in place.
void ZevSendActiveWiseSkillReq(ZevHttpWrapper& facade, const Text& skillId,
                               std::function<void(const Ref<ZevActivateWiseSkillResp>&)> onFinished);
void ZevSendIntensifyWiseSkillReq(ZevHttpWrapper& facade, const Text& skillId, const Text& itemId, int32_t levelUpType,
                                  std::function<void(const Ref<ZevIntensifyWiseSkillResp>&)> onFinished);
void ZevSendAdvanceWiseSkillReq(ZevHttpWrapper& facade, const Text& skillId,
                                std::function<void(const Ref<ZevAdvanceWiseSkillResp>&)> onFinished);
/// Never none: an unknown id is logged and answers an empty skill.
[[nodiscard]] Ref<ZevWiseSkill> ZevGetWiseSkill(const ZevHttpWrapper& facade, const Text& skillId);
[[nodiscard]] Ref<ZevWiseSkillData> ZevGetWiseskillData(const ZevHttpWrapper& facade, const Text& skillId);
[[nodiscard]] Ref<WiseSkillPassiveInfo> ZevGetWiseskillPassiveInfo(const ZevHttpWrapper& facade, const Text& skillId);
/// The ids of those data, in their order, in a new list.
[[nodiscard]] List<Text> ZevGetWiseskillIds(const List<Ref<ZevWiseSkillData>>& datas);
/// Sorts the cached intensify items by their experience, cheapest first.
void ZevSortWiseskillIntensifyConsumes(ZevHttpWrapper& facade);
[[nodiscard]] bool ZevCanActiveWiseSkill(const ZevHttpWrapper& facade);
[[nodiscard]] bool ZevCheckIsWiseskillCanActive(const ZevHttpWrapper& facade, const List<Ref<ZevWiseSkillData>>& datas);
/// 0, logged, for a level the data does not list.
[[nodiscard]] int32_t ZevGetWiseSkillIntensifyRequiredExp(const ZevHttpWrapper& facade, int32_t level);
[[nodiscard]] int32_t ZevGetWiseSkillActiveItemNum(const ZevHttpWrapper& facade, const Text& skillId);
[[nodiscard]] Ref<ZevAdvanceConsume> ZevGetWiseSkillAdvanceConsume(const ZevHttpWrapper& facade,
                                                                   const Ref<ZevWiseSkillData>& data);
[[nodiscard]] const List<int32_t>& ZevGetWiseSkillOpenLevels(const ZevHttpWrapper& facade);
} // namespace zev

// Strategist skills: the activation marker, the activate, intensify and advance steps patched into the cached
// skill data, and the lookups over that data and the inventory.

#include "api/fold_steps.h"
#include "engine/base/log.h"
#include "engine/game_object.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/recruit.h"
#include "protocol/messages/strategist.h"
#include "protocol/messages/wise_skills.h"

#include <algorithm>
#include <string>
#include <utility>

namespace zev
{
using api::Answer;

namespace
{
// The step replies: logged, then folded only when the server took the step.
template <class RespT> struct StepFold
{
    // Runs last, once the caches hold the reply's changes, and is not called when the server
    // refuses the step.
    std::function<void(const Ref<RespT>&)> onFinished;

    void operator()(ZevHttpWrapper& w, const Ref<RespT>& reply) const
    {
        LogInfo("resp.code = " + std::to_string(reply->code));
        if (reply->code != 0)
            return;
        // Folded before the callback, so that code in onFinished already works on the updated
        // state.
        FoldItems(w.state, reply->items);
        // The cached record is overwritten in place instead of being swapped for the reply's, so
        // whoever holds a Ref to it sees the new values. A skill id that is not cached yet is not
        // added.
        if (reply->wiseSkillData && w.wiseSkillResp)
            for (const auto& data : w.wiseSkillResp->wiseSkillDatas)
                if (data && data->skillId == reply->wiseSkillData->skillId)
                    data->CopyFrom(reply->wiseSkillData);
        Answer(onFinished, reply);
    }
};

// The common path of the three steps. The null error callback means that a failed request calls
// nothing back, and onFinished is not run either.
template <class ReqT, class RespT>
void SendStep(ZevHttpWrapper& facade, const char* url, Ref<ReqT> req, std::function<void(const Ref<RespT>&)> onFinished)
{
    auto handler = FoldWhileAlive<RespT>(facade, StepFold<RespT>{std::move(onFinished)});
    facade.ZevHttpRequest<ReqT, RespT>(Text(url), std::move(req), std::move(handler), nullptr);
}

// Gives the cached record itself, not a copy: a change made through the result changes the cache.
// Null entries are passed over, and of two entries with the same id the earlier one wins.
template <class T> Ref<T> FirstOf(const List<Ref<T>>& list, const Text& skillId)
{
    for (const auto& e : list)
        if (e && e->skillId == skillId)
            return e;
    return nullptr;
}

// FacadePlayerFields starts with a blank response, so a set pointer does not show that the data
// has arrived; a non-empty skill list does.
bool Loaded(const Ref<ZevInitWiseSkillResp>& resp)
{
    return resp && resp->wiseSkillDatas.Count() > 0;
}
} // namespace

void ZevHttpWrapper::ZevCheckWiseSkillResp(Handle<GameObject> hintMarker)
{
    // The marker may go with its window before the data arrives.
    Handle<ZevHttpWrapper> self(*this);
    ZevCheckWiseSkillResp(
        [self, hintMarker](const Ref<ZevInitWiseSkillResp>& resp)
        {
            GameObject* marker = hintMarker.Get();
            ZevHttpWrapper* facade = self.Get();
            // Works in both directions: the marker is also switched off when no skill qualifies.
            // The skill states come from resp, while the costs are read from the facade's own
            // cached response.
            if (marker && facade)
                marker->SetActive(facade->ZevCheckIsWiseskillCanActive(resp->wiseSkillDatas));
        });
}

void ZevHttpWrapper::ZevSendActiveWiseSkillReq(const Text& skillId,
                                               std::function<void(const Ref<ZevActivateWiseSkillResp>&)> onFinished)
{
    auto req = MakeRef<ZevActivateWiseSkillReq>();
    req->skillId = skillId;
    SendStep<ZevActivateWiseSkillReq, ZevActivateWiseSkillResp>(*this, "ActivateWiseSkill", std::move(req),
                                                                std::move(onFinished));
}

void ZevHttpWrapper::ZevSendIntensifyWiseSkillReq(const Text& skillId, const Text& itemId, int32_t levelUpType,
                                                  std::function<void(const Ref<ZevIntensifyWiseSkillResp>&)> onFinished)
{
    auto req = MakeRef<ZevIntensifyWiseSkillReq>();
    req->skillId = skillId;
    req->levelUpType = levelUpType;
    // The item record carries just the id; its other fields keep their defaults.
    req->item = MakeRef<ZevPackageItemInfo>();
    req->item->itemId = itemId;
    SendStep<ZevIntensifyWiseSkillReq, ZevIntensifyWiseSkillResp>(*this, "IntensifyWiseSkill", std::move(req),
                                                                  std::move(onFinished));
}

void ZevHttpWrapper::ZevSendAdvanceWiseSkillReq(const Text& skillId,
                                                std::function<void(const Ref<ZevAdvanceWiseSkillResp>&)> onFinished)
{
    auto req = MakeRef<ZevAdvanceWiseSkillReq>();
    req->skillId = skillId;
    SendStep<ZevAdvanceWiseSkillReq, ZevAdvanceWiseSkillResp>(*this, "AdvanceWiseSkill", std::move(req),
                                                              std::move(onFinished));
}

// Never gives null: an unknown id, or a call before the data is there, is logged and answered with
// a fresh blank record. That record is not in the cache, so changes to it are lost.
Ref<ZevWiseSkill> ZevHttpWrapper::ZevGetWiseSkill(const Text& skillId) const
{
    if (Ref<ZevWiseSkill> skill = wiseSkillResp ? FirstOf(wiseSkillResp->wiseSkills, skillId) : nullptr)
        return skill;
    LogInfo("error wiseskillId : " + skillId.str());
    return MakeRef<ZevWiseSkill>();
}

// Null stands both for data that is not there yet and for an unknown id; callers have to check,
// unlike with ZevGetWiseSkill.
Ref<ZevWiseSkillData> ZevHttpWrapper::ZevGetWiseskillData(const Text& skillId) const
{
    return wiseSkillResp ? FirstOf(wiseSkillResp->wiseSkillDatas, skillId) : nullptr;
}

Ref<WiseSkillPassiveInfo> ZevHttpWrapper::ZevGetWiseskillPassiveInfo(const Text& skillId) const
{
    return wiseSkillResp ? FirstOf(wiseSkillResp->wiseSkillPassDatas, skillId) : nullptr;
}

// Keeps the order of datas but leaves out null entries, so an index into the result need not match
// the same index in datas.
List<Text> ZevHttpWrapper::ZevGetWiseskillIds(const List<Ref<ZevWiseSkillData>>& datas)
{
    auto ids = List<Text>::New();
    for (const auto& data : datas)
        if (data)
            ids.Add(data->skillId);
    return ids;
}

void ZevHttpWrapper::ZevSortWiseskillIntensifyConsumes()
{
    if (!wiseSkillResp)
        return;
    // A reference, so the sort reorders the cached list itself and every later reader gets the new
    // order.
    List<Ref<ZevIntensifyItem>>& items = wiseSkillResp->intensifyItems;
    if (items.IsNull())
        return;
    // Cheapest first by exp, with a null entry counted as 0. Being stable, it keeps equal items in
    // their earlier order: 50, null, 10, 50 becomes null, 10, 50, 50 with the two 50s not swapped.
    std::stable_sort(items->begin(), items->end(),
                     [](const Ref<ZevIntensifyItem>& a, const Ref<ZevIntensifyItem>& b)
                     { return (a ? a->exp : 0) < (b ? b->exp : 0); });
}

bool ZevHttpWrapper::ZevCanActiveWiseSkill() const
{
    if (!Loaded(wiseSkillResp))
        return false;
    for (const auto& data : wiseSkillResp->wiseSkillDatas)
    {
        if (!data)
            continue;
        const Ref<ZevWiseSkill> skill = FirstOf(wiseSkillResp->wiseSkills, data->skillId);
        // Enough means at least the required number: with activateItemNum 10, owning 10 passes and
        // owning 9 does not. The record's state plays no part here.
        if (skill && ZevGetPackageItemNum(skill->activateItemId) >= skill->activateItemNum)
            return true;
    }
    return false;
}

bool ZevHttpWrapper::ZevCheckIsWiseskillCanActive(const List<Ref<ZevWiseSkillData>>& datas) const
{
    if (!wiseSkillResp)
        return false;
    for (const auto& data : datas)
    {
        // Only a record in state 0 can light the marker, however many fragments the player owns.
        if (!data || data->state != 0)
            continue;
        const Ref<ZevWiseSkill> skill = FirstOf(wiseSkillResp->wiseSkills, data->skillId);
        if (skill && ZevGetPackageItemNum(skill->fragmentItemId) >= skill->activateItemNum)
            return true;
    }
    return false;
}

int32_t ZevHttpWrapper::ZevGetWiseSkillIntensifyRequiredExp(int32_t level) const
{
    if (!wiseSkillResp)
        return 0;
    // The level has to match exactly. A result of 0 can also mean that the data or the level is
    // absent, so check it before dividing by it; only the absent level is logged.
    for (const auto& intensify : wiseSkillResp->skillIntensifys)
        if (intensify && intensify->level == level)
            return intensify->requiredExp;
    LogWarning("ZevGetWiseSkillIntensifyRequiredExp: no intensify level " + std::to_string(level));
    return 0;
}

int32_t ZevHttpWrapper::ZevGetWiseSkillActiveItemNum(const Text& skillId) const
{
    const Ref<ZevWiseSkill> skill = wiseSkillResp ? FirstOf(wiseSkillResp->wiseSkills, skillId) : nullptr;
    // The number the player owns, not the number the skill asks for (activateItemNum); an unknown
    // skill gives 0.
    return skill ? ZevGetPackageItemNum(skill->activateItemId) : 0;
}

Ref<ZevAdvanceConsume> ZevHttpWrapper::ZevGetWiseSkillAdvanceConsume(const Ref<ZevWiseSkillData>& data) const
{
    if (!data || !wiseSkillResp)
        return nullptr;
    // The row is picked by the skill and its present advance level: a record at advanceLevel 2
    // gets the row with level 2. Without such a row the result is null.
    for (const auto& consume : wiseSkillResp->advanceConsumes)
        if (consume && consume->skillId == data->skillId && consume->level == data->advanceLevel)
            return consume;
    return nullptr;
}

// The reference points into the cached response, so copy the list if it must outlast a replacement
// of wiseSkillResp.
const List<int32_t>& ZevHttpWrapper::ZevGetWiseSkillOpenLevels() const
{
    return wiseSkillResp->openLevels;
}
} // namespace zev

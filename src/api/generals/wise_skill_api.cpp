// Strategist skills: the data loaded once, the activation marker, the activate, intensify and advance steps
// patched into the cached skill data, and the lookups over that data and the inventory.

#include "api/generals/wise_skill_api.h"

#include "api/city/inventory_api.h"
#include "api/facade_fields.h"
#include "api/fold_steps.h"
#include "api/zev_http_wrapper.h"
#include "engine/base/log.h"
#include "engine/game_object.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/recruit.h"
#include "protocol/messages/strategist.h"
#include "protocol/messages/wise_skills.h"
#include "protocol/requests/recruit.h"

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
    std::function<void(const Ref<RespT>&)> onFinished;

    // A non-zero code ends the step at once: no item is folded, no skill is patched and onFinished
    // is not called. A caller therefore can't count on its callback to end a waiting state.
    void operator()(ZevHttpWrapper& w, const Ref<RespT>& reply) const
    {
        LogInfo("resp.code = " + std::to_string(reply->code));
        if (reply->code != 0)
            return;
        // Done before the callback, so that lookups made there see the new item counts.
        FoldItems(FacadeState(w), reply->items);
        // Copies into the cached entry instead of swapping the pointer, so whoever already holds
        // that entry sees the new values. A skill id that isn't cached is not added.
        if (reply->wiseSkillData && FacadeFields(w).wiseSkillResp)
            for (const auto& data : FacadeFields(w).wiseSkillResp->wiseSkillDatas)
                if (data && data->skillId == reply->wiseSkillData->skillId)
                    data->CopyFrom(reply->wiseSkillData);
        Answer(onFinished, reply);
    }
};

// The type_identity_t parameters take no part in template deduction; the types come from the
// descriptor or from the caller, and a lambda or a moved Ref converts to them.
template <class ReqT, class RespT>
void SendStep(ZevHttpWrapper& facade, const RequestDescriptor<ReqT, RespT>& request,
              std::type_identity_t<Ref<ReqT>> req,
              std::type_identity_t<std::function<void(const Ref<RespT>&)>> onFinished)
{
    auto handler = FoldWhileAlive<RespT>(facade, StepFold<RespT>{std::move(onFinished)});
    facade.ZevHttpRequest(request, std::move(req), std::move(handler), nullptr);
}

// Works for any record with a skillId, so the skills, their data and the passive infos share it.
// Null entries are skipped, and nullptr means that no entry matched.
template <class T> Ref<T> FirstOf(const List<Ref<T>>& list, const Text& skillId)
{
    for (const auto& e : list)
        if (e && e->skillId == skillId)
            return e;
    return nullptr;
}

bool Loaded(const Ref<ZevInitWiseSkillResp>& resp)
{
    return resp && resp->wiseSkillDatas.Count() > 0;
}
} // namespace

// With skills cached, onFinished runs inside this call; otherwise it runs when the reply arrives.
// Callers have to cope with both.
void ZevCheckWiseSkillResp(ZevHttpWrapper& facade, std::function<void(const Ref<ZevInitWiseSkillResp>&)> onFinished)
{
    // The logout reset empties the player's skills of the kept record: only a record with skills is an answer.
    if (FacadeFields(facade).wiseSkillResp && FacadeFields(facade).wiseSkillResp->wiseSkillDatas.Count() > 0)
    {
        if (onFinished)
            onFinished(FacadeFields(facade).wiseSkillResp);
        return;
    }
    // The record is stored only when the reply comes, so a second call made before that doesn't
    // find it and asks as well; the later reply then takes the place of the earlier.
    std::function<void(const Ref<ZevInitWiseSkillResp>&)> handler = FoldWhileAlive<ZevInitWiseSkillResp>(
        facade,
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevInitWiseSkillResp>& reply)
        {
            if (reply->code == -1)
            {
                // Left unloaded: the next call asks again.
                LogInfo("InitWiseSkill failed, code = -1!!!");
                return;
            }
            // The sort works on the stored record, so storing comes first. Since the field and the
            // reply are the same object, the callback also gets the sorted list.
            FacadeFields(w).wiseSkillResp = reply;
            ZevSortWiseskillIntensifyConsumes(w);
            if (onFinished)
                onFinished(reply);
        });
    facade.ZevHttpRequest<ServerAccept, ZevInitWiseSkillResp>(Requests::InitWiseSkill, MakeRef<ServerAccept>(),
                                                              std::move(handler), nullptr);
}

// Only looks and never loads. The result may be null, or a record without skills after a logout.
// It refers to the field itself, so it follows a later reload; copy the Ref to keep one record.
const Ref<ZevInitWiseSkillResp>& ZevCheckWiseSkillResp(const ZevHttpWrapper& facade)
{
    return FacadeFields(facade).wiseSkillResp;
}

void ZevCheckWiseSkillResp(ZevHttpWrapper& facade, Handle<GameObject> hintMarker)
{
    // The marker may go with its window before the data arrives.
    Handle<ZevHttpWrapper> self(facade);
    // Both handles are resolved when the answer comes, not now. With the data already cached that
    // happens before this call returns.
    ZevCheckWiseSkillResp(facade,
                          [self, hintMarker](const Ref<ZevInitWiseSkillResp>& resp)
                          {
                              GameObject* marker = hintMarker.Get();
                              ZevHttpWrapper* live = self.Get();
                              if (marker && live)
                                  marker->SetActive(ZevCheckIsWiseskillCanActive(*live, resp->wiseSkillDatas));
                          });
}

void ZevSendActiveWiseSkillReq(ZevHttpWrapper& facade, const Text& skillId,
                               std::function<void(const Ref<ZevActivateWiseSkillResp>&)> onFinished)
{
    auto req = MakeRef<ZevActivateWiseSkillReq>();
    req->skillId = skillId;
    SendStep<ZevActivateWiseSkillReq, ZevActivateWiseSkillResp>(facade, Requests::ActivateWiseSkill, std::move(req),
                                                                std::move(onFinished));
}

// The item and levelUpType are passed on unchecked; whether they suit the skill is left to the
// server's code in the reply.
void ZevSendIntensifyWiseSkillReq(ZevHttpWrapper& facade, const Text& skillId, const Text& itemId, int32_t levelUpType,
                                  std::function<void(const Ref<ZevIntensifyWiseSkillResp>&)> onFinished)
{
    auto req = MakeRef<ZevIntensifyWiseSkillReq>();
    req->skillId = skillId;
    req->levelUpType = levelUpType;
    // Only the id is filled in. The other fields of the item keep their defaults, so the amount
    // used is not stated here.
    req->item = MakeRef<ZevPackageItemInfo>();
    req->item->itemId = itemId;
    SendStep<ZevIntensifyWiseSkillReq, ZevIntensifyWiseSkillResp>(facade, Requests::IntensifyWiseSkill, std::move(req),
                                                                  std::move(onFinished));
}

void ZevSendAdvanceWiseSkillReq(ZevHttpWrapper& facade, const Text& skillId,
                                std::function<void(const Ref<ZevAdvanceWiseSkillResp>&)> onFinished)
{
    auto req = MakeRef<ZevAdvanceWiseSkillReq>();
    req->skillId = skillId;
    SendStep<ZevAdvanceWiseSkillReq, ZevAdvanceWiseSkillResp>(facade, Requests::AdvanceWiseSkill, std::move(req),
                                                              std::move(onFinished));
}

// Never returns null: an unknown id, or data not yet loaded, is logged and answered with a new
// blank record. Compare its skillId to tell the two apart; changes to a blank record reach no
// cache.
Ref<ZevWiseSkill> ZevGetWiseSkill(const ZevHttpWrapper& facade, const Text& skillId)
{
    if (Ref<ZevWiseSkill> skill = FacadeFields(facade).wiseSkillResp
                                      ? FirstOf(FacadeFields(facade).wiseSkillResp->wiseSkills, skillId)
                                      : nullptr)
        return skill;
    LogInfo("error wiseskillId : " + skillId.str());
    return MakeRef<ZevWiseSkill>();
}

// Unlike ZevGetWiseSkill it answers nullptr, both for an unknown id and while nothing is loaded,
// so the result needs a check.
Ref<ZevWiseSkillData> ZevGetWiseskillData(const ZevHttpWrapper& facade, const Text& skillId)
{
    return FacadeFields(facade).wiseSkillResp ? FirstOf(FacadeFields(facade).wiseSkillResp->wiseSkillDatas, skillId)
                                              : nullptr;
}

Ref<WiseSkillPassiveInfo> ZevGetWiseskillPassiveInfo(const ZevHttpWrapper& facade, const Text& skillId)
{
    return FacadeFields(facade).wiseSkillResp ? FirstOf(FacadeFields(facade).wiseSkillResp->wiseSkillPassDatas, skillId)
                                              : nullptr;
}

// Keeps the order and any duplicates of the input; only null entries drop out.
List<Text> ZevGetWiseskillIds(const List<Ref<ZevWiseSkillData>>& datas)
{
    auto ids = List<Text>::New();
    for (const auto& data : datas)
        if (data)
            ids.Add(data->skillId);
    return ids;
}

void ZevSortWiseskillIntensifyConsumes(ZevHttpWrapper& facade)
{
    if (!FacadeFields(facade).wiseSkillResp)
        return;
    List<Ref<ZevIntensifyItem>>& items = FacadeFields(facade).wiseSkillResp->intensifyItems;
    // The list itself can be null, for instance when the reply left it out, and must not be sorted
    // through then.
    if (items.IsNull())
        return;
    // Ascending by exp, in place. Entries with equal exp keep the server's order, and a null entry
    // counts as 0: exps of 50, null and 20 end up as null, 20, 50.
    std::stable_sort(items->begin(), items->end(),
                     [](const Ref<ZevIntensifyItem>& a, const Ref<ZevIntensifyItem>& b)
                     { return (a ? a->exp : 0) < (b ? b->exp : 0); });
}

bool ZevCanActiveWiseSkill(const ZevHttpWrapper& facade)
{
    if (!Loaded(FacadeFields(facade).wiseSkillResp))
        return false;
    for (const auto& data : FacadeFields(facade).wiseSkillResp->wiseSkillDatas)
    {
        if (!data)
            continue;
        const Ref<ZevWiseSkill> skill = FirstOf(FacadeFields(facade).wiseSkillResp->wiseSkills, data->skillId);
        // Holding exactly the needed number is enough: with activateItemNum at 10, 10 items pass
        // and 9 don't. The first match ends the search.
        if (skill && ZevGetPackageItemNum(facade, skill->activateItemId) >= skill->activateItemNum)
            return true;
    }
    return false;
}

// The entries to test come from the caller, while the needed item and number come from the cached
// skills. Without that record the answer is false.
bool ZevCheckIsWiseskillCanActive(const ZevHttpWrapper& facade, const List<Ref<ZevWiseSkillData>>& datas)
{
    if (!FacadeFields(facade).wiseSkillResp)
        return false;
    for (const auto& data : datas)
    {
        // Only entries in state 0 are considered; the marker stays off when none of them can be
        // paid for.
        if (!data || data->state != 0)
            continue;
        const Ref<ZevWiseSkill> skill = FirstOf(FacadeFields(facade).wiseSkillResp->wiseSkills, data->skillId);
        if (skill && ZevGetPackageItemNum(facade, skill->fragmentItemId) >= skill->activateItemNum)
            return true;
    }
    return false;
}

// Looks for exactly this level, without falling back to a nearby one. A result of 0 can mean that
// the data isn't loaded or that the level has no entry; only the latter is logged.
int32_t ZevGetWiseSkillIntensifyRequiredExp(const ZevHttpWrapper& facade, int32_t level)
{
    if (!FacadeFields(facade).wiseSkillResp)
        return 0;
    for (const auto& intensify : FacadeFields(facade).wiseSkillResp->skillIntensifys)
        if (intensify && intensify->level == level)
            return intensify->requiredExp;
    LogWarning("ZevGetWiseSkillIntensifyRequiredExp: no intensify level " + std::to_string(level));
    return 0;
}

// Gives the number the player holds, not the number the skill asks for. An unknown skill gives 0,
// the same as holding none.
int32_t ZevGetWiseSkillActiveItemNum(const ZevHttpWrapper& facade, const Text& skillId)
{
    const Ref<ZevWiseSkill> skill =
        FacadeFields(facade).wiseSkillResp ? FirstOf(FacadeFields(facade).wiseSkillResp->wiseSkills, skillId) : nullptr;
    return skill ? ZevGetPackageItemNum(facade, skill->activateItemId) : 0;
}

// Entries are keyed by the level the skill has now, not the one it would reach: a skill at
// advanceLevel 2 needs the entry with level 2. A nullptr also covers a level without an entry.
Ref<ZevAdvanceConsume> ZevGetWiseSkillAdvanceConsume(const ZevHttpWrapper& facade, const Ref<ZevWiseSkillData>& data)
{
    if (!data || !FacadeFields(facade).wiseSkillResp)
        return nullptr;
    for (const auto& consume : FacadeFields(facade).wiseSkillResp->advanceConsumes)
        if (consume && consume->skillId == data->skillId && consume->level == data->advanceLevel)
            return consume;
    return nullptr;
}

// Call this only once the skill data has been stored. The reference points into that record, so
// copy the list if it has to outlast a reload.
const List<int32_t>& ZevGetWiseSkillOpenLevels(const ZevHttpWrapper& facade)
{
    return FacadeFields(facade).wiseSkillResp->openLevels;
}
} // namespace zev

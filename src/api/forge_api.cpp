// The exclusive forge's state and the strategist-skill data: answered from the cache when it holds them,
// otherwise fetched once and cached.

#include "api/zev_http_wrapper.h"
#include "protocol/messages/equipment.h"
#include "protocol/messages/recruit.h"

namespace zev
{
void ZevHttpWrapper::ZevSendExclusiveForgeReq(std::function<void(const Ref<ExclusiveForgeResp>&)> onFinished)
{
    const Ref<ExclusiveForgeResp>& cached = state.wuJCache->exclusiveForgeInfo;
    if (cached && !cached->exclusiveWeapons.IsNullOrEmpty())
    {
        ZevSortExclusiveWeapon(cached->exclusiveWeapons);
        if (onFinished)
            onFinished(cached);
        return;
    }
    Handle<ZevHttpWrapper> self(*this);
    std::function<void(const Ref<ExclusiveForgeResp>&)> handler =
        [self, onFinished = std::move(onFinished)](const Ref<ExclusiveForgeResp>& reply)
    {
        ZevHttpWrapper* wrapper = self.Get();
        if (!wrapper || !reply)
            return;
        wrapper->state.wuJCache->ZevUpdateExclusiveForgeInfo(reply); // sorts the weapons
        if (onFinished)
            onFinished(wrapper->state.wuJCache->exclusiveForgeInfo);
    };
    ZevHttpRequest<ServerAccept, ExclusiveForgeResp>("ExclusiveForge", MakeRef<ServerAccept>(), std::move(handler),
                                                     nullptr, true, true, true, true);
}

void ZevHttpWrapper::ZevCheckWiseSkillResp(std::function<void(const Ref<ZevInitWiseSkillResp>&)> onFinished)
{
    // The logout reset empties the skills of the kept record: only a record with skills is an answer.
    if (wiseSkillResp && wiseSkillResp->wiseSkills.Count() > 0)
    {
        if (onFinished)
            onFinished(wiseSkillResp);
        return;
    }
    Handle<ZevHttpWrapper> self(*this);
    std::function<void(const Ref<ZevInitWiseSkillResp>&)> handler =
        [self, onFinished = std::move(onFinished)](const Ref<ZevInitWiseSkillResp>& reply)
    {
        ZevHttpWrapper* wrapper = self.Get();
        if (!wrapper || !reply)
            return;
        wrapper->wiseSkillResp = reply;
        if (onFinished)
            onFinished(reply);
    };
    ZevHttpRequest<ServerAccept, ZevInitWiseSkillResp>("InitWiseSkill", MakeRef<ServerAccept>(), std::move(handler),
                                                       nullptr, true, true, true, true);
}
} // namespace zev

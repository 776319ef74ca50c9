// The main battle formation: changing and optimising it, the data the formation screens start from, and
// the fight sums.

#include "api/generals/formation_api.h"

#include "api/facade_fields.h"
#include "api/fold_steps.h"
#include "api/formation_records.h"
#include "api/generals/generals_api.h"
#include "engine/base/log.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/strategist.h"
#include "protocol/requests/generals_detail.h"

#include <utility>

namespace zev
{
using api::Answer;

namespace
{
// Both ZevChangeFormation overloads end here with a filled request. The reply goes into the cache
// before onFinished runs, so a callback that calls BattleFormation or FormationFight already sees
// the state after the change. The handler works on the facade handed to it as w and captures
// nothing but the callback.
void SendChange(ZevHttpWrapper& facade, Ref<ZevChangeFormationReq> req, std::function<void()> onFinished,
                std::function<void()> onError)
{
    // formationName stays unset: the server changes the main formation.
    auto handler = FoldWhileAlive<ZevFormation>(
        facade,
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevFormation>& reply)
        {
            FacadeState(w).wuJCache->ZevUpdateFormation(reply); // the cached boss stays
            Answer(onFinished);
        });
    facade.ZevHttpRequest<ZevChangeFormationReq, ZevFormation>(Requests::ChangeFormation, std::move(req),
                                                               std::move(handler), std::move(onError));
}

// Gives the request a new empty list in place of a null one; any other list is passed on as it is,
// without a Clone.
List<Text> Names(const List<Text>& names)
{
    return names.IsNull() ? List<Text>::New() : names;
}
} // namespace

// Sets the generals alone; wiseSkillIds and bossID stay as a new request has them.
void ZevChangeFormation(ZevHttpWrapper& facade, const List<Text>& wuJiangs, std::function<void()> onFinished,
                        std::function<void()> onError)
{
    auto req = MakeRef<ZevChangeFormationReq>();
    req->wuJiangs = Names(wuJiangs);
    SendChange(facade, std::move(req), std::move(onFinished), std::move(onError));
}

void ZevChangeFormation(ZevHttpWrapper& facade, const List<Text>& wuJiangs, const List<Text>& wiseSkillIds,
                        std::function<void()> onFinished, std::function<void()> onError)
{
    auto req = MakeRef<ZevChangeFormationReq>();
    req->wuJiangs = Names(wuJiangs);
    req->wiseSkillIds = Names(wiseSkillIds);
    // The caller has no parameter for the boss, so it is read from the cache at the time of the
    // call. Before a formation is cached, bossID keeps its initial value.
    if (FacadeState(facade).wuJCache->formation)
        req->bossID = FacadeState(facade).wuJCache->formation->bossID;
    SendChange(facade, std::move(req), std::move(onFinished), std::move(onError));
}

// Adds one entry for each team in the caller's order. A null team still gets its entry, with an
// empty list, so teams {A, null, B} go out as three entries and B stays third.
void ZevHttpWrapper::ZevOptimizeFormation(const std::vector<List<Text>>& teams, Action onFinished, Action onError)
{
    auto req = MakeRef<ZevOptimizeFormationReq>();
    for (const auto& team : teams)
    {
        // The zev:: is needed: inside this member function the bare name finds the member itself,
        // not the record.
        auto one = MakeRef<zev::ZevOptimizeFormation>();
        one->wuJiangs = Names(team);
        req->allFormation.Add(one);
    }
    auto handler = FoldWhileAlive<ZevOptimizeFormationResp>(
        *this,
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevOptimizeFormationResp>& reply)
        {
            // A reply without success leaves both caches as they were, and onFinished is not
            // called.
            if (!reply->success)
                return;
            FacadeState(w).wuJCache->ZevUpdateWuJiangDetails(reply->allwuJiangs);
            // The clear must come before the update, or it would drop the souls that this reply
            // brings.
            FacadeState(w).fightSoulCache->Zevclear();
            FacadeState(w).fightSoulCache->ZevUpdateFightSouls(reply->soulItems);
            Answer(onFinished);
        });
    ZevHttpRequest<ZevOptimizeFormationReq, ZevOptimizeFormationResp>(Requests::Optimize, std::move(req),
                                                                      std::move(handler), std::move(onError));
}

void ZevLoadFormation(ZevHttpWrapper& facade, const Ref<ZevFormation>& formation,
                      const std::function<bool(const Ref<WuJiangBase>&)>& condition,
                      std::function<void(const Ref<FormationResp<FormationWuJiangEx>>&)> onFinished,
                      std::function<void()> onError)
{
    (void)onError; // built from the caches
    ZevWuJiangCache& cache = *FacadeState(facade).wuJCache;
    // Sort before collecting: the candidates are taken from the cache, and the screen shows them
    // in the order they are collected.
    cache.ZevSort(false);
    const List<Ref<WuJiangBase>> candidates = condition ? cache.ZevFindWuJiangs(condition) : ZevGetAllWuJiangs(facade);
    auto resp = MakeRef<FormationResp<FormationWuJiangEx>>();
    for (const auto& wuJiang : candidates)
    {
        auto entry = MakeRef<FormationWuJiangEx>();
        entry->wuJiang = wuJiang;
        resp->wuJiangs.Add(entry);
    }
    if (formation)
    {
        // The lineup is cloned, so a screen can rearrange it without touching the formation passed
        // in. The skill list below is shared, and edits to it reach that formation.
        resp->formationWuJiangs = formation->wuJiangs.Clone();
        resp->wiseskillIds = formation->wiseSkillIds; // the formation's own list
        resp->bossID = formation->bossID;
    }
    else
        LogWarning("ZevLoadFormation: no formation given; its lists stay empty");
    Answer(onFinished, resp);
}

// This is the cache's own Ref, which can be null; copy it to keep hold of one formation across a
// change.
const Ref<ZevFormation>& BattleFormation(const ZevHttpWrapper& facade)
{
    return FacadeState(facade).wuJCache->formation;
}

int64_t FormationFight(const ZevHttpWrapper& facade)
{
    return ZevGetFormationFight(facade, FacadeState(facade).wuJCache->formation);
}

int64_t ZevGetFormationFight(const ZevHttpWrapper& facade, const Ref<ZevFormation>& formation)
{
    int64_t sum = 0;
    if (!formation)
        return sum;
    // A name without a cached general adds nothing, and a name listed twice counts twice.
    for (const auto& name : formation->wuJiangs)
        if (const Ref<WuJiangBase> wuJiang = ZevGetWuJiang(facade, name))
            sum += wuJiang->Fight(facade.WuJiangSource());
    return sum;
}
} // namespace zev

// Fight souls: equipping, feeding and unloading them, each reply folded into the general and the fight-soul
// cache before the caller sees it; and the counts the soul windows read.

#include "api/generals/fight_soul_api.h"

#include "api/facade_fields.h"
#include "api/fold_steps.h"
#include "api/zev_http_wrapper.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/recruit.h"
#include "protocol/messages/strategist.h"
#include "protocol/requests/battle.h"
#include "protocol/requests/recruit.h"

#include <utility>

namespace zev
{
using api::Answer;

namespace
{
// It also ends the slot types: the search in ZevExistCanEquipFightSoul runs from 1 up to but not
// including this value, so types 1 to 5.
constexpr int32_t ExpSoulType = 6; // souls that only feed others

// The fight-soul cache takes the reply's list in place of its own.
void ReplaceSouls(PlayerState& state, const List<Ref<FightSoulItem>>& souls)
{
    // An update merges by id, so without the clear a soul missing from the reply would stay. With
    // souls 1 and 2 cached and only 7 in the reply, the cache must end with 7 alone.
    state.fightSoulCache->Zevclear();
    state.fightSoulCache->ZevUpdateFightSouls(souls);
}

// The ids come from the reply, and one that is not cached is harmless: removing 2 and 99 from
// souls 1 and 2 leaves soul 1.
void RemoveSouls(PlayerState& state, const List<int32_t>& ids)
{
    for (int32_t id : ids)
        state.fightSoulCache->ZevremoveFightSoul(id);
}
} // namespace

// The fold does not look at the success flag, so whatever detail and list the reply carries become
// the cached state. The caller learns of a refusal only through the flag passed to onFinished.
void ZevEquipFightSoul(ZevHttpWrapper& facade, const Text& name, int32_t pos, int32_t soulId,
                       std::function<void(bool)> onFinished, std::function<void()> onError)
{
    auto req = MakeRef<ZevEquipFightSoulReq>();
    req->wuJiang = name;
    req->pos = pos;
    req->soulId = soulId;
    // The callback is moved into the handler because the reply can arrive after this function has
    // returned and its parameters are gone. The handler works on the facade it is given as w and
    // captures no reference to the parameter.
    auto handler = FoldWhileAlive<ZevEquipFightSoulResp>(
        facade,
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevEquipFightSoulResp>& reply)
        {
            FoldDetail(FacadeState(w), reply->wuJiang, Requests::EquipFightSoul.name);
            ReplaceSouls(FacadeState(w), reply->soulItems);
            // Answering comes last so that a window which rereads the cache inside its callback
            // already sees the new detail and souls.
            Answer(onFinished, reply->success);
        });
    facade.ZevHttpRequest<ZevEquipFightSoulReq, ZevEquipFightSoulResp>(Requests::EquipFightSoul, std::move(req),
                                                                       std::move(handler), std::move(onError));
}

void ZevUnloadFightSoul(ZevHttpWrapper& facade, const Text& name, int32_t pos, std::function<void(bool)> onFinished,
                        std::function<void()> onError)
{
    auto req = MakeRef<ZevUnloadFightSoulReq>();
    req->wuJiang = name;
    req->pos = pos;
    // Unloading shares the reply type of equipping, so this too carries the whole soul list and
    // replaces the cache rather than merging into it.
    auto handler = FoldWhileAlive<ZevEquipFightSoulResp>(
        facade,
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevEquipFightSoulResp>& reply)
        {
            if (reply->success)
            {
                FoldDetail(FacadeState(w), reply->wuJiang, Requests::UnloadFightSoul.name);
                ReplaceSouls(FacadeState(w), reply->soulItems);
            }
            // Outside the success branch, so a refusal still reaches the caller, with the cache as
            // it was before.
            Answer(onFinished, reply->success);
        });
    facade.ZevHttpRequest<ZevUnloadFightSoulReq, ZevEquipFightSoulResp>(Requests::UnloadFightSoul, std::move(req),
                                                                        std::move(handler), std::move(onError));
}

void ZevautoEatFightSoulExp(ZevHttpWrapper& facade, const Text& name, int32_t pos,
                            std::function<void(bool, bool, const List<Ref<FightSoulItem>>&)> onFinished,
                            std::function<void()> onError)
{
    auto req = MakeRef<ZevAutoEatFightSoulExpReq>();
    req->wuJiang = name;
    req->pos = pos;
    auto handler = FoldWhileAlive<ZevAutoEatFightSoulExpResp>(
        facade,
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevAutoEatFightSoulExpResp>& reply)
        {
            if (reply->success)
            {
                FoldDetail(FacadeState(w), reply->wuJiang, Requests::AutoEatFightSoulExp.name);
                // The reply lists only the souls that changed, so they are merged one at a time
                // and the others stay. With 1 and 2 cached at level 1, a reply of 2 at level 5 and
                // a new 9 gives 1, 2 and 9, with 2 now at level 5.
                for (const auto& soul : reply->items)
                    FacadeState(w).fightSoulCache->ZevUpdateFightSoul(soul);
            }
            Answer(onFinished, reply->success, reply->isLevelup, reply->items);
        });
    facade.ZevHttpRequest<ZevAutoEatFightSoulExpReq, ZevAutoEatFightSoulExpResp>(
        Requests::AutoEatFightSoulExp, std::move(req), std::move(handler), std::move(onError));
}

void ZeveatFightSoulExp(ZevHttpWrapper& facade, const Text& name, int32_t pos, int32_t star,
                        std::function<void(bool, bool, const Ref<FightSoulItem>&)> onFinished,
                        std::function<void()> onError)
{
    auto req = MakeRef<ZevEatFightSoulExpReq>();
    req->wuJiang = name;
    req->pos = pos;
    req->star = star;
    auto handler = FoldWhileAlive<ZevEatFightSoulExpResp>(
        facade,
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevEatFightSoulExpResp>& reply)
        {
            if (reply->success)
            {
                FoldDetail(FacadeState(w), reply->wuJiang, Requests::EatFightSoulExp.name);
                FacadeState(w).fightSoulCache->ZevUpdateFightSoul(reply->item);
            }
            // The soul is passed on as it came even when the request was refused, so a caller
            // should look at the first flag before reading it.
            Answer(onFinished, reply->success, reply->isLevelup, reply->item);
        });
    facade.ZevHttpRequest<ZevEatFightSoulExpReq, ZevEatFightSoulExpResp>(Requests::EatFightSoulExp, std::move(req),
                                                                         std::move(handler), std::move(onError));
}

void ZeveatFightSoul(ZevHttpWrapper& facade, const Text& name, int32_t pos, const List<int32_t>& eatSoulIds,
                     std::function<void(bool, bool)> onFinished, std::function<void()> onError)
{
    auto req = MakeRef<ZevEatFightSoulReq>();
    req->wuJiang = name;
    req->pos = pos;
    // The request then holds a real list in either case, so whatever reads it next need not deal
    // with a null one.
    req->eatSoulIds = eatSoulIds.IsNull() ? List<int32_t>::New() : eatSoulIds;
    auto handler = FoldWhileAlive<ZevEatFightSoulResp>(
        facade,
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevEatFightSoulResp>& reply)
        {
            FoldDetail(FacadeState(w), reply->wuJiang, Requests::EatFightSoul.name);
            // What leaves the cache is the reply's list of removed ids, not the ids that were
            // sent, so the server's word decides which souls are gone.
            RemoveSouls(FacadeState(w), reply->removedSoulIds);
            Answer(onFinished, reply->success, reply->isLevelup);
        });
    facade.ZevHttpRequest<ZevEatFightSoulReq, ZevEatFightSoulResp>(Requests::EatFightSoul, std::move(req),
                                                                   std::move(handler), std::move(onError));
}

void ZevequipFightSoulOne(ZevHttpWrapper& facade, const Text& name, std::function<void(bool)> onFinished,
                          std::function<void()> onError)
{
    auto req = MakeRef<ZevEquipFightSoulOneReq>();
    req->wuJiang = name;
    auto handler = FoldWhileAlive<ZevEquipFightSoulOneResp>(
        facade,
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevEquipFightSoulOneResp>& reply)
        {
            FoldDetail(FacadeState(w), reply->wuJiang, Requests::EquipFightSoulOne.name);
            // Adding must come before removing, because one id can stand in both lists and must
            // then end up absent. With 1 and 2 cached, adding 5 and 6 and removing 1 and 6 leaves
            // 2 and 5; the other order would keep 6.
            FacadeState(w).fightSoulCache->ZevUpdateFightSouls(reply->addedSoulItems);
            RemoveSouls(FacadeState(w), reply->removedSoulIds);
            Answer(onFinished, reply->success);
        });
    facade.ZevHttpRequest<ZevEquipFightSoulOneReq, ZevEquipFightSoulOneResp>(
        Requests::EquipFightSoulOne, std::move(req), std::move(handler), std::move(onError));
}

void ZevunloadFightSoulOne(ZevHttpWrapper& facade, const Text& name, std::function<void(bool)> onFinished,
                           std::function<void()> onError)
{
    auto req = MakeRef<ZevUnloadFightSoulOneReq>();
    req->wuJiang = name;
    auto handler = FoldWhileAlive<ZevUnloadFightSoulOneResp>(
        facade,
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevUnloadFightSoulOneResp>& reply)
        {
            FoldDetail(FacadeState(w), reply->wuJiang, Requests::UnloadFightSoulOne.name);
            // Merged, not replaced: souls the reply does not name stay cached, unlike after
            // ZevUnloadFightSoul, whose reply stands for the whole list.
            FacadeState(w).fightSoulCache->ZevUpdateFightSouls(reply->soulItems);
            Answer(onFinished, reply->success);
        });
    facade.ZevHttpRequest<ZevUnloadFightSoulOneReq, ZevUnloadFightSoulOneResp>(
        Requests::UnloadFightSoulOne, std::move(req), std::move(handler), std::move(onError));
}

std::vector<Ref<FightSoulItem>> ZevcheckFightSouls(ZevHttpWrapper& facade)
{
    // The sort reorders the cached list itself, which is why this lookup takes a facade that is
    // not const. Code that walks soulItems afterwards meets the new order.
    return FacadeState(facade).fightSoulCache->ZevgetFightSoulItems();
}

int32_t ZevZevFightSoulCount(const ZevHttpWrapper& facade)
{
    // This can be smaller than the length of the cached list: two feeding souls among four cached
    // give 2. Do not use it as a bound for indexing soulItems.
    return FacadeState(facade).fightSoulCache->Zevsize();
}

int32_t ZevZevFightSoulCount(const ZevHttpWrapper& facade, int32_t type, int32_t star, int32_t subType)
{
    int32_t n = 0;
    // All three values must match exactly and none acts as a wildcard. Null entries are skipped,
    // and an empty cache gives 0.
    for (const auto& soul : FacadeState(facade).fightSoulCache->soulItems)
        if (soul && soul->type == type && soul->star == star && soul->subType == subType)
            ++n;
    return n;
}

bool ZevExistCanEquipFightSoul(const ZevHttpWrapper& facade, const List<int32_t>& equipedTypes)
{
    std::vector<int32_t> free;
    // Collects the slot types nobody wears yet. A value outside 1 to 5 in the equipped list
    // matches nothing here and is ignored, so equipped 2 and 6 leaves 1, 3, 4 and 5 open.
    for (int32_t type = 1; type < ExpSoulType; ++type)
    {
        bool equipped = false;
        for (int32_t t : equipedTypes)
            equipped = equipped || t == type;
        if (!equipped)
            free.push_back(type);
    }
    // Nothing held, or every slot type worn, settles the answer without a search.
    if (FacadeState(facade).fightSoulCache->soulItems.IsNullOrEmpty() || free.empty())
        return false;
    // One match is enough. Feeding souls can never match, since their type is not among the open
    // ones, so a cache of only those gives false.
    for (const auto& soul : FacadeState(facade).fightSoulCache->soulItems)
        for (int32_t type : free)
            if (soul && soul->type == type)
                return true;
    return false;
}
} // namespace zev

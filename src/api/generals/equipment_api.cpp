// What a general carries: the equipment pieces, the mount's talents and the book techniques, each reply
// folded into the general cache and the player record before the caller sees it.

#include "api/generals/equipment_api.h"

#include "api/facade_fields.h"
#include "api/fold_steps.h"
#include "api/zev_http_wrapper.h"
#include "protocol/messages/equipment.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/horses.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/player_info.h"
#include "protocol/requests/equipment.h"
#include "protocol/requests/horses.h"

#include <utility>

namespace zev
{
using api::Answer;

namespace
{
using Action = std::function<void()>;
using Status = std::function<void(int32_t)>;
using AutoResult = std::function<void(const Ref<ZevEquipAutoLevelupResp>&)>;

// Takes the piece before the level, while ZevLevelupEquip and ZevAutoLevelupEquip take the level
// first. Both are int32_t, so the compiler accepts a swap: level 5 of piece 2 is (owner, 2, 5)
// here and (facade, owner, 5, 2, ...) there.
Ref<ZevZevEquipLevelupReq> EquipReq(const Text& owner, int32_t equipType, int32_t level)
{
    auto req = MakeRef<ZevZevEquipLevelupReq>();
    req->owner = owner;
    req->equipType = equipType;
    req->level = level;
    return req;
}

// The three automatic and all-pieces level-ups share their reply and its fold.
void SendAutoLevelup(ZevHttpWrapper& facade,
                     const RequestDescriptor<ZevZevEquipLevelupReq, ZevEquipAutoLevelupRespExt>& request,
                     Ref<ZevZevEquipLevelupReq> req, AutoResult onFinished, Action onError)
{
    // The name is copied out of the descriptor because the handler can run after this function has
    // returned, when its reference parameters may no longer be valid.
    auto handler =
        FoldWhileAlive<ZevEquipAutoLevelupRespExt>(facade,
                                                   [url = request.name, onFinished = std::move(onFinished)](
                                                       ZevHttpWrapper& w, const Ref<ZevEquipAutoLevelupRespExt>& reply)
                                                   {
                                                       // A reply without the general is logged under the
                                                       // captured name, and the player part is still
                                                       // folded.
                                                       FoldDetail(FacadeState(w), reply->wuJiang, url);
                                                       FoldPlayer(FacadeState(w), reply->playerInfo);
                                                       // Only the inner result is passed on; the caller
                                                       // reaches the general and player parts through the
                                                       // caches, which is why both are folded first.
                                                       Answer(onFinished, reply->resp);
                                                   });
    facade.ZevHttpRequest(request, std::move(req), std::move(handler), std::move(onError));
}

// Serves the breakup of one piece and of all pieces, which differ in the descriptor and in the
// fields filled. No player record is folded here: the change reaches the caches through the
// general's detail, the exclusive weapon and the materials.
void SendBreakup(ZevHttpWrapper& facade, const RequestDescriptor<ZevEquipBreakupReq, ZevEquipBreakupResp>& request,
                 Ref<ZevEquipBreakupReq> req, Status onFinished, Action onError)
{
    auto handler =
        FoldWhileAlive<ZevEquipBreakupResp>(facade,
                                            [url = request.name, onFinished = std::move(onFinished)](
                                                ZevHttpWrapper& w, const Ref<ZevEquipBreakupResp>& reply)
                                            {
                                                FoldDetail(FacadeState(w), reply->wuJiang, url);
                                                FacadeState(w).wuJCache->ZevUpdateExclusiveWeapon(reply->weapon);
                                                // A material that arrives with count 0 leaves the
                                                // inventory in this step; one with count 3 stays.
                                                FoldItems(FacadeState(w), reply->mats);
                                                Answer(onFinished, reply->status);
                                            });
    facade.ZevHttpRequest(request, std::move(req), std::move(handler), std::move(onError));
}

// Shared by the single research and by ZevBookTechResearchTen, so both fill these fields alike.
// The general's name and techType are both Text and stand side by side, so a swap would compile.
Ref<ZevBookTechResearchReq> ResearchReq(const Text& name, const Text& techType, int32_t researchType)
{
    auto req = MakeRef<ZevBookTechResearchReq>();
    req->reserarchType = researchType;
    req->techType = techType;
    req->wuJiangName = name;
    return req;
}
} // namespace

// The status goes to the caller without being examined, so the general and player parts are folded
// whatever its value is.
void ZevLevelupEquip(ZevHttpWrapper& facade, const Text& owner, int32_t level, int32_t equipType, Status onFinished,
                     Action onError)
{
    auto handler = FoldWhileAlive<ZevEquipLevelupResp>(
        facade,
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevEquipLevelupResp>& reply)
        {
            FoldDetail(FacadeState(w), reply->wuJiang, Requests::LevelupEquip.name);
            FoldPlayer(FacadeState(w), reply->playerInfo);
            Answer(onFinished, reply->status);
        });
    facade.ZevHttpRequest<ZevZevEquipLevelupReq, ZevEquipLevelupResp>(
        Requests::LevelupEquip, EquipReq(owner, equipType, level), std::move(handler), std::move(onError));
}

// Sends the same fields as ZevLevelupEquip under another descriptor, and the caller gets a result
// object instead of a status number.
void ZevAutoLevelupEquip(ZevHttpWrapper& facade, const Text& owner, int32_t level, int32_t equipType,
                         std::function<void(const Ref<ZevEquipAutoLevelupResp>&)> onFinished, Action onError)
{
    SendAutoLevelup(facade, Requests::AutoLevelupEquip, EquipReq(owner, equipType, level), std::move(onFinished),
                    std::move(onError));
}

void ZevAllLevelupEquip(ZevHttpWrapper& facade, const Text& owner,
                        std::function<void(const Ref<ZevEquipAutoLevelupResp>&)> onFinished, Action onError)
{
    // Piece and level are sent as 0, so the descriptor alone says what is asked for.
    // ZevAutoLevelupAllEquip sends identical fields; exchanging the two descriptors would compile
    // and make the other request.
    SendAutoLevelup(facade, Requests::LevelUpAllEquip, EquipReq(owner, 0, 0), std::move(onFinished),
                    std::move(onError));
}

void ZevAutoLevelupAllEquip(ZevHttpWrapper& facade, const Text& owner,
                            std::function<void(const Ref<ZevEquipAutoLevelupResp>&)> onFinished, Action onError)
{
    SendAutoLevelup(facade, Requests::AutoLevelupAllEquip, EquipReq(owner, 0, 0), std::move(onFinished),
                    std::move(onError));
}

// The piece comes before the level here, the reverse of ZevLevelupEquip, and again both are
// int32_t.
void ZevEquipBreakup(ZevHttpWrapper& facade, const Text& owner, int32_t equipType, int32_t breakLevel,
                     Status onFinished, Action onError)
{
    auto req = MakeRef<ZevEquipBreakupReq>();
    req->owner = owner;
    req->equipType = equipType;
    req->breakLevel = breakLevel;
    SendBreakup(facade, Requests::EquipBreakup, std::move(req), std::move(onFinished), std::move(onError));
}

void ZevAllEquipBreakup(ZevHttpWrapper& facade, const Text& owner, Status onFinished, Action onError)
{
    // Only the owner is filled in; equipType and breakLevel stay as the new message sets them.
    auto req = MakeRef<ZevEquipBreakupReq>();
    req->owner = owner;
    SendBreakup(facade, Requests::BreakUpAllEquip, std::move(req), std::move(onFinished), std::move(onError));
}

// Folds the detail and the player record but no inventory stacks, unlike ZevBookTechResearchTen.
// The caller gets the whole reply, by then already folded, so it has no need to merge the parts
// again.
void ZevBookTechResearch(ZevHttpWrapper& facade, const Text& name, const Text& techType, int32_t researchType,
                         std::function<void(const Ref<ZevBookTechResearchResp>&)> onFinished, Action onError)
{
    auto handler = FoldWhileAlive<ZevBookTechResearchResp>(
        facade,
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevBookTechResearchResp>& reply)
        {
            FoldDetail(FacadeState(w), reply->wuJiang, Requests::BookTechResearch.name);
            FoldPlayer(FacadeState(w), reply->playerInfo);
            Answer(onFinished, reply);
        });
    facade.ZevHttpRequest<ZevBookTechResearchReq, ZevBookTechResearchResp>(
        Requests::BookTechResearch, ResearchReq(name, techType, researchType), std::move(handler), std::move(onError));
}

// Makes one request whatever the count: with count 10, a single message carries the research
// fields once and the number 10 beside them, and a single reply brings the list of results. The
// count is sent as given, with no range check here.
void ZevBookTechResearchTen(ZevHttpWrapper& facade, const Text& name, const Text& techType, int32_t researchType,
                            int32_t count, std::function<void(const List<Ref<ZevBookTechResearchResult>>&)> onFinished,
                            Action onError)
{
    auto req = MakeRef<ZevBookTechResearchTenReq>();
    req->req = ResearchReq(name, techType, researchType);
    req->count = count;
    auto handler = FoldWhileAlive<ZevBookTechResearchTenResp>(
        facade,
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevBookTechResearchTenResp>& reply)
        {
            FoldDetail(FacadeState(w), reply->wuJiang, Requests::BookTechResearchTen.name);
            FoldPlayer(FacadeState(w), reply->playerInfo);
            FoldItems(FacadeState(w), reply->packageItems);
            // Just the results are handed over, so the items have to be in the inventory by now
            // for a caller that shows both.
            Answer(onFinished, reply->results);
        });
    facade.ZevHttpRequest<ZevBookTechResearchTenReq, ZevBookTechResearchTenResp>(
        Requests::BookTechResearchTen, std::move(req), std::move(handler), std::move(onError));
}

// ZevBookTechIntensifyRes is the request here and ZevBookTechIntensifyResp the reply; the two
// names differ by one letter, and the template arguments below take the request first.
void ZevBookBreakUp(ZevHttpWrapper& facade, const Text& name, const Text& bookType, int32_t level,
                    std::function<void(const Ref<ZevBookTechIntensifyResp>&)> onFinished, Action onError)
{
    auto req = MakeRef<ZevBookTechIntensifyRes>();
    req->level = level;
    req->bookType = bookType;
    req->wujiangName = name;
    auto handler = FoldWhileAlive<ZevBookTechIntensifyResp>(
        facade,
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevBookTechIntensifyResp>& reply)
        {
            FoldDetail(FacadeState(w), reply->wuJiang, Requests::BookTechIntensify.name);
            FoldPlayer(FacadeState(w), reply->playerInfo);
            FoldItems(FacadeState(w), reply->packageItems);
            Answer(onFinished, reply);
        });
    facade.ZevHttpRequest<ZevBookTechIntensifyRes, ZevBookTechIntensifyResp>(
        Requests::BookTechIntensify, std::move(req), std::move(handler), std::move(onError));
}

// Changes the player record and the inventory but leaves the general's cached detail alone. The
// detail is merged only by ZevSureGetHorseTalent, so until then a caller finds the refresh outcome
// in the reply it is given, not in the cache.
void ZevRefreshHorseTalent(ZevHttpWrapper& facade, const Text& name, const List<int32_t>& lockTalentIds,
                           int32_t refreshCount, std::function<void(const Ref<ZevHorseTalentRefreshResp>&)> onFinished,
                           Action onError)
{
    auto req = MakeRef<ZevHorseTalentRefreshReq>();
    req->wuJiang = name;
    req->lockTalentIds = lockTalentIds;
    req->refreshCount = refreshCount;
    auto handler = FoldWhileAlive<ZevHorseTalentRefreshResp>(
        facade,
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevHorseTalentRefreshResp>& reply)
        {
            FoldPlayer(FacadeState(w), reply->playerInfo);
            FoldItems(FacadeState(w), reply->packageItems);
            Answer(onFinished, reply);
        });
    facade.ZevHttpRequest<ZevHorseTalentRefreshReq, ZevHorseTalentRefreshResp>(
        Requests::RefreshHorseTalent, std::move(req), std::move(handler), std::move(onError));
}

// Takes the result id before the general's name, unlike the other calls for a general, which start
// with the name. Only the detail is folded; the player record and the inventory stay as the
// refresh left them.
void ZevSureGetHorseTalent(ZevHttpWrapper& facade, int32_t talentResultId, const Text& name,
                           std::function<void(const Ref<ZevHorseTalentRefreshSureResp>&)> onFinished, Action onError)
{
    auto req = MakeRef<ZevHorseTalentRefreshSureReq>();
    req->talentResultId = talentResultId;
    req->wuJiang = name;
    auto handler = FoldWhileAlive<ZevHorseTalentRefreshSureResp>(
        facade,
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevHorseTalentRefreshSureResp>& reply)
        {
            FoldDetail(FacadeState(w), reply->wuJiang, Requests::SureTalent.name);
            Answer(onFinished, reply);
        });
    facade.ZevHttpRequest<ZevHorseTalentRefreshSureReq, ZevHorseTalentRefreshSureResp>(
        Requests::SureTalent, std::move(req), std::move(handler), std::move(onError));
}

// Names no general in its request and folds no detail, so no cached general changes through this
// call. It goes out under the SureGiftHorse descriptor.
void ZevGetCustomHorseTalent(ZevHttpWrapper& facade, const Text& horseCustomBoxId,
                             std::function<void(const Ref<ZevHorseTalentCustomGetResp>&)> onFinished, Action onError)
{
    auto req = MakeRef<ZevHorseTalentCustomGetReq>();
    req->horseCustomBoxId = horseCustomBoxId;
    auto handler = FoldWhileAlive<ZevHorseTalentCustomGetResp>(
        facade,
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevHorseTalentCustomGetResp>& reply)
        {
            FoldPlayer(FacadeState(w), reply->playerInfo);
            FoldItems(FacadeState(w), reply->packageItems);
            Answer(onFinished, reply);
        });
    facade.ZevHttpRequest<ZevHorseTalentCustomGetReq, ZevHorseTalentCustomGetResp>(
        Requests::SureGiftHorse, std::move(req), std::move(handler), std::move(onError));
}

// Folds nothing: the horse part of the reply goes straight to the caller, and a caller that wants
// it kept has to store it. The guard still matters, because it keeps onFinished from being called
// once the facade is gone.
void ZevUpdateHorses(ZevHttpWrapper& facade, std::function<void(const Ref<ZevInitHorseResp>&)> onFinished,
                     Action onError)
{
    auto handler = FoldWhileAlive<UpdatelHorsesResp>(
        facade, [onFinished = std::move(onFinished)](ZevHttpWrapper&, const Ref<UpdatelHorsesResp>& reply)
        { Answer(onFinished, reply->horse); });
    auto req = MakeRef<ServerAccept>();
    req->accStr = Text("");
    facade.ZevHttpRequest<ServerAccept, UpdatelHorsesResp>(Requests::UpdateHorses, std::move(req), std::move(handler),
                                                           std::move(onError));
}
} // namespace zev

// What a general carries: the equipment pieces, the mount's talents and the book techniques, each reply
// folded into the general cache and the player record before the caller sees it.

#include "api/develop_folds.h"
#include "protocol/messages/equipment.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/horses.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/player_info.h"

#include <utility>

namespace zev
{
using namespace develop;

namespace
{
using Action = ZevHttpWrapper::Action;
using AutoResult = std::function<void(const Ref<ZevEquipAutoLevelupResp>&)>;

Ref<ZevZevEquipLevelupReq> EquipReq(const Text& owner, int32_t equipType, int32_t level)
{
    auto req = MakeRef<ZevZevEquipLevelupReq>();
    req->owner = owner;
    req->equipType = equipType;
    req->level = level;
    return req;
}

// The three automatic and all-pieces level-ups share their reply and its fold.
void SendAutoLevelup(ZevHttpWrapper& facade, const char* url, Ref<ZevZevEquipLevelupReq> req, AutoResult onFinished,
                     Action onError)
{
    auto handler = Folding<ZevEquipAutoLevelupRespExt>(
        facade,
        [url, onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevEquipAutoLevelupRespExt>& reply)
        {
            MergeDetail(w.state, reply->wuJiang, url);
            CopyPlayer(w.state, reply->playerInfo);
            Answer(onFinished, reply->resp);
        });
    facade.ZevHttpRequest<ZevZevEquipLevelupReq, ZevEquipAutoLevelupRespExt>(
        Text(url), std::move(req), std::move(handler), std::move(onError), true, true, true, false);
}

void SendBreakup(ZevHttpWrapper& facade, const char* url, Ref<ZevEquipBreakupReq> req,
                 ZevHttpWrapper::StatusAction onFinished, Action onError)
{
    auto handler = Folding<ZevEquipBreakupResp>(
        facade,
        [url, onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevEquipBreakupResp>& reply)
        {
            MergeDetail(w.state, reply->wuJiang, url);
            w.state.wuJCache->ZevUpdateExclusiveWeapon(reply->weapon);
            MergeItems(w.state, reply->mats);
            Answer(onFinished, reply->status);
        });
    facade.ZevHttpRequest<ZevEquipBreakupReq, ZevEquipBreakupResp>(Text(url), std::move(req), std::move(handler),
                                                                   std::move(onError), true, true, true, true);
}

Ref<ZevBookTechResearchReq> ResearchReq(const Text& name, const Text& techType, int32_t researchType)
{
    auto req = MakeRef<ZevBookTechResearchReq>();
    req->reserarchType = researchType;
    req->techType = techType;
    req->wuJiangName = name;
    return req;
}
} // namespace

void ZevHttpWrapper::ZevLevelupEquip(const Text& owner, int32_t level, int32_t equipType, StatusAction onFinished,
                                     Action onError)
{
    auto handler = Folding<ZevEquipLevelupResp>(
        *this,
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevEquipLevelupResp>& reply)
        {
            MergeDetail(w.state, reply->wuJiang, "LevelupEquip");
            CopyPlayer(w.state, reply->playerInfo);
            Answer(onFinished, reply->status);
        });
    ZevHttpRequest<ZevZevEquipLevelupReq, ZevEquipLevelupResp>("LevelupEquip", EquipReq(owner, equipType, level),
                                                               std::move(handler), std::move(onError), true, true, true,
                                                               false);
}

void ZevHttpWrapper::ZevAutoLevelupEquip(const Text& owner, int32_t level, int32_t equipType,
                                         std::function<void(const Ref<ZevEquipAutoLevelupResp>&)> onFinished,
                                         Action onError)
{
    SendAutoLevelup(*this, "AutoLevelupEquip", EquipReq(owner, equipType, level), std::move(onFinished),
                    std::move(onError));
}

void ZevHttpWrapper::ZevAllLevelupEquip(const Text& owner,
                                        std::function<void(const Ref<ZevEquipAutoLevelupResp>&)> onFinished,
                                        Action onError)
{
    SendAutoLevelup(*this, "LevelUpAllEquip", EquipReq(owner, 0, 0), std::move(onFinished), std::move(onError));
}

void ZevHttpWrapper::ZevAutoLevelupAllEquip(const Text& owner,
                                            std::function<void(const Ref<ZevEquipAutoLevelupResp>&)> onFinished,
                                            Action onError)
{
    SendAutoLevelup(*this, "AutoLevelupAllEquip", EquipReq(owner, 0, 0), std::move(onFinished), std::move(onError));
}

void ZevHttpWrapper::ZevEquipBreakup(const Text& owner, int32_t equipType, int32_t breakLevel, StatusAction onFinished,
                                     Action onError)
{
    auto req = MakeRef<ZevEquipBreakupReq>();
    req->owner = owner;
    req->equipType = equipType;
    req->breakLevel = breakLevel;
    SendBreakup(*this, "EquipBreakup", std::move(req), std::move(onFinished), std::move(onError));
}

void ZevHttpWrapper::ZevAllEquipBreakup(const Text& owner, StatusAction onFinished, Action onError)
{
    auto req = MakeRef<ZevEquipBreakupReq>();
    req->owner = owner;
    SendBreakup(*this, "BreakUpAllEquip", std::move(req), std::move(onFinished), std::move(onError));
}

void ZevHttpWrapper::ZevBookTechResearch(const Text& name, const Text& techType, int32_t researchType,
                                         std::function<void(const Ref<ZevBookTechResearchResp>&)> onFinished,
                                         Action onError)
{
    auto handler = Folding<ZevBookTechResearchResp>(
        *this,
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevBookTechResearchResp>& reply)
        {
            MergeDetail(w.state, reply->wuJiang, "BookTechResearch");
            CopyPlayer(w.state, reply->playerInfo);
            Answer(onFinished, reply);
        });
    ZevHttpRequest<ZevBookTechResearchReq, ZevBookTechResearchResp>(
        "BookTechResearch", ResearchReq(name, techType, researchType), std::move(handler), std::move(onError), true,
        true, true, true);
}

void ZevHttpWrapper::ZevBookTechResearchTen(const Text& name, const Text& techType, int32_t researchType, int32_t count,
                                            std::function<void(const List<Ref<ZevBookTechResearchResult>>&)> onFinished,
                                            Action onError)
{
    auto req = MakeRef<ZevBookTechResearchTenReq>();
    req->req = ResearchReq(name, techType, researchType);
    req->count = count;
    auto handler = Folding<ZevBookTechResearchTenResp>(
        *this,
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevBookTechResearchTenResp>& reply)
        {
            MergeDetail(w.state, reply->wuJiang, "BookTechResearchTen");
            CopyPlayer(w.state, reply->playerInfo);
            MergeItems(w.state, reply->packageItems);
            Answer(onFinished, reply->results);
        });
    ZevHttpRequest<ZevBookTechResearchTenReq, ZevBookTechResearchTenResp>(
        "BookTechResearchTen", std::move(req), std::move(handler), std::move(onError), true, true, true, true);
}

void ZevHttpWrapper::ZevBookBreakUp(const Text& name, const Text& bookType, int32_t level,
                                    std::function<void(const Ref<ZevBookTechIntensifyResp>&)> onFinished,
                                    Action onError)
{
    auto req = MakeRef<ZevBookTechIntensifyRes>();
    req->level = level;
    req->bookType = bookType;
    req->wujiangName = name;
    auto handler = Folding<ZevBookTechIntensifyResp>(
        *this,
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevBookTechIntensifyResp>& reply)
        {
            MergeDetail(w.state, reply->wuJiang, "BookTechIntensify");
            CopyPlayer(w.state, reply->playerInfo);
            MergeItems(w.state, reply->packageItems);
            Answer(onFinished, reply);
        });
    ZevHttpRequest<ZevBookTechIntensifyRes, ZevBookTechIntensifyResp>(
        "BookTechIntensify", std::move(req), std::move(handler), std::move(onError), true, true, true, true);
}

void ZevHttpWrapper::ZevRefreshHorseTalent(const Text& name, const List<int32_t>& lockTalentIds, int32_t refreshCount,
                                           std::function<void(const Ref<ZevHorseTalentRefreshResp>&)> onFinished,
                                           Action onError)
{
    auto req = MakeRef<ZevHorseTalentRefreshReq>();
    req->wuJiang = name;
    req->lockTalentIds = lockTalentIds;
    req->refreshCount = refreshCount;
    auto handler = Folding<ZevHorseTalentRefreshResp>(
        *this,
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevHorseTalentRefreshResp>& reply)
        {
            CopyPlayer(w.state, reply->playerInfo);
            MergeItems(w.state, reply->packageItems);
            Answer(onFinished, reply);
        });
    ZevHttpRequest<ZevHorseTalentRefreshReq, ZevHorseTalentRefreshResp>(
        "refreshHorseTalent", std::move(req), std::move(handler), std::move(onError), true, true, true, true);
}

void ZevHttpWrapper::ZevSureGetHorseTalent(int32_t talentResultId, const Text& name,
                                           std::function<void(const Ref<ZevHorseTalentRefreshSureResp>&)> onFinished,
                                           Action onError)
{
    auto req = MakeRef<ZevHorseTalentRefreshSureReq>();
    req->talentResultId = talentResultId;
    req->wuJiang = name;
    auto handler = Folding<ZevHorseTalentRefreshSureResp>(
        *this,
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevHorseTalentRefreshSureResp>& reply)
        {
            MergeDetail(w.state, reply->wuJiang, "sureTalent");
            Answer(onFinished, reply);
        });
    ZevHttpRequest<ZevHorseTalentRefreshSureReq, ZevHorseTalentRefreshSureResp>(
        "sureTalent", std::move(req), std::move(handler), std::move(onError), true, true, true, true);
}

void ZevHttpWrapper::ZevGetCustomHorseTalent(const Text& horseCustomBoxId,
                                             std::function<void(const Ref<ZevHorseTalentCustomGetResp>&)> onFinished,
                                             Action onError)
{
    auto req = MakeRef<ZevHorseTalentCustomGetReq>();
    req->horseCustomBoxId = horseCustomBoxId;
    auto handler = Folding<ZevHorseTalentCustomGetResp>(
        *this,
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevHorseTalentCustomGetResp>& reply)
        {
            CopyPlayer(w.state, reply->playerInfo);
            MergeItems(w.state, reply->packageItems);
            Answer(onFinished, reply);
        });
    ZevHttpRequest<ZevHorseTalentCustomGetReq, ZevHorseTalentCustomGetResp>(
        "sureGiftHorse", std::move(req), std::move(handler), std::move(onError), true, true, true, true);
}

void ZevHttpWrapper::ZevUpdateHorses(std::function<void(const Ref<ZevInitHorseResp>&)> onFinished, Action onError)
{
    auto handler = Folding<UpdatelHorsesResp>(
        *this, [onFinished = std::move(onFinished)](ZevHttpWrapper&, const Ref<UpdatelHorsesResp>& reply)
        { Answer(onFinished, reply->horse); });
    auto req = MakeRef<ServerAccept>();
    req->accStr = Text("");
    ZevHttpRequest<ServerAccept, UpdatelHorsesResp>("UpdateHorses", std::move(req), std::move(handler),
                                                    std::move(onError), true, true, true, true);
}
} // namespace zev

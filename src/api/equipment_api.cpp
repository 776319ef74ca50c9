// What a general carries: the equipment pieces, the mount's talents and the book techniques, each reply
// folded into the general cache and the player record before the caller sees it.

#include "api/fold_steps.h"
#include "protocol/messages/equipment.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/horses.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/player_info.h"

#include <utility>

namespace zev
{
using api::Answer;

namespace
{
using Action = ZevHttpWrapper::Action;
using AutoResult = std::function<void(const Ref<ZevEquipAutoLevelupResp>&)>;

// The type comes before the level here, while the public methods take the level first. Both are
// int32_t, so swapped arguments would compile without a word.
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
    // The handler keeps url as a bare pointer until the reply comes, so it must point to text that
    // lives that long. The callers pass string literals, which do.
    auto handler = FoldWhileAlive<ZevEquipAutoLevelupRespExt>(
        facade,
        [url, onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevEquipAutoLevelupRespExt>& reply)
        {
            // The general and the player record are folded before the caller is answered, so a
            // callback that reads the caches finds the new values.
            FoldDetail(w.state, reply->wuJiang, url);
            FoldPlayer(w.state, reply->playerInfo);
            Answer(onFinished, reply->resp);
        });
    // Replay is off because a level-up changes the player's state: if only the reply were lost,
    // sending the request again could carry it out a second time.
    facade.ZevHttpRequest<ZevZevEquipLevelupReq, ZevEquipAutoLevelupRespExt>(
        Text(url), std::move(req), std::move(handler), std::move(onError), RequestFlags{.retry = false});
}

// Shared by the breakup of one piece and of all pieces. Only the url and the filled fields of the
// request differ; the reply and its fold are the same. As in the level-ups, url must outlive the
// reply.
void SendBreakup(ZevHttpWrapper& facade, const char* url, Ref<ZevEquipBreakupReq> req,
                 ZevHttpWrapper::StatusAction onFinished, Action onError)
{
    auto handler = FoldWhileAlive<ZevEquipBreakupResp>(
        facade,
        [url, onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevEquipBreakupResp>& reply)
        {
            FoldDetail(w.state, reply->wuJiang, url);
            // The reply carries the exclusive weapon beside the general, so it is merged by a step
            // of its own. No player record is folded here, unlike in the level-ups.
            w.state.wuJCache->ZevUpdateExclusiveWeapon(reply->weapon);
            FoldItems(w.state, reply->mats);
            // The folds above run whatever the status is; judging it is left to the caller.
            Answer(onFinished, reply->status);
        });
    // Replayed, unlike the generals' breakups and the equipment's level-ups: kept as the server expects.
    facade.ZevHttpRequest<ZevEquipBreakupReq, ZevEquipBreakupResp>(Text(url), std::move(req), std::move(handler),
                                                                   std::move(onError));
}

// Used by the single research as its whole message and by the ten-fold one as the inner part of a
// larger message, so a field added here reaches both requests.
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
    auto handler = FoldWhileAlive<ZevEquipLevelupResp>(
        *this,
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevEquipLevelupResp>& reply)
        {
            // The folds do not wait for a good status, unlike the rename's: the general and the
            // player record are taken from the reply first, then the status is passed on as it
            // came.
            FoldDetail(w.state, reply->wuJiang, "LevelupEquip");
            FoldPlayer(w.state, reply->playerInfo);
            Answer(onFinished, reply->status);
        });
    // The arguments change order here: this method takes level, then equipType, but EquipReq wants
    // the type first. For level 20 of type 3 the call is EquipReq(owner, 3, 20).
    ZevHttpRequest<ZevZevEquipLevelupReq, ZevEquipLevelupResp>("LevelupEquip", EquipReq(owner, equipType, level),
                                                               std::move(handler), std::move(onError),
                                                               RequestFlags{.retry = false});
}

void ZevHttpWrapper::ZevAutoLevelupEquip(const Text& owner, int32_t level, int32_t equipType,
                                         std::function<void(const Ref<ZevEquipAutoLevelupResp>&)> onFinished,
                                         Action onError)
{
    // Same change of order as in ZevLevelupEquip: the type goes before the level.
    SendAutoLevelup(*this, "AutoLevelupEquip", EquipReq(owner, equipType, level), std::move(onFinished),
                    std::move(onError));
}

void ZevHttpWrapper::ZevAllLevelupEquip(const Text& owner,
                                        std::function<void(const Ref<ZevEquipAutoLevelupResp>&)> onFinished,
                                        Action onError)
{
    // No single piece is meant, so type and level are both sent as 0 and the owner alone tells
    // whose equipment it is.
    SendAutoLevelup(*this, "LevelUpAllEquip", EquipReq(owner, 0, 0), std::move(onFinished), std::move(onError));
}

void ZevHttpWrapper::ZevAutoLevelupAllEquip(const Text& owner,
                                            std::function<void(const Ref<ZevEquipAutoLevelupResp>&)> onFinished,
                                            Action onError)
{
    // The message is the same as that of ZevAllLevelupEquip, so the url is all that tells the two
    // operations apart; mixing up the two names would go unnoticed here.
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
    // equipType and breakLevel keep the defaults of the message, since the request covers the
    // general's whole equipment.
    auto req = MakeRef<ZevEquipBreakupReq>();
    req->owner = owner;
    SendBreakup(*this, "BreakUpAllEquip", std::move(req), std::move(onFinished), std::move(onError));
}

void ZevHttpWrapper::ZevBookTechResearch(const Text& name, const Text& techType, int32_t researchType,
                                         std::function<void(const Ref<ZevBookTechResearchResp>&)> onFinished,
                                         Action onError)
{
    auto handler = FoldWhileAlive<ZevBookTechResearchResp>(
        *this,
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevBookTechResearchResp>& reply)
        {
            FoldDetail(w.state, reply->wuJiang, "BookTechResearch");
            FoldPlayer(w.state, reply->playerInfo);
            // The caller gets the whole reply and not just a status, so it can read the outcome of
            // the research from it.
            Answer(onFinished, reply);
        });
    // No flags are passed, so the default ones apply and the request may be replayed, as with the
    // breakups and unlike the level-ups.
    ZevHttpRequest<ZevBookTechResearchReq, ZevBookTechResearchResp>(
        "BookTechResearch", ResearchReq(name, techType, researchType), std::move(handler), std::move(onError));
}

void ZevHttpWrapper::ZevBookTechResearchTen(const Text& name, const Text& techType, int32_t researchType, int32_t count,
                                            std::function<void(const List<Ref<ZevBookTechResearchResult>>&)> onFinished,
                                            Action onError)
{
    auto req = MakeRef<ZevBookTechResearchTenReq>();
    // The message wraps a single research and puts the count beside it. Nothing here ties the
    // count to ten: a caller passing 5 sends 5.
    req->req = ResearchReq(name, techType, researchType);
    req->count = count;
    auto handler = FoldWhileAlive<ZevBookTechResearchTenResp>(
        *this,
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevBookTechResearchTenResp>& reply)
        {
            FoldDetail(w.state, reply->wuJiang, "BookTechResearchTen");
            FoldPlayer(w.state, reply->playerInfo);
            // Items are folded here but not in the single research, so the two handlers are not
            // interchangeable.
            FoldItems(w.state, reply->packageItems);
            // Only the list of results is passed on; the general, the player and the items reach
            // the caller through the caches.
            Answer(onFinished, reply->results);
        });
    ZevHttpRequest<ZevBookTechResearchTenReq, ZevBookTechResearchTenResp>("BookTechResearchTen", std::move(req),
                                                                          std::move(handler), std::move(onError));
}

void ZevHttpWrapper::ZevBookBreakUp(const Text& name, const Text& bookType, int32_t level,
                                    std::function<void(const Ref<ZevBookTechIntensifyResp>&)> onFinished,
                                    Action onError)
{
    // Despite its ending, ZevBookTechIntensifyRes is the request, and ZevBookTechIntensifyResp is
    // the reply. The server knows the operation as "BookTechIntensify", which is also the name
    // given to FoldDetail, so look for that and not for the method's name.
    auto req = MakeRef<ZevBookTechIntensifyRes>();
    req->level = level;
    req->bookType = bookType;
    req->wujiangName = name;
    auto handler = FoldWhileAlive<ZevBookTechIntensifyResp>(
        *this,
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevBookTechIntensifyResp>& reply)
        {
            FoldDetail(w.state, reply->wuJiang, "BookTechIntensify");
            FoldPlayer(w.state, reply->playerInfo);
            FoldItems(w.state, reply->packageItems);
            Answer(onFinished, reply);
        });
    ZevHttpRequest<ZevBookTechIntensifyRes, ZevBookTechIntensifyResp>("BookTechIntensify", std::move(req),
                                                                      std::move(handler), std::move(onError));
}

void ZevHttpWrapper::ZevRefreshHorseTalent(const Text& name, const List<int32_t>& lockTalentIds, int32_t refreshCount,
                                           std::function<void(const Ref<ZevHorseTalentRefreshResp>&)> onFinished,
                                           Action onError)
{
    // The locked ids and the count are sent as the caller gives them, with no check against the
    // general's present talents.
    auto req = MakeRef<ZevHorseTalentRefreshReq>();
    req->wuJiang = name;
    req->lockTalentIds = lockTalentIds;
    req->refreshCount = refreshCount;
    auto handler = FoldWhileAlive<ZevHorseTalentRefreshResp>(
        *this,
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevHorseTalentRefreshResp>& reply)
        {
            // Only the player and the items are folded. The general's cached detail stays as it
            // was, and the refresh result reaches the caller through the reply alone. Of this
            // method and ZevSureGetHorseTalent, it is the latter that updates the general.
            FoldPlayer(w.state, reply->playerInfo);
            FoldItems(w.state, reply->packageItems);
            Answer(onFinished, reply);
        });
    ZevHttpRequest<ZevHorseTalentRefreshReq, ZevHorseTalentRefreshResp>("refreshHorseTalent", std::move(req),
                                                                        std::move(handler), std::move(onError));
}

void ZevHttpWrapper::ZevSureGetHorseTalent(int32_t talentResultId, const Text& name,
                                           std::function<void(const Ref<ZevHorseTalentRefreshSureResp>&)> onFinished,
                                           Action onError)
{
    auto req = MakeRef<ZevHorseTalentRefreshSureReq>();
    req->talentResultId = talentResultId;
    req->wuJiang = name;
    auto handler = FoldWhileAlive<ZevHorseTalentRefreshSureResp>(
        *this,
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevHorseTalentRefreshSureResp>& reply)
        {
            // Here the general's detail is folded, and neither the player nor the items are. The
            // name passed along is that of the request, "sureTalent", and not of the method.
            FoldDetail(w.state, reply->wuJiang, "sureTalent");
            Answer(onFinished, reply);
        });
    ZevHttpRequest<ZevHorseTalentRefreshSureReq, ZevHorseTalentRefreshSureResp>("sureTalent", std::move(req),
                                                                                std::move(handler), std::move(onError));
}

void ZevHttpWrapper::ZevGetCustomHorseTalent(const Text& horseCustomBoxId,
                                             std::function<void(const Ref<ZevHorseTalentCustomGetResp>&)> onFinished,
                                             Action onError)
{
    auto req = MakeRef<ZevHorseTalentCustomGetReq>();
    req->horseCustomBoxId = horseCustomBoxId;
    auto handler = FoldWhileAlive<ZevHorseTalentCustomGetResp>(
        *this,
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevHorseTalentCustomGetResp>& reply)
        {
            // No general takes part in this request, so only the player record and the items are
            // brought up to date before the caller is answered.
            FoldPlayer(w.state, reply->playerInfo);
            FoldItems(w.state, reply->packageItems);
            Answer(onFinished, reply);
        });
    ZevHttpRequest<ZevHorseTalentCustomGetReq, ZevHorseTalentCustomGetResp>("sureGiftHorse", std::move(req),
                                                                            std::move(handler), std::move(onError));
}

void ZevHttpWrapper::ZevUpdateHorses(std::function<void(const Ref<ZevInitHorseResp>&)> onFinished, Action onError)
{
    // Nothing is folded, so the facade argument stays unnamed: a caller that wants the horses
    // cached must do it itself. The wrapper is still needed, as it keeps the callback from running
    // once the facade is gone.
    auto handler = FoldWhileAlive<UpdatelHorsesResp>(
        *this, [onFinished = std::move(onFinished)](ZevHttpWrapper&, const Ref<UpdatelHorsesResp>& reply)
        { Answer(onFinished, reply->horse); });
    // The request has no parameters of its own, so the general-purpose ServerAccept serves as its
    // message.
    auto req = MakeRef<ServerAccept>();
    req->accStr = Text("");
    ZevHttpRequest<ServerAccept, UpdatelHorsesResp>("UpdateHorses", std::move(req), std::move(handler),
                                                    std::move(onError));
}
} // namespace zev

/*
 * Gives scripts the members for battle modes, rankings, formations and related features, and
 * registers the formation records those members return. A constant table links each script name to
 * an adapter function, and an accessor returns it as a span. Local functions stand between adapter
 * and facade where a request must be assembled from script arguments, a 64-bit number must cross
 * intact, or an overload must be chosen. Bad input is rejected while the request is still being
 * built, before the facade is called. The record classes are registered separately, during static
 * initialisation, so that scripts can read the fields of a formation reply.
 */
#include "api/city/inventory_api.h"
#include "api/formation_records.h"
#include "api/generals/equipment_api.h"
#include "api/generals/formation_api.h"
#include "api/generals/generals_api.h"
#include "api/generals/recruit_api.h"
#include "api/modes/boss_modes_api.h"
#include "api/modes/campaign_api.h"
#include "api/modes/guoguan_api.h"
#include "api/modes/king_api.h"
#include "api/modes/pvp_api.h"
#include "api/modes/side_campaign_api.h"
#include "api/modes/stage_modes_api.h"
#include "api/modes/tower_api.h"
#include "api/social/mail_chat_api.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/campaign.h"
#include "protocol/messages/carnival.h"
#include "protocol/messages/challenge.h"
#include "protocol/messages/chat.h"
#include "protocol/messages/equipment.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/legion_war.h"
#include "protocol/messages/ranking.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/tower.h"
#include "protocol/messages/wujiang.h"
#include "scripting/script_wrapper_adapter.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace zev::Client::Library
{
namespace
{
using wrappers::Lookup;
using wrappers::Reading;
using wrappers::Shape;
using wrappers::Wrap;
using wrappers::WrapCallbacksAt;
using W = ZevHttpWrapper;
using Action = W::Action;
// Short form for a success callback: it receives the reply as a shared Ref, not as a copy of the
// message.
template <class T> using Reply = std::function<void(const Ref<T>&)>;

// The adapter takes a 64-bit parameter as a 32-bit one; these hurts are the script's full 64-bit numbers, and
// `long long` is a parameter type the adapter leaves alone.
using Wide = long long;
// On platforms where int64_t is `long`, `long long` is a distinct type of the same width. The
// check guarantees that the casts back to int64_t further down lose no bits.
static_assert(sizeof(Wide) == sizeof(int64_t));

// Messages built from the script's arguments.

Ref<KillWuJiangItem> CreateKillWuJiangItem(const W&, const Text& wuJiang, int32_t killCount)
{
    // Makes the record a script needs for a kill list, as in a:baZhenTuBattleEnd(1, 1, false,
    // {a:createKillWuJiangItem('guanyu', 3)}, ok, err). Nothing is sent or stored on the facade
    // here.
    auto item = MakeRef<KillWuJiangItem>();
    item->wuJiang = wuJiang;
    item->killCount = killCount;
    return item;
}

/// The flags are read at the names' positions: a flag missing there raises before anything is sent.
void AddTowerResults(List<Ref<ZevTongTianResultWuJiang>>& into, const std::vector<Text>& names,
                     const std::vector<bool>& flags, const char* what)
{
    // Names {guanyu, machao} with flags {true} give 1 < 2 and raise "the tower battle end has 2
    // generals but 1 dead flags". With flags {true, false, true} the test passes and the third
    // flag is not read. Two empty arrays pass as well.
    if (flags.size() < names.size())
        throw std::out_of_range(std::string("the tower battle end has ") + std::to_string(names.size()) + " " + what +
                                " but " + std::to_string(flags.size()) + " dead flags");
    // Names set the loop bound, which is what makes the size check above sufficient for indexing
    // flags. The list is taken by reference, so the entries land directly in the request.
    for (size_t i = 0; i < names.size(); ++i)
    {
        auto one = MakeRef<ZevTongTianResultWuJiang>();
        one->name = names[i];
        one->isDead = flags[i];
        into.Add(one);
    }
}

// Takes two pairs of parallel arrays, names beside dead flags, and folds each pair into one list
// of records. Position is the sole link between a name and its flag, so the script must build both
// arrays in the same order.
void TongTianBattleEnd(W& facade, bool isWin, const std::vector<Text>& wuJs, const std::vector<bool>& isDeads,
                       const std::vector<Text>& enemies, const std::vector<bool>& isEnemyDeads,
                       Reply<TongTianBattleEndRespEx> onFinished, Action onError)
{
    auto req = MakeRef<ZevTongTianBattleEndReq>();
    req->isWin = isWin;
    // Both lists are built before the facade call. If the enemies' flags are short, the generals
    // have already been added, but only to this local request, which is dropped when the exception
    // leaves the function.
    AddTowerResults(req->wuJiangs, wuJs, isDeads, "generals");
    AddTowerResults(req->enemies, enemies, isEnemyDeads, "enemies");
    ZevTongTianBattleEnd(facade, std::move(req), std::move(onFinished), std::move(onError));
}

// The request leaves its kill list absent; the server expects it present, even empty.
void BaZhenTuBattleEnd(W& facade, int32_t curLayer, int32_t guanQia, bool isWin,
                       const List<Ref<KillWuJiangItem>>& killItems, Reply<ZevBattleEndRespExt> onFinished,
                       Action onError)
{
    auto req = MakeRef<ZevBaZhenTuBattleEndReq>();
    req->curLayer = curLayer;
    req->guanQia = guanQia;
    req->isWin = isWin;
    // Without this line a battle with no kills would send no list at all, because the loop below
    // would not run.
    req->killItems = List<Ref<KillWuJiangItem>>::New();
    // The Refs are copied into a new list: the request shares the kill items with the caller but
    // not the list that holds them.
    for (const Ref<KillWuJiangItem>& item : *killItems)
        req->killItems.Add(item);
    ZevBaZhenTuBattleEnd(facade, std::move(req), std::move(onFinished), std::move(onError));
}

// A hurt of 6000000000 is above the 32-bit limit of 2147483647. Cut to 32 bits it would arrive as
// 6000000000 - 4294967296 = 1705032704, a believable but wrong number, so the parameter has to
// stay Wide.
void MoWangBattleEnd(W& facade, Wide hurt, Reply<ZevMoWangBattleEndResp> onFinished, Action onError)
{
    ZevMoWangBattleEnd(facade, static_cast<int64_t>(hurt), std::move(onFinished), std::move(onError));
}

// Keeps the total hurt at 64 bits for the same reason as the demon king's, while the legion id is
// an ordinary 32-bit number.
void LegionBossBattleEnd(W& facade, int32_t legionId, const Text& bossId, Wide totalHurt,
                         Reply<ZevLegionBossBattleEndResp> onFinished, Action onError)
{
    ZevLegionBossBattleEnd(facade, legionId, bossId, static_cast<int64_t>(totalHurt), std::move(onFinished),
                           std::move(onError));
}

// The stage is left 0: the reply folds into the normal-mode record.
void GuoGuanBattleEnd(W& facade, bool isWin, const List<Text>& deadWuJs, const List<Ref<ZevGuoGuanEnemy>>& enemies,
                      Reply<ZevGuoGuanBattleEndResp> onFinished, const List<Text>& wuJiangs,
                      const List<Text>& wiseSkillIds)
{
    // The success callback sits between the enemies and the line-up. Counting from 0 after the
    // facade, the arguments are isWin 0, deadWuJs 1, enemies 2, onFinished 3, so the row passes 3
    // to WrapCallbacksAt. Moving a parameter means changing that index too.
    auto req = MakeRef<ZevGuoGuanBattleEndReq>();
    req->isWin = isWin;
    for (const Text& name : *deadWuJs)
        req->deadWuJs.Add(name);
    for (const Ref<ZevGuoGuanEnemy>& enemy : *enemies)
        req->enemies.Add(enemy);
    // The line-up that fought is sent beside the fallen generals, so the two lists may name the
    // same general.
    for (const Text& name : *wuJiangs)
        req->wuJiangs.Add(name);
    for (const Text& id : *wiseSkillIds)
        req->wiseSkillIds.Add(id);
    ZevGuoGuanBattleEnd(facade, std::move(req), std::move(onFinished));
}

// Scripts hand over a whole request record, yet just its current stage is forwarded, so other
// fields set on the record have no effect.
void ResetGuoGuan(W& facade, const Ref<ResetGuoGuanGuanQiaReq>& req, Reply<ZevGuoGuanInfo> onFinished)
{
    // The next statement dereferences req, so nil has to be caught first. The script gets an error
    // that names the member and the expected type, and no request goes out.
    if (!req)
        throw std::invalid_argument("resetGuoGuan takes a ResetGuoGuanGuanQiaReq, not nil");
    ZevResetGuoGuan(facade, req->current, std::move(onFinished));
}

// Answered at once.

void ResetGuoGuanWuJiang(W& facade, const List<Text>& formation)
{
    // Passing one list picks the overload that replaces the line-up and leaves the cached skill
    // ids as they were.
    ZevresetGuoGuanWuJiang(facade, formation);
}

// The two forms have separate C++ names, so the table can take their addresses without a cast.
// Scripts see both as resetGuoGuanWuJiang and choose by argument count.
void ResetGuoGuanWuJiangWithSkills(W& facade, const List<Text>& formation, const List<Text>& wiseSkillIds)
{
    ZevresetGuoGuanWuJiang(facade, formation, wiseSkillIds);
}

/// The line-up's fight power, read and written.
void FightRate(AdapterClass& cls, const char* name)
{
    // Registers a property with a getter and a setter, so scripts write a.fightRate = 12.5 and
    // read it back. It has the signature that table rows expect and therefore stands in the table
    // directly, without an adapter template.
    cls.Property(name,
                 std::function<float(HttpAdapter&)>([](HttpAdapter& self) { return self.Facade().ZevTeamFightSum(); }),
                 std::function<void(HttpAdapter&, float)>([](HttpAdapter& self, float value)
                                                          { self.Facade().SetZevTeamFightSum(value); }));
}

// The formation screens' records, which the tower, guoguan and exploration members hand to scripts.
template <class Entry> void BindFormationResp(const char* name)
{
    using R = FormationResp<Entry>;
    // Each entry type makes a distinct C++ class, so each instantiation needs its own name. The
    // four fields are the same for both; what differs is the type of the entries in wuJiangs.
    lua::Class<R>(name)
        .Field("wuJiangs", &R::wuJiangs)
        .Field("formationWuJiangs", &R::formationWuJiangs)
        .Field("wiseskillIds", &R::wiseskillIds)
        .Field("bossID", &R::bossID);
}

// The constant exists for its initialiser: the lambda runs once during static initialisation and
// registers the classes. The language does not fix its order against other files' static objects,
// so code added here should not depend on them.
const bool formationRecordsBound = []
{
    lua::Class<FormationWuJiangEx>("FormationWuJiangEx").Field("wuJiang", &FormationWuJiangEx::wuJiang);
    lua::Class<TongTianWuJiangEx>("TongTianWuJiangEx")
        .Field<Ref<WuJiangBase>>("wuJiang", &TongTianWuJiangEx::wuJiang)
        .Field("isDead", &TongTianWuJiangEx::isDead);
    // Of the two entry types just TongTianWuJiangEx has isDead, which a script reads to mark
    // fallen generals on a guoguan screen. Entries of the other kind offer wuJiang alone.
    BindFormationResp<FormationWuJiangEx>("FormationResp_FormationWuJiangEx");
    BindFormationResp<TongTianWuJiangEx>("FormationResp_TongTianWuJiangEx");
    return true;
}();

// Reading rows become properties, read without a call, while Lookup and Wrap rows become methods.
// SuccessOnly rows take a single callback, and a script using them hears nothing when the request
// fails. Names and argument counts are checked by the bindings test, so a changed row needs its
// entry there changed as well.
constexpr ScriptWrapper Modes[] = {
    // Qunxiong.
    {"qunXiongFormation", &Lookup<&ZevQunXiongFormation>},
    {"loadQunXiongInfo", &Wrap<&ZevLoadQunXiongInfo>},
    {"qunXiongBattleEnd", &Wrap<&ZevQunXiongBattleEnd>},
    {"createKillWuJiangItem", &Lookup<&CreateKillWuJiangItem>},
    // Demon king.
    {"initMoWangResp", &Wrap<&ZevInitMoWangResp>},
    {"GetMoWangResp", &Lookup<&ZevGetMoWangResp>},
    {"loadMoWangResp", &Wrap<&ZevLoadMoWangResp>},
    {"moWangBattleEnd", &Wrap<&MoWangBattleEnd>},
    {"moWangBuff", &Wrap<&ZevMoWangBuff>},
    {"GetMoWangReward", &Lookup<&ZevGetMoWangReward>},
    {"GetMoWangRank", &Wrap<&ZevGetMoWangRank>},
    {"moWangFormation", &Reading<&ZevMoWangFormation>},
    {"ReqSingleRank", &Wrap<&ZevReqRank>},
    // The tower.
    {"GetTongTianInfo", &Lookup<&ZevGetTongTianInfo>},
    {"GetTongTianFloorItem", &Lookup<&ZevGetTongTianFloorItem>},
    {"resetTongTian", &Wrap<&ZevResetTongTian>},
    {"tongTianFormation", &Wrap<&ZevTongTianFormation>},
    {"tongTianBattleEnd", &Wrap<&TongTianBattleEnd>},
    {"tongTianSaoDang", &Wrap<&ZevTongTianSaoDang>},
    // Bazhentu.
    {"baZhenTuBattleEnd", &Wrap<&BaZhenTuBattleEnd>},
    {"baZhenTuSaoDang", &Wrap<&ZevBaZhenTuSaoDang>},
    {"initBaZhenTu", &Wrap<&ZevInitBaZhenTu>},
    {"baZhenTuPray", &Wrap<&ZevBaZhenTuPray>},
    {"baZhenTuReward", &Wrap<&ZevBaZhenTuReward>},
    {"baZhenTuNextLayer", &Wrap<&ZevBaZhenTuNextLayer>},
    // Xianren.
    {"initXianRenResp", &Wrap<&ZevInitXianRenResp>},
    {"GetXianRenResp", &Lookup<&ZevGetXianRenResp>},
    {"loadXianRenResp", &Wrap<&ZevLoadXianRenResp>},
    {"xianRenBattleEnd", &Wrap<&ZevXianRenBattleEnd>},
    {"xianRenBuff", &Wrap<&ZevXianRenBuff>},
    {"xianRenSaoDang", &Wrap<&ZevXianRenSaoDang>},
    {"GetXianRenReward", &Lookup<&ZevGetXianRenReward>},
    {"GetXianRenRank", &Wrap<&ZevGetXianRenRank>},
    {"xianRenFormation", &Reading<&ZevXianRenFormation>},
    {"GetHengSaoRank", &Wrap<&ZevGetHengSaoRank>},

    // King battles.
    {"GetWangZheInfo", &Lookup<&ZevGetWangZheInfo>},
    {"wangZheNextFightTime", &Reading<&ZevWangZheNextFightTime>},
    {"GetWangZheReward", &Lookup<&ZevGetWangZheReward>},
    {"wangZheChangeFormation", &Wrap<&ZevwangzheChangeFormation>},
    {"loadWangZheRank", &Wrap<&ZevLoadWangZheRank>},
    {"buyWangZheCount", &Wrap<&ZevBuyWangZheCount>},
    {"wangZheResetCD", &Wrap<&ZevWangZheResetCD>},
    {"loadOpp", &Wrap<&ZevLoadOpp>},
    {"startWangZheBattle", &Wrap<&ZevStartWangZheBattle>},
    {"wangZheBattleEnd", &Wrap<&ZevWangZheBattleEnd>},
    {"wangZheRankPlayerDetail", &Wrap<&ZevWangZheRankPlayerDetail>},
    // Formations, fight power and the ladder.
    {"PVPChangeFormation", &Wrap<&ZevPVPChangeFormation>},
    {"topFight", &Reading<&ZevTopFight>},
    {"GetFormationFight", &Lookup<&ZevGetFormationFight>},
    {"loadLadder", &Wrap<&ZevLoadLadder>},
    {"rankPlayerDetail", &Wrap<&ZevRankPlayerDetail>},

    // Exploration and the general cache.
    {"loadExploreFormation", &Wrap<&ZevLoadExploreFormation>},
    {"changeExploreLevelId", &Wrap<&ZevChangeExploreLevelId>},
    {"GetWuJiangKillYaoShuiItems", &Lookup<&ZevgetWuJiangKillYaoShuiItems>},
    {"GetPVEDaGuans", &Lookup<&ZevgetPVEDaGuans>},
    // Blocking players.
    {"blockPlayer", &Wrap<&ZevBlockPlayer>},
    {"unBlockPlayer", &Wrap<&ZevUnBlockPlayer>},
    // Guoguan.
    {"resetGuoGuanWuJiang", &Lookup<&ResetGuoGuanWuJiang>},
    {"resetGuoGuanWuJiang", &Lookup<&ResetGuoGuanWuJiangWithSkills>},
    {"GetGuoGuanWiseSKillIds", &Lookup<&ZevGetGuoGuanWiseSKillIds>},
    {"checkGuoGuanInfo", &Wrap<&ZevCheckGuoGuanInfo, Shape::SuccessOnly>},
    {"GuoGuanReward", &Wrap<&ZevGuoGuanReward, Shape::SuccessOnly>},
    {"resetGuoGuan", &Wrap<&ResetGuoGuan, Shape::SuccessOnly>},
    {"checkGuoGuanRewards", &Wrap<&ZevCheckGuoGuanRewards, Shape::SuccessOnly>},
    {"GuoGuanFormation", &Wrap<&ZevGuoGuanFormation>},
    {"GuoGuanBattleEnd", &WrapCallbacksAt<&GuoGuanBattleEnd, 3, Shape::SuccessOnly>},
    {"fightRate", &FightRate},
    // Limit boss.
    {"GetLimitBossResp", &Lookup<&ZevGetLimitBossResp>},
    {"loadLimitBossResp", &Wrap<&ZevLoadLimitBossResp>},
    {"limitBossBattleEnd", &Wrap<&ZevLimitBossBattleEnd>},
    {"GetLimitBossRank", &Wrap<&ZevGetLimitBossRank>},
    // Legion boss and research.
    {"legionBossBattleEnd", &Wrap<&LegionBossBattleEnd>},
    {"legionResearch", &Wrap<&W::ZevLegionResearch>},
    {"legionResearchten", &Wrap<&ZevLegionResearchten>},
    // Book techniques.
    {"bookTechResearch", &Wrap<&ZevBookTechResearch>},
    {"bookBreakUp", &Wrap<&ZevBookBreakUp>},
    {"bookTechResearchTen", &Wrap<&ZevBookTechResearchTen>},
    // Bagua.
    {"initBaGuaYinYang", &Wrap<&ZevInitBaGuaYinYang>},
    {"levelUpBaGua", &Wrap<&ZevLevelUpBaGua>},
    {"levelUpBaGuaOnce", &Wrap<&ZevLevelUpBaGuaOnce>},
    {"levelUpBaGuaAuto", &Wrap<&ZevLevelUpBaGuaAuto>},
};
} // namespace

std::span<const ScriptWrapper> ModesWrappers()
{
    // The array lives for the whole run, so the returned view does not expire. Its size comes from
    // the initialiser, and a new row needs no count updated.
    return Modes;
}
} // namespace zev::Client::Library

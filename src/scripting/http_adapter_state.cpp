// What scripts read of the facade through HttpAdapter: the service singletons, the component's own values, the
// facade's mirrored values, lookups and red dots. Every value lives in the facade (or its service); nothing is
// copied here, and records cross as the facade's own objects.
#include "api/city/hint_checks.h"
#include "api/city/inventory_api.h"
#include "api/events/events_api.h"
#include "api/generals/formation_api.h"
#include "api/generals/generals_api.h"
#include "api/generals/recruit_api.h"
#include "api/modes/campaign_api.h"
#include "api/modes/pvp_api.h"
#include "api/modes/side_campaign_api.h"
#include "api/script_fields_api.h"
#include "api/shop/gift_hints_api.h"
#include "api/shop/store_api.h"
#include "api/social/mail_chat_api.h"
#include "boot/zev_battle_loading.h"
#include "core/script_facade_hooks.h"
#include "protocol/messages/campaign.h"
#include "protocol/messages/carnival.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/legion_war.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/rewards.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/signin.h"
#include "protocol/messages/sys_info.h"
#include "scripting/script_wrapper_adapter.h"
#include "ui/dialog/zev_ui_dialog.h"
#include "ui/ui3d/zev_ui3d_helper.h"

#include <vector>

namespace zev::Client::Library
{
namespace
{
using W = ZevHttpWrapper;
using wrappers::Lookup;

/// A read-write value that is one of the facade's per-player fields: a write stores it and nothing else follows.
template <class V> void Mirror(AdapterClass& cls, const char* name, V FacadePlayerFields::*field)
{
    cls.Property<V>(
        name, [field](HttpAdapter& a) -> V { return a.Facade().PlayerFields().*field; },
        [field](HttpAdapter& a, V v) { StoreMirroredValue(a.Facade(), field, std::move(v)); });
}

/// A read-write value behind the facade's getter and setter.
template <class V> void Mirror(AdapterClass& cls, const char* name, V (*get)(const W&), void (*set)(W&, V))
{
    cls.Property<V>(
        name, [get](HttpAdapter& a) -> V { return get(a.Facade()); },
        [set](HttpAdapter& a, V v) { set(a.Facade(), v); });
}

template <class V> void Read(AdapterClass& cls, const char* name, V (*get)(const W&))
{
    cls.Getter<V>(name, [get](HttpAdapter& a) -> V { return get(a.Facade()); });
}

template <class V> V OrNone(const Ref<ZevSysInfo>& info, V ZevSysInfo::*list)
{
    return info ? (*info).*list : V();
}

void BindServices(AdapterClass& cls)
{
    // The city's services through its hooks: the bridge reaches features only by what they fill.
    cls.Getter<Component*>("TopWindowContent",
                           [](HttpAdapter&) -> Component* {
                               return ScriptFacadeHooks::topWindowContent();
                           })
        .Getter<Component*>("MainSceneLoader",
                            [](HttpAdapter&) -> Component* {
                                return ScriptFacadeHooks::mainSceneLoader();
                            })
        .Getter<ZevUI3DHelper*>("UI3DHelper", [](HttpAdapter&) { return ZevUI3DHelper::instance(); })
        .Getter<ZevBattleLoading*>("BattleLoading", [](HttpAdapter&) { return ZevBattleLoading::instance(); })
        .Getter<ZevUIDialog*>("UIDialog", [](HttpAdapter&) { return ZevUIDialog::instance(); })
        .Property<HttpAdapter::BattleEndAction>(
            "BattleEndLuaAction", [](HttpAdapter& a) { return a.BattleEndLuaAction(); },
            [](HttpAdapter& a, HttpAdapter::BattleEndAction v) { a.SetBattleEndLuaAction(std::move(v)); })
        .Property<Ref<ZevFormation>>(
            "Formation", [](HttpAdapter& a) { return a.Formation(); },
            [](HttpAdapter& a, Ref<ZevFormation> v) { a.SetFormation(std::move(v)); });
}

void BindMirroredValues(AdapterClass& cls)
{
    Mirror(cls, "showGoalTask", &FacadePlayerFields::ZevShowGoalTask);
    Mirror(cls, "showGiftCode", &FacadePlayerFields::ZevShowGiftCode);
    Mirror(cls, "showMainHuoDong", &FacadePlayerFields::ZevShowMainHuoDong);
    Mirror(cls, "showMainWuJiang", &FacadePlayerFields::ZevShowMainWuJiang);
    Mirror(cls, "showMainWuJiangType", &FacadePlayerFields::ZevShowMainWuJiangType);
    Mirror(cls, "showMainWuJiangName", &FacadePlayerFields::ZevShowMainWuJiangName);
    Mirror<int32_t>(
        cls, "nextPassRewardLevelId", [](const W& w) { return w.ZevNextPassRewardLevelId(); },
        [](W& w, int32_t v) { w.SetZevNextPassRewardLevelId(v); });
    Mirror<int32_t>(
        cls, "nextHardPassRewardLevelId", [](const W& w) { return w.ZevNextHardPassRewardLevelId(); },
        [](W& w, int32_t v) { w.SetZevNextHardPassRewardLevelId(v); });
    Mirror<int32_t>(
        cls, "nextHellPassRewardLevelId", [](const W& w) { return w.ZevNextHellPassRewardLevelId(); },
        [](W& w, int32_t v) { w.SetZevNextHellPassRewardLevelId(v); });
    Mirror(cls, "secretStoreMoneyId", &FacadePlayerFields::ZevSecretStoreMoneyId);
    Mirror(cls, "secretStoreMoneyIcon", &FacadePlayerFields::ZevSecretStoreMoneyIcon);
    Mirror(cls, "showFBCommunity", &FacadePlayerFields::ZevShowFBCommunity);
    Mirror<int64_t>(
        cls, "serverTime", [](const W& w) { return w.ZevServerTime(); },
        [](W& w, int64_t v) { w.SetZevServerTime(v); });
    Mirror(cls, "jiaNianHuaHint", &FacadePlayerFields::ZevJiaNianHuaHint);
    Mirror(cls, "goalTaskHint", &FacadePlayerFields::ZevGoalTaskHint);
    Mirror(cls, "baZhenTuFirst", &FacadePlayerFields::ZevBaZhenTuFirst);
    Mirror(cls, "gongGaoDailyFirst", &FacadePlayerFields::ZevGongGaoDailyFirst);
    Mirror(cls, "hasLegion", &FacadePlayerFields::ZevHasLegion);
    Mirror<bool>(
        cls, "isAnonLogin", [](const W& w) { return w.ZevIsAnonLogin(); },
        [](W& w, bool v) { w.SetZevIsAnonLogin(v); });
    Mirror<Text>(
        cls, "user", [](const W& w) { return w.ZevUser(); }, [](W& w, Text v) { w.SetZevUser(v); });
    // Those whose script name is not the rule's.
    Mirror<Text>(
        cls, "serverDbName", [](const W& w) { return w.ZevServerDbName(); },
        [](W& w, Text v) { w.SetZone(v, w.ZevServerName()); });
    Mirror<Text>(
        cls, "serverName", [](const W& w) { return w.ZevServerName(); },
        [](W& w, Text v) { w.SetZone(w.ZevServerDbName(), v); });
    Mirror(cls, "InHostFighting", &FacadePlayerFields::InHostingFight);
    Mirror(cls, "OppConditionSelected", &FacadePlayerFields::OppConditionSelected);
    Mirror(cls, "FightConditionSelected", &FacadePlayerFields::FightConditionSelected);
    Mirror(cls, "HostingFightCount", &FacadePlayerFields::HostingFightCount);
    Mirror(cls, "HostingRefreshCount", &FacadePlayerFields::HostingRefreshCount);
    Mirror(cls, "HostingHadFightCount", &FacadePlayerFields::HostingHadFightCount);
    Mirror(cls, "HostingWinCount", &FacadePlayerFields::HostingWinCount);
    Mirror(cls, "StopHostingFight", &FacadePlayerFields::StopHostingFight);
    Mirror(cls, "regTime", &FacadePlayerFields::RegTime);
    Mirror(cls, "activityPveTitle", &FacadePlayerFields::activityPveTitle);
    Mirror(cls, "SnowmanHint", &FacadePlayerFields::SnowmanHint);
    Mirror(cls, "CaoChuanJieJianHint", &FacadePlayerFields::CaoChuanJieJianHint);
    Mirror(cls, "DaYanSanJunHint", &FacadePlayerFields::DaYanSanJunHint);
    Mirror(cls, "ChatType", &FacadePlayerFields::ChatType);
    // Lists never cross: a new array on each read, a new list on each write.
    cls.Property<std::vector<Text>>(
        "newYearFxsName",
        [](HttpAdapter& a)
        {
            const List<Text>& names = a.Facade().PlayerFields().ZevNewYearFxsName;
            return std::vector<Text>(names.begin(), names.end());
        },
        [](HttpAdapter& a, std::vector<Text> v)
        {
            auto names = List<Text>::New();
            for (Text& name : v)
                names->push_back(std::move(name));
            StoreMirroredValue(a.Facade(), &FacadePlayerFields::ZevNewYearFxsName, names);
        });
}

void BindReadOnlyValues(AdapterClass& cls)
{
    Read<bool>(cls, "createRoleGift", [](const W& w) { return ZevCreateRoleGift(w); });
    Read<bool>(cls, "secretStoreTimesUp", [](const W& w) { return ZevSecretStoreTimesUp(w); });
    Read<Ref<ZevPlayerInfo>>(cls, "playerInfo", [](const W& w) { return w.ZevPlayerInfo(); });
    Read<Ref<ZevSysInfo>>(cls, "sysInfo", [](const W& w) { return w.ZevSysInfo(); });
    Read<int32_t>(cls, "PVEDaguanCount", [](const W& w) { return ZevPVEDaguanCount(w); });
    Read<Ref<ZevFreePowerResp>>(cls, "freePowerInit", [](const W& w) { return ZevFreePowerInit(w); });
    Read<bool>(cls, "showRouletteActivity", [](const W& w) { return w.ZevShowRouletteActivity(); });
    Read<bool>(cls, "showSnowman", [](const W& w) { return w.ZevShowSnowman(); });
    Read<bool>(cls, "showCaoChuanJieJian", [](const W& w) { return w.ZevShowCaoChuanJieJian(); });
    Read<bool>(cls, "showDaYanSanJun", [](const W& w) { return w.ZevShowDaYanSanJun(); });
    Read<bool>(cls, "showLimitWuJiangActivity", [](const W& w) { return w.ZevShowLimitWuJiangActivity(); });
    Read<bool>(cls, "showBuyPowerActivity", [](const W& w) { return w.ZevShowBuyPowerActivity(); });
    Read<bool>(cls, "showXianRenActivity", [](const W& w) { return w.ZevShowXianRenActivity(); });
    Read<bool>(cls, "showHengSaoActivity", [](const W& w) { return w.ZevShowHengSaoActivity(); });
    Read<bool>(cls, "showPVEDoubleSoulActivity", [](const W& w) { return w.ZevShowPVEDoubleSoulActivity(); });
    Read<bool>(cls, "showJuBaoPenActivity", [](const W& w) { return w.ZevShowJuBaoPenActivity(); });
    Read<bool>(cls, "showBuyGift", [](const W& w) { return ZevShowBuyGift(w); });
    Read<bool>(cls, "showDiceActivity", [](const W& w) { return w.ZevShowDiceActivity(); });
    Read<bool>(cls, "showLegionBossActivity", [](const W& w) { return w.ZevShowLegionBossActivity(); });
    Read<int32_t>(cls, "currentDaGuanIndex", [](const W& w) { return w.ZevCurrentDaGuanIndex(); });
    Read<int32_t>(cls, "currentXiaoGuanIndex", [](const W& w) { return w.ZevCurrentXiaoGuanIndex(); });
    Read<int32_t>(cls, "daGuanCount", [](const W& w) { return ZevDaGuanCount(w); });
    Read<bool>(cls, "canSummonWuJiang", [](const W& w) { return ZevCanSummonWuJiang(w); });
    // Those whose script name or conversion is not the rule's.
    Read<std::vector<Ref<LegionTechInfo>>>(cls, "checkLegionTechInfoList",
                                           [](const W& w)
                                           {
                                               const auto& infos = ZevcheckLegionTechInfoList(w);
                                               return std::vector<Ref<LegionTechInfo>>(infos.begin(), infos.end());
                                           });
    Read<std::vector<Ref<LegionTechInfo>>>(cls, "checkLegionTechInfos",
                                           [](const W& w) { return ZevcheckLegionTechInfos(w); });
    Read<List<Ref<ZevBuyCount>>>(cls, "buyCountList",
                                 [](const W& w) { return OrNone(w.ZevSysInfo(), &ZevSysInfo::buyCountList); });
    Read<List<Ref<BuySaodangCountCost>>>(cls, "buySaodangCountCost",
                                         [](const W& w) { return OrNone(w.ZevSysInfo(), &ZevSysInfo::saodangCost); });
    Read<Ref<ZevBuyCount>>(cls, "CurrentVIPBuyCount",
                           [](const W& w) -> Ref<ZevBuyCount>
                           {
                               const Ref<ZevSysInfo>& info = w.ZevSysInfo();
                               const Ref<ZevPlayerInfo>& player = w.ZevPlayerInfo();
                               if (!info || !player)
                                   return nullptr;
                               for (const Ref<ZevBuyCount>& row : info->buyCountList)
                                   if (row && row->vip == player->VipLevel)
                                       return row;
                               return nullptr;
                           });
    Read<bool>(cls, "showActivityPveActivity", [](const W& w) { return w.ShowActivityPveActivity(); });
    Read<int32_t>(cls, "currentLevelId", [](const W& w) { return w.CurrentLevelId(); });
    Read<Ref<ZevFormation>>(cls, "battleFormation", [](const W& w) { return BattleFormation(w); });
    Read<Ref<ZevFormation>>(cls, "PVPBattleFormation", [](const W& w) { return PVPBattleFormation(w); });
    Read<int64_t>(cls, "nextPowerTime", [](const W& w) { return w.NextPowerTime(); });
    Read<int64_t>(cls, "nextRobPowerTime", [](const W& w) { return w.NextRobPowerTime(); });
    Read<int64_t>(cls, "nextSkillNumTime", [](const W& w) { return w.NextSkillNumTime(); });
    Read<int64_t>(cls, "formationFight", [](const W& w) { return FormationFight(w); });
    // The campaign window's class-wide chapter, whether or not a facade exists; 0 without the campaign.
    cls.Getter<int32_t>(
        "currentSelectDaGuan", [](HttpAdapter&)
        { return ScriptFacadeHooks::currentSelectDaGuan(); });
}

void BindLookups(AdapterClass& cls)
{
    Lookup<&W::ZevShowPVEActivity>(cls, "ShowPVEActivity");
    Lookup<&W::ZevShowPVEActivity>(cls, "showPVEActivity");
    Lookup<&ZevIsNewActivity>(cls, "isNewActivity");
    Lookup<&ZevGetDaGuanDetail>(cls, "getDaGuanDetail");
    Lookup<&ZevGetPackageItem>(cls, "GetPackageItem");
    Lookup<&ZevGetPackageItemNum>(cls, "GetPackageItemNum");
    Lookup<&ZevGetPackageItemIncludeSoul>(cls, "GetPackageItemIncludeSoul");
    Lookup<&ZevGetAllWuJiangs>(cls, "GetAllWuJiangs");
    Lookup<&ZevGetWuJiang>(cls, "GetWuJiang");
    Lookup<&ZevGetWuJiangDetail>(cls, "GetWuJiangDetail");
    Lookup<&ZevFindLieZhuanXiaoGuan>(cls, "findLieZhuanXiaoGuan");
    Lookup<&ZevGetXiaoGuan>(cls, "ZevGetXiaoGuan");
    Lookup<&ZevGetPveChapterRewardResps>(cls, "getPveChapterRewardResps");
    cls.Function("GetPackageItems", std::function<List<Ref<ZevPackageItemInfo>>(HttpAdapter&)>(
                                        [](HttpAdapter& a) { return GetPackageItems(a.Facade()); }));
    Lookup<&GetAllWuJiangNames>(cls, "GetAllWuJiangNames");
    Lookup<&FindLastActivityPveXiaoGuan>(cls, "findLastActivityPveXiaoGuan");
    Lookup<&ZevGetSummonWuJiangs>(cls, "GetSummonWuJiangs");
}

void BindRedDots(AdapterClass& cls)
{
    Lookup<&ZevHasMail>(cls, "hasMail");
    Lookup<&ZevHasTask>(cls, "hasTask");
    Lookup<&ZevHasLoginReward>(cls, "hasLoginReward");
    Lookup<&ZevHasAlwaysAttack>(cls, "hasAlwaysAttack");
    Lookup<&ZevHasHengSao>(cls, "hasHengSao");
    Lookup<&ZevHasQunXiong>(cls, "hasQunXiong");
    Lookup<&ZevHasMoWang>(cls, "hasMoWang");
    Lookup<&ZevHasXianRen>(cls, "hasXianRen");
    Lookup<&ZevHasHuBao>(cls, "hasHuBao");
    Lookup<&ZevHasTongTian>(cls, "hasTongTian");
    Lookup<&ZevHasWangZhe>(cls, "hasWangZhe");
    Lookup<&ZevHasExplore>(cls, "hasExplore");
    Lookup<&ZevHasPVP>(cls, "hasPVP");
    Lookup<&ZevHasZhaoXiang>(cls, "hasZhaoXiang");
    Lookup<&ZevHasLookFor>(cls, "hasLookFor");
    Lookup<&ZevHasHuoDong>(cls, "hasHuoDong");
    Lookup<&ZevHasJiangCe>(cls, "hasJiangCe");
    Lookup<&ZevHasBox>(cls, "hasBox");
    Lookup<&ZevHasJiangLi>(cls, "hasJiangLi");
    Lookup<&ZevHasPayGift>(cls, "hasPayGift");
    Lookup<&ZevHasLookForGift>(cls, "hasLookForGift");
    Lookup<&ZevHasHuntSoulGift>(cls, "hasHuntSoulGift");
    Lookup<&ZevHasPayDayGift>(cls, "hasPayDayGift");
    Lookup<&ZevHasDailyPayGift>(cls, "hasDailyPayGift");
    Lookup<&ZevHasSpendGoldGift>(cls, "hasSpendGoldGift");
    Lookup<&ZevHasCaiShen>(cls, "hasCaiShen");
    Lookup<&ZevHasJuBaoPen>(cls, "hasJuBaoPen");
    Lookup<&ZevHasMonthCard>(cls, "hasMonthCard");
    Lookup<&ZevHasCallOutGift>(cls, "hasCallOutGift");
    Lookup<&ZevHasFirstPayGift>(cls, "hasFirstPayGift");
    Lookup<&ZevHasVIPGift>(cls, "hasVIPGift");
    Lookup<&ZevHasGrowthFund>(cls, "hasGrowthFund");
    Lookup<&ZevHasLevelGift>(cls, "hasLevelGift");
    Lookup<&ZevShowFightReward>(cls, "showFightReward");
    Lookup<&ZevHasFightReward>(cls, "hasFightReward");
    Lookup<&ZevHasLoginGift>(cls, "hasLoginGift");
    Lookup<&ZevShowFreePower>(cls, "showFreePower");
    Lookup<&ZevShowPayGift>(cls, "showPayGift");
    Lookup<&ZevShowLookForGift>(cls, "showLookForGift");
    Lookup<&ZevShowPayDayGift>(cls, "showPayDayGift");
    Lookup<&ZevShowSpendGoldGift>(cls, "showSpendGoldGift");
    Lookup<&ZevShowHuntSoulGift>(cls, "showHuntSoulGift");
    Lookup<&ZevShowCallOutGift>(cls, "showCallOutGift");
    Lookup<&ZevShowDailyPayGift>(cls, "showDailyPayGift");
    Lookup<&ZevShowOnlineGift>(cls, "showOnlineGift");
    Lookup<&ZevShowMonthCardGift>(cls, "showMonthCardGift");
    Lookup<&ZevCanReceiveMonthCardGift>(cls, "canReceiveMonthCardGift");
    Lookup<&ZevShowCaiShen>(cls, "showCaiShen");
    Lookup<&ZevShowJuBaoPen>(cls, "showJuBaoPen");
    Lookup<&ZevShowFirstPayGift>(cls, "showFirstPayGift");
    Lookup<&ZevShowLeiJiLoginGift>(cls, "showLeiJiLoginGift");
    Lookup<&ZevShowVIP>(cls, "showVIP");
    Lookup<&ShowLifeTimeCardGift>(cls, "showLifeTimeCardGift");
    Lookup<&CanReceiveLifeCardGift>(cls, "canReceiveLifeCardGift");
}
} // namespace

void BindFacadeState(AdapterClass& cls)
{
    BindServices(cls);
    BindMirroredValues(cls);
    BindReadOnlyValues(cls);
    BindLookups(cls);
    BindRedDots(cls);
}
} // namespace zev::Client::Library

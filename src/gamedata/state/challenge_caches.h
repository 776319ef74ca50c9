#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "gamedata/state/cache_merge.h"

#include <cstdint>

namespace zev
{
struct XianRenResp;
struct ZevAlwaysAttackDaGuanItem;
struct ZevAlwaysAttackInfo;
struct ZevAlwaysAttackWuJiang;
struct ZevHengSaoDaGuanAll;
struct ZevHengSaoDaGuanInfo;
struct ZevHengSaoInitPB;
struct ZevHengSaoXiaoGuanInfo;
struct ZevMoWangResp;
struct ZevQunXiongDaGuanInfo;
struct ZevQunXiongInitPB;
struct ZevQunXiongXiaoGuanInfo;
struct ZevRewardRecord;
struct ZevTongTianFloorItem;
struct ZevTongTianInfo;

/// The tower: the player's run and each floor's guard. Main thread only.
class ZevTongTianCache final
{
public:
    ZevTongTianCache();

    const Ref<ZevTongTianInfo> info;
    List<Ref<ZevTongTianFloorItem>> floorItems = List<Ref<ZevTongTianFloorItem>>::New();

    void ZevUpdateTongTianInfo(const Ref<ZevTongTianInfo>& given);
    [[nodiscard]] Ref<ZevTongTianFloorItem> ZevfindFloor(int32_t floorId) const;
    Ref<ZevTongTianFloorItem> ZevUpdateFloorItem(const Ref<ZevTongTianFloorItem>& floor);
    void ZevUpdateFloorItems(const List<Ref<ZevTongTianFloorItem>>& floors);
    void Zevclear();
    /// After a finished run: no general of the player's run, and every guard of every floor alive again.
    void ZevclearBattleInfo();
};

/// Hengsao: chapter 1 is Changbanpo, every other id Qixingguan. Main thread only.
class ZevHengSaoCache final
{
public:
    ZevHengSaoCache();

    const Ref<ZevHengSaoInitPB> initPb;

    void ZevUpdateAll(const Ref<ZevHengSaoInitPB>& pb);
    void ZevUpdateDaGuanInfo(const Ref<ZevHengSaoDaGuanInfo>& daGuan);
    void ZevUpdateXiaoGuanInfo(const Ref<ZevHengSaoXiaoGuanInfo>& xiaoGuan);
    [[nodiscard]] Ref<ZevHengSaoDaGuanInfo> ZevFindDaGuanInfo(int32_t daguanID) const;
    [[nodiscard]] Ref<ZevHengSaoXiaoGuanInfo> ZevFindXiaoGuanInfo(int32_t daguanID, int32_t xiaoguanID) const;
    /// Keeps the chapters: the next main data reply copies over them.
    void ZevClear() {}

private:
    [[nodiscard]] const Ref<ZevHengSaoDaGuanAll>& Chapter(int32_t daguanID) const;
};

/// Qunxiong chapters and their stages. Main thread only.
class ZevQunXiongCache final
{
public:
    ZevQunXiongCache();

    const Ref<ZevQunXiongInitPB> initPb;

    void ZevUpdateAll(const Ref<ZevQunXiongInitPB>& pb);
    void ZevUpdateDaGuanInfo(const Ref<ZevQunXiongDaGuanInfo>& daGuan);
    void ZevUpdateXiaoGuanInfo(const Ref<ZevQunXiongXiaoGuanInfo>& xiaoGuan);
    [[nodiscard]] Ref<ZevQunXiongDaGuanInfo> ZevFindDaGuanInfo(int32_t daguanID) const;
    [[nodiscard]] Ref<ZevQunXiongXiaoGuanInfo> ZevFindXiaoGuanInfo(int32_t daguanID, int32_t xiaoguanID) const;
    /// Keeps the chapters: the next main data reply copies over them.
    void Clear() {}
};

/// The xianren event and its rank rewards. Main thread only.
class ZevXianRenCache final
{
public:
    ZevXianRenCache();

    const Ref<XianRenResp> resp;
    List<Ref<ZevRewardRecord>> rewards = List<Ref<ZevRewardRecord>>::New();

    void ZevUpdateXianRenResp(const Ref<XianRenResp>& val);
    void ZevAddRewardRecords(const List<Ref<ZevRewardRecord>>& given);
    void ZevClear();
};

/// The demon-king event and its rank rewards. Main thread only.
class ZevMoWangCache final
{
public:
    ZevMoWangCache();

    const Ref<ZevMoWangResp> resp;
    List<Ref<ZevRewardRecord>> rewards = List<Ref<ZevRewardRecord>>::New();

    void ZevUpdateMoWangResp(const Ref<ZevMoWangResp>& val);
    void AddRewardRecords(const List<Ref<ZevRewardRecord>>& given);
    void ZevClear();
};

/// The always-attack run; the generals' state carries over from battle to battle. Main thread only.
class ZevAlwaysAttackCache final
{
public:
    ZevAlwaysAttackCache();

    const Ref<ZevAlwaysAttackInfo> alwaysAttackInfo;
    List<Ref<ZevAlwaysAttackDaGuanItem>> daGuans = List<Ref<ZevAlwaysAttackDaGuanItem>>::New();
    RecordMap<ZevAlwaysAttackWuJiang> bloodWuJiangs; ///< by general name

    Ref<ZevAlwaysAttackInfo> ZevUpdateAlwaysAttackInfo(const Ref<ZevAlwaysAttackInfo>& info);
    void ZevAddDaGuans(const List<Ref<ZevAlwaysAttackDaGuanItem>>& given);
    Ref<ZevAlwaysAttackWuJiang> ZevUpdateAlwaysAttackWuJiang(const Ref<ZevAlwaysAttackWuJiang>& wuJiang);
    void ZevUpdateAlwaysAttackWuJiangs(const List<Ref<ZevAlwaysAttackWuJiang>>& wuJiangs);
    void ZevClearWuJiangs();
    void ZevClear();
};
} // namespace zev

#pragma once

#include "core/list.h"
#include "core/ref.h"

#include <cstdint>
#include <vector>

namespace zev
{
struct ZevChangeExploreLevelIdResp;
struct ZevDaGuanDetail;
struct ZevDaGuanIndex;
struct ZevDaGuanInfo;
struct ZevExploreResp;
struct ZevInitExploreResp;
struct ZevPveChapterRewardResp;
struct ZevXiaoGuan;

/// The campaign cache: the chapter index, the chapters loaded so far with their stages, the chapter rewards
/// and the player's current chapter and stage. Made once by the player state; main thread only.
class ZevPVECache final
{
public:
    int32_t currentDaGuanIndex = 0;   ///< the chapter of the next stage to play
    int32_t currentXiaoGuanIndex = 0; ///< that stage's number in its chapter, 1 to 10
    List<Ref<ZevDaGuanIndex>> daGuans = List<Ref<ZevDaGuanIndex>>::New();
    List<Ref<ZevDaGuanDetail>> daGuanDetails = List<Ref<ZevDaGuanDetail>>::New(); ///< by `info.id`
    List<Ref<ZevPveChapterRewardResp>> pveChapterRewardResps = List<Ref<ZevPveChapterRewardResp>>::New();

    [[nodiscard]] Ref<ZevDaGuanDetail> ZevFindDaGuanDetail(int32_t daGuanID) const;
    [[nodiscard]] Ref<ZevDaGuanDetail> ZevGetDaGuanDetail(int32_t daGuanID) const
    {
        return ZevFindDaGuanDetail(daGuanID);
    }
    [[nodiscard]] Ref<ZevPveChapterRewardResp> ZevFindPveChapterReward(int32_t daGuanID) const;
    /// The index entry of the chapter takes the info's state; its `difficulty` stays.
    void ZevUpdateDaGuanIndex(const Ref<ZevDaGuanInfo>& info);
    /// The index entry, then the cached chapter's info; none when the chapter is not cached.
    Ref<ZevDaGuanInfo> ZevUpdateDaGuanDetailInfo(const Ref<ZevDaGuanInfo>& info);
    Ref<ZevDaGuanDetail> ZevUpdateDaGuanDetail(const Ref<ZevDaGuanDetail>& detail);
    /// Into an empty cache the chapters are appended without touching the index.
    void UpdateDaGuanDetails(const List<Ref<ZevDaGuanDetail>>& details);
    Ref<ZevPveChapterRewardResp> UpdatePveChapterReward(const Ref<ZevPveChapterRewardResp>& rewardResp);
    void UpdatePveChapterRewards(const List<Ref<ZevPveChapterRewardResp>>& rewards);
    /// Copies the stage into its cached place; none when the chapter or the place is not cached.
    Ref<ZevXiaoGuan> ZevUpdateXiaoGuan(const Ref<ZevXiaoGuan>& xiaoGuan);
    /// Stage 1 to 10 of a cached chapter; none otherwise.
    [[nodiscard]] Ref<ZevXiaoGuan> ZevGetXiaoGuan(int32_t daGuanID, int32_t xiaoGuanID) const;
    [[nodiscard]] std::vector<Ref<ZevDaGuanIndex>> DaGuans() const;
    void ZevClear();
};

/// The exploration cache; not emptied at logout (the player state keeps it per account).
class ZevExploreCache final
{
public:
    ZevExploreCache();

    Ref<ZevInitExploreResp> resp;

    /// Takes `val` itself as the state.
    void ZevUpdateInitExploreResp(const Ref<ZevInitExploreResp>& val);
    /// Takes the reply's generals (the list object) and level; the running exploration stays.
    void ZevUpdateInitExploreResp(const Ref<ZevChangeExploreLevelIdResp>& val);
    void ZevUpdateExploreResp(const Ref<ZevExploreResp>& val);
};
} // namespace zev

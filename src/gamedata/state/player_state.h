#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "gamedata/state/arena_caches.h"
#include "gamedata/state/campaign_caches.h"
#include "gamedata/state/challenge_caches.h"
#include "gamedata/state/event_caches.h"
#include "gamedata/state/zev_pay_cache.h"
#include "gamedata/state/zev_wu_jiang_cache.h"

#include <cstdint>
#include <unordered_map>
#include <utility>

namespace zev
{
struct ZevMainPBRespExt;
struct ZevPlayerInfo;
struct ZevSysInfo;

/// The player's state as the client holds it: the caches (in the facade's order), the player's own record,
/// the server's rule record and the next stage-clear rewards. The API facade holds one for its whole life;
/// the caches are never replaced, only emptied and refilled. Main thread only.
///
/// What the caches keep through a reset on purpose is kept per player (the reply's player id): a login with
/// another player moves the first one's kept values aside, so the second sees none of them, and brings them
/// back on his return. A reply without a player id starts from nothing kept.
class PlayerState final
{
public:
    PlayerState();

    const Ref<ZevPVECache> pveCache;
    const Ref<ZevConquerCache> conquerCache;
    const Ref<ZevWuJiangCache> wuJCache;
    const Ref<ZevPayCache> payCache;
    const Ref<ZevMailCache> mailCache;
    const Ref<ZevSignCache> signCache;
    const Ref<ZevPVPCache> pvpCache;
    const Ref<ZevAlwaysAttackCache> alwaysAttackCache;
    const Ref<ZevTaskCache> taskCache;
    const Ref<ZevHengSaoCache> hengsaoCache;
    const Ref<ZevQunXiongCache> qunxiongCache;
    const Ref<ZevFightSoulCache> fightSoulCache;
    const Ref<ZevMoWangCache> moWangCache;
    const Ref<ZevXianRenCache> xianRenCache;
    const Ref<ZevHuBaoCache> huBaoCache;
    const Ref<ZevTongTianCache> tongTianCache;
    const Ref<ZevWangZheCache> wangZheCache;
    const Ref<ZevExploreCache> exploreCache;
    const Ref<ZevRouletteCache> rouletteCache;
    const Ref<ZevLimitWuJiangCache> limitWuJiangCache;
    const Ref<ZevBigMillionaireCache> bigMillionaireCache;

    Ref<ZevPlayerInfo> playerInfo; ///< made empty; each main data reply is copied into it
    Ref<ZevSysInfo> sysInfo;       ///< the rule record; replaced whole by each main data reply
    int32_t ZevNextPassRewardLevelId = 0;
    int32_t ZevNextHardPassRewardLevelId = 0;
    int32_t ZevNextHellPassRewardLevelId = 0;
    bool isInited = false; ///< set once a main data reply has filled the caches

    /// The number of the last campaign stage cleared (stage s of chapter c is (c - 1) x 10 + s).
    [[nodiscard]] int32_t CurrentLevelId() const;

    /// The reset at logout, at the end of a login and before each main data reply: the clear step of the
    /// caches, in the facade's order; the exploration cache keeps its state.
    void ZevClear();

    /// Fills the caches from the reply of "syncMainInfo", after the reset, in the facade's order. An absent
    /// reply changes nothing.
    void LoadMainData(const Ref<ZevMainPBRespExt>& reply);

    /// The player whose kept values the caches hold now (null before the first main data).
    [[nodiscard]] const Text& currentPlayerId() const { return playerId; }

private:
    struct Kept
    {
        ZevWuJiangCache::Kept wuJiang;
        ZevPayCache::Kept pay;
        Ref<ZevInitExploreResp> explore;
        Ref<ZevAlwaysAttackInfo> alwaysAttackInfo;
        Ref<ZevMoWangResp> moWang;
        Ref<XianRenResp> xianRen;
        Ref<ZevTongTianInfo> tongTian;
        Ref<ZevPVPInfo> pvp;
        Ref<ZevWangZhePB> wangZhe;
        List<Ref<ZevTaskContent>> tasks;
        Ref<ZevHuBaoResp> huBao;
        Ref<ZevRouletteResp> roulette;
        Ref<ZevLimitWuJiangResp> limitWuJiang;
        Ref<ZevDiceResp> dice;
        List<Ref<ZevRewardRecord>> rouletteRewards;
        List<Ref<ZevRewardRecord>> limitWuJiangRewards;
        List<Ref<ZevRewardRecord>> diceRewards;
        int32_t nextPassRewardLevelId = 0;
        int32_t nextHardPassRewardLevelId = 0;
        int32_t nextHellPassRewardLevelId = 0;
    };

    void SwitchPlayer(const Text& id);

    Text playerId;
    bool hasPlayer = false;
    std::unordered_map<Text, Kept> keptByPlayer;
};
} // namespace zev

/*
 * Answers the requests on a legion's bosses: listing them, summoning one, reloading one, starting
 * a fight and reporting its end. Each handler goes through ActOnCaller, which loads the player,
 * his legion and his duty, and then works on two tables: legion_bosses holds one state per legion
 * and boss, legion_boss_members the damage and attacks per member. Summoning makes a boss active
 * with full life and empties its ranking; ends of fights lower that life until a killing blow
 * makes it inactive and starts the cool-down. Replies that show a boss are built by Item from the
 * stored rows, so changes have to be saved before it is called.
 */
#include "devserver/legion/legion_boss_handlers.h"

#include "devserver/legion/legion_handlers.h"
#include "devserver/legion/legion_store.h"
#include "devserver/legion/legion_tech_handlers.h"
#include "devserver/modes/battle_handlers.h"
#include "devserver/server/handler_table.h"
#include "devserver/server/player_scope.h"
#include "devserver/server/wire.h"
#include "devserver/store/database.h"
#include "devserver/store/player_store.h"
#include "engine/base/log.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/legion_war.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/shared_records.h"
#include "protocol/requests/battle.h"
#include "protocol/requests/legion_war.h"

#include <algorithm>
#include <ctime>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zev::devserver
{
// The ids are part of the key in both tables, so changing one detaches the rows stored under the
// old id and the boss appears as never summoned. The order here is the order in which
// InitLegionBoss lists them.
const std::array<LegionBossRule, 2> LegionBossRules::Bosses = {{
    {"wujiang_dongzhuo", 20, 50'000, 100, "silver", 5000},
    {"wujiang_lvbu", 40, 200'000, 300, "gold", 50},
}};

namespace
{
using SummonStatus = ZevSummonStatus;
using Attack = ZevAttackStatus;

// One level serves both bosses; the boss id in a start request decides only whether the fight may
// begin.
constexpr const char* BossLevel = "level_limitboss.json";

// The UTC calendar day of a millisecond clock, used as the key for the daily attack count.
// 86'399'999 and 86'400'000 are one millisecond apart but give different days, so attacks return
// at UTC midnight and not 24 hours after the last fight. The text takes ten characters and its
// terminator, which fits the buffer.
std::string LegionBossDayOf(int64_t ms)
{
    const std::time_t seconds = static_cast<std::time_t>(ms / 1000);
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    char day[16];
    std::strftime(day, sizeof day, "%Y-%m-%d", &parts);
    return day;
}

// The pointer leads into the static table, so it stays valid and must not be freed. An unknown id
// gives null, which callers have to check before they use the rule.
const LegionBossRule* LegionBossRuleOf(std::string_view bossId)
{
    for (const LegionBossRule& rule : LegionBossRules::Bosses)
        if (rule.bossId == bossId)
            return &rule;
    return nullptr;
}

// The defaults describe a boss without a row, except for lifeLeft, which LoadBoss sets from the
// rule. A row appears with the first summon.
struct StoredBoss
{
    bool active = false;
    // An absolute time on the request's clock, not a duration. It is left standing when the boss
    // is summoned again, because by then it has passed.
    int64_t coolUntil = 0;
    int64_t lifeLeft = 0;
    // The nickname as it was at the kill, kept as text so that members whose fight ends later can
    // be told who was faster. The next summon clears it.
    std::string killer;
};

// The two numbers have different lifetimes: damage adds up over days until the next summon sets it
// to 0, while attacks counts only for the day stored beside it.
struct MemberHurt
{
    int64_t accountId = 0;
    int64_t damage = 0;
    std::string day;
    int32_t attacks = 0;
};

// The caller, his legion and his duty in it.
struct LegionBossCaller
{
    PlayerScope self;
    std::optional<LegionRecord> legion;
    std::string duty;
};

// Having no legion is a normal result and not an error: legion and duty stay empty, and each
// handler decides what that means for its reply. Only a failing store read returns an error.
Result<LegionBossCaller> LegionBossCallerOf(RequestContext& context, PlayerScope self)
{
    LegionBossCaller c{std::move(self), std::nullopt, {}};
    // The scope has been moved into c by now, so everything from here on reads c.self; the
    // parameter no longer holds the player.
    LegionStore store(context.database, c.self.zone);
    auto own = store.LegionOf(c.self.accountId);
    if (!own)
        return own.error();
    if (!*own)
        return c;
    auto legion = store.Find(**own);
    if (!legion)
        return legion.error();
    // Find may come back empty as well, and then the caller counts as being outside a legion.
    c.legion = *legion;
    auto duty = store.DutyOf(c.self.accountId);
    if (!duty)
        return duty.error();
    c.duty = *duty;
    return c;
}

/// Loads the caller with his legion and lets `act(LegionBossCaller*)` answer; the act stores what it changes.
template <class Act> auto ActOnCaller(RequestContext& context, Act act)
{
    // ByAct leaves saving to the act. The caller lives inside this lambda, so the pointer is good
    // only while act runs and must not be kept. Changes to c->self.state need c->self.Save, as
    // LegionBossBattleEnd does after adding silver.
    return ActOnPlayer(context, PlayerSave::ByAct,
                       [&](PlayerScope& self) -> Result<std::invoke_result_t<Act&, LegionBossCaller*>>
                       {
                           auto c = LegionBossCallerOf(context, std::move(self));
                           if (!c)
                               return c.error();
                           return act(&*c);
                       });
}

// Without a row the boss is inactive, has no cool-down and has the rule's full life, so a new
// legion needs no seeding.
Result<StoredBoss> LoadBoss(Database& db, const std::string& zone, int32_t legionId, const LegionBossRule& rule)
{
    auto rows = db.Query("SELECT active, cool_until_ms, life_left, killer FROM legion_bosses "
                         "WHERE zone = ? AND legion_id = ? AND boss_id = ?",
                         {zone, int64_t{legionId}, std::string(rule.bossId)});
    if (!rows)
        return rows.error();
    StoredBoss boss;
    boss.lifeLeft = rule.life;
    if (!rows->empty())
    {
        const SqlRow& row = rows->front();
        boss.active = SqlInt(row.at(0)) != 0;
        boss.coolUntil = SqlInt(row.at(1));
        boss.lifeLeft = SqlInt(row.at(2));
        boss.killer = SqlText(row.at(3));
    }
    return boss;
}

// Writes the whole state over the row for this zone, legion and boss. Pass a StoredBoss that came
// from LoadBoss and was then changed, since fields left at their defaults would overwrite the
// stored ones.
Result<void> SaveBoss(Database& db, const std::string& zone, int32_t legionId, const LegionBossRule& rule,
                      const StoredBoss& boss)
{
    return db.Execute("INSERT INTO legion_bosses (zone, legion_id, boss_id, active, cool_until_ms, life_left, killer) "
                      "VALUES (?, ?, ?, ?, ?, ?, ?) ON CONFLICT (zone, legion_id, boss_id) DO UPDATE SET "
                      "active = excluded.active, cool_until_ms = excluded.cool_until_ms, "
                      "life_left = excluded.life_left, killer = excluded.killer",
                      {zone, int64_t{legionId}, std::string(rule.bossId), int64_t{boss.active ? 1 : 0}, boss.coolUntil,
                       boss.lifeLeft, boss.killer});
}

Result<std::vector<MemberHurt>> LoadHurts(Database& db, const std::string& zone, int32_t legionId,
                                          const LegionBossRule& rule)
{
    // Item numbers the ranks in the order of these rows, so the sorting is part of the result:
    // highest damage first, and on equal damage the lower account id. Members with 0 damage are
    // returned too, because their attacks still count.
    auto rows = db.Query("SELECT account_id, damage, day, attacks FROM legion_boss_members "
                         "WHERE zone = ? AND legion_id = ? AND boss_id = ? ORDER BY damage DESC, account_id",
                         {zone, int64_t{legionId}, std::string(rule.bossId)});
    if (!rows)
        return rows.error();
    std::vector<MemberHurt> out;
    for (const SqlRow& row : *rows)
        out.push_back(
            {SqlInt(row.at(0)), SqlInt(row.at(1)), SqlText(row.at(2)), static_cast<int32_t>(SqlInt(row.at(3)))});
    return out;
}

// Stores totals, not increments: the damage and attacks given replace those in the row. The caller
// therefore starts from HurtOf, adds to it and passes the sum.
Result<void> SaveHurt(Database& db, const std::string& zone, int32_t legionId, const LegionBossRule& rule,
                      const MemberHurt& hurt)
{
    return db.Execute("INSERT INTO legion_boss_members (zone, legion_id, boss_id, account_id, damage, day, attacks) "
                      "VALUES (?, ?, ?, ?, ?, ?, ?) ON CONFLICT (zone, legion_id, boss_id, account_id) DO UPDATE SET "
                      "damage = excluded.damage, day = excluded.day, attacks = excluded.attacks",
                      {zone, int64_t{legionId}, std::string(rule.bossId), hurt.accountId, hurt.damage, hurt.day,
                       int64_t{hurt.attacks}});
}

/// The member's row: today's attacks start again each day.
MemberHurt HurtOf(const std::vector<MemberHurt>& hurts, int64_t accountId, const std::string& today)
{
    // A member without a row starts with no damage and no attacks.
    MemberHurt mine{accountId, 0, today, 0};
    for (const MemberHurt& h : hurts)
        if (h.accountId == accountId)
            mine = h;
    // Only the attacks belong to the day. A row with 900 damage and 3 attacks from yesterday
    // becomes 900 damage and 0 attacks today. This changes the copy alone; the row follows when
    // the end of a fight saves it.
    if (mine.day != today)
    {
        mine.day = today;
        mine.attacks = 0;
    }
    return mine;
}

// Builds the boss as the caller sees it: the state from `boss`, the ranking and his own numbers
// read afresh from the member rows. It writes nothing, and one failed read fails the whole item.
Result<Ref<ZevLegionBossItem>> Item(RequestContext& context, const LegionBossCaller& c, const LegionBossRule& rule,
                                    const StoredBoss& boss, int64_t now)
{
    auto item = MakeRef<ZevLegionBossItem>();
    item->bossId = Text(std::string(rule.bossId));
    item->level = rule.level;
    item->isActive = boss.active;
    // The client gets the milliseconds still to wait, not the end time. With coolUntil at now +
    // 5000 it is 5000, and once that has passed the clamp keeps it at 0.
    item->leaveTime = boss.active ? 0 : std::max<int64_t>(boss.coolUntil - now, 0);
    item->totalLife = rule.life;
    // A killed boss is stored with 0 life, but while inactive it is shown with full life, the
    // amount the next summon gives it.
    item->leaveLife = boss.active ? boss.lifeLeft : rule.life;
    item->totalCount = LegionBossRules::AttacksPerDay;
    item->formation = MakeRef<ZevFormation>();
    auto reward = MakeRef<ZevRewardItem>();
    reward->itemName = Text(std::string(rule.rewardItem));
    reward->count = rule.rewardCount;
    item->rewards.Add(reward);
    const std::string today = LegionBossDayOf(now);
    if (!c.legion)
    {
        item->leaveCount = LegionBossRules::AttacksPerDay;
        return item;
    }
    auto hurts = LoadHurts(context.database, c.self.zone, c.legion->id, rule);
    if (!hurts)
        return hurts.error();
    const MemberHurt mine = HurtOf(*hurts, c.self.accountId, today);
    // The clamp keeps the count from going negative if a row holds more attacks than the limit,
    // for instance after AttacksPerDay was lowered.
    item->leaveCount = std::max(LegionBossRules::AttacksPerDay - mine.attacks, 0);
    item->myHurt = mine.damage;
    PlayerStore players(context.database);
    int32_t rank = 0;
    for (const MemberHurt& h : *hurts)
    {
        // A summon sets damage to 0 but keeps the rows, so members who have not hit this boss
        // since then must be left out of the ranking.
        if (h.damage <= 0)
            continue;
        ++rank;
        if (h.accountId == c.self.accountId)
            item->myRank = rank;
        // The loop goes on past the last shown place so that the caller still finds his own: a
        // member in twelfth place gets myRank 12 while the list ends at 10. It also limits the
        // player loads below to the rows shown.
        if (rank > LegionBossRules::RankShown)
            continue;
        auto state = players.Load(h.accountId, c.self.zone);
        if (!state)
            return state.error();
        auto row = MakeRef<ZevRankPlayerInfo>();
        row->playerBaseInfo = MakeRef<ZevPlayerBaseInfo>();
        row->playerBaseInfo->playerID = Text(std::to_string(h.accountId));
        row->playerBaseInfo->playerName = Text(state->nickName);
        row->playerBaseInfo->level = state->level;
        row->rank = rank;
        row->val = h.damage;
        item->players.Add(row);
    }
    return item;
}

List<Ref<ZevRewardRecord>> RankRewards()
{
    auto records = List<Ref<ZevRewardRecord>>::New();
    const struct
    {
        // Both ends of a band are included, and the bands join without gaps: rank 1 has 100 gold,
        // ranks 2 and 3 have 50 gold, ranks 4 to 10 have 20000 silver. The last one ends where
        // RankShown does, so change them together.
        int32_t minRank, maxRank, gold, silver;
    } bands[] = {{1, 1, 100, 0}, {2, 3, 50, 0}, {4, 10, 0, 20000}};
    for (const auto& b : bands)
    {
        auto r = MakeRef<ZevRewardRecord>();
        r->minRank = b.minRank;
        r->maxRank = b.maxRank;
        r->gold = b.gold;
        r->silver = b.silver;
        records.Add(r);
    }
    return records;
}

ReplyOf<ZevLegionBoss> InitLegionBoss(RequestContext& context)
{
    return ActOnCaller(context,
                       [&](LegionBossCaller* const c) -> ReplyOf<ZevLegionBoss>
                       {
                           ZevLegionBoss reply;
                           // Set before the legion is checked, so a player without a legion still
                           // receives the reward bands beside an empty boss list.
                           reply.rankRewards = RankRewards();
                           if (!c->legion)
                               return ReplyOf(reply); // outside a legion there is no boss to show
                           const int64_t now = context.now;
                           for (const LegionBossRule& rule : LegionBossRules::Bosses)
                           {
                               auto boss = LoadBoss(context.database, c->self.zone, c->legion->id, rule);
                               if (!boss)
                                   return ServerFailure(Requests::InitLegionBoss.name, boss.error());
                               auto item = Item(context, *c, rule, *boss, now);
                               if (!item)
                                   return ServerFailure(Requests::InitLegionBoss.name, item.error());
                               reply.bosses.Add(*item);
                           }
                           return ReplyOf(reply);
                       });
}

// An unknown boss is a bad request and a missing legion a status without an item. The later
// refusals are statuses too, but they carry the boss's present state.
ReplyOf<ZevActiveLegionBossResp> ActiveLegionBoss(ZevActiveLegionBossReq& req, RequestContext& context)
{
    return ActOnCaller(
        context,
        [&](LegionBossCaller* const c) -> ReplyOf<ZevActiveLegionBossResp>
        {
            ZevActiveLegionBossResp reply;
            const LegionBossRule* rule = LegionBossRuleOf(req.bossId.str());
            if (!rule)
                return BadRequestReply(context, "no such legion boss");
            const int64_t now = context.now;
            // The caller's own legion, whatever legion the request names.
            if (!c->legion)
            {
                reply.status = SummonStatus::NoSuchArmy;
                return ReplyOf(reply);
            }
            auto boss = LoadBoss(context.database, c->self.zone, c->legion->id, *rule);
            if (!boss)
                return ServerFailure(Requests::ActiveLegionBoss.name, boss.error());
            // The first check that fails decides the status: duty, legion level, already active,
            // cool-down. An ordinary member of a low-level legion therefore reads NoAuthority.
            // When none fails, the status keeps its initial value, which is success.
            if (c->duty != "Chief" && c->duty != "SubChief")
                reply.status = SummonStatus::NoAuthority;
            else if (c->legion->level < LegionRules::UnlockBossLevel)
                reply.status = SummonStatus::NotEnoughArmyLevel;
            else if (boss->active)
                reply.status = SummonStatus::IsActive;
            else if (boss->coolUntil > now)
                reply.status = SummonStatus::NotEnoughCooldownTime;
            else
            {
                // The kill left lifeLeft at 0 and the killer's name in place. Without resetting
                // both, the new boss would have no life to take damage from and would still name
                // its last killer.
                boss->active = true;
                boss->lifeLeft = rule->life;
                boss->killer.clear();
                if (auto saved = SaveBoss(context.database, c->self.zone, c->legion->id, *rule, *boss); !saved)
                    return ServerFailure(Requests::ActiveLegionBoss.name, saved.error());
                // A new summon starts a new ranking; today's attacks stay counted.
                if (auto cleared = context.database.Execute(
                        "UPDATE legion_boss_members SET damage = 0 WHERE zone = ? AND legion_id = ? AND boss_id = ?",
                        {c->self.zone, int64_t{c->legion->id}, std::string(rule->bossId)});
                    !cleared)
                    return ServerFailure(Requests::ActiveLegionBoss.name, cleared.error());
            }
            // Built after the damage was cleared, because Item reads the member rows again; any
            // earlier and a successful summon would show the old ranking.
            auto item = Item(context, *c, *rule, *boss, now);
            if (!item)
                return ServerFailure(Requests::ActiveLegionBoss.name, item.error());
            reply.legionBossItem = *item;
            return ReplyOf(reply);
        });
}

// Finds the boss the request names in the caller's legion (`rule`, `boss`); the refusal when there is none.
std::optional<Failure> FindNamedBoss(RequestContext& context, const LegionBossCaller& c, const std::string& bossId,
                                     const LegionBossRule*& rule, std::optional<StoredBoss>& boss)
{
    // When nothing is returned, `rule` is not null and `boss` holds a value, and callers
    // dereference both on that promise. After a refusal neither may be relied on.
    rule = LegionBossRuleOf(bossId);
    if (!rule)
        return BadRequestReply(context, "no such legion boss");
    if (!c.legion)
        return HandlerReply::Error(ServerCode::unkownError, "not in a legion");
    auto loaded = LoadBoss(context.database, c.self.zone, c.legion->id, *rule);
    // Several requests share this function, so the failure is logged under the name of the request
    // being served.
    if (!loaded)
        return ServerFailure(context.name, loaded.error());
    boss = std::move(*loaded);
    return std::nullopt;
}

ReplyOf<ZevLegionBossItem> ReloadLegionBossItem(ZevReloadLegionBossItemReq& req, RequestContext& context)
{
    return ActOnCaller(context,
                       [&](LegionBossCaller* const c) -> ReplyOf<ZevLegionBossItem>
                       {
                           const LegionBossRule* rule = nullptr;
                           std::optional<StoredBoss> boss;
                           if (auto refused = FindNamedBoss(context, *c, req.bossId.str(), rule, boss))
                               return *refused;
                           auto item = Item(context, *c, *rule, *boss, context.now);
                           if (!item)
                               return ServerFailure(Requests::ReloadLegionBossItem.name, item.error());
                           return ReplyOf(**item);
                       });
}

// Checks that the boss is active and that the caller has an attack left today, then answers with
// the level. Nothing is stored here; the attack is counted when LegionBossBattleEnd receives the
// result.
ReplyOf<LevelInfo> StartLegionBoss(ZevStartLegionBossReq& req, RequestContext& context,
                             const std::filesystem::path& levelFolder)
{
    return ActOnCaller(context,
                       [&](LegionBossCaller* const c) -> ReplyOf<LevelInfo>
                       {
                           const LegionBossRule* rule = nullptr;
                           std::optional<StoredBoss> boss;
                           if (auto refused = FindNamedBoss(context, *c, req.bossId.str(), rule, boss))
                               return *refused;
                           if (!boss->active)
                               return HandlerReply::Error(ServerCode::unkownError, "the boss is not summoned");
                           auto hurts = LoadHurts(context.database, c->self.zone, c->legion->id, *rule);
                           if (!hurts)
                               return ServerFailure(Requests::StartLegionBoss.name, hurts.error());
                           if (HurtOf(*hurts, c->self.accountId, LegionBossDayOf(context.now)).attacks >=
                               LegionBossRules::AttacksPerDay)
                               return HandlerReply::Error(ServerCode::unkownError, "no attack left today");
                           return LevelSourceReply(levelFolder, BossLevel);
                       });
}

ReplyOf<ZevLegionBossBattleEndResp> LegionBossBattleEnd(ZevLegionBossBattleEndReq& req, RequestContext& context)
{
    // std::min would let a negative value through: a hurt of -5 would give the boss 5 life and
    // lower the member's damage. It is refused before the player is loaded.
    if (req.hurt < 0)
        return BadRequestReply(context, "a negative hurt");
    return ActOnCaller(
        context,
        [&](LegionBossCaller* const c) -> ReplyOf<ZevLegionBossBattleEndResp>
        {
            ZevLegionBossBattleEndResp reply;
            const LegionBossRule* rule = LegionBossRuleOf(req.bossId.str());
            if (!c->legion)
                reply.status = Attack::NotInTheArmy;
            else if (!rule)
                reply.status = Attack::NoSuchBoss;
            // A new reply has the status Attack, so any other value means that one of the checks
            // above refused. Past this point both the legion and the rule exist and can be
            // dereferenced.
            if (reply.status != Attack::Attack)
            {
                reply.playerInfo = PlayerRecordOf(c->self);
                return ReplyOf(reply);
            }
            const int64_t now = context.now;
            auto boss = LoadBoss(context.database, c->self.zone, c->legion->id, *rule);
            if (!boss)
                return ServerFailure(Requests::LegionBossBattleEnd.name, boss.error());
            auto hurts = LoadHurts(context.database, c->self.zone, c->legion->id, *rule);
            if (!hurts)
                return ServerFailure(Requests::LegionBossBattleEnd.name, hurts.error());
            MemberHurt mine = HurtOf(*hurts, c->self.accountId, LegionBossDayOf(now));
            // This comes before the attack limit and before anything is counted, so a member whose
            // boss fell during his fight keeps the attack.
            if (!boss->active)
            {
                // Killed by another while this fight ran: nothing is credited.
                reply.status = Attack::NotActive;
                reply.lastAttackNickName = Text(boss->killer);
                reply.playerInfo = PlayerRecordOf(c->self);
                return ReplyOf(reply);
            }
            if (mine.attacks >= LegionBossRules::AttacksPerDay)
            {
                reply.status = Attack::NoCount;
                reply.playerInfo = PlayerRecordOf(c->self);
                return ReplyOf(reply);
            }
            // Damage beyond the remaining life is dropped: with 100 left, a hurt of 5000 credits
            // 100. The ranking and the silver both use the credited amount, and lifeLeft cannot
            // fall below 0. A hurt of 0 still uses up an attack.
            const int64_t credited = std::min(req.hurt, boss->lifeLeft);
            boss->lifeLeft -= credited;
            mine.damage += credited;
            ++mine.attacks;
            reply.totalHurt = credited;
            // Whole division, so 49'900 damage gives 4990 silver and 9 damage gives none. The
            // limit is applied in 64 bits, before the value is narrowed.
            reply.silver =
                static_cast<int32_t>(std::min<int64_t>(credited / LegionBossRules::DamagePerSilver, INT32_MAX));
            c->self.state.silver += reply.silver;
            if (boss->lifeLeft <= 0)
            {
                boss->active = false;
                boss->lifeLeft = 0;
                // The cool-down counts from the kill, not from the summon.
                boss->coolUntil = now + LegionBossRules::CoolDownMs;
                boss->killer = c->self.state.nickName;
                reply.status = Attack::Kill;
                reply.jt = rule->killReward;
                reply.lastAttackNickName = Text(boss->killer);
            }
            if (auto saved = SaveBoss(context.database, c->self.zone, c->legion->id, *rule, *boss); !saved)
                return ServerFailure(Requests::LegionBossBattleEnd.name, saved.error());
            if (auto saved = SaveHurt(context.database, c->self.zone, c->legion->id, *rule, mine); !saved)
                return ServerFailure(Requests::LegionBossBattleEnd.name, saved.error());
            // The silver was added only to the loaded state, and ActOnCaller does not save it, so
            // it would be lost without this call.
            if (auto saved = c->self.Save(context.database); !saved)
                return ServerFailure(Requests::LegionBossBattleEnd.name, saved.error());
            reply.playerInfo = PlayerRecordOf(c->self);
            if (reply.jt > 0)
            {
                // The killing blow's contribution is the member's, as the technologies and the store spend it.
                auto jt = LegionStore(context.database, c->self.zone)
                              .AddContribution(c->self.accountId, reply.jt, LegionTechRules::StartContribution);
                if (!jt)
                    return ServerFailure(Requests::LegionBossBattleEnd.name, jt.error());
                // AddContribution returns the member's new total, which replaces the value in the
                // record built above; reply.jt stays the amount earned by this kill.
                reply.playerInfo->jt = *jt;
            }
            return ReplyOf(reply);
        });
}
} // namespace

// The folder is copied into the start handler, so it lives as long as that handler and the caller
// need not keep it.
void RegisterLegionBossHandlers(HandlerTable& table, std::filesystem::path levelFolder)
{
    table.RegisterTyped(Requests::InitLegionBoss, [](ServerAccept&, RequestContext& context) -> ReplyOf<ZevLegionBoss>
                                                                        { return InitLegionBoss(context); });
    table.RegisterTyped(Requests::ActiveLegionBoss, [](ZevActiveLegionBossReq& req, RequestContext& context) -> ReplyOf<ZevActiveLegionBossResp>
                                                        { return ActiveLegionBoss(req, context); });
    table.RegisterTyped(Requests::ReloadLegionBossItem, [](ZevReloadLegionBossItemReq& req, RequestContext& context) -> ReplyOf<ZevLegionBossItem>
                                                            { return ReloadLegionBossItem(req, context); });
    table.RegisterTyped(Requests::StartLegionBoss, [levelFolder](ZevStartLegionBossReq& req, RequestContext& context) -> ReplyOf<LevelInfo>
                                                  { return StartLegionBoss(req, context, levelFolder); });
    table.RegisterTyped(Requests::LegionBossBattleEnd, [](ZevLegionBossBattleEndReq& req, RequestContext& context) -> ReplyOf<ZevLegionBossBattleEndResp>
                                                           { return LegionBossBattleEnd(req, context); });
}
} // namespace zev::devserver

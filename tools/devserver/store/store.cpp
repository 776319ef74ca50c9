#include "devserver/store/store.h"

#include "devserver/store/database.h"
#include "devserver/store/latest_schema.h"

#include <string>

namespace zev::devserver
{
namespace
{
// Every table of every handler family. The servers before versions made each table at its family's
// first request, so a database of theirs may hold any part of these: each statement keeps what exists.
constexpr const char* Tables = R"sql(
-- account_store
CREATE TABLE IF NOT EXISTS accounts (
    id INTEGER PRIMARY KEY,
    name TEXT NOT NULL UNIQUE,
    pwd_salt BLOB NOT NULL,
    pwd_hash BLOB NOT NULL,
    guid TEXT NOT NULL,
    last_zone TEXT NOT NULL DEFAULT '',
    udid TEXT NOT NULL DEFAULT '',
    channel TEXT NOT NULL DEFAULT '',
    created INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS zones (
    zone_id INTEGER PRIMARY KEY,
    name TEXT NOT NULL UNIQUE,
    ch_name TEXT NOT NULL,
    status INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE IF NOT EXISTS players (
    id INTEGER PRIMARY KEY,
    account_id INTEGER NOT NULL REFERENCES accounts(id),
    zone TEXT NOT NULL,
    nick_name TEXT NOT NULL,
    reg_time INTEGER NOT NULL DEFAULT 0,
    UNIQUE (account_id, zone)
);
-- player_store
CREATE TABLE IF NOT EXISTS player_state (
    account_id INTEGER NOT NULL REFERENCES accounts(id),
    zone TEXT NOT NULL,
    level INTEGER NOT NULL,
    gold INTEGER NOT NULL,
    silver INTEGER NOT NULL,
    PRIMARY KEY (account_id, zone)
);
CREATE TABLE IF NOT EXISTS player_generals (
    account_id INTEGER NOT NULL REFERENCES accounts(id),
    zone TEXT NOT NULL,
    position INTEGER NOT NULL,
    name TEXT NOT NULL,
    level INTEGER NOT NULL,
    star INTEGER NOT NULL,
    break_level INTEGER NOT NULL DEFAULT 0,
    equip_level INTEGER NOT NULL DEFAULT 1,
    fight INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (account_id, zone, position)
);
-- login_records
CREATE TABLE IF NOT EXISTS guests (
    device TEXT PRIMARY KEY,
    account_id INTEGER NOT NULL UNIQUE REFERENCES accounts(id),
    bound_digest TEXT NOT NULL DEFAULT ''
);
CREATE TABLE IF NOT EXISTS real_names (
    account_id INTEGER PRIMARY KEY REFERENCES accounts(id),
    status INTEGER NOT NULL,
    fail_count INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS guides (
    account_id INTEGER NOT NULL REFERENCES accounts(id),
    guide_index INTEGER NOT NULL,
    body BLOB NOT NULL,
    PRIMARY KEY (account_id, guide_index)
);
-- bazhentu_handlers: `gates` is a bit set of the current layer's passed gates
CREATE TABLE IF NOT EXISTS bazhentu_players (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, layer INTEGER NOT NULL, gates INTEGER NOT NULL,
    rewarded INTEGER NOT NULL, used INTEGER NOT NULL, prayers INTEGER NOT NULL, PRIMARY KEY (account_id, zone));
-- boss_handlers: `mode` is "xianren", "mowang" or "limitboss"; `buff_attack` and `buff_life` are the bought rates
CREATE TABLE IF NOT EXISTS boss_modes (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, mode TEXT NOT NULL, used INTEGER NOT NULL,
    total_hurt INTEGER NOT NULL, buff_attack REAL NOT NULL, buff_life REAL NOT NULL,
    PRIMARY KEY (account_id, zone, mode));
-- campaign_handlers: sweep tokens; the attempts used and bought per stage; the chests and rewards claimed
CREATE TABLE IF NOT EXISTS campaign_progress (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, chapter INTEGER NOT NULL, stage INTEGER NOT NULL,
    exp INTEGER NOT NULL, tokens INTEGER NOT NULL, PRIMARY KEY (account_id, zone));
CREATE TABLE IF NOT EXISTS campaign_stages (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, chapter INTEGER NOT NULL, stage INTEGER NOT NULL,
    used INTEGER NOT NULL, bought INTEGER NOT NULL, PRIMARY KEY (account_id, zone, chapter, stage));
CREATE TABLE IF NOT EXISTS campaign_claims (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, kind TEXT NOT NULL, id INTEGER NOT NULL,
    PRIMARY KEY (account_id, zone, kind, id));
-- fight_reward_handlers
CREATE TABLE IF NOT EXISTS fight_reward_claims (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, need_fight INTEGER NOT NULL,
    PRIMARY KEY (account_id, zone, need_fight));
-- fight_soul_handlers
CREATE TABLE IF NOT EXISTS fight_souls (
    soul_id INTEGER PRIMARY KEY AUTOINCREMENT, account_id INTEGER NOT NULL, zone TEXT NOT NULL,
    type INTEGER NOT NULL, star INTEGER NOT NULL, sub_type INTEGER NOT NULL, level INTEGER NOT NULL,
    total_exp INTEGER NOT NULL, cur_exp INTEGER NOT NULL, count INTEGER NOT NULL, owner TEXT NOT NULL,
    pos INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS fight_souls_seeded (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, PRIMARY KEY (account_id, zone));
-- forge_handlers: `forge_end` is the server time (ms) at which a running forge is done
CREATE TABLE IF NOT EXISTS forge_weapons (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, wujiang TEXT NOT NULL, weapon TEXT NOT NULL,
    state INTEGER NOT NULL, exp INTEGER NOT NULL, input_num INTEGER NOT NULL, forge_end INTEGER NOT NULL,
    forge_level INTEGER NOT NULL, break_level INTEGER NOT NULL, PRIMARY KEY (account_id, zone, wujiang));
CREATE TABLE IF NOT EXISTS forge_kit_items (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, PRIMARY KEY (account_id, zone));
-- formation_handlers: one row per slot and skill: kind 0 a general's slot, 1 a strategist skill, 2 the boss
CREATE TABLE IF NOT EXISTS player_formation (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, kind INTEGER NOT NULL, position INTEGER NOT NULL,
    value TEXT NOT NULL, PRIMARY KEY (account_id, zone, kind, position));
CREATE TABLE IF NOT EXISTS player_formation_set (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, PRIMARY KEY (account_id, zone));
-- growth_store
CREATE TABLE IF NOT EXISTS general_growth (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, general TEXT NOT NULL, key TEXT NOT NULL,
    value INTEGER NOT NULL, PRIMARY KEY (account_id, zone, general, key));
-- horse_stable
CREATE TABLE IF NOT EXISTS horse_stable (
    horse_id INTEGER PRIMARY KEY, account_id INTEGER NOT NULL, zone TEXT NOT NULL, owner TEXT NOT NULL,
    break_level INTEGER NOT NULL, life INTEGER NOT NULL, phy INTEGER NOT NULL, mag INTEGER NOT NULL,
    crit INTEGER NOT NULL, pending INTEGER NOT NULL, p_life INTEGER NOT NULL, p_phy INTEGER NOT NULL,
    p_mag INTEGER NOT NULL, p_crit INTEGER NOT NULL, rolls INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS horse_talents (
    horse_id INTEGER NOT NULL, pos INTEGER NOT NULL, talent_id INTEGER NOT NULL, level INTEGER NOT NULL,
    PRIMARY KEY (horse_id, pos));
CREATE TABLE IF NOT EXISTS horse_stable_seeded (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, PRIMARY KEY (account_id, zone));
-- horse_talent_handlers
CREATE TABLE IF NOT EXISTS horse_talent_results (
    result_id INTEGER NOT NULL, horse_id INTEGER NOT NULL, pos INTEGER NOT NULL,
    talent_id INTEGER NOT NULL, level INTEGER NOT NULL, PRIMARY KEY (result_id, pos));
-- hunt_handlers
CREATE TABLE IF NOT EXISTS player_hunts (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, kind TEXT NOT NULL, draws INTEGER NOT NULL,
    free_at INTEGER NOT NULL, PRIMARY KEY (account_id, zone, kind));
-- inventory_stock
CREATE TABLE IF NOT EXISTS player_items (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, item_id TEXT NOT NULL,
    item_type INTEGER NOT NULL, count INTEGER NOT NULL, price INTEGER NOT NULL,
    PRIMARY KEY (account_id, zone, item_id));
CREATE TABLE IF NOT EXISTS player_horses (
    horse_id INTEGER PRIMARY KEY AUTOINCREMENT, account_id INTEGER NOT NULL, zone TEXT NOT NULL,
    horse_name TEXT NOT NULL, star INTEGER NOT NULL, level INTEGER NOT NULL, cur_exp INTEGER NOT NULL,
    is_awake INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS player_horse_souls (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, horse_name TEXT NOT NULL,
    count INTEGER NOT NULL, need_count INTEGER NOT NULL, PRIMARY KEY (account_id, zone, horse_name));
CREATE TABLE IF NOT EXISTS player_stock_seeded (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, PRIMARY KEY (account_id, zone));
-- king_handlers: `formations` holds one formation a line, its general names separated by commas
CREATE TABLE IF NOT EXISTS king_players (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, rank INTEGER NOT NULL, used INTEGER NOT NULL,
    bought INTEGER NOT NULL, formations TEXT NOT NULL, PRIMARY KEY (account_id, zone));
-- limit_wujiang_handlers
CREATE TABLE IF NOT EXISTS limit_wujiang (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, points INTEGER NOT NULL, draws INTEGER NOT NULL,
    free_at INTEGER NOT NULL, claimed INTEGER NOT NULL, PRIMARY KEY (account_id, zone));
-- pvp_handlers: `formation` holds the defence line-up, one general name a line
CREATE TABLE IF NOT EXISTS arena_players (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, rank INTEGER NOT NULL, used INTEGER NOT NULL,
    bought INTEGER NOT NULL, formation TEXT NOT NULL, PRIMARY KEY (account_id, zone));
CREATE TABLE IF NOT EXISTS arena_records (
    id INTEGER PRIMARY KEY AUTOINCREMENT, account_id INTEGER NOT NULL, zone TEXT NOT NULL,
    opponent TEXT NOT NULL, opponent_name TEXT NOT NULL, win INTEGER NOT NULL, rank_change INTEGER NOT NULL);
-- recruit_handlers
CREATE TABLE IF NOT EXISTS player_draws (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, gold_draws INTEGER NOT NULL,
    PRIMARY KEY (account_id, zone));
CREATE TABLE IF NOT EXISTS player_draw_times (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, gold_free_at INTEGER NOT NULL,
    silver_free_at INTEGER NOT NULL, silver_day INTEGER NOT NULL, silver_used INTEGER NOT NULL,
    PRIMARY KEY (account_id, zone));
CREATE TABLE IF NOT EXISTS player_souls (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, general TEXT NOT NULL, count INTEGER NOT NULL,
    PRIMARY KEY (account_id, zone, general));
-- reward_wujiang_handlers
CREATE TABLE IF NOT EXISTS player_reward_wujiang (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, day INTEGER NOT NULL,
    PRIMARY KEY (account_id, zone));
-- run_mode_handlers: `blood` holds one "name,bloodLoss,dead" line a general of the run's team; the dead lists one name a line
CREATE TABLE IF NOT EXISTS always_attack_runs (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, chapter INTEGER NOT NULL, status INTEGER NOT NULL,
    best INTEGER NOT NULL, today INTEGER NOT NULL, charges INTEGER NOT NULL, blood TEXT NOT NULL,
    PRIMARY KEY (account_id, zone));
CREATE TABLE IF NOT EXISTS guoguan_tracks (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, normal INTEGER NOT NULL, hard INTEGER NOT NULL,
    normal_dead TEXT NOT NULL, hard_dead TEXT NOT NULL, rewarded INTEGER NOT NULL,
    PRIMARY KEY (account_id, zone));
-- services_handlers: notices are rows an operator adds ("centre" rows show `seconds`); feedback and renames are kept per player
CREATE TABLE IF NOT EXISTS server_notices (
    kind TEXT NOT NULL, content TEXT NOT NULL, seconds INTEGER NOT NULL DEFAULT 0, created_ms INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS player_feedback (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, title TEXT NOT NULL, text TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS player_renames (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, count INTEGER NOT NULL, PRIMARY KEY (account_id, zone));
CREATE TABLE IF NOT EXISTS player_heads (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, head TEXT NOT NULL, PRIMARY KEY (account_id, zone));
-- side_campaign_handlers: `mode` is "biography" or "activity"
CREATE TABLE IF NOT EXISTS side_stages (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, mode TEXT NOT NULL, general TEXT NOT NULL,
    stage INTEGER NOT NULL, used INTEGER NOT NULL, bought INTEGER NOT NULL, passed INTEGER NOT NULL,
    PRIMARY KEY (account_id, zone, mode, general, stage));
CREATE TABLE IF NOT EXISTS side_explore (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, status INTEGER NOT NULL, grade INTEGER NOT NULL,
    generals TEXT NOT NULL, level_id INTEGER NOT NULL, PRIMARY KEY (account_id, zone));
-- stage_mode_handlers: `mode` is "qunxiong" or "hengsao"; `best` is a hengsao stage's best kill count
CREATE TABLE IF NOT EXISTS stage_mode_stages (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, mode TEXT NOT NULL, chapter INTEGER NOT NULL,
    stage INTEGER NOT NULL, passed INTEGER NOT NULL, best INTEGER NOT NULL,
    PRIMARY KEY (account_id, zone, mode, chapter, stage));
CREATE TABLE IF NOT EXISTS stage_mode_chapters (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, mode TEXT NOT NULL, chapter INTEGER NOT NULL,
    used INTEGER NOT NULL, PRIMARY KEY (account_id, zone, mode, chapter));
-- tavern_handlers
CREATE TABLE IF NOT EXISTS tavern (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, talk_left INTEGER NOT NULL, buys INTEGER NOT NULL,
    drinks INTEGER NOT NULL, round INTEGER NOT NULL, talked INTEGER NOT NULL, PRIMARY KEY (account_id, zone));
-- tower_handlers: `dead` holds the fallen generals' names, one a line
CREATE TABLE IF NOT EXISTS tower_runs (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, today INTEGER NOT NULL, floor INTEGER NOT NULL,
    started INTEGER NOT NULL, over INTEGER NOT NULL, best INTEGER NOT NULL, dead TEXT NOT NULL,
    PRIMARY KEY (account_id, zone));
-- wise_skill_handlers (the strategist skills beside the stock)
CREATE TABLE IF NOT EXISTS player_wise_skills (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, skill_id TEXT NOT NULL, intensify_level INTEGER NOT NULL,
    advance_level INTEGER NOT NULL, state INTEGER NOT NULL, exp INTEGER NOT NULL,
    PRIMARY KEY (account_id, zone, skill_id));
)sql";

// Columns added after the first servers; a table they made gains them with their defaults. Names and
// types are these constants, never outside text.
constexpr const char* AddedColumns[][3] = {
    {"players", "reg_time", "INTEGER NOT NULL DEFAULT 0"},
    {"player_generals", "break_level", "INTEGER NOT NULL DEFAULT 0"},
    {"player_generals", "equip_level", "INTEGER NOT NULL DEFAULT 1"},
    {"player_generals", "fight", "INTEGER NOT NULL DEFAULT 0"},
};

Result<void> AddMissingColumns(Database& database)
{
    for (const auto& [table, column, type] : AddedColumns)
    {
        auto present = database.Query("SELECT COUNT(*) FROM pragma_table_info(?) WHERE name = ?",
                                      {std::string(table), std::string(column)});
        if (!present)
            return present.error();
        if (SqlInt(present->at(0).at(0)) == 0)
            if (auto added =
                    database.Execute(std::string("ALTER TABLE ") + table + " ADD COLUMN " + column + " " + type);
                !added)
                return added;
    }
    return {};
}

// Version 1: the tables made once, here, instead of at each request.
Result<void> MakeTables(Database& database)
{
    if (auto made = database.ExecuteScript(Tables); !made)
        return made;
    return AddMissingColumns(database);
}

// Version 2: sweep tokens are the stock's item; a player's earlier count moves over once, and this marks it moved.
Result<void> AddTokenMoves(Database& database)
{
    return database.ExecuteScript(R"sql(
CREATE TABLE IF NOT EXISTS campaign_tokens_moved (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, PRIMARY KEY (account_id, zone));
)sql");
}

// Version 3: the players' stamina, kept beside their state.
Result<void> AddStamina(Database& database)
{
    return database.ExecuteScript(R"sql(
CREATE TABLE IF NOT EXISTS player_stamina (
    account_id INTEGER NOT NULL REFERENCES accounts(id),
    zone TEXT NOT NULL,
    power INTEGER NOT NULL,
    max_power INTEGER NOT NULL,
    PRIMARY KEY (account_id, zone));
)sql");
}

// Version 4: the legions of each zone, their members in join order, the applications and the log.
Result<void> AddLegions(Database& database)
{
    return database.ExecuteScript(R"sql(
CREATE TABLE IF NOT EXISTS legions (
    zone TEXT NOT NULL, id INTEGER NOT NULL, name TEXT NOT NULL, flag TEXT NOT NULL, level INTEGER NOT NULL,
    exp INTEGER NOT NULL, declaration TEXT NOT NULL, add_cond INTEGER NOT NULL, need_level INTEGER NOT NULL,
    mail_sent INTEGER NOT NULL, PRIMARY KEY (zone, id), UNIQUE (zone, name));
CREATE TABLE IF NOT EXISTS legion_members (
    zone TEXT NOT NULL, account_id INTEGER NOT NULL, legion_id INTEGER NOT NULL, duty TEXT NOT NULL,
    joined INTEGER NOT NULL, PRIMARY KEY (zone, account_id));
CREATE TABLE IF NOT EXISTS legion_applications (
    zone TEXT NOT NULL, legion_id INTEGER NOT NULL, account_id INTEGER NOT NULL, applied INTEGER NOT NULL,
    PRIMARY KEY (zone, legion_id, account_id));
CREATE TABLE IF NOT EXISTS legion_logs (
    zone TEXT NOT NULL, legion_id INTEGER NOT NULL, line INTEGER NOT NULL, date TEXT NOT NULL,
    content TEXT NOT NULL, PRIMARY KEY (zone, legion_id, line));
CREATE TABLE IF NOT EXISTS legion_leaves (
    zone TEXT NOT NULL, account_id INTEGER NOT NULL, rejoin_at INTEGER NOT NULL, PRIMARY KEY (zone, account_id));
)sql");
}

// Version 5: exploration keeps when a journey started and when the next free visit is due.
Result<void> AddExploreTimes(Database& database)
{
    return database.ExecuteScript(R"sql(
CREATE TABLE IF NOT EXISTS explore_times (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, started_ms INTEGER NOT NULL, free_at_ms INTEGER NOT NULL,
    PRIMARY KEY (account_id, zone));
)sql");
}

// Version 6: the arena's fight cooldown, as the server time (ms) from which the next fight is allowed; the fight
// records' side (own challenge or defence), whether a lost defence was won back, and the damage record sent.
Result<void> AddArenaCooldown(Database& database)
{
    return database.ExecuteScript(R"sql(
ALTER TABLE arena_players ADD COLUMN next_fight INTEGER NOT NULL DEFAULT 0;
ALTER TABLE arena_records ADD COLUMN my_challenge INTEGER NOT NULL DEFAULT 1;
ALTER TABLE arena_records ADD COLUMN revenged INTEGER NOT NULL DEFAULT 0;
ALTER TABLE arena_records ADD COLUMN hurt BLOB;
)sql");
}

// Version 7: each legion's technologies (level and experience within it) and each member's contribution, the day's
// researches by contribution and by gold, and his researches in all (every third counts twice).
Result<void> AddLegionTechs(Database& database)
{
    return database.ExecuteScript(R"sql(
CREATE TABLE IF NOT EXISTS legion_techs (
    zone TEXT NOT NULL, legion_id INTEGER NOT NULL, tech_type TEXT NOT NULL, level INTEGER NOT NULL,
    exp INTEGER NOT NULL, PRIMARY KEY (zone, legion_id, tech_type));
CREATE TABLE IF NOT EXISTS legion_tech_players (
    zone TEXT NOT NULL, account_id INTEGER NOT NULL, jt INTEGER NOT NULL, day TEXT NOT NULL,
    contribution_used INTEGER NOT NULL, gold_used INTEGER NOT NULL, researches INTEGER NOT NULL,
    PRIMARY KEY (zone, account_id));
)sql");
}

// Version 8: the idle mode's run per account and zone (the name is kept for the zone's ranking).
Result<void> AddIdleRuns(Database& database)
{
    return database.ExecuteScript(R"sql(
CREATE TABLE IF NOT EXISTS idle_runs (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, nick_name TEXT NOT NULL, silver INTEGER NOT NULL,
    stage INTEGER NOT NULL, boss TEXT NOT NULL, generals TEXT NOT NULL, levels TEXT NOT NULL,
    PRIMARY KEY (account_id, zone));
)sql");
}

// Version 9: the king cooldown, as the server time (ms) from which the next battle is allowed, and the king fight
// records of both players of a series.
Result<void> AddKingRecords(Database& database)
{
    return database.ExecuteScript(R"sql(
ALTER TABLE king_players ADD COLUMN next_fight INTEGER NOT NULL DEFAULT 0;
CREATE TABLE IF NOT EXISTS king_records (
    id INTEGER PRIMARY KEY AUTOINCREMENT, account_id INTEGER NOT NULL, zone TEXT NOT NULL,
    opponent TEXT NOT NULL, opponent_name TEXT NOT NULL, win INTEGER NOT NULL, my_challenge INTEGER NOT NULL,
    revenged INTEGER NOT NULL, hurt BLOB);
)sql");
}

// Version 10: the player's mails and block list, the zone's chat lines, the nation war's cities and war team, the
// descendants and the escort slots.
Result<void> AddSocialAndWar(Database& database)
{
    return database.ExecuteScript(R"sql(
CREATE TABLE IF NOT EXISTS player_mails (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, is_personal INTEGER NOT NULL, id INTEGER NOT NULL,
    status INTEGER NOT NULL, title TEXT NOT NULL, content TEXT NOT NULL, sender TEXT NOT NULL,
    item_id TEXT NOT NULL, item_count INTEGER NOT NULL, granted INTEGER NOT NULL, send_time TEXT NOT NULL,
    PRIMARY KEY (account_id, zone, is_personal, id));
CREATE TABLE IF NOT EXISTS player_blocks (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, player_id TEXT NOT NULL, server_id TEXT NOT NULL,
    PRIMARY KEY (account_id, zone, player_id));
CREATE TABLE IF NOT EXISTS chat_lines (
    zone TEXT NOT NULL, line INTEGER NOT NULL, chat_type INTEGER NOT NULL, sender TEXT NOT NULL,
    content TEXT NOT NULL, time TEXT NOT NULL, PRIMARY KEY (zone, line));
CREATE TABLE IF NOT EXISTS nation_war_cities (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, city_id INTEGER NOT NULL, country INTEGER NOT NULL,
    refreshes INTEGER NOT NULL, PRIMARY KEY (account_id, zone, city_id));
CREATE TABLE IF NOT EXISTS nation_war_teams (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, name TEXT NOT NULL, generals TEXT NOT NULL,
    life INTEGER NOT NULL, PRIMARY KEY (account_id, zone));
CREATE TABLE IF NOT EXISTS player_descendants (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, id TEXT NOT NULL, sex INTEGER NOT NULL, name TEXT NOT NULL,
    master TEXT NOT NULL, left_master INTEGER NOT NULL, married INTEGER NOT NULL,
    PRIMARY KEY (account_id, zone, id));
CREATE TABLE IF NOT EXISTS escort_slots (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, pos INTEGER NOT NULL, status INTEGER NOT NULL,
    type INTEGER NOT NULL, grade INTEGER NOT NULL, ends_ms INTEGER NOT NULL, generals TEXT NOT NULL,
    PRIMARY KEY (account_id, zone, pos));
)sql");
}

// Version 11: the city defence's three defenders by level, its stage and last idle collection; the ba-gua
// board's nine slots.
Result<void> AddDefenceAndBaGua(Database& database)
{
    return database.ExecuteScript(R"sql(
CREATE TABLE IF NOT EXISTS defence_generals (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, slot INTEGER NOT NULL, name TEXT NOT NULL,
    level INTEGER NOT NULL, PRIMARY KEY (account_id, zone, slot));
CREATE TABLE IF NOT EXISTS defence_players (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, stage INTEGER NOT NULL, nick TEXT NOT NULL,
    collected_ms INTEGER NOT NULL, PRIMARY KEY (account_id, zone));
CREATE TABLE IF NOT EXISTS bagua_slots (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, type INTEGER NOT NULL, level INTEGER NOT NULL,
    exp INTEGER NOT NULL, PRIMARY KEY (account_id, zone, type));
)sql");
}

// Version 12: the country war per zone (whether it has ended) and per player (country, army tokens with the
// time their count was last taken, the personal event).
Result<void> AddCountryWar(Database& database)
{
    return database.ExecuteScript(R"sql(
CREATE TABLE IF NOT EXISTS country_war_zones (
    zone TEXT NOT NULL, ended INTEGER NOT NULL, PRIMARY KEY (zone));
CREATE TABLE IF NOT EXISTS country_war_players (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, country INTEGER NOT NULL, tokens INTEGER NOT NULL,
    tokens_ms INTEGER NOT NULL, event_id INTEGER NOT NULL, event_city1 INTEGER NOT NULL,
    event_city2 INTEGER NOT NULL, event_ends_ms INTEGER NOT NULL, PRIMARY KEY (account_id, zone));
)sql");
}

// Version 13: each legion's bosses (summoned, life left) and each member's damage and attacks on them.
Result<void> AddLegionBosses(Database& database)
{
    return database.ExecuteScript(R"sql(
CREATE TABLE IF NOT EXISTS legion_bosses (
    zone TEXT NOT NULL, legion_id INTEGER NOT NULL, boss_id TEXT NOT NULL, active INTEGER NOT NULL,
    cool_until_ms INTEGER NOT NULL, life_left INTEGER NOT NULL, killer TEXT NOT NULL,
    PRIMARY KEY (zone, legion_id, boss_id));
CREATE TABLE IF NOT EXISTS legion_boss_members (
    zone TEXT NOT NULL, legion_id INTEGER NOT NULL, boss_id TEXT NOT NULL, account_id INTEGER NOT NULL,
    damage INTEGER NOT NULL, day TEXT NOT NULL, attacks INTEGER NOT NULL,
    PRIMARY KEY (zone, legion_id, boss_id, account_id));
)sql");
}

// Version 14: the country war's phase times per zone and the likes given, per giver, praised player and day.
Result<void> AddCountryWarSituation(Database& database)
{
    return database.ExecuteScript(R"sql(
CREATE TABLE IF NOT EXISTS country_war_phases (
    zone TEXT NOT NULL, start_ms INTEGER NOT NULL, end_ms INTEGER NOT NULL, fight_start_ms INTEGER NOT NULL,
    fight_end_ms INTEGER NOT NULL, PRIMARY KEY (zone));
CREATE TABLE IF NOT EXISTS country_war_likes (
    zone TEXT NOT NULL, account_id INTEGER NOT NULL, target TEXT NOT NULL, day INTEGER NOT NULL,
    PRIMARY KEY (zone, account_id, target, day));
)sql");
}

// Version 15: each war team's march between two neighbouring cities and when it arrives (0: standing).
Result<void> AddCountryWarMarches(Database& database)
{
    return database.ExecuteScript(R"sql(
CREATE TABLE IF NOT EXISTS country_war_marches (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, team TEXT NOT NULL, current_city INTEGER NOT NULL,
    next_city INTEGER NOT NULL, arrive_ms INTEGER NOT NULL, PRIMARY KEY (account_id, zone, team));
)sql");
}

// Version 16: each player's cross-server standing, teams and revenge, and the cross-server fight records.
Result<void> AddCrossPvp(Database& database)
{
    return database.ExecuteScript(R"sql(
CREATE TABLE IF NOT EXISTS cross_pvp_players (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, left_count INTEGER NOT NULL, recover_at_ms INTEGER NOT NULL,
    next_fight_ms INTEGER NOT NULL, score INTEGER NOT NULL, formations TEXT NOT NULL, worship_day INTEGER NOT NULL,
    worshipped INTEGER NOT NULL, opponent TEXT NOT NULL, my_index INTEGER NOT NULL, opp_index INTEGER NOT NULL,
    revenge_time INTEGER NOT NULL,
    PRIMARY KEY (account_id, zone));
CREATE TABLE IF NOT EXISTS cross_pvp_records (
    id INTEGER PRIMARY KEY AUTOINCREMENT, account_id INTEGER NOT NULL, zone TEXT NOT NULL, opponent TEXT NOT NULL,
    opponent_name TEXT NOT NULL, win INTEGER NOT NULL, my_challenge INTEGER NOT NULL, revenged INTEGER NOT NULL,
    stamp INTEGER NOT NULL);
)sql");
}

// Version 17: the escort's convoy choices on offer (each type at each grade, with its hours) and each player's
// robbing power with the time its next point is due.
Result<void> AddEscortChoices(Database& database)
{
    return database.ExecuteScript(R"sql(
CREATE TABLE IF NOT EXISTS escort_choices (
    type INTEGER NOT NULL, grade INTEGER NOT NULL, hours INTEGER NOT NULL, PRIMARY KEY (type, grade));
INSERT OR IGNORE INTO escort_choices VALUES (0, 0, 2), (1, 0, 2), (2, 0, 2), (0, 1, 4), (1, 1, 4), (2, 1, 4),
    (0, 2, 8), (1, 2, 8), (2, 2, 8);
CREATE TABLE IF NOT EXISTS escort_power (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, rob_power INTEGER NOT NULL, next_ms INTEGER NOT NULL,
    PRIMARY KEY (account_id, zone));
)sql");
}

// Version 18: each player's conquest: the barriers passed, the states' level, boom and revenue, the governors.
Result<void> AddConquest(Database& database)
{
    return database.ExecuteScript(R"sql(
CREATE TABLE IF NOT EXISTS conquest_passes (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, barrier_sid INTEGER NOT NULL,
    PRIMARY KEY (account_id, zone, barrier_sid));
CREATE TABLE IF NOT EXISTS conquest_states (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, state_sid INTEGER NOT NULL, level INTEGER NOT NULL,
    boom INTEGER NOT NULL, revenue INTEGER NOT NULL,
    PRIMARY KEY (account_id, zone, state_sid));
CREATE TABLE IF NOT EXISTS conquest_governors (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, city_sid INTEGER NOT NULL, wujiang TEXT NOT NULL,
    PRIMARY KEY (account_id, zone, city_sid));
)sql");
}

// Version 19: real-money orders (paid by the platform, credited once), the receipts the platform accepted,
// each player's VIP points, the game-currency stores' goods bought, the daily purchase counts and the pay
// gifts claimed.
Result<void> AddPlayerOrders(Database& database)
{
    return database.ExecuteScript(R"sql(
CREATE TABLE IF NOT EXISTS player_orders (
    serial TEXT PRIMARY KEY, account_id INTEGER NOT NULL, zone TEXT NOT NULL, product_id INTEGER NOT NULL,
    paid INTEGER NOT NULL, credited INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS player_receipts (
    receipt TEXT PRIMARY KEY, product_id INTEGER NOT NULL, account_id INTEGER NOT NULL, zone TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS player_vip (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, points INTEGER NOT NULL, PRIMARY KEY (account_id, zone));
CREATE TABLE IF NOT EXISTS player_store_views (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, type_id TEXT NOT NULL, number INTEGER NOT NULL,
    PRIMARY KEY (account_id, zone, type_id));
CREATE TABLE IF NOT EXISTS player_store_buys (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, type_id TEXT NOT NULL, good_id INTEGER NOT NULL,
    PRIMARY KEY (account_id, zone, type_id, good_id));
CREATE TABLE IF NOT EXISTS player_buy_counts (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, kind TEXT NOT NULL, count INTEGER NOT NULL,
    PRIMARY KEY (account_id, zone, kind));
CREATE TABLE IF NOT EXISTS player_claims (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, kind TEXT NOT NULL, key TEXT NOT NULL,
    PRIMARY KEY (account_id, zone, kind, key));
)sql");
}

// Version 20: the escort's robberies: each attempt on a player's convoy as his record, and what the robbers
// took from a convoy on its journey.
Result<void> AddEscortRobberies(Database& database)
{
    return database.ExecuteScript(R"sql(
CREATE TABLE IF NOT EXISTS escort_rob_records (
    seq INTEGER PRIMARY KEY AUTOINCREMENT, account_id INTEGER NOT NULL, zone TEXT NOT NULL,
    robber_id INTEGER NOT NULL, robber_name TEXT NOT NULL, robber_level INTEGER NOT NULL, time_ms INTEGER NOT NULL,
    held INTEGER NOT NULL, type INTEGER NOT NULL, grade INTEGER NOT NULL, val INTEGER NOT NULL, gold INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS escort_losses (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, pos INTEGER NOT NULL, ends_ms INTEGER NOT NULL,
    val INTEGER NOT NULL, gold INTEGER NOT NULL, PRIMARY KEY (account_id, zone, pos, ends_ms));
)sql");
}

// Version 21: each player's conquest fights: those fought and the batches bought.
Result<void> AddConquestFights(Database& database)
{
    return database.ExecuteScript(R"sql(
CREATE TABLE IF NOT EXISTS conquest_fights (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, used INTEGER NOT NULL, bought INTEGER NOT NULL,
    PRIMARY KEY (account_id, zone));
)sql");
}

// Version 22: each player's melee copies of his generals, the melee soul bag and horses.
Result<void> AddMeleeEquipment(Database& database)
{
    return database.ExecuteScript(R"sql(
CREATE TABLE IF NOT EXISTS melee_seeded (account_id INTEGER NOT NULL, zone TEXT NOT NULL, PRIMARY KEY (account_id, zone));
CREATE TABLE IF NOT EXISTS melee_souls (
    soul_id INTEGER PRIMARY KEY AUTOINCREMENT, account_id INTEGER NOT NULL, zone TEXT NOT NULL, type INTEGER NOT NULL,
    star INTEGER NOT NULL, sub_type INTEGER NOT NULL, level INTEGER NOT NULL, count INTEGER NOT NULL,
    owner TEXT NOT NULL, pos INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS melee_horses (
    horse_id INTEGER PRIMARY KEY AUTOINCREMENT, account_id INTEGER NOT NULL, zone TEXT NOT NULL,
    horse_name TEXT NOT NULL, star INTEGER NOT NULL, level INTEGER NOT NULL, owner TEXT NOT NULL);
)sql");
}

// Version 23: the country tasks' claims (chests and daily tasks) and what counts for them: each player's marches
// and nation-war fights.
Result<void> AddCountryTasks(Database& database)
{
    return database.ExecuteScript(R"sql(
CREATE TABLE IF NOT EXISTS country_task_claims (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, claim TEXT NOT NULL, PRIMARY KEY (account_id, zone, claim));
CREATE TABLE IF NOT EXISTS country_war_moves (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, moves INTEGER NOT NULL, PRIMARY KEY (account_id, zone));
CREATE TABLE IF NOT EXISTS country_war_fights (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, ms INTEGER NOT NULL, is_win INTEGER NOT NULL,
    enemy TEXT NOT NULL);
)sql");
}

// Version 24: the signed days, the daily tasks' taken rewards, the gift codes and the roulette and dice boards.
Result<void> AddEventsAndTasks(Database& database)
{
    return database.ExecuteScript(R"sql(
CREATE TABLE IF NOT EXISTS player_signs (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, month INTEGER NOT NULL, day INTEGER NOT NULL,
    PRIMARY KEY (account_id, zone, month, day));
CREATE TABLE IF NOT EXISTS player_tasks (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, task_id TEXT NOT NULL, progress INTEGER NOT NULL,
    taken INTEGER NOT NULL, PRIMARY KEY (account_id, zone, task_id));
CREATE TABLE IF NOT EXISTS gift_codes (
    code TEXT PRIMARY KEY, gold INTEGER NOT NULL, account_id INTEGER, zone TEXT);
INSERT OR IGNORE INTO gift_codes (code, gold) VALUES ('WELCOME100', 100), ('SPRING200', 200), ('DEV500', 500);
CREATE TABLE IF NOT EXISTS player_boards (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, board TEXT NOT NULL, throws INTEGER NOT NULL,
    pos INTEGER NOT NULL, laps INTEGER NOT NULL, PRIMARY KEY (account_id, zone, board));
)sql");
}

// Version 25: the conquest title step and country of each general a player owns.
Result<void> AddConquestTitleSteps(Database& database)
{
    return database.ExecuteScript(R"sql(
CREATE TABLE IF NOT EXISTS conquest_titles (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, wujiang TEXT NOT NULL, title_step INTEGER NOT NULL,
    country INTEGER NOT NULL,
    PRIMARY KEY (account_id, zone, wujiang));
)sql");
}

// Version 26: the friend applications each player has sent and not yet had answered.
Result<void> AddFriendApplications(Database& database)
{
    return database.ExecuteScript(R"sql(
CREATE TABLE IF NOT EXISTS friend_applications (
    zone TEXT NOT NULL, from_player TEXT NOT NULL, to_player TEXT NOT NULL,
    PRIMARY KEY (zone, from_player, to_player));
)sql");
}

// Version 27: each player's melee match: joins, grade, score, the day's battles, the opponent and the match's fights.
Result<void> AddMeleeMatches(Database& database)
{
    return database.ExecuteScript(R"sql(
CREATE TABLE IF NOT EXISTS melee_matches (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, opens_at_ms INTEGER NOT NULL, status INTEGER NOT NULL,
    left_count INTEGER NOT NULL, recover_at_ms INTEGER NOT NULL, grade INTEGER NOT NULL, score INTEGER NOT NULL,
    battles INTEGER NOT NULL, wins INTEGER NOT NULL, day INTEGER NOT NULL, today INTEGER NOT NULL,
    reward_status INTEGER NOT NULL, refreshes INTEGER NOT NULL, opponent TEXT NOT NULL, fight_ends_ms INTEGER NOT NULL,
    declaration TEXT NOT NULL, grade_up INTEGER NOT NULL, records TEXT NOT NULL, PRIMARY KEY (account_id, zone));
)sql");
}

// Version 28: each player's conquest visits (gold visits of the day, the patrol) and random events.
Result<void> AddConquestVisits(Database& database)
{
    return database.ExecuteScript(R"sql(
CREATE TABLE IF NOT EXISTS conquest_visits (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, gold_day INTEGER NOT NULL, gold_used INTEGER NOT NULL,
    patrol_status INTEGER NOT NULL, patrol_end INTEGER NOT NULL, patrol_from INTEGER NOT NULL,
    patrol_to INTEGER NOT NULL, events_end INTEGER NOT NULL, events_round INTEGER NOT NULL,
    PRIMARY KEY (account_id, zone));
CREATE TABLE IF NOT EXISTS conquest_random_events (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, pos_id INTEGER NOT NULL, type INTEGER NOT NULL,
    question_id INTEGER NOT NULL,
    PRIMARY KEY (account_id, zone, pos_id));
)sql");
}

// Version 45: each legion member's day (duels fought, contribution donated), the red packets and who took what.
Result<void> AddLegionMemberDays(Database& database)
{
    return database.ExecuteScript(R"sql(
CREATE TABLE IF NOT EXISTS legion_member_days (
    zone TEXT NOT NULL, account_id INTEGER NOT NULL, day TEXT NOT NULL, battles INTEGER NOT NULL,
    donated INTEGER NOT NULL, PRIMARY KEY (zone, account_id));
CREATE TABLE IF NOT EXISTS legion_packets (
    zone TEXT NOT NULL, packet_id INTEGER NOT NULL, legion_id INTEGER NOT NULL, owner INTEGER NOT NULL,
    total_gold INTEGER NOT NULL, shares INTEGER NOT NULL, PRIMARY KEY (zone, packet_id));
CREATE TABLE IF NOT EXISTS legion_packet_picks (
    zone TEXT NOT NULL, packet_id INTEGER NOT NULL, account_id INTEGER NOT NULL, gold INTEGER NOT NULL,
    picked INTEGER NOT NULL, PRIMARY KEY (zone, packet_id, account_id));
)sql");
}

struct Migration
{
    int64_t version; // the version the database has after it
    Result<void> (*run)(Database&);
};

// In order; a later change of a table is a new entry, never an edit of an earlier one.
// Version 41: each descendant's stage, growing time and its length, training progress, quality and aptitudes, its
// marriage offer and its spouse's row; each player's bought descendant slots and training counts; each general's bought
// apprentice slots.
Result<void> AddDescendantWalk(Database& database)
{
    return database.ExecuteScript(R"sql(
ALTER TABLE player_descendants ADD COLUMN stage INTEGER NOT NULL DEFAULT 0;
ALTER TABLE player_descendants ADD COLUMN grow_ends_ms INTEGER NOT NULL DEFAULT 0;
ALTER TABLE player_descendants ADD COLUMN progress INTEGER NOT NULL DEFAULT 0;
ALTER TABLE player_descendants ADD COLUMN quality INTEGER NOT NULL DEFAULT 0;
ALTER TABLE player_descendants ADD COLUMN leader INTEGER NOT NULL DEFAULT 0;
ALTER TABLE player_descendants ADD COLUMN force INTEGER NOT NULL DEFAULT 0;
ALTER TABLE player_descendants ADD COLUMN iq INTEGER NOT NULL DEFAULT 0;
ALTER TABLE player_descendants ADD COLUMN political INTEGER NOT NULL DEFAULT 0;
ALTER TABLE player_descendants ADD COLUMN offered INTEGER NOT NULL DEFAULT 0;
ALTER TABLE player_descendants ADD COLUMN offer_qualities TEXT NOT NULL DEFAULT '';
ALTER TABLE player_descendants ADD COLUMN offer_time_type INTEGER NOT NULL DEFAULT 0;
ALTER TABLE player_descendants ADD COLUMN offer_ends_ms INTEGER NOT NULL DEFAULT 0;
ALTER TABLE player_descendants ADD COLUMN offer_hides_id INTEGER NOT NULL DEFAULT 0;
ALTER TABLE player_descendants ADD COLUMN partner_account INTEGER NOT NULL DEFAULT 0;
ALTER TABLE player_descendants ADD COLUMN partner_zone TEXT NOT NULL DEFAULT '';
ALTER TABLE player_descendants ADD COLUMN partner_id TEXT NOT NULL DEFAULT '';
ALTER TABLE player_descendants ADD COLUMN grow_total_ms INTEGER NOT NULL DEFAULT 0;
CREATE INDEX IF NOT EXISTS player_descendants_by_id ON player_descendants (id);
CREATE TABLE IF NOT EXISTS player_descendant_counts (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, pos_bought INTEGER NOT NULL, train_count INTEGER NOT NULL,
    train_bought INTEGER NOT NULL, recover_ends_ms INTEGER NOT NULL, PRIMARY KEY (account_id, zone));
CREATE TABLE IF NOT EXISTS general_mentors (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, general TEXT NOT NULL, buys INTEGER NOT NULL,
    PRIMARY KEY (account_id, zone, general));
)sql");
}

// Version 29: each legion's guild-war season (round, step, when it ends, registration, match, scores), its
// members' lane teams and the fights of the war.
Result<void> AddLegionWar(Database& database)
{
    return database.ExecuteScript(R"sql(
CREATE TABLE IF NOT EXISTS legion_war_seasons (
    zone TEXT NOT NULL, legion_id INTEGER NOT NULL, round INTEGER NOT NULL, step INTEGER NOT NULL,
    step_ends_ms INTEGER NOT NULL, registered INTEGER NOT NULL, matched INTEGER NOT NULL,
    win_count INTEGER NOT NULL, score INTEGER NOT NULL, enemy_score INTEGER NOT NULL, results TEXT NOT NULL,
    PRIMARY KEY (zone, legion_id));
CREATE TABLE IF NOT EXISTS legion_war_teams (
    zone TEXT NOT NULL, account_id INTEGER NOT NULL, slot INTEGER NOT NULL, legion_id INTEGER NOT NULL,
    pos INTEGER NOT NULL, generals TEXT NOT NULL, skills TEXT NOT NULL, PRIMARY KEY (zone, account_id, slot));
CREATE TABLE IF NOT EXISTS legion_war_fights (
    zone TEXT NOT NULL, legion_id INTEGER NOT NULL, account_id INTEGER NOT NULL, ms INTEGER NOT NULL,
    is_attack INTEGER NOT NULL, pos INTEGER NOT NULL, is_win INTEGER NOT NULL, enemy TEXT NOT NULL);
)sql");
}

// Version 30: a mail may be expired: its collect grants nothing.
Result<void> AddMailExpiry(Database& database)
{
    return database.ExecuteScript("ALTER TABLE player_mails ADD COLUMN expired INTEGER NOT NULL DEFAULT 0;");
}

// Version 31: a chat line names its sender's player id (the polled chat screen acts on it), and private lines
// between two players.
Result<void> AddChatSenders(Database& database)
{
    return database.ExecuteScript(R"sql(
ALTER TABLE chat_lines ADD COLUMN sender_id TEXT NOT NULL DEFAULT '';
CREATE TABLE IF NOT EXISTS private_chat_lines (
    zone TEXT NOT NULL, line INTEGER NOT NULL, sender_id TEXT NOT NULL, sender TEXT NOT NULL,
    receiver_id TEXT NOT NULL, content TEXT NOT NULL, time TEXT NOT NULL, PRIMARY KEY (zone, line));
)sql");
}

// Version 32: in each round of a legion's guild war, the life of every general of its lane teams and of its
// opponent's, the locks of the opponent's teams while a member fights them, and both sides' generals of a fight.
Result<void> AddLegionWarLives(Database& database)
{
    return database.ExecuteScript(R"sql(
CREATE TABLE IF NOT EXISTS legion_war_lives (
    zone TEXT NOT NULL, legion_id INTEGER NOT NULL, round INTEGER NOT NULL, owner TEXT NOT NULL,
    formation TEXT NOT NULL, general TEXT NOT NULL, life INTEGER NOT NULL, total INTEGER NOT NULL,
    dead INTEGER NOT NULL, PRIMARY KEY (zone, legion_id, round, owner, formation, general));
CREATE TABLE IF NOT EXISTS legion_war_locks (
    zone TEXT NOT NULL, legion_id INTEGER NOT NULL, round INTEGER NOT NULL, owner TEXT NOT NULL,
    formation TEXT NOT NULL, attacker INTEGER NOT NULL, attacker_name TEXT NOT NULL, until_ms INTEGER NOT NULL,
    PRIMARY KEY (zone, legion_id, round, owner, formation));
ALTER TABLE legion_war_fights ADD COLUMN player_generals TEXT NOT NULL DEFAULT '';
ALTER TABLE legion_war_fights ADD COLUMN enemy_generals TEXT NOT NULL DEFAULT '';
)sql");
}

// Version 33: friendships, one row per direction: the day the player last gave the friend power, and whether
// the friend's power waits for the player to collect it.
Result<void> AddFriendships(Database& database)
{
    return database.ExecuteScript(R"sql(
CREATE TABLE IF NOT EXISTS friendships (
    zone TEXT NOT NULL, player TEXT NOT NULL, friend TEXT NOT NULL, since INTEGER NOT NULL,
    gift_day INTEGER NOT NULL DEFAULT -1, power_waiting INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (zone, player, friend));
)sql");
}

// Version 34: the paid cards and the growth fund a player bought, on the server days they were bought and last
// claimed.
Result<void> AddPaidCards(Database& database)
{
    return database.ExecuteScript("CREATE TABLE player_cards (account_id INTEGER NOT NULL, zone TEXT NOT NULL, "
                                  "kind TEXT NOT NULL, bought_day INTEGER NOT NULL, days INTEGER NOT NULL, "
                                  "count INTEGER NOT NULL, claimed_day INTEGER NOT NULL, gift_status INTEGER NOT NULL, "
                                  "PRIMARY KEY (account_id, zone, kind));");
}

// Version 35: the quick buys of each player's day (power purchases, money-tree shakes) and the daily buy gifts
// granted, one per paid order.
Result<void> AddQuickBuys(Database& database)
{
    return database.ExecuteScript(R"sql(
CREATE TABLE IF NOT EXISTS player_quick_buys (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, kind TEXT NOT NULL, day INTEGER NOT NULL, count INTEGER NOT NULL,
    PRIMARY KEY (account_id, zone, kind));
CREATE TABLE IF NOT EXISTS player_buy_gifts (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, serial TEXT NOT NULL, day INTEGER NOT NULL,
    PRIMARY KEY (account_id, zone, serial));
)sql");
}

// Version 36: the conquest pass awards each player has claimed, per state, difficulty and city (0: the state's),
// and the conquest barriers whose battle has begun and not yet ended.
Result<void> AddConquestAwardClaims(Database& database)
{
    return database.ExecuteScript(R"sql(
CREATE TABLE IF NOT EXISTS conquest_award_claims (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, state_sid INTEGER NOT NULL, difficulty INTEGER NOT NULL,
    city_sid INTEGER NOT NULL, PRIMARY KEY (account_id, zone, state_sid, difficulty, city_sid));
CREATE TABLE IF NOT EXISTS conquest_battles (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, barrier_sid INTEGER NOT NULL,
    PRIMARY KEY (account_id, zone, barrier_sid));
)sql");
}

// Version 37: the sworn relation of each general (level, experience, the day's talks and drinks or sleeps, gifts
// given before the relation, biographies received, preferences revealed), each player's gifts held and prestige.
Result<void> AddSwornBonds(Database& database)
{
    return database.ExecuteScript(R"sql(
CREATE TABLE IF NOT EXISTS player_sworn (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, general TEXT NOT NULL, sworn INTEGER NOT NULL,
    level INTEGER NOT NULL, exp INTEGER NOT NULL, talks INTEGER NOT NULL, actions INTEGER NOT NULL,
    gifts_given INTEGER NOT NULL, received TEXT NOT NULL, revealed TEXT NOT NULL,
    PRIMARY KEY (account_id, zone, general));
CREATE TABLE IF NOT EXISTS player_bonds (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, prestige INTEGER NOT NULL, gifts TEXT NOT NULL,
    PRIMARY KEY (account_id, zone));
)sql");
}

// Version 38: the donation events' totals, of each zone and of each donor.
Result<void> AddDonations(Database& database)
{
    return database.ExecuteScript(R"sql(
CREATE TABLE IF NOT EXISTS donation_totals (
    zone TEXT NOT NULL, event TEXT NOT NULL, total INTEGER NOT NULL, PRIMARY KEY (zone, event));
CREATE TABLE IF NOT EXISTS donation_donors (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, event TEXT NOT NULL, total INTEGER NOT NULL,
    PRIMARY KEY (account_id, zone, event));
)sql");
}

// Version 39: when each store of a player last put its goods on sale again by itself.
Result<void> AddStoreRefreshes(Database& database)
{
    return database.ExecuteScript(R"sql(
CREATE TABLE IF NOT EXISTS player_store_refreshes (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, type_id TEXT NOT NULL, refreshed_ms INTEGER NOT NULL,
    PRIMARY KEY (account_id, zone, type_id));
)sql");
}

// Version 40: each player's tomorrow gift: when its delay runs out on the server's clock and whether it was taken.
Result<void> AddTomorrowGifts(Database& database)
{
    return database.ExecuteScript(R"sql(
CREATE TABLE IF NOT EXISTS player_tomorrow_gifts (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, ready_at INTEGER NOT NULL, claimed INTEGER NOT NULL,
    PRIMARY KEY (account_id, zone));
)sql");
}

// Version 42: each pass-the-gates track's enemy losses from lost attempts and its claimed chapter rewards.
Result<void> AddGuoGuanLossesAndClaims(Database& database)
{
    return database.ExecuteScript(R"sql(
ALTER TABLE guoguan_tracks ADD COLUMN losses TEXT NOT NULL DEFAULT '';
ALTER TABLE guoguan_tracks ADD COLUMN claimed TEXT NOT NULL DEFAULT '';
)sql");
}

// Version 43: the day each player last opened ba-zhen-tu, on the server's clock (days since the epoch, UTC).
Result<void> AddBaZhenTuVisits(Database& database)
{
    return database.ExecuteScript(R"sql(
CREATE TABLE IF NOT EXISTS bazhentu_visits (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, day INTEGER NOT NULL, PRIMARY KEY (account_id, zone));
)sql");
}

// Version 44: the gold each player spent on his last day of spending, and how far he is along the new-role and
// online gift chains, with the time the next gift of each is due
Result<void> AddSpendingAndGiftChains(Database& database)
{
    return database.ExecuteScript(R"sql(
CREATE TABLE IF NOT EXISTS player_spend_days (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, day INTEGER NOT NULL, spent INTEGER NOT NULL,
    PRIMARY KEY (account_id, zone));
CREATE TABLE IF NOT EXISTS player_gift_chains (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, chain TEXT NOT NULL, taken INTEGER NOT NULL,
    due_at INTEGER NOT NULL, PRIMARY KEY (account_id, zone, chain));
)sql");
}

// Version 46: the war team a player's personal event holds (an encounter), while the event lasts.
Result<void> AddCountryWarEncounters(Database& database)
{
    return database.ExecuteScript(R"sql(
CREATE TABLE IF NOT EXISTS country_war_encounters (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, team TEXT NOT NULL, PRIMARY KEY (account_id, zone));
)sql");
}

// Version 47: the conquered states whose conquest each player has seen announced.
Result<void> AddConquestStateShows(Database& database)
{
    return database.ExecuteScript(R"sql(
CREATE TABLE IF NOT EXISTS conquest_state_shows (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, state_sid INTEGER NOT NULL,
    PRIMARY KEY (account_id, zone, state_sid));
)sql");
}

// Version 48: the conquest's money each player collected from his states' revenue.
Result<void> AddConquestMoney(Database& database)
{
    return database.ExecuteScript(R"sql(
CREATE TABLE IF NOT EXISTS player_conquest_money (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, money INTEGER NOT NULL, PRIMARY KEY (account_id, zone));
)sql");
}

// Version 49: the mother of each descendant, the general of the relation it was born of.
Result<void> AddDescendantMothers(Database& database)
{
    return database.ExecuteScript(R"sql(
ALTER TABLE player_descendants ADD COLUMN mother TEXT NOT NULL DEFAULT '';
)sql");
}

// Version 50: the server day of each sworn relation's daily counts, so that they start over the next day.
Result<void> AddSwornDays(Database& database)
{
    return database.ExecuteScript("ALTER TABLE player_sworn ADD COLUMN day INTEGER NOT NULL DEFAULT -1;");
}

constexpr Migration Migrations[] = {
    {1, &MakeTables},
    {2, &AddTokenMoves},
    {3, &AddStamina},
    {4, &AddLegions},
    {5, &AddExploreTimes},
    {6, &AddArenaCooldown},
    {7, &AddLegionTechs},
    {8, &AddIdleRuns},
    {9, &AddKingRecords},
    {10, &AddSocialAndWar},
    {11, &AddDefenceAndBaGua},
    {12, &AddCountryWar},
    {13, &AddLegionBosses},
    {14, &AddCountryWarSituation},
    {15, &AddCountryWarMarches},
    {16, &AddCrossPvp},
    {17, &AddEscortChoices},
    {18, &AddConquest},
    {19, &AddPlayerOrders},
    {20, &AddEscortRobberies},
    {21, &AddConquestFights},
    {22, &AddMeleeEquipment},
    {23, &AddCountryTasks},
    {24, &AddEventsAndTasks},
    {25, &AddConquestTitleSteps},
    {26, &AddFriendApplications},
    {27, &AddMeleeMatches},
    {28, &AddConquestVisits},
    {29, &AddLegionWar},
    {30, &AddMailExpiry},
    {31, &AddChatSenders},
    {32, &AddLegionWarLives},
    {33, &AddFriendships},
    {34, &AddPaidCards},
    {35, &AddQuickBuys},
    {36, &AddConquestAwardClaims},
    {37, &AddSwornBonds},
    {38, &AddDonations},
    {39, &AddStoreRefreshes},
    {40, &AddTomorrowGifts},
    {41, &AddDescendantWalk},
    {42, &AddGuoGuanLossesAndClaims},
    {43, &AddBaZhenTuVisits},
    {44, &AddSpendingAndGiftChains},
    {45, &AddLegionMemberDays},
    {46, &AddCountryWarEncounters},
    {47, &AddConquestStateShows},
    {48, &AddConquestMoney},
    {49, &AddDescendantMothers},
    {50, &AddSwornDays},
};
static_assert(Migrations[std::size(Migrations) - 1].version == SchemaVersion);
} // namespace

Result<int64_t> StoredSchemaVersion(Database& database)
{
    auto rows = database.Query("PRAGMA user_version");
    if (!rows)
        return rows.error();
    return rows->empty() ? 0 : SqlInt(rows->front().at(0));
}

Result<void> MigrateSchema(Database& database)
{
    return MigrateSchema(database, SchemaVersion);
}

Result<void> MigrateSchema(Database& database, int64_t version)
{
    auto stored = StoredSchemaVersion(database);
    if (!stored)
        return stored.error();
    if (*stored > SchemaVersion)
        return MakeError("the database is of version " + std::to_string(*stored) + ", newer than this server's " +
                         std::to_string(SchemaVersion));
    // A new database is made at the latest schema in one step; one of the servers before versions, which may
    // hold any part of the tables, is migrated like any other.
    if (*stored == 0 && version == SchemaVersion)
    {
        auto objects = database.Query("SELECT COUNT(*) FROM sqlite_master");
        if (!objects)
            return objects.error();
        if (!objects->empty() && SqlInt(objects->front().at(0)) == 0)
        {
            auto made =
                InSavepoint(database, "schema",
                            [&]() -> Result<void>
                            {
                                if (auto ran = database.ExecuteScript(std::string(LatestSchema())); !ran)
                                    return ran;
                                return database.Execute("PRAGMA user_version = " + std::to_string(SchemaVersion));
                            });
            if (!made)
                return MakeError("the new database's schema failed: " + made.error().message);
            return {};
        }
    }
    for (const Migration& migration : Migrations)
    {
        if (migration.version <= *stored || migration.version > version)
            continue;
        auto migrated =
            InSavepoint(database, "migration",
                        [&]() -> Result<void>
                        {
                            if (auto ran = migration.run(database); !ran)
                                return ran;
                            // A number of our own: PRAGMA takes no parameter.
                            return database.Execute("PRAGMA user_version = " + std::to_string(migration.version));
                        });
        if (!migrated)
            return MakeError("the migration to version " + std::to_string(migration.version) +
                             " failed: " + migrated.error().message);
    }
    return {};
}
} // namespace zev::devserver

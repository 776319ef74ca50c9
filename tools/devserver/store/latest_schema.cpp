/*
 * Hands out one SQL script that builds a complete, empty store in a single pass, in place of
 * replaying the migrations one by one. The function keeps no state and touches no database: the
 * caller gets a view of constant text and has to run it. The statements are plain CREATEs without
 * IF NOT EXISTS, so they suit only a database that has none of these tables; a second run fails at
 * the first one, accounts. The script opens no transaction and records no schema version. Run
 * outside a transaction, each statement commits by itself, and a failure midway leaves the earlier
 * tables behind.
 */
#include "devserver/store/latest_schema.h"

namespace zev::devserver
{
// What the migrations leave in a new database at SchemaVersion: every table and index as SQLite keeps it after
// them, then the rows they seed. The store test proves it the same as the migrated one; a new migration adds its
// change here too (the test prints the migrated schema when the two part).
std::string_view LatestSchema()
{
    // The literal has static storage, so the view outlives the call; Database::ExecuteScript takes
    // a std::string, which needs an explicit conversion. SQLite stores a CREATE statement's text
    // with its spacing, and ALTER TABLE ADD COLUMN appends to that text, so reflowing a long line
    // changes the stored schema. Seed rows must follow their tables. The escort_choices rows pair
    // types 0 to 2 with grades 0 to 2, and hours double with the grade: 2, 4, 8. In gift_codes,
    // account_id and zone are nullable and start as NULL. Many account_id columns have no
    // REFERENCES clause, so SQLite won't check those against accounts.
    return R"sql(
CREATE TABLE accounts (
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
CREATE TABLE zones (
    zone_id INTEGER PRIMARY KEY,
    name TEXT NOT NULL UNIQUE,
    ch_name TEXT NOT NULL,
    status INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE players (
    id INTEGER PRIMARY KEY,
    account_id INTEGER NOT NULL REFERENCES accounts(id),
    zone TEXT NOT NULL,
    nick_name TEXT NOT NULL,
    reg_time INTEGER NOT NULL DEFAULT 0,
    UNIQUE (account_id, zone)
);
CREATE TABLE player_state (
    account_id INTEGER NOT NULL REFERENCES accounts(id),
    zone TEXT NOT NULL,
    level INTEGER NOT NULL,
    gold INTEGER NOT NULL,
    silver INTEGER NOT NULL,
    PRIMARY KEY (account_id, zone)
);
CREATE TABLE player_generals (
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
CREATE TABLE guests (
    device TEXT PRIMARY KEY,
    account_id INTEGER NOT NULL UNIQUE REFERENCES accounts(id),
    bound_digest TEXT NOT NULL DEFAULT ''
);
CREATE TABLE real_names (
    account_id INTEGER PRIMARY KEY REFERENCES accounts(id),
    status INTEGER NOT NULL,
    fail_count INTEGER NOT NULL
);
CREATE TABLE guides (
    account_id INTEGER NOT NULL REFERENCES accounts(id),
    guide_index INTEGER NOT NULL,
    body BLOB NOT NULL,
    PRIMARY KEY (account_id, guide_index)
);
CREATE TABLE bazhentu_players (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, layer INTEGER NOT NULL, gates INTEGER NOT NULL,
    rewarded INTEGER NOT NULL, used INTEGER NOT NULL, prayers INTEGER NOT NULL, PRIMARY KEY (account_id, zone));
CREATE TABLE boss_modes (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, mode TEXT NOT NULL, used INTEGER NOT NULL,
    total_hurt INTEGER NOT NULL, buff_attack REAL NOT NULL, buff_life REAL NOT NULL,
    PRIMARY KEY (account_id, zone, mode));
CREATE TABLE campaign_progress (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, chapter INTEGER NOT NULL, stage INTEGER NOT NULL,
    exp INTEGER NOT NULL, tokens INTEGER NOT NULL, PRIMARY KEY (account_id, zone));
CREATE TABLE campaign_stages (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, chapter INTEGER NOT NULL, stage INTEGER NOT NULL,
    used INTEGER NOT NULL, bought INTEGER NOT NULL, PRIMARY KEY (account_id, zone, chapter, stage));
CREATE TABLE campaign_claims (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, kind TEXT NOT NULL, id INTEGER NOT NULL,
    PRIMARY KEY (account_id, zone, kind, id));
CREATE TABLE fight_reward_claims (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, need_fight INTEGER NOT NULL,
    PRIMARY KEY (account_id, zone, need_fight));
CREATE TABLE fight_souls (
    soul_id INTEGER PRIMARY KEY AUTOINCREMENT, account_id INTEGER NOT NULL, zone TEXT NOT NULL,
    type INTEGER NOT NULL, star INTEGER NOT NULL, sub_type INTEGER NOT NULL, level INTEGER NOT NULL,
    total_exp INTEGER NOT NULL, cur_exp INTEGER NOT NULL, count INTEGER NOT NULL, owner TEXT NOT NULL,
    pos INTEGER NOT NULL);
CREATE TABLE fight_souls_seeded (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, PRIMARY KEY (account_id, zone));
CREATE TABLE forge_weapons (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, wujiang TEXT NOT NULL, weapon TEXT NOT NULL,
    state INTEGER NOT NULL, exp INTEGER NOT NULL, input_num INTEGER NOT NULL, forge_end INTEGER NOT NULL,
    forge_level INTEGER NOT NULL, break_level INTEGER NOT NULL, PRIMARY KEY (account_id, zone, wujiang));
CREATE TABLE forge_kit_items (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, PRIMARY KEY (account_id, zone));
CREATE TABLE player_formation (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, kind INTEGER NOT NULL, position INTEGER NOT NULL,
    value TEXT NOT NULL, PRIMARY KEY (account_id, zone, kind, position));
CREATE TABLE player_formation_set (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, PRIMARY KEY (account_id, zone));
CREATE TABLE general_growth (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, general TEXT NOT NULL, key TEXT NOT NULL,
    value INTEGER NOT NULL, PRIMARY KEY (account_id, zone, general, key));
CREATE TABLE horse_stable (
    horse_id INTEGER PRIMARY KEY, account_id INTEGER NOT NULL, zone TEXT NOT NULL, owner TEXT NOT NULL,
    break_level INTEGER NOT NULL, life INTEGER NOT NULL, phy INTEGER NOT NULL, mag INTEGER NOT NULL,
    crit INTEGER NOT NULL, pending INTEGER NOT NULL, p_life INTEGER NOT NULL, p_phy INTEGER NOT NULL,
    p_mag INTEGER NOT NULL, p_crit INTEGER NOT NULL, rolls INTEGER NOT NULL);
CREATE TABLE horse_talents (
    horse_id INTEGER NOT NULL, pos INTEGER NOT NULL, talent_id INTEGER NOT NULL, level INTEGER NOT NULL,
    PRIMARY KEY (horse_id, pos));
CREATE TABLE horse_stable_seeded (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, PRIMARY KEY (account_id, zone));
CREATE TABLE horse_talent_results (
    result_id INTEGER NOT NULL, horse_id INTEGER NOT NULL, pos INTEGER NOT NULL,
    talent_id INTEGER NOT NULL, level INTEGER NOT NULL, PRIMARY KEY (result_id, pos));
CREATE TABLE player_hunts (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, kind TEXT NOT NULL, draws INTEGER NOT NULL,
    free_at INTEGER NOT NULL, PRIMARY KEY (account_id, zone, kind));
CREATE TABLE player_items (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, item_id TEXT NOT NULL,
    item_type INTEGER NOT NULL, count INTEGER NOT NULL, price INTEGER NOT NULL,
    PRIMARY KEY (account_id, zone, item_id));
CREATE TABLE player_horses (
    horse_id INTEGER PRIMARY KEY AUTOINCREMENT, account_id INTEGER NOT NULL, zone TEXT NOT NULL,
    horse_name TEXT NOT NULL, star INTEGER NOT NULL, level INTEGER NOT NULL, cur_exp INTEGER NOT NULL,
    is_awake INTEGER NOT NULL);
CREATE TABLE player_horse_souls (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, horse_name TEXT NOT NULL,
    count INTEGER NOT NULL, need_count INTEGER NOT NULL, PRIMARY KEY (account_id, zone, horse_name));
CREATE TABLE player_stock_seeded (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, PRIMARY KEY (account_id, zone));
CREATE TABLE king_players (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, rank INTEGER NOT NULL, used INTEGER NOT NULL,
    bought INTEGER NOT NULL, formations TEXT NOT NULL, next_fight INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (account_id, zone));
CREATE TABLE limit_wujiang (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, points INTEGER NOT NULL, draws INTEGER NOT NULL,
    free_at INTEGER NOT NULL, claimed INTEGER NOT NULL, PRIMARY KEY (account_id, zone));
CREATE TABLE arena_players (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, rank INTEGER NOT NULL, used INTEGER NOT NULL,
    bought INTEGER NOT NULL, formation TEXT NOT NULL, next_fight INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (account_id, zone));
CREATE TABLE arena_records (
    id INTEGER PRIMARY KEY AUTOINCREMENT, account_id INTEGER NOT NULL, zone TEXT NOT NULL,
    opponent TEXT NOT NULL, opponent_name TEXT NOT NULL, win INTEGER NOT NULL, rank_change INTEGER NOT NULL, my_challenge INTEGER NOT NULL DEFAULT 1, revenged INTEGER NOT NULL DEFAULT 0, hurt BLOB);
CREATE TABLE player_draws (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, gold_draws INTEGER NOT NULL,
    PRIMARY KEY (account_id, zone));
CREATE TABLE player_draw_times (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, gold_free_at INTEGER NOT NULL,
    silver_free_at INTEGER NOT NULL, silver_day INTEGER NOT NULL, silver_used INTEGER NOT NULL,
    PRIMARY KEY (account_id, zone));
CREATE TABLE player_souls (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, general TEXT NOT NULL, count INTEGER NOT NULL,
    PRIMARY KEY (account_id, zone, general));
CREATE TABLE player_reward_wujiang (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, day INTEGER NOT NULL,
    PRIMARY KEY (account_id, zone));
CREATE TABLE always_attack_runs (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, chapter INTEGER NOT NULL, status INTEGER NOT NULL,
    best INTEGER NOT NULL, today INTEGER NOT NULL, charges INTEGER NOT NULL, blood TEXT NOT NULL,
    PRIMARY KEY (account_id, zone));
CREATE TABLE guoguan_tracks (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, normal INTEGER NOT NULL, hard INTEGER NOT NULL,
    normal_dead TEXT NOT NULL, hard_dead TEXT NOT NULL, rewarded INTEGER NOT NULL, losses TEXT NOT NULL DEFAULT '', claimed TEXT NOT NULL DEFAULT '',
    PRIMARY KEY (account_id, zone));
CREATE TABLE server_notices (
    kind TEXT NOT NULL, content TEXT NOT NULL, seconds INTEGER NOT NULL DEFAULT 0, created_ms INTEGER NOT NULL DEFAULT 0);
CREATE TABLE player_feedback (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, title TEXT NOT NULL, text TEXT NOT NULL);
CREATE TABLE player_renames (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, count INTEGER NOT NULL, PRIMARY KEY (account_id, zone));
CREATE TABLE player_heads (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, head TEXT NOT NULL, PRIMARY KEY (account_id, zone));
CREATE TABLE side_stages (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, mode TEXT NOT NULL, general TEXT NOT NULL,
    stage INTEGER NOT NULL, used INTEGER NOT NULL, bought INTEGER NOT NULL, passed INTEGER NOT NULL,
    PRIMARY KEY (account_id, zone, mode, general, stage));
CREATE TABLE side_explore (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, status INTEGER NOT NULL, grade INTEGER NOT NULL,
    generals TEXT NOT NULL, level_id INTEGER NOT NULL, PRIMARY KEY (account_id, zone));
CREATE TABLE stage_mode_stages (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, mode TEXT NOT NULL, chapter INTEGER NOT NULL,
    stage INTEGER NOT NULL, passed INTEGER NOT NULL, best INTEGER NOT NULL,
    PRIMARY KEY (account_id, zone, mode, chapter, stage));
CREATE TABLE stage_mode_chapters (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, mode TEXT NOT NULL, chapter INTEGER NOT NULL,
    used INTEGER NOT NULL, PRIMARY KEY (account_id, zone, mode, chapter));
CREATE TABLE tavern (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, talk_left INTEGER NOT NULL, buys INTEGER NOT NULL,
    drinks INTEGER NOT NULL, round INTEGER NOT NULL, talked INTEGER NOT NULL, PRIMARY KEY (account_id, zone));
CREATE TABLE tower_runs (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, today INTEGER NOT NULL, floor INTEGER NOT NULL,
    started INTEGER NOT NULL, over INTEGER NOT NULL, best INTEGER NOT NULL, dead TEXT NOT NULL,
    PRIMARY KEY (account_id, zone));
CREATE TABLE player_wise_skills (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, skill_id TEXT NOT NULL, intensify_level INTEGER NOT NULL,
    advance_level INTEGER NOT NULL, state INTEGER NOT NULL, exp INTEGER NOT NULL,
    PRIMARY KEY (account_id, zone, skill_id));
CREATE TABLE campaign_tokens_moved (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, PRIMARY KEY (account_id, zone));
CREATE TABLE player_stamina (
    account_id INTEGER NOT NULL REFERENCES accounts(id),
    zone TEXT NOT NULL,
    power INTEGER NOT NULL,
    max_power INTEGER NOT NULL,
    PRIMARY KEY (account_id, zone));
CREATE TABLE legions (
    zone TEXT NOT NULL, id INTEGER NOT NULL, name TEXT NOT NULL, flag TEXT NOT NULL, level INTEGER NOT NULL,
    exp INTEGER NOT NULL, declaration TEXT NOT NULL, add_cond INTEGER NOT NULL, need_level INTEGER NOT NULL,
    mail_sent INTEGER NOT NULL, PRIMARY KEY (zone, id), UNIQUE (zone, name));
CREATE TABLE legion_members (
    zone TEXT NOT NULL, account_id INTEGER NOT NULL, legion_id INTEGER NOT NULL, duty TEXT NOT NULL,
    joined INTEGER NOT NULL, PRIMARY KEY (zone, account_id));
CREATE TABLE legion_applications (
    zone TEXT NOT NULL, legion_id INTEGER NOT NULL, account_id INTEGER NOT NULL, applied INTEGER NOT NULL,
    PRIMARY KEY (zone, legion_id, account_id));
CREATE TABLE legion_logs (
    zone TEXT NOT NULL, legion_id INTEGER NOT NULL, line INTEGER NOT NULL, date TEXT NOT NULL,
    content TEXT NOT NULL, PRIMARY KEY (zone, legion_id, line));
CREATE TABLE legion_leaves (
    zone TEXT NOT NULL, account_id INTEGER NOT NULL, rejoin_at INTEGER NOT NULL, PRIMARY KEY (zone, account_id));
CREATE TABLE explore_times (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, started_ms INTEGER NOT NULL, free_at_ms INTEGER NOT NULL,
    PRIMARY KEY (account_id, zone));
CREATE TABLE legion_techs (
    zone TEXT NOT NULL, legion_id INTEGER NOT NULL, tech_type TEXT NOT NULL, level INTEGER NOT NULL,
    exp INTEGER NOT NULL, PRIMARY KEY (zone, legion_id, tech_type));
CREATE TABLE legion_tech_players (
    zone TEXT NOT NULL, account_id INTEGER NOT NULL, jt INTEGER NOT NULL, day TEXT NOT NULL,
    contribution_used INTEGER NOT NULL, gold_used INTEGER NOT NULL, researches INTEGER NOT NULL,
    PRIMARY KEY (zone, account_id));
CREATE TABLE idle_runs (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, nick_name TEXT NOT NULL, silver INTEGER NOT NULL,
    stage INTEGER NOT NULL, boss TEXT NOT NULL, generals TEXT NOT NULL, levels TEXT NOT NULL,
    PRIMARY KEY (account_id, zone));
CREATE TABLE king_records (
    id INTEGER PRIMARY KEY AUTOINCREMENT, account_id INTEGER NOT NULL, zone TEXT NOT NULL,
    opponent TEXT NOT NULL, opponent_name TEXT NOT NULL, win INTEGER NOT NULL, my_challenge INTEGER NOT NULL,
    revenged INTEGER NOT NULL, hurt BLOB);
CREATE TABLE player_mails (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, is_personal INTEGER NOT NULL, id INTEGER NOT NULL,
    status INTEGER NOT NULL, title TEXT NOT NULL, content TEXT NOT NULL, sender TEXT NOT NULL,
    item_id TEXT NOT NULL, item_count INTEGER NOT NULL, granted INTEGER NOT NULL, send_time TEXT NOT NULL, expired INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (account_id, zone, is_personal, id));
CREATE TABLE player_blocks (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, player_id TEXT NOT NULL, server_id TEXT NOT NULL,
    PRIMARY KEY (account_id, zone, player_id));
CREATE TABLE chat_lines (
    zone TEXT NOT NULL, line INTEGER NOT NULL, chat_type INTEGER NOT NULL, sender TEXT NOT NULL,
    content TEXT NOT NULL, time TEXT NOT NULL, sender_id TEXT NOT NULL DEFAULT '', PRIMARY KEY (zone, line));
CREATE TABLE nation_war_cities (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, city_id INTEGER NOT NULL, country INTEGER NOT NULL,
    refreshes INTEGER NOT NULL, PRIMARY KEY (account_id, zone, city_id));
CREATE TABLE nation_war_teams (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, name TEXT NOT NULL, generals TEXT NOT NULL,
    life INTEGER NOT NULL, PRIMARY KEY (account_id, zone));
CREATE TABLE player_descendants (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, id TEXT NOT NULL, sex INTEGER NOT NULL, name TEXT NOT NULL,
    master TEXT NOT NULL, left_master INTEGER NOT NULL, married INTEGER NOT NULL, stage INTEGER NOT NULL DEFAULT 0, grow_ends_ms INTEGER NOT NULL DEFAULT 0, progress INTEGER NOT NULL DEFAULT 0, quality INTEGER NOT NULL DEFAULT 0, leader INTEGER NOT NULL DEFAULT 0, force INTEGER NOT NULL DEFAULT 0, iq INTEGER NOT NULL DEFAULT 0, political INTEGER NOT NULL DEFAULT 0, offered INTEGER NOT NULL DEFAULT 0, offer_qualities TEXT NOT NULL DEFAULT '', offer_time_type INTEGER NOT NULL DEFAULT 0, offer_ends_ms INTEGER NOT NULL DEFAULT 0, offer_hides_id INTEGER NOT NULL DEFAULT 0, partner_account INTEGER NOT NULL DEFAULT 0, partner_zone TEXT NOT NULL DEFAULT '', partner_id TEXT NOT NULL DEFAULT '', grow_total_ms INTEGER NOT NULL DEFAULT 0, mother TEXT NOT NULL DEFAULT '',
    PRIMARY KEY (account_id, zone, id));
CREATE TABLE escort_slots (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, pos INTEGER NOT NULL, status INTEGER NOT NULL,
    type INTEGER NOT NULL, grade INTEGER NOT NULL, ends_ms INTEGER NOT NULL, generals TEXT NOT NULL,
    PRIMARY KEY (account_id, zone, pos));
CREATE TABLE defence_generals (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, slot INTEGER NOT NULL, name TEXT NOT NULL,
    level INTEGER NOT NULL, PRIMARY KEY (account_id, zone, slot));
CREATE TABLE defence_players (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, stage INTEGER NOT NULL, nick TEXT NOT NULL,
    collected_ms INTEGER NOT NULL, PRIMARY KEY (account_id, zone));
CREATE TABLE bagua_slots (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, type INTEGER NOT NULL, level INTEGER NOT NULL,
    exp INTEGER NOT NULL, PRIMARY KEY (account_id, zone, type));
CREATE TABLE country_war_zones (
    zone TEXT NOT NULL, ended INTEGER NOT NULL, PRIMARY KEY (zone));
CREATE TABLE country_war_players (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, country INTEGER NOT NULL, tokens INTEGER NOT NULL,
    tokens_ms INTEGER NOT NULL, event_id INTEGER NOT NULL, event_city1 INTEGER NOT NULL,
    event_city2 INTEGER NOT NULL, event_ends_ms INTEGER NOT NULL, PRIMARY KEY (account_id, zone));
CREATE TABLE legion_bosses (
    zone TEXT NOT NULL, legion_id INTEGER NOT NULL, boss_id TEXT NOT NULL, active INTEGER NOT NULL,
    cool_until_ms INTEGER NOT NULL, life_left INTEGER NOT NULL, killer TEXT NOT NULL,
    PRIMARY KEY (zone, legion_id, boss_id));
CREATE TABLE legion_boss_members (
    zone TEXT NOT NULL, legion_id INTEGER NOT NULL, boss_id TEXT NOT NULL, account_id INTEGER NOT NULL,
    damage INTEGER NOT NULL, day TEXT NOT NULL, attacks INTEGER NOT NULL,
    PRIMARY KEY (zone, legion_id, boss_id, account_id));
CREATE TABLE country_war_phases (
    zone TEXT NOT NULL, start_ms INTEGER NOT NULL, end_ms INTEGER NOT NULL, fight_start_ms INTEGER NOT NULL,
    fight_end_ms INTEGER NOT NULL, PRIMARY KEY (zone));
CREATE TABLE country_war_likes (
    zone TEXT NOT NULL, account_id INTEGER NOT NULL, target TEXT NOT NULL, day INTEGER NOT NULL,
    PRIMARY KEY (zone, account_id, target, day));
CREATE TABLE country_war_marches (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, team TEXT NOT NULL, current_city INTEGER NOT NULL,
    next_city INTEGER NOT NULL, arrive_ms INTEGER NOT NULL, PRIMARY KEY (account_id, zone, team));
CREATE TABLE cross_pvp_players (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, left_count INTEGER NOT NULL, recover_at_ms INTEGER NOT NULL,
    next_fight_ms INTEGER NOT NULL, score INTEGER NOT NULL, formations TEXT NOT NULL, worship_day INTEGER NOT NULL,
    worshipped INTEGER NOT NULL, opponent TEXT NOT NULL, my_index INTEGER NOT NULL, opp_index INTEGER NOT NULL,
    revenge_time INTEGER NOT NULL,
    PRIMARY KEY (account_id, zone));
CREATE TABLE cross_pvp_records (
    id INTEGER PRIMARY KEY AUTOINCREMENT, account_id INTEGER NOT NULL, zone TEXT NOT NULL, opponent TEXT NOT NULL,
    opponent_name TEXT NOT NULL, win INTEGER NOT NULL, my_challenge INTEGER NOT NULL, revenged INTEGER NOT NULL,
    stamp INTEGER NOT NULL);
CREATE TABLE escort_choices (
    type INTEGER NOT NULL, grade INTEGER NOT NULL, hours INTEGER NOT NULL, PRIMARY KEY (type, grade));
CREATE TABLE escort_power (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, rob_power INTEGER NOT NULL, next_ms INTEGER NOT NULL,
    PRIMARY KEY (account_id, zone));
CREATE TABLE conquest_passes (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, barrier_sid INTEGER NOT NULL,
    PRIMARY KEY (account_id, zone, barrier_sid));
CREATE TABLE conquest_states (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, state_sid INTEGER NOT NULL, level INTEGER NOT NULL,
    boom INTEGER NOT NULL, revenue INTEGER NOT NULL,
    PRIMARY KEY (account_id, zone, state_sid));
CREATE TABLE conquest_governors (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, city_sid INTEGER NOT NULL, wujiang TEXT NOT NULL,
    PRIMARY KEY (account_id, zone, city_sid));
CREATE TABLE player_orders (
    serial TEXT PRIMARY KEY, account_id INTEGER NOT NULL, zone TEXT NOT NULL, product_id INTEGER NOT NULL,
    paid INTEGER NOT NULL, credited INTEGER NOT NULL);
CREATE TABLE player_receipts (
    receipt TEXT PRIMARY KEY, product_id INTEGER NOT NULL, account_id INTEGER NOT NULL, zone TEXT NOT NULL);
CREATE TABLE player_vip (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, points INTEGER NOT NULL, PRIMARY KEY (account_id, zone));
CREATE TABLE player_store_views (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, type_id TEXT NOT NULL, number INTEGER NOT NULL,
    PRIMARY KEY (account_id, zone, type_id));
CREATE TABLE player_store_buys (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, type_id TEXT NOT NULL, good_id INTEGER NOT NULL,
    PRIMARY KEY (account_id, zone, type_id, good_id));
CREATE TABLE player_buy_counts (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, kind TEXT NOT NULL, count INTEGER NOT NULL,
    PRIMARY KEY (account_id, zone, kind));
CREATE TABLE player_claims (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, kind TEXT NOT NULL, key TEXT NOT NULL,
    PRIMARY KEY (account_id, zone, kind, key));
CREATE TABLE escort_rob_records (
    seq INTEGER PRIMARY KEY AUTOINCREMENT, account_id INTEGER NOT NULL, zone TEXT NOT NULL,
    robber_id INTEGER NOT NULL, robber_name TEXT NOT NULL, robber_level INTEGER NOT NULL, time_ms INTEGER NOT NULL,
    held INTEGER NOT NULL, type INTEGER NOT NULL, grade INTEGER NOT NULL, val INTEGER NOT NULL, gold INTEGER NOT NULL);
CREATE TABLE escort_losses (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, pos INTEGER NOT NULL, ends_ms INTEGER NOT NULL,
    val INTEGER NOT NULL, gold INTEGER NOT NULL, PRIMARY KEY (account_id, zone, pos, ends_ms));
CREATE TABLE conquest_fights (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, used INTEGER NOT NULL, bought INTEGER NOT NULL,
    PRIMARY KEY (account_id, zone));
CREATE TABLE melee_seeded (account_id INTEGER NOT NULL, zone TEXT NOT NULL, PRIMARY KEY (account_id, zone));
CREATE TABLE melee_souls (
    soul_id INTEGER PRIMARY KEY AUTOINCREMENT, account_id INTEGER NOT NULL, zone TEXT NOT NULL, type INTEGER NOT NULL,
    star INTEGER NOT NULL, sub_type INTEGER NOT NULL, level INTEGER NOT NULL, count INTEGER NOT NULL,
    owner TEXT NOT NULL, pos INTEGER NOT NULL);
CREATE TABLE melee_horses (
    horse_id INTEGER PRIMARY KEY AUTOINCREMENT, account_id INTEGER NOT NULL, zone TEXT NOT NULL,
    horse_name TEXT NOT NULL, star INTEGER NOT NULL, level INTEGER NOT NULL, owner TEXT NOT NULL);
CREATE TABLE country_task_claims (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, claim TEXT NOT NULL, PRIMARY KEY (account_id, zone, claim));
CREATE TABLE country_war_moves (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, moves INTEGER NOT NULL, PRIMARY KEY (account_id, zone));
CREATE TABLE country_war_fights (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, ms INTEGER NOT NULL, is_win INTEGER NOT NULL,
    enemy TEXT NOT NULL);
CREATE TABLE player_signs (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, month INTEGER NOT NULL, day INTEGER NOT NULL,
    PRIMARY KEY (account_id, zone, month, day));
CREATE TABLE player_tasks (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, task_id TEXT NOT NULL, progress INTEGER NOT NULL,
    taken INTEGER NOT NULL, PRIMARY KEY (account_id, zone, task_id));
CREATE TABLE gift_codes (
    code TEXT PRIMARY KEY, gold INTEGER NOT NULL, account_id INTEGER, zone TEXT);
CREATE TABLE player_boards (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, board TEXT NOT NULL, throws INTEGER NOT NULL,
    pos INTEGER NOT NULL, laps INTEGER NOT NULL, PRIMARY KEY (account_id, zone, board));
CREATE TABLE conquest_titles (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, wujiang TEXT NOT NULL, title_step INTEGER NOT NULL,
    country INTEGER NOT NULL,
    PRIMARY KEY (account_id, zone, wujiang));
CREATE TABLE friend_applications (
    zone TEXT NOT NULL, from_player TEXT NOT NULL, to_player TEXT NOT NULL,
    PRIMARY KEY (zone, from_player, to_player));
CREATE TABLE melee_matches (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, opens_at_ms INTEGER NOT NULL, status INTEGER NOT NULL,
    left_count INTEGER NOT NULL, recover_at_ms INTEGER NOT NULL, grade INTEGER NOT NULL, score INTEGER NOT NULL,
    battles INTEGER NOT NULL, wins INTEGER NOT NULL, day INTEGER NOT NULL, today INTEGER NOT NULL,
    reward_status INTEGER NOT NULL, refreshes INTEGER NOT NULL, opponent TEXT NOT NULL, fight_ends_ms INTEGER NOT NULL,
    declaration TEXT NOT NULL, grade_up INTEGER NOT NULL, records TEXT NOT NULL, PRIMARY KEY (account_id, zone));
CREATE TABLE conquest_visits (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, gold_day INTEGER NOT NULL, gold_used INTEGER NOT NULL,
    patrol_status INTEGER NOT NULL, patrol_end INTEGER NOT NULL, patrol_from INTEGER NOT NULL,
    patrol_to INTEGER NOT NULL, events_end INTEGER NOT NULL, events_round INTEGER NOT NULL,
    PRIMARY KEY (account_id, zone));
CREATE TABLE conquest_random_events (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, pos_id INTEGER NOT NULL, type INTEGER NOT NULL,
    question_id INTEGER NOT NULL,
    PRIMARY KEY (account_id, zone, pos_id));
CREATE TABLE legion_war_seasons (
    zone TEXT NOT NULL, legion_id INTEGER NOT NULL, round INTEGER NOT NULL, step INTEGER NOT NULL,
    step_ends_ms INTEGER NOT NULL, registered INTEGER NOT NULL, matched INTEGER NOT NULL,
    win_count INTEGER NOT NULL, score INTEGER NOT NULL, enemy_score INTEGER NOT NULL, results TEXT NOT NULL,
    PRIMARY KEY (zone, legion_id));
CREATE TABLE legion_war_teams (
    zone TEXT NOT NULL, account_id INTEGER NOT NULL, slot INTEGER NOT NULL, legion_id INTEGER NOT NULL,
    pos INTEGER NOT NULL, generals TEXT NOT NULL, skills TEXT NOT NULL, PRIMARY KEY (zone, account_id, slot));
CREATE TABLE legion_war_fights (
    zone TEXT NOT NULL, legion_id INTEGER NOT NULL, account_id INTEGER NOT NULL, ms INTEGER NOT NULL,
    is_attack INTEGER NOT NULL, pos INTEGER NOT NULL, is_win INTEGER NOT NULL, enemy TEXT NOT NULL, player_generals TEXT NOT NULL DEFAULT '', enemy_generals TEXT NOT NULL DEFAULT '');
CREATE TABLE private_chat_lines (
    zone TEXT NOT NULL, line INTEGER NOT NULL, sender_id TEXT NOT NULL, sender TEXT NOT NULL,
    receiver_id TEXT NOT NULL, content TEXT NOT NULL, time TEXT NOT NULL, PRIMARY KEY (zone, line));
CREATE TABLE legion_war_lives (
    zone TEXT NOT NULL, legion_id INTEGER NOT NULL, round INTEGER NOT NULL, owner TEXT NOT NULL,
    formation TEXT NOT NULL, general TEXT NOT NULL, life INTEGER NOT NULL, total INTEGER NOT NULL,
    dead INTEGER NOT NULL, PRIMARY KEY (zone, legion_id, round, owner, formation, general));
CREATE TABLE legion_war_locks (
    zone TEXT NOT NULL, legion_id INTEGER NOT NULL, round INTEGER NOT NULL, owner TEXT NOT NULL,
    formation TEXT NOT NULL, attacker INTEGER NOT NULL, attacker_name TEXT NOT NULL, until_ms INTEGER NOT NULL,
    PRIMARY KEY (zone, legion_id, round, owner, formation));
CREATE TABLE friendships (
    zone TEXT NOT NULL, player TEXT NOT NULL, friend TEXT NOT NULL, since INTEGER NOT NULL,
    gift_day INTEGER NOT NULL DEFAULT -1, power_waiting INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (zone, player, friend));
CREATE TABLE player_cards (account_id INTEGER NOT NULL, zone TEXT NOT NULL, kind TEXT NOT NULL, bought_day INTEGER NOT NULL, days INTEGER NOT NULL, count INTEGER NOT NULL, claimed_day INTEGER NOT NULL, gift_status INTEGER NOT NULL, PRIMARY KEY (account_id, zone, kind));
CREATE TABLE player_quick_buys (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, kind TEXT NOT NULL, day INTEGER NOT NULL, count INTEGER NOT NULL,
    PRIMARY KEY (account_id, zone, kind));
CREATE TABLE player_buy_gifts (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, serial TEXT NOT NULL, day INTEGER NOT NULL,
    PRIMARY KEY (account_id, zone, serial));
CREATE TABLE conquest_award_claims (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, state_sid INTEGER NOT NULL, difficulty INTEGER NOT NULL,
    city_sid INTEGER NOT NULL, PRIMARY KEY (account_id, zone, state_sid, difficulty, city_sid));
CREATE TABLE conquest_battles (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, barrier_sid INTEGER NOT NULL,
    PRIMARY KEY (account_id, zone, barrier_sid));
CREATE TABLE player_sworn (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, general TEXT NOT NULL, sworn INTEGER NOT NULL,
    level INTEGER NOT NULL, exp INTEGER NOT NULL, talks INTEGER NOT NULL, actions INTEGER NOT NULL,
    gifts_given INTEGER NOT NULL, received TEXT NOT NULL, revealed TEXT NOT NULL, day INTEGER NOT NULL DEFAULT -1,
    PRIMARY KEY (account_id, zone, general));
CREATE TABLE player_bonds (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, prestige INTEGER NOT NULL, gifts TEXT NOT NULL,
    PRIMARY KEY (account_id, zone));
CREATE TABLE donation_totals (
    zone TEXT NOT NULL, event TEXT NOT NULL, total INTEGER NOT NULL, PRIMARY KEY (zone, event));
CREATE TABLE donation_donors (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, event TEXT NOT NULL, total INTEGER NOT NULL,
    PRIMARY KEY (account_id, zone, event));
CREATE TABLE player_store_refreshes (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, type_id TEXT NOT NULL, refreshed_ms INTEGER NOT NULL,
    PRIMARY KEY (account_id, zone, type_id));
CREATE TABLE player_tomorrow_gifts (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, ready_at INTEGER NOT NULL, claimed INTEGER NOT NULL,
    PRIMARY KEY (account_id, zone));
CREATE INDEX player_descendants_by_id ON player_descendants (id);
CREATE TABLE player_descendant_counts (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, pos_bought INTEGER NOT NULL, train_count INTEGER NOT NULL,
    train_bought INTEGER NOT NULL, recover_ends_ms INTEGER NOT NULL, PRIMARY KEY (account_id, zone));
CREATE TABLE general_mentors (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, general TEXT NOT NULL, buys INTEGER NOT NULL,
    PRIMARY KEY (account_id, zone, general));
CREATE TABLE bazhentu_visits (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, day INTEGER NOT NULL, PRIMARY KEY (account_id, zone));
CREATE TABLE player_spend_days (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, day INTEGER NOT NULL, spent INTEGER NOT NULL,
    PRIMARY KEY (account_id, zone));
CREATE TABLE player_gift_chains (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, chain TEXT NOT NULL, taken INTEGER NOT NULL,
    due_at INTEGER NOT NULL, PRIMARY KEY (account_id, zone, chain));
CREATE TABLE legion_member_days (
    zone TEXT NOT NULL, account_id INTEGER NOT NULL, day TEXT NOT NULL, battles INTEGER NOT NULL,
    donated INTEGER NOT NULL, PRIMARY KEY (zone, account_id));
CREATE TABLE legion_packets (
    zone TEXT NOT NULL, packet_id INTEGER NOT NULL, legion_id INTEGER NOT NULL, owner INTEGER NOT NULL,
    total_gold INTEGER NOT NULL, shares INTEGER NOT NULL, PRIMARY KEY (zone, packet_id));
CREATE TABLE legion_packet_picks (
    zone TEXT NOT NULL, packet_id INTEGER NOT NULL, account_id INTEGER NOT NULL, gold INTEGER NOT NULL,
    picked INTEGER NOT NULL, PRIMARY KEY (zone, packet_id, account_id));
CREATE TABLE country_war_encounters (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, team TEXT NOT NULL, PRIMARY KEY (account_id, zone));
CREATE TABLE conquest_state_shows (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, state_sid INTEGER NOT NULL,
    PRIMARY KEY (account_id, zone, state_sid));
CREATE TABLE player_conquest_money (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, money INTEGER NOT NULL, PRIMARY KEY (account_id, zone));
INSERT INTO escort_choices (type, grade, hours) VALUES
    (0, 0, 2),
    (1, 0, 2),
    (2, 0, 2),
    (0, 1, 4),
    (1, 1, 4),
    (2, 1, 4),
    (0, 2, 8),
    (1, 2, 8),
    (2, 2, 8);
INSERT INTO gift_codes (code, gold, account_id, zone) VALUES
    ('WELCOME100', 100, NULL, NULL),
    ('SPRING200', 200, NULL, NULL),
    ('DEV500', 500, NULL, NULL);
)sql";
}
} // namespace zev::devserver

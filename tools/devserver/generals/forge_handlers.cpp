/*
 * Runs the forge for generals' weapons: each handler loads the player, his stock and his weapons
 * through LoadForge, checks the request, writes what changed and answers with the weapon as it now
 * stands. A weapon goes from Quenching to Forge once it has enough experience, to Forging when
 * stones are spent, to ForgeComplete when its time passes or gold is paid, and on collection back
 * to Quenching or to its final state. Nothing is kept in memory between requests. A refusal is an
 * ordinary reply with a tip key and success left unset, while load and store errors become a
 * ServerFailure.
 */
#include "devserver/generals/forge_handlers.h"

#include "devserver/gamedata/develop_state.h"
#include "devserver/gamedata/inventory_stock.h"
#include "devserver/generals/weapon_models.h"
#include "devserver/server/handler_table.h"
#include "devserver/store/database.h"
#include "protocol/messages/equipment.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/requests.h"
#include "protocol/requests/equipment.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace zev::devserver
{
namespace
{
// Caps the items put into a weapon in one round of quenching; Collect resets the count. Even the
// weaker item gives 100 experience, so ten inputs reach the 1000 required and no weapon can use up
// its inputs short of the goal.
constexpr int32_t LimitNum = 10;
constexpr int32_t MaxForgeLevel = 4;
constexpr int32_t RequireQuenchingExp = 1000;
constexpr int32_t ForgeTotalTime = 3600000; // ms
// Charged for each started minute of the time left, so finishing a forge right after its start
// costs 60 * 5 = 300 gold.
constexpr int32_t GoldPerMinute = 5;
constexpr int32_t FightPerForge = 100;
constexpr const char* ForgeStone = "item_duanzao_1";

struct QuenchingKind
{
    const char* itemId;
    int32_t exp;
    int32_t cost;
};
// The cost is silver per item. From zero, ten of the first reach 1000 experience for 500 silver,
// and four of the second reach 1200 for 480.
constexpr QuenchingKind QuenchingKinds[] = {{"item_cuihuo_1", 100, 50}, {"item_cuihuo_2", 300, 120}};

// What a player new to the forge gets to try it with.
struct KitItem
{
    const char* itemId;
    int32_t count;
};
// Ten stones cover all four levels of one weapon, which need 1 + 2 + 3 + 4.
constexpr KitItem Kit[] = {{"item_cuihuo_1", 10}, {"item_cuihuo_2", 5}, {ForgeStone, 10}};
// This and the silver below are floors that LoadForge raises the purse to, not amounts it adds.
constexpr int32_t KitGold = 500;
constexpr int64_t KitSilver = 20000;

struct Weapon
{
    std::string wujiang;
    std::string weapon;
    // Decides which request is accepted next; a request that doesn't fit the state is refused
    // without a write to the weapon.
    int32_t state = WeaponState::Quenching;
    int32_t exp = 0;
    int32_t inputNum = 0;
    // A moment in milliseconds on the clock of context.now, not a duration. It has a meaning only
    // while the state is Forging, and Collect sets it back to 0.
    int64_t forgeEnd = 0;
    int32_t forgeLevel = 0;
    int32_t breakLevel = 0;
};

struct Forge
{
    // Purse and generals are changed through this scope and need its Save; item counts go through
    // the stock scope below and are written by PutStockCount.
    PlayerScope player;
    PlayerScope stock;
    std::vector<Weapon> weapons;
    // The pointer leads into the vector and would dangle if the vector grew. LoadForge adds the
    // last weapon before a handler calls this, so handlers may hold the result for the whole
    // request.
    [[nodiscard]] Weapon* Find(const Text& wujiang)
    {
        for (Weapon& w : weapons)
            if (w.wujiang == wujiang.view())
                return &w;
        return nullptr;
    }
};

// Stones for the step up from the given level: 1 at level 0, 4 at level 3. MaterialRow and
// StartForge both ask here, so the price shown and the price taken agree.
int32_t ForgeNeed(int32_t forgeLevel)
{
    return forgeLevel + 1;
}

Result<void> SaveWeapon(Database& db, const Forge& f, const Weapon& w)
{
    // The values are bound by position, so their order must match the table's columns. The update
    // on conflict keeps the existing row and its rowid, and LoadForge sorts by rowid, so saving a
    // weapon doesn't move it in the list.
    return db.Execute("INSERT INTO forge_weapons VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT (account_id, zone, "
                      "wujiang) DO UPDATE SET weapon = excluded.weapon, state = excluded.state, exp = excluded.exp, "
                      "input_num = excluded.input_num, forge_end = excluded.forge_end, forge_level = "
                      "excluded.forge_level, break_level = excluded.break_level",
                      {f.player.accountId, f.player.zone, w.wujiang, w.weapon, int64_t{w.state}, int64_t{w.exp},
                       int64_t{w.inputNum}, w.forgeEnd, int64_t{w.forgeLevel}, int64_t{w.breakLevel}});
}

// The kit's materials into the stock, once per player: the main data may give them before the forge's first request.
Result<void> GiveKitItems(Database& db, const PlayerScope& stock)
{
    // The marker table, not the stock, tells whether the kit was given: a player who has used up
    // his materials would otherwise get them again.
    auto given =
        db.Query("SELECT 1 FROM forge_kit_items WHERE account_id = ? AND zone = ?", {stock.accountId, stock.zone});
    if (!given)
        return given.error();
    if (!given->empty())
        return {};
    for (const KitItem& item : Kit)
    {
        auto stack = MakeRef<ZevPackageItemInfo>();
        stack->itemId = Text(item.itemId);
        auto held = FindStockItem(db, stock, stack->itemId);
        if (!held)
            return held.error();
        // PutStockCount takes the new total, not a difference, so what is already held is added
        // first: 3 held and 10 from the kit are stored as 13.
        stack->count = item.count + (*held ? (*held)->count : 0);
        if (auto put = PutStockCount(db, stock, stack); !put)
            return put.error();
    }
    return db.Execute("INSERT INTO forge_kit_items VALUES (?, ?)", {stock.accountId, stock.zone});
}

// The player, his stock and his weapons; a general without a weapon gets one, and a player new to the forge
// his kit.
Result<Forge> LoadForge(RequestContext& context)
{
    Database& db = context.database;
    Forge f;
    auto player = PlayerScope::Load(context);
    if (!player)
        return player.error();
    f.player = std::move(*player);
    auto stock = LoadStockPlayer(context);
    if (!stock)
        return stock.error();
    f.stock = std::move(*stock);
    auto rows = db.Query("SELECT wujiang, weapon, state, exp, input_num, forge_end, forge_level, break_level FROM "
                         "forge_weapons WHERE account_id = ? AND zone = ? ORDER BY rowid",
                         {f.player.accountId, f.player.zone});
    if (!rows)
        return rows.error();
    // Judged by the stored rows, since the loop over the generals below fills f.weapons for a new
    // player too.
    const bool newToTheForge = rows->empty();
    for (const SqlRow& row : *rows)
    {
        Weapon w;
        w.wujiang = SqlText(row[0]);
        w.weapon = SqlText(row[1]);
        w.state = static_cast<int32_t>(SqlInt(row[2]));
        w.exp = static_cast<int32_t>(SqlInt(row[3]));
        w.inputNum = static_cast<int32_t>(SqlInt(row[4]));
        w.forgeEnd = SqlInt(row[5]);
        w.forgeLevel = static_cast<int32_t>(SqlInt(row[6]));
        w.breakLevel = static_cast<int32_t>(SqlInt(row[7]));
        f.weapons.push_back(std::move(w));
    }
    for (const GeneralRecord& general : f.player.state.generals)
    {
        // A weapon added earlier in this loop is found as well, so a name that occurs twice among
        // the generals still gets one weapon.
        if (f.Find(Text(general.name)))
            continue;
        Weapon w;
        w.wujiang = general.name;
        // The name is looked up once and saved with the weapon; later requests read it from the
        // row.
        w.weapon = WeaponModels::Of(context.Service<WeaponModels>(),
                                    general.name); // his own weapon, as the sample tables name it
        if (auto saved = SaveWeapon(db, f, w); !saved)
            return saved.error();
        f.weapons.push_back(std::move(w));
    }
    // A player without generals gets no weapon row and so no kit or gold yet. He still counts as
    // new when his first general arrives.
    if (newToTheForge && !f.weapons.empty())
    {
        // Does nothing if PrepareForge has already handed over the materials; the purse below is
        // topped up either way.
        if (auto given = GiveKitItems(db, f.stock); !given)
            return given.error();
        // Taking the larger value never costs the player anything: 7 gold becomes 500, while 900
        // stays 900.
        f.player.state.gold = std::max(f.player.state.gold, KitGold);
        f.player.state.silver = std::max(f.player.state.silver, KitSilver);
        if (auto saved = f.player.Save(context); !saved)
            return saved.error();
    }
    return f;
}

int64_t RestOf(const Weapon& w, int64_t now)
{
    // The limit at 0 keeps a forge that is overdue but not yet settled from showing a negative
    // time.
    return w.state == WeaponState::Forging ? std::max<int64_t>(0, w.forgeEnd - now) : 0;
}

// A running forge whose time is up is complete.
void Settle(Weapon& w, int64_t now)
{
    if (w.state == WeaponState::Forging && w.forgeEnd <= now)
        w.state = WeaponState::ForgeComplete;
}

// Builds the client's view of a weapon. It reads the state as it stands, so callers that may hold
// an overdue forge call Settle first.
Ref<ExclusiveWeapon> Record(const Weapon& w, int64_t now)
{
    auto weapon = MakeRef<ExclusiveWeapon>();
    weapon->weaponName = Text(w.weapon);
    weapon->wuJiangName = Text(w.wujiang);
    weapon->weaponState = w.state;
    weapon->currentQuenchingExp = w.exp;
    weapon->alreadyInputNum = w.inputNum;
    weapon->forgeRestTime = RestOf(w, now);
    weapon->forgeLevel = w.forgeLevel;
    weapon->breakLevel = w.breakLevel;
    const auto attribute = [&](std::string_view name, float perLevel)
    {
        auto item = MakeRef<ExclusiveAttributeItem>();
        item->attributeName = Text(std::string(name));
        item->formerAttribute = perLevel * static_cast<float>(w.forgeLevel);
        // The value after the next forge, held at the top level: life goes from 300 to 400 at
        // level 3, and reads 400 on both sides at level 4.
        item->laterAttribute = perLevel * static_cast<float>(std::min(w.forgeLevel + 1, MaxForgeLevel));
        weapon->exclusiveAttributes.Add(item);
    };
    attribute(ExclusiveAttributeItemType::Life, 100);
    attribute(ExclusiveAttributeItemType::PhyCritDam, 0.05f);
    return weapon;
}

// One row of the price list, for the step from this level to the next; each weapon gets rows for
// levels 0 to 3.
Ref<ForgeMaterialItem> MaterialRow(const Weapon& w, int32_t level)
{
    auto row = MakeRef<ForgeMaterialItem>();
    row->wujiangName = Text(w.wujiang);
    row->forgeLevel = level;
    row->goldConsume = GoldPerMinute;
    auto need = MakeRef<ForgeMaterialItemInfo>();
    need->itemId = Text(ForgeStone);
    need->requireNum = ForgeNeed(level);
    row->itemsInfo.Add(need);
    return row;
}

ReplyOf<ExclusiveForgeResp> ListForge(RequestContext& context)
{
    auto forge = LoadForge(context);
    if (!forge)
        return ServerFailure(context.name, forge.error());
    const int64_t t = context.now;
    ExclusiveForgeResp reply;
    for (Weapon& w : forge->weapons)
    {
        // Only the copy in memory changes. The row may go on saying Forging, because the handlers
        // that depend on completion settle again from forgeEnd.
        Settle(w, t);
        reply.exclusiveWeapons.Add(Record(w, t));
        for (int32_t level = 0; level < MaxForgeLevel; ++level)
            reply.forgeMaterials.Add(MaterialRow(w, level));
    }
    for (const QuenchingKind& kind : QuenchingKinds)
    {
        auto material = MakeRef<QuenchingMaterialItem>();
        material->itemId = Text(kind.itemId);
        material->expAddition = kind.exp;
        material->cost = kind.cost;
        reply.quenchingMaterials.Add(material);
    }
    reply.limitNum = LimitNum;
    reply.maxForgeLevel = MaxForgeLevel;
    reply.requireQuenchingExp = RequireQuenchingExp;
    reply.forgeTotalTime = ForgeTotalTime;
    return ReplyOf(reply);
}

ReplyOf<ExclusiveWeaponsAttributeResp> ListWeapons(RequestContext& context)
{
    auto forge = LoadForge(context);
    if (!forge)
        return ServerFailure(context.name, forge.error());
    const int64_t t = context.now;
    ExclusiveWeaponsAttributeResp reply;
    for (Weapon& w : forge->weapons)
    {
        Settle(w, t);
        reply.exclusiveWeapons.Add(Record(w, t));
    }
    return ReplyOf(reply);
}

ReplyOf<QuenchingResp> Quench(QuenchingReq& req, RequestContext& context)
{
    auto forge = LoadForge(context);
    if (!forge)
        return ServerFailure(context.name, forge.error());
    const int64_t t = context.now;
    QuenchingResp reply;
    Weapon* w = forge->Find(req.wuJiangName);
    // Stays null for an unknown item and for a request without one. The first check below then
    // refuses, so the later uses of kind and req.item need no null test.
    const QuenchingKind* kind = nullptr;
    for (const QuenchingKind& k : QuenchingKinds)
        if (req.item && req.item->itemId.view() == k.itemId)
            kind = &k;
    const int32_t n = req.item ? req.item->count : 0;
    // Answers with the tip and, if the general has a weapon, its current record, so the client can
    // correct its display. It must run before the first write, since it undoes nothing.
    const auto refuse = [&](const char* tip)
    {
        reply.tips = Text(tip);
        if (w)
            reply.weapon = Record(*w, t);
        return ReplyOf(reply);
    };
    if (!w || w->state != WeaponState::Quenching || !kind)
        return refuse("e_tips_notQuenching");
    if (n <= 0)
        return refuse("e_tips_inputNumZero");
    // Counts earlier inputs of the same round: with 7 already in, 3 more pass and 4 are refused.
    if (w->inputNum + n > LimitNum)
        return refuse("e_tips_inputNumLack");
    // Experience may pass the required 1000 but must stay below 2000. From zero, six items of 300
    // give 1800 and pass, seven give 2100 and are refused. The sum is taken in 64 bits so that a
    // large count can't wrap around.
    if (int64_t{w->exp} + int64_t{n} * kind->exp >= RequireQuenchingExp + 1000)
        return refuse("e_tips_expMaxOverTooMuch");
    auto held = FindStockItem(context.database, forge->stock, req.item->itemId);
    if (!held)
        return ServerFailure(context.name, held.error());
    // No stack at all and too small a stack are refused alike.
    if (!*held || (*held)->count < n)
        return refuse("e_tips_materialLack");
    const int64_t silver = int64_t{n} * kind->cost;
    // The last check. Stock, purse and weapon are written only after it, so a refused request
    // spends nothing.
    if (forge->player.state.silver < silver)
        return refuse("e_tips_silverLack");

    (*held)->count -= n;
    if (auto put = PutStockCount(context.database, forge->stock, *held); !put)
        return ServerFailure(context.name, put.error());
    forge->player.state.silver -= silver;
    if (auto saved = forge->player.Save(context); !saved)
        return ServerFailure(context.name, saved.error());
    w->exp += n * kind->exp;
    w->inputNum += n;
    // Reaching the goal closes quenching, as further requests then fail the state check. Surplus
    // experience isn't carried over, because Collect sets it to 0.
    if (w->exp >= RequireQuenchingExp)
        w->state = WeaponState::Forge;
    if (auto saved = SaveWeapon(context.database, *forge, *w); !saved)
        return ServerFailure(context.name, saved.error());
    reply.weapon = Record(*w, t);
    reply.playerInfo = PlayerRecordOf(forge->player);
    reply.packageItemInfo.Add(*held);
    // The client keeps the general's detail from this reply as well as his summary.
    if (GeneralRecord* general = forge->player.Find(w->wujiang))
    {
        reply.wuJ = SummaryOf(*general);
        reply.wujiangdetial = DetailOf(*general);
    }
    reply.tips = Text("e_tips_quenchingSuccess");
    reply.success = true;
    return ReplyOf(reply);
}

ReplyOf<ForgeResp> StartForge(ForgeReq& req, RequestContext& context)
{
    auto forge = LoadForge(context);
    if (!forge)
        return ServerFailure(context.name, forge.error());
    const int64_t t = context.now;
    ForgeResp reply;
    reply.packageItemInfo = List<Ref<ZevPackageItemInfo>>::New();
    Weapon* w = forge->Find(req.wuJiangName);
    if (!w || w->state != WeaponState::Forge)
    {
        reply.tips = Text("e_tips_notForge");
        if (w)
            reply.weapon = Record(*w, t);
        return ReplyOf(reply);
    }
    // Starting costs stones only, so the player's purse is neither checked nor saved here.
    auto held = FindStockItem(context.database, forge->stock, Text(ForgeStone));
    if (!held)
        return ServerFailure(context.name, held.error());
    const int32_t need = ForgeNeed(w->forgeLevel);
    if (!*held || (*held)->count < need)
    {
        reply.tips = Text("e_tips_materialLack");
        reply.weapon = Record(*w, t);
        return ReplyOf(reply);
    }
    (*held)->count -= need;
    if (auto put = PutStockCount(context.database, forge->stock, *held); !put)
        return ServerFailure(context.name, put.error());
    w->state = WeaponState::Forging;
    // Stores the end rather than the start, so the time left needs no timer: each request compares
    // this value with its own clock.
    w->forgeEnd = t + ForgeTotalTime;
    if (auto saved = SaveWeapon(context.database, *forge, *w); !saved)
        return ServerFailure(context.name, saved.error());
    reply.weapon = Record(*w, t);
    reply.packageItemInfo.Add(*held);
    reply.tips = Text("e_tips_startForge");
    reply.success = true;
    return ReplyOf(reply);
}

ReplyOf<FastForgeResp> FastForge(FastForgeReq& req, RequestContext& context)
{
    auto forge = LoadForge(context);
    if (!forge)
        return ServerFailure(context.name, forge.error());
    const int64_t t = context.now;
    FastForgeResp reply;
    Weapon* w = forge->Find(req.wuJiangName);
    // Settling first means that a forge whose time is up is refused here and costs no gold; it can
    // be collected right away.
    if (w)
        Settle(*w, t);
    if (!w || w->state != WeaponState::Forging)
    {
        reply.tips = Text("e_tips_notForging");
        if (w)
            reply.weapon = Record(*w, t);
        return ReplyOf(reply);
    }
    // Gold per started minute of the whole seconds left.
    const int64_t seconds = RestOf(*w, t) / 1000;
    // 61 seconds are one full minute and a started one, so 10 gold. With less than a second left
    // the whole seconds are 0 and finishing is free.
    const int64_t gold = GoldPerMinute * (seconds / 60 + (seconds % 60 >= 1 ? 1 : 0));
    if (forge->player.state.gold < gold)
    {
        reply.tips = Text("e_tips_goldLack");
        reply.weapon = Record(*w, t);
        return ReplyOf(reply);
    }
    // The cast can't lose anything, since the check above has shown that the price is no larger
    // than the gold held.
    forge->player.state.gold -= static_cast<int32_t>(gold);
    if (auto saved = forge->player.Save(context); !saved)
        return ServerFailure(context.name, saved.error());
    // Paying only ends the wait. The level rises when the player collects, just as after a forge
    // that ran its full time.
    w->state = WeaponState::ForgeComplete;
    w->forgeEnd = t;
    if (auto saved = SaveWeapon(context.database, *forge, *w); !saved)
        return ServerFailure(context.name, saved.error());
    reply.weapon = Record(*w, t);
    reply.playerInfo = PlayerRecordOf(forge->player);
    if (GeneralRecord* general = forge->player.Find(w->wujiang))
        reply.wuJ = SummaryOf(*general);
    reply.tips = Text("e_tips_fastForgeSuccess");
    reply.success = true;
    return ReplyOf(reply);
}

ReplyOf<ForgeCompleteResp> Collect(ForgeCompleteReq& req, RequestContext& context)
{
    auto forge = LoadForge(context);
    if (!forge)
        return ServerFailure(context.name, forge.error());
    const int64_t t = context.now;
    ForgeCompleteResp reply;
    Weapon* w = forge->Find(req.wuJiangName);
    if (w)
        Settle(*w, t);
    if (!w || w->state != WeaponState::ForgeComplete)
    {
        reply.tips = Text("e_tips_forgeNotComplete");
        if (w)
            reply.weapon = Record(*w, t);
        return ReplyOf(reply);
    }
    // The one place where the level rises. The progress of the round is cleared with it, so the
    // next round starts from zero experience and ten free inputs.
    w->forgeLevel += 1;
    w->exp = 0;
    w->inputNum = 0;
    w->forgeEnd = 0;
    // The fourth collection takes the level from 3 to 4 and ends the cycle: no handler accepts a
    // weapon in the final state.
    w->state = w->forgeLevel >= MaxForgeLevel ? WeaponState::MaxForgeLevel : WeaponState::Quenching;
    if (GeneralRecord* general = forge->player.Find(w->wujiang))
    {
        // Fight belongs to the player's record, not the weapon's, so it takes a save of its own
        // besides SaveWeapon.
        general->fight += FightPerForge;
        if (auto saved = forge->player.Save(context); !saved)
            return ServerFailure(context.name, saved.error());
        reply.wuJ = SummaryOf(*general);
        reply.wujiangdetial = DetailOf(*general);
    }
    if (auto saved = SaveWeapon(context.database, *forge, *w); !saved)
        return ServerFailure(context.name, saved.error());
    reply.weapon = Record(*w, t);
    reply.tips = Text("e_tips_forgeSuccess");
    reply.success = true;
    return ReplyOf(reply);
}
} // namespace

// Writes no weapon rows on purpose: LoadForge takes their absence as the sign of a new player, and
// with rows in place it would skip the top-up of the purse.
Result<void> PrepareForge(RequestContext& context)
{
    Database& db = context.database;
    auto player = PlayerScope::Load(context);
    if (!player)
        return player.error();
    if (player->state.generals.empty())
        return {}; // the forge works on generals' weapons: nothing to try it with yet
    auto weapons = db.Query("SELECT 1 FROM forge_weapons WHERE account_id = ? AND zone = ? LIMIT 1",
                            {player->accountId, player->zone});
    if (!weapons)
        return weapons.error();
    if (!weapons->empty())
        return {}; // the forge has seen him: his kit came then
    auto stock = LoadStockPlayer(context);
    if (!stock)
        return stock.error();
    return GiveKitItems(db, *stock);
}

void RegisterForgeHandlers(HandlerTable& table)
{
    // The two listings read nothing from their request; the four actions below name the general
    // whose weapon they work on.
    table.RegisterTyped<ServerAccept>(Requests::ExclusiveForge,
                                      [](ServerAccept&, RequestContext& c) -> ReplyOf<ExclusiveForgeResp> { return ListForge(c); });
    table.RegisterTyped<ServerAccept>(Requests::ExclusiveWeapons,
                                      [](ServerAccept&, RequestContext& c) -> ReplyOf<ExclusiveWeaponsAttributeResp> { return ListWeapons(c); });
    table.RegisterTyped<QuenchingReq>(Requests::Quenching,
                                      [](QuenchingReq& req, RequestContext& c) -> ReplyOf<QuenchingResp> { return Quench(req, c); });
    table.RegisterTyped<ForgeReq>(Requests::Forge, [](ForgeReq& req, RequestContext& c) -> ReplyOf<ForgeResp> { return StartForge(req, c); });
    table.RegisterTyped<FastForgeReq>(Requests::FastForge,
                                      [](FastForgeReq& req, RequestContext& c) -> ReplyOf<FastForgeResp> { return FastForge(req, c); });
    table.RegisterTyped<ForgeCompleteReq>(Requests::ForgeComplete,
                                          [](ForgeCompleteReq& req, RequestContext& c) -> ReplyOf<ForgeCompleteResp> { return Collect(req, c); });
}
} // namespace zev::devserver

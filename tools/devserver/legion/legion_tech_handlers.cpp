/*
 * Answers the legion technology requests and fills the technology part of the main data. A request
 * first loads a Context with the player, his legion, his contribution record and his token count.
 * Research checks and spends against that copy in memory, then writes technology, member, stock
 * and player back after its loop. Levels are keyed by zone and legion, while contribution, daily
 * counts and the critical counter are keyed by zone and account, so they do not depend on the
 * legion he is in. Replies are built from the Context after the spending and so show the new
 * balances.
 */
#include "devserver/legion/legion_tech_handlers.h"

#include "devserver/gamedata/inventory_stock.h"
#include "devserver/legion/legion_store.h"
#include "devserver/server/handler_table.h"
#include "devserver/server/player_scope.h"
#include "devserver/server/wire.h"
#include "devserver/store/database.h"
#include "engine/base/log.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/legion_war.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/requests.h"
#include "protocol/requests/legion_war.h"

#include <algorithm>
#include <ctime>
#include <optional>
#include <vector>

namespace zev::devserver
{
// Replies list the technologies in this order. The count in the array type must change with the
// list: a thirteenth entry does not compile, and a missing one leaves a zeroed rule with an empty
// type at the end. A level-1 legion can research the first two rows only, each up to level 2.
const std::array<LegionTechRule, 12> LegionTechRules::Techs = {{
    {"frontlife", 10, 1, 100, 0.01},
    {"backlife", 10, 1, 100, 0.01},
    {"fronthurt", 10, 2, 120, 0.01},
    {"backhurt", 10, 2, 120, 0.01},
    {"fronthit", 10, 2, 100, 1},
    {"backhit", 10, 2, 100, 1},
    {"frontdodge", 10, 3, 120, 1},
    {"backdodge", 10, 3, 120, 1},
    {"frontcrit", 10, 3, 150, 1},
    {"backcrit", 10, 3, 150, 1},
    {"hubao", 10, 4, 200, 0.02},
    {"xianren", 10, 4, 200, 0.02},
}};

namespace
{
using Status = ZevLegionResearchStatus;
using Way = ZevLegionResearchType;

// Exact match; null for an unknown type, which the caller must test. The pointer goes into the
// static table, so it stays valid after the call.
const LegionTechRule* TechRuleOf(std::string_view type)
{
    for (const LegionTechRule& rule : LegionTechRules::Techs)
        if (rule.type == type)
            return &rule;
    return nullptr;
}

// The UTC date that a member's stored day is compared with; the machine's time zone plays no part.
// 86,399,999 ms gives "1970-01-01" and 86,400,000 ms gives "1970-01-02".
std::string TechDayOf(int64_t nowMs)
{
    const auto now = static_cast<std::time_t>(nowMs / 1000);
    std::tm parts{};
    gmtime_r(&now, &parts);
    char day[16];
    std::strftime(day, sizeof day, "%Y-%m-%d", &parts);
    return day;
}

// The defaults stand for a technology the legion has no row for. exp counts within the current
// level, not in total.
struct StoredTech
{
    int32_t level = 0;
    int32_t exp = 0;
};

/// The member's side: contribution held, the day's researches by contribution and gold, researches in all.
struct Member
{
    int32_t jt = LegionTechRules::StartContribution;
    // The UTC day the two used counts belong to. It is empty for a new member, which equals no
    // real day, so LoadMember dates him too.
    std::string day;
    int32_t contributionUsed = 0;
    int32_t goldUsed = 0;
    // Runs on across days, technologies and ways, because it decides which research is critical.
    int32_t researches = 0;
};

// Everything a handler reads, for the caller in his zone.
struct Context
{
    // Held by reference, so a Context must not outlive its request.
    RequestContext& request;
    PlayerScope self;
    // Empty when the account has no legion, and also when the legion it names is not found.
    std::optional<LegionRecord> legion;
    Member member;
    int32_t tokens = 0;
};

Result<StoredTech> LoadTech(Database& db, const std::string& zone, int32_t legionId, std::string_view type)
{
    auto rows = db.Query("SELECT level, exp FROM legion_techs WHERE zone = ? AND legion_id = ? AND tech_type = ?",
                         {zone, int64_t{legionId}, std::string(type)});
    if (!rows)
        return rows.error();
    StoredTech tech;
    if (!rows->empty())
    {
        tech.level = static_cast<int32_t>(SqlInt(rows->front().at(0)));
        tech.exp = static_cast<int32_t>(SqlInt(rows->front().at(1)));
    }
    return tech;
}

// Writes absolute values, not increments, so the caller must pass the whole state it loaded and
// changed. The first save inserts the row and later ones overwrite it.
Result<void> SaveTech(Database& db, const std::string& zone, int32_t legionId, std::string_view type,
                      const StoredTech& tech)
{
    return db.Execute(
        "INSERT INTO legion_techs (zone, legion_id, tech_type, level, exp) VALUES (?, ?, ?, ?, ?) "
        "ON CONFLICT (zone, legion_id, tech_type) DO UPDATE SET level = excluded.level, exp = excluded.exp",
        {zone, int64_t{legionId}, std::string(type), int64_t{tech.level}, int64_t{tech.exp}});
}

// The daily reset happens in the returned copy only and reaches the table with the next
// SaveMember. A member stored yesterday with 5 gold researches reads as 0 used today, while jt and
// researches keep their values.
Result<Member> LoadMember(Database& db, const std::string& zone, int64_t accountId, int64_t nowMs)
{
    auto rows = db.Query("SELECT jt, day, contribution_used, gold_used, researches FROM legion_tech_players "
                         "WHERE zone = ? AND account_id = ?",
                         {zone, accountId});
    if (!rows)
        return rows.error();
    Member member;
    if (!rows->empty())
    {
        const SqlRow& row = rows->front();
        member.jt = static_cast<int32_t>(SqlInt(row.at(0)));
        member.day = SqlText(row.at(1));
        member.contributionUsed = static_cast<int32_t>(SqlInt(row.at(2)));
        member.goldUsed = static_cast<int32_t>(SqlInt(row.at(3)));
        member.researches = static_cast<int32_t>(SqlInt(row.at(4)));
    }
    // A new day gives every way its researches again.
    if (const std::string today = TechDayOf(nowMs); member.day != today)
    {
        member.day = today;
        member.contributionUsed = 0;
        member.goldUsed = 0;
    }
    return member;
}

Result<void> SaveMember(Database& db, const std::string& zone, int64_t accountId, const Member& m)
{
    return db.Execute("INSERT INTO legion_tech_players (zone, account_id, jt, day, contribution_used, gold_used, "
                      "researches) VALUES (?, ?, ?, ?, ?, ?, ?) ON CONFLICT (zone, account_id) DO UPDATE SET "
                      "jt = excluded.jt, day = excluded.day, contribution_used = excluded.contribution_used, "
                      "gold_used = excluded.gold_used, researches = excluded.researches",
                      {zone, accountId, int64_t{m.jt}, m.day, int64_t{m.contributionUsed}, int64_t{m.goldUsed},
                       int64_t{m.researches}});
}

// Stops at the first store error. Having no legion is not an error here; each handler decides what
// that means.
Result<Context> LoadContext(RequestContext& request)
{
    auto self = LoadStockPlayer(request);
    if (!self)
        return self.error();
    Context c{request, std::move(*self), std::nullopt, {}, 0};
    LegionStore store(request.database, c.self.zone);
    auto own = store.LegionOf(c.self.accountId);
    if (!own)
        return own.error();
    // The Result was checked above; this tests the optional inside it, and **own is the legion id.
    if (*own)
    {
        auto legion = store.Find(**own);
        if (!legion)
            return legion.error();
        c.legion = *legion;
    }
    auto member = LoadMember(request.database, c.self.zone, c.self.accountId, c.self.now);
    if (!member)
        return member.error();
    c.member = *member;
    auto token = FindStockItem(request.database, c.self, Text(LegionTechRules::TokenItem));
    if (!token)
        return token.error();
    c.tokens = *token ? (*token)->count : 0;
    return c;
}

// The highest level the legion's own level allows, before a rule's maxLevel is considered: legion
// level 3 gives 3 × 2 = 6. Zero outside a legion.
int32_t Cap(const Context& c)
{
    return c.legion ? c.legion->level * LegionTechRules::MaxLevelPerLegionLevel : 0;
}

// For tokens the number held is also the number of researches, which is true only while TokenPrice
// is 1.
int32_t LeaveCount(const Context& c, int32_t way)
{
    switch (way)
    {
    case Way::Contribution:
        return std::max(LegionTechRules::ContributionPerDay - c.member.contributionUsed, 0);
    case Way::Gold:
        return std::max(LegionTechRules::GoldPerDay - c.member.goldUsed, 0);
    case Way::Token:
        return c.tokens;
    default:
        return 0;
    }
}

// Every value but the first two gets the token price, so the way must be validated first, as
// Research does.
int32_t Price(int32_t way)
{
    return way == Way::Contribution ? LegionTechRules::ContributionPrice
           : way == Way::Gold       ? LegionTechRules::GoldPrice
                                    : LegionTechRules::TokenPrice;
}

// Covers a single research, so Research asks again before each one: 30 gold pays for three at 10
// each and the fourth is refused.
bool CanPay(const Context& c, int32_t way)
{
    switch (way)
    {
    case Way::Contribution:
        return c.member.jt >= Price(way);
    case Way::Gold:
        return c.self.state.gold >= Price(way);
    case Way::Token:
        return c.tokens >= Price(way);
    default:
        return false;
    }
}

Ref<ZevLegionTech> Record(const Context& c, const LegionTechRule& rule, const StoredTech& stored)
{
    auto tech = MakeRef<ZevLegionTech>();
    tech->techType = Text(std::string(rule.type));
    tech->level = stored.level;
    tech->maxLevel = rule.maxLevel;
    tech->needLegionLevel = rule.needLegionLevel;
    tech->exp = stored.exp;
    // 0 at the top level, where no more experience is taken.
    tech->needExp = stored.level < rule.maxLevel ? rule.expPerLevel : 0;
    tech->addVal = stored.level * rule.addPerLevel;
    // At the top level this repeats addVal: min(10 + 1, 10) × 0.01 = 0.1.
    tech->nextAddVal = std::min(stored.level + 1, rule.maxLevel) * rule.addPerLevel;
    tech->currentLegionMaxTechLevel = Cap(c);
    for (const int32_t way : {Way::Contribution, Way::Gold, Way::Token})
    {
        auto r = MakeRef<ZevLegionResearch>();
        r->researchType = way;
        r->leaveCount = LeaveCount(c, way);
        r->totalCount = way == Way::Contribution ? LegionTechRules::ContributionPerDay
                        : way == Way::Gold       ? LegionTechRules::GoldPerDay
                                                 : -1; // the client shows the tokens held
        r->needVal = Price(way);
        tech->researchs.Add(r);
    }
    return tech;
}

// The contribution comes from the member row of the technologies, so it is laid over the record
// built from the player.
Ref<ZevPlayerInfo> PlayerRecord(const Context& c)
{
    Ref<ZevPlayerInfo> info = PlayerRecordOf(c.self);
    info->jt = c.member.jt;
    return info;
}

// Outside a legion the list stays empty, unlike in AddLegionTechMainData, which sends every
// technology at level 0.
ReplyOf<ZevLegionTechResp> InitLegionTech(RequestContext& request)
{
    auto c = LoadContext(request);
    if (!c)
        return ServerFailure(Requests::InitLegionTech.name, c.error());
    ZevLegionTechResp reply;
    if (c->legion)
        for (const LegionTechRule& rule : LegionTechRules::Techs)
        {
            auto stored = LoadTech(request.database, c->self.zone, c->legion->id, rule.type);
            if (!stored)
                return ServerFailure(Requests::InitLegionTech.name, stored.error());
            reply.techs.Add(Record(*c, rule, *stored));
        }
    return ReplyOf(reply);
}

/// The outcome of a batch: one result per research performed, or the single refusal before the first.
struct Batch
{
    // Holds at least one entry in each batch Research returns, which ResearchOnce relies on. A
    // refusal met midway is the last entry.
    std::vector<ZevLegionResearchResult> results;
    // Null when the batch was refused before its loop.
    Ref<ZevLegionTech> tech;
    bool spentToken = false;
};

// A refusal by the rules is a successful Result carrying a status; errors are store failures. The
// checks before the loop refuse the whole batch and write nothing, while those inside it stop at
// the failing research and keep the ones already done.
Result<Batch> Research(Context& c, int32_t way, const Text& type, int32_t count)
{
    Batch batch;
    const auto refuse = [&batch](int32_t status)
    {
        ZevLegionResearchResult r;
        r.status = status;
        batch.results.push_back(r);
        return batch;
    };
    const LegionTechRule* rule = TechRuleOf(type.str());
    if (!c.legion)
        return refuse(Status::NotInLegion);
    // Must come before the first use of rule. The range test needs the ways to stay consecutive,
    // from contribution (0) to token (2).
    if (!rule || way < Way::Contribution || way > Way::Token)
        return refuse(Status::NoCount);
    auto stored = LoadTech(c.request.database, c.self.zone, c.legion->id, rule->type);
    if (!stored)
        return stored.error();
    StoredTech tech = *stored;
    // The checks in the order the client makes them.
    if (c.legion->level < rule->needLegionLevel)
        return refuse(Status::LegionLevelTooLow);
    // The batch is refused whole, not cut down: 6 gold researches with 5 left perform none. Past
    // this point the loop need not check the daily count again.
    if (count <= 0 || count > LeaveCount(c, way))
        return refuse(Status::NoCount);
    for (int32_t i = 0; i < count; ++i)
    {
        ZevLegionResearchResult r;
        // The legion's cap goes before the technology's own top: at level 10 a level-5 legion gets
        // CurrentLegionMaxTechLevel and a level-6 legion gets MaxTechLevel.
        if (tech.level >= Cap(c))
            r.status = Status::CurrentLegionMaxTechLevel;
        else if (tech.level >= rule->maxLevel)
            r.status = Status::MaxTechLevel;
        else if (!CanPay(c, way))
            r.status = Status::MoneyNotEnough;
        // A status still at AddExp means no check failed. The break leads to the saves below, so
        // researches already paid for are not lost.
        if (r.status != Status::AddExp)
        {
            batch.results.push_back(r);
            break;
        }
        switch (way)
        {
        case Way::Contribution:
            c.member.jt -= Price(way);
            ++c.member.contributionUsed;
            break;
        case Way::Gold:
            c.self.state.gold -= Price(way);
            ++c.member.goldUsed;
            break;
        default:
            c.tokens -= Price(way);
            batch.spentToken = true;
            break;
        }
        // Counted before the test, so a member with one research behind him gets multiples 1, 2, 1
        // from a batch of three, or 50, 100 and 50 experience.
        ++c.member.researches;
        r.multiple = c.member.researches % LegionTechRules::CriticalEvery == 0 ? LegionTechRules::CriticalMultiple : 1;
        r.addExp = LegionTechRules::ExpPerResearch * r.multiple;
        tech.exp += r.addExp;
        const int32_t before = tech.level;
        // Surplus carries over: 50 held plus a critical 100 makes 150, which at 100 a level gives
        // one level and leaves 50.
        while (tech.level < rule->maxLevel && tech.level < Cap(c) && tech.exp >= rule->expPerLevel)
        {
            tech.exp -= rule->expPerLevel;
            ++tech.level;
        }
        if (tech.level >= rule->maxLevel)
            tech.exp = 0;
        else
            tech.exp = std::min(tech.exp, rule->expPerLevel); // held at the cap until the legion grows
        r.status = tech.level > before ? Status::LevelUp : Status::AddExp;
        batch.results.push_back(r);
    }
    // Also reached when the first research was refused inside the loop; the level and balances are
    // then written back unchanged.
    if (auto saved = SaveTech(c.request.database, c.self.zone, c.legion->id, rule->type, tech); !saved)
        return saved.error();
    if (auto saved = SaveMember(c.request.database, c.self.zone, c.self.accountId, c.member); !saved)
        return saved.error();
    if (batch.spentToken)
    {
        auto item = MakeRef<ZevPackageItemInfo>();
        item->itemId = Text(LegionTechRules::TokenItem);
        // The stock is given the new total, not the number spent.
        item->count = c.tokens;
        if (auto put = PutStockCount(c.request.database, c.self, item); !put)
            return put.error();
    }
    if (auto saved = c.self.Save(c.request.database); !saved)
        return saved.error();
    batch.tech = Record(c, *rule, tech);
    return batch;
}

// Null when no token was spent. A stack that was used up is still sent, with count 0, so the
// client learns that it is empty.
Ref<ZevPackageItemInfo> TokenRecord(const Context& c, const Batch& batch)
{
    if (!batch.spentToken)
        return nullptr;
    auto item = MakeRef<ZevPackageItemInfo>();
    item->itemId = Text(LegionTechRules::TokenItem);
    item->count = c.tokens;
    return item;
}

ReplyOf<ZevLegionResearchResp> ResearchOnce(ZevLegionResearchReq& req, RequestContext& request)
{
    auto c = LoadContext(request);
    if (!c)
        return ServerFailure(Requests::LegionResearch.name, c.error());
    auto batch = Research(*c, req.researchType, req.techType, 1);
    if (!batch)
        return ServerFailure(Requests::LegionResearch.name, batch.error());
    ZevLegionResearchResp reply;
    const ZevLegionResearchResult& r = batch->results.front();
    reply.status = r.status;
    reply.multiple = r.multiple;
    reply.addExp = r.addExp;
    // Stays null after an early refusal, while the player record is sent in either case.
    reply.tech = batch->tech;
    reply.playerInfo = PlayerRecord(*c);
    reply.packageItem = TokenRecord(*c, *batch);
    return ReplyOf(reply);
}

ReplyOf<ZevListLegionResearchResp> ResearchSeveral(ZevLegionResearchtenReq& req, RequestContext& request)
{
    auto c = LoadContext(request);
    if (!c)
        return ServerFailure(Requests::LegionResearchten.name, c.error());
    // -1 lies below the first way, so a message without its inner request ends as NoCount, or as
    // NotInLegion outside a legion.
    const int32_t way = req.req ? req.req->researchType : -1;
    const Text type = req.req ? req.req->techType : Text("");
    auto batch = Research(*c, way, type, req.techcount);
    if (!batch)
        return ServerFailure(Requests::LegionResearchten.name, batch.error());
    ZevListLegionResearchResp reply;
    for (const ZevLegionResearchResult& r : batch->results)
        reply.results.Add(MakeRef<ZevLegionResearchResult>(r));
    reply.tech = batch->tech;
    reply.playerInfo = PlayerRecord(*c);
    reply.packageItem = TokenRecord(*c, *batch);
    return ReplyOf(reply);
}
} // namespace

void RegisterLegionTechHandlers(HandlerTable& table)
{
    table.RegisterTyped(Requests::InitLegionTech, [](ServerAccept&, RequestContext& context) -> ReplyOf<ZevLegionTechResp>
                                                                        { return InitLegionTech(context); });
    table.RegisterTyped(Requests::LegionResearch, ResearchOnce);
    table.RegisterTyped(Requests::LegionResearchten, ResearchSeveral);
}

// The player state is not read. Nothing is saved either: a member not seen before is shown the
// starting contribution without getting a row.
Result<void> AddLegionTechMainData(Database& database, int64_t accountId, const std::string& zone, const PlayerState&,
                                   ZevMainPBRespExt& ext, int64_t now)
{
    // Drops whatever records the reply carried, before the first step that can fail.
    ext.legionInfos = List<Ref<LegionTechInfo>>::New();
    auto member = LoadMember(database, zone, accountId, now);
    if (!member)
        return member.error();
    // Both parts may be absent; the technologies are filled in all the same.
    if (ext.resp && ext.resp->playerInfo)
        ext.resp->playerInfo->jt = member->jt;
    LegionStore store(database, zone);
    auto own = store.LegionOf(accountId);
    if (!own)
        return own.error();
    for (const LegionTechRule& rule : LegionTechRules::Techs)
    {
        // Outside a legion every technology reads level 0, so a left legion's bonus leaves the client's cache.
        StoredTech stored;
        if (*own)
        {
            auto loaded = LoadTech(database, zone, **own, rule.type);
            if (!loaded)
                return loaded.error();
            stored = *loaded;
        }
        auto info = MakeRef<LegionTechInfo>();
        info->type = Text(std::string(rule.type));
        info->level = stored.level;
        info->addVal = stored.level * rule.addPerLevel;
        ext.legionInfos.Add(info);
    }
    return {};
}
} // namespace zev::devserver

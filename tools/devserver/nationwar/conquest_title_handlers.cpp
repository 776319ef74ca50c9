/*
 * Answers the requests about generals' conquest titles and works out the bonuses that titles and
 * governed states give. A request first passes through SeedTitles, which gives newly owned
 * generals their title row and tokens, and then reads or changes the title, governor and stock
 * records. The handlers write their changes to the database themselves, so a figure needed after a
 * write is read again or passed on explicitly. AddConquestTitles is the part for other callers: it
 * fills the title fields of a state, and AddStateBonus later reads those same fields to decide
 * which steps count.
 */
#include "devserver/nationwar/conquest_title_handlers.h"

#include "devserver/gamedata/develop_state.h"
#include "devserver/gamedata/inventory_stock.h"
#include "devserver/nationwar/conquest_map_handlers.h"
#include "devserver/server/handler_table.h"
#include "devserver/server/player_scope.h"
#include "devserver/store/database.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/nation_war_conquest.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/wujiang.h"
#include "protocol/requests/common.h"
#include "protocol/requests/nation_war_conquest.h"

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <utility>
#include <set>

namespace zev::devserver
{
namespace
{
// Equals the price of the first rise, so a newly titled general can afford step 2 at once and
// nothing beyond it.
constexpr int32_t TitleStartTokens = 5;
// A rise costs this times the current step: 5, 10 and 15 tokens, 30 in all from step 1 to step 4.
constexpr int32_t TokensPerStep = 5;
constexpr int32_t TitleTokenItemType = 1;
constexpr int32_t Countries = 3;

// The defaults matter: looking up a general without an entry through the map's operator[] yields
// step 1, country 1. The braced initialisers rely on the order step, then country.
struct Title
{
    int32_t step = 1;
    int32_t country = 1;
};

/// The bonuses of a title step: a small rules table.
Ref<ZevWuJiangTeamAttribute> TitleAttribute(const std::string& general, int32_t step)
{
    // Step 3, for example, gives 60 physical attack, 45 magic attack, 300 HP, 10 hit, 5 crit and 2
    // for both percentages. Step 1 has just the three flat values. Fields not set here keep their
    // defaults.
    auto a = MakeRef<ZevWuJiangTeamAttribute>();
    a->id = step;
    a->name = Text(general);
    a->titleSid = step;
    a->teamPhyAtk = 20 * step;
    a->teamMogAtk = 15 * step;
    a->teamHp = 100 * step;
    a->teamHit = step >= 2 ? 5 * (step - 1) : 0;
    a->teamCrit = step >= 3 ? 5 : 0;
    a->teamPhyAtkPercent = step - 1;
    a->teamHpPercent = step >= 2 ? step - 1 : 0;
    return a;
}

/// A state's attribute steps: one per title step below the top, each raising one country's bonus.
List<Ref<ZevStateAttribute>> StateSteps(int32_t state)
{
    auto list = List<Ref<ZevStateAttribute>>::New();
    // With a top title of 4 this makes steps 1 to 3, in rising order, which AddStateBonus depends
    // on.
    for (int32_t step = 1; step < ConquestMaxTitle; ++step)
    {
        auto entry = MakeRef<ZevStateAttribute>();
        // Keeps ids apart between states as long as there are fewer than ten steps: state 2 gets
        // 21, 22 and 23.
        entry->id = state * 10 + step;
        entry->stateSid = state;
        entry->titleSid = step;
        entry->atkWei = 2 * step;
        entry->defShu = step >= 2 ? step : 0;
        entry->atkWu = step >= 3 ? 3 : 0;
        list.Add(entry);
    }
    return list;
}

// The stock key of a general's tokens. Seeding, display and spending must all build it here, or
// they would look at different items.
std::string TokenOf(const std::string& general)
{
    return "jiangling_" + general;
}

// Reads the stored titles by general name and writes nothing. A general who was never seeded is
// simply absent from the map, so callers must handle a missing entry.
Result<std::map<std::string, Title>> Titles(Database& db, int64_t accountId, const std::string& zone)
{
    auto rows = db.Query("SELECT wujiang, title_step, country FROM conquest_titles WHERE account_id = ? AND zone = ?",
                         {accountId, zone});
    if (!rows)
        return rows.error();
    std::map<std::string, Title> out;
    for (const SqlRow& row : *rows)
        out[SqlText(row[0])] = Title{static_cast<int32_t>(SqlInt(row[1], 1)), static_cast<int32_t>(SqlInt(row[2], 1))};
    return out;
}

/// Every owned general without a title gets step 1, his country and his first tokens.
Result<std::map<std::string, Title>> SeedTitles(Database& db, const PlayerScope& p)
{
    auto titles = Titles(db, p.accountId, p.zone);
    if (!titles)
        return titles.error();
    for (std::size_t i = 0; i < p.state.generals.size(); ++i)
    {
        const std::string& name = p.state.generals[i].name;
        // This check makes seeding repeatable: a general who has a title row gets no second batch
        // of tokens.
        if (titles->contains(name))
            continue;
        // The country follows the position among all owned generals, titled or not: positions 0,
        // 1, 2, 3 give countries 1, 2, 3, 1. It is stored with the title, so later changes in the
        // order do not alter it.
        const Title title{1, 1 + static_cast<int32_t>(i % Countries)};
        if (auto put = db.Execute("INSERT OR IGNORE INTO conquest_titles VALUES (?, ?, ?, ?, ?)",
                                  {p.accountId, p.zone, name, int64_t{title.step}, int64_t{title.country}});
            !put)
            return put.error();
        auto tokens = FindStockItem(db, p, Text(TokenOf(name)));
        if (!tokens)
            return tokens.error();
        // An item already in stock is reused and its count raised, so 3 tokens become 8 and are
        // not reset to 5.
        auto item = *tokens ? *tokens : MakeRef<ZevPackageItemInfo>();
        item->itemId = Text(TokenOf(name));
        item->itemType = TitleTokenItemType;
        item->count += TitleStartTokens;
        if (auto stored = PutStockCount(db, p, item); !stored)
            return stored.error();
        (*titles)[name] = title;
    }
    // The map already includes the titles added above, so callers need not query again.
    return titles;
}

// Maps city to general for all states of the account and zone, not for one state. A city without a
// governor has no entry.
Result<std::map<int32_t, std::string>> Governors(Database& db, int64_t accountId, const std::string& zone)
{
    auto rows = db.Query("SELECT city_sid, wujiang FROM conquest_governors WHERE account_id = ? AND zone = ?",
                         {accountId, zone});
    if (!rows)
        return rows.error();
    std::map<int32_t, std::string> out;
    for (const SqlRow& row : *rows)
        out[static_cast<int32_t>(SqlInt(row[0]))] = SqlText(row[1]);
    return out;
}

// Builds one general's line for the team list. The title and governors come from the caller, but
// the tokens are read from the stock here, so a caller that spends tokens must store the new count
// first.
Result<Ref<ZevWujiangTeamInfo>> InfoOf(Database& db, const PlayerScope& p, const std::string& name, const Title& title,
                                       const std::map<int32_t, std::string>& governors)
{
    auto info = MakeRef<ZevWujiangTeamInfo>();
    // The map is keyed by city, so the general has to be searched for by value. Without a match
    // `citySid` keeps its default.
    for (const auto& [city, general] : governors)
        if (general == name)
            info->citySid = city;
    info->countryId = title.country;
    info->wuJiangTeamAttribute = TitleAttribute(name, title.step);
    auto tokens = FindStockItem(db, p, Text(TokenOf(name)));
    if (!tokens)
        return tokens.error();
    info->currentJiangLing = *tokens ? (*tokens)->count : 0;
    // The price of the next rise, 10 at step 2 for example. At the top step it is 0, and the next
    // attribute below stays unset.
    info->neddJiangLing = title.step < ConquestMaxTitle ? TokensPerStep * title.step : 0;
    if (title.step < ConquestMaxTitle)
        info->nextWuJiangTeamAttribute = TitleAttribute(name, title.step + 1);
    return info;
}

template <class Req, class Resp> using TitleAct = std::function<Result<ReplyOf<Resp>>(Req&, PlayerScope&, RequestContext&)>;

// The act's type is wrapped in type_identity_t so that it takes no part in deduction. The response
// type comes from the descriptor, and a plain function pointer can then convert to the
// std::function.
template <class Req, class Resp>
void AddTitle(HandlerTable& table, const RequestDescriptor<Req, Resp>& request, std::type_identity_t<TitleAct<Req, Resp>> act)
{
    RegisterOnPlayer(table, request, PlayerSave::ByAct, std::move(act), &LoadStockPlayer);
}

// Adds one governor's title bonuses to the running sum. A bonus newly given in TitleAttribute also
// has to be added here to count in the total.
void AddBonus(ZevZlzyAttribute& sum, const ZevWuJiangTeamAttribute& a)
{
    sum.teamPhyAtk += a.teamPhyAtk;
    sum.teamMogAtk += a.teamMogAtk;
    sum.teamHp += a.teamHp;
    sum.teamHit += a.teamHit;
    sum.teamDodge += a.teamDodge;
    sum.teamCrit += a.teamCrit;
    sum.teamPhyAtkPercent += a.teamPhyAtkPercent;
    sum.teamMogAtkPercent += a.teamMogAtkPercent;
    sum.teamHpPercent += a.teamHpPercent;
}

/// The bonuses in force of a state: a later step in force replaces an earlier one's value.
void AddStateBonus(ZevZlzyAttribute& sum, const ZevStateFull& state)
{
    // Collects this state's values apart from the sum, because steps replace each other within a
    // state while different states add up.
    std::array<int32_t, 9> inForce{};
    using Member = int32_t ZevStateAttribute::*;
    // The order here must match the nine additions at the end, which address the values by index.
    static constexpr std::array<Member, 9> members{
        &ZevStateAttribute::atkShu, &ZevStateAttribute::defShu, &ZevStateAttribute::atkWei,
        &ZevStateAttribute::defWei, &ZevStateAttribute::atkWu,  &ZevStateAttribute::defWu,
        &ZevStateAttribute::atkQun, &ZevStateAttribute::defQun, &ZevStateAttribute::defBao};
    // Relies on the steps being listed in rising order. For a reached step of 3, atkWei goes 2, 4,
    // 6 and ends as 6, not 12. A zero in a later step does not erase an earlier value. With a
    // reached step of 0 no entry passes, as steps start at 1.
    for (const Ref<ZevStateAttribute>& entry : state.stateAttribute)
        if (entry && entry->titleSid <= state.stateDeo->stateArrtributeSid)
            for (std::size_t i = 0; i < members.size(); ++i)
                if (entry.get()->*members[i] > 0)
                    inForce[i] = entry.get()->*members[i];
    sum.atkShu += inForce[0];
    sum.defShu += inForce[1];
    sum.atkWei += inForce[2];
    sum.defWei += inForce[3];
    sum.atkWu += inForce[4];
    sum.defWu += inForce[5];
    sum.atkQun += inForce[6];
    sum.defQun += inForce[7];
    sum.defBao += inForce[8];
}

// The player's generals' titles and the states' governors, which the team's figures read together.
struct TitlesAndGovernors
{
    // By general name; after seeding it has an entry for each owned general.
    std::map<std::string, Title> titles;
    // By city, across all states.
    std::map<int32_t, std::string> governors;
};

// Seeds before it reads, so even a request that just displays figures can write title rows and
// tokens the first time.
Result<TitlesAndGovernors> LoadTitlesAndGovernors(Database& db, const PlayerScope& p)
{
    auto titles = SeedTitles(db, p);
    if (!titles)
        return titles.error();
    auto governors = Governors(db, p.accountId, p.zone);
    if (!governors)
        return governors.error();
    return TitlesAndGovernors{std::move(*titles), std::move(*governors)};
}

Result<ReplyOf<ZevWujiangTeamInfoResp>> ReqWujiangTeamInfo(ServerAccept&, PlayerScope& p, RequestContext& c)
{
    auto loaded = LoadTitlesAndGovernors(c.database, p);
    if (!loaded)
        return loaded.error();
    ZevWujiangTeamInfoResp reply;
    // The reply keeps the order of the player's generals. Seeding has given each of them a title,
    // so the lookup below finds a stored one.
    for (const GeneralRecord& g : p.state.generals)
    {
        auto info = InfoOf(c.database, p, g.name, loaded->titles[g.name], loaded->governors);
        if (!info)
            return info.error();
        reply.WujiangTeamInfos.Add(*info);
    }
    return ReplyOf(reply);
}

Result<ReplyOf<ZevZlzyAttribute>> ReqZlzyAttribute(ServerAccept&, PlayerScope& p, RequestContext& c)
{
    auto loaded = LoadTitlesAndGovernors(c.database, p);
    if (!loaded)
        return loaded.error();
    ZevZlzyAttribute sum;
    // A governor without a stored title counts as step 1 through the map's default. Governors of
    // steps 2, 1 and 1 give 40 + 20 + 20 = 80 physical attack.
    for (const auto& [city, general] : loaded->governors)
        AddBonus(sum, *TitleAttribute(general, loaded->titles[general].step));
    auto open = ConquestOpenStates(c.database, p.accountId, p.zone);
    if (!open)
        return open.error();
    // States are numbered from 1. An open state may still be unconquered, so the pass check below
    // decides whether its bonuses count.
    for (int32_t s = 1; s <= *open; ++s)
    {
        auto full = ConquestStateFull(c.database, p.accountId, p.zone, s);
        if (!full)
            return full.error();
        if ((*full)->stateDeo->isPass)
            AddStateBonus(sum, **full);
    }
    return ReplyOf(sum);
}

Result<ReplyOf<ZevRespWujiangUpTitle>> ReqWuJiangUpTitle(ZevReqWujiangUpTitle& req, PlayerScope& p, RequestContext& c)
{
    ZevRespWujiangUpTitle reply;
    auto titles = SeedTitles(c.database, p);
    if (!titles)
        return titles.error();
    const std::string name = req.wujiangName.str();
    const GeneralRecord* general = p.Find(name);
    const auto at = titles->find(name);
    // A title row alone is not enough: the general must also be among the player's own. Refusals
    // here and for missing tokens return `success` false without touching title or stock.
    if (!general || at == titles->end() || at->second.step >= ConquestMaxTitle)
        return ReplyOf(reply);
    auto tokens = FindStockItem(c.database, p, Text(TokenOf(name)));
    if (!tokens)
        return tokens.error();
    // The price depends on the step he holds now, so it is worked out before the rise: 5 to leave
    // step 1, 15 to leave step 3.
    const int32_t need = TokensPerStep * at->second.step;
    if (!*tokens || (*tokens)->count < need)
        return ReplyOf(reply);
    (*tokens)->count -= need;
    // Stored before InfoOf runs, which reads the stock again and would otherwise report the old
    // count.
    if (auto spent = PutStockCount(c.database, p, *tokens); !spent)
        return spent.error();
    // A copy is raised and handed to InfoOf, as the loaded map keeps the old step. From step 1
    // with 5 tokens the reply shows step 2, 0 tokens and a need of 10.
    Title raised = at->second;
    ++raised.step;
    if (auto put = c.database.Execute("UPDATE conquest_titles SET title_step = ? WHERE account_id = ? AND "
                                      "zone = ? AND wujiang = ?",
                                      {int64_t{raised.step}, p.accountId, p.zone, name});
        !put)
        return put.error();
    auto governors = Governors(c.database, p.accountId, p.zone);
    if (!governors)
        return governors.error();
    auto info = InfoOf(c.database, p, name, raised, *governors);
    if (!info)
        return info.error();
    reply.success = true;
    reply.wujiangTeamInfo = *info;
    reply.wujiangs.Add(SummaryOf(*general));
    reply.wujiangdetial.Add(DetailOf(*general));
    return ReplyOf(reply);
}

Result<ReplyOf<ZevRespAppointedManager>> OneKeyAppointOrRemove(ZevQuickAppointReq& req, PlayerScope& p, RequestContext& c)
{
    auto open = ConquestOpenStates(c.database, p.accountId, p.zone);
    if (!open)
        return open.error();
    // Checked before seeding, so a request for a state that is not open leaves no rows behind.
    if (req.stateId < 1 || req.stateId > *open)
        return ReplyOf<ZevRespAppointedManager>(BadRequestReply(c, "no such open conquest state"));
    auto titles = SeedTitles(c.database, p);
    if (!titles)
        return titles.error();
    auto full = ConquestStateFull(c.database, p.accountId, p.zone, req.stateId);
    if (!full)
        return full.error();
    auto governors = Governors(c.database, p.accountId, p.zone);
    if (!governors)
        return governors.error();
    bool changed = false;
    // Does its work for a removal alone. Cities without a governor are skipped and do not count as
    // a change, so clearing an empty state reports false.
    for (const Ref<ZevCityDso>& city : (*full)->stateDeo->cityInfos)
    {
        if (req.isAppoint)
            continue;
        if (!governors->contains(city->citySid))
            continue;
        if (auto gone = c.database.Execute("DELETE FROM conquest_governors WHERE account_id = ? AND zone = ? "
                                           "AND city_sid = ?",
                                           {p.accountId, p.zone, int64_t{city->citySid}});
            !gone)
            return gone.error();
        changed = true;
    }
    if (req.isAppoint)
    {
        // The states ban no country in the sample configuration; the highest titles go first.
        std::set<std::string> busy;
        // The governors of all states are counted, so a general who serves in another state is
        // left there and not moved.
        for (const auto& [city, general] : *governors)
            busy.insert(general);
        // Points into the player's list of generals, which must not be changed while these
        // pointers are in use.
        std::vector<const GeneralRecord*> free;
        for (const GeneralRecord& g : p.state.generals)
            if (!busy.contains(g.name))
                free.push_back(&g);
        // Higher title first, then higher `fight`. The stable sort keeps equal generals in the
        // player's own order, so the same data gives the same appointments.
        std::stable_sort(free.begin(), free.end(),
                         [&titles](const GeneralRecord* a, const GeneralRecord* b)
                         {
                             const int32_t ta = (*titles)[a->name].step;
                             const int32_t tb = (*titles)[b->name].step;
                             return ta != tb ? ta > tb : a->fight > b->fight;
                         });
        auto next = free.begin();
        for (const Ref<ZevCityDso>& city : (*full)->stateDeo->cityInfos)
        {
            // Cities not yet passed and cities already governed are stepped over without using up
            // a general.
            if (!city->isPass || governors->contains(city->citySid))
                continue;
            // With fewer free generals than cities, the later cities stay empty. This is not an
            // error.
            if (next == free.end())
                break;
            if (auto put = c.database.Execute("INSERT OR REPLACE INTO conquest_governors VALUES (?, ?, ?, ?)",
                                              {p.accountId, p.zone, int64_t{city->citySid}, (*next)->name});
                !put)
                return put.error();
            ++next;
            changed = true;
        }
    }
    ZevRespAppointedManager reply;
    reply.result = changed;
    // Read again because the state loaded above predates the changes and would show the old
    // governors.
    auto after = ConquestStateFull(c.database, p.accountId, p.zone, req.stateId);
    if (!after)
        return after.error();
    reply.stateDso = (*after)->stateDeo;
    return ReplyOf(reply);
}
} // namespace

Result<void> AddConquestTitles(Database& database, int64_t accountId, const std::string& zone, ZevStateFull& state)
{
    // A state without its inner record is left as it is and counts as success.
    if (!state.stateDeo)
        return {};
    // Uses the plain read and not SeedTitles, so filling in a state never hands out tokens.
    auto titles = Titles(database, accountId, zone);
    if (!titles)
        return titles.error();
    // Starts at the top so that the lowest title wins: governors of steps 2, 1, 1 and 3 give 1.
    int32_t reached = ConquestMaxTitle;
    // A missing or empty city list must start as false, or a state without cities would reach the
    // top step.
    bool everyCity = !state.stateDeo->cityInfos.IsNull() && state.stateDeo->cityInfos.Count() > 0;
    for (const Ref<ZevCityDso>& city : state.stateDeo->cityInfos)
    {
        if (!city || city->wuJiangName.IsNullOrEmpty())
        {
            // One empty city holds the whole state at 0, but the loop goes on so that the other
            // governors still get their title level.
            everyCity = false;
            continue;
        }
        const auto at = titles->find(city->wuJiangName.str());
        // A governor without a title row counts as step 1, the same value the bonus sum uses for
        // him.
        city->titleLevel = at != titles->end() ? at->second.step : 1;
        reached = std::min(reached, city->titleLevel);
    }
    state.stateDeo->stateArrtributeSid = everyCity ? reached : 0;
    // Needs `stateSid` to be set already, since the entries' ids are derived from it. All steps
    // are listed, including those not yet reached.
    state.stateAttribute = StateSteps(state.stateDeo->stateSid);
    return {};
}

void RegisterConquestTitleHandlers(HandlerTable& table)
{
    AddTitle<ServerAccept>(table, Requests::ReqWujiangTeamInfo, &ReqWujiangTeamInfo);
    AddTitle<ServerAccept>(table, Requests::ReqZlzyAttribute, &ReqZlzyAttribute);
    AddTitle<ZevReqWujiangUpTitle>(table, Requests::ReqWuJiangUpTitle, &ReqWuJiangUpTitle);
    AddTitle<ZevQuickAppointReq>(table, Requests::OneKeyAppointOrRemove, &OneKeyAppointOrRemove);
}
} // namespace zev::devserver

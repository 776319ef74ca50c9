/*
 * Keeps the strategist skills of a player in the database and answers the four requests that list,
 * activate, intensify and advance them. Each handler first finds the owner, which also seeds his
 * start stock, then checks the skill's state and the items, spends, saves and replies with the
 * changed skill. The state steers it all: activation opens a skill, Feed raises it until its stage
 * is full, and an advance opens the next stage. Refusals by the rules travel as a code in a normal
 * reply, while database errors become a server failure.
 */
#include "devserver/generals/wise_skill_handlers.h"

#include "devserver/server/handler_table.h"
#include "devserver/server/session_table.h"
#include "devserver/server/wire.h"
#include "devserver/store/database.h"
#include "devserver/store/player_store.h"
#include "engine/base/log.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/recruit.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/strategist.h"
#include "protocol/messages/wise_skills.h"
#include "protocol/requests/recruit.h"

#include <algorithm>
#include <string>
#include <vector>

namespace zev::devserver
{
namespace
{
using namespace WiseSkillRules;

// One row of the fixed list below. The id also builds the name of the skill's fragment item and is
// the key stored in the player's rows.
struct Catalogue
{
    const char* id;
    int32_t type;
};
constexpr Catalogue Skills[] = {{"junshi_huogong", 0}, {"junshi_jiefeng", 1}, {"junshi_luoshi", 2}};
// Item id and the experience one piece gives. The number is kept as text and read with std::stoi,
// which throws on text that does not start with a number, so a new row needs a numeric second
// cell.
constexpr const char* SharedMaterials[][2] = {{"wiseskill_exp1", "20"}, {"wiseskill_exp2", "50"}};
constexpr const char* AdvanceMaterial = "item_cailiao_1";
// What a new player holds: enough fragments to activate the first skill, and with the shared material enough to
// raise it one level (3 fragments of 10 and 4 of 20: 110 of the 100 the first level needs).
constexpr const char* StartFragments = "wiseskillChip_junshi_huogong";
constexpr int32_t StartFragmentCount = 13;
constexpr int32_t StartSharedCount = 4;

std::string Fragment(const std::string& skillId)
{
    return "wiseskillChip_" + skillId;
}

struct Owner
{
    int64_t accountId = 0;
    std::string zone;
};

// Answers a request the rules turn down. The reply keeps whatever was filled in before, so
// handlers call it before they have spent anything.
template <class Reply> ReplyOf<Reply> Coded(Reply& reply, int32_t code)
{
    reply.code = code;
    return ReplyOf(reply);
}

// Must run before the skill rows are read: it seeds them when the player has none in this zone, so
// Find can expect the sample skills to exist. Seeding does nothing once there are rows, which
// makes it cheap to call on every request.
Result<Owner> LoadOwner(RequestContext& context)
{
    Owner owner;
    owner.accountId = context.session.accountId.value_or(0);
    auto zone = PlayerStore(context.database).CurrentZone(owner.accountId);
    if (!zone)
        return zone.error();
    owner.zone = *zone;
    // A role made before its start was seeded at creation gets it on its first strategist request.
    if (auto seeded = SeedWiseSkills(context.database, owner.accountId, owner.zone); !seeded)
        return seeded.error();
    return owner;
}

// Reads the player's skills into fresh message objects, sorted by skill id so that the order stays
// the same between requests. A change to one of them reaches the database only through Save.
Result<std::vector<Ref<ZevWiseSkillData>>> Datas(Database& db, const Owner& o)
{
    auto rows = db.Query("SELECT skill_id, intensify_level, advance_level, state, exp FROM player_wise_skills WHERE "
                         "account_id = ? AND zone = ? ORDER BY skill_id",
                         {o.accountId, o.zone});
    if (!rows)
        return rows.error();
    std::vector<Ref<ZevWiseSkillData>> datas;
    for (const SqlRow& row : *rows)
    {
        auto data = MakeRef<ZevWiseSkillData>();
        data->skillId = Text(SqlText(row[0]));
        data->intensifyLevel = static_cast<int32_t>(SqlInt(row[1]));
        data->advanceLevel = static_cast<int32_t>(SqlInt(row[2]));
        // 0 is not activated, 1 takes experience, 2 has filled its stage and waits for an advance,
        // 3 has filled the last stage. Each handler that changes a skill accepts exactly one of
        // these states.
        data->state = static_cast<int32_t>(SqlInt(row[3]));
        data->exp = static_cast<int32_t>(SqlInt(row[4]));
        datas.push_back(data);
    }
    return datas;
}

// An unknown skill is no error here but a null Ref, so callers test the result twice: first for a
// failed query, then for null, which the handlers answer with NoSuchSkill.
Result<Ref<ZevWiseSkillData>> Find(Database& db, const Owner& o, const Text& skillId)
{
    auto datas = Datas(db, o);
    if (!datas)
        return datas.error();
    for (const auto& data : *datas)
        if (data->skillId == skillId)
            return data;
    return Ref<ZevWiseSkillData>();
}

// Writes all four values at once. It is an UPDATE, so a skill without a row is not created and the
// statement still succeeds; the row has to come from SeedWiseSkills.
Result<void> Save(Database& db, const Owner& o, const ZevWiseSkillData& d)
{
    return db.Execute("UPDATE player_wise_skills SET intensify_level = ?, advance_level = ?, state = ?, exp = ? "
                      "WHERE account_id = ? AND zone = ? AND skill_id = ?",
                      {int64_t{d.intensifyLevel}, int64_t{d.advanceLevel}, int64_t{d.state}, int64_t{d.exp},
                       o.accountId, o.zone, d.skillId.str()});
}

// An item without a row counts as 0, which fits Spend deleting a stack that runs out.
Result<int32_t> Count(Database& db, const Owner& o, const std::string& itemId)
{
    auto rows = db.Query("SELECT count FROM player_items WHERE account_id = ? AND zone = ? AND item_id = ?",
                         {o.accountId, o.zone, itemId});
    if (!rows)
        return rows.error();
    return rows->empty() ? 0 : static_cast<int32_t>(SqlInt((*rows)[0][0]));
}

// Takes `count` of the item and adds the stack with its new count to the reply's items.
Result<void> Spend(Database& db, const Owner& o, const std::string& itemId, int32_t count,
                   List<Ref<ZevPackageItemInfo>>& changed)
{
    auto owned = Count(db, o, itemId);
    if (!owned)
        return owned.error();
    // Callers check the count beforehand; the clamp only keeps a negative number out of the table.
    // Spending 10 of 13 leaves a row with 3, spending 13 of 13 deletes the row.
    const int32_t left = std::max(0, *owned - count);
    auto done = left == 0 ? db.Execute("DELETE FROM player_items WHERE account_id = ? AND zone = ? AND item_id = ?",
                                       {o.accountId, o.zone, itemId})
                          : db.Execute("UPDATE player_items SET count = ? WHERE account_id = ? AND zone = ? AND "
                                       "item_id = ?",
                                       {int64_t{left}, o.accountId, o.zone, itemId});
    if (!done)
        return done.error();
    auto item = MakeRef<ZevPackageItemInfo>();
    item->itemId = Text(itemId);
    item->itemType = 4;
    // A used-up stack is still reported, with count 0, so the reply shows that it is gone and not
    // merely unchanged.
    item->count = left;
    changed.Add(item);
    return {};
}

// The experience needed to leave the given level, growing in a straight line: with 100 per level,
// level 1 takes 100 and level 3 takes 300. Feed and the catalogue both use it, so what is listed
// is what is charged.
int32_t RequiredExp(int32_t level)
{
    return ExpPerLevel * level;
}

// Works out the passive bonus from the skill's level and stage; nothing of it is stored. A skill
// not yet activated gets its id and stage but no bonus entries.
Ref<WiseSkillPassiveInfo> PassiveOf(const ZevWiseSkillData& data)
{
    auto info = MakeRef<WiseSkillPassiveInfo>();
    info->skillId = data.skillId;
    info->advancePassiveLevel = data.advanceLevel;
    if (data.state == 0)
        return info;
    auto now = MakeRef<WiseSkillPassiveItem>();
    now->attributeId = 1;
    now->addVal = 100 * data.intensifyLevel;
    info->passsiveItems.Add(now);
    if (data.advanceLevel < MaxAdvance)
    {
        auto next = MakeRef<WiseSkillPassiveItem>();
        next->attributeId = 1;
        // The bonus at the last level of the stage after this one. At advance level 0 that level
        // is 2 * LevelsPerStage, hence the + 2; the current bonus above follows the actual level
        // instead.
        next->addVal = 100 * LevelsPerStage * (data.advanceLevel + 2);
        info->nextPasssiveItems.Add(next);
    }
    return info;
}

// Builds the part of the answer that is the same for every player, from the constants alone and
// without the database. Its costs and limits repeat what the handlers charge and check, so a
// change to a rule has to be made in both.
ZevInitWiseSkillResp Catalog()
{
    ZevInitWiseSkillResp reply;
    for (const Catalogue& c : Skills)
    {
        auto skill = MakeRef<ZevWiseSkill>();
        skill->skillId = Text(c.id);
        skill->type = c.type;
        skill->expCoefficient = 1;
        skill->activateItemId = Text(Fragment(c.id));
        skill->activateItemNum = ActivateCount;
        skill->fragmentItemId = skill->activateItemId;
        skill->fragmentExp = FragmentExp;
        reply.wiseSkills.Add(skill);
        // One cost row for each possible advance, with the stage it starts from as its level: 5
        // fragments from stage 0, 10 from stage 1. Advance computes the same amounts on its own.
        // There is no row for MaxAdvance, since nothing follows it.
        for (int32_t stage = 0; stage < MaxAdvance; ++stage)
        {
            auto cost = MakeRef<ZevAdvanceConsume>();
            cost->skillId = skill->skillId;
            cost->level = stage;
            cost->consume1Id = skill->fragmentItemId;
            cost->consume1Num = 5 * (stage + 1);
            cost->consume2Id = Text(AdvanceMaterial);
            cost->consume2Num = 5;
            reply.advanceConsumes.Add(cost);
        }
    }
    // Stage 0 already has LevelsPerStage levels and each advance opens as many again, which is why
    // the top level multiplies by MaxAdvance + 1.
    for (int32_t level = 1; level <= LevelsPerStage * (MaxAdvance + 1); ++level)
    {
        auto row = MakeRef<ZevIntensify>();
        row->level = level;
        row->requiredExp = RequiredExp(level);
        reply.skillIntensifys.Add(row);
    }
    for (const auto& material : SharedMaterials)
    {
        auto item = MakeRef<ZevIntensifyItem>();
        item->itemId = Text(material[0]);
        item->exp = std::stoi(material[1]);
        reply.intensifyItems.Add(item);
    }
    reply.skillConstantData->maxIntensifyLevel = LevelsPerStage * (MaxAdvance + 1);
    reply.skillConstantData->maxAdvanceLevel = MaxAdvance;
    for (int32_t level : {10, 20, 30})
        reply.openLevels.Add(level);
    return reply;
}

// The experience of one piece for this skill. Another skill's fragment matches neither test and
// gives 0, as does any unknown item, and Intensify takes 0 as not usable.
int32_t ExpOf(const std::string& itemId, const std::string& skillId)
{
    if (itemId == Fragment(skillId))
        return FragmentExp;
    for (const auto& material : SharedMaterials)
        if (itemId == material[0])
            return std::stoi(material[1]);
    return 0;
}

// Adds experience level by level; the stage's last level or the top stops it, and what is left is lost.
int64_t Feed(ZevWiseSkillData& data, int64_t exp)
{
    int64_t added = 0;
    while (exp > 0 && data.state == 1)
    {
        // Stays above 0, because experience goes back to 0 whenever a level is filled and so is
        // always below the requirement when the loop comes round.
        const int32_t need = RequiredExp(data.intensifyLevel) - data.exp;
        const int64_t step = std::min<int64_t>(exp, need);
        data.exp += static_cast<int32_t>(step);
        exp -= step;
        added += step;
        if (data.exp < RequiredExp(data.intensifyLevel))
            break;
        data.exp = 0;
        ++data.intensifyLevel;
        // The state leaves 1 here, which ends the loop. The level itself is kept, so after an
        // advance the skill goes on from this level with 0 experience.
        if (data.intensifyLevel >= LevelsPerStage * (data.advanceLevel + 1))
            data.state = data.advanceLevel >= MaxAdvance ? 3 : 2;
    }
    return added;
}

ReplyOf<ZevInitWiseSkillResp> Init(RequestContext& context, bool fails)
{
    ZevInitWiseSkillResp reply = Catalog();
    // The forced failure still carries the catalogue, but returns before the owner is loaded, so
    // it neither reads nor seeds anything.
    if (fails)
    {
        reply.code = -1;
        return ReplyOf(reply);
    }
    auto owner = LoadOwner(context);
    if (!owner)
        return ServerFailure(context.name, owner.error());
    auto datas = Datas(context.database, *owner);
    if (!datas)
        return ServerFailure(context.name, datas.error());
    for (const auto& data : *datas)
    {
        reply.wiseSkillDatas.Add(data);
        reply.wiseSkillPassDatas.Add(PassiveOf(*data));
    }
    return ReplyOf(reply);
}

// Trades ActivateCount fragments for the step from state 0 to 1. State and stock are both checked
// before the first write, so a refused request changes nothing.
ReplyOf<ZevActivateWiseSkillResp> ActivateWiseSkill(ZevActivateWiseSkillReq& req, RequestContext& context)
{
    ZevActivateWiseSkillResp reply;
    reply.items = List<Ref<ZevPackageItemInfo>>::New();
    auto owner = LoadOwner(context);
    if (!owner)
        return ServerFailure(context.name, owner.error());
    auto found = Find(context.database, *owner, req.skillId);
    if (!found)
        return ServerFailure(context.name, found.error());
    Ref<ZevWiseSkillData> data = *found;
    if (!data)
        return Coded(reply, NoSuchSkill);
    if (data->state != 0)
        return Coded(reply, WrongState);
    auto owned = Count(context.database, *owner, Fragment(data->skillId.str()));
    if (!owned)
        return ServerFailure(context.name, owned.error());
    if (*owned < ActivateCount)
        return Coded(reply, ItemShort);
    if (auto spent = Spend(context.database, *owner, Fragment(data->skillId.str()), ActivateCount, reply.items); !spent)
        return ServerFailure(context.name, spent.error());
    data->state = 1;
    if (auto saved = Save(context.database, *owner, *data); !saved)
        return ServerFailure(context.name, saved.error());
    reply.wiseSkillData = data;
    reply.wiseSkillPassiveInfo = PassiveOf(*data);
    return ReplyOf(reply);
}

// Feeds materials to an activated skill in one of three ways, chosen by levelUpType: 0 uses one
// piece, 1 stops at the next level, any other value goes on until the stage is full or the
// materials run out. Feed works on the object in memory; the items are written stack by stack and
// the skill once at the end.
ReplyOf<ZevIntensifyWiseSkillResp> Intensify(ZevIntensifyWiseSkillReq& req, RequestContext& context)
{
    ZevIntensifyWiseSkillResp reply;
    auto owner = LoadOwner(context);
    if (!owner)
        return ServerFailure(context.name, owner.error());
    auto found = Find(context.database, *owner, req.skillId);
    if (!found)
        return ServerFailure(context.name, found.error());
    Ref<ZevWiseSkillData> data = *found;
    if (!data)
        return Coded(reply, NoSuchSkill);
    if (data->state != 1)
        return Coded(reply, WrongState);
    const std::string skillId = data->skillId.str();
    // Single: one piece of the named material; level once / one key: the fragments first, then the
    // shared materials, one piece at a time, until a level (once) or the stage's end (one key).
    std::vector<std::string> order;
    // A single request that names no item gets an empty id, which earns no experience and so ends
    // as ItemShort below.
    if (req.levelUpType == 0)
        order.push_back(req.item ? req.item->itemId.str() : std::string());
    else
    {
        order.push_back(Fragment(skillId));
        for (const auto& material : SharedMaterials)
            order.emplace_back(material[0]);
    }
    const int32_t startLevel = data->intensifyLevel;
    const bool single = req.levelUpType == 0;
    const bool once = req.levelUpType == 1;
    bool stop = false;
    for (const std::string& itemId : order)
    {
        if (stop)
            break;
        const int32_t exp = ExpOf(itemId, skillId);
        auto owned = Count(context.database, *owner, itemId);
        if (!owned)
            return ServerFailure(context.name, owned.error());
        // In the single mode the named item is the only one, so the request is refused; the other
        // modes pass over a missing stack and try the next.
        if (exp <= 0 || *owned < 1)
        {
            if (single)
                return Coded(reply, ItemShort);
            continue;
        }
        int32_t used = 0;
        // Example for one level from level 1 with 3 fragments of 10 and 4 materials of 20: the
        // fragments give 30, the materials bring it to 50, 70, 90, and the fourth fills the 100.
        // The level has then passed startLevel, so the loop stops even if more pieces are left.
        while (used < *owned && data->state == 1 && !stop)
        {
            reply.totalAddExp += Feed(*data, exp);
            ++used;
            stop = single || (once && data->intensifyLevel > startLevel);
        }
        // A stage filled by the last piece must also end the outer loop. Otherwise the next stack
        // would be visited with nothing to feed, and Spend would run with 0 used.
        stop = stop || data->state != 1;
        if (auto spent = Spend(context.database, *owner, itemId, used, reply.items); !spent)
            return ServerFailure(context.name, spent.error());
    }
    // Reached with no items only when every stack was passed over, so nothing was spent and the
    // skill is unchanged.
    if (reply.items.Count() == 0)
        return Coded(reply, ItemShort);
    if (auto saved = Save(context.database, *owner, *data); !saved)
        return ServerFailure(context.name, saved.error());
    reply.wiseSkillData = data;
    reply.wiseSkillPassiveInfo = PassiveOf(*data);
    return ReplyOf(reply);
}

// Opens the next stage of a skill in state 2; one that has filled its last stage is in state 3 and
// is turned down as WrongState. The intensify level stays, only its ceiling rises.
ReplyOf<ZevAdvanceWiseSkillResp> Advance(ZevAdvanceWiseSkillReq& req, RequestContext& context)
{
    ZevAdvanceWiseSkillResp reply;
    auto owner = LoadOwner(context);
    if (!owner)
        return ServerFailure(context.name, owner.error());
    auto found = Find(context.database, *owner, req.skillId);
    if (!found)
        return ServerFailure(context.name, found.error());
    Ref<ZevWiseSkillData> data = *found;
    if (!data)
        return Coded(reply, NoSuchSkill);
    if (data->state != 2)
        return Coded(reply, WrongState);
    const std::string fragment = Fragment(data->skillId.str());
    const int32_t fragments = 5 * (data->advanceLevel + 1);
    // Both stocks are counted before either is spent, so being short of one item does not cost the
    // player the other.
    auto ownedFragments = Count(context.database, *owner, fragment);
    auto ownedMaterial = Count(context.database, *owner, AdvanceMaterial);
    if (!ownedFragments || !ownedMaterial)
        return ServerFailure(context.name, !ownedFragments ? ownedFragments.error() : ownedMaterial.error());
    if (*ownedFragments < fragments || *ownedMaterial < 5)
        return Coded(reply, ItemShort);
    for (const auto& [id, count] : {std::pair{fragment, fragments}, std::pair{std::string(AdvanceMaterial), 5}})
        if (auto spent = Spend(context.database, *owner, id, count, reply.items); !spent)
            return ServerFailure(context.name, spent.error());
    ++data->advanceLevel;
    data->state = 1;
    if (auto saved = Save(context.database, *owner, *data); !saved)
        return ServerFailure(context.name, saved.error());
    reply.wiseSkillData = data;
    return ReplyOf(reply);
}
} // namespace

// Gives a player the sample skills and the start items once per zone. Any existing skill row
// counts as already seeded, so the items are not handed out again on later calls.
Result<void> SeedWiseSkills(Database& db, int64_t accountId, const std::string& zone)
{
    auto rows = db.Query("SELECT 1 FROM player_wise_skills WHERE account_id = ? AND zone = ?", {accountId, zone});
    if (!rows)
        return rows.error();
    if (!rows->empty())
        return {};
    for (const Catalogue& skill : Skills)
        if (auto put = db.Execute("INSERT INTO player_wise_skills VALUES (?, ?, ?, 1, 0, 0, 0)",
                                  {accountId, zone, std::string(skill.id)});
            !put)
            return put.error();
    // Added to a stack the player may already hold, not put in its place.
    for (const auto& [id, count] :
         {std::pair{StartFragments, StartFragmentCount}, std::pair{SharedMaterials[0][0], StartSharedCount}})
        if (auto put = db.Execute("INSERT INTO player_items VALUES (?, ?, ?, 4, ?, 0) ON CONFLICT (account_id, zone, "
                                  "item_id) DO UPDATE SET count = count + excluded.count",
                                  {accountId, zone, std::string(id), int64_t{count}});
            !put)
            return put.error();
    return {};
}

bool IsSampleWiseSkill(const std::string& skillId)
{
    return std::any_of(std::begin(Skills), std::end(Skills), [&](const Catalogue& c) { return skillId == c.id; });
}

// Puts a sample skill right before its next advance, from any earlier state, even if it was never
// activated, and adds the items that advance costs. The returned text sums up the result; a skill
// on its last stage is refused, as it has no advance left. Repeated calls leave the skill as it is
// but add the items again.
Result<std::string> FillSampleWiseSkillStage(Database& db, int64_t accountId, const std::string& zone,
                                             const std::string& skillId)
{
    if (!IsSampleWiseSkill(skillId))
        return MakeError("no strategist skill " + skillId);
    if (auto seeded = SeedWiseSkills(db, accountId, zone); !seeded)
        return seeded.error();
    const Owner owner{accountId, zone};
    auto found = Find(db, owner, Text(skillId));
    if (!found)
        return found.error();
    Ref<ZevWiseSkillData> data = *found;
    if (!data)
        return MakeError("no strategist skill " + skillId);
    if (data->advanceLevel >= MaxAdvance)
        return MakeError(skillId + " is at its last stage already");
    // Level, state and experience are set together to what Feed leaves behind when it fills a
    // stage, so Advance accepts the skill as if it had been raised normally.
    data->intensifyLevel = LevelsPerStage * (data->advanceLevel + 1);
    data->state = 2;
    data->exp = 0;
    if (auto saved = Save(db, owner, *data); !saved)
        return saved.error();
    // What the advance takes, on top of what the bag holds.
    const int32_t fragments = 5 * (data->advanceLevel + 1);
    for (const auto& [id, count] :
         {std::pair{Fragment(skillId), fragments}, std::pair{std::string(AdvanceMaterial), 5}})
        if (auto put = db.Execute("INSERT INTO player_items VALUES (?, ?, ?, 4, ?, 0) ON CONFLICT (account_id, zone, "
                                  "item_id) DO UPDATE SET count = count + excluded.count",
                                  {accountId, zone, id, int64_t{count}});
            !put)
            return put.error();
    return skillId + " at level " + std::to_string(data->intensifyLevel) + ", the end of its stage " +
           std::to_string(data->advanceLevel) + ", with " + std::to_string(fragments) + " fragments and 5 " +
           AdvanceMaterial + " more";
}

void RegisterWiseSkillHandlers(HandlerTable& table, bool initFails)
{
    // The flag is captured by value, because the handler runs after this function has returned and
    // its parameter is gone.
    table.RegisterTyped<ServerAccept>(Requests::InitWiseSkill, [initFails](ServerAccept&, RequestContext& context) -> ReplyOf<ZevInitWiseSkillResp>
                                      { return Init(context, initFails); });
    table.RegisterTyped<ZevActivateWiseSkillReq>(Requests::ActivateWiseSkill, &ActivateWiseSkill);
    table.RegisterTyped<ZevIntensifyWiseSkillReq>(Requests::IntensifyWiseSkill, &Intensify);
    table.RegisterTyped<ZevAdvanceWiseSkillReq>(Requests::AdvanceWiseSkill, &Advance);
}
} // namespace zev::devserver

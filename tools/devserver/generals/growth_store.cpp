/*
 * Keeps growth numbers for generals and players as key and value rows in the general_growth table,
 * and builds the client's records from them. Growth::Of loads the player's own values, Select adds
 * those of one general, Get and Set work on the two maps in memory, and Save writes them back.
 * Detail starts from DetailOf's record and lets the Fill helpers overwrite the growth parts,
 * deriving costs, previews and bonuses from the stored levels and the GrowthRules constants.
 * AddGrowthMainData runs the same path over the listed generals, with one Growth for the whole
 * reply.
 */
#include "devserver/generals/growth_store.h"

#include "devserver/generals/destinies.h"
#include "devserver/generals/generals_handlers.h"
#include "devserver/generals/weapon_models.h"
#include "devserver/server/handler_table.h"
#include "devserver/server/wire.h"
#include "devserver/store/database.h"
#include "engine/base/log.h"
#include "protocol/messages/equipment.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/sys_info.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace zev::devserver
{
namespace
{
namespace G = GrowthRules;

// The player's own values sit under the empty general name.
constexpr const char* PlayerRow = "";

// No rows is a success with an empty map, so a general that was never developed gets the fallbacks
// passed to Get.
Result<std::map<std::string, int64_t>> LoadValues(Database& db, int64_t accountId, const std::string& zone,
                                                  const std::string& general)
{
    auto rows = db.Query("SELECT key, value FROM general_growth WHERE account_id = ? AND zone = ? AND general = ?",
                         {accountId, zone, general});
    if (!rows)
        return rows.error();
    std::map<std::string, int64_t> values;
    for (const SqlRow& row : *rows)
        values[SqlText(row[0])] = SqlInt(row[1]);
    return values;
}

// Upserts the whole map, changed or not, and stops at the first row that fails. Nothing is deleted
// here: a key missing from the map keeps its stored row, so resetting a value means setting it,
// not dropping it.
Result<void> SaveValues(Database& db, int64_t accountId, const std::string& zone, const std::string& general,
                        const std::map<std::string, int64_t>& values)
{
    for (const auto& [key, value] : values)
        if (auto put = db.Execute("INSERT INTO general_growth VALUES (?, ?, ?, ?, ?) ON CONFLICT (account_id, zone, "
                                  "general, key) DO UPDATE SET value = excluded.value",
                                  {accountId, zone, general, key, value});
            !put)
            return put.error();
    return {};
}

// Always returns an object, never null. With a count of 0 or less, name and count stay as MakeRef
// left them; a piece at break 0 gets its second material this way.
Ref<ZevUseMaterial> Material(const char* name, int32_t count)
{
    auto mat = MakeRef<ZevUseMaterial>();
    if (count > 0)
    {
        mat->name = Text(name);
        mat->needCount = count;
    }
    return mat;
}

// The attributes depend on level and break alone, so the same formula serves the current piece and
// both previews. Level 10 at break 2 gives life 20 * 10 + 100 * 2 = 400, hurt 50 + 40 = 90 and
// each defense 30 + 20 = 50.
void FillPieceDetail(ZevEquipAttrDetail& d, const std::string& model, int32_t level, int32_t breakLevel)
{
    d.modelName = Text(model);
    d.level = level;
    d.breakLevel = breakLevel;
    d.star = breakLevel;
    d.life = 20 * level + 100 * breakLevel;
    d.hurt = 5 * level + 20 * breakLevel;
    d.normalDefense = 3 * level + 10 * breakLevel;
    d.magicDefense = 3 * level + 10 * breakLevel;
}
} // namespace

// Leaves general null and its values empty. Methods that read the general, such as PieceLevel and
// Detail, need a successful Select first; player-wide values can be read at once.
Result<Growth> Growth::Of(PlayerScope player, RequestContext& context)
{
    Growth growth;
    growth.player = std::move(player);
    growth.weaponModels = context.Service<WeaponModels>();
    auto shared = LoadValues(context.database, growth.player.accountId, growth.player.zone, PlayerRow);
    if (!shared)
        return shared.error();
    growth.playerValues = std::move(*shared);
    return growth;
}

Result<void> Growth::Select(Database& database, std::string_view generalName)
{
    general = player.Find(generalName);
    if (!general)
        return Error{0, "the player owns no general " + std::string(generalName)};
    auto own = LoadValues(database, player.accountId, player.zone, general->name);
    if (!own)
        return own.error();
    // Replaces the previous general's values whole, so changes made to that general must be saved
    // before the next Select or they are lost. The player's values and the fetched items stay.
    values = std::move(*own);
    return {};
}

// Writes in a fixed order: player, general's values, player's values, item stacks. The first error
// ends it, and the later parts are then not written.
Result<void> Growth::Save(RequestContext& context)
{
    if (auto saved = player.Save(context); !saved)
        return saved.error();
    // Without a selected general there is no row name to write under, so only the player-wide
    // parts are stored.
    if (general)
        if (auto put = SaveValues(context.database, player.accountId, player.zone, general->name, values); !put)
            return put.error();
    if (auto put = SaveValues(context.database, player.accountId, player.zone, PlayerRow, playerValues); !put)
        return put.error();
    // Covers each stack fetched through Item, whether or not its count was changed.
    for (const auto& [id, item] : items)
        if (auto put = PutStockCount(context.database, player, item); !put)
            return put.error();
    return {};
}

int64_t Growth::Get(const std::string& key, int64_t fallback) const
{
    // The prefix alone picks the map: "player.skillPoints" is shared by all the player's generals,
    // while "skill1.level" belongs to the selected one. Set must use the same test, or a value
    // would be written to one map and read from the other.
    const auto& map = key.rfind("player.", 0) == 0 ? playerValues : values;
    const auto found = map.find(key);
    return found == map.end() ? fallback : found->second;
}

// Changes memory only; the value reaches the database with Save.
void Growth::Set(const std::string& key, int64_t value)
{
    (key.rfind("player.", 0) == 0 ? playerValues : values)[key] = value;
}

// A piece with no level of its own takes the general's equipLevel. The fallback is evaluated even
// when the key exists, so a general must be selected. PieceBreak works the same way.
int32_t Growth::PieceLevel(int32_t piece) const
{
    return static_cast<int32_t>(Get(PieceKey(piece, "level"), general->equipLevel));
}

int32_t Growth::PieceBreak(int32_t piece) const
{
    return static_cast<int32_t>(Get(PieceKey(piece, "break"), general->breakLevel));
}

// With breaks 3, 2 and 4 the result is 2: it rises only once the piece that lags behind has broken
// up.
int32_t Growth::GeneralBreak() const
{
    return std::min({PieceBreak(0), PieceBreak(1), PieceBreak(2)});
}

int32_t Growth::SkillPointsLeft() const
{
    return static_cast<int32_t>(Get("player.skillPoints", G::SkillPoints));
}

// The first call fetches the stack and keeps it; later calls for the same id return the same
// object. Count changes made through any of these refs therefore add up, and Save sees them.
Result<Ref<ZevPackageItemInfo>> Growth::Item(RequestContext& context, const std::string& itemId)
{
    if (const auto kept = items.find(itemId); kept != items.end())
        return kept->second;
    auto found = StockItemOrEmpty(context.database, player, Text(itemId));
    if (!found)
        return found.error();
    Ref<ZevPackageItemInfo> item = *found;
    items[itemId] = item;
    return item;
}

namespace
{
// The weapon is the general's own model at every level and break; the other pieces are named by their break.
void FillPieces(const Growth& g, const Ref<ZevWuJiang>& w, const std::string& weaponModel)
{
    // Holds the addresses of the record's Ref members, not copies, so that the loop can put new
    // objects into the record.
    struct PieceFields
    {
        Ref<ZevEquipment>* equip;
        Ref<ZevUseMaterial>* mat1;
        Ref<ZevUseMaterial>* mat2;
        Ref<ZevEquipAttrDetail>* nextBreak;
        Ref<ZevEquipAttrDetail>* nextLevel;
        int32_t* nextBreakLevel;
    };
    // The row order is part of the storage format: the index is the piece number in PieceKey, so
    // swapping rows would show one piece's stored levels on another.
    const PieceFields fields[G::Pieces] = {
        {&w->weapon, &w->weaponMat1, &w->weaponMat2, &w->nextBreakLevelWeapon, &w->nextLevelWeapon,
         &w->nextBreakWeaponLevel},
        {&w->cloth, &w->clothMat1, &w->clothMat2, &w->nextBreakupCloth, &w->nextLevelCloth, &w->nextBreakClothLevel},
        {&w->accessory, &w->accMat1, &w->accMat2, &w->nextBreakupAcc, &w->nextLevelAccessory, &w->nextBreakAccLevel},
    };
    for (int32_t t = 0; t < G::Pieces; ++t)
    {
        const PieceFields& f = fields[t];
        const int32_t level = g.PieceLevel(t);
        const int32_t breakLevel = g.PieceBreak(t);
        // Piece 1 at break 2 is "equip_1_2", and its break preview "equip_1_3". The weapon keeps
        // its name in both.
        const auto modelAt = [&](int32_t b)
        { return t == 0 ? weaponModel : "equip_" + std::to_string(t) + "_" + std::to_string(b); };
        const std::string model = modelAt(breakLevel);
        ZevEquipment& equip = **f.equip;
        equip.name = Text(model);
        equip.type = t;
        equip.owner = Text(g.general->name);
        equip.nextLevelMoney = G::EquipSilver * level;
        FillPieceDetail(*equip.detail, model, level, breakLevel);
        *f.mat1 = Material(G::BreakMaterial, breakLevel + 1);
        *f.mat2 = Material(G::BreakMaterial2, breakLevel);
        *f.nextLevel = MakeRef<ZevEquipAttrDetail>();
        // Each preview moves one value and holds the other: this one raises the level at the same
        // break, the next raises the break at the same level.
        FillPieceDetail(**f.nextLevel, model, level + 1, breakLevel);
        *f.nextBreak = MakeRef<ZevEquipAttrDetail>();
        FillPieceDetail(**f.nextBreak, modelAt(breakLevel + 1), level, breakLevel + 1);
        *f.nextBreakLevel = G::BreakLevelStep * (breakLevel + 1);
    }
}

void FillTechniques(const Growth& g, const Ref<ZevWuJiang>& w)
{
    w->bookTechs = List<Ref<ZevBookTech>>::New();
    for (const char* type : G::BookTypes)
    {
        auto tech = MakeRef<ZevBookTech>();
        const std::string key = std::string("book.") + type + ".";
        tech->techType = Text(type);
        tech->isActive = g.Get(key + "active") != 0;
        tech->level = static_cast<int32_t>(g.Get(key + "level"));
        tech->exp = static_cast<int32_t>(g.Get(key + "exp"));
        tech->breaklevel = static_cast<int32_t>(g.Get(key + "break"));
        tech->maxLevel = G::BookMaxLevel;
        // A book at level 0 is charged as level 1, since the plain product would make its first
        // research free: it needs 10 experience and 100 silver. At level 3 these are 30 and 300.
        tech->needExp = G::BookExp * std::max(1, tech->level);
        // Capped, so at level 10 the next bonus equals the current one instead of promising an
        // eleventh level.
        tech->nextlevel = std::min(tech->level + 1, G::BookMaxLevel);
        tech->addVal = G::BookStep * tech->level;
        tech->nextAddVal = G::BookStep * tech->nextlevel;
        tech->researchSilver = G::BookSilver * std::max(1, tech->level);
        tech->researchGold = G::BookGold;
        tech->researchMat = Text(G::BookResearchMaterial);
        // An active book at level 5 with break 0 qualifies, as 5 >= 5 * (0 + 1). Once its break is
        // 1 the threshold is 10, and the flag drops again.
        tech->isBreakUp = tech->isActive && tech->level > 0 && tech->level < G::BookMaxLevel &&
                          tech->level >= G::BookBreakEvery * (tech->breaklevel + 1);
        tech->breakUpMats.Add(Material(G::BreakMaterial, G::BookBreakMaterials));
        w->bookTechs.Add(tech);
    }
}

void FillAwakening(const Growth& g, const Ref<ZevWuJiang>& w)
{
    auto& awake = *w->wujiangAwakeInfo;
    const int32_t awakeLevel = static_cast<int32_t>(g.Get("awake.level"));
    const int32_t active = static_cast<int32_t>(g.Get("awake.active"));
    awake.level = awakeLevel;
    awake.Maxlevel = G::AwakeMaxLevel;
    // The item name takes the general's full name, with any "wujiang_" prefix, unlike the skill
    // names. At awakening level 2 it asks for 10 * 3 = 30.
    awake.needMat = Material(("soul_" + g.general->name).c_str(), G::AwakeSouls * (awakeLevel + 1));
    awake.curAwakeItems = List<Ref<ZevAwakeItemMat>>::New();
    // Before the first awakening the list is present but empty.
    if (awakeLevel > 0)
        for (int32_t i = 0; i < G::AwakeSlots; ++i)
        {
            auto item = MakeRef<ZevAwakeItemMat>();
            item->id = i;
            item->addVal = 5.f * static_cast<float>(awakeLevel);
            // The stored "awake.active" is a count, not a mask: 3 means slots 0, 1 and 2 are
            // active, so slots fill in order.
            item->isActive = i < active;
            awake.curAwakeItems.Add(item);
        }
}

/// A general's skills are its item name less the "wujiang_" prefix, with the slot or "_talent" after it: the
/// client's "skill" table is keyed so.
std::string SkillStem(const std::string& general)
{
    constexpr std::string_view Prefix = "wujiang_";
    // A name without the prefix is returned whole rather than cut.
    return general.starts_with(Prefix) ? general.substr(Prefix.size()) : general;
}

void FillSkills(const Growth& g, const Ref<ZevWuJiang>& w)
{
    const Ref<ZevSkill>* skills[] = {&w->activeSkill, &w->autoSkill1, &w->autoSkill2};
    Ref<ZevUseMaterial>* mats[] = {&w->activeSkillMat, &w->autoSkill1Mat, &w->autoSkill2Mat};
    int32_t* costs[] = {&w->activeSkillCost, &w->autoSkill1Cost, &w->autoSkill2Cost};
    for (int32_t i = 0; i < 3; ++i)
    {
        // Two numberings meet here: stored keys, type and material names count from 1, while the
        // skill's resource name counts from 0. The active skill is kept under "skill1." but named
        // with the stem and "0".
        const int32_t type = i + 1;
        const std::string key = "skill" + std::to_string(type) + ".";
        ZevSkill& skill = **skills[i];
        skill.type = type;
        skill.owner = Text(g.general->name);
        skill.name = Text(SkillStem(g.general->name) + std::to_string(i));
        skill.detail->resName = skill.name;
        // Skills start at level 1, not 0, so an untouched skill already costs 100 silver to raise.
        skill.detail->level = static_cast<int32_t>(g.Get(key + "level", 1));
        skill.detail->breakLevel = static_cast<int32_t>(g.Get(key + "break"));
        *mats[i] = Material(("skill_mat_" + std::to_string(type)).c_str(), skill.detail->breakLevel + 1);
        *costs[i] = G::SkillSilver * skill.detail->level;
    }
}

void FillTalent(const Growth& g, const Ref<ZevWuJiang>& w)
{
    FactionSkillInfo& talent = *w->factionSkill;
    talent.factionSkillName = Text(SkillStem(g.general->name) + "_talent");
    talent.currentLevel = static_cast<int32_t>(g.Get("talent.level"));
    talent.isMaxLevel = talent.currentLevel >= G::TalentMaxLevel;
    // The first level costs 1000 silver and the fifth 5000.
    talent.lvUpConsumeYinBi = G::TalentSilver * (talent.currentLevel + 1);
}
} // namespace

Ref<ZevKillDetail> KillStep(int32_t level)
{
    auto step = MakeRef<ZevKillDetail>();
    step->level = level;
    step->killNum = G::KillNeedPerLevel * level;
    step->life = 100 * level;
    step->hurt = 20 * level;
    step->normalDefense = 10 * level;
    step->magicDefense = 10 * level;
    // Integer division: ranks 1 to 4 give 0, rank 5 gives 1 and rank 15 gives 3.
    step->crit = level / 5; // every fifth rank
    return step;
}

Ref<ZevWuJiang> Growth::Detail() const
{
    // Must come first: the helpers below write through refs inside this record, such as the
    // equipment details, the awakening info and the skills, without creating them.
    Ref<ZevWuJiang> w = DetailOf(*general);
    FillPieces(*this, w, WeaponModels::Of(weaponModels, general->name));
    FillTechniques(*this, w);
    FillAwakening(*this, w);
    FillSkills(*this, w);
    FillTalent(*this, w);
    w->killLevel = static_cast<int32_t>(Get(G::KillLevelKey));
    w->killNum = static_cast<int32_t>(Get(G::KillPointsKey));
    w->killDetails = List<Ref<ZevKillDetail>>::New();
    for (int32_t level = 1; level <= G::MaxKillLevel; ++level)
        w->killDetails.Add(KillStep(level));
    return w;
}

// Loads the player once and then selects each listed general in turn. Any failure, including a
// listed general the player does not own, fails the whole call, and entries already rewritten in
// ext stay so.
Result<void> AddGrowthMainData(RequestContext& context, ZevMainPBRespExt& ext)
{
    auto loaded = LoadStockPlayer(context);
    if (!loaded)
        return loaded.error();
    auto player = Growth::Of(std::move(*loaded), context);
    if (!player)
        return player.error();
    if (ext.resp && ext.resp->playerInfo)
    {
        ext.resp->playerInfo->skillNum = player->SkillPointsLeft();
        ext.resp->playerInfo->maxSkillNum = G::SkillPoints;
        ext.resp->playerInfo->resetSkillNumMoney = G::ResetSkillGold;
    }
    for (const Ref<WuJiangBase>& summary : ext.wuJiangs)
    {
        if (auto selected = player->Select(context.database, summary->name.str()); !selected)
            return selected.error();
        summary->isLocked = player->Get(G::LockKey) != 0;
        for (Ref<ZevWuJiang>& detail : ext.wuJiangDetails)
            if (detail->name == summary->name)
            {
                Ref<ZevWuJiang> grown = player->Detail();
                // The experience already in the reply is carried over before the rebuilt record
                // takes the entry's place.
                grown->currentExp = detail->currentExp;
                detail = grown;
            }
    }
    if (ext.sysInfo)
        for (Ref<ZevDestiny>& destiny : ext.sysInfo->destinyItems)
        {
            // The destiny is replaced by a new object, so its bound generals are copied out first
            // and handed on.
            std::vector<std::string> bound;
            for (const Text& name : destiny->wuJiangs)
                bound.push_back(name.str());
            // By now the last general is still selected, so the key must carry the "player."
            // prefix to be read from the player's values. A destiny with no stored level counts as
            // level 1.
            destiny = MakeDestiny(bound, static_cast<int32_t>(player->Get(DestinyLevelKey(destiny->id), 1)));
        }
    return {};
}

// A null holder means nothing is queued and gives an empty result, not an error.
std::optional<int32_t> TakeQueued(const std::shared_ptr<LevelupStatuses>& statuses)
{
    return statuses ? statuses->Take() : std::nullopt;
}
// Piece 1 with "level" gives "equip1.level". These strings are the stored keys: with another
// format the existing rows would no longer be found, and pieces would fall back to the general's
// own levels.
std::string PieceKey(int32_t piece, const char* what)
{
    return "equip" + std::to_string(piece) + "." + what;
}
} // namespace zev::devserver

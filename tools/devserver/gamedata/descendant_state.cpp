/*
 * Stores the players' descendants, prices what is bought for them and builds the records the
 * client receives. Rows are read through Select, which maps the columns with RowOf and lets
 * Advance apply the time that has passed before a caller sees them; RecordOf turns a row into a
 * Descendant with its partner, and MentorOf and InitRecordOf gather these per general and per
 * player. What Advance changes stays in memory until SaveChild or SaveCounts writes it. End times
 * are absolute milliseconds compared with the nowMs the caller passes in, and the client gets the
 * time remaining.
 */
#include "devserver/gamedata/descendant_state.h"

#include "devserver/server/player_scope.h"
#include "devserver/store/database.h"
#include "protocol/messages/bonds.h"
#include "protocol/messages/equipment.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/social_records.h"
#include "protocol/messages/sys_info.h"

#include <algorithm>
#include <sstream>

namespace zev::devserver
{
namespace descendant_rules
{
namespace
{
// One price step. buyCount is the number already bought when the step applies, so the row with 0
// prices the first purchase; vip and level are the least the player needs. A type's limit is
// simply where its rows end.
struct BuyRow
{
    int32_t type, buyCount, gold, vip, level;
};
// Slots for descendants, apprentice slots of a general, training counts of the day.
constexpr BuyRow BuyRows[] = {
    {ChildPos, 0, 50, 0, 0},       {ChildPos, 1, 100, 0, 0},      {ChildPos, 2, 200, 1, 20},
    {ApprenticePos, 0, 100, 0, 0}, {ApprenticePos, 1, 200, 1, 0}, {ApprenticePos, 2, 400, 2, 0},
    {ChildTrain, 0, 10, 0, 0},     {ChildTrain, 1, 20, 0, 0},     {ChildTrain, 2, 30, 0, 0},
    {ChildTrain, 3, 40, 1, 0},     {ChildTrain, 4, 50, 1, 0},
};

// A training book: the least VIP level, its cost in gold, silver or training material, and the
// gain that BookGain looks up. Books sends the client everything but the gain.
struct Book
{
    const char* id;
    int32_t vip, gold, silver, material, gain;
};
// Each book is paid in a single kind: 20 gold for a gain of 3, 500 silver for 2, or, from VIP
// level 1, 2 of the material for 1.
constexpr Book BookRows[] = {
    {"book_gold", 0, 20, 0, 0, 3}, {"book_silver", 0, 0, 500, 0, 2}, {"book_mat", 1, 0, 0, 2, 1}};
} // namespace

// Appends to whatever rows the record already holds and creates the list only when it is missing,
// so calling it twice on one record would list each step twice.
void AddBuyRows(ZevSysInfo& rules)
{
    if (!rules.buyCountLimit)
        rules.buyCountLimit = List<Ref<BuyCountLimit>>::New();
    for (const BuyRow& r : BuyRows)
    {
        auto row = MakeRef<BuyCountLimit>();
        row->type = r.type;
        row->buyCount = r.buyCount;
        row->needGold = r.gold;
        row->needVipLevel = r.vip;
        row->needLevel = r.level;
        rules.buyCountLimit.Add(row);
    }
}

// Built on the first call and then shared as a constant. PriceOf reads these rows, which come from
// the same table AddBuyRows writes into a client's record, so the prices shown and the prices
// charged cannot drift apart.
const ZevSysInfo& Rules()
{
    static const ZevSysInfo rules = []
    {
        ZevSysInfo r;
        AddBuyRows(r);
        return r;
    }();
    return rules;
}

// Returns a code and a price: 0 may buy, 1 nothing left to buy, 2 VIP level too low, 3 level too
// low, 4 not enough gold. The checks run in that order and the first failure wins. For ChildPos
// with 2 bought at VIP 1, level 20 and 150 gold, the third row applies and the result is {4, 200};
// at level 19 it is {3, 0}.
Purchase PriceOf(int32_t type, int32_t bought, int32_t vipLevel, int32_t level, int32_t gold)
{
    bool anyLeft = false;
    bool vipReaches = false;
    const BuyCountLimit* step = nullptr;
    for (const Ref<BuyCountLimit>& row : Rules().buyCountLimit)
    {
        // Steps already used up are passed over, while later ones still count as left. With 3
        // ChildPos bought no row remains, which gives code 1.
        if (row->type != type || row->buyCount < bought)
            continue;
        anyLeft = true;
        // Looks at every remaining step, whereas step below is only the one for the current count.
        // ApprenticePos with 1 bought at VIP 0 reaches neither remaining row and ends in code 2.
        vipReaches = vipReaches || vipLevel >= row->needVipLevel;
        if (row->buyCount == bought && vipLevel >= row->needVipLevel && !step)
            step = row.get();
    }
    if (!anyLeft)
        return {1, 0};
    if (!vipReaches || !step)
        return {2, 0};
    if (level < step->needLevel)
        return {3, 0};
    // The only refusal that carries the price, so the caller can tell how much gold is needed.
    if (gold < step->needGold)
        return {4, step->needGold};
    return {0, step->needGold};
}

// Makes a new record on each call, which lets TrainInfoOf write one player's counts into it
// without affecting another's.
Ref<TrainBookInfo> Books()
{
    auto info = MakeRef<TrainBookInfo>();
    info->maxTrainCount = MaxTrainCount;
    for (const Book& b : BookRows)
    {
        auto book = MakeRef<TrainBook>();
        book->bookID = Text(b.id);
        book->unlockVipLevel = b.vip;
        book->needGold = b.gold;
        book->needSilver = b.silver;
        // useMat is filled only for a book that costs material; the others leave it at its
        // default.
        if (b.material > 0)
        {
            book->useMat->name = Text(TrainMaterial);
            book->useMat->needCount = b.material;
        }
        info->trainBook.Add(book);
    }
    return info;
}

// Returns 0 for an unknown id, which cannot be confused with a real book because every row has a
// gain above 0.
int32_t BookGain(const std::string& bookId)
{
    for (const Book& b : BookRows)
        if (bookId == b.id)
            return b.gain;
    return 0;
}

// Types 0 and 2 rise by 25 with each quality, type 1 is a flat 10: at quality 2 they cost 100, 110
// and 10. The result 0 means an unknown type, as the known ones cost at least 10 from quality 0
// up.
int32_t MarriageGold(int32_t marriageType, int32_t quality)
{
    switch (marriageType)
    {
    case 0:
        return 50 + 25 * quality;
    case 1:
        return 10;
    case 2:
        return 60 + 25 * quality;
    default:
        return 0;
    }
}

// The full price of offering a child: the type 1 marriage, the duration (timeType counts from 0),
// the quality and the surcharge for hiding the id. Quality 2 with timeType 1 and a hidden id costs
// 10 + 40 + 20 + 20 = 90.
int32_t OfferGold(int32_t quality, int32_t timeType, bool hideId)
{
    return MarriageGold(1, quality) + 20 * (timeType + 1) + 10 * quality + (hideId ? 20 : 0);
}

// Lists the prices for every quality from 0 to MaxQuality by calling the same functions that
// compute them, so a changed formula reaches the client's table too.
Ref<MarriageGeneraldata> MarriageData()
{
    auto data = MakeRef<MarriageGeneraldata>();
    data->searchFloat = SearchFloat;
    for (int32_t q = 0; q <= MaxQuality; ++q)
    {
        for (int32_t type = 0; type <= 2; ++type)
        {
            auto price = MakeRef<MarriageInfo>();
            price->marriageType = type;
            price->childType = q;
            price->count = MarriageGold(type, q);
            data->marriageInfoList.Add(price);
        }
        // Runs over the entries of OfferMs, so a duration added there gets its price row as well.
        for (int32_t t = 0; t < static_cast<int32_t>(std::size(OfferMs)); ++t)
        {
            auto cost = MakeRef<PublishCost>();
            cost->id = q;
            cost->type = t;
            // Splits OfferGold into the parts shown separately, so that marriage, publishing and
            // hiding add up to it again. For quality 2 and t = 1 the publishing part is 70 - 10 =
            // 60 and the hiding part 90 - 70 = 20.
            cost->count = OfferGold(q, t, false) - MarriageGold(1, q);
            cost->hideCost = OfferGold(q, t, true) - OfferGold(q, t, false);
            data->publishCostList.Add(cost);
        }
    }
    return data;
}
} // namespace descendant_rules

namespace
{
using namespace descendant_rules;

// The counterpart of SplitInts: an empty list becomes an empty text, which reads back as an empty
// list.
std::string JoinInts(const std::vector<int32_t>& values)
{
    std::ostringstream out;
    for (size_t i = 0; i < values.size(); ++i)
        out << (i ? "," : "") << values[i];
    return out.str();
}

// Empty parts are skipped, so "1,,3" gives 1 and 3. A part that does not start with a number makes
// std::stoi throw, so the text has to be in the form JoinInts writes.
std::vector<int32_t> SplitInts(const std::string& text)
{
    std::vector<int32_t> out;
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, ','))
        if (!part.empty())
            out.push_back(static_cast<int32_t>(std::stoi(part)));
    return out;
}

// The order is a contract: RowOf reads the columns by index and SaveChild binds its values in the
// same sequence. A new column has to be added in all three, with one more placeholder, and best at
// the end so the existing indexes hold.
constexpr const char* Columns =
    "account_id, zone, id, sex, name, master, left_master, married, stage, grow_ends_ms, progress, quality, leader, "
    "force, iq, political, offered, offer_qualities, offer_time_type, offer_ends_ms, offer_hides_id, "
    "partner_account, partner_zone, partner_id, grow_total_ms, mother";

// Reads from index 2 on; the account and zone in front belong to the owner and are taken by
// Select.
ChildRow RowOf(const SqlRow& r)
{
    ChildRow c;
    c.id = SqlText(r[2]);
    c.sex = static_cast<int32_t>(SqlInt(r[3]));
    c.name = SqlText(r[4]);
    c.master = SqlText(r[5]);
    c.leftMaster = SqlInt(r[6]) != 0;
    // Index 7, married, is passed over: an empty partnerId already tells that a child is
    // unmarried, and SaveChild derives the column from it.
    c.stage = static_cast<int32_t>(SqlInt(r[8]));
    c.growEndsMs = SqlInt(r[9]);
    c.progress = static_cast<int32_t>(SqlInt(r[10]));
    c.quality = static_cast<int32_t>(SqlInt(r[11]));
    c.leader = static_cast<int32_t>(SqlInt(r[12]));
    c.force = static_cast<int32_t>(SqlInt(r[13]));
    c.iq = static_cast<int32_t>(SqlInt(r[14]));
    c.political = static_cast<int32_t>(SqlInt(r[15]));
    c.offered = SqlInt(r[16]) != 0;
    c.offerQualities = SplitInts(SqlText(r[17]));
    c.offerTimeType = static_cast<int32_t>(SqlInt(r[18]));
    c.offerEndsMs = SqlInt(r[19]);
    c.offerHidesId = SqlInt(r[20]) != 0;
    c.partnerAccount = SqlInt(r[21]);
    c.partnerZone = SqlText(r[22]);
    c.partnerId = SqlText(r[23]);
    c.growTotalMs = SqlInt(r[24]);
    c.mother = SqlText(r[25]);
    return c;
}

// The where text is pasted into the statement, so it must be fixed text with placeholders, and
// every value goes through args. No match gives an empty list, not an error.
Result<std::vector<OfferedChild>> Select(Database& db, const std::string& where, std::vector<SqlValue> args,
                                         int64_t nowMs)
{
    auto rows = db.Query(std::string("SELECT ") + Columns + " FROM player_descendants WHERE " + where +
                             " ORDER BY account_id, zone, rowid",
                         std::move(args));
    if (!rows)
        return rows.error();
    std::vector<OfferedChild> out;
    for (const SqlRow& r : *rows)
    {
        OfferedChild c{SqlInt(r[0]), SqlText(r[1]), RowOf(r)};
        // Runs after the SQL filter, so a caller that filters on a column Advance can change has
        // to check it again on the result.
        c.row.Advance(nowMs);
        out.push_back(std::move(c));
    }
    return out;
}

Ref<Aptitude> AptitudeOf(const ChildRow& row)
{
    auto a = MakeRef<Aptitude>();
    a->leader = row.leader;
    a->force = row.force;
    a->IQ = row.iq;
    a->political = row.political;
    return a;
}

// The times are set only while a stage 0 child is actually growing. With growth ending at 10000
// and nowMs at 4000, leaveTime is 6000; the clamp keeps it from going negative.
Ref<StageInfo> StageOf(const ChildRow& row, int64_t nowMs)
{
    auto s = MakeRef<StageInfo>();
    s->stage = row.stage;
    if (row.stage == 0 && row.growEndsMs > 0)
    {
        s->leaveTime = std::max<int64_t>(0, row.growEndsMs - nowMs);
        s->totalTime = row.growTotalMs;
    }
    s->curValue = row.progress;
    s->maxValue = TrainMax;
    return s;
}

Result<std::string> OwnerName(Database& db, int64_t accountId, const std::string& zone)
{
    auto state = PlayerStore(db).Load(accountId, zone);
    if (!state)
        return state.error();
    return state->nickName;
}

// Divides as float, so 25 becomes 2.5 instead of being cut to 2.
float Tenth(int32_t value)
{
    return static_cast<float>(value) / 10.0f;
}
} // namespace

// Nothing runs at the moment a time is up; the row catches up when it is next read. A growEndsMs
// of 0 means growth has not started, so such a child stays at stage 0. Both ends are inclusive,
// and repeating the call with the same time changes nothing more.
void ChildRow::Advance(int64_t nowMs)
{
    if (stage == 0 && growEndsMs > 0 && nowMs >= growEndsMs)
        stage = 1;
    // Only the flag is cleared. The end time and the chosen qualities stay on the row, so readers
    // must look at offered first.
    if (offered && nowMs >= offerEndsMs)
        offered = false;
}

Result<std::vector<ChildRow>> LoadChildren(Database& db, int64_t accountId, const std::string& zone, int64_t nowMs)
{
    auto found = Select(db, "account_id = ? AND zone = ?", {accountId, zone}, nowMs);
    if (!found)
        return found.error();
    std::vector<ChildRow> out;
    for (OfferedChild& c : *found)
        out.push_back(std::move(c.row));
    return out;
}

// A missing child is a success holding an empty optional; an error means the query failed. Callers
// therefore check the result first and then the optional.
Result<std::optional<ChildRow>> LoadChild(Database& db, int64_t accountId, const std::string& zone,
                                          const std::string& id, int64_t nowMs)
{
    auto found = Select(db, "account_id = ? AND zone = ? AND id = ?", {accountId, zone, id}, nowMs);
    if (!found)
        return found.error();
    if (found->empty())
        return std::optional<ChildRow>();
    return std::optional<ChildRow>(std::move(found->front().row));
}

// Writes the whole row, so a partly filled ChildRow would replace stored values with its defaults:
// load the child, change it, then save it. The married column follows from partnerId and has no
// field of its own to keep in step.
Result<void> SaveChild(Database& db, int64_t accountId, const std::string& zone, const ChildRow& c)
{
    return db.Execute(std::string("INSERT OR REPLACE INTO player_descendants (") + Columns +
                          ") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                      {accountId,
                       zone,
                       c.id,
                       int64_t{c.sex},
                       c.name,
                       c.master,
                       int64_t{c.leftMaster ? 1 : 0},
                       int64_t{c.partnerId.empty() ? 0 : 1},
                       int64_t{c.stage},
                       c.growEndsMs,
                       int64_t{c.progress},
                       int64_t{c.quality},
                       int64_t{c.leader},
                       int64_t{c.force},
                       int64_t{c.iq},
                       int64_t{c.political},
                       int64_t{c.offered ? 1 : 0},
                       JoinInts(c.offerQualities),
                       int64_t{c.offerTimeType},
                       c.offerEndsMs,
                       int64_t{c.offerHidesId ? 1 : 0},
                       c.partnerAccount,
                       c.partnerZone,
                       c.partnerId,
                       c.growTotalMs,
                       c.mother});
}

// Everything about the child follows from the account and the birth number, so the same pair gives
// the same child again, id included.
ChildRow Newborn(int64_t accountId, int32_t birthNumber)
{
    ChildRow c;
    // Ids are the server's across accounts: a marriage finds the partner by id alone.
    c.id = "c" + std::to_string(accountId) + "-" + std::to_string(birthNumber);
    c.sex = birthNumber % 2 == 1 ? 1 : 0;
    // Quality cycles through 0 to MaxQuality with successive births.
    c.quality = birthNumber % (MaxQuality + 1);
    // Quality 2 gives a base of 20. The remainders then hand 0, 1 and 2 extra points to leader,
    // force and iq in turn, so children of equal quality have the same sum: birth 5 adds 2, 0 and
    // 1.
    const int32_t base = 10 + 5 * c.quality;
    c.leader = base + birthNumber % 3;
    c.force = base + (birthNumber + 1) % 3;
    c.iq = base + (birthNumber + 2) % 3;
    c.political = base;
    return c;
}

// Counts the account's children in all zones, because the id Newborn builds holds the account and
// the number but no zone. This relies on rows being kept: removing one would lower the count and
// hand out an id a second time.
Result<int32_t> NextBirthNumber(Database& db, int64_t accountId)
{
    auto rows = db.Query("SELECT COUNT(*) FROM player_descendants WHERE account_id = ?", {accountId});
    if (!rows)
        return rows.error();
    return static_cast<int32_t>(rows->empty() ? 0 : SqlInt(rows->front()[0])) + 1;
}

// Leaves out the asking account's children in every zone. An empty list of qualities accepts any
// quality.
Result<std::vector<OfferedChild>> OfferedChildren(Database& db, int64_t exceptAccount,
                                                  const std::vector<int32_t>& qualities, int64_t nowMs)
{
    auto found = Select(db, "account_id <> ? AND offered = 1 AND stage = 3", {exceptAccount}, nowMs);
    if (!found)
        return found.error();
    std::vector<OfferedChild> out;
    // The SQL tested the stored flag, but Select may since have ended an expired offer, so it is
    // tested again. Stage 3 needs no second look, as Advance only moves a child from 0 to 1.
    for (OfferedChild& c : *found)
        if (c.row.offered &&
            (qualities.empty() || std::find(qualities.begin(), qualities.end(), c.row.quality) != qualities.end()))
            out.push_back(std::move(c));
    return out;
}

// Finds a child by id alone, whoever owns it. This depends on ids being unique across accounts,
// since only the first match is returned.
Result<std::optional<OfferedChild>> AnyChild(Database& db, const std::string& id, int64_t nowMs)
{
    auto found = Select(db, "id = ?", {id}, nowMs);
    if (!found)
        return found.error();
    if (found->empty())
        return std::optional<OfferedChild>();
    return std::optional<OfferedChild>(std::move(found->front()));
}

// Builds the client's record of one child. For a married one it also reads the spouse's row and
// the nickname of the spouse's owner, so any of these reads failing fails the record.
Result<Ref<Descendant>> RecordOf(Database& db, const std::string& ownerName, const ChildRow& row, int64_t nowMs)
{
    auto d = MakeRef<Descendant>();
    d->id = Text(row.id);
    d->sex = row.sex;
    d->name = Text(row.name);
    d->master = Text(row.master);
    d->monther = Text(row.mother);
    d->isLeaveMaster = row.leftMaster;
    d->ownerName = Text(ownerName);
    d->qulity = row.quality;
    d->qulityValue = row.QualityValue();
    d->stageInfo = StageOf(row, nowMs);
    d->aptitude = AptitudeOf(row);
    d->searchingInfo = MakeRef<SearchingInfo>();
    d->searchingInfo->isSearching = row.offered;
    for (int32_t q : row.offerQualities)
        d->searchingInfo->searchQuality.Add(q);
    d->searchingInfo->postTimeType = row.offerTimeType;
    // Checks the flag before the time, because an ended offer keeps its old offerEndsMs.
    d->searchingInfo->leaveShowTime = row.offered ? std::max<int64_t>(0, row.offerEndsMs - nowMs) : 0;
    d->searchingInfo->isShowID = row.offerHidesId;
    if (row.partnerId.empty())
        return d;
    // The spouse is read as a plain row and not through RecordOf, which would go on to load that
    // child's own partner.
    auto spouse = LoadChild(db, row.partnerAccount, row.partnerZone, row.partnerId, nowMs);
    if (!spouse)
        return spouse.error();
    auto spouseOwner = OwnerName(db, row.partnerAccount, row.partnerZone);
    if (!spouseOwner)
        return spouseOwner.error();
    d->partner = MakeRef<Partner>();
    d->partner->id = Text(row.partnerId);
    // When the spouse's row is not found, the partner still carries its id and its owner's name.
    if (*spouse)
    {
        const ChildRow& s = **spouse;
        d->partner->sex = s.sex;
        d->partner->name = Text(s.name);
        d->partner->stageInfo = StageOf(s, nowMs);
        d->partner->qulity = s.quality;
        d->partner->qulityValue = s.QualityValue();
        d->partner->aptitude = AptitudeOf(s);
        d->partner->monther = Text(s.mother);
    }
    d->partner->ownerName = Text(*spouseOwner);
    return d;
}

// When the recovery time is up, the trainings are full again and the bought count is cleared, so
// the next purchase starts at the first ChildTrain step of 10 gold. Setting the time to 0, which
// means no recovery is running, keeps this from repeating on the next call.
void ChildCounts::Advance(int64_t nowMs)
{
    if (recoverEndsMs > 0 && nowMs >= recoverEndsMs)
    {
        trainCount = MaxTrainCount;
        trainBought = 0;
        recoverEndsMs = 0;
    }
}

// A player without a row gets the defaults of ChildCounts. A recovery that falls due here is not
// written back; the caller saves the counts if they are to last.
Result<ChildCounts> LoadCounts(Database& db, const PlayerScope& p, int64_t nowMs)
{
    auto rows = db.Query("SELECT pos_bought, train_count, train_bought, recover_ends_ms FROM player_descendant_counts "
                         "WHERE account_id = ? AND zone = ?",
                         {p.accountId, p.zone});
    if (!rows)
        return rows.error();
    ChildCounts counts;
    if (!rows->empty())
    {
        const SqlRow& r = rows->front();
        counts.posBought = static_cast<int32_t>(SqlInt(r[0]));
        counts.trainCount = static_cast<int32_t>(SqlInt(r[1]));
        counts.trainBought = static_cast<int32_t>(SqlInt(r[2]));
        counts.recoverEndsMs = SqlInt(r[3]);
    }
    counts.Advance(nowMs);
    return counts;
}

// The statement names no columns, so the values must follow the column order of the table. The
// same holds for SaveMentorBuys.
Result<void> SaveCounts(Database& db, const PlayerScope& p, const ChildCounts& c)
{
    return db.Execute(
        "INSERT OR REPLACE INTO player_descendant_counts VALUES (?, ?, ?, ?, ?, ?)",
        {p.accountId, p.zone, int64_t{c.posBought}, int64_t{c.trainCount}, int64_t{c.trainBought}, c.recoverEndsMs});
}

Ref<TrainBookInfo> TrainInfoOf(const ChildCounts& counts, int64_t nowMs)
{
    Ref<TrainBookInfo> info = Books();
    info->trainCount = counts.trainCount;
    info->buyTrainCount = counts.trainBought;
    info->leaveRecoverTime = counts.recoverEndsMs > 0 ? std::max<int64_t>(0, counts.recoverEndsMs - nowMs) : 0;
    return info;
}

// A general without a row has simply bought nothing yet and gives 0.
Result<int32_t> MentorBuys(Database& db, const PlayerScope& p, const std::string& general)
{
    auto rows = db.Query("SELECT buys FROM general_mentors WHERE account_id = ? AND zone = ? AND general = ?",
                         {p.accountId, p.zone, general});
    if (!rows)
        return rows.error();
    return rows->empty() ? 0 : static_cast<int32_t>(SqlInt(rows->front()[0]));
}

Result<void> SaveMentorBuys(Database& db, const PlayerScope& p, const std::string& general, int32_t buys)
{
    return db.Execute("INSERT OR REPLACE INTO general_mentors VALUES (?, ?, ?, ?)",
                      {p.accountId, p.zone, general, int64_t{buys}});
}

// Gathers the player's children whose master is this general, both those still with him and those
// who have left, and sums their aptitudes. Two apprentices with leader 20 and 25 give 45, shown as
// 4.5. Partners' aptitudes are summed apart and count half: a partner's leader of 30 gives 1.5.
Result<Ref<Mentor>> MentorOf(Database& db, const PlayerScope& p, const std::string& general, int64_t nowMs)
{
    auto buys = MentorBuys(db, p, general);
    if (!buys)
        return buys.error();
    auto children = LoadChildren(db, p.accountId, p.zone, nowMs);
    if (!children)
        return children.error();
    auto mentor = MakeRef<Mentor>();
    mentor->buyCount = *buys;
    mentor->maxApprentice = BaseApprentices + *buys;
    int32_t own[4] = {};
    int32_t partners[4] = {};
    for (const ChildRow& c : *children)
    {
        if (c.master != general)
            continue;
        auto record = RecordOf(db, p.state.nickName, c, nowMs);
        if (!record)
            return record.error();
        (c.leftMaster ? mentor->apprenticesOut : mentor->apprenticesIn).Add(*record);
        mentor->mentorValue += c.QualityValue();
        const int32_t values[4] = {c.leader, c.force, c.iq, c.political};
        for (int i = 0; i < 4; ++i)
            own[i] += values[i];
        // An unmarried child has no partner here, and a partner may come without an aptitude, so
        // both are tested before adding.
        if (const Ref<Partner>& partner = (*record)->partner; partner && partner->aptitude)
        {
            const int32_t theirs[4] = {partner->aptitude->leader, partner->aptitude->force, partner->aptitude->IQ,
                                       partner->aptitude->political};
            for (int i = 0; i < 4; ++i)
                partners[i] += theirs[i];
        }
    }
    // The title rises by one for each apprentice who has left and stops at 3.
    mentor->title = std::min<int32_t>(3, static_cast<int32_t>(mentor->apprenticesOut.Count()));
    // Without apprentices the attribute lists stay empty instead of holding four lines of zero.
    if (mentor->apprenticesIn.Count() + mentor->apprenticesOut.Count() == 0)
        return mentor;
    // The names are matched to the sums by position, so they must keep the order in which values
    // and theirs are filled above.
    static constexpr const char* Names[4] = {"leader", "force", "IQ", "political"};
    for (int i = 0; i < 4; ++i)
    {
        auto line = MakeRef<AttributeItems>();
        line->name = Text(Names[i]);
        line->value = Tenth(own[i]);
        mentor->attributes.Add(line);
        auto partnerLine = MakeRef<AttributeItems>();
        partnerLine->name = Text(Names[i]);
        partnerLine->value = Tenth(partners[i]) / 2.0f;
        mentor->partnerAdd.Add(partnerLine);
    }
    return mentor;
}

// Takes a summary, a detail or both, but at least one must be given, as detail is followed for the
// name when summary is null. With both, the summary's name decides.
Result<void> FillMentor(Database& db, const PlayerScope& p, WuJiangBase* summary, ZevWuJiang* detail, int64_t nowMs)
{
    const Text& name = summary ? summary->name : detail->name;
    auto mentor = MentorOf(db, p, name.str(), nowMs);
    if (!mentor)
        return mentor.error();
    if (summary)
        summary->mentor = *mentor;
    if (detail)
        detail->mentor = *mentor;
    return {};
}

Result<Ref<InitDescendant>> InitRecordOf(Database& db, PlayerScope& p, int64_t nowMs)
{
    auto children = LoadChildren(db, p.accountId, p.zone, nowMs);
    if (!children)
        return children.error();
    auto counts = LoadCounts(db, p, nowMs);
    if (!counts)
        return counts.error();
    auto reply = MakeRef<InitDescendant>();
    for (const ChildRow& child : *children)
    {
        auto record = RecordOf(db, p.state.nickName, child, nowMs);
        if (!record)
            return record.error();
        reply->descendants.Add(*record);
    }
    // Slots are the base plus those bought; the bought count is sent as well because it selects
    // the next ChildPos price step.
    reply->maxChildPosCount = BaseChildPos + counts->posBought;
    reply->buyChildPosCount = counts->posBought;
    reply->trainInfo = TrainInfoOf(*counts, nowMs);
    reply->marriageGeneraldata = MarriageData();
    return reply;
}

// Reads the system info and the generals from ext, so those have to be filled in before this is
// called; generals added later get no mentor.
Result<void> AddDescendantMainData(Database& db, int64_t accountId, const std::string& zone, const PlayerState& state,
                                   ZevMainPBRespExt& ext, int64_t nowMs)
{
    PlayerScope p{accountId, zone, state};
    auto children = LoadChildren(db, accountId, zone, nowMs);
    if (!children)
        return children.error();
    const int32_t swornLevel = ext.sysInfo ? ext.sysInfo->unlockSwornLevel : 0;
    // Having a child opens the feature at any level. Otherwise the unlock level decides, and a
    // level of 0, also used when there is no system info, unlocks nothing.
    ext.isOpenDescendant = !children->empty() || (swornLevel > 0 && state.level >= swornLevel);
    // Null entries are skipped, and the first failure ends the whole fill. Each general loads the
    // player's children again through MentorOf, so the queries grow with the number of generals.
    for (const Ref<WuJiangBase>& general : ext.wuJiangs)
        if (general)
            if (auto filled = FillMentor(db, p, general.get(), nullptr, nowMs); !filled)
                return filled;
    for (const Ref<ZevWuJiang>& detail : ext.wuJiangDetails)
        if (detail)
            if (auto filled = FillMentor(db, p, nullptr, detail.get(), nowMs); !filled)
                return filled;
    return {};
}
} // namespace zev::devserver

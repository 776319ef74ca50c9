/*
 * Keeps each general's sworn relation and the player's gifts and prestige in two database tables,
 * and turns those rows into the records the replies carry. A caller loads a row, changes it in
 * memory and must save it again, since neither loading nor Gain writes anything. LoadStored reads
 * a relation as it was last written, and LoadSworn puts the daily reset on top. A general without
 * a row loads as sworn at level 1, so the functions that must tell the two apart look for the row
 * itself.
 */
#include "devserver/gamedata/sworn_state.h"

#include "devserver/gamedata/develop_state.h"
#include "devserver/server/handler_limits.h"
#include "devserver/server/player_scope.h"
#include "devserver/store/database.h"
#include "protocol/messages/bonds.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/social_records.h"

#include <algorithm>
#include <sstream>

namespace zev::devserver
{
namespace sworn_rules
{
const std::map<std::string, int32_t>& StartingGifts()
{
    static const std::map<std::string, int32_t> gifts{{"gift_wine", 5}, {"gift_silk", 3}, {"gift_jade", 1}};
    return gifts;
}

// The answer depends on the gift alone, so it is the same for every general. The status picks a
// factor from Rates: gift_silk gives 3, factor 2.0, which makes 20 of the base favour of 10, while
// gift_jade gives 0, factor 0.5, which makes 5.
std::string PreferenceOf(const std::string& giftId)
{
    if (giftId == "gift_silk")
        return "3";
    if (giftId == "gift_wine")
        return "2";
    if (giftId == "gift_jade")
        return "0";
    return "4";
}

bool IsFemale(const std::string& general)
{
    // Names are matched whole. A general not listed here counts as a sworn brother and gets the
    // daily limit of drinks instead of sleeps.
    static const std::vector<std::string> wives{"wujiang_diaochan",      "wujiang_daqiao",       "wujiang_xiaoqiao",
                                                "wujiang_sunshangxiang", "wujiang_huangyueying", "wujiang_zhenji"};
    return std::find(wives.begin(), wives.end(), general) != wives.end();
}
} // namespace sworn_rules

namespace
{
std::vector<std::string> SwornSplit(const std::string& text)
{
    std::vector<std::string> out;
    std::stringstream in(text);
    std::string part;
    // Empty parts are dropped, so an empty column gives an empty list and LoadStored never
    // converts an empty part to a number.
    while (std::getline(in, part, ','))
        if (!part.empty())
            out.push_back(part);
    return out;
}

int64_t ServerDay(int64_t ms)
{
    // Rounds down for times before 1970 as well, where plain division would round towards zero: -1
    // ms gives -DayMs / DayMs = -1, not day 0.
    return ms >= 0 ? ms / DayMs : (ms - DayMs + 1) / DayMs;
}

template <class T> std::string Join(const std::vector<T>& parts)
{
    // Nothing is escaped, so a part must not contain a comma; SwornSplit would read it back as
    // two.
    std::ostringstream out;
    for (size_t i = 0; i < parts.size(); ++i)
        out << (i ? "," : "") << parts[i];
    return out.str();
}
} // namespace

void SwornRow::Gain(int32_t value)
{
    // A negative value is ignored, so experience never falls here.
    exp += std::max(0, value);
    // One gain can raise several levels: level 1 with 0 experience and a gain of 250 ends at level
    // 3 with 50 left.
    while (exp >= sworn_rules::ExpPerLevel && level < sworn_rules::MaxLevel)
    {
        exp -= sworn_rules::ExpPerLevel;
        ++level;
    }
    // No experience is kept at the top level: level 49 with 90 and a gain of 30 reaches level 50,
    // and the 20 left over are dropped.
    if (level >= sworn_rules::MaxLevel)
        exp = 0;
}

int32_t SwornRow::BiographyStatus(int32_t id) const
{
    // Checked before the level, because a received biography also meets its level and would
    // otherwise show as open again. The answers are 2 for received, 1 for open and 0 for locked;
    // at level 25, biography 2 is open and 3 is locked.
    if (std::find(received.begin(), received.end(), id) != received.end())
        return 2;
    // Biography i opens at the relation step i: levels 10, 20, 30 and 40.
    return level >= id * 10 ? 1 : 0;
}

namespace
{
// As stored: the counts of the day they were last kept.
Result<SwornRow> LoadStored(Database& db, const PlayerScope& p, const std::string& general)
{
    // The columns are read by position below, so their order here must match the indexes r[0] to
    // r[8].
    auto rows = db.Query("SELECT sworn, level, exp, talks, actions, gifts_given, received, revealed, day FROM player_sworn "
                         "WHERE account_id = ? AND zone = ? AND general = ?",
                         {p.accountId, p.zone, general});
    if (!rows)
        return rows.error();
    SwornRow row;
    row.general = general;
    if (rows->empty())
        return row;
    const SqlRow& r = rows->front();
    row.sworn = SqlInt(r[0]) != 0;
    row.level = static_cast<int32_t>(SqlInt(r[1]));
    row.exp = static_cast<int32_t>(SqlInt(r[2]));
    row.talks = static_cast<int32_t>(SqlInt(r[3]));
    row.actions = static_cast<int32_t>(SqlInt(r[4]));
    row.giftsGiven = static_cast<int32_t>(SqlInt(r[5]));
    for (const std::string& id : SwornSplit(SqlText(r[6])))
        row.received.push_back(std::stoi(id));
    row.revealed = SwornSplit(SqlText(r[7]));
    row.day = SqlInt(r[8]);
    return row;
}
} // namespace

Result<SwornRow> LoadSworn(Database& db, const PlayerScope& p, const std::string& general, int64_t nowMs)
{
    auto row = LoadStored(db, p, general);
    if (!row)
        return row.error();
    // The reset happens in memory only and reaches the table with the next SaveSworn. A relation
    // without a row has day -1, so it takes today's date here as well.
    if (const int64_t today = ServerDay(nowMs); row->day != today)
    {
        row->talks = 0;
        row->actions = 0;
        row->giftsGiven = 0;
        row->day = today;
    }
    return row;
}

Result<void> SaveSworn(Database& db, const PlayerScope& p, const SwornRow& row)
{
    // The values go in by position without column names, so their order and number must follow the
    // table's columns. An existing row with the same key is replaced whole, which is why the full
    // row has to be passed.
    return db.Execute("INSERT OR REPLACE INTO player_sworn VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                      {p.accountId, p.zone, row.general, int64_t{row.sworn ? 1 : 0}, int64_t{row.level},
                       int64_t{row.exp}, int64_t{row.talks}, int64_t{row.actions}, int64_t{row.giftsGiven},
                       Join(row.received), Join(row.revealed), row.day});
}

Result<bool> StoredSworn(Database& db, const PlayerScope& p, const std::string& general)
{
    auto rows = db.Query("SELECT sworn FROM player_sworn WHERE account_id = ? AND zone = ? AND general = ?",
                         {p.accountId, p.zone, general});
    if (!rows)
        return rows.error();
    // A missing row gives false here, whereas LoadSworn would hand out a default row marked sworn.
    return !rows->empty() && SqlInt(rows->front()[0]) != 0;
}

Result<std::optional<SwornRow>> StoredCourtship(Database& db, const PlayerScope& p, const std::string& general,
                                                int64_t nowMs)
{
    // The row is looked for first because LoadSworn answers a default relation when there is none.
    // Only a row that exists and is not sworn goes on to the full load with its daily reset.
    auto rows = db.Query("SELECT sworn FROM player_sworn WHERE account_id = ? AND zone = ? AND general = ?",
                         {p.accountId, p.zone, general});
    if (!rows)
        return rows.error();
    if (rows->empty() || SqlInt(rows->front()[0]) != 0)
        return std::optional<SwornRow>();
    auto row = LoadSworn(db, p, general, nowMs);
    if (!row)
        return row.error();
    return std::optional<SwornRow>(std::move(*row));
}

Result<BondsRow> LoadBonds(Database& db, const PlayerScope& p)
{
    auto rows =
        db.Query("SELECT prestige, gifts FROM player_bonds WHERE account_id = ? AND zone = ?", {p.accountId, p.zone});
    if (!rows)
        return rows.error();
    BondsRow row;
    // The starting gifts go only to a player without a row. Once a row is saved, an empty gift
    // list stays empty and is not filled up again.
    if (rows->empty())
    {
        row.gifts = sworn_rules::StartingGifts();
        return row;
    }
    row.prestige = static_cast<int32_t>(SqlInt(rows->front()[0]));
    // Each entry has the form id:count, such as gift_wine:5; one without a colon is skipped.
    for (const std::string& entry : SwornSplit(SqlText(rows->front()[1])))
        if (const auto colon = entry.find(':'); colon != std::string::npos)
            row.gifts[entry.substr(0, colon)] = std::stoi(entry.substr(colon + 1));
    return row;
}

Result<void> SaveBonds(Database& db, const PlayerScope& p, const BondsRow& row)
{
    // Gifts used up are written too, with a count of 0; GiftsOf leaves them out of the reply.
    std::vector<std::string> gifts;
    for (const auto& [id, count] : row.gifts)
        gifts.push_back(id + ":" + std::to_string(count));
    return db.Execute("INSERT OR REPLACE INTO player_bonds VALUES (?, ?, ?, ?)",
                      {p.accountId, p.zone, int64_t{row.prestige}, Join(gifts)});
}

Result<int32_t> LevelSum(Database& db, PlayerScope& p)
{
    int32_t sum = 0;
    for (const GeneralRecord& g : p.state.generals)
    {
        // The daily counts do not matter here, so the stored row is read without a time. An owned
        // general without a row adds 1, the default level, and one still being courted adds 0.
        auto row = LoadStored(db, p, g.name);
        if (!row)
            return row.error();
        sum += row->sworn ? row->level : 0;
    }
    return sum;
}

Result<bool> CanLevelUpPrestige(Database& db, PlayerScope& p, const BondsRow& bonds)
{
    auto sum = LevelSum(db, p);
    if (!sum)
        return sum.error();
    // Each prestige level asks for 10 more relation levels: prestige 0 needs a sum of 10, prestige
    // 2 needs 30.
    return *sum >= (bonds.prestige + 1) * 10;
}

Ref<ZevWuJiang> SwornDetailOf(const GeneralRecord& general, const SwornRow& row)
{
    using namespace sworn_rules;
    // The detail must come with its favour, sworn and preference records, since they are filled in
    // place below.
    Ref<ZevWuJiang> detail = DetailOf(general);
    ZevFavorInfo& favour = *detail->favorInfo;
    favour.sex = IsFemale(general.name) ? 1 : 0;
    favour.isSworn = row.sworn;
    // Sworn, the favour is spent: full. Before the oath, what the gifts gave, each by the general's liking of it.
    favour.curDegree = row.sworn ? MaxFavour : std::clamp(row.exp, 0, MaxFavour);
    favour.maxDegree = MaxFavour;
    favour.curGiftCount = row.giftsGiven;
    favour.maxGiftCount = MaxGiftsBeforeSworn;
    AfterSwornInfo& s = *favour.swornInfo;
    s.curSwornLevel = row.level;
    s.maxSwornLevel = MaxLevel;
    s.curSwornExp = row.exp;
    // At the top level there is no next step, so the client gets 0.
    s.nextSwornExp = row.level >= MaxLevel ? 0 : ExpPerLevel;
    s.maxDailyDrinkOrSleepCount = favour.sex != 0 ? MaxSleeps : MaxDrinks;
    s.curDailyDrinkOrSleepCount = row.actions;
    auto property = MakeRef<AddProperty>();
    property->type = 3;
    // Two points per relation level: level 7 adds 14.
    property->addValue = static_cast<float>(row.level * 2);
    s.addProperties.Add(property);
    for (int32_t id = 1; id <= Biographies; ++id)
    {
        auto bio = MakeRef<BiographyInfo>();
        bio->id = id;
        bio->status = row.BiographyStatus(id);
        // The gold is split over two equal rewards, 50 each of the 100 a biography gives.
        for (int32_t i = 0; i < 2; ++i)
        {
            auto reward = MakeRef<ZevRewardItem>();
            reward->itemName = Text("gold");
            reward->count = BiographyGold / 2;
            bio->rewards.Add(reward);
        }
        s.biographies.Add(bio);
    }
    // Both liked gifts are listed whether known or not; the status tells whether the player has
    // found out.
    for (const char* gift : {"gift_silk", "gift_wine"})
    {
        auto p = MakeRef<Preference>();
        p->itemOrTypeID = Text(gift);
        p->status = std::find(row.revealed.begin(), row.revealed.end(), gift) != row.revealed.end();
        s.prefer->likeItems.Add(p);
    }
    // The dislike is given as a type instead of a gift id, and it counts as known once gift_jade
    // is revealed.
    auto hated = MakeRef<Preference>();
    hated->itemOrTypeID = Text("3");
    hated->status = std::find(row.revealed.begin(), row.revealed.end(), "gift_jade") != row.revealed.end();
    s.prefer->hateTypes.Add(hated);
    return detail;
}

std::vector<Ref<GiftItem>> GiftsOf(const BondsRow& bonds, const SwornRow& row)
{
    std::vector<Ref<GiftItem>> out;
    for (const auto& [id, count] : bonds.gifts)
    {
        if (count <= 0)
            continue;
        auto g = MakeRef<GiftItem>();
        g->giftId = Text(id);
        g->count = count;
        const bool known = std::find(row.revealed.begin(), row.revealed.end(), id) != row.revealed.end();
        // Until the gift is revealed the client gets -1 in place of the preference.
        g->status = Text(known ? sworn_rules::PreferenceOf(id) : std::string("-1"));
        out.push_back(g);
    }
    return out;
}
} // namespace zev::devserver

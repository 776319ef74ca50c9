/*
 * Keeps three settings of a player's sample state as rows of player_claims and later puts them
 * into his main data. Each setter turns its value into text and stores it behind a key prefix
 * through KeepClaim, where an empty text removes the row. AddGeneralsSampleMainData reads the rows
 * back through KeptClaim and fills the reply. Account, zone and SampleKind bound each statement,
 * so a setting of one zone leaves the other zones alone.
 */
#include "devserver/generals/generals_main_data_state.h"

#include "devserver/store/sample_kind.h"
#include "devserver/generals/destinies.h"
#include "devserver/store/database.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/sys_info.h"

#include <algorithm>
#include <string_view>

namespace zev::devserver
{
namespace
{
// The closing colon keeps the keys apart: the first 12 characters of a "mainGeneralType:" key are
// "mainGeneralT", which differ from "mainGeneral:", so clearing the name leaves the type in place.
constexpr std::string_view MainGeneralKey = "mainGeneral:";
constexpr std::string_view BondKey = "bond:";
constexpr std::string_view MainGeneralTypeKey = "mainGeneralType:";

// The one claim "PREFIX..." of the sample state: replaced by `value` after the prefix, or removed when it is empty.
Result<void> KeepClaim(Database& database, int64_t accountId, const std::string& zone, std::string_view prefix,
                       const std::string& value)
{
    // The old row goes first because its key holds the old value: an insert alone would leave two
    // rows with one prefix, and KeptClaim reads just the first it gets.
    if (auto cleared = database.Execute(
            "DELETE FROM player_claims WHERE account_id = ? AND zone = ? AND kind = ? AND "
            "substr(key, 1, ?) = ?",
            {accountId, zone, std::string(SampleKind), static_cast<int64_t>(prefix.size()), std::string(prefix)});
        !cleared)
        return cleared.error();
    if (value.empty())
        return {};
    return database.Execute("INSERT INTO player_claims (account_id, zone, kind, key) VALUES (?, ?, ?, ?)",
                            {accountId, zone, std::string(SampleKind), std::string(prefix) + value});
}

// What the claim keeps after the prefix; empty when there is none.
Result<std::string> KeptClaim(Database& database, int64_t accountId, const std::string& zone, std::string_view prefix)
{
    auto rows = database.Query(
        "SELECT key FROM player_claims WHERE account_id = ? AND zone = ? AND kind = ? AND "
        "substr(key, 1, ?) = ?",
        {accountId, zone, std::string(SampleKind), static_cast<int64_t>(prefix.size()), std::string(prefix)});
    if (!rows)
        return rows.error();
    return rows->empty() ? std::string() : SqlText(rows->front()[0]).substr(prefix.size());
}
} // namespace

Result<std::string> SetSampleMainGeneral(Database& database, int64_t accountId, const std::string& zone,
                                         const std::string& name)
{
    if (auto kept = KeepClaim(database, accountId, zone, MainGeneralKey, name); !kept)
        return kept.error();
    return name.empty() ? std::string("the main city shows no general's preview")
                        : "the main city shows the preview of " + name;
}

Result<std::string> SetSampleMainGeneralType(Database& database, int64_t accountId, const std::string& zone,
                                             int32_t type)
{
    // Place 0 is stored as no row, which AddGeneralsSampleMainData reads back as 0.
    if (auto kept = KeepClaim(database, accountId, zone, MainGeneralTypeKey, type == 0 ? "" : std::to_string(type));
        !kept)
        return kept.error();
    return "the main city's general preview leads to gain place " + std::to_string(type);
}

Result<std::string> SetSampleBond(Database& database, int64_t accountId, const std::string& zone,
                                  const std::vector<std::string>& names)
{
    std::string joined;
    for (const std::string& name : names)
        joined += (joined.empty() ? "" : ",") + name;
    if (auto kept = KeepClaim(database, accountId, zone, BondKey, joined); !kept)
        return kept.error();
    return joined.empty() ? std::string("the rules list no sample bond") : "the rules list the bond " + joined;
}

Result<void> AddGeneralsSampleMainData(Database& database, int64_t accountId, const std::string& zone,
                                       const PlayerState&, ZevMainPBRespExt& ext)
{
    auto general = KeptClaim(database, accountId, zone, MainGeneralKey);
    if (!general)
        return general.error();
    if (!general->empty())
    {
        ext.showMainWuJiang = true;
        ext.showMainWuJiangName = Text(*general);
        // The type is read just when there is a preview, so a type kept without a name has no
        // effect until a name is set.
        auto type = KeptClaim(database, accountId, zone, MainGeneralTypeKey);
        if (!type)
            return type.error();
        ext.showMainWuJiangType = type->empty() ? 0 : std::stoi(*type); // written by the setter: digits only
    }
    auto bond = KeptClaim(database, accountId, zone, BondKey);
    if (!bond)
        return bond.error();
    // Without a sysInfo there is no list to add to, and the bond is left out without an error.
    if (!bond->empty() && ext.sysInfo)
    {
        std::vector<std::string> names;
        // The last name ends at size(), not at a comma: in "wujiang_a,wujiang_b" (19 characters)
        // the names start at 0 and 10, then at becomes 20 and the loop ends.
        for (std::size_t at = 0; at <= bond->size();)
        {
            const std::size_t comma = std::min(bond->find(',', at), bond->size());
            names.push_back(bond->substr(at, comma - at));
            at = comma + 1;
        }
        Ref<ZevDestiny> destiny = MakeDestiny(names, 1);
        destiny->id = SampleBondId;
        ext.sysInfo->destinyItems.Add(destiny);
    }
    return {};
}
} // namespace zev::devserver

/*
 * Keeps the player's one formation in the database and puts it into the main data. ChangeFormation
 * checks a request, replaces the stored rows through Store and answers with what Stored reads
 * back, so the reply shows what later requests will see. Two tables share the work: one holds the
 * entries by kind and position, the other marks that a formation was ever saved.
 */
#include "devserver/generals/formation_handlers.h"

#include "devserver/gamedata/develop_state.h"
#include "devserver/server/handler_table.h"
#include "devserver/server/wire.h"
#include "devserver/store/database.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/shared_records.h"
#include "protocol/requests/generals_detail.h"

#include <string>
#include <vector>

namespace zev::devserver
{
namespace
{
constexpr std::size_t MaxSlots = 5;
constexpr const char* MainName = "main";

// Gives a null Ref, not an error, when the player has never saved a formation.
Result<Ref<ZevFormation>> Stored(Database& db, int64_t accountId, const std::string& zone)
{
    // The marker tells a formation saved empty from none at all, which the entries alone couldn't
    // show.
    auto set = db.Query("SELECT 1 FROM player_formation_set WHERE account_id = ? AND zone = ?", {accountId, zone});
    if (!set)
        return set.error();
    if (set->empty())
        return Ref<ZevFormation>();
    auto rows = db.Query("SELECT kind, value FROM player_formation WHERE account_id = ? AND zone = ? ORDER BY kind, "
                         "position",
                         {accountId, zone});
    if (!rows)
        return rows.error();
    auto formation = MakeRef<ZevFormation>();
    formation->name = Text(MainName);
    formation->bossID = Text("");
    for (const auto& row : *rows)
    {
        const int64_t kind = SqlInt(row[0]);
        const Text value(SqlText(row[1]));
        // Kind 0 is a general, 1 a wise skill and 2 the boss, the same numbers that Store writes.
        if (kind == 0)
            formation->wuJiangs.Add(value);
        else if (kind == 1)
            formation->wiseSkillIds.Add(value);
        else
            formation->bossID = value;
    }
    return formation;
}

Result<void> Store(Database& db, int64_t accountId, const std::string& zone, const ZevChangeFormationReq& req)
{
    // The old rows are deleted before the new ones go in, so both belong to one savepoint.
    return InSavepoint(
        db, "formation",
        [&]() -> Result<void>
        {
            if (auto cleared =
                    db.Execute("DELETE FROM player_formation WHERE account_id = ? AND zone = ?", {accountId, zone});
                !cleared)
                return cleared;
            auto add = [&](int64_t kind, int64_t position, const Text& value)
            {
                // A null name is stored as an empty string. The slot keeps its row, so with the
                // middle one of three slots empty, the third general stays at position 2.
                return db.Execute("INSERT INTO player_formation VALUES (?, ?, ?, ?, ?)",
                                  {accountId, zone, kind, position, value.IsNull() ? std::string() : value.str()});
            };
            int64_t position = 0;
            for (const auto& name : req.wuJiangs)
                if (auto done = add(0, position++, name); !done)
                    return done;
            // Positions count from 0 within each kind, and reading sorts by kind first.
            position = 0;
            for (const auto& id : req.wiseSkillIds)
                if (auto done = add(1, position++, id); !done)
                    return done;
            // Without a boss no row is written, and Stored then leaves bossID empty.
            if (!req.bossID.IsNullOrEmpty())
                if (auto done = add(2, 0, req.bossID); !done)
                    return done;
            // From the second change on the marker exists already, which is why the insert ignores
            // a conflict.
            return db.Execute("INSERT OR IGNORE INTO player_formation_set VALUES (?, ?)", {accountId, zone});
        });
}

ReplyOf<ZevFormation> ChangeFormation(ZevChangeFormationReq& req, RequestContext& context)
{
    auto player = PlayerScope::Load(context);
    if (!player)
        return ServerFailure(context.name, player.error());
    if (req.wuJiangs.Count() > MaxSlots)
        return HandlerReply::Error(ServerCode::unkownError, "a formation holds five generals at most");
    // Empty slots need no general, though they count towards the five above.
    for (const auto& name : req.wuJiangs)
        if (!name.IsNullOrEmpty() && !player->Find(name.str()))
            return HandlerReply::Error(ServerCode::unkownError, "no general " + name.str());
    if (auto stored = Store(context.database, player->accountId, player->zone, req); !stored)
        return ServerFailure(context.name, stored.error());
    auto formation = Stored(context.database, player->accountId, player->zone);
    if (!formation)
        return ServerFailure(context.name, formation.error());
    // The inner Ref can't be null here, because Store has just set the marker that Stored looks
    // for.
    return ReplyOf(**formation);
}
} // namespace

Result<void> ApplyStoredFormation(Database& database, int64_t accountId, const std::string& zone, ZevMainPBRespExt& ext)
{
    auto formation = Stored(database, accountId, zone);
    if (!formation)
        return formation.error();
    // Without a saved formation the one already in the reply stays; a formation saved empty does
    // replace it.
    if (*formation && ext.resp)
        ext.resp->formation = *formation;
    return {};
}

void RegisterFormationHandlers(HandlerTable& table)
{
    table.RegisterTyped<ZevChangeFormationReq>(Requests::ChangeFormation, &ChangeFormation);
}
} // namespace zev::devserver

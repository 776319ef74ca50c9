/*
 * Looks up the player's legion and sets its level by reading the whole record, changing it and
 * writing it back, as LegionStore::Update overwrites all the fields.
 */
#include "devserver/legion/legion_sample_state.h"

#include "devserver/legion/legion_store.h"
#include "devserver/server/handler_table.h"
#include "devserver/server/player_scope.h"

#include <string>

namespace zev::devserver
{
Result<int32_t> SampleLegionOf(LegionStore& store, int64_t accountId)
{
    auto own = store.LegionOf(accountId);
    if (!own)
        return own.error();
    // Turns the empty optional into an error, so that callers get a plain id.
    if (!*own)
        return MakeError("the player belongs to no legion");
    return **own;
}

Result<std::string> SetSampleLegionLevel(RequestContext& context, const PlayerScope& player, int32_t level)
{
    // The level isn't checked here; the "legionLevel" key admits only 1 to LegionRules::MaxLevel.
    LegionStore store(context.database, player.zone);
    auto own = SampleLegionOf(store, player.accountId);
    if (!own)
        return own.error();
    auto legion = store.Find(*own);
    if (!legion)
        return legion.error();
    if (!*legion)
        return MakeError("the player's legion is gone");
    (*legion)->level = level;
    (*legion)->exp = 0;
    if (auto saved = store.Update(**legion); !saved)
        return saved.error();
    return "the legion \"" + (*legion)->name + "\" is at level " + std::to_string(level);
}
} // namespace zev::devserver

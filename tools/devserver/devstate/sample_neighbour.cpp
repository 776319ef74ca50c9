/*
 * Gives a sample player an account and a role in the caller's zone, and builds the kind of key
 * that names such a player. Checks that need only the name come before the login, which may create
 * an account; those that need the account's id come after it. A state already known ends the work
 * there. Otherwise the role is set first, then the state is filled from the caller's and saved.
 */
#include "devserver/devstate/sample_neighbour.h"

#include "devserver/server/handler_table.h"
#include "devserver/server/player_scope.h"
#include "devserver/store/account_store.h"
#include "devserver/store/player_store.h"

#include <nlohmann/json.hpp>
#include <string>
#include <utility>

namespace zev::devserver
{
namespace
{
constexpr std::string_view AccountPrefix = "sample-";
// The neighbour is never logged into; the digest only fills the account's password.
constexpr std::string_view NeighbourDigest = "sample-neighbour";
} // namespace

Result<int64_t> SampleNeighbour(RequestContext& context, const PlayerScope& player, const std::string& name)
{
    if (name.empty() || name.size() > MaxNeighbourNameBytes)
        return MakeError("a sample player's name has 1 to " + std::to_string(MaxNeighbourNameBytes) + " bytes");
    if (name == player.state.nickName)
        return MakeError("the sample player \"" + name + "\" would bear the player's own name");
    // The name "guanyu" gives the account "sample-guanyu", so the same name leads back to the same
    // account on a later call.
    auto login = context.accounts.LoginOrCreate(std::string(AccountPrefix) + name, NeighbourDigest, "", "");
    if (!login)
        return login.error();
    const int64_t id = login->account.id;
    // Reached when the caller himself plays the "sample-" account of this name under another
    // nickname.
    if (id == player.accountId)
        return MakeError("the sample player \"" + name + "\" is the player himself");
    auto taken = context.accounts.IsRoleNameTaken(player.zone, name, id);
    if (!taken)
        return taken.error();
    if (*taken)
        return MakeError("another player of the zone is named \"" + name + "\"");
    PlayerStore players(context.database, context.Stamina());
    auto state = players.Load(id, player.zone);
    if (!state)
        return state.error();
    // A neighbour made earlier is returned as he is: his level and generals do not follow what the
    // caller has gained since.
    if (state->known)
        return id;
    if (auto role = context.accounts.SetRole(id, player.zone, name, context.now / 1000); !role)
        return role.error();
    state->nickName = name;
    state->level = player.state.level;
    state->generals = player.state.generals;
    if (auto saved = players.Save(id, player.zone, *state); !saved)
        return saved.error();
    return id;
}
SampleStateKey SampleNeighbourKey(std::string name,
                                  Result<std::string> (*act)(RequestContext&, const PlayerScope&, const std::string&),
                                  SampleStage stage)
{
    SampleStateKey key;
    key.refusal = [name](const nlohmann::json& value)
    {
        return IsTextOfBytes(value, MaxNeighbourNameBytes)
                   ? std::string()
                   : "\"" + name + "\" takes a sample player's name of 1 to " + std::to_string(MaxNeighbourNameBytes) +
                         " bytes";
    };
    key.set = [act](RequestContext& context, PlayerScope& player, const nlohmann::json& value)
    { return act(context, player, value.get<std::string>()); };
    // Moved only after the refusal has captured its own copy; moved sooner, the refusal's text
    // could lose the key's name.
    key.name = std::move(name);
    key.stage = stage;
    key.failure = SampleFailure::Refused;
    return key;
}
} // namespace zev::devserver

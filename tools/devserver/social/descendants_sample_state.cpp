/*
 * Stores new descendants for a player, one for each stage listed. GrantSampleDescendants builds a
 * child row, fills in what its stage implies and saves it, then widens the child slots to fit. For
 * a married one it first calls Wed, which stores a spouse under the in-laws' account and writes
 * the partner fields into the player's own row, not yet saved at that point.
 */
#include "devserver/social/descendants_sample_state.h"

#include "devserver/devstate/sample_neighbour.h"
#include "devserver/gamedata/descendant_state.h"
#include "devserver/server/handler_table.h"
#include "devserver/server/player_scope.h"
#include "devserver/store/player_store.h"

#include <algorithm>
#include <string>
#include <vector>

namespace zev::devserver
{
namespace
{
constexpr int32_t Married = 4;

// A child of the in-laws, wed to the player's row: both rows name each other, as a marriage leaves them.
Result<void> Wed(RequestContext& context, const PlayerScope& player, ChildRow& own)
{
    auto inLaws = SampleNeighbour(context, player, SampleInLaws);
    if (!inLaws)
        return inLaws.error();
    auto birth = NextBirthNumber(context.database, *inLaws);
    if (!birth)
        return birth.error();
    ChildRow spouse = Newborn(*inLaws, *birth);
    // Sex 1 gets a spouse of sex 0; any other value gets a spouse of sex 1.
    spouse.sex = own.sex == 1 ? 0 : 1;
    spouse.name = "spouse " + spouse.id;
    spouse.stage = Married;
    spouse.progress = descendant_rules::TrainMax;
    spouse.partnerAccount = player.accountId;
    spouse.partnerZone = player.zone;
    spouse.partnerId = own.id;
    // Only the caller's copy changes here, so the caller must save it after Wed returns, or the
    // marriage is stored on one side only.
    own.partnerAccount = *inLaws;
    own.partnerZone = player.zone;
    own.partnerId = spouse.id;
    return SaveChild(context.database, *inLaws, player.zone, spouse);
}
} // namespace

Result<std::string> GrantSampleDescendants(RequestContext& context, PlayerScope& player,
                                           const std::vector<int32_t>& stages)
{
    // Stages from 2 up read generals.front() below, which is undefined on an empty list, so the
    // check comes before anything is stored.
    const bool needsMaster = std::any_of(stages.begin(), stages.end(), [](int32_t s) { return s >= 2; });
    if (needsMaster && player.state.generals.empty())
        return MakeError("the player has no general to be a descendant's master");
    auto children = LoadChildren(context.database, player.accountId, player.zone, context.now);
    if (!children)
        return children.error();
    auto counts = LoadCounts(context.database, player, context.now);
    if (!counts)
        return counts.error();
    std::string said = "granted " + std::to_string(stages.size()) + " descendants at stages";
    for (const int32_t stage : stages)
    {
        auto birth = NextBirthNumber(context.database, player.accountId);
        if (!birth)
            return birth.error();
        ChildRow child = Newborn(player.accountId, *birth);
        child.stage = stage;
        // The steps add up: stage 3 gets a name, a master and full training, but no partner.
        if (stage >= 1)
        {
            child.name = "child " + child.id;
            child.growEndsMs = context.now;
        }
        if (stage >= 2)
            child.master = player.state.generals.front().name;
        if (stage >= 3)
            child.progress = descendant_rules::TrainMax;
        if (stage == Married)
            if (auto wed = Wed(context, player, child); !wed)
                return wed.error();
        if (auto saved = SaveChild(context.database, player.accountId, player.zone, child); !saved)
            return saved.error();
        said += " " + std::to_string(stage);
    }
    // The children were loaded before the grants, so 2 earlier and 3 granted make 5 held.
    // posBought only rises, never falls.
    const auto held = static_cast<int32_t>(children->size() + stages.size());
    counts->posBought = std::max(counts->posBought, held - descendant_rules::BaseChildPos);
    if (auto saved = SaveCounts(context.database, player, *counts); !saved)
        return saved.error();
    return said;
}
} // namespace zev::devserver

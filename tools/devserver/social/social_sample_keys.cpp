/*
 * Offers the sample-state keys that put a player into a social situation: descendants, mail,
 * trumpets, a friend, a friend application and a line of chat. The first three pair a check of the
 * JSON value with a setter, and the setter converts the value without testing it again, so the
 * check has to pass first. The other three share one shape: SampleNeighbour turns a name into an
 * account id, then a function here stores what joins that neighbour to the player and returns a
 * sentence that reports it.
 */
#include "devserver/social/social_sample_keys.h"

#include "devserver/devstate/sample_keys.h"
#include "devserver/devstate/sample_neighbour.h"
#include "devserver/social/chat_sample_state.h"
#include "devserver/social/descendants_sample_state.h"
#include "devserver/social/friend_handlers.h"
#include "devserver/social/mail_chat_handlers.h"
#include "devserver/social/mail_sample_state.h"
#include "devserver/store/account_store.h"

#include <algorithm>
#include <string>
#include <vector>

namespace zev::devserver
{
namespace
{
Result<std::string> AddSampleFriend(RequestContext& context, const PlayerScope& player, const std::string& name)
{
    auto id = SampleNeighbour(context, player, name);
    if (!id)
        return id.error();
    auto made =
        MakeFriendship(context.database, player.zone, PlayerIdOf(player.accountId), PlayerIdOf(*id), context.now);
    if (!made)
        return made.error();
    // A false answer is not a database failure but a full list, so it is told apart from the error
    // above and gets its own message.
    if (!*made)
        return MakeError("a friend list is full");
    return "\"" + name + "\" is a friend";
}

Result<std::string> AddSampleApplication(RequestContext& context, const PlayerScope& player, const std::string& name)
{
    auto id = SampleNeighbour(context, player, name);
    if (!id)
        return id.error();
    // The neighbour's id goes first, the reverse of AddSampleFriend, because here the neighbour is
    // the one who asks and the player the one who is asked.
    auto stored = StoreFriendApplication(context.database, player.zone, PlayerIdOf(*id), PlayerIdOf(player.accountId));
    if (!stored)
        return stored.error();
    return "\"" + name + "\" asks for friendship";
}

// The chat type of the polled chat's zone page.
constexpr int32_t ZoneChatType = 1;

Result<std::string> SaySampleLine(RequestContext& context, const PlayerScope& player, const std::string& name)
{
    auto id = SampleNeighbour(context, player, name);
    if (!id)
        return id.error();
    // The neighbour is the speaker, so the line carries its name and player id; the player's scope
    // gives just the zone.
    auto said = StoreChatLine(context.database, player.zone, ZoneChatType, name, PlayerIdOf(*id),
                              "Well met, my lord!", context.now);
    if (!said)
        return said.error();
    return "\"" + name + "\" said a line in the zone's chat";
}
} // namespace

void RegisterSocialSampleStates(SampleStates& states)
{
    // After any general granted, who may be a descendant's master.
    states.Add(PlayerStateKey<std::vector<int32_t>>(
        "descendants",
        RefusedUnless(
            [](const nlohmann::json& v)
            {
                // The array test matters because nlohmann::json treats a plain number as a
                // sequence of one: a bare 0 would otherwise pass as a single stage. The empty test
                // matters because all_of is true for no elements.
                return v.is_array() && !v.empty() && v.size() <= MaxSampleDescendants &&
                       std::all_of(v.begin(), v.end(), [](const nlohmann::json& stage)
                                   { return IsWholeNumberIn(stage, 0, MaxSampleDescendantStage); });
            },
            "\"descendants\" takes 1 to " + std::to_string(MaxSampleDescendants) + " stages of 0 to " +
                std::to_string(MaxSampleDescendantStage)),
        &GrantSampleDescendants, SampleStage::OfGenerals));
    SampleStateKey mail;
    mail.name = "mail";
    // The limit counts bytes, not characters: a title of four Chinese characters in UTF-8 uses
    // twelve.
    mail.refusal = RefusedUnless([](const nlohmann::json& v) { return IsTextOfBytes(v, MaxSampleMailTitleBytes); },
                                 "\"mail\" takes a mail's title of 1 to " + std::to_string(MaxSampleMailTitleBytes) +
                                     " bytes");
    mail.set = [](RequestContext& context, PlayerScope& player, const nlohmann::json& value)
    { return PutSampleMail(context.database, player.accountId, player.zone, value.get<std::string>(), context.now); };
    states.Add(std::move(mail));
    SampleStateKey trumpets;
    trumpets.name = "trumpets";
    // The upper bound must stay within int32_t, as the setter below reads the value as one.
    trumpets.refusal = RefusedUnlessNumber("trumpets", "a whole number", 1, MaxSampleTrumpets);
    trumpets.set = [](RequestContext& context, PlayerScope&, const nlohmann::json& value)
    { return SetSampleTrumpets(context, value.get<int32_t>()); };
    states.Add(std::move(trumpets));
    states.Add(SampleNeighbourKey("friend", &AddSampleFriend));
    states.Add(SampleNeighbourKey("friendApply", &AddSampleApplication));
    states.Add(SampleNeighbourKey("chatLine", &SaySampleLine));
}
} // namespace zev::devserver

#pragma once

#include "protocol/requests/dev_state.h"

#include <span>
#include <string_view>

namespace zev::devserver
{
class HandlerTable;

/// The request a development session sends to set a sample state of its player: a `ServerAccept` whose text is a
/// JSON object. Only this server answers it; a game server knows no such request.
inline constexpr const char* DevStateRequest = Requests::DevSampleState.name.data();

/// "devSampleState": sets the calling player's state as the object names it, so that a session reaches what a
/// fresh role cannot. {"legion": NAME}: the player joins the zone's legion of that name as a soldier, or founds it
/// as its chief when the zone has none (a member of another legion is refused); {"legionLevel": N} then sets that
/// legion's level (`SetSampleLegionLevel`) and {"legionWarStep": STEP} moves its guild war (`SetSampleLegionWarStep`);
/// {"generals": [NAME, ...]} grants generals (`GrantSampleGenerals`). {"mail": TITLE}: a new mail of that title with
/// an attachment in the player's mailbox. {"chatType": N}: the main data's chat type N (0 to 6; 0, the sample's, opens
/// no chat window). {"carnival": [TYPE, ...]}: the player's carnival lists one activity of each type named from
/// `SampleCarnivalCatalogue` in place of the sample's own ([]: the sample's own again). The reply's text says what was
/// done; an object that is not JSON, names an unknown key or a bad value is refused with 908, nothing changed.
void RegisterDevStateHandlers(HandlerTable& table);

/// Every key the sample-state object takes, in the order a refusal lists them.
[[nodiscard]] std::span<const std::string_view> SampleStateKeys();
} // namespace zev::devserver

#pragma once

#include "protocol/requests/dev_state.h"

namespace zev::devserver
{
class HandlerTable;
class SampleStates;

/// The request a development session sends to set a sample state of its player: a `ServerAccept` whose text is a
/// JSON object. Only this server answers it; a game server knows no such request.
inline constexpr const char* DevStateRequest = Requests::DevSampleState.name.data();

/// "devSampleState": sets the calling player's state as the object names it, so that a session reaches what a
/// fresh role cannot. Each key is one the features registered in `states` (each from its own folder); the keys set
/// their states stage by stage (SampleStage), and the reply's text says what each did, in that order. An object
/// that is not JSON, names an unknown key or a bad value is refused with 908, nothing changed.
void RegisterDevStateHandlers(HandlerTable& table, SampleStates states);
} // namespace zev::devserver

#pragma once

#include "core/ref.h"
#include "devserver/server/devserver_fwd.h"

#include <cstdint>
#include <functional>
#include <string>

namespace zev::devserver
{
/// The main data reply of a player: his id, his account record, his generals and the default rules, and the fixed
/// sample of every other cached part.
[[nodiscard]] Ref<ZevMainPBRespExt> BuildMainData(const PlayerState& state, const std::string& playerId = {});

/// "syncMainInfo": the main data reply of the logged-in account in its current zone; its generals' master records
/// and its cards read on the request's clock.
void RegisterMainDataHandlers(HandlerTable& table);
} // namespace zev::devserver

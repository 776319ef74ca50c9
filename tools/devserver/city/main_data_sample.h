#pragma once

#include "devserver/server/devserver_fwd.h"
#include "devserver/store/player_store.h"

#include <cstdint>
#include <vector>

namespace zev::devserver
{
/// The highest level a conquest state rises to, as the main data names it ("zlzyCityMaxLevel"); the conquest
/// refuses a raise past it.
inline constexpr int32_t ConquestStateMaxLevel = 10;

/// Fills every part of the main data that the client keeps in a cache, besides the player, his generals, gold and
/// silver, with one small fixed record each, so that a client session has something in every screen's cache.
/// Call it once the generals are in: each gets its details.
/// With two generals or more the rule record also carries one destiny that binds the first two, owned by the
/// first.
void AddMainDataSample(ZevMainPBRespExt& ext);

/// A starting team of three generals with their growth, for servers that give new players one.
[[nodiscard]] std::vector<GeneralRecord> SampleStarterGenerals();
} // namespace zev::devserver

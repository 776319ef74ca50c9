#pragma once

#include "core/list.h"
#include "core/ref.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace zev
{
struct ZevFormation;
} // namespace zev

namespace zev::devserver
{
struct PlayerScope;

/// The teams of a player as a mode stores them: one line a team, its generals' names separated by commas.
using TeamNames = std::vector<std::vector<std::string>>;

/// Every team on its own line, ended by a newline.
[[nodiscard]] std::string EncodeTeams(const TeamNames& teams);
/// The teams of a text that EncodeTeams wrote (an empty line is a team without generals).
[[nodiscard]] TeamNames DecodeTeams(const std::string& text);

/// The sent teams' generals when there are `count` teams, each of the player's own generals, with one at least and
/// none in two teams (and each team named, when `named`); none otherwise.
[[nodiscard]] std::optional<TeamNames> CheckedTeams(const PlayerScope& p, const List<Ref<ZevFormation>>& sent,
                                                    std::size_t count, bool named);
} // namespace zev::devserver

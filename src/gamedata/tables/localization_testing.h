#pragma once
// The text a key shows in the loaded language, as tests compare it with a label.

#include "gamedata/tables/localization.h"

#include <string>

namespace zev::testing
{
inline std::string Loc(const std::string& key)
{
    return Localization::Localize(Text(key)).str();
}
} // namespace zev::testing

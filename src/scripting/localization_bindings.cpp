// What scripts reach of the texts: a key's text in the player's language, as the windows written in C++ show it.
#include "core/text.h"
#include "gamedata/tables/localization.h"
#include "scripting/lua_binding.h"

#include <string>

namespace zev::Client::Library
{
namespace
{
const auto localizationBinding =
    lua::Class<Localization>("Localization")
        .Static("Get", [](std::string key) { return Localization::Localize(Text(std::move(key))).str(); });
} // namespace
} // namespace zev::Client::Library

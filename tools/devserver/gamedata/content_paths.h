#pragma once

#include <filesystem>

namespace zev::devserver
{
/// Where the features read the sample game's content: the server's settings give the packaged folder's, a test
/// its own or none.
struct ContentPaths
{
    /// The level sources of the battles ("level_<chapter>_<stage>.json" and the modes' levels); empty answers
    /// every stage with an error.
    std::filesystem::path levelFolder;
    /// The horse drop sources table; empty lists no horse.
    std::filesystem::path dropGuideTable;
    /// The actor table whose jobs name the generals' weapon models; empty names every weapon with no model.
    std::filesystem::path actorTable;
};
} // namespace zev::devserver

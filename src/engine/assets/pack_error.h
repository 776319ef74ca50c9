#pragma once

#include <cstdint>

namespace zev
{
/// The `Error::code` of pack failures, so that callers can tell a missing asset from a hostile pack.
enum class PackErrorCode : int32_t
{
    NotFound = 1,   ///< no asset of that name and kind, or no such file
    UnsafeName = 2, ///< a bundle, asset or entry name that could leave its root
    Corrupt = 3,    ///< not a zip archive, truncated, bad checksum, bad manifest or payload
    TooLarge = 4,   ///< over an entry-count or size limit (zip bombs)
    Unloaded = 5,   ///< the pack was unloaded
    Io = 6,         ///< the file system refused a read or write
};
} // namespace zev

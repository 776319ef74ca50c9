#pragma once

namespace zev::devserver
{
/// The claim kind every sample state is kept under, so that no table of the game's own changes.
inline constexpr const char* SampleKind = "devSample";
} // namespace zev::devserver

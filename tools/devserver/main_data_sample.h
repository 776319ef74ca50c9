#pragma once

namespace zev
{
struct ZevMainPBRespExt;
}

namespace zev::devserver
{
/// Fills every part of the main data that the client keeps in a cache, besides the player, his generals, gold and
/// silver, with one small fixed record each, so that a client session has something in every screen's cache.
/// Call it once the generals are in: each gets its details.
void AddMainDataSample(ZevMainPBRespExt& ext);
} // namespace zev::devserver

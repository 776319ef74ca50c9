#pragma once

#include "engine/assets/asset.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zev
{
/// One asset as a pack.json lists it, before it is packed.
struct SourceAsset
{
    std::string name; ///< as listed ("Sources/Product/UI/ui_win_main.prefab")
    AssetKind kind = AssetKind::Text;
    std::vector<uint8_t> payload;
};

struct SourceBundle
{
    std::string name; ///< lower case, as packed
    std::vector<SourceAsset> assets;
};

/// One shipped table as its CSV file holds it: a header row of column names, then one row a line.
struct SourceTable
{
    std::string name; ///< the file's stem ("battleloading")
    std::string text;
};

/// The assets the templates of these bundles name that the client would not find, one line each,
/// naming the template, its bundle and the asset. Looked up as the client looks them up: skeleton
/// data in the template's own bundle; atlases and effects by name through the asset mapping (its
/// bundle when the sources hold one, else any bundle), a sprite in its atlas; fonts and textures in
/// any bundle. The tables' asset columns (a fixed list in the source, as the client reads them) are
/// looked up the same way, each miss naming the table, the row, the column and the asset. Empty when
/// every name is found.
[[nodiscard]] std::vector<std::string> FindMissingAssets(const std::vector<SourceBundle>& bundles,
                                                         const std::vector<SourceTable>& tables = {});
} // namespace zev

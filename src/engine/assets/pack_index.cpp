#include "engine/assets/pack_index.h"

#include "engine/assets/pack_error.h"
#include "engine/assets/pack_path.h"

#include <nlohmann/json.hpp>

namespace zev
{
namespace
{
using Json = nlohmann::json;

Error IndexError(std::string message)
{
    return MakeError(std::string(PackIndexEntry) + ": " + std::move(message),
                     static_cast<int32_t>(PackErrorCode::Corrupt));
}

Result<std::string> StringField(const Json& object, const char* field, std::string_view where)
{
    const auto found = object.find(field);
    if (found == object.end() || !found->is_string())
        return IndexError(std::string(where) + ": \"" + field + "\" is missing or not a string");
    return found->get<std::string>();
}
} // namespace

Result<PackIndex> DecodePackIndex(std::span<const uint8_t> bytes)
{
    const Json root = Json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (root.is_discarded() || !root.is_object())
        return IndexError("not a JSON object");

    const auto format = root.find("format");
    if (format == root.end() || !format->is_number_integer())
        return IndexError("\"format\" is missing or not an integer");
    if (format->get<int64_t>() < 1 || format->get<int64_t>() > PackFormatVersion)
        return IndexError("format " + format->dump() + " is not supported (this reader reads up to " +
                          std::to_string(PackFormatVersion) + ")");

    PackIndex index;
    auto name = StringField(root, "name", "pack");
    if (!name)
        return name.error();
    if (auto checked = CheckPackName(*name, "pack name"); !checked)
        return checked.error();
    index.name = std::move(*name);

    if (const auto dependencies = root.find("dependencies"); dependencies != root.end())
    {
        if (!dependencies->is_array())
            return IndexError("\"dependencies\" is not an array");
        for (const auto& dependency : *dependencies)
        {
            if (!dependency.is_string())
                return IndexError("a dependency is not a string");
            if (auto checked = CheckPackName(dependency.get_ref<const std::string&>(), "dependency name"); !checked)
                return checked.error();
            index.dependencies.push_back(dependency.get<std::string>());
        }
    }

    const auto assets = root.find("assets");
    if (assets == root.end() || !assets->is_array())
        return IndexError("\"assets\" is missing or not an array");
    index.entries.reserve(assets->size());
    for (size_t i = 0; i < assets->size(); ++i)
    {
        const Json& asset = (*assets)[i];
        const std::string where = "asset " + std::to_string(i);
        if (!asset.is_object())
            return IndexError(where + " is not an object");
        PackEntry entry;
        auto assetName = StringField(asset, "name", where);
        if (!assetName)
            return assetName.error();
        if (auto checked = CheckPackName(*assetName, "asset name"); !checked)
            return checked.error();
        auto kindWord = StringField(asset, "kind", where);
        if (!kindWord)
            return kindWord.error();
        const auto kind = ParseAssetKind(*kindWord);
        if (!kind)
            return IndexError(where + " (\"" + *assetName + "\"): unknown kind \"" + *kindWord + "\"");
        auto path = StringField(asset, "path", where);
        if (!path)
            return path.error();
        if (auto checked = CheckPackName(*path, "payload entry"); !checked)
            return checked.error();
        entry.name = std::move(*assetName);
        entry.kind = *kind;
        entry.path = std::move(*path);
        index.entries.push_back(std::move(entry));
    }
    return index;
}

std::string EncodePackIndex(const PackIndex& index)
{
    Json assets = Json::array();
    for (const auto& entry : index.entries)
        assets.push_back({{"name", entry.name}, {"kind", AssetKindName(entry.kind)}, {"path", entry.path}});
    const Json root = {{"format", PackFormatVersion},
                       {"name", index.name},
                       {"dependencies", index.dependencies},
                       {"assets", std::move(assets)}};
    return root.dump(1, ' ', false, Json::error_handler_t::replace);
}
} // namespace zev

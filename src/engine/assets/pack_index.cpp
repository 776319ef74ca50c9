/*
 * Reads and writes a pack's index in two forms, JSON and a compact binary one. Both decoders check
 * the format number before the fields that follow, and return at the first problem, so a caller
 * gets a complete PackIndex or an error. The binary reader consumes its bytes strictly from the
 * front, which means EncodeBinaryPackIndex and DecodeBinaryPackIndex must handle the fields in the
 * same order. Shape errors carry the Corrupt code and the name of the index entry, while errors
 * from CheckPackName are passed on unchanged.
 */
#include "engine/assets/pack_index.h"

#include "engine/assets/pack_error.h"
#include "engine/assets/pack_path.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>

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

// The where text leads the message, so a failure can be placed, as in "asset 3: "kind" is missing
// or not a string".
Result<std::string> StringField(const Json& object, const char* field, std::string_view where)
{
    const auto found = object.find(field);
    if (found == object.end() || !found->is_string())
        return IndexError(std::string(where) + ": \"" + field + "\" is missing or not a string");
    return found->get<std::string>();
}
Error BinaryIndexError(std::string message)
{
    return MakeError(std::string(PackBinaryIndexEntry) + ": " + std::move(message),
                     static_cast<int32_t>(PackErrorCode::Corrupt));
}

// Little-endian counts and lengths of four bytes; a kind is one byte, its AssetKind.
void PutCount(std::vector<uint8_t>& out, size_t value)
{
    // Lowest byte first: 258 is written as 2, 1, 0, 0.
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<uint8_t>(value >> shift));
}

void PutText(std::vector<uint8_t>& out, std::string_view text)
{
    PutCount(out, text.size());
    out.insert(out.end(), text.begin(), text.end());
}

// Takes values off the front of a span it does not own, so the bytes must outlive it. Text and
// ItemCount may already have consumed a length when they return nullopt, so a caller has to stop
// at the first failure rather than try another read.
struct BinaryReader
{
    std::span<const uint8_t> rest;

    std::optional<uint32_t> Count()
    {
        if (rest.size() < 4)
            return std::nullopt;
        // Each byte is widened to uint32_t before its shift; a uint8_t would promote to signed
        // int, which cannot hold a top byte of 128 or more shifted by 24.
        const uint32_t value = uint32_t{rest[0]} | uint32_t{rest[1]} << 8 | uint32_t{rest[2]} << 16 |
                               uint32_t{rest[3]} << 24;
        rest = rest.subspan(4);
        return value;
    }
    std::optional<std::string> Text()
    {
        const auto size = Count();
        // The declared length is compared with the bytes left before the string is built, so a
        // false length can neither read past the end nor cause a huge allocation.
        if (!size || *size > rest.size())
            return std::nullopt;
        std::string text(reinterpret_cast<const char*>(rest.data()), *size);
        rest = rest.subspan(*size);
        return text;
    }
    /// A count of items of at least `least` bytes each that the bytes left can hold.
    std::optional<uint32_t> ItemCount(size_t least)
    {
        const auto count = Count();
        // Dividing avoids the overflow that multiplying count by least could cause. With 20 bytes
        // left and a least of 9, a count of 2 passes and 3 is refused. least must not be zero.
        if (!count || *count > rest.size() / least)
            return std::nullopt;
        return count;
    }
};
} // namespace

Result<PackIndex> DecodePackIndex(std::span<const uint8_t> bytes)
{
    // The last argument turns parse exceptions off: malformed text gives a discarded value, which
    // the next check catches.
    const Json root = Json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (root.is_discarded() || !root.is_object())
        return IndexError("not a JSON object");

    const auto format = root.find("format");
    if (format == root.end() || !format->is_number_integer())
        return IndexError("\"format\" is missing or not an integer");
    // Compared as int64_t because narrowing to 32 bits first could make 4294967297 look like
    // format 1.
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

    // An absent list means no dependencies, but one that is present with another type is refused.
    // The assets array further down has to be present, even if empty.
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
        // The strings are moved only after the checks, because the unknown-kind message still
        // quotes the asset's name.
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
    // One space of indent. The replace handler writes U+FFFD for invalid UTF-8 in a name, where
    // the default handler would throw.
    return root.dump(1, ' ', false, Json::error_handler_t::replace);
}

std::vector<uint8_t> EncodeBinaryPackIndex(const PackIndex& index)
{
    // The magic goes out bare, without a length in front, since the reader knows its size.
    std::vector<uint8_t> out(PackBinaryIndexMagic.begin(), PackBinaryIndexMagic.end());
    PutCount(out, static_cast<size_t>(PackFormatVersion));
    PutText(out, index.name);
    PutCount(out, index.dependencies.size());
    for (const auto& dependency : index.dependencies)
        PutText(out, dependency);
    PutCount(out, index.entries.size());
    for (const auto& entry : index.entries)
    {
        PutText(out, entry.name);
        // The JSON form stores the kind as a word, but this is the raw enum value, so renumbering
        // AssetKind would change the meaning of indexes already written.
        out.push_back(static_cast<uint8_t>(entry.kind));
        PutText(out, entry.path);
    }
    return out;
}

Result<PackIndex> DecodeBinaryPackIndex(std::span<const uint8_t> bytes)
{
    // The size test has to come first: std::equal reads as many bytes as the magic has, whatever
    // the input holds.
    if (bytes.size() < PackBinaryIndexMagic.size() ||
        !std::equal(PackBinaryIndexMagic.begin(), PackBinaryIndexMagic.end(), bytes.begin()))
        return BinaryIndexError("not a binary pack index");
    BinaryReader reader{bytes.subspan(PackBinaryIndexMagic.size())};
    const auto format = reader.Count();
    if (!format)
        return BinaryIndexError("cut short in its format");
    if (*format < 1 || *format > static_cast<uint32_t>(PackFormatVersion))
        return BinaryIndexError("format " + std::to_string(*format) + " is not supported (this reader reads up to " +
                                std::to_string(PackFormatVersion) + ")");
    PackIndex index;
    auto name = reader.Text();
    if (!name)
        return BinaryIndexError("cut short in the pack's name");
    if (auto checked = CheckPackName(*name, "pack name"); !checked)
        return checked.error();
    index.name = std::move(*name);

    // The smallest dependency is an empty text, just its four-byte length. Bounding the count by
    // the bytes left also keeps the reserve below in proportion to the input.
    const auto dependencies = reader.ItemCount(4);
    if (!dependencies)
        return BinaryIndexError("cut short in the dependencies");
    index.dependencies.reserve(*dependencies);
    for (uint32_t i = 0; i < *dependencies; ++i)
    {
        auto dependency = reader.Text();
        if (!dependency)
            return BinaryIndexError("cut short in dependency " + std::to_string(i));
        if (auto checked = CheckPackName(*dependency, "dependency name"); !checked)
            return checked.error();
        index.dependencies.push_back(std::move(*dependency));
    }

    // Nine bytes is the smallest asset: two four-byte text lengths, for name and path, and one
    // kind byte between them.
    const auto assets = reader.ItemCount(9);
    if (!assets)
        return BinaryIndexError("cut short in the assets");
    index.entries.reserve(*assets);
    for (uint32_t i = 0; i < *assets; ++i)
    {
        // A lambda rather than a string, so the text is built only when an asset is refused.
        const auto where = [i] { return "asset " + std::to_string(i); };
        PackEntry entry;
        auto assetName = reader.Text();
        // The test for an empty rest belongs here because front() below needs a byte to read as
        // the kind.
        if (!assetName || reader.rest.empty())
            return BinaryIndexError(where() + " is cut short");
        if (auto checked = CheckPackName(*assetName, "asset name"); !checked)
            return checked.error();
        const auto kind = static_cast<AssetKind>(reader.rest.front());
        reader.rest = reader.rest.subspan(1);
        // The cast accepts any byte value, so the kind counts as known only if AssetKindName has a
        // word for it.
        if (AssetKindName(kind) == "unknown")
            return BinaryIndexError(where() + " (\"" + *assetName + "\"): unknown kind " +
                                    std::to_string(static_cast<int>(kind)));
        auto path = reader.Text();
        if (!path)
            return BinaryIndexError(where() + " (\"" + *assetName + "\") is cut short");
        if (auto checked = CheckPackName(*path, "payload entry"); !checked)
            return checked.error();
        entry.name = std::move(*assetName);
        entry.kind = kind;
        entry.path = std::move(*path);
        index.entries.push_back(std::move(entry));
    }
    if (!reader.rest.empty())
        return BinaryIndexError(std::to_string(reader.rest.size()) + " bytes past the last asset");
    return index;
}
} // namespace zev

/*
 * Reads the pack.json files under a source folder into bundles held in memory, checks them as a
 * set, and then writes one pack per bundle plus a manifest pack. Reading and checking finish
 * before the first write, so a refused source leaves the output folder untouched. A second entry
 * point, ShipPacks, works from the files on disk, not from those bundles, and needs the output
 * folder filled first. It deals the files over a few zips whose names carry a digest of their
 * content. Failures travel up as Result errors, and the first one ends the run.
 */
#include "packer.h"

#include "asset_check.h"
#include "engine/assets/asset.h"
#include "engine/assets/manifest.h"
#include "engine/assets/pack_path.h"
#include "engine/assets/resource_pack_writer.h"
#include "engine/assets/zip_writer.h"
#include "engine/platform/fs.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <span>
#include <sstream>
#include <system_error>
#include <utility>

namespace zev
{
namespace
{
using Json = nlohmann::json;
namespace fs = std::filesystem;

constexpr std::string_view PackFileName = "pack.json";
// 256 shifted left by 20 is 268435456 bytes. ReadSource compares with >, so a file of exactly this
// size is still read.
constexpr uintmax_t MaxSourceBytes = uintmax_t{256} << 20;

// One parsed pack.json. The dependencies are held twice: the writer puts them into the bundle's
// own pack, and the list here feeds the manifest.
struct Bundle
{
    std::string name; // lower case
    std::vector<std::string> dependencies;
    ResourcePackWriter writer;
    std::vector<SourceAsset> sources; // kept only for the asset check
};

Error SourceError(const fs::path& file, std::string message)
{
    return MakeError(file.string() + ": " + std::move(message));
}

// The error_code overloads report a failed lookup through the Result instead of throwing. The size
// is tested before the buffer is allocated, so an oversized file costs no memory.
Result<std::vector<uint8_t>> ReadSource(const fs::path& file)
{
    std::error_code error;
    if (!fs::is_regular_file(file, error))
        return SourceError(file, "no such file");
    const uintmax_t size = fs::file_size(file, error);
    if (error)
        return SourceError(file, error.message());
    if (size > MaxSourceBytes)
        return SourceError(file, "larger than " + std::to_string(MaxSourceBytes) + " bytes");
    std::ifstream in(file, std::ios::binary);
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
        return SourceError(file, "can't be read");
    return bytes;
}

// An explicit "bundle" wins; otherwise the folder's path under the source is the name, so
// src/ui/main/pack.json with source src gives "ui/main". The case is kept here, and ReadBundle
// lowers it.
Result<std::string> BundleNameOf(const Json& root, const fs::path& folder, const fs::path& source,
                                 const fs::path& packFile)
{
    if (const auto bundle = root.find("bundle"); bundle != root.end())
    {
        if (!bundle->is_string())
            return SourceError(packFile, "\"bundle\" is not a string");
        return bundle->get<std::string>();
    }
    // lexically_relative compares the paths as text: "." means the pack.json sits in the source
    // folder itself, and an empty result means no relative path exists. Neither can name a bundle.
    const fs::path relative = folder.lexically_relative(source);
    if (relative.empty() || relative == ".")
        return SourceError(packFile, "a pack.json at the top of the source needs a \"bundle\" name");
    return relative.generic_string();
}

// Turns one entry of "assets" into a payload and hands it to the writer. The position counts from
// zero, so "asset 0" in a message is the first entry. A null sources pointer means that no copy is
// kept for the asset check.
Result<void> AddAssetFrom(const Json& asset, size_t position, const fs::path& folder, const fs::path& packFile,
                          ResourcePackWriter& writer, std::vector<SourceAsset>* sources)
{
    const std::string where = "asset " + std::to_string(position);
    if (!asset.is_object())
        return SourceError(packFile, where + " is not an object");
    const auto kindField = asset.find("kind");
    if (kindField == asset.end() || !kindField->is_string())
        return SourceError(packFile, where + ": \"kind\" is missing or not a string");
    const auto kind = ParseAssetKind(kindField->get<std::string>());
    // A manifest is refused as a listed kind because PackResources builds that asset itself from
    // the bundles it has read.
    if (!kind || *kind == AssetKind::Manifest)
        return SourceError(packFile,
                           where + ": \"" + kindField->get<std::string>() + "\" is not a kind a pack.json may list");

    const auto file = asset.find("file");
    const auto data = asset.find("data");
    // The two tests are equal when both fields are missing and also when both are present, so this
    // one comparison refuses both cases.
    if ((file == asset.end()) == (data == asset.end()))
        return SourceError(packFile, where + ": give either \"file\" or \"data\"");

    // Left empty when no name is given. A file asset then takes its relative path as its name,
    // while a data asset is refused; an explicit "" is treated the same way.
    std::string name;
    if (const auto nameField = asset.find("name"); nameField != asset.end())
    {
        if (!nameField->is_string())
            return SourceError(packFile, where + ": \"name\" is not a string");
        name = nameField->get<std::string>();
    }

    std::vector<uint8_t> payload;
    if (file != asset.end())
    {
        if (!file->is_string())
            return SourceError(packFile, where + ": \"file\" is not a string");
        const std::string relative = file->get<std::string>();
        if (auto checked = CheckPackName(relative, "source file"); !checked)
            return SourceError(packFile, where + ": " + checked.error().message);
        auto bytes = ReadSource(folder / relative);
        if (!bytes)
            return bytes.error();
        payload = std::move(*bytes);
        if (name.empty())
            name = relative;
    }
    else
    {
        if (*kind == AssetKind::Text)
            return SourceError(packFile, where + ": a text asset needs a \"file\"");
        if (name.empty())
            return SourceError(packFile, where + ": an asset given by \"data\" needs a \"name\"");
        // Dumped without indentation, and with keys in sorted order because Json keeps objects in
        // a map, so the layout and key order in pack.json don't change the payload. The replace
        // handler keeps dump from throwing on invalid UTF-8.
        const std::string text = data->dump(-1, ' ', false, Json::error_handler_t::replace);
        payload.assign(text.begin(), text.end());
    }
    // The copy must be taken before AddAsset, which is handed the payload by move.
    if (sources)
        sources->push_back({name, *kind, payload});
    if (auto added = writer.AddAsset(name, *kind, std::move(payload)); !added)
        return SourceError(packFile, added.error().message);
    return {};
}

Result<Bundle> ReadBundle(const fs::path& packFile, const fs::path& source, bool keepSources)
{
    auto bytes = ReadSource(packFile);
    if (!bytes)
        return bytes.error();
    // With exceptions turned off, a syntax error yields a discarded value, which the next test
    // turns into an error naming the file.
    const Json root = Json::parse(bytes->begin(), bytes->end(), nullptr, false);
    if (root.is_discarded() || !root.is_object())
        return SourceError(packFile, "not a JSON object");
    const fs::path folder = packFile.parent_path();

    auto name = BundleNameOf(root, folder, source, packFile);
    if (!name)
        return name.error();
    if (auto checked = CheckPackName(*name, "bundle name"); !checked)
        return SourceError(packFile, checked.error().message);

    // The struct and the writer get the same lower-cased name, so the file name, the sort order
    // and the manifest agree whatever case the pack.json uses.
    Bundle bundle{AsciiLower(*name), {}, ResourcePackWriter(AsciiLower(*name)), {}};
    if (const auto dependencies = root.find("dependencies"); dependencies != root.end())
    {
        if (!dependencies->is_array())
            return SourceError(packFile, "\"dependencies\" is not an array");
        for (const auto& dependency : *dependencies)
        {
            if (!dependency.is_string())
                return SourceError(packFile, "a dependency is not a string");
            if (auto added = bundle.writer.AddDependency(dependency.get<std::string>()); !added)
                return SourceError(packFile, added.error().message);
            bundle.dependencies.push_back(AsciiLower(dependency.get<std::string>()));
        }
    }
    const auto assets = root.find("assets");
    if (assets == root.end() || !assets->is_array())
        return SourceError(packFile, "\"assets\" is missing or not an array");
    for (size_t i = 0; i < assets->size(); ++i)
    {
        if (auto added =
                AddAssetFrom((*assets)[i], i, folder, packFile, bundle.writer, keepSources ? &bundle.sources : nullptr);
            !added)
            return added.error();
    }
    return bundle;
}

Result<std::vector<fs::path>> FindPackFiles(const fs::path& source)
{
    std::error_code error;
    if (!fs::is_directory(source, error))
        return MakeError(source.string() + ": not a folder");
    std::vector<fs::path> found;
    // Linked folders are not followed, so a link cycle can't make the walk endless.
    for (auto it = fs::recursive_directory_iterator(source, fs::directory_options::none, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error))
    {
        // The name must match exactly, so Pack.json is passed over.
        if (it->is_regular_file() && it->path().filename() == PackFileName)
            found.push_back(it->path());
    }
    // The walk ends both when it is complete and when a step fails; the error tells the two apart.
    if (error)
        return MakeError(source.string() + ": " + error.message());
    // Directory order is unspecified. Sorting makes the bundle that is read first, and so the
    // error reported first, the same from run to run.
    std::sort(found.begin(), found.end());
    return found;
}
// The folder's *.csv files by name order; none when no folder is given.
Result<std::vector<SourceTable>> ReadTables(const std::filesystem::path& folder)
{
    std::vector<SourceTable> tables;
    if (folder.empty())
        return tables;
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error))
        return MakeError("table folder " + folder.string() + " is not a folder");
    std::vector<std::filesystem::path> files;
    // Looks at the folder's top level and at the exact extension .csv, so files in subfolders and
    // names ending in .CSV are skipped.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.is_regular_file() && entry.path().extension() == ".csv")
            files.push_back(entry.path());
    // If the folder can't be opened, the iterator starts at its end and the loop body doesn't run;
    // without this test that would pass for a folder without tables.
    if (error)
        return MakeError("cannot list table folder " + folder.string() + ": " + error.message());
    std::sort(files.begin(), files.end());
    for (const auto& file : files)
    {
        std::ifstream in(file, std::ios::binary);
        if (!in.is_open())
            return MakeError("cannot read table " + file.string());
        std::ostringstream text;
        text << in.rdbuf();
        tables.push_back({file.stem().string(), std::move(text).str()});
    }
    return tables;
}
} // namespace

// Runs in a fixed order: names and sources, the optional asset check, the manifest, then the
// writes. A new check belongs above the write loop to keep the output untouched on refusal.
Result<PackerReport> PackResources(const PackerOptions& options)
{
    if (auto checked = CheckPackName(options.manifestName, "manifest pack name"); !checked)
        return checked.error();
    auto packFiles = FindPackFiles(options.source);
    if (!packFiles)
        return packFiles.error();

    std::vector<Bundle> bundles;
    for (const auto& packFile : *packFiles)
    {
        auto bundle = ReadBundle(packFile, options.source, options.checkAssets);
        if (!bundle)
            return bundle.error();
        // Compared without case because bundle names are already lower-cased and the manifest name
        // is not: "linux" must still clash with "Linux".
        if (AsciiEqualsIgnoreCase(bundle->name, options.manifestName))
            return SourceError(packFile, "bundle \"" + bundle->name + "\" has the manifest pack's name");
        bundles.push_back(std::move(*bundle));
    }
    // The files were sorted by path, but a "bundle" field can give any name, so the bundles need
    // their own sort for the promised name order.
    std::sort(bundles.begin(), bundles.end(), [](const Bundle& a, const Bundle& b) { return a.name < b.name; });

    if (options.checkAssets)
    {
        std::vector<SourceBundle> sources;
        // The kept payloads are moved out, as nothing after the check reads them; the writers hold
        // what gets written.
        for (auto& bundle : bundles)
            sources.push_back({bundle.name, std::move(bundle.sources)});
        auto tables = ReadTables(options.tables);
        if (!tables)
            return tables.error();
        const auto missing = FindMissingAssets(sources, *tables);
        // All misses go into one message, one per line, so a single run shows the whole list.
        if (!missing.empty())
        {
            std::string message =
                std::to_string(missing.size()) + " asset(s) that templates or tables name are not shipped:";
            for (const std::string& line : missing)
                message += "\n  " + line;
            return MakeError(std::move(message));
        }
    }

    std::vector<ManifestBundle> listed;
    for (const auto& bundle : bundles)
        listed.push_back({bundle.name, bundle.dependencies});
    // Here the bundles' dependencies and names are first seen together, so unknown dependencies,
    // cycles and two bundles of one name come to light here, still ahead of the writes.
    auto manifest = Manifest::Create(std::move(listed));
    if (!manifest)
        return manifest.error();
    ResourcePackWriter manifestPack(options.manifestName);
    if (auto added = manifestPack.AddAsset(ManifestAssetName, **manifest); !added)
        return added.error();

    PackerReport report;
    for (const auto& bundle : bundles)
    {
        auto file = BundleFilePath(options.output, bundle.name);
        if (!file)
            return file.error();
        if (auto written = bundle.writer.WriteFile(*file); !written)
            return written.error();
        report.written.push_back(*file);
    }
    // Joined directly instead of through BundleFilePath, which lower-cases: the manifest pack must
    // keep its name as given.
    const fs::path manifestFile = options.output / options.manifestName;
    // Written last, so a bundle that fails to write stops the run before a new manifest pack
    // appears.
    if (auto written = manifestPack.WriteFile(manifestFile); !written)
        return written.error();
    report.written.push_back(manifestFile);
    return report;
}

namespace
{
// Takes the running hash and returns the next one, so calls can be chained: hashing A and then B
// equals hashing AB. The multiplication wraps modulo 2^64, as unsigned arithmetic defines.
uint64_t Fnv1a(uint64_t hash, std::span<const uint8_t> bytes)
{
    for (uint8_t b : bytes)
        hash = (hash ^ b) * 0x100000001b3ull;
    return hash;
}
} // namespace

Result<std::vector<fs::path>> ShipPacks(const ShipOptions& options)
{
    // The pack count sizes the vector and is the divisor of the round-robin, so zero or a negative
    // number must stop here.
    if (options.version.empty() || options.packCount < 1)
        return MakeError("ship: a version and at least one pack are needed");
    std::vector<fs::path> files;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(options.output, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file())
            files.push_back(it->path());
    if (ec)
        return MakeError("ship: can't list " + options.output.string() + ": " + ec.message());
    // A file's place in this order decides its pack, so the order must not depend on the directory
    // walk. A file added early in the order shifts later ones to other packs.
    std::sort(files.begin(), files.end());

    std::vector<ZipWriter> packs(static_cast<size_t>(options.packCount));
    // An install unpacks each shipped pack once by name; the content's digest in the name makes a
    // pack whose content changed unpack again over an earlier install of the same version.
    std::vector<uint64_t> digests(packs.size(), 0xcbf29ce484222325ull);
    for (size_t i = 0; i < files.size(); ++i)
    {
        auto bytes = Fs::ReadAllBytes(files[i]);
        if (!bytes)
            return MakeError("ship: can't read " + files[i].string());
        std::string entry = fs::relative(files[i], options.output).generic_string();
        // With two packs, files 0, 2 and 4 go to the first and files 1 and 3 to the second; the
        // digest uses the same index as the pack.
        uint64_t& digest = digests[i % packs.size()];
        // The size plus one takes in the string's ending zero byte, which marks where the name
        // stops and the content starts. Both are hashed before Add, which takes them by move.
        digest = Fnv1a(digest, std::span(reinterpret_cast<const uint8_t*>(entry.data()), entry.size() + 1));
        digest = Fnv1a(digest, std::span(bytes->data(), bytes->size()));
        packs[i % packs.size()].Add(std::move(entry), std::move(*bytes));
    }
    std::vector<fs::path> written;
    std::string list;
    for (size_t i = 0; i < packs.size(); ++i)
    {
        // Sixteen hex digits, padded with zeros, and the ending zero byte.
        char hex[17];
        std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(digests[i]));
        const std::string name = options.version + "-" + std::to_string(i + 1) + "-" + hex + ".zip";
        const fs::path file = options.streaming / name;
        if (auto ok = packs[i].WriteFile(file); !ok)
            return ok.error();
        written.push_back(file);
        list += name + "\n";
    }
    // The list is written after the zips it names, so a zip that fails to write leaves no new list
    // pointing at it.
    if (auto ok = Fs::WriteAllText(options.streaming / "localFiles.txt", list); !ok)
        return ok.error();
    written.push_back(options.streaming / "localFiles.txt");
    return written;
}
} // namespace zev

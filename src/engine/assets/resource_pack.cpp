/*
 * Opens a zip-based asset pack from a file or from memory, checks its entries against limits and
 * name rules, and decodes assets on request. Both ways in fill an Impl, open the archive, then run
 * Index, which reads the manifest and notes where each payload lies. The manifest entries,
 * payloads and loaded share one numbering, so a place found by name or given by a caller leads
 * straight to the zip entry and the cached asset. Unload drops the archive and the cache; the
 * loading methods test for it first, because LoadEntry does not.
 */
#include "engine/assets/resource_pack.h"

#include "engine/assets/asset_codec.h"
#include "engine/assets/entry_budget.h"
#include "engine/assets/pack_error.h"
#include "engine/assets/pack_index.h"
#include "engine/assets/pack_path.h"
#include "engine/assets/zip_bytes.h"

#include <cerrno>
#include <optional>
#include <unordered_map>
#include <utility>
#include <zip.h>

namespace zev
{
namespace
{
Error PackError(PackErrorCode code, const std::string& label, std::string message)
{
    return MakeError("pack " + label + ": " + std::move(message), static_cast<int32_t>(code));
}

std::string ZipErrorText(int code)
{
    // The text belongs to the error object, so it is copied into a string before zip_error_fini
    // releases it.
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

PackErrorCode CodeOfZipError(int code)
{
    // Trouble in reaching the data is kept apart from trouble in the data: codes not named here
    // are taken to mean a damaged archive.
    switch (code)
    {
    case ZIP_ER_NOENT:
        return PackErrorCode::NotFound;
    case ZIP_ER_OPEN:
    case ZIP_ER_READ:
    case ZIP_ER_SEEK:
    case ZIP_ER_MEMORY:
        return PackErrorCode::Io;
    default:
        return PackErrorCode::Corrupt;
    }
}

// Where a payload lies in the zip and its declared uncompressed size, copied out of the stat so
// that it outlives the table built in Index.
struct EntryInfo
{
    zip_uint64_t index = 0;
    zip_uint64_t size = 0;
};
} // namespace

// The state behind a pack. The archive reads from bytes or mapping without owning them, so neither
// may change or go away while it is open.
struct ResourcePack::Impl
{
    ~Impl()
    {
        // The destructor body runs before the members are destroyed, so the archive is closed
        // while the memory it reads is still there. Discarding closes it without writing anything
        // back.
        if (archive != nullptr)
            zip_discard(archive);
    }

    std::string label;          // says where in error messages: the file, or the pack's bytes
    std::vector<uint8_t> bytes; // FromBytes: the archive reads from these while open
    FileMapping mapping;        // Open: or from the file, mapped whole
    zip_t* archive = nullptr;
    PackLimits limits;
    PackIndex index;
    std::vector<EntryInfo> payloads;                               // per manifest entry
    // The entries of one name in listed order; nearly every name has one, which needs no list of its own.
    struct Named
    {
        size_t first = 0;
        // Later entries of the same name, in rising order; first is not repeated here.
        std::vector<size_t> more;
    };
    // Made at the first look-up by name: most packs a battle opens are only read by their listed places.
    mutable std::unordered_map<std::string, Named> byShort;  // lower-case short name → entries
    mutable std::unordered_map<std::string, Named> byListed; // lower-case listed name → entries
    // Set once the two maps are built; Name does nothing after that.
    mutable bool named = false;
    std::vector<std::shared_ptr<Asset>> loaded;                    // per manifest entry, null until loaded
    // Set by Unload and never reset. From then on payloads and index still have their entries but
    // loaded is empty, so loaded must not be indexed.
    bool unloaded = false;

    [[nodiscard]] Result<std::vector<uint8_t>> Read(const EntryInfo& entry, std::string_view entryName) const;
    [[nodiscard]] Result<void> Index();
    [[nodiscard]] std::optional<size_t> Find(std::string_view assetName, std::optional<AssetKind> kind) const;
    void Name() const;
};

// Reads exactly the declared size, then once more: that last read must find the end (which is
// also where the checksum is verified), so an entry whose data runs past what its header says is
// refused instead of growing without bound.
Result<std::vector<uint8_t>> ResourcePack::Impl::Read(const EntryInfo& entry, std::string_view entryName) const
{
    // Named only when it fails: most reads succeed, and the text would be made for each of them.
    auto where = [entryName] { return "entry \"" + std::string(entryName) + "\": "; };
    // A failed open leaves no file handle to close, so the reason is taken from the archive.
    zip_file_t* file = zip_fopen_index(archive, entry.index, 0);
    if (file == nullptr)
        return PackError(PackErrorCode::Corrupt, label, where() + zip_strerror(archive));
    // Closes the entry on each failure while it is open. The reason arrives as a string of its
    // own, so text obtained from the file handle survives the close.
    auto fail = [&](std::string reason)
    {
        zip_fclose(file);
        return PackError(PackErrorCode::Corrupt, label, where() + std::move(reason));
    };
    // The whole declared size is allocated up front, which is why Index puts the sizes before the
    // budget first.
    std::vector<uint8_t> data(static_cast<size_t>(entry.size));
    size_t filled = 0;
    // One read may return less than asked for, so the loop goes on until the buffer is full. An
    // entry declared as 10 bytes that ends after 6 gets a read of 0 and fails with "holds 6 bytes,
    // not the declared 10".
    while (filled < data.size())
    {
        const zip_int64_t got = zip_fread(file, data.data() + filled, data.size() - filled);
        if (got < 0)
            return fail(zip_file_strerror(file));
        if (got == 0)
            return fail("holds " + std::to_string(filled) + " bytes, not the declared " + std::to_string(entry.size));
        filled += static_cast<size_t>(got);
    }
    // An entry of size 0 skips the loop above but still comes through here.
    uint8_t extra = 0;
    const zip_int64_t more = zip_fread(file, &extra, 1);
    if (more < 0)
        return fail(zip_file_strerror(file));
    if (more > 0)
        return fail("holds more data than its declared " + std::to_string(entry.size) + " bytes");
    // The close frees the handle even when it reports an error, so this failure can't go through
    // fail, which would close it again.
    const int closed = zip_fclose(file);
    if (closed != 0)
        return PackError(PackErrorCode::Corrupt, label, where() + ZipErrorText(closed));
    return data;
}

// Builds the table of zip entries, picks and decodes the manifest, then ties each manifest entry
// to its payload. It needs an open archive and runs once, before the pack is handed out. No
// payload is read here, so a damaged one shows up when its asset is loaded.
Result<void> ResourcePack::Impl::Index()
{
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    if (count < 0)
        return PackError(PackErrorCode::Corrupt, label, "can't count the entries");
    EntryBudget budget(limits);
    // The count comes from the file, so it has to pass the budget before it is used to reserve
    // memory.
    if (auto refused = budget.RefuseCount(static_cast<uint64_t>(count)))
        return PackError(PackErrorCode::TooLarge, label, *refused);

    // Keyed by libzip's own copies of the names, which live while the archive is open.
    std::unordered_map<std::string_view, EntryInfo> entries;
    entries.reserve(static_cast<size_t>(count));
    for (zip_int64_t i = 0; i < count; ++i)
    {
        zip_stat_t stat;
        zip_stat_init(&stat);
        // Name and size must both be marked valid; the checks below and Read depend on them.
        if (zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat) != 0 || (stat.valid & ZIP_STAT_NAME) == 0 ||
            (stat.valid & ZIP_STAT_SIZE) == 0)
            return PackError(PackErrorCode::Corrupt, label,
                             "entry " + std::to_string(i) + ": " + zip_strerror(archive));
        const std::string_view entryName = stat.name;
        // The message of the name check is kept, with the pack's label put in front of it.
        if (auto checked = CheckPackName(entryName, "zip entry"); !checked)
            return PackError(PackErrorCode::UnsafeName, label, checked.error().message);
        if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) != 0 && stat.encryption_method != ZIP_EM_NONE)
            return PackError(PackErrorCode::Corrupt, label, "entry \"" + std::string(entryName) + "\" is encrypted");
        // This applies to each entry in the archive, including those the manifest does not
        // mention.
        if (auto refused = budget.RefuseEntry(entryName, stat.size))
            return PackError(PackErrorCode::TooLarge, label, *refused);
        // Names are compared byte by byte, so "A" and "a" are two entries. An exact duplicate is
        // refused because a path in the manifest could then mean either of them.
        if (!entries.try_emplace(entryName, EntryInfo{static_cast<zip_uint64_t>(i), stat.size}).second)
            return PackError(PackErrorCode::Corrupt, label, "entry \"" + std::string(stat.name) + "\" appears twice");
    }

    // The binary index when the pack has one (a parse of the JSON was most of an open's cost), else the JSON.
    auto indexEntry = entries.find(PackBinaryIndexEntry);
    const bool binary = indexEntry != entries.end();
    if (!binary)
        indexEntry = entries.find(PackIndexEntry);
    if (indexEntry == entries.end())
        return PackError(PackErrorCode::Corrupt, label, "no " + std::string(PackIndexEntry) + " (not a resource pack)");
    const std::string_view indexName = binary ? PackBinaryIndexEntry : PackIndexEntry;
    // The manifest has a limit of its own, tested before Read allocates a buffer of the declared
    // size.
    if (indexEntry->second.size > limits.maxIndexBytes)
        return PackError(PackErrorCode::TooLarge, label,
                         std::string(indexName) + " is larger than the limit of " +
                             std::to_string(limits.maxIndexBytes) + " bytes");
    auto indexBytes = Read(indexEntry->second, indexName);
    if (!indexBytes)
        return indexBytes.error();
    auto decoded = binary ? DecodeBinaryPackIndex(*indexBytes) : DecodePackIndex(*indexBytes);
    // The decoder's error already carries a pack error code; it is passed on with the label added.
    if (!decoded)
        return PackError(static_cast<PackErrorCode>(decoded.error().code), label, decoded.error().message);
    index = std::move(*decoded);

    // Payloads are resolved now, so a manifest that points at a missing entry fails the open and
    // not some later load. Two assets may name the same path; zip entries that no asset names are
    // ignored.
    payloads.reserve(index.entries.size());
    for (const PackEntry& entry : index.entries)
    {
        const auto payload = entries.find(entry.path);
        if (payload == entries.end())
            return PackError(PackErrorCode::Corrupt, label,
                             "asset \"" + entry.name + "\": payload entry \"" + entry.path + "\" is missing");
        payloads.push_back(payload->second);
    }
    // One empty slot per manifest entry, matching payloads place for place.
    loaded.resize(index.entries.size());
    return {};
}

// Fills both look-up maps from the manifest. With "Ui/Login.json" at 0 and "Ui/Login.png" at 1,
// byShort gets "login" with first 0 and more holding 1, while byListed gets one key for each full
// name. It is const yet writes the mutable maps, so a const look-up can change the pack's state.
void ResourcePack::Impl::Name() const
{
    if (named)
        return;
    named = true;
    byShort.reserve(index.entries.size());
    byListed.reserve(index.entries.size());
    for (size_t i = 0; i < index.entries.size(); ++i)
    {
        // Lowering keeps every '/' and '.', so the lowered name's short name is the short name lowered.
        std::string listed = AsciiLower(index.entries[i].name);
        auto add = [i](std::unordered_map<std::string, Named>& names, std::string key)
        {
            if (auto [at, added] = names.try_emplace(std::move(key), Named{i, {}}); !added)
                at->second.more.push_back(i);
        };
        // The short name has to be taken first, since the next call moves the listed name away.
        add(byShort, AssetShortName(listed));
        add(byListed, std::move(listed));
    }
}

// Short names first, then listed names; either way the first listed entry of the kind wins.
std::optional<size_t> ResourcePack::Impl::Find(std::string_view assetName, std::optional<AssetKind> kind) const
{
    Name();
    // Keys are stored lower-cased, so the wanted name is lowered the same way; only ASCII letters
    // are affected.
    const std::string key = AsciiLower(assetName);
    // A short name that exists without the wanted kind does not end the search; the listed names
    // are tried next.
    for (const auto* names : {&byShort, &byListed})
    {
        const auto found = names->find(key);
        if (found == names->end())
            continue;
        // Without a kind the first listed entry is the answer. In the "login" example, with a text
        // at 0 and a texture at 1, asking for a texture passes over first and finds 1 in more.
        if (!kind || index.entries[found->second.first].kind == *kind)
            return found->second.first;
        for (const size_t entry : found->second.more)
        {
            if (index.entries[entry].kind == *kind)
                return entry;
        }
    }
    return std::nullopt;
}

ResourcePack::ResourcePack(std::unique_ptr<Impl> impl) : impl(std::move(impl)) {}

// Defined here, where Impl is a complete type, as unique_ptr needs that to delete it.
ResourcePack::~ResourcePack() = default;

// The archive is read through a mapping, not libzip's file source: that one seeks and reads in small
// pieces for every entry (about 1,600 system calls in a battle). A pack file is replaced by a rename,
// never rewritten in place, so the mapped bytes stay whole while the pack is open.
namespace
{
/// Opens the archive over bytes that outlive it (the mapping or the pack's own copy).
Result<void> OpenArchive(ResourcePack::Impl& impl, const void* data, size_t size)
{
    ZipOpenFailure failure;
    impl.archive = OpenZipOverBytes(data, size, failure);
    if (impl.archive != nullptr)
        return {};
    // A system error means the bytes could not be read; otherwise the zip code decides between
    // input trouble and a damaged archive.
    if (failure.systemCode != 0)
        return PackError(PackErrorCode::Io, impl.label, failure.reason);
    const PackErrorCode code = CodeOfZipError(failure.zipCode);
    // The bytes are already at hand, so "not found" would mislead a caller who takes it for a
    // missing file.
    return PackError(code == PackErrorCode::NotFound ? PackErrorCode::Corrupt : code, impl.label, failure.reason);
}

Result<void> MapFile(ResourcePack::Impl& impl, const std::filesystem::path& file)
{
    ZipOpenFailure failure;
    if (!impl.mapping.Map(file, FileMapping::Use::Random, failure))
        return PackError(failure.systemCode == ENOENT ? PackErrorCode::NotFound : PackErrorCode::Io, impl.label,
                         failure.reason);
    // Success with archive still null tells Open to let libzip open the path itself.
    if (impl.mapping.empty())
        return {}; // libzip's own reading says what a folder or an empty file is
    return OpenArchive(impl, impl.mapping.data(), impl.mapping.size());
}
} // namespace

Result<std::shared_ptr<ResourcePack>> ResourcePack::Open(const std::filesystem::path& file, const PackLimits& limits)
{
    auto impl = std::make_unique<Impl>();
    impl->label = file.string();
    impl->limits = limits;
    if (auto mapped = MapFile(*impl, file); !mapped)
        return mapped.error();
    // Reached when the mapping is empty; the attempt is made mainly for libzip's own error, but an
    // archive it does open is used like any other.
    if (impl->archive == nullptr)
    {
        int code = 0;
        impl->archive = zip_open(file.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
        if (impl->archive == nullptr)
            return PackError(CodeOfZipError(code), impl->label, ZipErrorText(code));
    }
    // When indexing fails, impl goes out of scope and its destructor closes the archive.
    if (auto indexed = impl->Index(); !indexed)
        return indexed.error();
    return std::make_shared<ResourcePack>(std::move(impl));
}

Result<std::shared_ptr<ResourcePack>> ResourcePack::FromBytes(std::vector<uint8_t> bytes, const PackLimits& limits,
                                                              std::string_view origin)
{
    auto impl = std::make_unique<Impl>();
    // The size has to be read for the label before bytes is moved from below.
    impl->label = (origin.empty() ? std::string("in memory") : std::string(origin)) + " (" +
                  std::to_string(bytes.size()) + " bytes)";
    impl->limits = limits;
    // The bytes go to their final home before the archive is opened over them, as the archive
    // keeps reading from that buffer.
    impl->bytes = std::move(bytes);
    if (auto opened = OpenArchive(*impl, impl->bytes.data(), impl->bytes.size()); !opened)
        return opened.error();
    if (auto indexed = impl->Index(); !indexed)
        return indexed.error();
    return std::make_shared<ResourcePack>(std::move(impl));
}

// Unload leaves the index in place, so this and the dependencies can still be read afterwards.
const std::string& ResourcePack::name() const
{
    return impl->index.name;
}

const std::vector<std::string>& ResourcePack::dependencies() const
{
    return impl->index.dependencies;
}

// The position of a name in this list is the place LoadListedAssets expects. An unloaded pack
// lists nothing.
std::vector<std::string> ResourcePack::AssetNames() const
{
    std::vector<std::string> names;
    if (impl->unloaded)
        return names;
    names.reserve(impl->index.entries.size());
    for (const auto& entry : impl->index.entries)
        names.push_back(entry.name);
    return names;
}

bool ResourcePack::Contains(std::string_view assetName) const
{
    return !impl->unloaded && impl->Find(assetName, std::nullopt).has_value();
}

Result<std::shared_ptr<const Asset>> ResourcePack::LoadAsset(std::string_view assetName, AssetKind kind)
{
    if (impl->unloaded)
        return PackError(PackErrorCode::Unloaded, impl->label,
                         "unloaded; can't load \"" + std::string(assetName) + "\"");
    // The kind is part of the search, so a text and a texture of one name can both be reached.
    if (const auto entry = impl->Find(assetName, kind))
        return LoadEntry(*entry);
    std::string message = "no " + std::string(AssetKindName(kind)) + " asset \"" + std::string(assetName) + "\"";
    // A second search without the kind lets the message tell a wrong kind from a name that is not
    // there.
    if (const auto other = impl->Find(assetName, std::nullopt))
        message += " (only a " + std::string(AssetKindName(impl->index.entries[*other].kind)) + ")";
    return PackError(PackErrorCode::NotFound, impl->label, message);
}

Result<std::vector<std::shared_ptr<const Asset>>> ResourcePack::LoadAllAssets()
{
    return LoadEntries(std::nullopt);
}

Result<std::vector<std::shared_ptr<const Asset>>> ResourcePack::LoadAllAssets(AssetKind kind)
{
    return LoadEntries(kind);
}

// Loads in manifest order, and with a kind skips the others. The first failure ends the call with
// an error and no list, but assets decoded up to then stay cached for the next call.
Result<std::vector<std::shared_ptr<const Asset>>> ResourcePack::LoadEntries(std::optional<AssetKind> kind)
{
    if (impl->unloaded)
        return PackError(PackErrorCode::Unloaded, impl->label, "unloaded; can't load its assets");
    std::vector<std::shared_ptr<const Asset>> assets;
    assets.reserve(impl->index.entries.size());
    for (size_t i = 0; i < impl->index.entries.size(); ++i)
    {
        if (kind && impl->index.entries[i].kind != *kind)
            continue;
        auto asset = LoadEntry(i);
        if (!asset)
            return asset.error();
        assets.push_back(std::move(*asset));
    }
    return assets;
}

Result<std::vector<std::shared_ptr<const Asset>>> ResourcePack::LoadListedAssets(std::span<const size_t> places)
{
    if (impl->unloaded)
        return PackError(PackErrorCode::Unloaded, impl->label, "unloaded; can't load its assets");
    std::vector<std::shared_ptr<const Asset>> assets;
    assets.reserve(places.size());
    for (const size_t place : places)
    {
        // Places come from the caller and are checked here, because LoadEntry indexes without a
        // check. A pack of two assets takes 0 and 1 and refuses 2. A repeated place gives the same
        // asset again.
        if (place >= impl->index.entries.size())
            return PackError(PackErrorCode::NotFound, impl->label, "no asset listed at " + std::to_string(place));
        auto asset = LoadEntry(place);
        if (!asset)
            return asset.error();
        assets.push_back(std::move(*asset));
    }
    return assets;
}

// Decodes an asset at its first load and returns the cached object after that, so callers share
// one instance. The place must be in range and the pack not unloaded.
Result<std::shared_ptr<const Asset>> ResourcePack::LoadEntry(size_t entry)
{
    if (impl->loaded[entry])
        return std::shared_ptr<const Asset>(impl->loaded[entry]);
    const PackEntry& listed = impl->index.entries[entry];
    auto payload = impl->Read(impl->payloads[entry], listed.path);
    if (!payload)
        return payload.error();
    auto asset = DecodeAsset(listed.kind, *payload);
    if (!asset)
        return PackError(PackErrorCode::Corrupt, impl->label,
                         "asset \"" + listed.name + "\": " + asset.error().message);
    (*asset)->name = AssetShortName(listed.name);
    (*asset)->path = listed.name;
    // Cached only once decoded and named; after a failure the slot stays null and the next load
    // tries again.
    impl->loaded[entry] = *asset;
    return std::shared_ptr<const Asset>(impl->loaded[entry]);
}

// Closes the pack for good; a second call does nothing, whatever its argument. Assets that callers
// still hold stay alive through their own pointers.
void ResourcePack::Unload(bool unloadAllLoadedObjects)
{
    if (impl->unloaded)
        return;
    if (unloadAllLoadedObjects)
    {
        // The flags have to be set before loaded is cleared, as that list is the pack's one record
        // of what it handed out. With false, held assets are left unmarked.
        for (const auto& asset : impl->loaded)
        {
            if (asset)
                asset->unloaded = true;
        }
    }
    impl->loaded.clear();
    impl->byShort.clear();
    impl->byListed.clear();
    // The archive reads from bytes, so it is closed before they are released. The null pointer
    // keeps the destructor from discarding it a second time.
    if (impl->archive != nullptr)
    {
        zip_discard(impl->archive);
        impl->archive = nullptr;
    }
    impl->bytes.clear();
    // Clearing alone keeps the capacity; this asks for the memory itself to be given back.
    impl->bytes.shrink_to_fit();
    impl->unloaded = true;
}

bool ResourcePack::IsUnloaded() const
{
    return impl->unloaded;
}
} // namespace zev

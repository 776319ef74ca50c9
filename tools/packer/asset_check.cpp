#include "asset_check.h"

#include "engine/assets/asset_codec.h"
#include "engine/assets/pack_path.h"
#include "engine/base/ascii.h"
#include "engine/template.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string_view>
#include <utility>

namespace zev
{
namespace
{
struct Found
{
    const SourceBundle* bundle = nullptr;
    const SourceAsset* asset = nullptr;
};

/// Every asset by (lower-case short name, kind); the first listed wins, as in a pack.
class AssetIndex
{
public:
    explicit AssetIndex(const std::vector<SourceBundle>& bundles)
    {
        for (const SourceBundle& bundle : bundles)
            for (const SourceAsset& asset : bundle.assets)
            {
                const NameKind key{AsciiLower(AssetShortName(asset.name)), asset.kind};
                anywhere.emplace(key, Found{&bundle, &asset});
                inBundle.emplace(std::make_pair(bundle.name, key), &asset);
            }
    }

    [[nodiscard]] std::optional<Found> Anywhere(std::string_view name, AssetKind kind) const
    {
        const auto found = anywhere.find(Key(name, kind));
        return found == anywhere.end() ? std::nullopt : std::optional<Found>(found->second);
    }

    [[nodiscard]] const SourceAsset* In(const std::string& bundle, std::string_view name, AssetKind kind) const
    {
        const auto found = inBundle.find(std::make_pair(bundle, Key(name, kind)));
        return found == inBundle.end() ? nullptr : found->second;
    }

private:
    using NameKind = std::pair<std::string, AssetKind>;
    // A short name, as a pack finds it: ASCII case aside.
    static NameKind Key(std::string_view name, AssetKind kind) { return {AsciiLower(name), kind}; }

    std::map<NameKind, Found> anywhere;
    std::map<std::pair<std::string, NameKind>, const SourceAsset*> inBundle;
};

std::string_view TextOf(std::string_view text)
{
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    return text;
}

std::string_view TextOf(const SourceAsset& asset)
{
    return TextOf(std::string_view(reinterpret_cast<const char*>(asset.payload.data()), asset.payload.size()));
}

std::vector<std::string_view> Lines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty())
    {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        lines.push_back(line);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    return lines;
}

// The client splits the mapping at CR LF only: a file with bare LF ends is one line to it.
std::vector<std::string_view> CrLfLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty())
    {
        const size_t end = text.find("\r\n");
        lines.push_back(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 2);
    }
    return lines;
}

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

/// The names the client asks for by name, as the asset mapping lists them: name → asset path.
struct Mapping
{
    bool present = false;
    std::map<std::string, std::string> paths; // lower-case name; the first line of a name wins
    std::vector<std::string> singleBuildDirs;

    /// The bundle that the client loads for a mapped path: its folder, or the path itself for a
    /// file of a single-build folder.
    [[nodiscard]] std::string BundleOf(const std::string& path) const
    {
        for (const std::string& prefix : singleBuildDirs)
            if (path.starts_with(prefix))
                return AsciiLower(path);
        const size_t slash = path.rfind('/');
        return AsciiLower(slash == std::string::npos ? path : path.substr(0, slash));
    }
};

Mapping ReadMapping(const AssetIndex& index)
{
    Mapping mapping;
    if (const auto file = index.Anywhere("asset_mapping", AssetKind::Text))
    {
        mapping.present = true;
        for (std::string_view line : CrLfLines(TextOf(*file->asset)))
        {
            const size_t comma = line.find(',');
            if (comma == std::string_view::npos)
                continue;
            const size_t next = line.find(',', comma + 1);
            const std::string_view path =
                line.substr(comma + 1, next == std::string_view::npos ? std::string_view::npos : next - comma - 1);
            mapping.paths.emplace(AsciiLower(line.substr(0, comma)), std::string(path));
        }
    }
    if (const auto file = index.Anywhere("single_build_directory", AssetKind::Text))
        for (std::string_view line : Lines(TextOf(*file->asset)))
            if (!Trim(line).empty())
                mapping.singleBuildDirs.emplace_back(Trim(line));
    return mapping;
}

std::string KindWord(AssetKind kind)
{
    switch (kind)
    {
    case AssetKind::Atlas:
        return "atlas";
    case AssetKind::Template:
        return "effect";
    case AssetKind::Texture:
        return "texture";
    case AssetKind::Font:
        return "font";
    case AssetKind::SkeletonData:
        return "skeleton data";
    default:
        return std::string(AssetKindName(kind));
    }
}

/// How the client loads the asset a table cell names.
enum class TableAsset : uint8_t
{
    Texture,            ///< a texture cached by name through the asset mapping (TextureLoader, ObjectCache)
    Sprite,             ///< a sprite of the atlas its row names in atlasColumn (ZevAtlasHelper::ZevBindSprite)
    SpriteOfFixedAtlas, ///< a sprite of the one atlas the code names, atlasColumn here
    Template,           ///< a model or effect template cached by name through the asset mapping (ObjectCache)
};

struct TableAssetColumn
{
    const char* table;
    const char* column;
    TableAsset kind;
    const char* atlasColumn = nullptr; ///< or the atlas itself, for SpriteOfFixedAtlas
};

// The table cells the client hands, unchanged, to an asset load: a texture or template cached by
// name, or a sprite binding with the row's own atlas or the one the code names. Left out: cells
// whose atlas the window's template gives (pve_liezhuan logo), cells that are keys of another
// table (ConquerPve_barrier Icon), and the state tables' clip and effect lists, which the code
// splits and composes before loading.
constexpr TableAssetColumn TableAssetColumns[] = {
    {"battleloading", "texture", TableAsset::Texture},
    {"pve_daguan", "logo", TableAsset::Texture},
    {"DailyTask", "icon", TableAsset::SpriteOfFixedAtlas, "atlas_task"},
    {"equip_mod", "modFullName", TableAsset::Template},
    {"equip_mod", "fxName", TableAsset::Template},
    {"actor_res", "atk1Fx", TableAsset::Template},
    {"actor_res", "atk2Fx", TableAsset::Template},
    {"actor_res", "atk3Fx", TableAsset::Template},
    {"actor_res", "atk4Fx", TableAsset::Template},
    {"actor_res", "atk1SubFx", TableAsset::Template},
    {"actor_res", "atk2SubFx", TableAsset::Template},
    {"actor_res", "atk3SubFx", TableAsset::Template},
    {"actor_res", "atk4SubFx", TableAsset::Template},
    {"ConquerPve", "texture", TableAsset::Texture},
    {"ConquerPve_State", "texture", TableAsset::Texture},
    {"descendant_stage", "head_texture", TableAsset::Texture},
    {"descendant_stage", "body_texture", TableAsset::Texture},
    {"ConquerPve", "Icon", TableAsset::Sprite, "Altlas"},
    {"ConquerPve", "disableIcon", TableAsset::Sprite, "Altlas"},
    {"skill", "iconFullName", TableAsset::Sprite, "atlasName"},
    {"equip", "iconFullName", TableAsset::Sprite, "atlasName"},
    {"item", "logo", TableAsset::Sprite, "atlasName"},
    {"giftItem", "logo", TableAsset::Sprite, "atlasName"},
    {"actor", "headFullName", TableAsset::Sprite, "atlasName"},
    {"booktech", "smallicon", TableAsset::Sprite, "atlas"},
    {"booktech", "bigicon", TableAsset::Sprite, "atlas"},
    {"descendant_stage", "icon", TableAsset::Sprite, "atlas"},
    {"horse", "icon", TableAsset::Sprite, "atlasName"},
    {"magicWeaponTable", "logo", TableAsset::Sprite, "atlasName"},
    {"ConquerPve_State", "enableSprite", TableAsset::Sprite, "altals"},
    {"ConquerPve_State", "disablesprite", TableAsset::Sprite, "altals"},
};

// Comma-separated cells; a cell in double quotes may hold commas, line ends and "" for a quote.
std::vector<std::vector<std::string>> CsvRows(std::string_view text)
{
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row;
    std::string cell;
    bool quoted = false;
    bool any = false;
    for (size_t i = 0; i < text.size(); ++i)
    {
        const char c = text[i];
        any = true;
        if (quoted)
        {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"')
            {
                cell += '"';
                ++i;
            }
            else if (c == '"')
                quoted = false;
            else
                cell += c;
        }
        else if (c == '"')
            quoted = true;
        else if (c == ',')
            row.push_back(std::exchange(cell, {}));
        else if (c == '\n' || c == '\r')
        {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            row.push_back(std::exchange(cell, {}));
            rows.push_back(std::exchange(row, {}));
            any = false;
        }
        else
            cell += c;
    }
    if (any)
    {
        row.push_back(std::move(cell));
        rows.push_back(std::move(row));
    }
    return rows;
}

class Checker
{
public:
    Checker(const AssetIndex& index, const Mapping& mapping) : index(index), mapping(mapping) {}

    void Check(const SourceBundle& bundle, const SourceAsset& asset)
    {
        const std::string_view json(reinterpret_cast<const char*>(asset.payload.data()), asset.payload.size());
        auto tpl = Template::FromJson(json, asset.name);
        if (!tpl)
            return; // the packer refuses a template that does not load before this runs
        templateName = AssetShortName(asset.name);
        where = "template " + templateName + " (bundle " + bundle.name + ")";
        ownBundle = &bundle;
        Walk((*tpl)->root(), (*tpl)->root().name);
    }

    void CheckTable(const SourceTable& table)
    {
        const std::vector<std::vector<std::string>> rows = CsvRows(TextOf(table.text));
        if (rows.empty())
            return;
        const std::vector<std::string>& header = rows.front();
        const auto columnOf = [&header](std::string_view column) -> std::optional<size_t>
        {
            for (size_t i = 0; i < header.size(); ++i)
                if (header[i] == column)
                    return i;
            return std::nullopt;
        };
        for (const TableAssetColumn& column : TableAssetColumns)
        {
            if (table.name != column.table)
                continue;
            const auto valueAt = columnOf(column.column);
            const bool atlasInRow = column.kind == TableAsset::Sprite;
            const auto atlasAt = atlasInRow ? columnOf(column.atlasColumn) : std::nullopt;
            if (!valueAt || (atlasInRow && !atlasAt))
            {
                missing.insert("table " + table.name + " has no column " +
                               (valueAt ? column.atlasColumn : column.column) + ", which the client reads");
                continue;
            }
            for (size_t row = 1; row < rows.size(); ++row)
            {
                const std::vector<std::string>& cells = rows[row];
                const std::string value = *valueAt < cells.size() ? cells[*valueAt] : std::string();
                if (value.empty())
                    continue;
                where = "table " + table.name + " row " + std::to_string(row) + " (key " +
                        (cells.empty() ? std::string() : cells.front()) + ") column " + column.column;
                if (column.kind == TableAsset::Texture)
                    ByName(value, AssetKind::Texture);
                else if (column.kind == TableAsset::Template)
                    ByName(value, AssetKind::Template);
                else if (column.kind == TableAsset::SpriteOfFixedAtlas)
                    SpriteOf(column.atlasColumn, &value);
                else
                {
                    const std::string atlas = *atlasAt < cells.size() ? cells[*atlasAt] : std::string();
                    if (atlas.empty())
                        missing.insert(where + " names the sprite " + value + " but the row names no atlas");
                    else
                        SpriteOf(atlas, &value);
                }
            }
        }
    }

    std::set<std::string> missing;

private:
    static const std::string* StringProperty(const TemplateComponent& component, std::string_view property)
    {
        for (const auto& [name, value] : component.properties)
            if (name == property && value.kind() == Variant::Kind::String && !value.AsString().empty())
                return &value.AsString();
        return nullptr;
    }

    void Walk(const TemplateNode& node, const std::string& path)
    {
        for (const TemplateComponent& component : node.components)
        {
            if (component.type == "SkeletonPlayer")
                CheckSkeleton(component, path);
            else if (component.type == "ui.Sprite")
                CheckSprite(component);
            else if (component.type == "UI3DFX")
            {
                if (const std::string* name = StringProperty(component, "fxName"))
                    ByName(*name, AssetKind::Template);
            }
            else if (component.type == "ui.Texture")
            {
                if (const std::string* name = StringProperty(component, "mainTexture"))
                    Anywhere(*name, AssetKind::Texture);
            }
            else if (component.type == "ui.Label")
            {
                if (const std::string* name = StringProperty(component, "font"))
                    Anywhere(*name, AssetKind::Font);
            }
        }
        for (const TemplateNode& child : node.children)
            Walk(child, path + "/" + child.name);
    }

    // The object cache hands a template's players the data of the template's own bundle, found by
    // the name the player holds. A player with an animation but no data warns as soon as it plays; one
    // with neither is left to the code, which plays it only once it is valid.
    void CheckSkeleton(const TemplateComponent& component, const std::string& path)
    {
        const std::string* name = StringProperty(component, "skeletonDataName");
        const std::string* animation = StringProperty(component, "animationName");
        if (!name)
        {
            if (animation)
                missing.insert(where + " has a skeleton player " + path + " that plays the animation " + *animation +
                               " but names no skeleton data");
            return;
        }
        const SourceAsset* data = index.In(ownBundle->name, *name, AssetKind::SkeletonData);
        if (!data)
        {
            missing.insert("template " + templateName + " names the skeleton data " + *name + ", which bundle " +
                           ownBundle->name + " does not hold");
            return;
        }
        if (!animation)
            return;
        auto decoded = DecodeAsset(AssetKind::SkeletonData, data->payload);
        const auto* skeleton = decoded ? dynamic_cast<const SkeletonData*>(decoded->get()) : nullptr;
        if (skeleton && !skeleton->FindAnimation(*animation))
            missing.insert(where + " plays the animation " + *animation + ", which skeleton data " + *name +
                           " does not hold");
    }

    void CheckSprite(const TemplateComponent& component)
    {
        const std::string* atlasName = StringProperty(component, "atlas");
        if (!atlasName)
            return; // the code binds the atlas and its sprite
        const std::string* sprite = StringProperty(component, "spriteName");
        SpriteOf(*atlasName, sprite);
    }

    // The atlas by name through the mapping, then the sprite (when one is named) in it.
    void SpriteOf(const std::string& atlasName, const std::string* sprite)
    {
        const SourceAsset* atlas = ByName(atlasName, AssetKind::Atlas);
        if (!atlas || !sprite)
            return;
        auto decoded = DecodeAsset(AssetKind::Atlas, atlas->payload);
        const auto* sprites = decoded ? dynamic_cast<const Atlas*>(decoded->get()) : nullptr;
        if (sprites && !sprites->FindSprite(*sprite))
            missing.insert(where + " names the sprite " + *sprite + " of atlas " + atlasName +
                           ", which that atlas does not hold");
    }

    const SourceAsset* Anywhere(const std::string& name, AssetKind kind)
    {
        const auto found = index.Anywhere(name, kind);
        if (!found)
            missing.insert(where + " names the " + KindWord(kind) + " " + name + ", which no shipped bundle holds");
        return found ? found->asset : nullptr;
    }

    // Cached by name: the mapping gives the path and so the bundle the client opens for it.
    const SourceAsset* ByName(const std::string& name, AssetKind kind)
    {
        if (!mapping.present)
            return Anywhere(name, kind);
        const auto path = mapping.paths.find(AsciiLower(name));
        if (path == mapping.paths.end())
        {
            if (index.Anywhere(name, kind))
                missing.insert(where + " names the " + KindWord(kind) + " " + name +
                               ", which the asset mapping does not list");
            else
                Anywhere(name, kind);
            return nullptr;
        }
        const std::string bundle = mapping.BundleOf(path->second);
        const SourceAsset* asset = index.In(bundle, AssetShortName(path->second), kind);
        if (!asset)
            missing.insert(where + " names the " + KindWord(kind) + " " + name + ", which the asset mapping puts in " +
                           path->second + " but bundle " + bundle + " does not hold");
        return asset;
    }

    const AssetIndex& index;
    const Mapping& mapping;
    std::string templateName;
    std::string where;
    const SourceBundle* ownBundle = nullptr;
};
} // namespace

std::vector<std::string> FindMissingAssets(const std::vector<SourceBundle>& bundles,
                                           const std::vector<SourceTable>& tables)
{
    const AssetIndex index(bundles);
    const Mapping mapping = ReadMapping(index);
    Checker checker(index, mapping);
    for (const SourceBundle& bundle : bundles)
        for (const SourceAsset& asset : bundle.assets)
            if (asset.kind == AssetKind::Template)
                checker.Check(bundle, asset);
    for (const SourceTable& table : tables)
        checker.CheckTable(table);
    return {checker.missing.begin(), checker.missing.end()};
}
} // namespace zev

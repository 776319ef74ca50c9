/*
 * Holds the word tables for asset kinds and wrap modes, searched in both directions, and the small
 * read-only queries on loaded assets. Each table serves both the naming and the parsing function,
 * so the two can't drift apart. The names returned are views of string literals; the text and
 * pointers found in an asset borrow from it and last no longer than its storage.
 */
#include "engine/assets/asset.h"

#include "engine/assets/pack_path.h"

namespace zev
{
namespace
{
struct KindName
{
    AssetKind kind;
    std::string_view word;
};

// An enumerator without a row here is named "unknown", a word that ParseAssetKind refuses.
constexpr KindName KindNames[] = {
    {AssetKind::Template, "template"},   {AssetKind::Text, "text"},
    {AssetKind::Texture, "texture"},     {AssetKind::Atlas, "atlas"},
    {AssetKind::Font, "font"},           {AssetKind::Material, "material"},
    {AssetKind::AudioClip, "audioclip"}, {AssetKind::AnimationClip, "animationclip"},
    {AssetKind::Manifest, "manifest"},   {AssetKind::SkeletonData, "skeletondata"},
};

struct WrapName
{
    WrapMode mode;
    std::string_view word;
};

constexpr WrapName WrapNames[] = {
    {WrapMode::Default, "default"},
    {WrapMode::Once, "once"},
    {WrapMode::Loop, "loop"},
    {WrapMode::PingPong, "pingpong"},
    {WrapMode::ClampForever, "clampforever"},
};
} // namespace

std::string_view WrapModeName(WrapMode mode)
{
    for (const auto& entry : WrapNames)
    {
        if (entry.mode == mode)
            return entry.word;
    }
    // A value outside the table, such as 3 cast to WrapMode, gets this word too and so parses back
    // as Default.
    return "default";
}

std::optional<WrapMode> ParseWrapMode(std::string_view word)
{
    for (const auto& entry : WrapNames)
    {
        if (AsciiEqualsIgnoreCase(entry.word, word))
            return entry.mode;
    }
    return std::nullopt;
}

std::string_view AssetKindName(AssetKind kind)
{
    for (const auto& entry : KindNames)
    {
        if (entry.kind == kind)
            return entry.word;
    }
    return "unknown";
}

std::optional<AssetKind> ParseAssetKind(std::string_view word)
{
    for (const auto& entry : KindNames)
    {
        if (AsciiEqualsIgnoreCase(entry.word, word))
            return entry.kind;
    }
    return std::nullopt;
}

std::string_view TextAsset::text() const
{
    // The view points into bytes, which keep the BOM: EF BB BF 68 69 reads as "hi" while bytes
    // still holds all five.
    std::string_view all(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (all.size() >= 3 && all.substr(0, 3) == "\xEF\xBB\xBF")
        all.remove_prefix(3);
    return all;
}

const AtlasSprite* Atlas::FindSprite(std::string_view spriteName) const
{
    for (const auto& sprite : sprites)
    {
        // The first of several sprites with the same name wins.
        if (sprite.name == spriteName)
            return &sprite;
    }
    return nullptr;
}

const SkeletonAnimationInfo* SkeletonData::FindAnimation(std::string_view animationName) const
{
    for (const auto& animation : animations)
    {
        if (animation.name == animationName)
            return &animation;
    }
    return nullptr;
}

std::string Material::mainTexture() const
{
    // Uses find because operator[] would insert an empty entry and can't be called on a const map.
    const auto found = textures.find("_MainTex");
    return found == textures.end() ? std::string() : found->second;
}
} // namespace zev

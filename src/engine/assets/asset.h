#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zev
{
/// What a pack entry holds; the manifest writes it as the lower-case word of AssetKindName.
enum class AssetKind : uint8_t
{
    Template, ///< an object tree as JSON text, for the template loader
    Text,     ///< text or raw bytes
    Texture,
    Atlas,
    Font,
    Material,
    AudioClip,
    AnimationClip,
    Manifest,     ///< the bundle manifest of the manifest pack
    SkeletonData, ///< a 2D skeleton's animations and the atlases it draws from
};

[[nodiscard]] std::string_view AssetKindName(AssetKind kind);
/// ASCII case is ignored ("Template" and "template" both name AssetKind::Template).
[[nodiscard]] std::optional<AssetKind> ParseAssetKind(std::string_view word);

class ResourcePack;

/// An immutable description loaded from a pack and shared by everyone who loaded it; it lives as
/// long as its last shared_ptr, even after its pack is unloaded.
class Asset
{
public:
    virtual ~Asset() = default;
    [[nodiscard]] virtual AssetKind kind() const = 0;

    std::string name; ///< the short name it is found by (last segment, no extension)
    std::string path; ///< the name as the pack lists it

    /// True once its pack was unloaded together with its assets: holders treat it as missing.
    [[nodiscard]] bool IsUnloaded() const { return unloaded; }

private:
    friend class ResourcePack;
    bool unloaded = false;
};

class Template;

/// A template kept as JSON text (an object, checked when loaded) and as the tree its one parse built, which every
/// record made of the asset shares.
class TemplateAsset final : public Asset
{
public:
    static constexpr AssetKind Kind = AssetKind::Template;
    [[nodiscard]] AssetKind kind() const override { return Kind; }
    std::string json;
    std::shared_ptr<const Template> parsed; ///< null when Template::FromJson refuses the text (it then says why)
};

/// Text and byte assets alike: `bytes` as stored, `text()` as UTF-8 without a leading BOM.
class TextAsset final : public Asset
{
public:
    static constexpr AssetKind Kind = AssetKind::Text;
    [[nodiscard]] AssetKind kind() const override { return Kind; }
    [[nodiscard]] std::string_view text() const;
    std::vector<uint8_t> bytes;
};

/// A texture's size in pixels; no pixels are kept.
class Texture final : public Asset
{
public:
    static constexpr AssetKind Kind = AssetKind::Texture;
    [[nodiscard]] AssetKind kind() const override { return Kind; }
    int32_t width = 0;
    int32_t height = 0;
};

struct AtlasSprite
{
    std::string name;
    int32_t width = 0;
    int32_t height = 0;
};

/// The sprites of an atlas in their stored order; sprite names are matched exactly.
class Atlas final : public Asset
{
public:
    static constexpr AssetKind Kind = AssetKind::Atlas;
    [[nodiscard]] AssetKind kind() const override { return Kind; }
    [[nodiscard]] const AtlasSprite* FindSprite(std::string_view spriteName) const; // null if absent
    std::vector<AtlasSprite> sprites;
};

/// A font is found by its name; nothing else of it is kept.
class Font final : public Asset
{
public:
    static constexpr AssetKind Kind = AssetKind::Font;
    [[nodiscard]] AssetKind kind() const override { return Kind; }
};

/// A material description: its shader, keywords, render queue (-1 is the shader's default) and
/// properties by name.
class Material final : public Asset
{
public:
    static constexpr AssetKind Kind = AssetKind::Material;
    [[nodiscard]] AssetKind kind() const override { return Kind; }
    std::string shader;
    int32_t renderQueue = -1;
    std::vector<std::string> keywords;
    std::map<std::string, float> floats;
    std::map<std::string, std::array<float, 4>> colors; ///< r, g, b, a
    std::map<std::string, std::string> textures;        ///< property → texture name

    /// The "_MainTex" texture's name; empty when it has none.
    [[nodiscard]] std::string mainTexture() const;
    void SetMainTexture(std::string textureName) { textures["_MainTex"] = std::move(textureName); }
};

class AudioClip final : public Asset
{
public:
    static constexpr AssetKind Kind = AssetKind::AudioClip;
    [[nodiscard]] AssetKind kind() const override { return Kind; }
    float length = 0.0f; ///< seconds
};

/// How a clip's state goes on past its length; the values are those the game's data uses.
enum class WrapMode : uint8_t
{
    Default = 0, ///< the animation component's own wrap mode decides
    Once = 1,
    Loop = 2,
    PingPong = 4,
    ClampForever = 8,
};

[[nodiscard]] std::string_view WrapModeName(WrapMode mode);
/// The lower-case word of WrapModeName ("once", "loop", ...), ASCII case ignored.
[[nodiscard]] std::optional<WrapMode> ParseWrapMode(std::string_view word);

/// A named call at a time of a clip, sent to the object's components by exact name.
struct AnimationEvent
{
    float time = 0.0f; ///< seconds from the clip's start
    std::string functionName;
    std::string param; ///< sent as text; empty sends no argument
};

class AnimationClip final : public Asset
{
public:
    static constexpr AssetKind Kind = AssetKind::AnimationClip;
    [[nodiscard]] AssetKind kind() const override { return Kind; }
    float length = 0.0f; ///< seconds
    WrapMode wrapMode = WrapMode::Default;
    std::vector<AnimationEvent> events; ///< in time order
};

struct SkeletonAnimationInfo
{
    std::string name;      ///< matched exactly
    float duration = 0.0f; ///< seconds
};

/// A 2D skeleton as the skeletal player needs it: its animations with their durations, and the
/// names of the atlas assets its attachments come from.
class SkeletonData final : public Asset
{
public:
    static constexpr AssetKind Kind = AssetKind::SkeletonData;
    [[nodiscard]] AssetKind kind() const override { return Kind; }
    [[nodiscard]] const SkeletonAnimationInfo* FindAnimation(std::string_view animationName) const; // null if absent
    std::vector<SkeletonAnimationInfo> animations;
    std::vector<std::string> atlases;
};
} // namespace zev

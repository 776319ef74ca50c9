/*
 * Turns pack payload bytes into typed assets and assets back into payload bytes. DecodeAsset
 * copies text as it is, gives templates to a checking parse that builds an ordered tree, and sends
 * the other kinds through ParseObject and then DecodeDescription, which picks the decoder for the
 * kind. The decoders check a field before reading it and return the first problem they meet as an
 * error. EncodeAsset goes the other way through EncodeDescription and writes the field names the
 * decoders look up, so a field renamed or added on one side must follow on the other.
 */
#include "engine/assets/asset_codec.h"

#include "engine/assets/manifest.h"
#include "engine/assets/pack_error.h"
#include "engine/template.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zev
{
namespace
{
using Json = nlohmann::json;

// Puts the kind's word in front and marks the error Corrupt, so callers supply just the place and
// the cause. A bad sprite width reads: atlas payload: sprite 2: "width" is out of range.
Error PayloadError(AssetKind kind, std::string message)
{
    return MakeError(std::string(AssetKindName(kind)) + " payload: " + std::move(message),
                     static_cast<int32_t>(PackErrorCode::Corrupt));
}

/// Builds the tree of a JSON text in the order written, as the library's own parse does (a key written twice
/// keeps its first place and its last value), but fills each object once its members are all read: the
/// library's ordered objects copy every member built so far, deeply, each time they grow.
class OrderedJsonBuilder : public nlohmann::json_sax<nlohmann::ordered_json>
{
public:
    using Json = nlohmann::ordered_json;

    // Keeps a reference, so root must outlive the builder. It is assigned when the outermost value
    // ends; a parse that stops earlier leaves it as it was.
    explicit OrderedJsonBuilder(Json& root) : root(root) {}

    bool null() override { return Put(Json(nullptr)); }
    bool boolean(bool value) override { return Put(Json(value)); }
    bool number_integer(number_integer_t value) override { return Put(Json(value)); }
    bool number_unsigned(number_unsigned_t value) override { return Put(Json(value)); }
    bool number_float(number_float_t value, const string_t&) override { return Put(Json(value)); }
    // The parser lets its string buffer be moved from, here and in key, so long texts aren't
    // copied.
    bool string(string_t& value) override { return Put(Json(std::move(value))); }
    bool binary(binary_t& value) override { return Put(Json::binary(std::move(value))); }
    bool start_object(std::size_t) override
    {
        frames.emplace_back();
        return true;
    }
    bool key(string_t& name) override
    {
        frames.back().keys.push_back(std::move(name));
        return true;
    }
    // Pairs keys[i] with values[i]. key adds one name, and the value after it, scalar or finished
    // container, adds one entry through Put, so both vectors are equally long here.
    // {"a":1,"b":2,"a":3} arrives as keys a, b, a and values 1, 2, 3; the last write replaces the
    // 1 in place, giving a:3, b:2.
    bool end_object() override
    {
        // The frame leaves the stack before Put runs, so that the finished object goes to its
        // parent, or to root, and not into its own frame.
        Frame frame = std::move(frames.back());
        frames.pop_back();
        Json object(Json::value_t::object);
        auto& members = object.get_ref<Json::object_t&>();
        // Makes room for every key up front, so the vector behind the ordered object doesn't grow
        // during the loop. Repeated keys just leave some of it unused.
        members.reserve(frame.keys.size());
        for (size_t i = 0; i < frame.keys.size(); ++i)
            members[frame.keys[i]] = std::move(frame.values[i]);
        return Put(std::move(object));
    }
    bool start_array(std::size_t) override
    {
        frames.emplace_back();
        return true;
    }
    bool end_array() override
    {
        Frame frame = std::move(frames.back());
        frames.pop_back();
        Json array(Json::value_t::array);
        array.get_ref<Json::array_t&>() = std::move(frame.values);
        return Put(std::move(array));
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    struct Frame
    {
        std::vector<std::string> keys; // an array's stays empty
        std::vector<Json> values;
    };

    // Takes each finished value: it joins the innermost open container, or becomes the root when
    // none is open. For {"a":[1,2]}, 1 and 2 go to the array's frame, the array to the object's
    // frame, and the object to root.
    bool Put(Json value)
    {
        if (frames.empty())
            root = std::move(value);
        else
            frames.back().values.push_back(std::move(value));
        return true;
    }

    Json& root;
    std::vector<Frame> frames;
};

/// Checks a template as it is parsed: one object at the root, nesting bounded. The tree is built in the same pass
/// (in the order written, as the template reader reads it), so the text is parsed once.
class TemplateChecker final : public OrderedJsonBuilder
{
public:
    using OrderedJsonBuilder::OrderedJsonBuilder;

    // In the scalar handlers Value runs first, and && skips the base when it refuses. Returning
    // false stops the parser at once without a call to parse_error, so failure keeps the first
    // cause.
    bool null() override { return Value() && OrderedJsonBuilder::null(); }
    bool boolean(bool value) override { return Value() && OrderedJsonBuilder::boolean(value); }
    bool number_integer(number_integer_t value) override
    {
        return Value() && OrderedJsonBuilder::number_integer(value);
    }
    bool number_unsigned(number_unsigned_t value) override
    {
        return Value() && OrderedJsonBuilder::number_unsigned(value);
    }
    bool number_float(number_float_t value, const string_t& text) override
    {
        return Value() && OrderedJsonBuilder::number_float(value, text);
    }
    bool string(string_t& value) override { return Value() && OrderedJsonBuilder::string(value); }
    bool binary(binary_t& value) override { return Value() && OrderedJsonBuilder::binary(value); }
    bool start_object(std::size_t size) override { return Open(true) && OrderedJsonBuilder::start_object(size); }
    bool end_object() override { return Close() && OrderedJsonBuilder::end_object(); }
    bool start_array(std::size_t size) override { return Open(false) && OrderedJsonBuilder::start_array(size); }
    bool end_array() override { return Close() && OrderedJsonBuilder::end_array(); }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) override
    {
        // Malformed text, an early end and anything but whitespace after the root object all end
        // up here.
        failure = "not valid JSON (at byte " + std::to_string(position) + ")";
        return false;
    }

    // Empty means accepted. DecodeTemplate looks at this and not at what sax_parse returns, so a
    // handler that returns false must also set it.
    std::string failure;

private:
    // A scalar is allowed only inside a container. depth is still 0 when the root turns out to be
    // a bare 5 or "text", which is refused here.
    bool Value()
    {
        if (depth == 0)
        {
            failure = "the root is not a JSON object";
            return false;
        }
        return true;
    }
    // Counts the container before its contents are read, so deep input is stopped on the way down,
    // before a frame is pushed for it. The root object has depth 1; depth MaxTemplateDepth passes
    // and the next level fails. Arrays count like objects.
    bool Open(bool isObject)
    {
        if (depth == 0 && !isObject)
        {
            failure = "the root is not a JSON object";
            return false;
        }
        if (++depth > MaxTemplateDepth)
        {
            failure = "nested deeper than " + std::to_string(MaxTemplateDepth);
            return false;
        }
        return true;
    }
    // Takes back Open's count. The parser reports an end only for a container it reported as
    // started, so depth can't fall below zero.
    bool Close()
    {
        --depth;
        return true;
    }

    int32_t depth = 0;
};

// The last two arguments of parse mean no callback and no exceptions: malformed text gives a
// discarded value, tested first. Json is the sorted type here, unlike the ordered one of the
// template classes, so the written order of keys is lost and a repeated key keeps its last value.
Result<Json> ParseObject(AssetKind kind, std::span<const uint8_t> payload)
{
    Json root = Json::parse(payload.begin(), payload.end(), nullptr, false);
    if (root.is_discarded())
        return PayloadError(kind, "not valid JSON");
    if (!root.is_object())
        return PayloadError(kind, "the root is not a JSON object");
    return root;
}

// Reads a required integer that isn't negative. 64 and 0 are taken; 64.0 and "64" are refused as
// not integers, -1 and 2147483648 as out of range. where names the array element in the message
// and stays empty for fields of the root.
Result<int32_t> SizeField(AssetKind kind, const Json& object, const char* field, std::string_view where = {})
{
    const auto found = object.find(field);
    const std::string label = std::string(where) + "\"" + field + "\"";
    if (found == object.end() || !found->is_number_integer())
        return PayloadError(kind, label + " is missing or not an integer");
    // Read as 64 bits, so that the range test sees the value before it is narrowed. An unsigned
    // number above the int64_t maximum turns negative in this conversion and is refused too.
    const int64_t value = found->get<int64_t>();
    if (value < 0 || value > std::numeric_limits<int32_t>::max())
        return PayloadError(kind, label + " is out of range");
    return static_cast<int32_t>(value);
}

// A JSON number as a float; a value a float can't hold is refused, not converted.
std::optional<float> FloatValue(const Json& value)
{
    if (!value.is_number())
        return std::nullopt;
    // Tested as a double, because converting a double beyond float's range is undefined behaviour.
    // 1e39 is refused, while 0.1 passes and is rounded to a float. Integers are accepted as well.
    const double number = value.get<double>();
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max())
        return std::nullopt;
    return static_cast<float>(number);
}

// Unlike FloatValue, this refuses negative numbers and tells a missing field from one out of
// range. A length of 0 is accepted.
Result<float> LengthField(AssetKind kind, const Json& object)
{
    const auto found = object.find("length");
    if (found == object.end() || !found->is_number())
        return PayloadError(kind, "\"length\" is missing or not a number");
    const double value = found->get<double>();
    if (!std::isfinite(value) || value < 0.0 || value > std::numeric_limits<float>::max())
        return PayloadError(kind, "\"length\" is out of range");
    return static_cast<float>(value);
}

// Fits clip types described by a length alone. Clip must have a static Kind, used for the
// messages, and a float member length.
template <class Clip> Result<std::shared_ptr<Asset>> DecodeClip(const Json& root)
{
    auto length = LengthField(Clip::Kind, root);
    if (!length)
        return length.error();
    auto clip = std::make_shared<Clip>();
    clip->length = *length;
    return std::shared_ptr<Asset>(std::move(clip));
}

// Wrap mode and events are optional: a clip without them plays once and calls nothing.
Result<std::shared_ptr<Asset>> DecodeAnimationClip(const Json& root)
{
    constexpr AssetKind kind = AssetKind::AnimationClip;
    auto length = LengthField(kind, root);
    if (!length)
        return length.error();
    auto clip = std::make_shared<AnimationClip>();
    clip->length = *length;
    if (const auto wrap = root.find("wrapMode"); wrap != root.end())
    {
        // A wrapMode that isn't a text gives nullopt just as an unknown word does, so both get the
        // same message. "Loop" is accepted, since ParseWrapMode ignores case.
        const auto mode = wrap->is_string() ? ParseWrapMode(wrap->get<std::string>()) : std::nullopt;
        if (!mode)
            return PayloadError(kind, "\"wrapMode\" is not one of default, once, loop, pingpong, clampforever");
        clip->wrapMode = *mode;
    }
    if (const auto events = root.find("events"); events != root.end())
    {
        if (!events->is_array())
            return PayloadError(kind, "\"events\" is not an array");
        for (size_t i = 0; i < events->size(); ++i)
        {
            const Json& event = (*events)[i];
            // i counts from 0 in the stored order, before the sort below, so the message points to
            // the entry as written.
            const std::string where = "event " + std::to_string(i) + ": ";
            if (!event.is_object())
                return PayloadError(kind, where + "not an object");
            const auto time = event.find("time");
            const auto at = time == event.end() ? std::nullopt : FloatValue(*time);
            if (!at || *at < 0.0f)
                return PayloadError(kind, where + "\"time\" is missing or out of range");
            const auto function = event.find("function");
            // The order of the tests matters: end() must not be dereferenced, and get<std::string>
            // throws on a value of another type. The other decoders test their fields in the same
            // order.
            if (function == event.end() || !function->is_string() || function->get<std::string>().empty())
                return PayloadError(kind, where + "\"function\" is missing or not a text");
            AnimationEvent out{*at, function->get<std::string>(), {}};
            if (const auto param = event.find("param"); param != event.end())
            {
                if (!param->is_string())
                    return PayloadError(kind, where + "\"param\" is not a text");
                out.param = param->get<std::string>();
            }
            clip->events.push_back(std::move(out));
        }
        // Gives events the time order that AnimationClip promises, whatever order the payload has.
        // Events at equal times keep their stored order: A at 0.5, B at 0.2, C at 0.5 become B, A,
        // C. FloatValue has let only finite times through, so the comparison is a valid ordering.
        std::stable_sort(clip->events.begin(), clip->events.end(),
                         [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    }
    return std::shared_ptr<Asset>(std::move(clip));
}

// Malformed text, a root that isn't an object and nesting that is too deep refuse the payload. A
// text that passes these checks but is longer than MaxJsonBytes, or is turned down by
// Template::FromParsed, still yields an asset, with parsed left null.
Result<std::shared_ptr<Asset>> DecodeTemplate(std::span<const uint8_t> payload)
{
    nlohmann::ordered_json root;
    TemplateChecker checker(root);
    // The final true is strict mode: the text must end after the root object. Without it, trailing
    // content would go unnoticed.
    nlohmann::ordered_json::sax_parse(payload.begin(), payload.end(), &checker, nlohmann::detail::input_format_t::json,
                                      true);
    if (!checker.failure.empty())
        return PayloadError(AssetKind::Template, checker.failure);
    auto asset = std::make_shared<TemplateAsset>();
    // The text is kept byte for byte, with its spacing and key order, and EncodeAsset writes it
    // back from here.
    asset->json.assign(payload.begin(), payload.end());
    // A refusal of the reader's is said where a record is made of the asset, naming the asset, as before.
    if (payload.size() <= Template::MaxJsonBytes)
        if (auto parsed = Template::FromParsed(root); parsed)
            asset->parsed = std::move(parsed).value();
    return std::shared_ptr<Asset>(std::move(asset));
}

// The sprites array must be present but may be empty. Names are checked for type only, so empty
// and repeated ones are kept. The first bad sprite refuses the whole atlas, so no partial list
// gets out.
Result<std::shared_ptr<Asset>> DecodeAtlas(const Json& root)
{
    constexpr AssetKind kind = AssetKind::Atlas;
    const auto sprites = root.find("sprites");
    if (sprites == root.end() || !sprites->is_array())
        return PayloadError(kind, "\"sprites\" is missing or not an array");
    auto atlas = std::make_shared<Atlas>();
    atlas->sprites.reserve(sprites->size());
    for (size_t i = 0; i < sprites->size(); ++i)
    {
        const Json& sprite = (*sprites)[i];
        const std::string where = "sprite " + std::to_string(i) + ": ";
        if (!sprite.is_object())
            return PayloadError(kind, where + "not an object");
        const auto name = sprite.find("name");
        if (name == sprite.end() || !name->is_string())
            return PayloadError(kind, where + "\"name\" is missing or not a string");
        auto width = SizeField(kind, sprite, "width", where);
        if (!width)
            return width.error();
        auto height = SizeField(kind, sprite, "height", where);
        if (!height)
            return height.error();
        atlas->sprites.push_back({name->get<std::string>(), *width, *height});
    }
    return std::shared_ptr<Asset>(std::move(atlas));
}

// The animations array is required, though it may be empty; atlases is optional and stays an empty
// list when absent. A duration of 0 is accepted, an empty animation name is not.
Result<std::shared_ptr<Asset>> DecodeSkeleton(const Json& root)
{
    constexpr AssetKind kind = AssetKind::SkeletonData;
    const auto animations = root.find("animations");
    if (animations == root.end() || !animations->is_array())
        return PayloadError(kind, "\"animations\" is missing or not an array");
    auto skeleton = std::make_shared<SkeletonData>();
    for (size_t i = 0; i < animations->size(); ++i)
    {
        const Json& animation = (*animations)[i];
        const std::string where = "animation " + std::to_string(i) + ": ";
        if (!animation.is_object())
            return PayloadError(kind, where + "not an object");
        const auto name = animation.find("name");
        if (name == animation.end() || !name->is_string() || name->get<std::string>().empty())
            return PayloadError(kind, where + "\"name\" is missing, empty or not a string");
        const auto duration = animation.find("duration");
        const std::optional<float> seconds = duration == animation.end() ? std::nullopt : FloatValue(*duration);
        if (!seconds || *seconds < 0.0f)
            return PayloadError(kind, where + "\"duration\" is missing or not a number of seconds");
        skeleton->animations.push_back({name->get<std::string>(), *seconds});
    }
    if (const auto atlases = root.find("atlases"); atlases != root.end())
    {
        if (!atlases->is_array())
            return PayloadError(kind, "\"atlases\" is not an array");
        for (const Json& atlas : *atlases)
        {
            if (!atlas.is_string())
                return PayloadError(kind, "an atlas name is not a string");
            // The name is only recorded; decoding doesn't check that such an atlas exists.
            skeleton->atlases.push_back(atlas.get<std::string>());
        }
    }
    return std::shared_ptr<Asset>(std::move(skeleton));
}

// Each field is optional, so {} decodes to Material's defaults: no shader, renderQueue -1 and
// empty collections. A field that is present with the wrong type refuses the whole material, and a
// JSON null counts as present.
Result<std::shared_ptr<Asset>> DecodeMaterial(const Json& root)
{
    constexpr AssetKind kind = AssetKind::Material;
    auto material = std::make_shared<Material>();
    if (const auto shader = root.find("shader"); shader != root.end())
    {
        if (!shader->is_string())
            return PayloadError(kind, "\"shader\" is not a string");
        material->shader = shader->get<std::string>();
    }
    if (const auto queue = root.find("renderQueue"); queue != root.end())
    {
        if (!queue->is_number_integer() || queue->get<int64_t>() < -1 ||
            queue->get<int64_t>() > std::numeric_limits<int32_t>::max())
            return PayloadError(kind, "\"renderQueue\" is not an integer from -1 up");
        material->renderQueue = static_cast<int32_t>(queue->get<int64_t>());
    }
    if (const auto keywords = root.find("keywords"); keywords != root.end())
    {
        if (!keywords->is_array())
            return PayloadError(kind, "\"keywords\" is not an array");
        for (const auto& keyword : *keywords)
        {
            if (!keyword.is_string())
                return PayloadError(kind, "a keyword is not a string");
            material->keywords.push_back(keyword.get<std::string>());
        }
    }
    if (const auto floats = root.find("floats"); floats != root.end())
    {
        if (!floats->is_object())
            return PayloadError(kind, "\"floats\" is not an object");
        for (const auto& [property, value] : floats->items())
        {
            const auto number = FloatValue(value);
            if (!number)
                return PayloadError(kind, "float \"" + property + "\" is not a float");
            material->floats[property] = *number;
        }
    }
    if (const auto colors = root.find("colors"); colors != root.end())
    {
        if (!colors->is_object())
            return PayloadError(kind, "\"colors\" is not an object");
        for (const auto& [property, value] : colors->items())
        {
            // Checked before the loop so that value[i] stays in range. Three numbers, a colour
            // without alpha, are refused rather than filled up.
            if (!value.is_array() || value.size() != 4)
                return PayloadError(kind, "colour \"" + property + "\" is not four numbers");
            std::array<float, 4> rgba{};
            for (size_t i = 0; i < 4; ++i)
            {
                // Components aren't held to the range 0 to 1; 2.5 passes.
                const auto number = FloatValue(value[i]);
                if (!number)
                    return PayloadError(kind, "colour \"" + property + "\" is not four numbers");
                rgba[i] = *number;
            }
            material->colors[property] = rgba;
        }
    }
    if (const auto textures = root.find("textures"); textures != root.end())
    {
        if (!textures->is_object())
            return PayloadError(kind, "\"textures\" is not an object");
        for (const auto& [property, value] : textures->items())
        {
            if (!value.is_string())
                return PayloadError(kind, "texture \"" + property + "\" is not a string");
            material->textures[property] = value.get<std::string>();
        }
    }
    return std::shared_ptr<Asset>(std::move(material));
}

// Checks the shape of the list and leaves the rest to Manifest::Create, which can still refuse it.
// A bundle without dependencies gets an empty list.
Result<std::shared_ptr<Asset>> DecodeManifest(const Json& root)
{
    constexpr AssetKind kind = AssetKind::Manifest;
    const auto bundles = root.find("bundles");
    if (bundles == root.end() || !bundles->is_array())
        return PayloadError(kind, "\"bundles\" is missing or not an array");
    std::vector<ManifestBundle> list;
    list.reserve(bundles->size());
    for (size_t i = 0; i < bundles->size(); ++i)
    {
        const Json& bundle = (*bundles)[i];
        const std::string where = "bundle " + std::to_string(i) + ": ";
        if (!bundle.is_object())
            return PayloadError(kind, where + "not an object");
        const auto name = bundle.find("name");
        if (name == bundle.end() || !name->is_string())
            return PayloadError(kind, where + "\"name\" is missing or not a string");
        ManifestBundle entry{name->get<std::string>(), {}};
        if (const auto dependencies = bundle.find("dependencies"); dependencies != bundle.end())
        {
            if (!dependencies->is_array())
                return PayloadError(kind, where + "\"dependencies\" is not an array");
            for (const auto& dependency : *dependencies)
            {
                if (!dependency.is_string())
                    return PayloadError(kind, where + "a dependency is not a string");
                entry.dependencies.push_back(dependency.get<std::string>());
            }
        }
        list.push_back(std::move(entry));
    }
    auto manifest = Manifest::Create(std::move(list));
    // This error is passed on as it stands, without the prefix that PayloadError adds.
    if (!manifest)
        return manifest.error();
    return std::shared_ptr<Asset>(std::move(*manifest));
}

// Expects root to be an object, which ParseObject has ensured. A new kind needs a case here and in
// EncodeDescription; neither switch has a default, so a compiler that warns about unhandled
// enumerators points to both.
Result<std::shared_ptr<Asset>> DecodeDescription(AssetKind kind, const Json& root)
{
    switch (kind)
    {
    case AssetKind::Texture:
    {
        auto width = SizeField(kind, root, "width");
        if (!width)
            return width.error();
        auto height = SizeField(kind, root, "height");
        if (!height)
            return height.error();
        auto texture = std::make_shared<Texture>();
        texture->width = *width;
        texture->height = *height;
        return std::shared_ptr<Asset>(std::move(texture));
    }
    case AssetKind::Atlas:
        return DecodeAtlas(root);
    case AssetKind::Font:
        // Nothing is read from root, yet the payload must still be a JSON object, such as {}, to
        // get this far.
        return std::shared_ptr<Asset>(std::make_shared<Font>());
    case AssetKind::Material:
        return DecodeMaterial(root);
    case AssetKind::AudioClip:
        return DecodeClip<AudioClip>(root);
    case AssetKind::AnimationClip:
        return DecodeAnimationClip(root);
    case AssetKind::Manifest:
        return DecodeManifest(root);
    case AssetKind::SkeletonData:
        return DecodeSkeleton(root);
    // DecodeAsset handles these two kinds before it parses a description, so they end in the error
    // below if passed here directly.
    case AssetKind::Template:
    case AssetKind::Text:
        break;
    }
    return PayloadError(kind, "not a description kind");
}

// The casts rely on kind() telling the real class. The library turns a braced list of pairs that
// each start with a string into an object: a 64 by 32 texture becomes {"height":32,"width":64},
// with the keys sorted because Json keeps them in a std::map.
Json EncodeDescription(const Asset& asset)
{
    switch (asset.kind())
    {
    case AssetKind::Texture:
    {
        const auto& texture = static_cast<const Texture&>(asset);
        return {{"width", texture.width}, {"height", texture.height}};
    }
    case AssetKind::Atlas:
    {
        // Starts as an explicit array so that an atlas without sprites writes []. A default Json
        // would be written as null, which DecodeAtlas refuses. The bundle and animation lists
        // below start this way for the same reason.
        Json sprites = Json::array();
        for (const auto& sprite : static_cast<const Atlas&>(asset).sprites)
            sprites.push_back({{"name", sprite.name}, {"width", sprite.width}, {"height", sprite.height}});
        return {{"sprites", std::move(sprites)}};
    }
    case AssetKind::Font:
        return Json::object();
    case AssetKind::Material:
    {
        const auto& material = static_cast<const Material&>(asset);
        // Starts as an object so that a material without colours writes {} and not null, which
        // DecodeMaterial would refuse.
        Json colors = Json::object();
        for (const auto& [property, rgba] : material.colors)
            colors[property] = {rgba[0], rgba[1], rgba[2], rgba[3]};
        return {{"shader", material.shader}, {"renderQueue", material.renderQueue}, {"keywords", material.keywords},
                {"floats", material.floats}, {"colors", std::move(colors)},         {"textures", material.textures}};
    }
    case AssetKind::AudioClip:
        // A finite float widens to a double exactly, so reading it back gives the same float,
        // though the text may look odd: 0.1f is written as 0.10000000149011612.
        return {{"length", static_cast<const AudioClip&>(asset).length}};
    case AssetKind::AnimationClip:
    {
        const auto& clip = static_cast<const AnimationClip&>(asset);
        Json out = {{"length", clip.length}};
        // Default is left out because a missing wrapMode decodes to it. The empty event list and
        // the empty param below are left out on the same ground.
        if (clip.wrapMode != WrapMode::Default)
            out["wrapMode"] = WrapModeName(clip.wrapMode);
        if (!clip.events.empty())
        {
            Json events = Json::array();
            for (const auto& event : clip.events)
            {
                Json e = {{"time", event.time}, {"function", event.functionName}};
                if (!event.param.empty())
                    e["param"] = event.param;
                events.push_back(std::move(e));
            }
            out["events"] = std::move(events);
        }
        return out;
    }
    case AssetKind::Manifest:
    {
        Json bundles = Json::array();
        for (const auto& bundle : static_cast<const Manifest&>(asset).bundles())
            bundles.push_back({{"name", bundle.name}, {"dependencies", bundle.dependencies}});
        return {{"bundles", std::move(bundles)}};
    }
    case AssetKind::SkeletonData:
    {
        const auto& skeleton = static_cast<const SkeletonData&>(asset);
        Json animations = Json::array();
        for (const auto& animation : skeleton.animations)
            animations.push_back({{"name", animation.name}, {"duration", animation.duration}});
        return {{"animations", std::move(animations)}, {"atlases", skeleton.atlases}};
    }
    case AssetKind::Template:
    case AssetKind::Text:
        break;
    }
    return Json::object();
}
} // namespace

// Text takes any bytes, even none, and isn't checked for UTF-8. Template branches off before
// ParseObject because its tree needs the written key order, which the sorted Json drops. The
// function is given neither a name nor a path, so it can't fill those in from its arguments.
Result<std::shared_ptr<Asset>> DecodeAsset(AssetKind kind, std::span<const uint8_t> payload)
{
    if (kind == AssetKind::Text)
    {
        auto text = std::make_shared<TextAsset>();
        text->bytes.assign(payload.begin(), payload.end());
        return std::shared_ptr<Asset>(std::move(text));
    }
    if (kind == AssetKind::Template)
        return DecodeTemplate(payload);
    auto root = ParseObject(kind, payload);
    if (!root)
        return root.error();
    try
    {
        return DecodeDescription(kind, *root);
    }
    catch (const nlohmann::json::exception& e)
    {
        // Every field is type-checked before it is read; this only guards against a missed case.
        return PayloadError(kind, e.what());
    }
}

// Text and Template return their stored bytes, a BOM included. The other kinds are written anew
// from their fields, so spacing, key order and unknown fields of the payload they came from aren't
// kept.
std::vector<uint8_t> EncodeAsset(const Asset& asset)
{
    if (asset.kind() == AssetKind::Text)
        return static_cast<const TextAsset&>(asset).bytes;
    if (asset.kind() == AssetKind::Template)
    {
        const auto& json = static_cast<const TemplateAsset&>(asset).json;
        return {json.begin(), json.end()};
    }
    // The -1 asks for compact output on one line, and false leaves non-ASCII characters unescaped.
    // With replace, invalid UTF-8 in a name is written as U+FFFD; the default handler would throw
    // out of this function instead.
    const std::string text = EncodeDescription(asset).dump(-1, ' ', false, Json::error_handler_t::replace);
    return {text.begin(), text.end()};
}
} // namespace zev

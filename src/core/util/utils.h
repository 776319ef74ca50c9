#pragma once

#include "core/list.h"
#include "core/text.h"
#include "engine/base/result.h"
#include "engine/base/vector.h"
#include "engine/platform/fs.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zev::LocalUtils
{
/// The shared data, text and digest helpers. Parsing never depends on the process locale.
class Utils final
{
public:
    static constexpr float EPS = 0.001f;

    [[nodiscard]] static bool Equals(float a, float b, float eps);
    /// Every component differs by less than eps.
    [[nodiscard]] static bool Equals(Vector2 a, Vector2 b, float eps);
    [[nodiscard]] static bool Equals(const Vector3& a, const Vector3& b, float eps);
    /// True for the same array (two missing ones included); false when one is missing or the
    /// lengths differ; otherwise byte by byte.
    [[nodiscard]] static bool Equals(const std::vector<uint8_t>* a, const std::vector<uint8_t>* b);
    [[nodiscard]] static bool IsZero(float a, float eps);
    /// Missing and empty are equal; otherwise an exact, case-sensitive comparison.
    [[nodiscard]] static bool IsStrEqual(const Text& str1, const Text& str2);

    /// A decimal 32-bit integer with optional sign and surrounding white space, else defaultVal.
    [[nodiscard]] static int32_t TryParse(const Text& s, int32_t defaultVal);
    /// A decimal number (sign, point, exponent, thousands commas in the whole part), else defaultVal.
    [[nodiscard]] static float TryParse(const Text& s, float defaultVal);

    /// The enumerator whose name equals value exactly, or the one whose number value spells.
    template <class T>
    [[nodiscard]] static Result<T> ParseEnum(const Text& value, std::span<const std::pair<std::string_view, T>> names);

    template <class Dict, class K, class V> [[nodiscard]] static V TryGet(const Dict& dict, const K& key, V def);

    [[nodiscard]] static std::vector<uint8_t> Concat(std::span<const uint8_t> a, std::span<const uint8_t> b);
    template <class T> static void Swap(T& my, T& other);
    /// Null for a null list; otherwise a new list of func applied to each element in order.
    template <class OutT, class InT, class F> [[nodiscard]] static List<OutT> Map(const List<InT>& inList, F&& func);

    [[nodiscard]] static Vector2 ToVec2(const Vector3& vec3) { return {vec3.x, vec3.z}; }
    [[nodiscard]] static Vector3 ToVec3(Vector2 vec2) { return {vec2.x, 0, vec2.y}; }
    static const Vector3 Infinity;
    /// v keeps its length and takes newDir's direction (newDir of unit length).
    static void ChangeDir(Vector3& v, const Vector3& newDir);

    [[nodiscard]] static std::string ToJson(const nlohmann::json& obj);
    [[nodiscard]] static Result<nlohmann::json> FromJson(std::string_view json);
    /// Creates the file or replaces its whole content (UTF-8, no byte-order mark).
    [[nodiscard]] static Result<void> SaveText(const Text& text, const std::filesystem::path& fileName);
    /// Null when the file does not exist; a byte-order mark is dropped.
    [[nodiscard]] static Text LoadText(const std::filesystem::path& fileName);
    /// Writes nothing when the JSON text is empty.
    [[nodiscard]] static Result<void> WriteJson(const nlohmann::json& jsonObj, const std::filesystem::path& fileName);
    /// A missing file is a failure, as is text that is not JSON.
    [[nodiscard]] static Result<nlohmann::json> LoadJson(const std::filesystem::path& fileName);
    /// Each file directly in the folder, from the last of the sorted listing to the first.
    static void ForeachFile(const std::filesystem::path& fileDir,
                            const std::function<void(const Fs::Entry&)>& eachFile);

    /// The MD5 digest of the UTF-8 bytes as 32 lower-case hexadecimal digits.
    [[nodiscard]] static std::string Md5(const Text& strToEncrypt);

    /// A value mask that exchanges two bytes of the little-endian form; it undoes itself.
    [[nodiscard]] static int32_t Encode(int32_t x);
    [[nodiscard]] static float Encode(float x);
    [[nodiscard]] static Vector3 Encode(const Vector3& x);
    [[nodiscard]] static int32_t Decode(int32_t x) { return Encode(x); }
    [[nodiscard]] static float Decode(float x) { return Encode(x); }
    [[nodiscard]] static Vector3 Decode(const Vector3& x) { return Encode(x); }

    /// Logs "assert failed " + msg (or "assert failed.") when condition is false.
    static void Assert(bool condition, const Text& msg);
    /// This platform runs no processes: always null.
    [[nodiscard]] static Text RunProcessSync(const Text& cmd, const Text& arguments);
    [[nodiscard]] static Text RunProcessSyncWithResult(const Text& cmd, const Text& arguments);
};

template <class T> Result<T> Utils::ParseEnum(const Text& value, std::span<const std::pair<std::string_view, T>> names)
{
    for (const auto& [name, enumerator] : names)
        if (value == name)
            return enumerator;
    const int32_t number = TryParse(value, INT32_MIN);
    if (number != INT32_MIN || TryParse(value, 0) == INT32_MIN)
        return static_cast<T>(number);
    return MakeError("\"" + value.str() + "\" names no enumerator");
}

template <class Dict, class K, class V> V Utils::TryGet(const Dict& dict, const K& key, V def)
{
    const auto it = dict.find(key);
    return it == dict.end() ? def : V(it->second);
}

template <class T> void Utils::Swap(T& my, T& other)
{
    using std::swap;
    swap(my, other);
}

template <class OutT, class InT, class F> List<OutT> Utils::Map(const List<InT>& inList, F&& func)
{
    if (inList.IsNull())
        return {};
    auto out = List<OutT>::New();
    out->reserve(inList.Count());
    for (const auto& item : inList)
        out.Add(func(item));
    return out;
}
} // namespace zev::LocalUtils

/*
 * Implements the general helpers behind Utils: tolerant comparison, locale-independent number
 * parsing, JSON and text files, a reversible byte-swap mask and assertion logging. Both parsers
 * trim the text, check its form by hand and leave the conversion to std::from_chars, which must
 * consume everything or the caller's default is returned. The file functions build on each other:
 * LoadJson reads the text and passes it to FromJson, and WriteJson serialises through ToJson.
 * Failures come back as a Result, a null Text or the default value, depending on the function.
 * Nothing here keeps mutable state between calls.
 */
#include "core/utils/utils.h"

#include "core/crypto/md5.h"
#include "engine/base/log.h"

#include <nlohmann/json.hpp>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

namespace zev::LocalUtils
{
namespace
{
// 64 MiB, or 67,108,864 bytes. LoadJson refuses only files above this, so one of exactly this size
// is still read.
constexpr uint64_t MaxJsonBytes = 64u << 20;

// A fixed ASCII set instead of std::isspace, whose answer depends on the locale and which is
// undefined for negative char values.
bool IsWhite(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Returns a view into the caller's buffer, so the result is valid only as long as that buffer is.
std::string_view Trim(std::string_view s)
{
    while (!s.empty() && IsWhite(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsWhite(s.back()))
        s.remove_suffix(1);
    return s;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Sign, whole part with thousands commas, optional point and fraction, optional exponent; the
// commas are dropped so from_chars (locale-free) sees a plain number.
std::optional<std::string> CleanFloat(std::string_view s)
{
    std::string out;
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
    {
        // Only a minus is copied, because from_chars does not accept a leading plus.
        if (s[i] == '-')
            out.push_back('-');
        ++i;
    }
    bool digits = false;
    // A comma counts only after a digit and is then dropped, so "1,000" becomes "1000" while ",5"
    // stops here at once. The grouping is not checked: "1,2" reads as 12.
    for (; i < s.size() && (IsDigit(s[i]) || (s[i] == ',' && digits)); ++i)
        if (s[i] != ',')
        {
            out.push_back(s[i]);
            digits = true;
        }
    if (i < s.size() && s[i] == '.')
    {
        out.push_back('.');
        for (++i; i < s.size() && IsDigit(s[i]); ++i)
        {
            out.push_back(s[i]);
            digits = true;
        }
    }
    // Rejects input without a digit in the whole part or the fraction, such as "", ".", "abc",
    // "inf" and "nan". ".5" passes because of its fraction.
    if (!digits)
        return std::nullopt;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E'))
    {
        out.push_back('e');
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            out.push_back(s[i++]);
        const size_t start = i;
        for (; i < s.size() && IsDigit(s[i]); ++i)
            out.push_back(s[i]);
        // An exponent needs at least one digit, so "1e" and "1e+" are refused.
        if (i == start)
            return std::nullopt;
    }
    // Anything left over makes the whole text invalid, for example the x in "2,5x" or the second
    // point in "1.2.3".
    if (i != s.size())
        return std::nullopt;
    return out;
}

// Exchanges bytes a and b of a 4-byte value, counted from the lowest. Applying the same swap twice
// restores the value, so the mask can be undone without a key.
template <class T>
T SwapBytes(T x, int a, int b)
{
    static_assert(sizeof(T) == 4);
    auto bits = std::bit_cast<uint32_t>(x);
    const uint32_t ba = (bits >> (8 * a)) & 0xFF;
    const uint32_t bb = (bits >> (8 * b)) & 0xFF;
    // Both bytes are cleared first, because the OR below can only set bits. With bytes 0 and 2,
    // 0x01020304 becomes 0x01000300 here and 0x01040302 at the end.
    bits &= ~((0xFFu << (8 * a)) | (0xFFu << (8 * b)));
    bits |= (ba << (8 * b)) | (bb << (8 * a));
    return std::bit_cast<T>(bits);
}
} // namespace

// The largest finite float, not the IEEE infinity, so std::isinf is false for it.
const Vector3 Utils::Infinity{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                              std::numeric_limits<float>::max()};

// The comparison is strict: an eps of 0 makes even identical values unequal, and NaN never equals
// anything.
bool Utils::Equals(float a, float b, float eps)
{
    return std::fabs(a - b) < eps;
}

bool Utils::Equals(Vector2 a, Vector2 b, float eps)
{
    return Equals(a.x, b.x, eps) && Equals(a.y, b.y, eps);
}

bool Utils::Equals(const Vector3& a, const Vector3& b, float eps)
{
    return Equals(a.x, b.x, eps) && Equals(a.y, b.y, eps) && Equals(a.z, b.z, eps);
}

bool Utils::Equals(const std::vector<uint8_t>* a, const std::vector<uint8_t>* b)
{
    // Covers the same array passed twice and also two nulls, so the next check has to reject only
    // a single null.
    if (a == b)
        return true;
    if (a == nullptr || b == nullptr || a->size() != b->size())
        return false;
    return *a == *b;
}

bool Utils::IsZero(float a, float eps)
{
    return std::fabs(a) < eps;
}

bool Utils::IsStrEqual(const Text& str1, const Text& str2)
{
    // Null and empty are interchangeable here. Past this point a null can only face non-empty
    // text, which is unequal.
    if (str1.IsNullOrEmpty() && str2.IsNullOrEmpty())
        return true;
    return !str1.IsNull() && !str2.IsNull() && str1.str() == str2.str();
}

int32_t Utils::TryParse(const Text& s, int32_t defaultVal)
{
    if (s.IsNull())
        return defaultVal;
    std::string_view v = Trim(s.view());
    bool negative = false;
    if (!v.empty() && (v.front() == '+' || v.front() == '-'))
    {
        negative = v.front() == '-';
        v.remove_prefix(1);
    }
    // The digit is required right after the sign, which refuses "- 7" and a second sign as in
    // "+-7".
    if (v.empty() || !IsDigit(v.front()))
        return defaultVal;
    uint64_t magnitude = 0;
    const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), magnitude);
    // The first condition catches numbers too large for 64 bits, the second trailing text such as
    // the "a" in "12a".
    if (ec != std::errc() || end != v.data() + v.size())
        return defaultVal;
    // The negative side reaches one further: 2147483648 is allowed after a minus but not without
    // one.
    const uint64_t limit = negative ? uint64_t{1} << 31 : (uint64_t{1} << 31) - 1;
    if (magnitude > limit)
        return defaultVal;
    // Negated in 64 bits, because 2147483648 does not fit in int32_t before the sign is applied.
    return negative ? static_cast<int32_t>(-static_cast<int64_t>(magnitude)) : static_cast<int32_t>(magnitude);
}

float Utils::TryParse(const Text& s, float defaultVal)
{
    if (s.IsNull())
        return defaultVal;
    const auto clean = CleanFloat(Trim(s.view()));
    if (!clean)
        return defaultVal;
    float value = 0;
    const auto [end, ec] = std::from_chars(clean->data(), clean->data() + clean->size(), value);
    // Values outside the float range, such as "1e99", also end in the default instead of infinity.
    if (ec != std::errc() || end != clean->data() + clean->size())
        return defaultVal;
    return value;
}

std::vector<uint8_t> Utils::Concat(std::span<const uint8_t> a, std::span<const uint8_t> b)
{
    std::vector<uint8_t> out(a.begin(), a.end());
    out.insert(out.end(), b.begin(), b.end());
    return out;
}

void Utils::ChangeDir(Vector3& v, const Vector3& newDir)
{
    // The length is taken before v is overwritten. It is kept only if newDir has length 1;
    // otherwise the result is scaled by the length of newDir as well.
    const float length = v.magnitude();
    v = Vector3{newDir.x * length, newDir.y * length, newDir.z * length};
}

std::string Utils::ToJson(const nlohmann::json& obj)
{
    // Compact output with non-ASCII characters left as UTF-8. With the replace handler, invalid
    // UTF-8 becomes U+FFFD; the default handler would throw.
    return obj.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

Result<nlohmann::json> Utils::FromJson(std::string_view json)
{
    // Exceptions are turned off, so a syntax error yields a discarded value. The text "null" is
    // valid JSON and succeeds with a null value.
    auto parsed = nlohmann::json::parse(json, nullptr, false);
    if (parsed.is_discarded())
        return MakeError("text is not JSON");
    return parsed;
}

Result<void> Utils::SaveText(const Text& text, const std::filesystem::path& fileName)
{
    return Fs::WriteAllText(fileName, text.view());
}

Text Utils::LoadText(const std::filesystem::path& fileName)
{
    auto text = Fs::ReadAllText(fileName);
    // A read failure becomes a null Text and its error is dropped; callers that need the reason
    // have to read through Fs.
    return text ? Text(std::move(*text)) : Text();
}

Result<void> Utils::WriteJson(const nlohmann::json& jsonObj, const std::filesystem::path& fileName)
{
    const std::string text = ToJson(jsonObj);
    if (text.empty())
        return {};
    return Fs::WriteAllText(fileName, text);
}

Result<nlohmann::json> Utils::LoadJson(const std::filesystem::path& fileName)
{
    const auto size = Fs::FileSize(fileName);
    // The size is checked before reading so that a huge file is never loaded into memory. If the
    // size cannot be found, the read below reports the problem.
    if (size && *size > MaxJsonBytes)
        return MakeError(fileName.string() + " is too large for JSON");
    const auto text = Fs::ReadAllText(fileName);
    if (!text)
        return MakeError("cannot read " + fileName.string());
    auto parsed = FromJson(*text);
    if (!parsed)
        return MakeError(fileName.string() + ": " + parsed.error().message);
    return parsed;
}

void Utils::ForeachFile(const std::filesystem::path& fileDir, const std::function<void(const Fs::Entry&)>& eachFile)
{
    // The listing is complete before the first callback, so eachFile may delete or add files
    // without disturbing the walk.
    const auto entries = Fs::ListEntries(fileDir);
    for (auto it = entries.rbegin(); it != entries.rend(); ++it)
        if (!it->isDirectory)
            eachFile(*it);
}

std::string Utils::Md5(const Text& strToEncrypt)
{
    return Md5Hex(strToEncrypt.view());
}

int32_t Utils::Encode(int32_t x)
{
    // Integers swap bytes 0 and 2 while floats swap 1 and 3, so a value has to be decoded as the
    // type it was encoded as.
    return SwapBytes(x, 0, 2);
}

float Utils::Encode(float x)
{
    return SwapBytes(x, 1, 3);
}

Vector3 Utils::Encode(const Vector3& x)
{
    return {Encode(x.x), Encode(x.y), Encode(x.z)};
}

void Utils::Assert(bool condition, const Text& msg)
{
    if (condition)
        return;
    // Only logs: execution continues after a failed condition, so callers must still handle that
    // case themselves.
    LogError(msg.IsNull() ? std::string("assert failed.") : "assert failed " + msg.str());
}

Text Utils::RunProcessSync(const Text&, const Text&)
{
    return {};
}

Text Utils::RunProcessSyncWithResult(const Text&, const Text&)
{
    return {};
}
} // namespace zev::LocalUtils

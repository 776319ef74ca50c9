/*
 * Implements the Utils helpers that need no running engine: tolerant comparison, parsing with a
 * fallback, JSON and text files, and a reversible byte mask. JSON loading passes from a size check
 * through the file read to FromJson, while writing goes through ToJson first. Failures come back
 * as a Result, a null Text or the caller's default, depending on the helper.
 */
#include "core/util/utils.h"

#include "core/crypto/md5.h"
#include "core/parse.h"
#include "engine/base/log.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>

namespace zev::LocalUtils
{
namespace
{
// The shift gives 67108864 bytes (64 MiB); a file of exactly this size is still accepted.
constexpr uint64_t MaxJsonBytes = 64u << 20;

// Exchanges bytes a and b of a four-byte value, counted from 0 at the low-order end; both must lie
// in 0..3. With 0 and 2, 0x11223344 becomes 0x11443322.
template <class T> T SwapBytes(T x, int a, int b)
{
    static_assert(sizeof(T) == 4);
    // The bit pattern is taken as it is; a numeric conversion would drop a float's fraction and
    // exponent.
    auto bits = std::bit_cast<uint32_t>(x);
    const uint32_t ba = (bits >> (8 * a)) & 0xFF;
    const uint32_t bb = (bits >> (8 * b)) & 0xFF;
    bits &= ~((0xFFu << (8 * a)) | (0xFFu << (8 * b)));
    bits |= (ba << (8 * b)) | (bb << (8 * a));
    return std::bit_cast<T>(bits);
}
} // namespace

// The components are the largest finite float, not the IEEE infinity, so std::isinf is false for
// them.
const Vector3 Utils::Infinity{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                              std::numeric_limits<float>::max()};

bool Utils::Equals(float a, float b, float eps)
{
    // The comparison is strict: a difference of exactly eps is unequal, an eps of 0 makes even
    // identical values unequal, and NaN equals nothing.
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
    if (a == b)
        return true;
    // Two null pointers have already matched above, so a null here means that just one array is
    // missing.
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
    if (str1.IsNullOrEmpty() && str2.IsNullOrEmpty())
        return true;
    return !str1.IsNull() && !str2.IsNull() && str1.str() == str2.str();
}

int32_t Utils::TryParse(const Text& s, int32_t defaultVal)
{
    // The caller cannot tell a failed parse from text that spells defaultVal; ParseEnum tries two
    // different defaults for this reason.
    return ParseInt32Or(s, defaultVal);
}

float Utils::TryParse(const Text& s, float defaultVal)
{
    return ParseFloatOr(s, defaultVal);
}

std::vector<uint8_t> Utils::Concat(std::span<const uint8_t> a, std::span<const uint8_t> b)
{
    std::vector<uint8_t> out(a.begin(), a.end());
    out.insert(out.end(), b.begin(), b.end());
    return out;
}

void Utils::ChangeDir(Vector3& v, const Vector3& newDir)
{
    // The length is taken before v is overwritten. It multiplies newDir unnormalised, so a newDir
    // of length 2 doubles the length of v.
    const float length = v.magnitude();
    v = Vector3{newDir.x * length, newDir.y * length, newDir.z * length};
}

std::string Utils::ToJson(const nlohmann::json& obj)
{
    // The indent of -1 gives one compact line. Invalid UTF-8 is replaced by U+FFFD, where the
    // default handler would throw.
    return obj.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

Result<nlohmann::json> Utils::FromJson(std::string_view json)
{
    // With exceptions turned off, bad input yields a discarded value. The text "null" is valid
    // JSON and succeeds.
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
    // Any failed read gives null, not only a missing file, and the reason is dropped.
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
    // Checked before reading, so an oversized file is not loaded into memory. An unknown size
    // passes on to the read, which reports the failure.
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
    // The listing is complete before the first call, so eachFile may delete the file it receives.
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
    // For example, 1 becomes 65536, and encoding that gives 1 again.
    return SwapBytes(x, 0, 2);
}

float Utils::Encode(float x)
{
    // Floats exchange a different byte pair from integers, so a value must be decoded as the type
    // it was encoded as.
    return SwapBytes(x, 1, 3);
}

Vector3 Utils::Encode(const Vector3& x)
{
    return {Encode(x.x), Encode(x.y), Encode(x.z)};
}

void Utils::Assert(bool condition, const Text& msg)
{
    // A false condition is only logged; execution continues in the caller, which must still handle
    // the bad state.
    if (condition)
        return;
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

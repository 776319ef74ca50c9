/*
 * Helpers for time conversion, clearing folders, building lists and parsing byte lists. They keep
 * no state of their own, though the time conversion reads the process's time zone and
 * ClearFileInDir changes the disk. Failures of the clearing and parsing helpers come back as a
 * Result.
 */
#include "core/util/utility.h"

#include "engine/platform/fs.h"
#include "engine/platform/paths.h"

#include <charconv>
#include <ctime>
#include <string>
#include <system_error>

namespace zev::Client::Library
{
namespace
{
// Days from 1970-01-01 to the given proleptic Gregorian date.
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d)
{
    // Counts years from March, so January and February belong to the year before and a leap day
    // comes last.
    y -= m <= 2;
    // Rounds down for negative years too: -1 becomes -400 / 400 = -1, where plain division would
    // give 0.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era of 400 years has 146097 days, and 719468 moves day 0 from 0000-03-01 to 1970-01-01.
    // For that date era is 4, yoe 369, doy 306 and doe 135080, so 584388 + 135080 - 719468 = 0.
    return era * 146097 + doe - 719468;
}

bool IsWhite(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
} // namespace

int64_t Utility::ConvertDateTimeToUnixTime(const DateTime& time)
{
    // The zone's offset at the epoch itself, as the local form of 1970-01-01 00:00:00 UTC.
    ::tzset();
    const std::time_t epoch = 0;
    std::tm local{};
    ::localtime_r(&epoch, &local);
    // Seconds east of UTC: in a zone eight hours ahead this is 28800, and 08:00:00 local time on
    // 1970-01-01 converts to 0.
    const int64_t offsetSeconds = local.tm_gmtoff;

    const int64_t wholeSeconds = DaysFromCivil(time.year, time.month, time.day) * 86400 + int64_t{time.hour} * 3600 +
                                 int64_t{time.minute} * 60 + time.second - offsetSeconds;
    // Truncation toward zero of the fractional difference.
    int64_t seconds = wholeSeconds;
    const int64_t millis = time.millisecond;
    // For 1.5 seconds before the epoch wholeSeconds is -2 and millis 500; adding 1 gives -1, the
    // value truncated toward zero.
    if (wholeSeconds < 0 && millis > 0)
        seconds += 1;
    // Keeps the low 32 bits as a signed number, so larger values wrap around instead of stopping
    // at the limit.
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(seconds)));
}

Result<void> Utility::ClearFileInDir(const std::filesystem::path& dirPath)
{
    std::error_code ec;
    // Looks at the entry itself without following a link, which the symlink check below depends
    // on.
    const auto status = std::filesystem::symlink_status(dirPath, ec);
    if (ec || status.type() == std::filesystem::file_type::not_found)
        return {};
    if (!Paths::IsInsideDataFolders(dirPath))
        return MakeError("refused to clear " + dirPath.string() + ": not inside the application's data folders");
    // A link inside the data folders may still lead out of them.
    if (status.type() == std::filesystem::file_type::symlink)
        return MakeError("refused to clear " + dirPath.string() + ": it is a symbolic link");
    if (status.type() != std::filesystem::file_type::directory)
        return {};
    for (const auto& entry : Fs::ListEntries(dirPath))
        if (auto deleted = Fs::DeleteEntry(entry.path); !deleted)
            return deleted;
    return {};
}

List<Text> Utility::CreatStringList(std::span<const Text> str)
{
    return List<Text>(std::vector<Text>(str.begin(), str.end()));
}

List<Ref<std::vector<uint8_t>>> Utility::CreatBytesList(std::span<const Ref<std::vector<uint8_t>>> data)
{
    return List<Ref<std::vector<uint8_t>>>(std::vector<Ref<std::vector<uint8_t>>>(data.begin(), data.end()));
}

// Turns text such as "[1, -2]" into the bytes 01 FE: brackets are dropped wherever they stand,
// then each piece between commas is trimmed and parsed.
Result<std::vector<uint8_t>> Utility::MsgStringToBytes(const Text& str)
{
    if (str.IsNull())
        return MakeError("no text to turn into bytes");
    std::string text;
    for (const char c : str.view())
        if (c != '[' && c != ']')
            text.push_back(c);
    std::vector<uint8_t> bytes;
    size_t start = 0;
    for (size_t index = 0;; ++index)
    {
        const size_t comma = text.find(',', start);
        std::string_view piece(text.data() + start, (comma == std::string::npos ? text.size() : comma) - start);
        while (!piece.empty() && IsWhite(piece.front()))
            piece.remove_prefix(1);
        while (!piece.empty() && IsWhite(piece.back()))
            piece.remove_suffix(1);
        // std::from_chars takes a minus sign but no plus, so one leading plus is removed by hand.
        if (!piece.empty() && piece.front() == '+')
            piece.remove_prefix(1);
        int value = 0;
        const auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        // An empty piece is an error, so "[]" and "1," both fail; the comparison with end rejects
        // trailing characters, as in "12x".
        if (piece.empty() || piece.front() == '+' || ec != std::errc() || end != piece.data() + piece.size() ||
            value < -128 || value > 127)
            return MakeError("piece " + std::to_string(index) + " (\"" + std::string(piece) +
                             "\") is not a signed byte");
        bytes.push_back(static_cast<uint8_t>(static_cast<int8_t>(value)));
        if (comma == std::string::npos)
            return bytes;
        start = comma + 1;
    }
}
} // namespace zev::Client::Library

/*
 * Turns JSON sources into the binary records the client reads. A file's name alone selects its
 * message type: a listed name has its own, and a name in one of the level patterns is a
 * PBLevelInfo. WriteDataFolder walks a folder in name order and passes each text through
 * BuildDataRecord, which fills a message from the JSON and serializes it. The first error ends the
 * run, and files written before it stay in the output folder.
 */
#include "data_writer.h"

#include "gamedata/tables/my_pb_file_helper.h"
#include "protocol/codec.h"
#include "protocol/message_json.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/battle_units.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>

namespace zev
{
namespace
{
struct DataFile
{
    std::string name;
    // A function rather than a stored reference, so the message description is fetched only when a
    // record is built.
    const MessageInfo& (*info)();
};

// Level files join here as they are written.
const std::vector<DataFile>& Files()
{
    static const std::vector<DataFile> files = {{"allWarrior", &WarriorDataDict::Info}};
    return files;
}

// Level files are named by their use: "spec" and a special level's number, "showSkill" (the skill
// preview's stage), or "level_" and a lower-case key (a campaign stage is "level_<chapter>_<stage>").
bool IsLevelFileName(std::string_view name)
{
    if (name == "showSkill")
        return true;
    // The empty check matters because all_of is true for an empty range; without it a bare "spec"
    // or "level_" would pass.
    auto all = [](std::string_view rest, auto allowed)
    { return !rest.empty() && std::all_of(rest.begin(), rest.end(), allowed); };
    // "spec12" passes, while "spec" and "spec1a" do not.
    if (name.starts_with("spec"))
        return all(name.substr(4), [](char c) { return c >= '0' && c <= '9'; });
    // "level_3_12" leaves "3_12" and passes; "level_A" fails on the capital.
    if (name.starts_with("level_"))
        return all(name.substr(6), [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'; });
    return false;
}

// JSON sources stay small; a bigger one is a mistake, not data.
constexpr std::uintmax_t MaxSourceBytes = 64u << 20;
} // namespace

const std::vector<std::string>& KnownDataFiles()
{
    static const std::vector<std::string> names = []
    {
        std::vector<std::string> out;
        for (const DataFile& f : Files())
            out.push_back(f.name);
        return out;
    }();
    return names;
}

Result<std::vector<uint8_t>> BuildDataRecord(std::string_view name, std::string_view jsonText)
{
    // Files() returns the same static vector on each call, so these iterators can be compared with
    // the end() taken below.
    const auto file = std::find_if(Files().begin(), Files().end(), [&](const DataFile& f) { return f.name == name; });
    const std::string where = std::string(name) + ".json";
    const bool level = file == Files().end() && IsLevelFileName(name);
    if (file == Files().end() && !level)
        return MakeError(where + ": not a data file the client reads");
    // `file` is dereferenced only for a listed name; the return above has already dropped names
    // that are neither listed nor a level.
    const MessageInfo& info = level ? PBLevelInfo::Info() : file->info();
    // The record is untyped, so creating, filling and serializing it must all use this same
    // `info`.
    std::shared_ptr<void> record = info.ops.create();
    if (auto filled = MessageFromJsonText(jsonText, record.get(), info, where); !filled)
        return filled.error();
    auto bytes = TrySerializeMessage(record.get(), info);
    if (!bytes)
        return MakeError(where + ": " + bytes.error().message);
    return bytes;
}

Result<std::vector<std::string>> WriteDataFolder(const std::filesystem::path& source,
                                                 const std::filesystem::path& output)
{
    std::error_code ec;
    if (!std::filesystem::is_directory(source, ec))
        return MakeError(source.string() + ": not a folder");
    std::vector<std::filesystem::path> inputs;
    // Only files directly in the folder count; subfolders are not entered.
    for (const auto& entry : std::filesystem::directory_iterator(source, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            inputs.push_back(entry.path());
    // Directory order is unspecified, so sorting keeps the order of writing, and which error comes
    // first, the same between runs.
    std::sort(inputs.begin(), inputs.end());
    std::filesystem::create_directories(output, ec);
    std::vector<std::string> written;
    for (const auto& input : inputs)
    {
        const std::string name = input.stem().string();
        // If the size cannot be read, file_size returns the largest uintmax_t, so that file is
        // refused here too. Exactly 64 MiB still passes.
        if (std::filesystem::file_size(input, ec) > MaxSourceBytes)
            return MakeError(input.filename().string() + ": larger than 64 MiB");
        std::ifstream in(input, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // A file that failed to open has failbit set without eofbit, and is reported here instead
        // of being parsed as empty text.
        if (!in.good() && !in.eof())
            return MakeError(input.filename().string() + ": cannot be read");
        auto record = BuildDataRecord(name, text);
        if (!record)
            return record.error();
        // The output keeps the source's name without an extension: "allWarrior.json" becomes
        // "allWarrior".
        if (auto saved = MyPBFileHelper::WritePbFile(*record, output / name, true); !saved)
            return MakeError(name + ": " + saved.error().message);
        written.push_back(name);
    }
    return written;
}
} // namespace zev

/*
 * Converts the record of finished hot-update steps between FileInfos and its JSON text. The writer
 * leaves out an empty "unpacked" map and the stamp of a file that has none, and the reader accepts
 * both shorter forms. A value of the wrong type makes the whole record read as empty, while an
 * unreadable stamp costs only that stamp.
 */
#include "resources/update/file_infos.h"

#include "core/util/utils.h"
#include "engine/base/log.h"

#include <nlohmann/json.hpp>

namespace zev
{
std::string FileInfosToJson(const FileInfos& infos)
{
    nlohmann::json object = nlohmann::json::object();
    object["fileNames"] = infos.fileNames;
    if (!infos.unpacked.empty())
    {
        nlohmann::json unpacked = nlohmann::json::object();
        for (const auto& [pack, files] : infos.unpacked)
        {
            nlohmann::json list = nlohmann::json::array();
            // takenNs alone decides the form: at 0 a file becomes three values, otherwise six,
            // whatever modifiedNs and inode hold.
            for (const UnpackedFile& file : files)
                list.push_back(file.stamp.takenNs == 0
                                   ? nlohmann::json::array({file.name, file.size, file.md5})
                                   : nlohmann::json::array({file.name, file.size, file.md5, file.stamp.modifiedNs,
                                                            file.stamp.inode, file.stamp.takenNs}));
            unpacked[pack] = std::move(list);
        }
        object["unpacked"] = std::move(unpacked);
    }
    return LocalUtils::Utils::ToJson(object);
}

FileInfos FileInfosFromJson(std::string_view json, std::string_view key)
{
    FileInfos infos;
    if (json.empty())
        return infos;
    auto parsed = LocalUtils::Utils::FromJson(json);
    // Returns a new record rather than infos, so names gathered before the fault was met are not
    // handed out as a partial result.
    const auto bad = [&](std::string_view why)
    {
        LogError("FileInfos \"" + std::string(key) + "\": " + std::string(why) + "; read as empty");
        return FileInfos{};
    };
    if (!parsed)
        return bad(parsed.error().message);
    const nlohmann::json& object = *parsed;
    if (!object.is_object())
        return bad("not a JSON object");
    // Without "fileNames" the reading ends here with an empty record and no log line, even if
    // "unpacked" is present.
    const auto names = object.find("fileNames");
    if (names == object.end())
        return infos;
    if (!names->is_array())
        return bad("\"fileNames\" is not an array");
    for (const auto& name : *names)
    {
        if (!name.is_string())
            return bad("\"fileNames\" holds a value that is not text");
        infos.fileNames.push_back(name.get<std::string>());
    }
    // A pack without its files here (a record of an earlier version) is trusted as it was.
    const auto unpacked = object.find("unpacked");
    if (unpacked == object.end())
        return infos;
    if (!unpacked->is_object())
        return bad("\"unpacked\" is not an object");
    for (const auto& [pack, files] : unpacked->items())
    {
        if (!files.is_array())
            return bad("\"unpacked\" of " + pack + " is not an array");
        std::vector<UnpackedFile> list;
        for (const auto& file : files)
        {
            // The length is tested before the elements are indexed, since indexing a constant JSON
            // array past its end is undefined. A negative size such as -1 is not an unsigned
            // number and is refused.
            if (!file.is_array() || (file.size() != 3 && file.size() != 6) || !file[0].is_string() ||
                !file[1].is_number_unsigned() || !file[2].is_string())
                return bad("\"unpacked\" of " + pack + " holds a file that is not [name, size, md5]");
            // The stamp starts as zeros, which means no stamp; a six-value entry replaces it only
            // when its takenNs is above 0.
            UnpackedFile read{file[0].get<std::string>(), file[1].get<uint64_t>(), file[2].get<std::string>(), {}};
            // A stamp that does not read is dropped: the file is then checked by its digest.
            if (file.size() == 6 && file[3].is_number_integer() && file[4].is_number_unsigned() &&
                file[5].is_number_integer() && file[5].get<int64_t>() > 0)
                read.stamp = {file[3].get<int64_t>(), file[4].get<uint64_t>(), file[5].get<int64_t>()};
            list.push_back(std::move(read));
        }
        infos.unpacked.emplace(pack, std::move(list));
    }
    return infos;
}
} // namespace zev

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
    return LocalUtils::Utils::ToJson(object);
}

FileInfos FileInfosFromJson(std::string_view json, std::string_view key)
{
    FileInfos infos;
    if (json.empty())
        return infos;
    auto parsed = LocalUtils::Utils::FromJson(json);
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
    return infos;
}
} // namespace zev

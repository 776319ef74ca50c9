#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zev
{
/// A list of bare pack file names (no folder): what a hot-update step has already done. Kept in
/// the preferences as JSON {"fileNames":[…]}.
struct FileInfos
{
    std::vector<std::string> fileNames;
};

[[nodiscard]] std::string FileInfosToJson(const FileInfos& infos);
/// An empty record for empty text; an empty record and a logged reason for text that is not such
/// an object (the step then does its work again, which is safe).
[[nodiscard]] FileInfos FileInfosFromJson(std::string_view json, std::string_view key = {});
} // namespace zev

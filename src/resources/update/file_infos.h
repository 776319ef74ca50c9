#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zev
{
/// What a file's status said when its bytes were last known sound: its modification time and inode, and when
/// that was seen (wall-clock nanoseconds). A file that still shows them is not read again to be checked.
struct FileStamp
{
    int64_t modifiedNs = 0;
    uint64_t inode = 0;
    int64_t takenNs = 0; ///< 0: no stamp, the file is checked by its digest
};

/// One file a pack unpacked: its name below the target folder, its size and its MD5 (hexadecimal).
struct UnpackedFile
{
    std::string name;
    uint64_t size = 0;
    std::string md5;
    FileStamp stamp;
};

/// A list of bare pack file names (no folder): what a hot-update step has already done, and for
/// each pack unpacked since the record kept them, the files it wrote, so that a start can check the
/// files against the record. Kept in the preferences as JSON
/// {"fileNames":[…], "unpacked":{"pack":[["name",size,"md5",modifiedNs,inode,takenNs],…]}} (a file without
/// its stamp is ["name",size,"md5"]).
struct FileInfos
{
    std::vector<std::string> fileNames;
    std::map<std::string, std::vector<UnpackedFile>> unpacked;
};

[[nodiscard]] std::string FileInfosToJson(const FileInfos& infos);
/// An empty record for empty text; an empty record and a logged reason for text that is not such
/// an object (the step then does its work again, which is safe).
[[nodiscard]] FileInfos FileInfosFromJson(std::string_view json, std::string_view key = {});
} // namespace zev

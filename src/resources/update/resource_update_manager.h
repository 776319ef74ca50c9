#pragma once

#include "core/singleton.h"
#include "engine/routine.h"
#include "resources/update/file_infos.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zev
{
struct SavedFileInfo;
class PrefHelper;
namespace Client::Library
{
class Unzip;
}

/// The packaged version record; `version` is the install version text.
struct UnzipHint
{
    std::string version;
};

/// Brings the client's resources up to date before the game starts: here the first-run unpacking
/// of the shipped packs and the installed-file list "basicInfos.txt". The only component of the
/// boot's "updateObj"; its routines end with the object.
class ResourceUpdateManager final : public SingletonBehaviour<ResourceUpdateManager>
{
public:
    UnzipHint localVersionInfos;
    PrefHelper* prefHelper = nullptr;
    std::shared_ptr<Client::Library::Unzip> _unzipLocalRes;
    int32_t startUnzipThreadNum = 3;
    int32_t downUnzipThreadNum = 1; // not read

    void AfterAwake() override;
    void OnDisable() override;

    /// Unpacks the shipped packs of this install version that the saved record does not list, then
    /// calls onFinished (at once when there is nothing to do). A pack that fails is logged and left
    /// unrecorded, so the next start tries it again; the boot goes on.
    void checkLocalResourcesUnZip(std::function<void()> onFinished);
    [[nodiscard]] Routine doUnZip(std::vector<std::string> toUnzip, std::string saveKey,
                                  std::shared_ptr<FileInfos> fileInfos, std::function<void()> onFinished);
    /// Whether some path ends with '/' + resName.
    [[nodiscard]] static bool isCurVersionRes(std::string_view resName, const std::vector<std::string>& toUnzip);
    /// Whether filePath ends with '/' + a listed name.
    [[nodiscard]] static bool fileInInfos(std::string_view filePath, const FileInfos& localInfos);

    /// "basicInfos.txt" of the persistent folder; empty when missing. Sizes read as 0.
    [[nodiscard]] std::vector<std::shared_ptr<SavedFileInfo>> readFileInfos() const;
    /// Merges the entries in: new paths are appended in order; a listed path takes the new digest
    /// and size only with overwrite. The file is replaced whole.
    void saveFileInfos(const std::vector<std::shared_ptr<SavedFileInfo>>& updatedFiles, bool overwrite) const;
    [[nodiscard]] std::vector<std::shared_ptr<SavedFileInfo>> CheckFileInfos() const { return readFileInfos(); }

    /// The install version text.
    [[nodiscard]] const std::string& installVersion() const { return localVersionInfos.version; }

private:
    [[nodiscard]] Routine UnzipLocal(std::function<void()> onFinished);
    void SaveLocalRecord();
    std::string localRecordKey;
};

/// The packs of one install version named in a "localFiles.txt" text, as full paths under the
/// streaming folder path (which ends with '/'), in file order.
[[nodiscard]] std::vector<std::string> SelectInstallPacks(std::string_view localFiles, std::string_view streamingPath,
                                                          std::string_view installVersion);
} // namespace zev

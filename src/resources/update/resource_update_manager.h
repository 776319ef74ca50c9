#pragma once

#include "core/singleton.h"
#include "engine/routine.h"
#include "resources/update/file_infos.h"
#include "resources/update/pack_download.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zev
{
struct SavedFileInfo;
struct UrlInfo;
struct CheckResourceResp;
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

/// Brings the client's resources up to date before the game starts: the first-run unpacking of the
/// shipped packs, the resource check ("CheckResource"), the foreground update behind the progress
/// view (messages 146, 147, 148), the demand for an application update, and the background update
/// that runs once the player is in the game. The only component of the boot's "updateObj"; its
/// routines end with the object, and every run ends by destroying it, so that the main window,
/// which waits for that, goes on.
class ResourceUpdateManager final : public SingletonBehaviour<ResourceUpdateManager>
{
public:
    UnzipHint localVersionInfos;
    PrefHelper* prefHelper = nullptr;
    std::shared_ptr<Client::Library::Unzip> _unzipLocalRes;
    std::shared_ptr<HttpDownLoad> _httpUpdate;
    std::shared_ptr<HttpDownLoad> _backUpdate;
    std::shared_ptr<Client::Library::Unzip> _unzipUpdateRes;
    std::shared_ptr<Client::Library::Unzip> _unzipBackUpdateRes;
    /// The player let the background download run unseen; the main window stops asking.
    bool bCloseBackDownTips = false;
    /// The background download may start fetching.
    bool bBeginBackDown = false;
    int32_t startUnzipThreadNum = 3;
    int32_t downUnzipThreadNum = 1; // not read
    /// One pack's share of BlackUpdatePress: 0.5 over the run's pack count.
    float averageValue = 0;
    /// Bytes still to download in the current run.
    int64_t backDownSize = 0;
    /// Read when the component wakes; tests change it.
    PackDownloadSettings downloadSettings;

    void AfterAwake() override;
    void OnDisable() override;
    void OnQuit() override;

    // The resource check and the foreground update.

    /// Sends "CheckResource" and carries out the answer: true when the game may start (before a
    /// background update), false on any request error or a failed foreground update (the boot
    /// then offers to connect again; nothing was merged and "resVersion" stays). An application
    /// update leaves the start at its prompt.
    void checkUpdateResources(std::function<void(bool)> onFinished);
    /// The stored "resVersion" when it is a version above the install version, else the install
    /// version.
    [[nodiscard]] std::string checkVersion() const;
    /// Downloads (asking first above noHintSize) and unpacks the packs, then calls onFinished:
    /// true when the update went through or the player declined it, false when a pack failed.
    [[nodiscard]] Routine downloadUpdateResource(std::string remoteVersion, int64_t noHintSize,
                                                 std::vector<std::shared_ptr<UrlInfo>> urls,
                                                 std::function<void(bool)> onFinished);
    /// Unpacks every ".zip" of the folder that the record under key does not list; *failed tells
    /// whether a pack failed.
    [[nodiscard]] Routine unzipFiles(std::shared_ptr<Client::Library::Unzip> unzip, std::string key,
                                     std::filesystem::path path, bool bShowUnZip, bool bUp,
                                     std::shared_ptr<bool> failed);
    /// Destroys the manager's object, which ends every routine.
    void Clear();
    [[nodiscard]] Routine CheckBinAudit(std::function<void()> onFinished);
    void init() {}
    void DesotroyProgress() {}

    // Pack download and the background update.

    [[nodiscard]] bool CanDown() const { return _canDown; }
    void SetCanDown(bool value) { _canDown = value; }
    [[nodiscard]] bool bShowBlackUpdate() const { return showBlackUI; }
    /// Turning it on reports progress 0 through BattleLoadingHooks::onBattleLoading.
    void SetShowBlackUpdate(bool value);
    [[nodiscard]] float BlackUpdatePress() const { return _blackUpdatePress; }
    /// Reported through BattleLoadingHooks::onBattleLoading while bShowBlackUpdate.
    void SetBlackUpdatePress(float value);

    /// Fetches the packs in order into savePath, recording each under recordKey; the foreground
    /// (bShowDown) reports message 148, the background waits for bBeginBackDown and unpacks each
    /// pack at once. Each pack is tried at most downloadSettings.maxAttempts times; *failed tells
    /// whether the run stopped on a pack that never arrived whole or could not be written or
    /// unpacked (that pack stays unrecorded).
    [[nodiscard]] Routine doDownloadResources(std::shared_ptr<FileInfos> fileInfos,
                                              std::vector<std::shared_ptr<UrlInfo>> urls,
                                              std::filesystem::path savePath, bool bShowDown, bool bUp,
                                              std::string recordKey, std::shared_ptr<HttpDownLoad> handle,
                                              std::shared_ptr<bool> failed);
    /// Fetches one pack, trying it at most downloadSettings.maxAttempts times and showing its progress; *body holds
    /// its bytes, *refusal why it was not fetched (empty when it was).
    [[nodiscard]] Routine fetchPack(std::shared_ptr<UrlInfo> url, std::shared_ptr<HttpDownLoad> handle,
                                    int64_t finishedBytes, int64_t total, bool bShowDown,
                                    std::shared_ptr<std::vector<uint8_t>> body, std::shared_ptr<std::string> refusal);
    /// The record under key; drops from urls the packs it lists.
    [[nodiscard]] FileInfos checkDownloadUrls(std::string_view key, std::vector<std::shared_ptr<UrlInfo>>& urls) const;
    /// Starts the background run when AppUpdateHooks::allowBackUpdate allows it, else ends the manager.
    void downloadBackUpdateResource(std::vector<std::shared_ptr<UrlInfo>> urls,
                                    std::vector<std::shared_ptr<SavedFileInfo>> backUpdateFiles);
    [[nodiscard]] Routine doDownloadBackUpdateResource(std::vector<std::shared_ptr<UrlInfo>> urls,
                                                       std::vector<std::shared_ptr<SavedFileInfo>> backUpdateFiles);
    /// Unpacks one downloaded pack unless the record under key lists it; *failed when it failed.
    [[nodiscard]] Routine unSingleFile(std::shared_ptr<Client::Library::Unzip> unzip, std::string key,
                                       std::filesystem::path zippath, bool bUp, std::shared_ptr<bool> failed);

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
    void OnCheckResource(const std::shared_ptr<CheckResourceResp>& resp, const std::function<void(bool)>& onFinished);
    void AfterForeground(bool ok, const std::shared_ptr<CheckResourceResp>& resp,
                         const std::function<void(bool)>& onFinished);
    [[nodiscard]] bool BackUpdateDone() const;
    [[nodiscard]] bool IsLive() const;
    std::string localRecordKey;
    std::string updateUnzipKey;
    std::string backUnzipKey;
    float _blackUpdatePress = 0;
    bool showBlackUI = false;
    bool _canDown = true;
};

/// The packs of one install version named in a "localFiles.txt" text, as full paths under the
/// streaming folder path (which ends with '/'), in file order.
[[nodiscard]] std::vector<std::string> SelectInstallPacks(std::string_view localFiles, std::string_view streamingPath,
                                                          std::string_view installVersion);
} // namespace zev

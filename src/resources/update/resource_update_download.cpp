// Pack download and the background update of ResourceUpdateManager.
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/net/http.h"
#include "engine/platform/fs.h"
#include "protocol/messages/startup.h"
#include "resources/app_update_hooks.h"
#include "resources/battle_loading_hooks.h"
#include "resources/resource_settings.h"
#include "resources/update/pref_helper.h"
#include "resources/update/resource_update_manager.h"
#include "resources/update/unzip.h"

#include <algorithm>

namespace zev
{
namespace
{
// Engine time in seconds, or 0 when no engine is running. It only feeds the duration that the
// background run logs at its end.
double Now()
{
    Engine* engine = Engine::Current();
    return engine ? engine->clock().realTime() : 0.0;
}

/// Why a finished GET is not the whole pack; empty when it is.
std::string RefusalOf(const HttpRequest& request, int64_t size)
{
    // The transport error comes first, as a request that failed there may have no meaningful
    // status to judge.
    if (!request.Error().empty())
        return request.Error();
    const int32_t status = request.StatusCode();
    const auto length = static_cast<int64_t>(request.Bytes().size());
    if (status != 200 && status != 206)
        return "status " + std::to_string(status);
    // A partial reply is the pack only when it is exactly the announced size.
    if (status == 206 && size <= 0)
        return "a partial reply (206) for a pack of unknown size";
    // With a known size the length must match exactly: 100 bytes for a pack announced as 500 are
    // refused, and so are 500 for one announced as 100. A 200 reply of unknown size passes at any
    // length.
    if (size > 0 && length != size)
        return "the reply has " + std::to_string(length) + " bytes, the pack " + std::to_string(size);
    return {};
}
/// Why a pack may not be fetched from its address; empty when it may.
std::string AddressRefusal(const UrlInfo& url, bool safeName, const PackDownloadSettings& settings)
{
    const std::string address = url.url.str();
    if (!safeName)
        return "the pack address '" + address + "' has no safe file name";
    if (!IsAllowedPackAddress(address, settings.allowLoopbackHttp))
        return "the pack address '" + address + "' is refused: only https is allowed";
    // An unknown size passes here; fetchPack then caps the reply at maxPackBytes instead.
    if (url.size > settings.maxPackBytes)
        return "the pack '" + address + "' is larger than PackMaxBytes";
    return {};
}

// The foreground run shows the bytes fetched so far.
void ShowProgress(HttpDownLoad& handle, int64_t shown, int64_t total, bool bShowDown)
{
    // The handle is told in both modes, the message goes out for the foreground alone, and a
    // missing message centre is simply skipped.
    handle.Report(shown);
    if (bShowDown)
        if (auto* bus = MsgCenter::instance())
            bus->Broadcast(MsgDef::Notify_ShowDown, VariantList{Variant(shown), Variant(total)});
}
} // namespace

// Switching the display on starts it at 0; later values reach the hook through
// SetBlackUpdatePress.
void ResourceUpdateManager::SetShowBlackUpdate(bool value)
{
    showBlackUI = value;
    if (value)
        BattleLoadingHooks::onBattleLoading(0.0f);
}

// The value is kept even while nothing is displayed, because the download and unpack steps add to
// the stored value.
void ResourceUpdateManager::SetBlackUpdatePress(float value)
{
    _blackUpdatePress = value;
    if (showBlackUI)
        BattleLoadingHooks::onBattleLoading(value);
}

// Removes the packs already named in the record from urls, in place, and returns the record so
// that the caller can append new names to it.
FileInfos ResourceUpdateManager::checkDownloadUrls(std::string_view key,
                                                   std::vector<std::shared_ptr<UrlInfo>>& urls) const
{
    FileInfos record = FileInfosFromJson(prefHelper->checkString(key), key);
    // Testing before decrementing lets the unsigned index stop after 0 without wrapping around.
    for (size_t i = record.fileNames.size(); i-- > 0;)
    {
        const std::string& name = record.fileNames[i];
        // Matches by file name and not by full address, so a pack whose host or query has changed
        // still counts as fetched.
        std::erase_if(urls,
                      [&name](const std::shared_ptr<UrlInfo>& url)
                      {
                          const auto file = url ? PackFileName(url->url.str()) : std::nullopt;
                          return !url || (file && *file == name);
                      });
    }
    return record;
}

// Fetches the packs one after another and stops at the first failure. The outcome goes through
// handle and failed, which the caller shares; parameters are taken by value because the coroutine
// outlives the call that creates it.
Routine ResourceUpdateManager::doDownloadResources(std::shared_ptr<FileInfos> fileInfos,
                                                   std::vector<std::shared_ptr<UrlInfo>> urls,
                                                   std::filesystem::path savePath, bool bShowDown, bool bUp,
                                                   std::string recordKey, std::shared_ptr<HttpDownLoad> handle,
                                                   std::shared_ptr<bool> failed)
{
    // The captured references point to the coroutine's own parameter copies, so they stay valid
    // across waits. The flag is set before Finish(), since a caller that waits for the handle
    // reads it right afterwards.
    const auto fail = [&failed, &handle](const std::string& why)
    {
        LogError("ResourceUpdateManager: the download stops: " + why);
        *failed = true;
        handle->Finish();
    };
    int64_t total = 0;
    for (const auto& url : urls)
        total += std::max<int64_t>(url->size, 0);
    backDownSize = total;
    handle->Begin(total);
    if (auto made = Fs::CreateDirs(savePath); !made)
    {
        fail("the folder " + savePath.string() + " cannot be made: " + made.error().message);
        co_return;
    }
    SetBlackUpdatePress(0);
    // Half of one pack's share, as downloading and unpacking each add one step. Three packs give
    // 0.5 / 3 = 1/6 per step; an empty list gives 0 and avoids the division.
    averageValue = urls.empty() ? 0.0f : 0.5f / static_cast<float>(urls.size());
    int64_t finishedBytes = 0;

    for (const auto& url : urls)
    {
        // Looked at between packs only: a GET already under way is not paused by
        // SetCanDown(false).
        while (!CanDown())
            co_await NextFrame();
        // A background run also waits for consent; a foreground run goes straight on.
        while (!bShowDown && !bBeginBackDown)
            co_await NextFrame();
        // Checked after the waits, because a stop may have come during them.
        if (handle->IsStopped())
        {
            fail("stopped");
            co_return;
        }
        const std::string address = url->url.str();
        const auto fileName = PackFileName(address);
        // Decided before any request goes out. A missing name is refused here as well, which is
        // why fileName can be dereferenced further down.
        if (const std::string refused = AddressRefusal(*url, fileName.has_value(), downloadSettings); !refused.empty())
        {
            fail(refused);
            co_return;
        }
        // fetchPack moves the progress while it runs. Starting again from this value makes the
        // finished step exactly one averageValue, whatever fraction was last shown.
        const float pressBefore = BlackUpdatePress();
        // A Routine hands back no value, so the bytes and the reason for a refusal return through
        // these shared objects.
        auto body = std::make_shared<std::vector<uint8_t>>();
        auto refusal = std::make_shared<std::string>();
        co_await fetchPack(url, handle, finishedBytes, total, bShowDown, body, refusal);
        if (!refusal->empty())
        {
            fail(*refusal);
            co_return;
        }

        backDownSize -= std::max<int64_t>(url->size, 0);
        finishedBytes += std::max<int64_t>(url->size, 0);
        handle->Report(finishedBytes);
        SetBlackUpdatePress(pressBefore + averageValue);
        const auto file = savePath / *fileName;
        if (auto written = Fs::WriteAllBytesAtomic(file, *body); !written)
        {
            fail("the pack " + file.string() + " cannot be written: " + written.error().message);
            co_return;
        }
        *body = {};

        // The background unpacks each pack right after fetching it; the foreground leaves the zips
        // in savePath and only records them.
        if (!bShowDown)
        {
            co_await NextFrame();
            if (!_unzipBackUpdateRes)
                _unzipBackUpdateRes = std::make_shared<Client::Library::Unzip>();
            auto unzipFailed = std::make_shared<bool>(false);
            co_await Child(*this,
                           unSingleFile(_unzipBackUpdateRes, ResourceSettings::unzipBackUpdateKey(installVersion()),
                                        file, bUp, unzipFailed));
            if (*unzipFailed)
            {
                // Left unrecorded, so the next start fetches and unpacks it again; the bytes that
                // did not unpack go (a worker still at it, when the manager went, keeps them).
                if (_unzipBackUpdateRes->IsDone())
                    (void)Fs::DeleteFile(file);
                fail("the pack " + file.string() + " did not unpack");
                co_return;
            }
        }
        // Recorded only once the pack is on disk and, in the background, unpacked. An interruption
        // before this point means that the pack is fetched again.
        fileInfos->fileNames.push_back(*fileName);
        // Saved after every pack and not once at the end, so a later run can skip what is already
        // done.
        prefHelper->saveString(recordKey, FileInfosToJson(*fileInfos));
        Assets::ReleaseUnusedAsync();
    }
    handle->Finish();
}

// Fetches one pack into body, trying again up to maxAttempts times. An empty refusal means
// success; otherwise it holds the reason and body is left untouched.
Routine ResourceUpdateManager::fetchPack(std::shared_ptr<UrlInfo> url, std::shared_ptr<HttpDownLoad> handle,
                                         int64_t finishedBytes, int64_t total, bool bShowDown,
                                         std::shared_ptr<std::vector<uint8_t>> body,
                                         std::shared_ptr<std::string> refusal)
{
    const std::string address = url->url.str();
    const float pressBefore = BlackUpdatePress();
    HttpLimits limits;
    limits.timeoutSeconds = downloadSettings.timeoutSeconds;
    // The announced size is the tightest limit for this reply; maxPackBytes stands in when the
    // size is unknown.
    limits.maxReplyBytes = url->size > 0 ? url->size : downloadSettings.maxPackBytes;

    // The loop has no condition of its own: it leaves on success, on a stop or at the last allowed
    // attempt.
    for (int32_t attempt = 1;; ++attempt)
    {
        LogError("开始下载 " + address);
        auto op = Http::Get(address, limits);
        const std::shared_ptr<HttpRequest> request = op->request();
        // Tracking lets a stop of the handle reach the request that is in flight.
        handle->Track(request);
        while (!request->IsDone())
        {
            const float p = request->DownloadProgress();
            // With 1000 bytes finished, a pack of 400 and p at 0.5, this shows 1200. A size of 0
            // adds nothing until the pack is done.
            const int64_t shown = finishedBytes + static_cast<int64_t>(p * static_cast<double>(url->size));
            ShowProgress(*handle, shown, total, bShowDown);
            SetBlackUpdatePress(pressBefore + averageValue * p);
            co_await NextFrame();
        }
        handle->Track(nullptr);
        // Comes before the reply is judged, so a stopped request is not logged as a failed
        // download or tried again.
        if (handle->IsStopped())
        {
            *refusal = "stopped";
            co_return;
        }
        const std::string refused = RefusalOf(*request, url->size);
        if (refused.empty())
        {
            *body = request->Bytes();
            // Disposed only after the bytes have been copied out.
            request->Dispose();
            break;
        }
        LogError("下载出错," + refused);
        request->Dispose();
        // Tested before the wait, so no time is spent after the last attempt: 10 attempts mean 9
        // waits.
        if (attempt >= downloadSettings.maxAttempts)
        {
            *refusal = "'" + address + "' failed " + std::to_string(attempt) + " times";
            co_return;
        }
        co_await WaitRealSeconds(downloadSettings.retryWaitSeconds);
    }
}

// Unpacks one zip on the Unzip worker and waits for it frame by frame. Reports failure through
// failed and saves the unpack record in both outcomes.
Routine ResourceUpdateManager::unSingleFile(std::shared_ptr<Client::Library::Unzip> unzip, std::string key,
                                            std::filesystem::path zippath, bool bUp, std::shared_ptr<bool> failed)
{
    auto record = std::make_shared<FileInfos>(FileInfosFromJson(prefHelper->checkString(key), key));
    std::string path = zippath.generic_string();
    // The path is looked up in the record as text, so it takes one form of separator.
    std::replace(path.begin(), path.end(), '\\', '/');
    // A missing zip or one already recorded ends the routine with failed still false, so the
    // caller carries on.
    if (!Fs::Exists(zippath) || fileInInfos(path, *record))
        co_return;
    backUnzipKey = key;
    unzip->ThreadingUnzip({path}, ResourceSettings::ResUnzipPath().string(), record, 1, bUp, false);
    // Also ends when the manager goes while the worker is still busy; the test below then counts
    // the pack as failed.
    while (!unzip->IsDone() && IsLive())
        co_await NextFrame();
    if (unzip->failed() > 0 || !unzip->IsDone())
    {
        *failed = true;
        prefHelper->saveString(key, unzip->RecordJson());
        co_return;
    }
    // The second step of this pack: with three packs, 1/6 for the download and 1/6 for this make
    // 1/3.
    SetBlackUpdatePress(BlackUpdatePress() + averageValue);
    LogInfo("后台解压" + path + "完成");
    prefHelper->saveString(key, unzip->RecordJson());
}

// Starts the background run and returns at once, or clears the manager when no such run is
// allowed.
void ResourceUpdateManager::downloadBackUpdateResource(std::vector<std::shared_ptr<UrlInfo>> urls,
                                                       std::vector<std::shared_ptr<SavedFileInfo>> backUpdateFiles)
{
    if (AppUpdateHooks::allowBackUpdate())
    {
        StartRoutine("doDownloadBackUpdateResource",
                     doDownloadBackUpdateResource(std::move(urls), std::move(backUpdateFiles)));
        return;
    }
    Clear(); // no background run: the main window waits for the manager to go
}

Routine ResourceUpdateManager::doDownloadBackUpdateResource(std::vector<std::shared_ptr<UrlInfo>> urls,
                                                            std::vector<std::shared_ptr<SavedFileInfo>> backUpdateFiles)
{
    const double start = Now();
    const std::string key = ResourceSettings::backUpdateKey(installVersion());
    // The record keeps the names from earlier runs and urls shrinks to what is left, so new names
    // are appended to the old ones.
    auto fileInfos = std::make_shared<FileInfos>(checkDownloadUrls(key, urls));
    auto failed = std::make_shared<bool>(false);
    // When every pack was recorded before, the download is skipped and the steps below still
    // complete the run.
    if (!urls.empty())
    {
        _backUpdate = std::make_shared<HttpDownLoad>();
        co_await Child(*this, doDownloadResources(fileInfos, urls, ResourceSettings::BackUpdatePath(), false, false,
                                                  key, _backUpdate, failed));
    }
    if (*failed)
        LogError("ResourceUpdateManager: the background update stops until the next start; its records are kept");
    else if (IsLive())
    {
        // A folder that cannot be deleted is logged but does not keep the update from being marked
        // as done.
        if (Fs::Exists(ResourceSettings::BackUpdatePath()))
            if (auto deleted = Fs::DeleteDirRecursive(ResourceSettings::BackUpdatePath()); !deleted)
                LogError("ResourceUpdateManager: the background folder stays: " + deleted.error().message);
        // Reached only when no pack failed and the manager is still live; this flag tells later
        // checks that the background part is finished.
        prefHelper->saveBool(ResourceSettings::hasBackUpdated(installVersion()), true);
        saveFileInfos(backUpdateFiles, false);
    }
    showBlackUI = false;
    LogInfo("下载并解压完成 用时" + std::to_string(Now() - start) + "seconds");
    // The frame and the Clear() follow in both outcomes, so a failed run also lets the manager go.
    co_await NextFrame();
    Clear();
}
} // namespace zev

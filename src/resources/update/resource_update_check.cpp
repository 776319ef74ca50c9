// The resource check and the foreground update of ResourceUpdateManager.
#include "core/format.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "engine/base/log.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/platform/fs.h"
#include "engine/world.h"
#include "protocol/messages/startup.h"
#include "protocol/transport/platform_hooks.h"
#include "resources/app_update_hooks.h"
#include "resources/res_manager.h"
#include "resources/resource_settings.h"
#include "resources/update/pref_helper.h"
#include "resources/update/resource_hooks.h"
#include "resources/update/resource_update_manager.h"
#include "resources/update/unzip.h"
#include "resources/update/up_tips.h"
#include "resources/version.h"

namespace zev
{
namespace
{
template <class T> std::vector<std::shared_ptr<T>> ToVector(const List<Ref<T>>& list)
{
    std::vector<std::shared_ptr<T>> out;
    for (const auto& item : list)
        if (item)
            out.push_back(item);
    return out;
}

bool IsVersionText(std::string_view text)
{
    if (text.empty() || text.front() == '.' || text.back() == '.')
        return false;
    for (size_t i = 0; i < text.size(); ++i)
    {
        const char c = text[i];
        if (c == '.' ? text[i - 1] == '.' : (c < '0' || c > '9'))
            return false;
    }
    return true;
}

void BroadcastTips(UpTips tips)
{
    if (auto* bus = MsgCenter::instance())
        bus->Broadcast(MsgDef::Notify_UpTips, Variant::Shared(std::make_shared<UpTips>(std::move(tips))));
}
} // namespace

std::string ResourceUpdateManager::checkVersion() const
{
    const std::string& install = installVersion();
    const std::string stored = prefHelper ? prefHelper->checkString(ResourceSettings::versionKey) : std::string();
    if (stored.empty() || stored == install)
        return install;
    if (!IsVersionText(stored))
    {
        LogWarning("ResourceUpdateManager: the stored resource version '" + stored +
                   "' is not a version; the install version " + install + " is reported");
        return install;
    }
    return VersionItem::createVersion(stored).compareTo(VersionItem::createVersion(install)) > 0 ? stored : install;
}

bool ResourceUpdateManager::IsLive() const
{
    return gameObject().activeInHierarchy() && !gameObject().IsPendingDestroy();
}

bool ResourceUpdateManager::BackUpdateDone() const
{
    return prefHelper && prefHelper->checkBool(ResourceSettings::hasBackUpdated(installVersion()));
}

void ResourceUpdateManager::Clear()
{
    if (!gameObject().IsPendingDestroy())
        gameObject().world().Destroy(gameObject());
}

Routine ResourceUpdateManager::CheckBinAudit(std::function<void()> onFinished)
{
    if (onFinished)
        onFinished();
    co_return;
}

void ResourceUpdateManager::checkUpdateResources(std::function<void(bool)> onFinished)
{
    auto req = MakeRef<CheckResourceReq>();
    req->version = Text(checkVersion());
    req->udid = PlatformHooks::udid();
    req->zoneTag = PlatformHooks::zoneTag();
    req->channel = PlatformHooks::channel();
    req->platform = PlatformHooks::platform();
    req->idfa = PlatformHooks::idfa();
    req->imei = PlatformHooks::imei();
    req->androidid = PlatformHooks::androidid();
    req->hasBackUpdated = BackUpdateDone();
    req->installVersion = Text(installVersion());
    req->fileInfos = List<Ref<SavedFileInfo>>::New();
    for (auto& info : readFileInfos())
        req->fileInfos.Add(std::move(info));

    OnServerResponse<CheckResourceResp> answer =
        WhileAlive(*this,
                   [this, onFinished](const Text& httpErr, const Ref<CheckResourceResp>& resp)
                   {
                       if (!httpErr.IsNullOrEmpty() || !resp)
                       {
                           LogError("服务器返回错误码 :" + httpErr.str());
                           // Whatever the error, the boot must hear of it, or it stays on the check panel.
                           if (onFinished)
                               onFinished(false);
                           return;
                       }
                       OnCheckResource(resp, onFinished);
                   });
    // Unsent (no transport, or nothing binds the send), the boot hears at once rather than waiting on the panel.
    if (!ResourceHooks::checkResource(std::move(req), std::move(answer)) && onFinished)
        onFinished(false);
}

void ResourceUpdateManager::OnCheckResource(const std::shared_ptr<CheckResourceResp>& resp,
                                            const std::function<void(bool)>& onFinished)
{
    const auto finish = [&onFinished](bool ok)
    {
        if (onFinished)
            onFinished(ok);
    };
    if (!resp->bundleUrl.IsNullOrEmpty())
    {
        if (!IsAllowedPackAddress(resp->bundleUrl.str(), downloadSettings.allowLoopbackHttp))
            LogError("ResourceUpdateManager: the bundle address '" + resp->bundleUrl.str() +
                     "' is refused: only https is allowed");
        else if (ResManager* bundles = ResManager::instance())
            bundles->SetDownBundlePath(resp->bundleUrl.str());
        else
            LogWarning("ResourceUpdateManager: no bundle manager for the bundle address");
    }

    const int32_t status = resp->status;
    const bool wantsBack = (status & CheckResourceStatus::backUpdate) != 0 && resp->backUpdateFiles.Count() > 0;
    if (status == 0)
    {
        finish(true);
        Clear();
        return;
    }
    if ((status & (CheckResourceStatus::updateFromStore | CheckResourceStatus::updateDownload)) != 0)
    {
        const std::string storeUrl = resp->storeUrl.str();
        BroadcastTips(UpTips{UpTips::AppUpdate, storeUrl,
                             [storeUrl](bool confirmed)
                             {
                                 if (confirmed)
                                     AppUpdateHooks::DownFromAppStore(Text(storeUrl));
                             },
                             ""});
        return;
    }
    if ((status & CheckResourceStatus::update) != 0 && resp->updateFiles.Count() > 0)
    {
        auto continuation =
            WhileAlive(*this, [this, resp, onFinished](bool ok) { AfterForeground(ok, resp, onFinished); });
        StartRoutine("downloadUpdateResource", downloadUpdateResource(resp->version.str(), resp->noHintSize,
                                                                      ToVector(resp->updateFiles), continuation));
        return;
    }
    if (wantsBack && !BackUpdateDone())
    {
        finish(true);
        downloadBackUpdateResource(ToVector(resp->backUpdateFiles), ToVector(resp->backUpdateSavedFiles));
        return;
    }
    finish(true);
    Clear(); // nothing left to run: the main window waits for the manager to go
}

void ResourceUpdateManager::AfterForeground(bool ok, const std::shared_ptr<CheckResourceResp>& resp,
                                            const std::function<void(bool)>& onFinished)
{
    if (!ok)
    {
        // Nothing is merged: the installed-file list must not claim files that never arrived.
        LogError("ResourceUpdateManager: the update to " + resp->version.str() + " failed; it resumes next time");
        if (onFinished)
            onFinished(false);
        return;
    }
    saveFileInfos(ToVector(resp->updateSavedFiles), true);
    if (!IsLive())
        return;
    if (onFinished)
        onFinished(true);
    if ((resp->status & CheckResourceStatus::backUpdate) != 0 && resp->backUpdateFiles.Count() > 0 &&
        !BackUpdateDone() && IsLive())
        downloadBackUpdateResource(ToVector(resp->backUpdateFiles), ToVector(resp->backUpdateSavedFiles));
    else
        Clear();
}

Routine ResourceUpdateManager::downloadUpdateResource(std::string remoteVersion, int64_t noHintSize,
                                                      std::vector<std::shared_ptr<UrlInfo>> urls,
                                                      std::function<void(bool)> onFinished)
{
    const std::string recordKey = ResourceSettings::updatedKey(remoteVersion);
    auto record = std::make_shared<FileInfos>(checkDownloadUrls(recordKey, urls));
    bool goAhead = true;
    bool ok = true;
    if (!urls.empty())
    {
        int64_t total = 0;
        for (const auto& url : urls)
            total += url->size;
        if (total > noHintSize)
        {
            auto answer = std::make_shared<std::optional<bool>>();
            const double megabytes = static_cast<double>(total) / 1024.0 / 1024.0;
            BroadcastTips(UpTips{UpTips::LargeDownload, Format("{0:F2}", {megabytes}),
                                 [answer](bool confirmed) { *answer = confirmed; }, ""});
            while (!answer->has_value())
                co_await NextFrame();
            goAhead = **answer;
        }
        if (goAhead)
        {
            _httpUpdate = std::make_shared<HttpDownLoad>();
            auto failed = std::make_shared<bool>(false);
            co_await Child(*this, doDownloadResources(record, urls, ResourceSettings::DownloadPath(), true, true,
                                                      recordKey, _httpUpdate, failed));
            ok = !*failed;
        }
    }
    if (goAhead && ok)
    {
        prefHelper->saveString(recordKey, FileInfosToJson(*record));
        _unzipUpdateRes = std::make_shared<Client::Library::Unzip>();
        auto failed = std::make_shared<bool>(false);
        co_await Child(*this, unzipFiles(_unzipUpdateRes, ResourceSettings::unzipUpdateKey(remoteVersion),
                                         ResourceSettings::DownloadPath(), true, true, failed));
        ok = !*failed;
        // A pack that arrived whole but does not unpack is dropped with its download record, so
        // the next check fetches it again rather than failing on the same bytes for ever.
        const auto failedPacks = _unzipUpdateRes->failedPacks();
        for (const std::string& name : failedPacks)
        {
            if (auto deleted = Fs::DeleteFile(ResourceSettings::DownloadPath() / name); !deleted)
                LogError("ResourceUpdateManager: " + deleted.error().message);
            std::erase(record->fileNames, name);
        }
        if (!failedPacks.empty())
            prefHelper->saveString(recordKey, FileInfosToJson(*record));
    }
    if (goAhead && ok)
    {
        if (Fs::Exists(ResourceSettings::DownloadPath()))
            if (auto deleted = Fs::DeleteDirRecursive(ResourceSettings::DownloadPath()); !deleted)
                LogError("ResourceUpdateManager: the download folder stays: " + deleted.error().message);
        prefHelper->saveString(ResourceSettings::versionKey, remoteVersion);
    }
    if (onFinished)
        onFinished(ok);
}

Routine ResourceUpdateManager::unzipFiles(std::shared_ptr<Client::Library::Unzip> unzip, std::string key,
                                          std::filesystem::path path, bool bShowUnZip, bool bUp,
                                          std::shared_ptr<bool> failed)
{
    auto record = std::make_shared<FileInfos>(FileInfosFromJson(prefHelper->checkString(key), key));
    if (!Fs::Exists(path))
        co_return;
    std::vector<std::string> toUnzip;
    for (const auto& file : Fs::ListFiles(path))
    {
        std::string name = file.generic_string();
        for (char& c : name)
            if (c == '\\')
                c = '/';
        if (name.ends_with(".zip") && !fileInInfos(name, *record))
            toUnzip.push_back(std::move(name));
    }
    if (toUnzip.empty())
        co_return;
    const int32_t workers = static_cast<int32_t>(toUnzip.size()) > 3 ? startUnzipThreadNum : 1;
    updateUnzipKey = key;
    unzip->ThreadingUnzip(toUnzip, ResourceSettings::ResUnzipPath().string(), record, workers, bUp, false);
    while (!unzip->IsDone() && IsLive())
    {
        if (bShowUnZip)
            if (auto* bus = MsgCenter::instance())
                bus->Broadcast(MsgDef::Notify_ShowUnZip, VariantList{Variant(unzip->Progress()), Variant(true)});
        co_await NextFrame();
    }
    prefHelper->saveString(key, unzip->RecordJson());
    if (failed && (unzip->failed() > 0 || !unzip->IsDone()))
        *failed = true;
}
} // namespace zev

// The loading half of the bundle manager: bundles with their dependencies, the download fallback,
// modules and release.
#include "core/debuger.h"
#include "engine/assets/manifest.h"
#include "engine/assets/pack_operations.h"
#include "engine/assets/pack_path.h"
#include "engine/assets/resource_pack.h"
#include "engine/base/log.h"
#include "engine/net/http_client.h"
#include "engine/platform/fs.h"
#include "engine/time.h"
#include "resources/res_manager.h"
#include "resources/resource_settings.h"

#include <algorithm>

namespace zev
{
namespace
{
/// The counters one LoadBundle shares with the download callbacks it hands out.
struct LoadProgress
{
    // Counts the names that are settled, failures included, so it reaches the length of the work
    // list even when a bundle can't be had. The download callback holds it by shared pointer.
    size_t done = 0;
};
} // namespace

Result<std::filesystem::path> ResManager::GetBundlePath(std::string_view bundleName)
{
    return ResourceSettings::GetUpBundlePath(bundleName);
}

// Record keys are lower-case, so "Sources/Product/Lua" and "sources/product/lua" find the same
// record. A miss gives null.
Ref<CachedBundleInfo> ResManager::LoadedBundle(std::string_view bundleName) const
{
    auto found = _haveLoadedBundleDict.find(AsciiLower(bundleName));
    return found == _haveLoadedBundleDict.end() ? nullptr : found->second;
}

bool ResManager::IsLoading(std::string_view bundleName) const
{
    return _loadingBundles.contains(AsciiLower(bundleName));
}

const std::vector<std::string>& ResManager::Dependencies(const std::string& lowerName)
{
    auto cached = _bundleDependencyInfoCaches.find(lowerName);
    if (cached != _bundleDependencyInfoCaches.end())
        return cached->second;
    std::vector<std::string> list;
    // Without a manifest the list stays empty and is cached like any other. The manifest's names
    // are lowered here because they serve as keys of the record and loading tables.
    if (_manifest)
        for (const std::string& dependency : _manifest->AllDependencies(lowerName))
            list.push_back(AsciiLower(dependency));
    return _bundleDependencyInfoCaches.emplace(lowerName, std::move(list)).first->second;
}

// The new record starts with one module. Assigning by key replaces a record that already stands
// under the name.
void ResManager::AddRecord(const std::string& lowerName, std::shared_ptr<ResourcePack> bundle,
                           std::string_view moduleName, bool keepPermanet)
{
    auto info = MakeRef<CachedBundleInfo>(std::move(bundle));
    info->addModule(moduleName);
    info->SetIsPermanet(keepPermanet);
    _haveLoadedBundleDict[lowerName] = std::move(info);
}

// Takes its strings by value because the routine outlives the call that made it. Names are handled
// one after another, the requested one last, and each is settled in one of five ways: already
// loaded, in flight elsewhere, refused, opened from disk or downloaded; failing those, it is
// logged and counted.
Routine ResManager::LoadBundle(std::string bundleName, std::string moduleName, bool keepPermanet,
                               BundleCallback onComplete)
{
    const std::string requested = AsciiLower(bundleName);
    // A copy, so that appending the requested name leaves the cached dependency list as it was.
    std::vector<std::string> work = Dependencies(requested);
    work.push_back(requested);
    auto progress = std::make_shared<LoadProgress>();

    for (const std::string& name : work)
    {
        if (auto loaded = _haveLoadedBundleDict.find(name); loaded != _haveLoadedBundleDict.end())
        {
            loaded->second->addModule(moduleName);
            // Passing false does not take permanence back from a bundle that already has it.
            loaded->second->SetIsPermanet(keepPermanet);
            ++progress->done;
            continue;
        }
        if (_loadingBundles.contains(name))
        {
            // Another load is fetching this bundle, so this one waits instead of opening the file
            // twice. The name leaves the set on success and on failure alike, which ends the wait
            // either way.
            auto inFlight = [this, name] { return _loadingBundles.contains(name); };
            co_await WaitWhile(inFlight);
            // Looked up again after the wait: the other load may have failed and left no record.
            if (auto loaded = _haveLoadedBundleDict.find(name); loaded != _haveLoadedBundleDict.end())
            {
                loaded->second->addModule(moduleName);
                loaded->second->SetIsPermanet(keepPermanet);
            }
            ++progress->done;
            continue;
        }

        auto file = GetBundlePath(name);
        if (!file)
        {
            // A hostile name never becomes a path or an address.
            LogError("load bundle refused: " + file.error().message);
            ++progress->done;
            continue;
        }
        // Marked before the first suspension, so that a load started in the meantime sees it. Each
        // way out below must erase the mark, or later requests for this name would wait forever.
        _loadingBundles.insert(name);
        if (Fs::Exists(*file))
        {
            auto open = OpenPackAsync(*file);
            co_await open;
            if (open->result())
            {
                // No suspension lies between adding the record and erasing the mark, so a waiting
                // load that sees the mark gone also finds the record.
                AddRecord(name, open->result().value(), moduleName, keepPermanet);
                _loadingBundles.erase(name);
                ++progress->done;
                continue;
            }
            // Not final: control falls through to the download, which can replace the unreadable
            // file.
            LogWarning("bundle file can't be opened: " + open->result().error().message);
        }
        if (!_downBundlePath.empty() && httpClient)
        {
            // Runs inside DownBundle before the pack is saved. A null bundle adds no record but
            // still clears the mark and counts the name, so neither waiting loads nor this one
            // hang.
            BundleCallback arrived =
                [this, name, moduleName, keepPermanet, progress](std::shared_ptr<ResourcePack> bundle)
            {
                if (bundle)
                    AddRecord(name, std::move(bundle), moduleName, keepPermanet);
                _loadingBundles.erase(name);
                ++progress->done;
            };
            // The address is the base, which ends in "/", plus the lower-case name.
            RoutineHandle download = StartRoutine(DownBundle(_downBundlePath + name, *file, arrived));
            co_await download;
            co_await NextFrame();
            continue;
        }
        Debuger::LogFormat("bundle下载地址有误,请检查", {LogLevel::Error});
        _loadingBundles.erase(name);
        ++progress->done;
    }

    const size_t total = work.size();
    // With one dependency the total is 2, and both names must be settled before the result is
    // reported.
    if (progress->done < total)
    {
        auto pending = [progress, total] { return progress->done < total; };
        co_await WaitWhile(pending);
    }

    // The requested bundle alone decides the outcome: a dependency that failed has been logged,
    // but the caller still gets its bundle.
    if (auto loaded = _haveLoadedBundleDict.find(requested); loaded != _haveLoadedBundleDict.end())
    {
        if (onComplete)
            onComplete(loaded->second->CachedBundle());
        co_return;
    }
    LogError("load bundle failed! bundle not exist! bundle name:[" + requested + "]");
    if (onComplete)
        onComplete(nullptr);
}

Routine ResManager::DownBundle(std::string downPath, std::filesystem::path savePath, BundleCallback onLoadEnd)
{
    std::shared_ptr<ResourcePack> bundle;
    std::vector<uint8_t> body;
    // Zero or a negative setting still gives one attempt.
    const int32_t attempts = std::max(downloadAttempts, 1);
    double pause = 0;
    for (int32_t attempt = 1; attempt <= attempts && !bundle; ++attempt)
    {
        if (attempt > 1)
        {
            // Both ends of the range are included. If 7 is drawn, the pauses run 7, 14, 28, 56,
            // then 60 at the default cap; the default four attempts use the first three.
            pause = attempt == 2
                        ? std::uniform_int_distribution<int32_t>(minDownloadPause, maxDownloadPause)(pauseRandom)
                        : std::min(pause * 2, static_cast<double>(maxDownloadPauseCap));
            co_await WaitRealSeconds(static_cast<float>(pause));
        }
        // Tested on each attempt, since the client may be changed during a pause.
        if (!httpClient)
            break;
        LogInfo("开始下载 " + downPath);
        std::shared_ptr<HttpRequest> request = httpClient->Get(downPath);
        auto finished = [request] { return request->IsDone(); };
        co_await WaitUntil(finished);
        if (!request->IsSucceeded())
        {
            LogWarning("bundle download failed (attempt " + std::to_string(attempt) + " of " +
                       std::to_string(attempts) + "): " + downPath + ": " + request->Error());
            request->Dispose();
            continue;
        }
        // The bytes are taken before the request is disposed of, and kept because the file is
        // written from them after the loop.
        body = request->Bytes();
        request->Dispose();
        // A transfer can succeed and still deliver something that is no pack; that uses up an
        // attempt like a failed transfer.
        auto made = ResourcePack::FromBytes(body, {}, downPath);
        if (!made)
        {
            LogWarning("downloaded bundle is not a bundle (attempt " + std::to_string(attempt) + " of " +
                       std::to_string(attempts) + "): " + made.error().message);
            continue;
        }
        bundle = std::move(made).value();
    }

    if (!bundle)
    {
        LogError("bundle download gave up after " + std::to_string(attempts) + " attempts: " + downPath);
        if (onLoadEnd)
            onLoadEnd(nullptr);
        co_return;
    }
    // Handed over before the disk is touched, so a failed save costs a later download but not this
    // load.
    if (onLoadEnd)
    {
        LogInfo("下载完成 " + downPath);
        onLoadEnd(bundle);
    }
    // Written beside the file and renamed into place, so a broken download never replaces a pack.
    if (auto dirs = Fs::CreateDirs(savePath.parent_path()); !dirs)
    {
        LogError("创建目标目录失败：" + dirs.error().message);
        co_return;
    }
    if (auto saved = Fs::WriteAllBytesAtomic(savePath, body); !saved)
        LogError("downloaded bundle can't be saved: " + saved.error().message);
}

// Works through the dependencies first and stops at the first missing name; bundles passed before
// it keep the module just added.
bool ResManager::refreshBundleModule(std::string_view bundleName, std::string_view moduleName, bool keepPermanet)
{
    const std::string requested = AsciiLower(bundleName);
    std::vector<std::string> work = Dependencies(requested);
    work.push_back(requested);
    for (const std::string& name : work)
    {
        auto loaded = _haveLoadedBundleDict.find(name);
        if (loaded == _haveLoadedBundleDict.end())
            return false;
        loaded->second->addModule(moduleName);
        loaded->second->SetIsPermanet(keepPermanet);
    }
    return true;
}

void ResManager::UnloadBundleInModule(std::string_view moduleName, bool clearCached)
{
    if (!clearCached)
        return;
    // Names are gathered first and unloaded afterwards, because doClearBundles erases from the map
    // this loop walks.
    std::vector<std::string> names;
    for (auto& [name, info] : _haveLoadedBundleDict)
    {
        if (!info->belongModule(moduleName))
            continue;
        info->removeModule(moduleName);
        if (info->canClear())
            names.push_back(name);
    }
    std::sort(names.begin(), names.end()); // a stable unload order
    doClearBundles(names);
}

void ResManager::clearUselessBundle()
{
    std::vector<std::string> names;
    // Looks at neither module nor idle time, unlike the two other release methods.
    for (auto& [name, info] : _haveLoadedBundleDict)
        if (info->canClear())
            names.push_back(name);
    std::sort(names.begin(), names.end());
    doClearBundles(names);
}

void ResManager::ClearUselessBundles(const std::unordered_set<std::string>& set)
{
    if (set.empty())
        return;
    const double now = Time::realTimeAsDouble();
    std::vector<std::string> names;
    for (const std::string& bundleName : set)
    {
        auto loaded = _haveLoadedBundleDict.find(AsciiLower(bundleName));
        // The comparison is strict: at the default of 180, a bundle idle for exactly 180 seconds
        // stays.
        if (loaded != _haveLoadedBundleDict.end() && loaded->second->canClear() &&
            now - loaded->second->TimeStamp() > canClearSince)
            names.push_back(loaded->first);
    }
    std::sort(names.begin(), names.end());
    doClearBundles(names);
}

// Does not ask canClear, so a bundle named here is unloaded even while modules use it or it is
// permanent. Choosing the names is up to the caller.
void ResManager::doClearBundles(const std::vector<std::string>& bundleNameList)
{
    for (const std::string& bundleName : bundleNameList)
    {
        auto loaded = _haveLoadedBundleDict.find(AsciiLower(bundleName));
        if (loaded == _haveLoadedBundleDict.end())
        {
            Debuger::LogFormat("bundleName 为空", {LogLevel::Error});
            continue;
        }
        // Reaches the pack itself, so others who still hold a pointer to it are left with an
        // unloaded pack.
        if (loaded->second->CachedBundle())
            loaded->second->CachedBundle()->Unload(true);
        _haveLoadedBundleDict.erase(loaded);
    }
}
} // namespace zev

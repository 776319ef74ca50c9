/*
 * Unpacks the packs shipped with the installed version at startup and keeps the "basicInfos.txt"
 * list of file digests. The version text read on waking decides which packs qualify and under
 * which preference key their record is stored. The startup run recovers interrupted work, prunes
 * the record against the shipped list and the files on disk, stores it, and unpacks what the
 * record no longer covers. While packs are being unpacked, one routine polls a shared unzip object
 * each frame, and that same object lets a disabled manager still store what was finished.
 */
#include "resources/update/resource_update_manager.h"

#include "core/msg_center.h"
#include "core/msg_def.h"
#include "core/util/utils.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/platform/file_loader.h"
#include "engine/platform/fs.h"
#include "engine/platform/paths.h"
#include "engine/type_registry.h"
#include "protocol/messages/startup.h"
#include "resources/resource_settings.h"
#include "resources/update/pref_helper.h"
#include "resources/update/unzip.h"

#include <nlohmann/json.hpp>
#include <unordered_map>

namespace zev
{
namespace
{
// Matches whole path segments: "/s/dir/1.2.0.zip" ends with the name "1.2.0.zip", while
// "/s/dir/x1.2.0.zip" does not, because an 'x' stands where the slash must be. The strict size
// comparison comes first so that the index of that slash cannot wrap below zero; a path equal to
// the bare name therefore does not match.
bool EndsWithSlashName(std::string_view path, std::string_view name)
{
    return path.size() > name.size() && path.ends_with(name) && path[path.size() - name.size() - 1] == '/';
}

std::string_view Trim(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// On a missing file, unreadable JSON or a "version" that is not a string, the error is logged and
// the version stays empty. SelectInstallPacks then picks nothing, so startup goes on without
// unpacking.
UnzipHint ReadUnzipHint()
{
    const auto file = Paths::Packaged() / "Resources" / (std::string(ResourceSettings::HINTINFO_NAME) + ".json");
    const auto text = Fs::ReadAllText(file);
    if (!text)
    {
        LogError("ResourceUpdateManager: no packaged \"UnzipHint\" at " + file.string());
        return {};
    }
    auto json = LocalUtils::Utils::FromJson(*text);
    if (!json || !json->is_object() || !json->contains("version") || !(*json)["version"].is_string())
    {
        LogError("ResourceUpdateManager: " + file.string() + " has no \"version\" text");
        return {};
    }
    return UnzipHint{(*json)["version"].get<std::string>()};
}

std::filesystem::path BasicInfosPath()
{
    return ResourceSettings::ResRoot() / ResourceSettings::Basic_CONF;
}
} // namespace

// Works line by line: trim, prefix with the streaming path, unify the slashes, then test the
// result. With "/s/" and "1.2.0", the line "  packs\1.2.0.zip " becomes "/s/packs/1.2.0.zip" and
// is kept.
std::vector<std::string> SelectInstallPacks(std::string_view localFiles, std::string_view streamingPath,
                                            std::string_view installVersion)
{
    std::vector<std::string> kept;
    if (installVersion.empty())
        return kept;
    // The slash in front keeps "11.2.0-1.zip" from passing as 1.2.0, and the dash or dot behind
    // keeps out a longer number such as "1.2.01".
    const std::string dash = "/" + std::string(installVersion) + "-";
    const std::string dot = "/" + std::string(installVersion) + ".";
    size_t start = 0;
    // The bound includes the size itself: after a final newline, start equals the size, one empty
    // line is read and skipped, and start moves past the end. An empty text takes the same path
    // once.
    while (start <= localFiles.size())
    {
        size_t end = localFiles.find('\n', start);
        if (end == std::string_view::npos)
            end = localFiles.size();
        const std::string_view line = Trim(localFiles.substr(start, end - start));
        start = end + 1;
        if (line.empty())
            continue;
        std::string path = std::string(streamingPath) + std::string(line);
        // Must come before the search, since both patterns begin with a forward slash.
        for (char& c : path)
            if (c == '\\')
                c = '/';
        // The version may stand in a folder name as well as in the file name, so
        // "/s/packs/1.2.0-x/other.zip" is kept too.
        if (path.ends_with(".zip") && (path.find(dash) != std::string::npos || path.find(dot) != std::string::npos))
            kept.push_back(std::move(path));
    }
    return kept;
}

// Has to run before checkLocalResourcesUnZip: the version read here selects the packs and the
// record key, and UnzipLocal uses prefHelper without a null check.
void ResourceUpdateManager::AfterAwake()
{
    localVersionInfos = ReadUnzipHint();
    prefHelper = PrefHelper::instance();
    downloadSettings = PackDownloadSettings::FromSettings();
}

// Each record is written if its unzip object exists and its key has been set, so a stage that
// never began leaves its stored record untouched.
void ResourceUpdateManager::OnDisable()
{
    // The routines stop with the object while workers may still append: keep what they did.
    SaveLocalRecord();
    if (_unzipUpdateRes && !updateUnzipKey.empty() && prefHelper)
        prefHelper->saveString(updateUnzipKey, _unzipUpdateRes->RecordJson());
    if (_unzipBackUpdateRes && !backUnzipKey.empty() && prefHelper)
        prefHelper->saveString(backUnzipKey, _unzipBackUpdateRes->RecordJson());
}

void ResourceUpdateManager::OnQuit()
{
    // A handle may be null when that download never started, and one that is already done is left
    // alone.
    for (const auto& handle : {_httpUpdate, _backUpdate})
        if (handle && !handle->IsDone())
            handle->Close();
}

void ResourceUpdateManager::SaveLocalRecord()
{
    // Until doUnZip has set both the object and the key this does nothing, which keeps an early
    // disable from replacing the stored record.
    if (_unzipLocalRes && !localRecordKey.empty() && prefHelper)
        prefHelper->saveString(localRecordKey, _unzipLocalRes->RecordJson());
}

bool ResourceUpdateManager::isCurVersionRes(std::string_view resName, const std::vector<std::string>& toUnzip)
{
    for (const auto& path : toUnzip)
        if (EndsWithSlashName(path, resName))
            return true;
    return false;
}

bool ResourceUpdateManager::fileInInfos(std::string_view filePath, const FileInfos& localInfos)
{
    for (const auto& name : localInfos.fileNames)
        if (EndsWithSlashName(filePath, name))
            return true;
    return false;
}

void ResourceUpdateManager::checkLocalResourcesUnZip(std::function<void()> onFinished)
{
    StartRoutine(UnzipLocal(std::move(onFinished)));
}

Routine ResourceUpdateManager::UnzipLocal(std::function<void()> onFinished)
{
    // Before anything reads the unpacked files, whatever the server will offer: a pack that a
    // killed run left half in place is finished, one only written aside is dropped.
    Client::Library::Unzip::Recover(ResourceSettings::ResUnzipPath().string());
    const std::string install = localVersionInfos.version;
    const std::string key = ResourceSettings::LocalResKey(install);
    auto record = std::make_shared<FileInfos>(FileInfosFromJson(prefHelper->checkString(key), key));

    auto load = FileLoader::LoadAsync(Paths::Streaming() / "localFiles.txt");
    co_await load;
    std::vector<std::string> toUnzip = SelectInstallPacks(load->text(), ResourceSettings::LocalResPath(), install);
    load->Dispose();

    // Walks backwards so that an erase shifts entries already visited. The test happens before the
    // decrement, so three names give indexes 2, 1, 0 and an empty list never wraps the unsigned
    // index.
    for (size_t i = record->fileNames.size(); i-- > 0;)
        if (!isCurVersionRes(record->fileNames[i], toUnzip))
            record->fileNames.erase(record->fileNames.begin() + static_cast<std::ptrdiff_t>(i));
    // The record is checked against the files: a damaged or missing one is unpacked again from its pack.
    // The background update's packs write over the shipped ones' files.
    const std::string laterKey = ResourceSettings::unzipBackUpdateKey(install);
    // Comes before the filter below, because a pack dropped from the record here has to remain in
    // toUnzip.
    Client::Library::Unzip::DropDamaged(ResourceSettings::ResUnzipPath().string(), *record,
                                        FileInfosFromJson(prefHelper->checkString(laterKey), laterKey));
    for (size_t i = toUnzip.size(); i-- > 0;)
        if (fileInInfos(toUnzip[i], *record))
            toUnzip.erase(toUnzip.begin() + static_cast<std::ptrdiff_t>(i));
    // Stored before any unpacking, so a run that is killed later leaves the pending packs
    // unrecorded and the next start takes them up again.
    prefHelper->saveString(key, FileInfosToJson(*record));

    if (toUnzip.empty())
    {
        if (onFinished)
            onFinished();
        co_return;
    }
    co_await Child(*this, doUnZip(std::move(toUnzip), key, std::move(record), std::move(onFinished)));
}

Routine ResourceUpdateManager::doUnZip(std::vector<std::string> toUnzip, std::string saveKey,
                                       std::shared_ptr<FileInfos> fileInfos, std::function<void()> onFinished)
{
    // Kept in a member, together with the key, so that OnDisable can reach the record if this
    // routine is stopped before its own save.
    _unzipLocalRes = std::make_shared<Client::Library::Unzip>();
    localRecordKey = saveKey;
    // Runs as a routine of its own; this one just watches it, reporting progress once per frame.
    StartRoutine(_unzipLocalRes->ThreadingUnzipAndroid(std::move(toUnzip), ResourceSettings::ResUnzipPath().string(),
                                                       std::move(fileInfos), 3, false, true));
    while (!_unzipLocalRes->IsDone())
    {
        // Without a message centre the progress goes unreported and the unpacking still completes.
        if (auto* bus = MsgCenter::instance())
            bus->Broadcast(MsgDef::Notify_ShowUnZip, VariantList{Variant(_unzipLocalRes->Progress()), Variant(true)});
        co_await NextFrame();
    }
    // Saved before the callback, so whatever onFinished starts finds the finished packs recorded.
    // Failed packs do not hold the callback back.
    SaveLocalRecord();
    if (_unzipLocalRes->failed() > 0)
        LogError("ResourceUpdateManager: " + std::to_string(_unzipLocalRes->failed()) +
                 " shipped pack(s) failed to unpack; the next start tries them again");
    Assets::ReleaseUnusedAsync();
    if (onFinished)
        onFinished();
}

std::vector<std::shared_ptr<SavedFileInfo>> ResourceUpdateManager::readFileInfos() const
{
    std::vector<std::shared_ptr<SavedFileInfo>> list;
    const auto text = Fs::ReadAllText(BasicInfosPath());
    if (!text)
        return list;
    size_t start = 0;
    while (start < text->size())
    {
        size_t end = text->find("\r\n", start);
        if (end == std::string::npos)
            end = text->size();
        const std::string_view line(text->data() + start, end - start);
        // For a last line without a line break this lands past the end, which the loop condition
        // accepts as the finish.
        start = end + 2;
        if (line.empty())
            continue;
        const size_t comma = line.find(',');
        if (comma == std::string_view::npos)
        {
            LogError("basicInfos.txt: a line without a comma is skipped");
            continue;
        }
        auto info = std::make_shared<SavedFileInfo>();
        info->filePath = Text(line.substr(0, comma));
        const std::string_view rest = line.substr(comma + 1);
        // Takes the text up to a second comma, or all of it when there is none: "a,1,x" gives path
        // "a" and digest "1".
        info->md5 = Text(rest.substr(0, rest.find(',')));
        list.push_back(std::move(info));
    }
    return list;
}

void ResourceUpdateManager::saveFileInfos(const std::vector<std::shared_ptr<SavedFileInfo>>& updatedFiles,
                                          bool overwrite) const
{
    auto list = readFileInfos();
    std::unordered_map<std::string, size_t> index;
    // emplace keeps the first index when a path is listed twice, so a later overwrite changes the
    // first of the two lines.
    for (size_t i = 0; i < list.size(); ++i)
        index.emplace(list[i]->filePath.str(), i);
    for (const auto& entry : updatedFiles)
    {
        if (!entry)
            continue;
        const auto found = index.find(entry->filePath.str());
        if (found == index.end())
        {
            // Indexed at once, so a second entry with the same path in this call is treated as
            // listed and does not add another line.
            index.emplace(entry->filePath.str(), list.size());
            // A copy keeps a later overwrite in this loop from changing the caller's object.
            auto copy = std::make_shared<SavedFileInfo>(*entry);
            list.push_back(std::move(copy));
        }
        else if (overwrite)
        {
            list[found->second]->md5 = entry->md5;
            list[found->second]->size = entry->size;
        }
    }
    std::string text;
    // The size is not written, so it does not survive a reload. Lines that readFileInfos skipped
    // are absent from the rewritten file.
    for (const auto& entry : list)
        text += entry->filePath.str() + "," + entry->md5.str() + "\r\n";
    const auto bytes = std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    if (auto written = Fs::WriteAllBytesAtomic(BasicInfosPath(), bytes); !written)
        LogError("basicInfos.txt could not be written: " + written.error().message);
}

ZEV_REGISTER_TYPE(ResourceUpdateManager);
} // namespace zev

/*
 * Unpacks zip packs into a target folder on pool workers and keeps a record of what each finished
 * pack wrote. Begin fills the shared State before a job is queued; then ThreadingUnzip lets the
 * workers open the files, while the Android routine loads the bytes first and hands them over.
 * Both ways meet in RunJob, which calls UnpackArchive and then counts the pack as finished or
 * failed, so callers poll IsDone. State's lk covers results and progress, ClassLock covers the
 * list of updated files, and no code here holds both at once. At a later start, Recover settles
 * interrupted packs and DropDamaged checks recorded files against the disk.
 */
#include "resources/update/unzip.h"

#include "core/crypto/md5.h"
#include "engine/assets/zip_entry_reader.h"
#include "engine/base/log.h"
#include "engine/platform/file_loader.h"
#include "engine/platform/fs.h"
#include "engine/threads/thread.h"
#include "resources/update/pack_staging.h"
#include "resources/update/thread_pool.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <mutex>
#include <sys/stat.h>
#include <time.h>
#include <unordered_set>

namespace zev::Client::Library
{
namespace stdfs = std::filesystem;

namespace
{
// Most entries fit whole, so an entry is one write.
constexpr size_t BufferSize = 128 * 1024;

// Guards every instance's fileNames and the writing of "haveUpFileInfo.txt".
std::mutex& ClassLock()
{
    static std::mutex lock;
    return lock;
}

// Guards both the limits and the faults, which are set for the whole process and copied out by
// each run.
std::mutex& LimitsLock()
{
    static std::mutex lock;
    return lock;
}

PackLimits& SharedLimits()
{
    static PackLimits limits;
    return limits;
}

std::shared_ptr<const UnpackFaults>& SharedFaults()
{
    static std::shared_ptr<const UnpackFaults> faults;
    return faults;
}

std::shared_ptr<const UnpackFaults> CurrentFaults()
{
    std::lock_guard guard(LimitsLock());
    return SharedFaults();
}

// The coarsest tick of a file system's modification times (FAT's two seconds): a file written within it after a
// stamp was taken can show the stamped time still.
constexpr int64_t StampTickNs = 2'000'000'000;

int64_t Nanoseconds(const timespec& time)
{
    return static_cast<int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

/// The file's stamp now; none when it cannot be read.
FileStamp StampOf(const std::string& path)
{
    // The struct keyword is needed because stat is also the name of a function.
    struct stat status
    {
    };
    timespec now{};
    // The clock first: a write between the two then shows a time after the stamp's own.
    if (::clock_gettime(CLOCK_REALTIME, &now) != 0 || ::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return {};
    return {Nanoseconds(status.st_mtim), static_cast<uint64_t>(status.st_ino), Nanoseconds(now)};
}

/// Whether the file shows the stamp the record took when it was sound, and the stamp was taken long enough after
/// its last write that any write since has moved its time on.
bool StampHolds(const UnpackedFile& file, const std::string& path)
{
    const FileStamp& stamp = file.stamp;
    // A takenNs of 0 means no stamp. A file written at 10.0 s and stamped at 11.0 s is refused
    // too, since a second write at 11.5 s might still show 10.0 s; stamped at 12.0 s or later it
    // can be used. A modification time in the future gives a negative difference and is refused as
    // well.
    if (stamp.takenNs == 0 || stamp.takenNs - stamp.modifiedNs < StampTickNs)
        return false;
    struct stat status
    {
    };
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
           static_cast<uint64_t>(status.st_size) == file.size && Nanoseconds(status.st_mtim) == stamp.modifiedNs &&
           static_cast<uint64_t>(status.st_ino) == stamp.inode;
}

std::string FileNameOf(std::string_view path)
{
    // "packs/a.zip" gives "a.zip"; a path with no slash is returned whole.
    const size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string NormalisedTarget(std::string target)
{
    // Paths are built as target + name and compared as plain strings with the lines of the list,
    // so slashes and the ending must come out the same each time: "data\res" and "data/res/" both
    // give "data/res/".
    for (char& c : target)
        if (c == '\\')
            c = '/';
    if (target.empty() || target.back() != '/')
        target += '/';
    return target;
}

// The lines of "haveUpFileInfo.txt" in target, in order; call under ClassLock.
std::vector<std::string> ReadUpList(const std::string& target)
{
    std::vector<std::string> lines;
    const auto list = Fs::ReadAllText(stdfs::path(target) / Unzip::haveUpListFileName);
    // A list that can't be read counts as empty, as on a first run.
    if (!list)
        return lines;
    size_t start = 0;
    while (start < list->size())
    {
        size_t end = list->find('\n', start);
        // The last line may lack its newline. For "a\r\n\nb" the loop yields "a", skips the blank
        // line, then takes "b" up to the end of the text.
        if (end == std::string::npos)
            end = list->size();
        std::string line = list->substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty())
            lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

// Call under ClassLock.
Result<void> WriteUpList(const std::string& target, const std::vector<std::string>& paths)
{
    // The list is written whole each time, so paths must hold the earlier lines as well as the new
    // ones.
    std::string text;
    for (const auto& path : paths)
        text += path + "\n";
    const auto bytes = std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    return Fs::WriteAllBytesAtomic(stdfs::path(target) / Unzip::haveUpListFileName, bytes);
}
} // namespace

// Held by shared pointer by the Unzip object and by each queued job, so jobs can finish after the
// Unzip object is gone.
struct Unzip::State
{
    std::mutex lk; // finished, failed, the progress sum and the caller's record
    std::shared_ptr<FileInfos> record;
    // The counts and the progress are atomic so that IsDone and Progress can be polled without
    // taking lk.
    std::atomic<int32_t> finishedCount{0};
    std::atomic<int32_t> failedCount{0};
    std::atomic<int32_t> total{0};
    std::atomic<float> progress{0};
    std::atomic<bool> stop{false};
    std::vector<std::string> failedNames; // under lk
    std::string target;                   // ends with '/'
    bool bUp = false;
    bool bunzipLocal = false;
    std::shared_ptr<const UnpackFaults> faults; // set when the run begins
    // Under ClassLock: the order for the list file, the set for look-ups.
    std::vector<std::string> fileNames;
    std::unordered_set<std::string> fileNameSet;

    void AddProgress(float fraction)
    {
        // The lock makes the read, the addition and the store one step; otherwise two workers
        // could lose each other's share. With four packs, half of one pack adds 0.5 / 4 = 0.125.
        // The cap absorbs rounding above 1.
        std::lock_guard guard(lk);
        const int32_t count = total.load();
        progress.store(std::min(1.0f, progress.load() + fraction / static_cast<float>(count > 0 ? count : 1)));
    }
    [[nodiscard]] bool ShouldStop() const { return stop.load() || Thread::IsStopRequested(); }
    void Reached(UnpackPoint point, std::string_view packName, int32_t count) const
    {
        if (faults && faults->reached)
            faults->reached(point, packName, count);
    }
    Result<void> UnpackArchive(ZipEntryReader& reader, const std::string& packName, std::vector<UnpackedFile>& files);
    void RunJob(const std::string& packName, Result<std::unique_ptr<ZipEntryReader>> opened);
};

// Writes the entries to staging, installs them, updates the list if this is an update, and only
// then finishes the staging. That order matters: until Finish, a later start can still settle the
// pack. The files argument is filled along the way and is of use only if the result is a success.
Result<void> Unzip::State::UnpackArchive(ZipEntryReader& reader, const std::string& packName,
                                         std::vector<UnpackedFile>& files)
{
    // Every entry is written whole aside first: a failure or a kill before Install changes no file
    // under its final name.
    PackStaging staging(target, packName);
    if (auto begun = staging.Begin(); !begun)
        return begun.error();
    std::vector<uint8_t> buffer(BufferSize);
    // An archive length of 0 becomes 1 so that the division below is defined.
    const double length = reader.archiveSize() > 0 ? static_cast<double>(reader.archiveSize()) : 1.0;
    // When neither flag is set, files that the update list already names are left as they are.
    const bool writeAll = bUp || bunzipLocal;
    double sum = 0;
    int32_t written = 0;
    ZipEntry entry;
    while (true)
    {
        auto next = reader.Next(entry);
        // Next has three outcomes: an error, false at the end of the archive, or true with entry
        // filled in.
        if (!next)
            return next.error();
        if (!*next)
            break;
        // Checked per entry and again per read, so a stop takes effect within a large file too.
        // After the last entry this function no longer looks at it, and the install runs through.
        if (ShouldStop())
            return MakeError("stopped");
        if (entry.name.empty())
            continue; // the archive's own root folder
        if (IsStagingEntry(entry.name))
            return MakeError("the entry " + entry.name + " lies in the unpack's own staging folder");
        // Tested before the entry's data is written, so a name that can't be installed fails the
        // pack while the old files are still in place.
        if (auto installable = CheckInstallable(target, entry.name); !installable)
            return installable.error();
        if (entry.isDirectory)
        {
            staging.AddFolder(entry.name);
            continue;
        }
        if (!writeAll)
        {
            std::lock_guard guard(ClassLock());
            if (fileNameSet.contains(target + entry.name))
                continue; // a foreground update wrote the newer file
        }
        if (auto opened = staging.OpenFile(entry.name); !opened)
            return opened.error();
        Md5Stream digest; // the record keeps what was written, for a later start to check the file against
        uint64_t size = 0;
        while (true)
        {
            if (ShouldStop())
                return MakeError("stopped");
            auto got = reader.Read(buffer);
            if (!got)
                return got.error();
            if (*got == 0)
                break;
            // Inflated bytes outgrow the archive's length; the pack's share stops at one.
            const double step = std::min(static_cast<double>(*got) / length, 1.0 - sum);
            if (step > 0)
            {
                sum += step;
                AddProgress(static_cast<float>(step));
            }
            // Without a fault hook this is 0; the hook is asked once per write, with the entry's
            // name.
            const int injected = faults && faults->write ? faults->write(entry.name) : 0;
            if (auto wrote = staging.Write(std::span(buffer.data(), *got), injected); !wrote)
                return wrote.error();
            // Added only after the write succeeded, so digest and size describe the same bytes
            // that went to staging.
            digest.Add(std::span(buffer.data(), *got));
            size += *got;
        }
        if (auto closed = staging.CloseFile(); !closed)
            return closed.error();
        // The stamp stays empty here, so the first DropDamaged reads the file in full and sets it.
        files.push_back({entry.name, size, Md5HexOf(digest.Finish()), {}});
        Reached(UnpackPoint::EntryWritten, packName, ++written);
    }

    auto installed =
        staging.Install(bUp, [&](int32_t count) { Reached(UnpackPoint::EntryInstalled, packName, count); });
    if (!installed)
        return installed.error();
    // The list must name the installed files before the staging is finished, or a later background
    // unpack could put older content over them.
    if (bUp)
    {
        std::lock_guard guard(ClassLock());
        // The set filters out paths already listed, so a file updated twice keeps one line at its
        // first position.
        for (const auto& path : *installed)
            if (fileNameSet.insert(path).second)
                fileNames.push_back(path);
        if (auto listed = WriteUpList(target, fileNames); !listed)
            return listed.error(); // the journal stays: the next start writes the list again
    }
    staging.Finish();
    return {};
}

// Runs on a worker. An archive that failed to open takes the same path as one that failed to
// unpack, so each outcome raises exactly one count and IsDone can come true.
void Unzip::State::RunJob(const std::string& packName, Result<std::unique_ptr<ZipEntryReader>> opened)
{
    std::vector<UnpackedFile> files;
    Result<void> outcome = opened ? UnpackArchive(**opened, packName, files) : Result<void>(opened.error());
    // Taken only after the unpacking, so packs run side by side and wait for each other just to
    // report.
    std::lock_guard guard(lk);
    if (!outcome)
    {
        failedNames.push_back(packName);
        ++failedCount;
        LogError("Unzip: " + packName + " failed and stays unrecorded: " + outcome.error().message);
        return;
    }
    ++finishedCount;
    // The name and the file list go in under one lock, so RecordJson sees either both or neither.
    if (record)
    {
        record->fileNames.push_back(packName);
        record->unpacked[packName] = std::move(files);
    }
}

// Returns the packs to unpack again and takes them out of the record. For each recorded file, a
// stamp that still holds spares the reading; otherwise size and then digest are compared, and a
// sound file gets a new stamp. The record can therefore change even when the result is empty.
std::vector<std::string> Unzip::DropDamaged(const std::string& targetPath, FileInfos& record, const FileInfos& later)
{
    const std::string target = NormalisedTarget(targetPath);
    std::unordered_set<std::string> updated; // the updates' files are newer than any of the record's packs
    {
        std::lock_guard guard(ClassLock());
        for (auto& line : ReadUpList(target))
            updated.insert(std::move(line));
    }
    // Files that a later record's packs also wrote may rightly differ from this record, so they
    // are not compared.
    for (const auto& [pack, files] : later.unpacked)
        for (const UnpackedFile& file : files)
            updated.insert(target + file.name);
    std::vector<std::string> dropped;
    for (const std::string& pack : record.fileNames)
    {
        const auto kept = record.unpacked.find(pack);
        // A pack recorded without a file list has nothing to compare with and stays recorded.
        if (kept == record.unpacked.end())
            continue;
        for (UnpackedFile& file : kept->second)
        {
            const std::string path = target + file.name;
            if (updated.contains(path) || StampHolds(file, path))
                continue;
            // Taken before the read and compared with a second stamp after it, so a file changed
            // during the read gets no stamp and is read again next time.
            const FileStamp before = StampOf(path);
            const auto bytes = Fs::ReadAllBytes(path);
            std::string fault;
            if (!bytes)
                fault = "is gone";
            else if (bytes->size() != file.size)
                fault = "holds " + std::to_string(bytes->size()) + " bytes where the pack wrote " +
                        std::to_string(file.size);
            else if (Md5HexOf(Md5Digest(*bytes)) != file.md5)
                fault = "differs from what the pack wrote (its digest)";
            if (fault.empty())
            {
                // Sound as read: the next check trusts the stamp taken before the read, unless it moved meanwhile.
                if (const FileStamp after = StampOf(path);
                    after.modifiedNs == before.modifiedNs && after.inode == before.inode)
                    file.stamp = before;
                continue;
            }
            LogWarning("Unzip: the unpacked file \"" + file.name + "\" of " + pack + " " + fault +
                       "; the pack is unpacked again");
            dropped.push_back(pack);
            // One bad file is enough, since the pack is unpacked as a whole; leaving here also
            // keeps its name from being added twice.
            break;
        }
    }
    // Done after the scan because erasing from fileNames inside the loop above would invalidate
    // its iterators.
    for (const std::string& pack : dropped)
    {
        std::erase(record.fileNames, pack);
        record.unpacked.erase(pack);
    }
    return dropped;
}

Unzip::Unzip() : state(std::make_shared<State>()) {}

Unzip::~Unzip() = default;

// Must finish before the first job is queued: the workers read target, the flags and the faults
// without a lock, relying on them not changing during the run.
void Unzip::Begin(const std::string& targetPath, std::shared_ptr<FileInfos> unzippedFile, int32_t count, bool bUp,
                  bool bunzipLocal)
{
    const std::string target = NormalisedTarget(targetPath);
    if (auto made = Fs::CreateDirs(stdfs::path(target)); !made)
        LogError("Unzip: " + made.error().message);
    {
        std::lock_guard guard(state->lk);
        state->target = target;
        state->record = std::move(unzippedFile);
        state->bUp = bUp;
        state->bunzipLocal = bunzipLocal;
        state->total = count;
        state->finishedCount = 0;
        state->failedCount = 0;
        state->failedNames.clear();
        state->progress = 0;
        state->stop = false;
        // The run keeps this snapshot, so a later SetFaults does not touch it.
        state->faults = CurrentFaults();
    }
    // Seeds the set from disk, so files of earlier updates are known to this run and stay in the
    // list when it is rewritten.
    std::lock_guard guard(ClassLock());
    for (auto& line : ReadUpList(target))
        if (state->fileNameSet.insert(line).second)
            state->fileNames.push_back(std::move(line));
}

// Settles packs whose unpacking was cut off, and has the paths of update packs added to the list
// again through the callback.
void Unzip::Recover(const std::string& targetPath)
{
    const std::string target = NormalisedTarget(targetPath);
    const auto relist = [&target](const std::vector<std::string>& paths, bool up)
    {
        if (!up)
            return;
        std::lock_guard guard(ClassLock());
        auto lines = ReadUpList(target);
        // Recovery may report files that were listed before the interruption, so only unknown
        // paths are appended; running it twice adds no duplicates.
        std::unordered_set<std::string> known(lines.begin(), lines.end());
        for (const auto& path : paths)
            if (known.insert(path).second)
                lines.push_back(path);
        if (auto written = WriteUpList(target, lines); !written)
            LogError("Unzip: " + written.error().message);
    };
    (void)RecoverStagedPacks(target, relist);
}

// Returns once the jobs are queued, without waiting for them; the caller polls IsDone. Each
// archive is opened inside its job, so an unreadable one shows up as a failed pack and not as an
// error here.
void Unzip::ThreadingUnzip(const std::vector<std::string>& toUnzip, std::string targetPath,
                           std::shared_ptr<FileInfos> unzippedFile, int32_t threadCnt, bool bUp, bool bunzipLocal)
{
    Begin(targetPath, std::move(unzippedFile), static_cast<int32_t>(toUnzip.size()), bUp, bunzipLocal);
    ThreadPool pool(threadCnt);
    // Copied into each job, so a SetLimits during the run affects later runs only.
    const PackLimits limits = Limits();
    for (const std::string& path : toUnzip)
        pool.Run(
            [s = state, limits](const std::shared_ptr<void>& param)
            {
                const auto& file = *std::static_pointer_cast<std::string>(param);
                s->RunJob(FileNameOf(file), ZipEntryReader::Open(stdfs::path(file), limits));
            },
            std::make_shared<std::string>(path));
    pool.Dispose(); // the workers finish their queues and leave
}

namespace
{
// Packs a stopped routine never queued count as failed, so the caller's wait for IsDone ends.
struct Unqueued
{
    std::shared_ptr<Unzip::State> state;
    int32_t left = 0;
    // Runs also when a suspended routine is destroyed. With five packs and a stop while the third
    // loads, left is 3: those count as failed here, and the two queued ones are counted by their
    // own jobs, which makes five.
    ~Unqueued()
    {
        if (left > 0)
            state->failedCount += left;
    }
};

Routine AndroidRun(std::shared_ptr<Unzip::State> state, std::vector<std::string> toUnzip, int32_t threadCnt,
                   PackLimits limits)
{
    // Declared before the pool because locals are destroyed in reverse order.
    Unqueued unqueued{state, static_cast<int32_t>(toUnzip.size())};
    ThreadPool pool(threadCnt); // disposed when the routine ends or is stopped, before unqueued counts
    for (const std::string& path : toUnzip)
    {
        auto load = FileLoader::LoadAsync(stdfs::path(path));
        // Packs are loaded one after another, while the workers unpack those already loaded.
        co_await load;
        const std::string name = FileNameOf(path);
        // From here on the pack is counted by the failure branch below or by its job, so it must
        // leave the count of unqueued ones first or it would be counted twice.
        --unqueued.left;
        if (!load->bytes())
        {
            std::lock_guard guard(state->lk);
            ++state->failedCount;
            LogError("Unzip: " + name + " failed and stays unrecorded: " + load->error());
            continue;
        }
        auto info = std::make_shared<DownInfo>(DownInfo{name, load->bytes()});
        // The job has its own hold on the bytes through info, so the loader can be let go before
        // the next pack loads.
        load->Dispose();
        pool.Run(
            [state, limits](const std::shared_ptr<void>& param)
            {
                auto down = std::static_pointer_cast<DownInfo>(param);
                auto bytes = std::move(down->bytes); // freed when this job ends
                state->RunJob(down->fileName, ZipEntryReader::FromBytes(std::move(bytes), down->fileName, limits));
            },
            std::move(info));
    }
}
} // namespace

Routine Unzip::ThreadingUnzipAndroid(std::vector<std::string> toUnzip, std::string targetPath,
                                     std::shared_ptr<FileInfos> unzippedFile, int32_t threadCnt, bool bUp,
                                     bool bunzipLocal)
{
    // This function is not a coroutine itself, so Begin runs during the call and total is set
    // before the routine takes a step.
    Begin(targetPath, std::move(unzippedFile), static_cast<int32_t>(toUnzip.size()), bUp, bunzipLocal);
    return AndroidRun(state, std::move(toUnzip), threadCnt, Limits());
}

bool Unzip::IsDone() const
{
    // With no packs this is true at once (0 + 0 >= 0), as it is before a first Begin. Failed packs
    // count too, so done does not mean that all succeeded.
    return state->finishedCount.load() + state->failedCount.load() >= state->total.load();
}

float Unzip::Progress() const
{
    return state->progress.load();
}

int32_t Unzip::finished() const
{
    return state->finishedCount.load();
}

int32_t Unzip::failed() const
{
    return state->failedCount.load();
}

std::vector<std::string> Unzip::failedPacks() const
{
    std::lock_guard guard(state->lk);
    return state->failedNames;
}

int32_t Unzip::totalCnt() const
{
    return state->total.load();
}

std::string Unzip::RecordJson() const
{
    // Workers add to the record under the same lock, so the text never shows a half-added pack.
    // Without a record it is that of an empty one.
    std::lock_guard guard(state->lk);
    return state->record ? FileInfosToJson(*state->record) : FileInfosToJson(FileInfos{});
}

std::vector<std::string> Unzip::fileNames() const
{
    // ClassLock and not lk, because workers append to this list under ClassLock; the caller gets a
    // copy.
    std::lock_guard guard(ClassLock());
    return state->fileNames;
}

void Unzip::Stop()
{
    // Only a request: a running pack ends with an error at its next check and counts as failed,
    // and a queued one does so at its first entry. Begin clears the flag for the next run.
    state->stop = true;
}

void Unzip::SetLimits(const PackLimits& limits)
{
    std::lock_guard guard(LimitsLock());
    SharedLimits() = limits;
}

void Unzip::SetFaults(UnpackFaults faults)
{
    std::lock_guard guard(LimitsLock());
    // With neither hook set the pointer is null, so a normal run tests only the pointer. The
    // faults are replaced as a whole and not edited, so runs that hold the old ones can go on
    // reading them without a lock.
    SharedFaults() = faults.write || faults.reached ? std::make_shared<const UnpackFaults>(std::move(faults)) : nullptr;
}

PackLimits Unzip::Limits()
{
    std::lock_guard guard(LimitsLock());
    return SharedLimits();
}
} // namespace zev::Client::Library

#include "resources/update/unzip.h"

#include "engine/assets/zip_entry_reader.h"
#include "engine/base/log.h"
#include "engine/platform/file_loader.h"
#include "engine/platform/fs.h"
#include "engine/threads/thread.h"
#include "resources/update/thread_pool.h"

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <unordered_set>

namespace zev::Client::Library
{
namespace stdfs = std::filesystem;

namespace
{
constexpr size_t BufferSize = 4096;

// Guards every instance's fileNames and the writing of "haveUpFileInfo.txt".
std::mutex& ClassLock()
{
    static std::mutex lock;
    return lock;
}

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

std::string FileNameOf(std::string_view path)
{
    const size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

stdfs::file_type TypeAt(const stdfs::path& path)
{
    std::error_code ec;
    return stdfs::symlink_status(path, ec).type();
}

struct FileCloser
{
    void operator()(std::FILE* file) const
    {
        if (file)
            std::fclose(file);
    }
};
} // namespace

struct Unzip::State
{
    std::mutex lk; // finished, failed, the progress sum and the caller's record
    std::shared_ptr<FileInfos> record;
    std::atomic<int32_t> finishedCount{0};
    std::atomic<int32_t> failedCount{0};
    std::atomic<int32_t> total{0};
    std::atomic<float> progress{0};
    std::atomic<bool> stop{false};
    std::string target; // ends with '/'
    bool bUp = false;
    bool bunzipLocal = false;
    // Under ClassLock: the order for the list file, the set for look-ups.
    std::vector<std::string> fileNames;
    std::unordered_set<std::string> fileNameSet;

    void AddProgress(float fraction)
    {
        std::lock_guard guard(lk);
        const int32_t count = total.load();
        progress.store(progress.load() + fraction / static_cast<float>(count > 0 ? count : 1));
    }
    [[nodiscard]] bool ShouldStop() const { return stop.load() || Thread::IsStopRequested(); }
    Result<void> UnpackArchive(ZipEntryReader& reader);
    void RunJob(const std::string& packName, Result<std::unique_ptr<ZipEntryReader>> opened);
};

Result<void> Unzip::State::UnpackArchive(ZipEntryReader& reader)
{
    std::vector<uint8_t> buffer(BufferSize);
    const double length = reader.archiveSize() > 0 ? static_cast<double>(reader.archiveSize()) : 1.0;
    const bool writeAll = bUp || bunzipLocal;
    double sum = 0;
    ZipEntry entry;
    while (true)
    {
        auto next = reader.Next(entry);
        if (!next)
            return next.error();
        if (!*next)
            break;
        if (ShouldStop())
            return MakeError("stopped");
        if (entry.name.empty())
            continue; // the archive's own root folder
        const std::string outText = target + entry.name;
        const stdfs::path out(outText);

        // Clear the way, below the target only: a folder where the file goes, a file or link
        // where a folder goes. Links are removed as links, so nothing is written through one.
        const auto atOut = TypeAt(out);
        if (atOut == stdfs::file_type::directory && !entry.isDirectory)
        {
            if (auto deleted = Fs::DeleteEntry(out); !deleted)
                return deleted.error();
        }
        else if (atOut == stdfs::file_type::symlink ||
                 (entry.isDirectory && atOut != stdfs::file_type::directory && atOut != stdfs::file_type::not_found))
        {
            if (auto deleted = Fs::DeleteEntry(out); !deleted)
                return deleted.error();
        }
        for (size_t slash = entry.name.rfind('/'); slash != std::string::npos && slash > 0;
             slash = entry.name.rfind('/', slash - 1))
        {
            const stdfs::path ancestor(target + entry.name.substr(0, slash));
            const auto type = TypeAt(ancestor);
            if (type != stdfs::file_type::directory && type != stdfs::file_type::not_found)
                if (auto deleted = Fs::DeleteEntry(ancestor); !deleted)
                    return deleted.error();
        }
        const size_t lastSlash = entry.name.rfind('/');
        const stdfs::path folder = entry.isDirectory ? out
                                   : lastSlash == std::string::npos
                                       ? stdfs::path(target)
                                       : stdfs::path(target + entry.name.substr(0, lastSlash));
        if (auto made = Fs::CreateDirs(folder); !made)
            return made.error();
        if (entry.isDirectory)
            continue;

        if (!writeAll)
        {
            std::lock_guard guard(ClassLock());
            if (fileNameSet.contains(outText))
                continue; // a foreground update wrote the newer file
        }

        std::unique_ptr<std::FILE, FileCloser> file(std::fopen(out.c_str(), "wb"));
        if (!file)
            return MakeError("can't create " + outText);
        while (true)
        {
            if (ShouldStop())
                return MakeError("stopped");
            auto got = reader.Read(buffer);
            if (!got)
                return got.error();
            if (*got == 0)
                break;
            const double fraction = static_cast<double>(*got) / length;
            sum += fraction;
            if (sum < 1)
                AddProgress(static_cast<float>(fraction));
            if (std::fwrite(buffer.data(), 1, *got, file.get()) != *got)
            {
                file.reset();
                (void)Fs::DeleteFile(out);
                return MakeError("can't write " + outText + " (disk full?)");
            }
        }
        if (std::fclose(file.release()) != 0)
        {
            (void)Fs::DeleteFile(out);
            return MakeError("can't finish writing " + outText + " (disk full?)");
        }
        if (bUp)
        {
            std::lock_guard guard(ClassLock());
            if (fileNameSet.insert(outText).second)
                fileNames.push_back(outText);
        }
    }
    if (bUp)
    {
        std::lock_guard guard(ClassLock());
        std::string text;
        for (const auto& name : fileNames)
            text += name + "\n";
        const auto bytes = std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size());
        if (auto written = Fs::WriteAllBytesAtomic(stdfs::path(target) / haveUpListFileName, bytes); !written)
            return written.error();
    }
    return {};
}

void Unzip::State::RunJob(const std::string& packName, Result<std::unique_ptr<ZipEntryReader>> opened)
{
    Result<void> outcome = opened ? UnpackArchive(**opened) : Result<void>(opened.error());
    std::lock_guard guard(lk);
    if (!outcome)
    {
        ++failedCount;
        LogError("Unzip: " + packName + " failed and stays unrecorded: " + outcome.error().message);
        return;
    }
    ++finishedCount;
    if (record)
        record->fileNames.push_back(packName);
}

Unzip::Unzip() : state(std::make_shared<State>()) {}

Unzip::~Unzip() = default;

void Unzip::Begin(const std::string& targetPath, std::shared_ptr<FileInfos> unzippedFile, int32_t count, bool bUp,
                  bool bunzipLocal)
{
    std::string target = targetPath;
    for (char& c : target)
        if (c == '\\')
            c = '/';
    if (auto made = Fs::CreateDirs(stdfs::path(target)); !made)
        LogError("Unzip: " + made.error().message);
    if (target.empty() || target.back() != '/')
        target += '/';
    {
        std::lock_guard guard(state->lk);
        state->target = target;
        state->record = std::move(unzippedFile);
        state->bUp = bUp;
        state->bunzipLocal = bunzipLocal;
        state->total = count;
        state->finishedCount = 0;
        state->failedCount = 0;
        state->progress = 0;
        state->stop = false;
    }
    if (auto list = Fs::ReadAllText(stdfs::path(target) / haveUpListFileName))
    {
        std::lock_guard guard(ClassLock());
        size_t start = 0;
        while (start < list->size())
        {
            size_t end = list->find('\n', start);
            if (end == std::string::npos)
                end = list->size();
            std::string line = list->substr(start, end - start);
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            if (!line.empty() && state->fileNameSet.insert(line).second)
                state->fileNames.push_back(std::move(line));
            start = end + 1;
        }
    }
}

void Unzip::ThreadingUnzip(const std::vector<std::string>& toUnzip, std::string targetPath,
                           std::shared_ptr<FileInfos> unzippedFile, int32_t threadCnt, bool bUp, bool bunzipLocal)
{
    Begin(targetPath, std::move(unzippedFile), static_cast<int32_t>(toUnzip.size()), bUp, bunzipLocal);
    ThreadPool pool(threadCnt);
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
    ~Unqueued()
    {
        if (left > 0)
            state->failedCount += left;
    }
};

Routine AndroidRun(std::shared_ptr<Unzip::State> state, std::vector<std::string> toUnzip, int32_t threadCnt,
                   PackLimits limits)
{
    Unqueued unqueued{state, static_cast<int32_t>(toUnzip.size())};
    ThreadPool pool(threadCnt); // disposed when the routine ends or is stopped, before unqueued counts
    for (const std::string& path : toUnzip)
    {
        auto load = FileLoader::LoadAsync(stdfs::path(path));
        co_await load;
        const std::string name = FileNameOf(path);
        --unqueued.left;
        if (!load->bytes())
        {
            std::lock_guard guard(state->lk);
            ++state->failedCount;
            LogError("Unzip: " + name + " failed and stays unrecorded: " + load->error());
            continue;
        }
        auto info = std::make_shared<DownInfo>(DownInfo{name, load->bytes()});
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
    Begin(targetPath, std::move(unzippedFile), static_cast<int32_t>(toUnzip.size()), bUp, bunzipLocal);
    return AndroidRun(state, std::move(toUnzip), threadCnt, Limits());
}

bool Unzip::IsDone() const
{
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

int32_t Unzip::totalCnt() const
{
    return state->total.load();
}

std::string Unzip::RecordJson() const
{
    std::lock_guard guard(state->lk);
    return state->record ? FileInfosToJson(*state->record) : FileInfosToJson(FileInfos{});
}

std::vector<std::string> Unzip::fileNames() const
{
    std::lock_guard guard(ClassLock());
    return state->fileNames;
}

void Unzip::Stop()
{
    state->stop = true;
}

void Unzip::SetLimits(const PackLimits& limits)
{
    std::lock_guard guard(LimitsLock());
    SharedLimits() = limits;
}

PackLimits Unzip::Limits()
{
    std::lock_guard guard(LimitsLock());
    return SharedLimits();
}
} // namespace zev::Client::Library

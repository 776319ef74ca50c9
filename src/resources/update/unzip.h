#pragma once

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
struct PackLimits;

namespace Client::Library
{
/// The parameter of a job that unpacks a pack already read into memory.
struct DownInfo
{
    std::string fileName;
    std::shared_ptr<const std::vector<uint8_t>> bytes;
};

/// Where UnpackFaults::reached is called while one pack unpacks.
enum class UnpackPoint
{
    EntryWritten,   ///< an entry's data is whole on disk, not yet under its final name
    EntryInstalled, ///< an entry is under its final name
};

/// Seams for tests, shared by every unpack in the process: a full disk, a kill at a known point.
struct UnpackFaults
{
    /// Asked before each write to an unpacked file; a non-zero errno fails that write.
    std::function<int(std::string_view file)> write;
    /// Called on the worker with the pack's file name and how many of its entries passed the point.
    std::function<void(UnpackPoint point, std::string_view pack, int32_t count)> reached;
};

/// Unpacks zip packs into a target folder on a small worker pool while the main thread polls
/// IsDone and Progress once per frame. A pack's files are written aside and moved into place only
/// once every entry is whole and its checksum matched (PackStaging), so a pack that fails changes
/// no stored file. Each finished pack's file name is appended to the caller's record; a pack that
/// fails is counted apart (failed()) and left unrecorded, so a later run tries it again. The state
/// is shared with the jobs: dropping the unpacker never blocks and never frees what a worker still
/// uses. Start a run from the main thread, once per instance (the
/// background update reuses one instance for its single-pack runs).
class Unzip final
{
public:
    static constexpr std::string_view haveUpListFileName = "haveUpFileInfo.txt";

    Unzip();
    ~Unzip();
    Unzip(const Unzip&) = delete;
    Unzip& operator=(const Unzip&) = delete;

    /// Queues one job per pack file (round-robin over threadCnt workers) and returns. bUp records
    /// every written file in "haveUpFileInfo.txt"; bUp or bunzipLocal writes over files a
    /// foreground update wrote, otherwise those are skipped.
    void ThreadingUnzip(const std::vector<std::string>& toUnzip, std::string targetPath,
                        std::shared_ptr<FileInfos> unzippedFile, int32_t threadCnt, bool bUp, bool bunzipLocal);
    /// The same for packs that only the engine's file loader reaches: each is read whole, one
    /// after the other, and queued; stopping the routine part-way queues no more.
    [[nodiscard]] Routine ThreadingUnzipAndroid(std::vector<std::string> toUnzip, std::string targetPath,
                                                std::shared_ptr<FileInfos> unzippedFile, int32_t threadCnt, bool bUp,
                                                bool bunzipLocal);

    /// Every queued pack has finished or failed.
    [[nodiscard]] bool IsDone() const;
    /// 0 to 1: the packs' unpack fractions summed over the pack count.
    [[nodiscard]] float Progress() const;
    [[nodiscard]] int32_t finished() const;
    [[nodiscard]] int32_t failed() const;
    /// The file names of the packs that failed, in the order they failed (those queued by name).
    [[nodiscard]] std::vector<std::string> failedPacks() const;
    [[nodiscard]] int32_t totalCnt() const;
    /// The caller's record as JSON, taken under the lock the workers append with.
    [[nodiscard]] std::string RecordJson() const;
    /// The output paths that foreground updates wrote (the list file plus this run's).
    [[nodiscard]] std::vector<std::string> fileNames() const;
    /// Ends the run soon: workers stop between reads, the unfinished packs count as failed.
    void Stop();

    /// Settles what a killed process left half unpacked in the target folder: a pack that was being
    /// moved into place is finished (and listed in "haveUpFileInfo.txt" when it was a foreground
    /// update), a pack still being written aside is dropped. Call at start, before any unpack.
    static void Recover(const std::string& targetPath);

    /// Checks each unpacked file of the record's packs against what the record says the pack wrote (its
    /// size and digest); a pack with a file damaged or gone is dropped from the record, with a warning that
    /// names the file, so that it is unpacked again. A file found sound is stamped in the record (its time and
    /// inode); a later check reads it again only when the stamp no longer holds or was taken too soon after
    /// the file's last write to tell a later one apart. Files a foreground update wrote since, or that the
    /// record `later` lists, are not the pack's. A pack the record keeps no files of is trusted. The names
    /// of the packs dropped.
    static std::vector<std::string> DropDamaged(const std::string& targetPath, FileInfos& record,
                                                const FileInfos& later);

    /// The bounds every pack is checked against before anything is written (tests lower them).
    static void SetLimits(const PackLimits& limits);
    [[nodiscard]] static PackLimits Limits();
    /// Runs started after this call use these seams; an empty UnpackFaults removes them.
    static void SetFaults(UnpackFaults faults);

    struct State;

private:
    void Begin(const std::string& targetPath, std::shared_ptr<FileInfos> unzippedFile, int32_t count, bool bUp,
               bool bunzipLocal);
    std::shared_ptr<State> state;
};
} // namespace Client::Library
} // namespace zev

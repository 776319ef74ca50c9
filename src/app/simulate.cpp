#include "app/simulate.h"

#include "app/data_folder.h"
#include "app/failure_text.h"
#include "app/simulate_packs.h"
#include "battle/combat/battle_end_info.h"
#include "battle/combat/battle_trace.h"
#include "battle/level/battle_simulation.h"
#include "battle/level/level_behaviour.h"
#include "battle/stage/battle_camera.h"
#include "battle/stage/fx_manager.h"
#include "boot/init_behaviour.h"
#include "boot/init_manager.h"
#include "boot/zev_battle_loading.h"
#include "city/city_install.h"
#include "core/msg_center.h"
#include "core/settings.h"
#include "engine/assets/asset.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/platform/fs.h"
#include "engine/platform/paths.h"
#include "engine/prefs/prefs_store.h"
#include "gamedata/prefs/local_prefs.h"
#include "gamedata/tables/i_res_table.h"
#include "gamedata/tables/my_pb_file_helper.h"
#include "gamedata/tables/res_table_container.h"
#include "protocol/codec.h"
#include "protocol/message_json.h"
#include "protocol/messages/battle.h"
#include "resources/object_cache.h"
#include "resources/quality_manager.h"
#include "resources/res_manager.h"
#include "resources/resource_manager.h"
#include "resources/resource_settings.h"
#include "resources/update/file_infos.h"
#include "resources/update/resource_update_manager.h"
#include "resources/update/unzip.h"
#include "table_builder.h"
#include "ui/ui_hooks.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <time.h>
#include <unistd.h>

namespace zev
{
namespace
{
// Level and inputs files are small; a bigger file is not one.
constexpr std::uintmax_t MaxFileBytes = 4u << 20;
// The graphics level battles are simulated at: its switches decide whether some effect draws happen.
constexpr int32_t SimulationQualityLevel = 2;
constexpr int ExitFailure = 1;
constexpr int ExitUnfinished = 3;

Result<std::string> ReadSmallFile(const std::filesystem::path& file, const char* what)
{
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec))
        return MakeError("there is no " + std::string(what) + " file \"" + file.string() + "\"");
    if (std::filesystem::file_size(file, ec) > MaxFileBytes)
        return MakeError(file.string() + ": too large for " + std::string(what) + " file");
    auto text = Fs::ReadAllText(file);
    if (!text)
        return MakeError(file.string() + ": cannot be read");
    return std::move(*text);
}

/// The record of a level file: readable JSON when its name ends in ".json", else enciphered as the client keeps
/// local level files.
Result<Ref<PBLevelInfo>> ReadLevelRecord(const std::filesystem::path& file)
{
    auto text = ReadSmallFile(file, "level");
    if (!text)
        return text.error();
    if (file.extension() == ".json")
        return MessageFromJsonText<PBLevelInfo>(*text, file.string());
    const std::span bytes(reinterpret_cast<const uint8_t*>(text->data()), text->size());
    auto plain = MyPBFileHelper::Decipher(bytes);
    if (!plain)
        return MakeError(file.string() + ": not a level file (" + plain.error().message + ")");
    auto parsed = MyPBFileHelper::DoRead<PBLevelInfo>(*plain);
    if (!parsed)
        return MakeError(file.string() + ": not a level file (" + parsed.error().message + ")");
    return *parsed;
}

/// The first level of a level file.
Result<Ref<LevelInfo>> ReadLevel(const std::filesystem::path& file)
{
    auto record = ReadLevelRecord(file);
    if (!record)
        return record.error();
    if (!*record || !(*record)->firstLevelInfo)
        return MakeError(file.string() + ": the file holds no level");
    return (*record)->firstLevelInfo;
}

/// Data assets from the object cache, as the resource manager binds them, except a special level's own file
/// ("spec" and its number), which is read beside the level (its JSON source or the enciphered file).
void ServeSpecialLevels(const std::filesystem::path& folder)
{
    MyPBFileHelper::SetAssetSource(
        [folder](std::string_view name) -> std::optional<std::vector<uint8_t>>
        {
            const bool special = name.size() > 4 && name.starts_with("spec") &&
                                 name.find_first_not_of("0123456789", 4) == std::string_view::npos;
            if (special)
                for (const std::filesystem::path& file :
                     {folder / (std::string(name) + ".json"), folder / std::string(name)})
                    if (auto record = ReadLevelRecord(file); record && *record)
                        return MyPBFileHelper::Encipher(MyPBFileHelper::DoWrite(**record));
            ObjectCache* cache = ObjectCache::instance();
            const auto text = cache ? cache->SharedTextAsset(name) : nullptr;
            return text ? std::optional<std::vector<uint8_t>>(text->bytes) : std::nullopt;
        });
}

constexpr std::string_view SimulationFolderPrefix = "zev-simulate-";

/// Removes the simulation folders that runs which are gone left in `temporary` (a killed run cannot remove its
/// own): "zev-simulate-<pid>-<n>" of this user whose process no longer exists. Another user's folder, a link or a
/// live run's folder stays.
void RemoveAbandonedSimulationFolders(const std::filesystem::path& temporary)
{
    std::error_code ec;
    for (std::filesystem::directory_iterator it(temporary, ec), end; !ec && it != end; it.increment(ec))
    {
        const std::string name = it->path().filename().string();
        if (!name.starts_with(SimulationFolderPrefix))
            continue;
        const std::string_view rest = std::string_view(name).substr(SimulationFolderPrefix.size());
        const std::size_t dash = rest.find('-');
        pid_t pid = 0;
        const auto [stop, error] = std::from_chars(rest.data(), rest.data() + std::min(dash, rest.size()), pid);
        if (dash == std::string_view::npos || error != std::errc() || stop != rest.data() + dash || pid <= 0 ||
            rest.find_first_not_of("0123456789", dash + 1) != std::string_view::npos || dash + 1 == rest.size())
            continue;
        struct stat info
        {
        };
        if (::lstat(it->path().c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::getuid())
            continue;
        if (pid == ::getpid() || ::kill(pid, 0) == 0 || errno != ESRCH)
            continue; // its run may still use it
        std::error_code removed;
        std::filesystem::remove_all(it->path(), removed);
    }
}

/// A data folder of its own, removed at the end: a run starts from the shipped packs alone and leaves the
/// player's preferences and unpacked packs as they were. One a killed run left is removed by the next.
/// Its folder and the store of unpacked packs go in the temporary folder of the named data folder (--data or
/// ZEV_DATA_ROOT), else in the system's.
struct ScopedSimulationFolders
{
    explicit ScopedSimulationFolders(const AppArguments& arguments)
    {
        kept = Paths::Roots();
        AppFolders roots = kept;
        roots.packaged = arguments.res;
        // The engine's own reading of ZEV_DATA_ROOT looks for the shipped packs under it: they stay the install's.
        if (const char* fromEnvironment = std::getenv("ZEV_DATA_ROOT"); fromEnvironment != nullptr && *fromEnvironment)
            roots.streaming = InstalledStreaming();
        static int runs = 0;
        std::error_code ec;
        const std::filesystem::path data = NamedDataFolder(arguments);
        temporary = data.empty() ? std::filesystem::temp_directory_path(ec) : data / "temporary";
        std::filesystem::create_directories(temporary, ec);
        RemoveAbandonedSimulationFolders(temporary);
        root = temporary /
               (std::string(SimulationFolderPrefix) + std::to_string(::getpid()) + "-" + std::to_string(++runs));
        std::filesystem::remove_all(root, ec);
        roots.persistent = root / "persistent";
        roots.temporary = root / "temporary";
        std::filesystem::create_directories(roots.persistent, ec);
        std::filesystem::create_directories(roots.temporary, ec);
        Paths::SetRoots(roots);
        Prefs::KeepInMemory(); // the folder goes at the run's end
        Settings::Reload();
    }
    ~ScopedSimulationFolders()
    {
        Paths::SetRoots(kept);
        Settings::Reload();
        HandBackAndRemove();
    }
    /// The run's linked packs back to the store for the next run, and its folder gone. Once.
    void HandBackAndRemove()
    {
        if (placedKey)
            UnpackedPacksStore(temporary).HandBack(*placedKey, root / "persistent");
        placedKey.reset();
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    AppFolders kept;
    std::filesystem::path temporary; ///< where the run's folder and the store of unpacked packs are
    std::filesystem::path root;
    std::optional<std::string> placedKey; ///< the store's entry whose files the run's folder holds
};

/// Warnings and errors to the error stream, the rest nowhere.
struct QuietLog
{
    explicit QuietLog(std::FILE* err)
        : id(AddLogSink(
              [err](LogType type, std::string_view line)
              {
                  if (type != LogType::Log)
                      std::fprintf(err, "zev: %s: %s\n", type == LogType::Error ? "error" : "warning",
                                   EscapedText(line).c_str());
              }))
    {
    }
    ~QuietLog() { RemoveLogSink(id); }
    int id;
};

/// Steps until done holds; bounded in real time, since the unpacking runs on worker threads. The steps are empty,
/// so that however long the workers take the battle starts at the same clock value. Between steps that leave it
/// undone the thread only yields: a sleep, however short, costs a timer's slack (about 50 us) each time, and most
/// of these waits are a frame or two of a routine's, not the workers'.
template <class Done> bool StepUntilDone(Engine& engine, Done done, double seconds)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done() && std::chrono::steady_clock::now() < deadline)
    {
        engine.Step(0);
        if (!done())
            std::this_thread::yield();
    }
    return done();
}

/// Whether two unpack records list the same packs with the same files, whatever their stamps.
bool SameFilesApartFromStamps(const FileInfos& a, const FileInfos& b)
{
    const auto same = [](const UnpackedFile& x, const UnpackedFile& y)
    { return x.name == y.name && x.size == y.size && x.md5 == y.md5; };
    if (a.fileNames != b.fileNames || a.unpacked.size() != b.unpacked.size())
        return false;
    for (const auto& [pack, files] : a.unpacked)
    {
        const auto other = b.unpacked.find(pack);
        if (other == b.unpacked.end() ||
            !std::equal(files.begin(), files.end(), other->second.begin(), other->second.end(), same))
            return false;
    }
    return true;
}

/// The boot's resource steps without its connection: the shipped packs unpacked (or linked from the store of
/// unpacked packs, and kept there after a first unpack), the configuration bundle read, the bundle manager started.
Result<void> LoadPacks(Engine& engine, ScopedSimulationFolders& folders)
{
    const std::filesystem::path& temporary = folders.temporary;
    const std::filesystem::path shipped = Paths::Streaming();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(shipped / "localFiles.txt", ec))
        return MakeError("there are no shipped packs in \"" + shipped.string() +
                         "\" (no localFiles.txt): build the zev target, which puts them beside the program");
    // A listed pack that is missing would leave the battle without its models: it plays with no units.
    if (const auto listed = Fs::ReadAllText(shipped / "localFiles.txt"))
        for (std::size_t start = 0; start < listed->size();)
        {
            const std::size_t end = std::min(listed->find('\n', start), listed->size());
            std::string entry = listed->substr(start, end - start);
            start = end + 1;
            while (!entry.empty() && (entry.back() == '\r' || entry.back() == ' '))
                entry.pop_back();
            if (entry.empty() || !entry.ends_with(".zip"))
                continue;
            if (!std::filesystem::is_regular_file(shipped / entry, ec))
                return MakeError("the shipped pack \"" + (shipped / entry).string() +
                                 "\" that localFiles.txt lists is missing");
        }
    const UnpackedPacksStore store(temporary);
    const std::optional<std::string> key = store.usable() ? UnpackedPacksStore::KeyOf(shipped) : std::nullopt;
    const auto placed = key ? store.Place(*key, Paths::Persistent()) : std::nullopt;
    if (placed)
    {
        Prefs::SetString(placed->first, placed->second); // the record that the unpack would have left
        folders.placedKey = key;
    }
    bool unpacked = false;
    auto& update = engine.CreateObject("updateObj").AddComponent<ResourceUpdateManager>();
    update.checkLocalResourcesUnZip([&] { unpacked = true; });
    if (!StepUntilDone(
            engine, [&] { return unpacked; }, 60))
        return MakeError("the shipped packs of \"" + shipped.string() + "\" did not unpack");
    if (update._unzipLocalRes && update._unzipLocalRes->failed() > 0)
        return MakeError(std::to_string(update._unzipLocalRes->failed()) + " of the shipped packs of \"" +
                         shipped.string() + "\" could not be unpacked (damaged?)");
    // The check stamped the linked files it found sound; the entry keeps the stamps for the runs after this one.
    // A record the check left as it was placed (every stamp held) needs neither to be read nor kept again.
    if (placed)
        if (const std::string checked = Prefs::GetString(placed->first);
            checked != placed->second &&
            SameFilesApartFromStamps(FileInfosFromJson(placed->second), FileInfosFromJson(checked)))
            store.Restamp(*key, placed->first, checked);
    if (key && !placed && update._unzipLocalRes)
    {
        const std::string recordKey = ResourceSettings::LocalResKey(update.installVersion());
        store.Keep(*key, Paths::Persistent(), recordKey, Prefs::GetString(recordKey));
    }
    auto& bundles = engine.CreateObject("ResManager").AddComponent<ResManager>();
    engine.CreateObject("ObjectCache").AddComponent<ObjectCache>();
    auto& resources = engine.CreateObject("ResourceManager").AddComponent<ResourceManager>();
    bool configured = false;
    resources.StartRoutine(resources.LoadLocalConf([&] { configured = true; }));
    if (!StepUntilDone(
            engine, [&] { return configured; }, 60))
        return MakeError("the configuration bundle did not load");
    bundles.StartRoutine(bundles.Init());
    if (!StepUntilDone(
            engine, [&] { return bundles.IsInitialized(); }, 60) ||
        bundles.AssetMappingArray().empty())
        return MakeError("the shipped packs of \"" + shipped.string() + "\" hold no asset mapping");
    bool cached = false;
    resources.StartRoutine(
        [](ResourceManager& r, bool& done) -> Routine
        {
            co_await r.LoadLocalResource();
            done = true;
        }(resources, cached));
    StepUntilDone(
        engine, [&] { return cached; }, 60);
    return {};
}

/// The tables of the readable sources, built as the table builder builds the root, kept for this run. The root
/// built from the same sources before is read from the store instead (the sources' parse is most of the cost).
Result<void> LoadTables(const std::filesystem::path& folder, const std::filesystem::path& temporary)
{
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec))
        return MakeError("there is no tables folder \"" + folder.string() + "\"");
    const UnpackedPacksStore store(temporary);
    const std::optional<std::string> key = store.usable() ? UnpackedPacksStore::TablesKeyOf(folder) : std::nullopt;
    Ref<ResTableContainer::ResRoot> root;
    // Read as a load reads it: the record's bytes kept, each table filled from them once. An empty record reads as
    // a root of no tables, which no sources build: it is built again like a damaged one.
    if (auto kept = key ? store.KeptTables(*key) : std::nullopt)
        if (auto read = ResTableContainer::ReadRootToLoad(std::move(*kept), false);
            read && *read && !(*read)->fileNames.IsNullOrEmpty())
            root = std::move(*read);
    if (!root)
    {
        auto sources = ReadTableFolder(folder);
        if (!sources)
            return sources.error();
        auto built = BuildRoot(*sources);
        if (!built)
            return built.error();
        root = std::move(*built);
        if (key)
            store.KeepTables(*key, Serialize(*root));
    }
    ResTableContainer::SetRootLoader([root](std::string_view, bool) { return root; });
    ResTableContainer::UnloadAll();
    ResTableContainer::LoadTables();
    return {};
}

/// Every unit the level file names is one the actor table lists: an unknown one has no model, so its troop group
/// would fight without it.
Result<void> CheckUnits(const LevelInfo& level, const std::filesystem::path& file)
{
    const Ref<IResTable> actors = ResTableContainer::GetTable(Text("actor"));
    const std::pair<const char*, const List<Ref<WarriorData>>*> camps[] = {{"playerWarrior", &level.playerWarrior},
                                                                           {"enemyWarrior", &level.enemyWarrior}};
    for (const auto& [camp, units] : camps)
        for (std::size_t i = 0; i < units->Count(); ++i)
            if (const Ref<WarriorData>& unit = (*units)[i]; unit && (!actors || !actors->HasKey(unit->warriorName)))
                return MakeError(file.string() + ": " + camp + " " + std::to_string(i) + " is \"" +
                                 unit->warriorName.str() + "\", a general or soldier the actor table does not list");
    return {};
}

const char* GameOverName(LevelBehaviour::GameOverType type)
{
    switch (type)
    {
    case LevelBehaviour::GameOverType::Win:
        return "Win";
    case LevelBehaviour::GameOverType::Lose:
        return "Lose";
    case LevelBehaviour::GameOverType::TimeOut:
        return "TimeOut";
    case LevelBehaviour::GameOverType::SkillShowed:
        return "SkillShowed";
    case LevelBehaviour::GameOverType::Skip:
        return "Skip";
    }
    return "Unknown";
}

/// The CPU time of every thread of the process so far.
double ProcessCpuSeconds()
{
    timespec now{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Escaped: a file's name, its content (an input's unit name) or the game's log may carry control bytes.
int Fail(std::FILE* err, const std::string& why)
{
    std::fprintf(err, "zev: simulate: %s\n", EscapedText(why).c_str());
    return ExitFailure;
}
/// With endProcess, the process ends with the run's status once its result is written and its folders are handed
/// back, without the engine's teardown or anything after it.
int RunSimulationInto(SimulationReport& report, const AppArguments& arguments, std::FILE* out, std::FILE* err,
                      bool endProcess)
{
    std::error_code missing;
    if (!std::filesystem::is_regular_file(arguments.res / Settings::FileName, missing))
        return Fail(err, "there is no " + std::string(Settings::FileName) + " in \"" + arguments.res.string() +
                             "\": run zev from the repository's root, or pass --res DIR");
    // The folders first: reading an enciphered level takes the settings of `res`.
    QuietLog quiet(err);
    ScopedSimulationFolders folders(arguments);
    // Everything the battle reads from outside is checked before any of it starts.
    auto level = ReadLevel(arguments.level);
    if (!level)
        return Fail(err, level.error().message);
    std::vector<BattleInput> inputs;
    if (!arguments.inputs.empty())
    {
        auto text = ReadSmallFile(arguments.inputs, "inputs");
        if (!text)
            return Fail(err, text.error().message);
        auto parsed = ParseBattleInputs(*text);
        if (!parsed)
            return Fail(err, arguments.inputs.string() + ": " + parsed.error().message);
        if (auto checked = CheckBattleInputs(*parsed, **level); !checked)
            return Fail(err, arguments.inputs.string() + ": " + checked.error().message);
        inputs = std::move(*parsed);
    }
    if (arguments.seed)
        (*level)->randomSeed = *arguments.seed;

    struct UnboundAtEnd // the tables' loader is class-wide and would outlive the run's root
    {
        ~UnboundAtEnd()
        {
            ResTableContainer::SetRootLoader({});
            MyPBFileHelper::SetAssetSource({});
        }
    } unbound;
    std::string result;
    BattleSimulation::Outcome outcome;
    std::string digest;
    const auto writeResult = [&]() -> int
    {
        result = std::string("{\"finished\":") + (outcome.finished ? "true" : "false") + ",\"gameOver\":" +
                 (outcome.finished
                      ? "\"" + std::string(outcome.prologueEnd ? "PrologueEnd" : GameOverName(outcome.type)) + "\""
                      : std::string("null")) +
                 ",\"frames\":" + std::to_string(outcome.frames) + ",\"seed\":" + std::to_string((*level)->randomSeed) +
                 ",\"digest\":\"" + digest +
                 "\",\"result\":" + (outcome.end ? BattleEndJson(*outcome.end) : std::string("null")) + "}\n";
        if (!arguments.out.empty())
        {
            if (auto written = Fs::WriteAllText(arguments.out, result); !written)
                return Fail(err, "cannot write \"" + arguments.out.string() + "\": " + written.error().message);
        }
        else
            std::fwrite(result.data(), 1, result.size(), out);
        // Apart from the result, which stays the same bytes run after run.
        std::fprintf(err, "zev: battle: %d frames (%.1f s of play) in %.2f ms of CPU, %.0fx real time\n", report.frames,
                     report.playSeconds, report.battleCpuSeconds * 1e3,
                     report.battleCpuSeconds > 0 ? report.playSeconds / report.battleCpuSeconds : 0.0);
        if (!outcome.finished)
        {
            std::fprintf(err, "zev: simulate: the battle did not end within %d frames\n", outcome.frames);
            return ExitUnfinished;
        }
        return 0;
    };
    {
        Engine engine(ClockMode::Virtual);
        engine.CreateObject("MsgCenter").AddComponent<MsgCenter>();
        // The windows' own steps as the program binds them: with no views, city or bar made here they do nothing.
        InstallWindowViewHooks();
        InstallCitySceneHooks();
        // The program's bindings of the services a battle calls: no loading screen shows, no bridge answers.
        InstallBattleLoadingHooks();
        BindBridgeHooks();

        if (auto loaded = LoadPacks(engine, folders); !loaded)
            return Fail(err, loaded.error().message);
        if (auto tables = LoadTables(arguments.res / "tables", folders.temporary); !tables)
            return Fail(err, tables.error().message);
        if (auto known = CheckUnits(**level, arguments.level); !known)
            return Fail(err, known.error().message);
        ServeSpecialLevels(arguments.level.parent_path());
        LocalPrefs::SetInt(QualityManager::QualityLevelKey, SimulationQualityLevel);
        engine.CreateObject("Init").AddComponent<InitBehaviour>();
        engine.CreateObject("FXManager").AddComponent<FXManager>();
        engine.CreateObject("Level").AddComponent<LevelBehaviour>();
        // Every battle has its camera: it follows the fight and plays the end show. Its scripts play the openings
        // of special levels 4 and 5 and move their phases on, from a closed camera as their windows leave it.
        BattleCamera& camera = engine.CreateObject("BattleCamera").AddComponent<BattleCamera>();
        if ((*level)->specId == 4 || (*level)->specId == 5)
            camera.Close();
        BattleTrace trace;
        BattleSimulation simulation;
        simulation.inputs = std::move(inputs);
        const double cpuBefore = ProcessCpuSeconds();
        const auto wallBefore = std::chrono::steady_clock::now();
        outcome = simulation.Run(engine, *level);
        report.battleCpuSeconds = ProcessCpuSeconds() - cpuBefore;
        report.battleWallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallBefore).count();
        report.played = true;
        report.frames = outcome.frames;
        report.playSeconds = outcome.frames * static_cast<double>(Engine::DefaultStep);
        digest = trace.Digest();
        if (endProcess)
        {
            const int status = writeResult();
            std::fflush(out);
            std::fflush(err);
            folders.HandBackAndRemove();
            std::_Exit(status);
        }
        engine.RequestQuit();
        engine.Step(Engine::DefaultStep);
    }
    return writeResult();
}
} // namespace

int RunSimulation(const AppArguments& arguments, std::FILE* out, std::FILE* err)
{
    return RunSimulationReport(arguments, out, err).exit;
}

SimulationReport RunSimulationReport(const AppArguments& arguments, std::FILE* out, std::FILE* err)
{
    SimulationReport report;
    report.exit = RunSimulationInto(report, arguments, out, err, false);
    return report;
}

void RunSimulationAndEnd(const AppArguments& arguments, std::FILE* out, std::FILE* err)
{
    SimulationReport report;
    const int status = RunSimulationInto(report, arguments, out, err, true);
    std::fflush(out);
    std::fflush(err);
    std::_Exit(status);
}
} // namespace zev

#pragma once

#include "battle/level/level_scene.h"
#include "battle/level/level_unit_pool.h"
#include "battle/level/skill_preview.h"
#include "battle/level/special_levels.h"
#include "battle/level/victory_show.h"
#include "battle/units/battle_field.h"
#include "core/list.h"
#include "core/ref.h"
#include "core/singleton.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/result.h"
#include "engine/base/variant.h"
#include "engine/routine.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace zev
{
class Soldier;
struct LevelInfo;
template <class Req, class Resp> struct RequestDescriptor;
struct PBLevelInfo;
struct WarriorData;

/// The battle driver: one instance on the boot object that runs one battle at a time. Every entry point
/// ends in LevelResponse, whose set-up routine reads the mode and road, seeds the battle's generators,
/// caches the assets in "FightResources", builds the scene and broadcasts message 116. Units find allies,
/// enemies, walls and seeded draws only through its queries. It owns the parts that do the rest: the unit
/// pool, the scene and assets, the skill preview, the special levels' scripts and the victory show, each made
/// with the driver and living as long as it. Main thread only.
class LevelBehaviour final : public SingletonBehaviour<LevelBehaviour>, public BattleField
{
public:
    static constexpr float ENDLESS_ROAD = 100000000;

    LevelBehaviour();
    ~LevelBehaviour() override;

    void AfterAwake() override;
    void OnDestroy() override;

    [[nodiscard]] static int32_t RoadWidthOf(int32_t mode);

    // Entry points; every one reaches LevelResponse.
    /// A server-run level: the start request (a descriptor of the protocol whose record is the request's type, so a
    /// wrong name or record does not compile) is sent after the short loading lead-in (level_behaviour_requests.h).
    template <class T> void StartLevel(const RequestDescriptor<T, LevelInfo>& start, Ref<T> request);
    void StartLocalLevel(Ref<LevelInfo> level);
    void LuaStartLevel(std::vector<uint8_t> datas, std::string pb);
    void StartSeqLevel(Ref<LevelInfo> level, bool keepScene);
    /// A built-in level: a LevelInfo that carries only its spec id, started as a local level.
    void StartSpecLevel(int32_t id);
    /// The next release of the battle destroys the scene too, even when a series kept it.
    void ToClearScene() { keepScene = false; }
    /// Sets up the level of Base64 text; the error, with nothing set up, when it is not Base64 of a LevelInfo.
    [[nodiscard]] Result<void> GetLevelInfo(const std::string& pb);
    [[nodiscard]] Result<void> RequestLevel(const std::string& pb) { return GetLevelInfo(pb); }
    /// The first level of a local level file; null (logged by the reader) when it is missing or unreadable.
    [[nodiscard]] static Ref<LevelInfo> LoadLevelFromPB(const std::string& pbName);
    void LevelResponse(const Text& err, Ref<LevelInfo> level);
    /// The start request's reply: settles the spend that start held, then LevelResponse.
    void ServerLevelResponse(const Text& err, Ref<LevelInfo> level);
    /// The loading bar from 0 to 0.2 over 0.1 s of real time, then onFinish.
    void FakeLoading(std::function<void()> onFinish);
    static void NullLoading(float) {}
    void NullInfo() { info = Variant(); }
    /// The battle window's start action: music, the special levels' openings, then the fight (at once, or
    /// after message 129 when the battle window calls DoStartBattle).
    void StartBattle() override;

    // What the units ask of the level; the pool does it.
    void Cache(Soldier& dead) override;
    [[nodiscard]] int32_t EstimateCnt(CampType camp) const override;
    Soldier* CreateSoldier(CampType camp, const WarriorData& warrior) override;

    /// Empties everything of a previous battle (units, lists, counters, effects of the level).
    void ClearState() override;
    /// Ends the level: its state, `leveling` and, unless kept, the scene.
    void Recycle();

    // What the battle camera reads.
    [[nodiscard]] List<Ref<WarriorData>> GetWarriorData(CampType camp) const override;
    [[nodiscard]] bool NoEnemy(CampType camp) const override;
    Routine DebuteInBattle(std::string debuteKey, std::string playerName, bool stopTime) override;
    /// Starts the fight: every unit and strategist in list order.
    void DoStartBattle() override;

    bool keepScene = false;
    Variant info; ///< the request (or script bytes) that started the level
    Text url;     ///< the name of the request that started it, empty for a level the server did not run
    /// The running set-up, and how many start actions the battle window has called.
    RoutineHandle setup;
    int32_t startRequests = 0;

    // Troop groups, the battle start and the frame loop (level_frame.cpp).
    /// How many DoStartBattle calls started a fight.
    int32_t battleStarts = 0;
    /// The current group places its due units; a group that has placed its last one hands over to the next
    /// in the same call.
    void ProduceSoldier(Flocks& flocks, bool createStart);
    /// Begins the unit's states and reports it (message 114), strategists excepted.
    void StartSoldier(Soldier& soldier) override;
    void BeginStates(Soldier& soldier) override;
    /// Builds the camp's groups from the level's data, first group last, and places the first wave unstarted.
    void CreateFlocks(const LevelInfo& level, CampType camp) override;
    void Update() override;
    void LateUpdate() override;
    /// Out of a fight with no command to drop.
    [[nodiscard]] bool UpdateIdle() const override;
    /// No event to hand on, and the count of generals moving forward as it was.
    [[nodiscard]] bool LateUpdateIdle() const override;
    void OnIfCanUseMainSkill(const Variant& msg);
    void RegisterMsgCenter();
    void UnRegisterMsgCenter();
    void OnRecycleMessage(const Variant&);
    /// Reports this frame's taps on living generals, when the mode takes taps; every command is gone after it.
    void TakeCommands();
    [[nodiscard]] int32_t ForwardGeneralCount() const;
    /// The unit of that id in the fight's lists (both camps, the wise too); null when none is.
    [[nodiscard]] Soldier* FindFighting(int32_t soldierId) const;
    void MoveEndlessRoad(float b) override;

    template <class T> void RequestLevel(const RequestDescriptor<T, LevelInfo>& start, Ref<T> request);

    // Victory, defeat and the result (level_game_over.cpp).
    /// 112: counters, lists and the mode's rule; 113: the body goes to the pool.
    void OnSoldierDead(const Variant& msg);
    void OnSoldierVanish(const Variant& msg);
    /// Ends the fight once; later calls do nothing.
    void OnGameOver(GameOverType goType) override;
    [[nodiscard]] bool NoActiveEnemy(CampType camp) const;
    /// Slow motion back to normal, effects halted, floating texts and highlights cleared.
    void ClearFX();
    /// Units that started dying this battle, with the id they had, so a pooled body can be told apart from a
    /// reused one.
    std::vector<std::pair<Handle<Soldier>, int32_t>> fallen;
    RoutineHandle gameOver;

    // The driver's parts, made with it.
    LevelUnitPool pool{*this};
    LevelScene assets{*this};
    SkillPreview preview{*this};
    SpecialLevels special{*this};
    VictoryShow victory{*this};

private:
    Routine DoGameOver(GameOverType goType);
    Routine DoLevelResponse(Ref<LevelInfo> level);
    void BroadcastLevelLoaded(Ref<LevelInfo> level);
    void BindCamera();
};
} // namespace zev

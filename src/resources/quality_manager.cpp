/*
 * Keeps one graphics level and the effect switches that belong to it, and on a device without a
 * stored level finds the level by measuring the frame rate. Public methods reach the shared state
 * through State(), which sets it up on the first call, so a plain getter can trigger reading the
 * settings, the stored level and the table. ReloadQualityVars copies a table row into the switches
 * and sets the fog keywords to match. While a detector exists, DetectOnUpdate walks Start, Wait
 * and Compute and may lower the level. ClearDetectState then either restarts the measurement for
 * the next battle or stores the final level and drops the detector.
 */
#include "resources/quality_manager.h"

#include "core/anim/frame_timing.h"
#include "core/debuger.h"
#include "core/settings.h"
#include "core/static_reset.h"
#include "core/util/utils.h"
#include "engine/base/log.h"
#include "engine/base/rounding.h"
#include "engine/platform/system_info.h"
#include "engine/render/quality_settings.h"
#include "engine/render/shader.h"
#include "engine/time.h"
#include "gamedata/prefs/local_prefs.h"
#include "gamedata/tables/res_table_container.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

namespace zev
{
namespace
{
struct QualityState
{
    bool initialised = false;
    float waitSec = 0;
    float countSec = 0;
    float targetFps = 0;
    int32_t maxGraphicLevel = 0;
    int32_t gLevel = 0;
    int32_t defGLevel = 0;
    std::optional<LocalUtils::PausableFPSDetector> fps; // present only while measuring is pending
    QualityManager::DetectState detectState = QualityManager::DetectState::Start;
    float timeFlag = 0;
    int32_t detectedBattleCnt = 0;
    int32_t detectedSumGLevel = 0;
    // hitFx, soulFx, starFx, weaponFx, hudText, waterFx, fogFx, actorShadow, actorRenderQueue, fullQiFx
    std::array<bool, 10> switches{};
    // Kept apart from the switches because a table row may lack this cell, in which case the last
    // value stays in force.
    bool hasLightmap = false;
};

// The order is a contract with the table: each value is both an index into switches and the
// position of the cell in a "graphicMatrix" row.
enum Switch : std::size_t
{
    HitFxCell,
    SoulFxCell,
    StarFxCell,
    WeaponFxCell,
    HudTextCell,
    WaterFxCell,
    FogFxCell,
    ActorShadowCell,
    ActorRenderQueueCell,
    FullQiFxCell,
};

QualityState& Storage()
{
    static QualityState state;
    return state;
}

// Assigning a fresh state also clears initialised, so the next State() call runs the whole set-up
// again.
StaticReset statics{[] { Storage() = {}; }};

// A failed read is logged and becomes 0, so the set-up goes on. With maxGraphicLevel read as 0,
// for instance, the default level is 0 as well.
int32_t RequiredInt(const char* key)
{
    const Result<int32_t> value = Settings::RequireInt(key);
    if (!value)
    {
        LogError("QualityManager: " + value.error().message + "; read as 0");
        return 0;
    }
    return value.value();
}

void Initialise(QualityState& state)
{
    // Must come first: ComputeDefaultGLevel and ReloadQualityVars below call State() themselves
    // and would otherwise enter Initialise again without end.
    state.initialised = true;
    statics.Arm();
    state.maxGraphicLevel = RequiredInt("maxGraphicLevel");
    state.waitSec = static_cast<float>(RequiredInt("waitSec"));
    state.countSec = static_cast<float>(RequiredInt("countSec"));
    state.targetFps = static_cast<float>(RequiredInt("targetFPS"));
    state.gLevel = LocalPrefs::GetInt(QualityManager::QualityLevelKey, -1);
    // -1 stands for "nothing stored". Creating the detector here is what turns measuring on; with
    // a stored level it stays empty and DetectOnUpdate returns at once.
    if (state.gLevel == -1)
    {
        state.fps.emplace();
        state.defGLevel = QualityManager::ComputeDefaultGLevel();
        state.gLevel = state.defGLevel;
    }
    else
    {
        Debuger::Log("loaded gLevel = " + std::to_string(state.gLevel), LogLevel::Info);
    }
    Shader::WarmupAllShaders();
    QualityManager::ReloadQualityVars(state.gLevel);
}

QualityState& State()
{
    QualityState& state = Storage();
    if (!state.initialised)
        Initialise(state);
    return state;
}

bool SwitchOn(Switch cell)
{
    return State().switches[cell];
}
} // namespace

bool QualityManager::HitFx()
{
    return SwitchOn(HitFxCell);
}
bool QualityManager::SoulFx()
{
    return SwitchOn(SoulFxCell);
}
bool QualityManager::StarFx()
{
    return SwitchOn(StarFxCell);
}
bool QualityManager::WeaponFx()
{
    return SwitchOn(WeaponFxCell);
}
bool QualityManager::HudText()
{
    return SwitchOn(HudTextCell);
}
bool QualityManager::WaterFx()
{
    return SwitchOn(WaterFxCell);
}
bool QualityManager::FogFx()
{
    return SwitchOn(FogFxCell);
}
bool QualityManager::ActorShadow()
{
    return SwitchOn(ActorShadowCell);
}
bool QualityManager::ActorRenderQueue()
{
    return SwitchOn(ActorRenderQueueCell);
}
bool QualityManager::FullQiFx()
{
    return SwitchOn(FullQiFxCell);
}
bool QualityManager::NoLightmap()
{
    return !State().hasLightmap;
}
int32_t QualityManager::GLevel()
{
    return State().gLevel;
}

void QualityManager::ReloadQualityVars(int32_t gLevel)
{
    // On the very first call this runs the set-up, which loads the row of the current level,
    // before the row of the given level replaces it.
    QualityState& state = State();
    const Ref<IResTable> table = ResTableContainer::GetTable(Text("graphicMatrix"));
    const List<Text> row = table ? table->GetRowAll(Text(std::to_string(gLevel))) : List<Text>();
    // Without a row the switches keep their values, and the fog keywords are still brought into
    // line with them below.
    if (row.IsNull())
    {
        LogError("QualityManager: no \"graphicMatrix\" row for level " + std::to_string(gLevel));
    }
    else
    {
        // A cell that is not a whole number reads as 0, which is off.
        const auto on = [&row](std::size_t i) { return i < row.Count() && LocalUtils::Utils::TryParse(row[i], 0) > 0; };
        // A row with fewer than ten cells turns the remaining switches off, because a position
        // past its end reads as off.
        for (std::size_t i = 0; i < state.switches.size(); ++i)
            state.switches[i] = on(i);
        // Cell index 10, the eleventh, is the lightmap switch. A row of exactly ten cells leaves
        // hasLightmap as it was.
        if (row.Count() > state.switches.size())
            state.hasLightmap = on(state.switches.size());
    }
    ResetFog();
}

void QualityManager::ResetFog()
{
    const bool fog = State().switches[FogFxCell];
    Shader::EnableKeyword(fog ? "FOG_ON" : "FOG_OFF");
    Shader::DisableKeyword(fog ? "FOG_OFF" : "FOG_ON");
}

void QualityManager::ResetBattleGraphicLevel(int32_t gLevel)
{
    // The switches come from the argument but the engine quality from the level in the state, so
    // the measurement assigns state.gLevel before it calls this.
    ReloadQualityVars(gLevel);
    SetBattleQuality();
}

void QualityManager::SetBattleQuality()
{
    QualitySettings::SetQualityLevel(State().gLevel > 1 ? 1 : 0, false);
}

void QualityManager::SetShowQuality()
{
    QualitySettings::SetQualityLevel(State().gLevel != 0 ? 3 : 2, false);
}

int32_t QualityManager::ComputeDefaultGLevel()
{
    const int32_t maxLevel = State().maxGraphicLevel; // the initialisation reads it before it calls this
    int32_t level = maxLevel;
    // Either shortfall is enough: with a maximum of 2, 8 cores and 1500 MB give 1, while 8 cores
    // and 1501 MB give 2.
    if (SystemInfo::processorCount() < 4 || SystemInfo::systemMemorySize() < 1501)
        level = std::max(maxLevel - 1, 0);
    Debuger::Log("SystemInfo = " + SystemInfo::graphicsDeviceName() + "," +
                     std::to_string(SystemInfo::graphicsPixelFillrate()) + "," +
                     std::to_string(SystemInfo::graphicsMemorySize()) + "," +
                     std::to_string(SystemInfo::processorCount()) + "," +
                     std::to_string(SystemInfo::systemMemorySize()) + "," + std::to_string(level),
                 LogLevel::Info);
    return level;
}

void QualityManager::DetectOnUpdate()
{
    QualityState& state = State();
    // No detector means the level was loaded from the preferences or has already been made final.
    if (!state.fps)
        return;
    switch (state.detectState)
    {
    case DetectState::Detected:
        return;
    case DetectState::Start:
        state.timeFlag = Time::realTime();
        state.detectState = DetectState::Wait;
        return;
    case DetectState::Wait:
        // Real time must exceed waitSec, not just reach it, so the frames right after the start or
        // after a level change stay out of the count.
        if (Time::realTime() - state.timeFlag > state.waitSec)
        {
            state.timeFlag = Time::realTime();
            state.detectState = DetectState::Compute;
        }
        return;
    case DetectState::Compute:
        break;
    default:
        // A value outside the enum settles the state without adding a battle to the totals.
        state.detectState = DetectState::Detected;
        return;
    }

    state.fps->Update();
    if (state.fps->AccSec() <= state.countSec)
        return;
    const float fps = state.fps->FPS();
    // A rate equal to the target still counts as too slow. Below level 1 nothing is left to lower,
    // so the result stands at any rate.
    if (fps > state.targetFps || state.gLevel < 1)
    {
        state.detectState = DetectState::Detected;
    }
    else
    {
        state.gLevel -= 1;
        Debuger::Log("dec gLevel " + std::to_string(state.gLevel) + "," + std::to_string(fps), LogLevel::Info);
        ResetBattleGraphicLevel(state.gLevel);
        // Reaching 0 ends the measurement without a cycle at level 0. A slow device starting at 2
        // thus goes to 1, measures again, goes to 0 and is done.
        state.detectState = state.gLevel < 1 ? DetectState::Detected : DetectState::Start;
        // The next cycle has to count from nothing, or the frames of the higher level would weigh
        // on the lower one.
        state.fps->Clear();
    }
    if (state.detectState == DetectState::Detected)
    {
        Debuger::Log("gLevel detected " + std::to_string(state.gLevel) + "," + std::to_string(state.fps->FPS()),
                     LogLevel::Info);
        // Runs once per battle, since the Detected case returns early on later frames. The sum and
        // the count feed the mean in ClearDetectState.
        state.detectedBattleCnt += 1;
        state.detectedSumGLevel += state.gLevel;
    }
}

void QualityManager::ClearDetectState()
{
    QualityState& state = State();
    if (!state.fps)
        return;
    // The battle ended before its measurement did, so nothing is stored and the next battle starts
    // over from the default level.
    if (state.detectedBattleCnt < DETECT_TOTAL_BAT_CNT)
    {
        state.fps->Clear();
        state.gLevel = state.defGLevel;
        state.detectState = DetectState::Start;
        return;
    }
    // The divisor is at least DETECT_TOTAL_BAT_CNT here. With that at 1, the mean is simply the
    // level of the one battle measured.
    state.gLevel = RoundToInt32(static_cast<double>(state.detectedSumGLevel) / state.detectedBattleCnt);
    ResetBattleGraphicLevel(state.gLevel);
    Debuger::Log("final gLevel = " + std::to_string(state.gLevel), LogLevel::Info);
    // Dropping the detector makes IsDetecting() false and turns later DetectOnUpdate and
    // ClearDetectState calls into no-ops.
    state.fps.reset();
    state.detectState = DetectState::Detected;
    LocalPrefs::SetInt(QualityLevelKey, state.gLevel);
}

bool QualityManager::IsDetecting()
{
    return State().fps.has_value();
}
QualityManager::DetectState QualityManager::detectState()
{
    return State().detectState;
}
int32_t QualityManager::defGLevel()
{
    return State().defGLevel;
}
int32_t QualityManager::maxGraphicLevel()
{
    return State().maxGraphicLevel;
}
int32_t QualityManager::detectedBattleCnt()
{
    return State().detectedBattleCnt;
}
float QualityManager::DETECT_WAIT_SEC()
{
    return State().waitSec;
}
float QualityManager::DETECT_COUNT_SEC()
{
    return State().countSec;
}
float QualityManager::DETECT_TARGET_FPS()
{
    return State().targetFps;
}
} // namespace zev

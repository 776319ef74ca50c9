#include "boot/init_behaviour.h"

#include "core/anim/time_source.h"
#include "core/settings.h"
#include "engine/base/log.h"
#include "engine/platform/application.h"
#include "engine/platform/system_info.h"
#include "engine/render/shader.h"
#include "engine/time.h"
#include "engine/type_registry.h"
#include "resources/quality_manager.h"

#include <string>
#include <string_view>

namespace zev
{
namespace
{
void Switch(std::string_view on, std::string_view off, bool value)
{
    Shader::EnableKeyword(value ? on : off);
    Shader::DisableKeyword(value ? off : on);
}

template <class T> void ReadInto(const Result<T>& read, T& field)
{
    if (read)
        field = *read;
    else
        LogError("InitBehaviour: " + read.error().message);
}
} // namespace

void InitBehaviour::AfterAwake()
{
    QualityManager::SetShowQuality();
    fixedDeltaTime = Time::fixedStep();
    EngineClock().initFixedStep = fixedDeltaTime;
    Application::SetTargetFrameRate(30);
    Application::SetVSyncCount(0);
    InitShader();
    ReadConfiguration();
}

void InitBehaviour::InitShader()
{
    lightmapOn = !QualityManager::NoLightmap();
    overexpose = false;
    showMode = false;
    highlight = false;
    intensity = 1;
    exposeFactor = 1;
    Switch("LM_ON", "LM_OFF", lightmapOn);
    Switch("OVEREXPOSE_ON", "OVEREXPOSE_OFF", overexpose);
    Switch("SHOWMODE_ON", "SHOWMODE_OFF", showMode);
    Switch("HIGHLIGHT_ON", "HIGHLIGHT_OFF", highlight);
    Shader::SetGlobalFloat("_Intensity", intensity);
    Shader::SetGlobalFloat("_Expose", exposeFactor);
}

void InitBehaviour::ReadConfiguration()
{
    ReadInto(Settings::RequireInt("PreCacheBossCnt"), preCacheEnemyBossCnt);
    ReadInto(Settings::RequireInt("PreCacheCnt"), preCacheEnemySoldierCnt);
    int32_t minClearMemSize = 0;
    const auto memory = Settings::RequireInt("minClearMemSize");
    ReadInto(memory, minClearMemSize);
    if (memory)
        needSaveMem = SystemInfo::systemMemorySize() < minClearMemSize;
    double volume = batMusicVolume;
    ReadInto(Settings::RequireDouble("battleMusicVolume"), volume);
    batMusicVolume = static_cast<float>(volume);
}

void InitBehaviour::SetLightmapOn(bool value)
{
    lightmapOn = value;
    Switch("LM_ON", "LM_OFF", value);
}

void InitBehaviour::SetOverexpose(bool value)
{
    if (overexpose == value)
        return;
    overexpose = value;
    Switch("OVEREXPOSE_ON", "OVEREXPOSE_OFF", value);
}

void InitBehaviour::SetHighlight(bool value)
{
    if (highlight == value)
        return;
    highlight = value;
    Switch("HIGHLIGHT_ON", "HIGHLIGHT_OFF", value);
}

void InitBehaviour::SetShowMode(bool value)
{
    showMode = value;
    Switch("SHOWMODE_ON", "SHOWMODE_OFF", value);
    if (value)
        QualityManager::SetShowQuality();
    else
        QualityManager::SetBattleQuality();
}

void InitBehaviour::SetIntensity(float value)
{
    if (intensity == value)
        return;
    intensity = value;
    Shader::SetGlobalFloat("_Intensity", value);
}

void InitBehaviour::SetExposeFactor(float value)
{
    if (exposeFactor == value)
        return;
    exposeFactor = value;
    Shader::SetGlobalFloat("_Expose", value);
}

ZEV_REGISTER_TYPE(InitBehaviour);
} // namespace zev

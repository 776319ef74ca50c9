/*
 * Passes three settings through to the preferences store and keeps no state of its own, so a read
 * reflects what the store holds at that moment.
 */
#include "resources/zev_music_setting.h"

#include "core/settings.h"
#include "gamedata/prefs/local_prefs.h"
#include "resources/quality_manager.h"

namespace zev
{
namespace
{
constexpr const char* MusicKey = "Music_OFF";
constexpr const char* SoundKey = "Sound_OFF";
constexpr const char* QualityKey = "Quality_Level";
} // namespace

bool ZevMusicSetting::ZevMusic_OFF()
{
    return LocalPrefs::GetBool(MusicKey, false);
}

void ZevMusicSetting::SetZevMusic_OFF(bool value)
{
    LocalPrefs::SetBool(MusicKey, value);
}

bool ZevMusicSetting::ZevSound_OFF()
{
    return LocalPrefs::GetBool(SoundKey, false);
}

void ZevMusicSetting::SetZevSound_OFF(bool value)
{
    LocalPrefs::SetBool(SoundKey, value);
}

int32_t ZevMusicSetting::ZevQuality()
{
    // Until a level is stored, the answer follows the configuration.
    return LocalPrefs::GetInt(QualityKey, Settings::GetInt("maxGraphicLevel", 0));
}

void ZevMusicSetting::SetZevQuality(int32_t value)
{
    LocalPrefs::SetInt(QualityKey, value);
    // ZevQuality reads just the first key, so the two must be written together to agree.
    LocalPrefs::SetInt(QualityManager::QualityLevelKey, value);
}
} // namespace zev

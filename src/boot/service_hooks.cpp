/*
 * Calls the Clear of one registry after another, and each registry stays in charge of its own
 * hooks. A registry is emptied here only if it has its own line in the function, so a new one has
 * to be added by hand. SceneHooks is not in the list and is emptied through its own Clear.
 */
#include "boot/service_hooks.h"

#include "boot/audit_hooks.h"
#include "boot/main_scene_hooks.h"
#include "protocol/alert_hooks.h"
#include "protocol/loading_hooks.h"
#include "protocol/local_text_hooks.h"
#include "protocol/transport/http_hooks.h"
#include "protocol/transport/platform_hooks.h"
#include "resources/app_update_hooks.h"
#include "resources/battle_loading_hooks.h"
#include "resources/effect_hooks.h"
#include "resources/memory_hooks.h"
#include "resources/sdk_report_hooks.h"
#include "ui/guide_hooks.h"
#include "ui/player_cache_hooks.h"
#include "ui/sound_hooks.h"
#include "ui/widget_event_hooks.h"
#include "ui/window_hooks.h"

namespace zev
{
void ClearServiceHooks()
{
    AlertHooks::Clear();
    AppUpdateHooks::Clear();
    AuditHooks::Clear();
    BattleLoadingHooks::Clear();
    EffectHooks::Clear();
    GuideHooks::Clear();
    HttpHooks::Clear();
    LoadingHooks::Clear();
    LocalTextHooks::Clear();
    MainSceneHooks::Clear();
    MemoryHooks::Clear();
    PlatformHooks::Clear();
    PlayerCacheHooks::Clear();
    SdkReportHooks::Clear();
    SoundHooks::Clear();
    WidgetEventHooks::Clear();
    WindowHooks::Clear();
}
} // namespace zev

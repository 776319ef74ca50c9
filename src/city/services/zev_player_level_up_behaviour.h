#pragma once

#include "core/singleton.h"

namespace zev
{
class Variant;

/// The service that opens the level-up popup whenever bus id 122 reports a new player level. Made by the
/// scene set-up as the object "levelup"; destroyed with it at logout. Main thread only.
class ZevPlayerLevelUpBehaviour final : public SingletonBehaviour<ZevPlayerLevelUpBehaviour>
{
public:
    void AfterAwake() override;
    void OnDestroy() override;
    /// Opens "ui_win_playerlevelup" above the current window (before the 3D layer); the payload is the sender
    /// when it is a scene object.
    void levelup(const Variant& obj);
};
} // namespace zev

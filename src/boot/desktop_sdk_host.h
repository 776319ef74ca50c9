#pragma once

namespace zev
{
/// The host side of the SDK bridge when zev runs on a desktop, where no publisher SDK exists: the activity's
/// methods answer from the local configuration ("channel", "subchannel", "platform", "zoneTag", "IsNoPay"),
/// with own-account login on, no device id of its own (the engine's is used), the request signature of
/// `RequestSign` (the one the development server checks), the zone login
/// named "doChooseZone", every payment path off, and the reports received and dropped. The back key's
/// "gameQuit" answers "DoGameQuit" with "1", so the player is asked first. The clipboard, the packaged files and
/// the device language are the platform's defaults (PlatformDefaults). Registered with the current
/// Engine; a test's own handlers registered later replace these. Main thread only.
void InstallDesktopSdkHost();
} // namespace zev

#pragma once

namespace zev
{
/// Names the system's zone file in TZ when TZ is unset, before anything converts a local time. Unset, the C library
/// checks the zone file again at every conversion (opening the packs makes one per archive entry); named, it reads it
/// once. The zone is the same either way; a TZ the user set is kept. Call first in main, before any thread starts.
void NameTheLocalZoneOnce();
} // namespace zev

/*
 * Sets TZ only if absent (overwrite flag 0), then reloads the zone.
 */
#include "app/local_zone.h"

#include <cstdlib>
#include <time.h>

namespace zev
{
void NameTheLocalZoneOnce()
{
    ::setenv("TZ", ":/etc/localtime", 0);
    ::tzset();
}
} // namespace zev

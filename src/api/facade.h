#pragma once

namespace zev
{
class ZevHttpWrapper;

/// The one spelling by which window code reaches the facade. It lives with the facade rather than in the city's
/// window kit (which re-exports it) because the battle's screens and the start windows sit below the city and may
/// not include it.
namespace kit
{
/// The facade, or null before the program made it (a broken program: check it with ZEV_FAIL_NULL).
[[nodiscard]] ZevHttpWrapper* Facade();
} // namespace kit
} // namespace zev

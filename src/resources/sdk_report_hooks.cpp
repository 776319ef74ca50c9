/*
 * Registers SdkReportHooks under its name while the program's statics are initialized.
 */
#include "resources/sdk_report_hooks.h"

namespace zev
{
const bool SdkReportHooks::resetWithEngine = ResetWithEngine<SdkReportHooks>("SdkReportHooks");
} // namespace zev

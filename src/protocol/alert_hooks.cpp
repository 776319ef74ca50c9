/*
 * Binds the failure warning to a stand-by that answers "not shown", at the start and again on
 * Clear.
 */
#include "protocol/alert_hooks.h"

namespace zev
{
namespace
{
bool NoAlertView(const Text&, const Text&, const Text&, const std::function<void()>&)
{
    return false;
}
} // namespace

AlertHooks::OfferWarning AlertHooks::offerWarning = &NoAlertView;
const bool AlertHooks::resetWithEngine = ResetWithEngine<AlertHooks>("AlertHooks");

void AlertHooks::Clear()
{
    // PutHooks works on the whole Members list, offerWarning included, so the default is bound
    // after it.
    detail::PutHooks<AlertHooks>(nullptr);
    offerWarning = &NoAlertView;
}
} // namespace zev

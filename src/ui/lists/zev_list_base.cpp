/*
 * Forwards caption lookups, so the list templates' header needs no localization include.
 */
#include "ui/lists/zev_list_base.h"

#include "gamedata/tables/localization.h"

namespace zev::detail
{
Text LocalizedCaption(const Text& key)
{
    return Localization::Localize(key);
}
} // namespace zev::detail

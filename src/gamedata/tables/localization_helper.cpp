/*
 * Reads localized texts from the "location" table, taking the column named after the current cell
 * language. Until init or loadTbl has bound that table, every lookup hands back its own key.
 */
#include "gamedata/tables/localization_helper.h"

#include "core/static_reset.h"
#include "gamedata/tables/res_table_container.h"

namespace zev
{
namespace
{
constexpr std::string_view LocationTable = "location";
}

Text LocalizationHelper::language = Text("zh-hans");

void LocalizationHelper::init()
{
    if (isLoaded)
        return;
    // Set before the load, so a nested call to init returns at once, and a load that finds no
    // table is not tried again by init.
    isLoaded = true;
    loadTbl();
}

void LocalizationHelper::loadTbl()
{
    table = ResTableContainer::GetTable(Text(LocationTable));
}

Text LocalizationHelper::Lookup(const Text& key) const
{
    if (table && table->HasKey(key))
        return table->Get(key, language);
    return key;
}

Text LocalizationHelper::getTblStr(const Text& key) const
{
    // The prefix is tested but not cut off, so rows of "location" are found by the whole "local_"
    // key.
    if (!key.view().starts_with(ResTableContainer::TableRec::localizeKeyPrefix))
        return key;
    return Lookup(key);
}

Text LocalizationHelper::getStr(const Text& key) const
{
    if (key.IsNull())
        return key;
    return Lookup(key);
}

bool LocalizationHelper::isLocalizationTbl(const Text& tblName)
{
    return tblName == LocationTable;
}

const Text& LocalizationHelper::getLanguage()
{
    return language;
}

void LocalizationHelper::resetLanguage(const Text& lan)
{
    // The cell language goes back to its default with the Engine it was chosen under.
    static StaticReset statics{[] { language = Text("zh-hans"); }};
    language = lan;
    statics.Arm();
}
} // namespace zev

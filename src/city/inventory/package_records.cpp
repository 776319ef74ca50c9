/*
 * Turns horse and horse-piece records from the protocol into the common entry type of the horse
 * bag, looking up the star of a piece stack in the "horse" table.
 */
#include "city/inventory/package_records.h"

#include "gamedata/tables/res_table_container.h"
#include "protocol/messages/horses.h"

#include <charconv>

namespace zev
{
void ZevHorsePackageItem::CopyFrom(const Ref<ZevHorsePackageItem>& other)
{
    if (other)
        *this = *other;
}

Ref<ZevHorsePackageItem> ZevHorsePackageItem::transHorse(const Ref<ZevHorseBase>& horse)
{
    if (!horse)
        return nullptr;
    auto entry = MakeRef<ZevHorsePackageItem>();
    entry->isHorse = true;
    entry->horseId = horse->horseId;
    entry->horseName = horse->horseName;
    entry->star = horse->star;
    entry->level = horse->level;
    return entry;
}

Ref<ZevHorsePackageItem> ZevHorsePackageItem::transHorseSoul(const Ref<ZevHorseSoul>& soul)
{
    if (!soul)
        return nullptr;
    // isHorse stays false and horseId 0, which marks the entry as pieces.
    auto entry = MakeRef<ZevHorsePackageItem>();
    entry->horseName = soul->horseName;
    entry->count = soul->count;
    entry->needCount = soul->needCount;
    // A stack's grade is its horse's colour in the table; an unknown horse stays at 0.
    if (const auto table = ResTableContainer::GetTable(Text("horse")))
    {
        // Only one column is asked for, so its value is row[0].
        const Text columns[] = {Text("color")};
        const List<Text> row = table->GetRow(soul->horseName, columns);
        if (row.Count() > 0)
        {
            const std::string_view v = row[0].view();
            // from_chars leaves star untouched when the text does not begin with a number or the
            // number overflows, so it stays 0.
            std::from_chars(v.data(), v.data() + v.size(), entry->star);
        }
    }
    return entry;
}
} // namespace zev

/*
 * Reads the legion activities from their resource table into a list sorted by id, built afresh on
 * each call.
 */
#include "legion/zev_legion_activity.h"

#include "core/parse.h"
#include "gamedata/tables/res_table_container.h"

#include <algorithm>
#include <vector>

namespace zev
{
List<Ref<ZevLegionActivity>> ZevLegionActivities()
{
    std::vector<Ref<ZevLegionActivity>> rows;
    if (const Ref<IResTable> table = ResTableContainer::GetTable(Text("legionActivities")))
    {
        const List<Text> keys = table->GetCol(Text("activityID"));
        for (const Text& key : keys)
        {
            auto row = MakeRef<ZevLegionActivity>();
            // The id column also supplies the row keys; a key that does not parse gives id 0.
            row->activityID = ParseInt32Or(key, 0);
            row->activityName = table->Get(key, Text("activityName"));
            row->activityStatus = ParseInt32Or(table->Get(key, Text("activityStatus")), 0);
            row->Texture = table->Get(key, Text("Texture"));
            rows.push_back(row);
        }
    }
    // The stable sort keeps rows with equal ids in table order.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a->activityID < b->activityID; });
    return List<Ref<ZevLegionActivity>>(std::move(rows));
}
} // namespace zev

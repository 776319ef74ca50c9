/*
 * Finds a horse talent's row by its id written as decimal text; without the table the list is
 * null.
 */
#include "gamedata/tables/zev_horse_talent_tab.h"

#include "gamedata/tables/res_table_container.h"

#include <string>

namespace zev
{
List<Text> ZevHorseTalentTab::ZevGetTalentInfos(int32_t talentId)
{
    const Ref<IResTable> table = ResTableContainer::GetTable(Text(tabName));
    if (!table)
        return {};
    return table->GetRowAll(Text(std::to_string(talentId)));
}
} // namespace zev

/*
 * Finds the best damage or healing of a battle and supplies the damage windows with row data and
 * cached templates. Both maximum functions share one scan and differ only in the field they pass
 * to it.
 */
#include "battle/view/end/hurtinfo_window_parts.h"

#include "protocol/messages/battle.h"
#include "resources/object_cache.h"
#include "ui/ui_manager.h"

#include <algorithm>

namespace zev
{
namespace
{
int64_t Largest(const List<Ref<ZevHurtRecordItem>>& mine, const List<Ref<ZevHurtRecordItem>>& enemy,
                int64_t ZevHurtRecordItem::*field)
{
    // Starting at 0 keeps the maximum from going negative: values 0 and -3 give 0, for which
    // HurtShare returns an empty bar.
    int64_t best = 0;
    for (const List<Ref<ZevHurtRecordItem>>* side : {&mine, &enemy})
        if (!side->IsNull())
            for (const Ref<ZevHurtRecordItem>& item : *side)
                if (item)
                    best = std::max(best, (*item).*field);
    return best;
}
} // namespace

int64_t ZevMaxVal(const List<Ref<ZevHurtRecordItem>>& mine, const List<Ref<ZevHurtRecordItem>>& enemy)
{
    return Largest(mine, enemy, &ZevHurtRecordItem::hurt);
}

int64_t ZevMaxTreatVal(const List<Ref<ZevHurtRecordItem>>& mine, const List<Ref<ZevHurtRecordItem>>& enemy)
{
    return Largest(mine, enemy, &ZevHurtRecordItem::totalTreatmen);
}

namespace hurt_windows
{
void Cache(UIManager& window, const char* rowTemplate, std::function<void()> loaded)
{
    // The callback is moved only on the cache path; the fallback still holds it and runs it before
    // this function returns.
    if (ObjectCache* cache = ObjectCache::instance())
        cache->CacheAssets(false, window.ZevgroupName().str(), {}, std::move(loaded), {rowTemplate});
    else
        loaded();
}

const List<Ref<ZevHurtRecordItem>>& Side(const Ref<ZevHurtRecord>& record, bool enemy)
{
    // Static because a reference is returned. Calls without a record share this one list, so
    // nothing may be added to it.
    static const List<Ref<ZevHurtRecordItem>> none = List<Ref<ZevHurtRecordItem>>::New();
    if (!record)
        return none;
    return enemy ? record->enemyHurts : record->myHurts;
}
} // namespace hurt_windows
} // namespace zev

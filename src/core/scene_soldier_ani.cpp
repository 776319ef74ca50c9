/*
 * Registers SceneSoldierAni with its ssList template property and passes the list on when the
 * component is enabled. ReadList turns a template value into records and WriteList turns them
 * back, using the same five-cell order, so a change of layout has to be made in both.
 */
#include "core/scene_soldier_ani.h"

#include "core/core_delegate.h"
#include "engine/base/log.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"

namespace zev
{
namespace
{
Variant WriteList(const SceneSoldierAni& component)
{
    VariantList list;
    for (const auto& rec : component.ssList)
        if (rec)
            list.push_back(
                VariantList{rec->modName, rec->idleAniName, rec->winAniName, rec->minIdleSec, rec->maxIdleSec});
    return list;
}

// Checks the count and kind of all five cells before it assigns the first, so a refused entry
// leaves rec unchanged.
bool ReadRecord(const Variant& value, SceneSoldierAniRec& rec)
{
    if (value.kind() != Variant::Kind::List)
        return false;
    const auto& cells = value.AsList();
    if (cells.size() != 5 || cells[0].kind() != Variant::Kind::String || cells[1].kind() != Variant::Kind::String ||
        cells[2].kind() != Variant::Kind::String || !cells[3].IsNumber() || !cells[4].IsNumber())
        return false;
    rec.modName = cells[0].AsString();
    rec.idleAniName = cells[1].AsString();
    rec.winAniName = cells[2].AsString();
    rec.minIdleSec = cells[3].AsFloat();
    rec.maxIdleSec = cells[4].AsFloat();
    return true;
}

// Builds a fresh list and assigns it at the end, replacing the earlier records; a value that is
// not a list gives an empty one without a warning.
void ReadList(SceneSoldierAni& component, const Variant& value)
{
    auto list = List<Ref<SceneSoldierAniRec>>::New();
    if (value.kind() == Variant::Kind::List)
    {
        for (const auto& item : value.AsList())
        {
            auto rec = MakeRef<SceneSoldierAniRec>();
            if (ReadRecord(item, *rec))
                list.Add(rec);
            else
                LogWarning("SceneSoldierAni: an ssList entry is not [modName, idle, win, minSec, maxSec]; skipped");
        }
    }
    component.ssList = list;
}
} // namespace

void SceneSoldierAni::OnEnable()
{
    CoreDelegate::playSceneSoldierAni(Handle<GameObject>(gameObject()), ssList);
}

ZEV_REGISTER_TYPE(SceneSoldierAni).Property("ssList", &WriteList, &ReadList);
} // namespace zev

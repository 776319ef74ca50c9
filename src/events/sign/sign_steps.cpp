/*
 * Two small helpers: one makes a sprite square, the other reads the "initialstar" column of table
 * "actor" for a name.
 */
#include "events/sign/sign_steps.h"

#include "engine/ui/sprite.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"

namespace zev::events
{
void Resize(const Handle<ui::Sprite>& sprite, int32_t side)
{
    // An unset handle is skipped.
    if (ui::Sprite* s = sprite.Get())
    {
        s->SetWidth(side);
        s->SetHeight(side);
    }
}

int32_t InitialStar(const Text& name)
{
    return ResTableFullNameWrapper::GetIntItem(Text("actor"), name, Text("initialstar"));
}
} // namespace zev::events

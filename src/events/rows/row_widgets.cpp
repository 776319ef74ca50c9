#include "events/rows/row_widgets.h"

#include "gamedata/tables/localization.h"
#include "ui/items/zev_button_helper.h"

namespace zev::events
{
void SetButton(const Handle<ui::Button>& button, bool enabled)
{
    if (ui::Button* b = button.Get())
        ZevButtonHelper::ZevSetButtonEnabled(b, enabled);
}

Text Localized(const std::string& key)
{
    return Localization::Localize(Text(key));
}
} // namespace zev::events

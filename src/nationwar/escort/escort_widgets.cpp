#include "nationwar/escort/escort_widgets.h"

#include "api/zev_http_wrapper.h"
#include "engine/ui/label.h"
#include "gamedata/state/war_record_reads.h"
#include "protocol/messages/nation_war_escort.h"
#include "ui/widget_setters.h"

namespace zev::escort_widgets
{
void SetActive(GameObject* object, bool on)
{
    if (object)
        object->SetActive(on);
}

bool Locked(const ZevHuBaoItem& item)
{
    const ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    return facade ? IsLocked(item, facade->state) : item.vipLevel > 0;
}
} // namespace zev::escort_widgets

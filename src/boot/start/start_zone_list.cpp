// The start window's zone list popup and the agreement texts.
#include "boot/start/start_zev_ui_manager.h"
#include "boot/start/zev_left_zone_list.h"
#include "boot/start/zev_right_zone_list.h"
#include "boot/start/zev_zone_prop.h"
#include "boot/start/zone_groups.h"
#include "engine/base/log.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "protocol/messages/login.h"
#include "resources/object_cache.h"
#include "ui/widget_setters.h"

namespace zev
{
namespace
{
// Both cell templates and their review-mode variants: the lists pick theirs through the window-name map.
const std::vector<std::string> CellTemplates = {"ui_win_start_zoneProp1", "ui_win_start_zoneProp2",
                                                "ui_win_start_zoneProp1_audit", "ui_win_start_zoneProp2_audit"};
} // namespace

void startZevUIManager::OnzoneNameZevClick(const Variant&)
{
    ZevinitZoneInfo();
}

// Prepares the groups at once but opens the popup from a callback of the object cache, which is
// asked for the cell templates first. With no cache the popup stays closed.
void startZevUIManager::ZevinitZoneInfo()
{
    // Shared, because the callback can run after this method has returned. It also keeps one set
    // of references: the group checked below is the same object the list was filled with.
    auto groups = std::make_shared<std::vector<Ref<ZoonLeftItem>>>();
    for (ZoonLeftItem& group : BuildZoneGroups(zoneInfo))
        groups->push_back(MakeRef<ZoonLeftItem>(std::move(group)));
    auto open = WhileAlive(*this,
                           [this, groups]
                           {
                               ZevZoneProp* prop = zonesProp.Get();
                               // Tested before the popup is shown, so a missing list does not
                               // leave an empty popup on screen.
                               if (!prop || !prop->leftZoneList)
                                   return;
                               if (ui::Panel* popup = zoneListPanel.Get())
                                   popup->gameObject().SetActive(true);
                               ZevLeftZoneList& left = *prop->leftZoneList;
                               left.UpdateList(List<Ref<ZoonLeftItem>>(*groups), 0, false);
                               left.Reposition();
                               left.ZevonDetailClick = Weak(*this, &startZevUIManager::ZevClickLeft);
                               // OpeningGroup works on plain values, so the groups are copied in
                               // the same order and its result is a valid position in groups as
                               // well.
                               std::vector<ZoonLeftItem> plain;
                               for (const Ref<ZoonLeftItem>& g : *groups)
                                   plain.push_back(*g);
                               // With no current zone the id is -1. A negative result from
                               // OpeningGroup leaves every group unchecked.
                               const int32_t currentId = curZoneIndex >= 0 ? zoneInfo[curZoneIndex]->zoneId : -1;
                               if (const int32_t opening = OpeningGroup(plain, currentId); opening >= 0)
                                   left.SetZevCheckedValue((*groups)[static_cast<std::size_t>(opening)]);
                               ZevinitLastZone();
                           });
    ObjectCache* cache = ObjectCache::instance();
    if (!cache)
    {
        LogError("startZevUIManager: no object cache for the zone list's cells");
        return;
    }
    cache->CacheAssets(false, GetGroupName().str(), nullptr, open, CellTemplates);
}

// Fills the right side with the zones of the clicked group and routes clicks there to
// ZevclickRight. An item without a value, or a popup without its right list, is ignored.
void startZevUIManager::ZevClickLeft(const Ref<ZoonLeftItem>& item)
{
    ZevZoneProp* prop = zonesProp.Get();
    if (!item || !prop || !prop->rightZoneList)
        return;
    ZevRightZoneList& right = *prop->rightZoneList;
    right.UpdateList(List<Ref<ZoneStatus>>(item->zoneStatus), 0, false);
    right.ZevonBtnClick = Weak(*this, &startZevUIManager::ZevclickRight);
    right.Reposition();
    // The current zone is marked again after each group change, because the list has just been
    // refilled. The test also covers the index -1.
    if (curZoneIndex >= 0 && static_cast<std::size_t>(curZoneIndex) < zoneInfo.size())
        right.SetZevCheckedValue(zoneInfo[static_cast<std::size_t>(curZoneIndex)]);
}

// Shows the current zone in the popup, not the stored LASTZONE. With no valid index the label
// keeps its text.
void startZevUIManager::ZevinitLastZone()
{
    ZevZoneProp* prop = zonesProp.Get();
    ui::Label* label = prop ? prop->lastZoneName.Get() : nullptr;
    if (!label || curZoneIndex < 0 || static_cast<std::size_t>(curZoneIndex) >= zoneInfo.size())
        return;
    label->SetText(ZoneText(*zoneInfo[static_cast<std::size_t>(curZoneIndex)]).str());
}

// Closes the popup without a choice; the current zone stays as it was. ZevclickRight closes it
// after a choice.
void startZevUIManager::OncloseZevClick(const Variant&)
{
    if (ui::Panel* popup = zoneListPanel.Get())
        popup->gameObject().SetActive(false);
}

// This and the handlers below only show or hide the three text panels. None of them touches the
// agreement tick, so opening a text does not count as agreeing.
void startZevUIManager::OnprivacyBtnZevClick(const Variant&)
{
    SetActive(privacyInfo, true);
}
void startZevUIManager::OnprivacyInfoSureZevClick(const Variant&)
{
    SetActive(privacyInfo, false);
}
void startZevUIManager::OnuserBtnZevClick(const Variant&)
{
    SetActive(userManual, true);
}
void startZevUIManager::OnmanualSureZevClick(const Variant&)
{
    SetActive(userManual, false);
}
void startZevUIManager::OnageBtnZevClick(const Variant&)
{
    SetActive(ageInfo, true);
}
void startZevUIManager::OnageSureZevClick(const Variant&)
{
    SetActive(ageInfo, false);
}
} // namespace zev

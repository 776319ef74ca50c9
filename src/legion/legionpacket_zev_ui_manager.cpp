/*
 * Fills a window from a parameter list that may be short. The texts are written at once, while the
 * log rows wait until their asset has been cached; the callback for that also tells the caller
 * that showing is finished. The button handler registered by name and a click on the shadow both
 * end in OnSureBtnZevClick, which leads back out of the window.
 */
#include "legion/legionpacket_zev_ui_manager.h"

#include "city/kit/window_kit.h"
#include "engine/base/weak.h"
#include "engine/type_registry.h"
#include "legion/legion_common.h"
#include "protocol/messages/legion.h"
#include "resources/object_cache.h"
#include "ui/zev_loading.h"

#include <cstdint>
#include <string>

namespace zev
{
namespace
{
using LegionPacketWindow = legionpacketZevUIManager;
using namespace legion;
} // namespace

void LegionPacketWindow::ZevInitOther()
{
    ShowShadow = true;
    ShowWindowAni = true;
    const GameObject& root = gameObject();
    nickName = LabelAt(root, 0);
    gold = LabelAt(root, 1);
    count = LabelAt(root, 2);
    totalGold = LabelAt(root, 3);
    logList = Ensure<ZevlegionpacketlogList>(ObjectAt(root, 0));
}

void LegionPacketWindow::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    // A parameter is read only when the count exceeds its index, so a short or missing list falls
    // back to defaults: with three entries, the third being 3, the count reads 3 of 0.
    const size_t n = pars ? pars.Count() : 0;
    const std::string sender = n > 0 ? pars[0].ToString() : std::string();
    SetText(nickName, kit::LocFormat("packagesender", {sender}));
    SetText(gold, n > 1 ? pars[1].ToString() : std::string("0"));
    const int32_t picked = n > 2 ? pars[2].AsInt() : 0;
    const int32_t all = n > 3 ? pars[3].AsInt() : 0;
    SetText(count, kit::LocFormat("pickedPacket", {std::to_string(picked), std::to_string(all)}));
    const auto shared = n > 4 ? pars[4].AsShared<List<Ref<ZevLegionPacketLog>>>() : nullptr;
    // A missing or null list becomes a new empty one, so UpdateList still gets a list to bind.
    logs = shared && *shared ? *shared : List<Ref<ZevLegionPacketLog>>::New();
    SetText(totalGold, kit::LocFormat("LegionPacketTotalGold", {std::to_string(n > 5 ? pars[5].AsInt() : 0)}));
    auto bind = WhileAlive(*this,
                           [this, onFinished = std::move(onFinished)]
                           {
                               // The caller is told first and the rows follow, so onFinished must
                               // not expect a filled list.
                               if (onFinished)
                                   onFinished();
                               if (ZevlegionpacketlogList* list = logList.Get())
                               {
                                   list->UpdateList(logs, 0, false);
                                   list->Reposition();
                               }
                           });
    // Without a cache the callback runs directly; otherwise onFinished would never be called.
    if (ObjectCache* cache = ObjectCache::instance())
        cache->CacheAssets(false, Group, nullptr, std::move(bind), {"ui_item_legionpacketlog"});
    else
        bind();
}

void LegionPacketWindow::ZevDoAfterEnable()
{
    if (ZevShadow* shadow = ZevShadow::instance())
        shadow->BindBackgroundClickAction(
            WhileAlive(*this, [this](Handle<GameObject> sender) { OnSureBtnZevClick(Variant(sender)); }));
}

void LegionPacketWindow::OnSureBtnZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

ZEV_REGISTER_TYPE(legionpacketZevUIManager)
    .Base<UIManager>()
    .Handler("OnSureBtnZevClick", &legionpacketZevUIManager::OnSureBtnZevClick);
} // namespace zev

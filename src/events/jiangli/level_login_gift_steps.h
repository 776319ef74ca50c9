/*
 * Holds the steps a gift tab shares with its siblings: finding or adding its row list, refreshing
 * the top bar, and opening a panel whose object is handed back to the opener.
 */
#pragma once

#include "city/services/services_widgets.h"
#include "core/list.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "ui/panels/zev_jiangli_ui_base.h"

#include <functional>
#include <utility>

namespace zev::events
{
template <class List> Handle<List> ListOn(GameObject& root)
{
    GameObject* object = services::ObjectAt(root, 0).Get();
    if (!object)
        return {};
    // A List already on the object is reused, so repeated calls do not stack components; without
    // object 0 the caller gets an empty handle.
    auto* existing = object->GetComponent<List>();
    return Handle<List>(existing ? *existing : object->AddComponent<List>());
}

void RefreshTopBar();

template <class Panel>
void ShowMember(GameObject* parent, GameObject* obj, std::function<void()> update,
                std::function<void(GameObject*)> cacheObj)
{
    Panel::ZevShow(parent, obj, Text(Panel::PanelTemplate),
                   [update = std::move(update), cacheObj = std::move(cacheObj)](Panel& panel)
                   {
                       // Taken before ZevShow, since cacheObj reads the object through this handle
                       // afterwards.
                       const Handle<GameObject> object(panel.gameObject());
                       panel.ZevJiangLiUIBaseCore::ZevShow(update);
                       if (cacheObj)
                           cacheObj(object.Get());
                   },
                   {Panel::RowTemplate});
}
} // namespace zev::events

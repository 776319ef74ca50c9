#pragma once

// Test-only: the busy indicator laid out as its template has it.

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui/panel.h"
#include "ui/template_containers.h"
#include "ui/zev_loading.h"

#include <vector>

namespace zev::testing
{
/// A "Loading" object with its shade, collider and spinner parts, woken; the engine owns it.
inline ZevLoading& MakeLoadingIndicator(Engine& engine)
{
    GameObject& root = engine.CreateObject("Loading");
    root.SetActive(false);
    std::vector<Handle<GameObject>> parts{Handle<GameObject>()};
    std::vector<Handle<ui::Panel>> panels;
    for (const char* name : {"shade", "collider", "spinner"})
    {
        GameObject& part = engine.CreateObject(name);
        part.transform().SetParent(&root.transform());
        panels.emplace_back(part.AddComponent<ui::Panel>());
        part.SetActive(false);
        parts.emplace_back(part);
    }
    root.AddComponent<ObjectListContainer>().pars = parts;
    root.AddComponent<UIPanelContainer>().panels = panels;
    auto& loading = root.AddComponent<ZevLoading>();
    root.SetActive(true);
    return loading;
}
} // namespace zev::testing

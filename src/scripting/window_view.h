#pragma once

#include <memory>
#include <string>

namespace zev
{
class GameObject;
class ScriptView;
class UIManager;
} // namespace zev

namespace zev::Client::Library
{
/// The window's script view (what the host puts in ScriptViewHost::load): the script of that
/// name, chunk name + ".lua", with the view's "uimanager" = the window and its "InitOther" run;
/// null when the script gives no view.
std::unique_ptr<ScriptView> LoadWindowView(const std::string& scriptName, UIManager& window);
/// The view of a plain object's script (a panel): the object and its transform set, nothing called yet.
std::unique_ptr<ScriptView> LoadObjectView(const std::string& scriptName, GameObject& object);
} // namespace zev::Client::Library

/*
 * Looks up localized text by key and puts channel names in the brackets shown around them.
 */
#include "chat/windows/chat_row_widgets.h"

#include "core/text.h"
#include "gamedata/tables/localization.h"

namespace zev::chat_rows
{
std::string L(const char* key)
{
    return Localization::Localize(Text(key)).str();
}

std::string Framed(const std::string& name)
{
    return "【" + name + "】";
}
} // namespace zev::chat_rows

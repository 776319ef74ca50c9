#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/singleton.h"
#include "core/text.h"
#include "ui/dialog/zev_talk_item.h"

#include <map>
#include <string>

namespace zev
{
/// The story dialogues of table "guanqiadialog": the lines of each dialogue key, ordered by "subid".
/// Reloaded after each login. Main thread only.
class DialogManager final : public SingletonScriptable<DialogManager>
{
public:
    static constexpr const char* GuanQiaDialogTbl = "guanqiadialog";
    static constexpr const char* DialogID = "id";
    static constexpr const char* DialogGuanQia = "guanqia";
    static constexpr const char* DialogSubID = "subid";
    static constexpr const char* DialogZhenYing = "zhenying";
    static constexpr const char* DialogWuJiang = "talker";
    static constexpr const char* DialogContent = "content";

    std::map<std::string, List<Ref<ZevTalkItem>>> contents;

    /// Empties and refills the dialogues; a row whose "subid" is not a decimal integer is skipped with a
    /// log line naming its "id".
    void InitDialog();
    /// A new list holding the key's lines (the same records); empty for an unknown key.
    [[nodiscard]] List<Ref<ZevTalkItem>> CheckDebateContent(const Text& key) const;
    [[nodiscard]] List<Text> keys() const;
    /// Deletes the player's seen flag of every dialogue key, then saves the preferences.
    void clearDebateStatus();

    void OnDestroy() override {}
};
} // namespace zev

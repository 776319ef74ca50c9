#pragma once

#include "core/singleton.h"
#include "core/text.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zev
{
/// One line a general in the city says, with its voice recording (may be empty).
struct ZevSayContent
{
    Text content;
    Text dubbing;
};

/// The lines of the generals standing in the city (table "dialog", grouped by speaker; the speaker key of
/// the localized "default" holds the fallback lines) and the choice of who speaks and what, avoiding an
/// immediate repeat. A choice draws among the entries that differ from the last one and takes any entry
/// when none differs, so it always ends. Lives for the whole run; main thread only.
class ZevMainDialogManager final : public SingletonScriptable<ZevMainDialogManager>
{
public:
    std::map<Text, std::vector<ZevSayContent>> contents;
    Text lastWuJiang;
    std::optional<ZevSayContent> lastContent;
    bool hasSayHello = false;

    void AfterCreate() override;
    void OnDestroy() override {}

    [[nodiscard]] bool HasSayHello() const { return hasSayHello; }
    void SayHello() { hasSayHello = true; }

    /// The next speaker among the names; "" for none (the last speaker then stays).
    Text CheckSayWuJiang(const std::vector<Text>& wuJiangs);
    /// A line of the speaker, else a fallback line, else none.
    std::optional<ZevSayContent> CheckContent(const Text& wuJiangName);
    Text CheckSayContent(const Text& wuJiangName);
    Text CheckDubbing(const Text& wuJiangName);
};
} // namespace zev

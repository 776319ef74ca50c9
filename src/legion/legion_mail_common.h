#pragma once

// What the legion's mail page, mail window and declaration window share.

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "ui/widgets_fwd.h"

#include <string>

namespace zev
{
class GameObject;
struct ZevLegionInfo;
struct ZevPlayerBaseInfo;
struct ZevSelfInfo;
struct ZevSendMailReq;
namespace legion
{
/// The warning key a mail text is refused with (the legion's mail was sent, too short, too long), or empty.
[[nodiscard]] Text MailRefusal(const ZevLegionInfo& legion, const std::string& text);
/// The legion mail of that text: the sender's name and duty in the summary, forbidden words masked.
[[nodiscard]] Ref<ZevSendMailReq> MailOf(const ZevLegionInfo& legion, const ZevSelfInfo* self,
                                         const ZevPlayerBaseInfo* me, const std::string& text);
/// The typed length of the input followed by the limit it is counted against ("/60").
[[nodiscard]] std::string Counter(const Handle<ui::Input>& input, const char* limit);
/// The send button, enabled while the legion has not sent its mail.
void SendButton(const Handle<GameObject>& button, const Ref<ZevLegionInfo>& legion);
void Clear(const Handle<ui::Input>& input);
/// The windows' own copy of the legion record: never null.
[[nodiscard]] Ref<ZevLegionInfo> CopyOf(const Ref<ZevLegionInfo>& info);
} // namespace legion
} // namespace zev

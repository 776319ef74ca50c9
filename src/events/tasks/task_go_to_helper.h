#pragma once

#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"

#include <vector>

namespace zev
{
class GameObject;

/// Leads the player from a task to the place where it is done: the feature's unlock rule by task type, and the
/// window named by the task type's row of table "target_task".
class TaskGoToHelper final
{
public:
    /// Whether the feature of that task type is open to the player; a type without a rule is open.
    [[nodiscard]] static bool ZevCheckLevelGuanQiaId(const Text& type);
    /// Opens the place of the task type, or says why it cannot ("army" and "keYanLevel" go back to the main
    /// city and press its legion button). `obj` is the window the go button sits in.
    static void ZevGoToMethed(const Handle<GameObject>& obj, const Text& type, bool needChange);

    /// The window parameters of a "target_task" row: param1 then param2, each left out when empty; type "0" or
    /// empty passes the text, "1" an integer (a text that is no integer is left out with a log line), any other
    /// type is dropped.
    [[nodiscard]] static std::vector<Variant> ZevTargetPars(const Text& param1Type, const Text& param1,
                                                            const Text& param2Type, const Text& param2);
};
} // namespace zev

#pragma once

#include "core/text.h"

#include <cstdint>

namespace zev
{
/// Who speaks a line: the own side, the opposing side, the player's own box with a name, or narration.
enum class ZevDialogType : int32_t
{
    self = 0,
    enemy = 1,
    Me = 2,
    NoPerson = 3,
};

/// One line of a story dialogue: its order in the dialogue, its side, its talker (an actor name, the word
/// "player", any other name, or empty) and its text. Shared by reference (Ref).
class ZevTalkItem final
{
public:
    ZevTalkItem(int32_t id, ZevDialogType type, Text talker, Text content)
        : idValue(id), typeValue(type), talkerValue(std::move(talker)), contentValue(std::move(content))
    {
    }

    [[nodiscard]] int32_t ZevID() const { return idValue; }
    [[nodiscard]] ZevDialogType ZevDType() const { return typeValue; }
    [[nodiscard]] const Text& ZevTalker() const { return talkerValue; }
    void SetZevTalker(Text value) { talkerValue = std::move(value); }
    [[nodiscard]] const Text& ZevContent() const { return contentValue; }

private:
    int32_t idValue;
    ZevDialogType typeValue;
    Text talkerValue;
    Text contentValue;
};
} // namespace zev

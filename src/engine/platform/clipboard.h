#pragma once

#include <string>

namespace zev
{
/// The device clipboard. Headless, it is a text kept by the current Engine (empty when it starts) that the
/// host's copy call writes and a test reads. Main thread only.
class Clipboard final
{
public:
    [[nodiscard]] static const std::string& text();
    static void SetText(std::string text);
};
} // namespace zev

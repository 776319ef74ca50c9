#pragma once

#include "app/failure_text.h"
#include "ui/popups/popup_watch.h"

#include <cstddef>
#include <cstdio>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace zev
{
/// Each toast and alert the run shows, as one line on its output ("zev: toast: ...", "zev: alert: ..."),
/// escaped: the text may come from the server. The last ones shown are kept, so that a session's step can check
/// what a tap before it showed. Lives for one run; the watch is empty again after it.
class PopupLines final
{
public:
    struct Shown
    {
        PopupWatch::Kind kind = PopupWatch::Kind::Toast;
        std::string text; ///< as shown, unescaped; an alert's "TITLE: CONTENT"
    };

    explicit PopupLines(std::FILE* out)
    {
        PopupWatch::shown = [this, out](PopupWatch::Kind kind, std::string_view text)
        {
            std::fprintf(out, "zev: %s: %s\n", kind == PopupWatch::Kind::Toast ? "toast" : "alert",
                         EscapedText(text).c_str());
            kept.push_back(Shown{kind, std::string(text)});
            if (kept.size() > MostKept)
                kept.pop_front();
            ++count;
        };
    }
    ~PopupLines() { PopupWatch::shown = nullptr; }
    PopupLines(const PopupLines&) = delete;
    PopupLines& operator=(const PopupLines&) = delete;
    PopupLines(PopupLines&&) = delete;
    PopupLines& operator=(PopupLines&&) = delete;

    /// How many were shown so far: a step's own are those shown after its mark.
    [[nodiscard]] std::size_t Mark() const { return count; }
    /// Those shown after the mark, oldest first; of a long run's, the last MostKept.
    [[nodiscard]] std::vector<Shown> ShownSince(std::size_t mark) const
    {
        const std::size_t first = count - kept.size();
        const std::size_t from = mark > first ? mark - first : 0;
        return from >= kept.size() ? std::vector<Shown>() : std::vector<Shown>(kept.begin() + static_cast<std::ptrdiff_t>(from), kept.end());
    }

private:
    // A tap shows a few at most; a step looks no further back than the one before it.
    static constexpr std::size_t MostKept = 64;
    std::deque<Shown> kept;
    std::size_t count = 0;
};
} // namespace zev

#pragma once

#include "app/failure_text.h"
#include "ui/popups/popup_watch.h"

#include <cstdio>
#include <string_view>

namespace zev
{
/// Each toast and alert the run shows, as one line on its output ("zev: toast: ...", "zev: alert: ..."),
/// escaped: the text may come from the server. Lives for one run; the watch is empty again after it.
class PopupLines final
{
public:
    explicit PopupLines(std::FILE* out)
    {
        PopupWatch::shown = [out](PopupWatch::Kind kind, std::string_view text)
        {
            std::fprintf(out, "zev: %s: %s\n", kind == PopupWatch::Kind::Toast ? "toast" : "alert",
                         EscapedText(text).c_str());
        };
    }
    ~PopupLines() { PopupWatch::shown = nullptr; }
    PopupLines(const PopupLines&) = delete;
    PopupLines& operator=(const PopupLines&) = delete;
};
} // namespace zev

#pragma once

#include <cstdint>

namespace zev::detail
{
/// Logs "<file>:<line>: <what> is missing: ignored" the first time an Engine meets that line.
void LogBrokenOnce(const char* file, uint32_t line, const char* what);
} // namespace zev::detail

/// Check, log, return: a null that only a broken program has (no facade, no table, no template) is an error,
/// logged once where it was met, and the function returns what follows (nothing for a void function). A window
/// that is simply gone is not broken: test it with `WhileAlive` and stay silent.
#define ZEV_FAIL_NULL(ptr, ...)                                                                                        \
    do                                                                                                                 \
    {                                                                                                                  \
        if (!(ptr))                                                                                                    \
        {                                                                                                              \
            ::zev::detail::LogBrokenOnce(__FILE__, __LINE__, #ptr);                                                    \
            return __VA_ARGS__;                                                                                        \
        }                                                                                                              \
    } while (false)

// Linked into every benchmark. The measured code logs as it does in the program (a missing setting,
// a refused request), and those lines would break up the results table and read as failures of the
// run; a benchmark reports its own failures (SkipWithError, its counters). ZEV_BENCH_LOG=1 shows them.
#include "engine/base/log.h"

#include <cstdlib>

namespace
{
class QuietLog final
{
public:
    QuietLog()
    {
        const char* shown = std::getenv("ZEV_BENCH_LOG");
        if (shown == nullptr || *shown == '\0' || *shown == '0')
            sinkId = zev::AddLogSink([](zev::LogType, std::string_view) {});
    }
    // The sink table outlives this object: it was made by the first AddLogSink, above.
    ~QuietLog()
    {
        if (sinkId != 0)
            zev::RemoveLogSink(sinkId);
    }
    QuietLog(const QuietLog&) = delete;
    QuietLog& operator=(const QuietLog&) = delete;

private:
    int sinkId = 0;
};

const QuietLog quiet;
} // namespace

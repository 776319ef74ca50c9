#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zev
{
/// The program's record of every request the transport posts, by request name, with how each ended: each step of
/// the road reads its own request's answer, and a refused side request is said as that request's failure. Main
/// thread only.
class RequestLog final
{
public:
    RequestLog();

    /// Watches the posts of HttpHooks::wwwPost from now on (once the boot bound it; again after a rebinding,
    /// never twice over). The exchanges stay the transport's: an abandoned one ends as the transport drops it.
    void Watch();

    /// How many requests were posted so far: a step's own answers are those posted after its mark.
    [[nodiscard]] std::size_t Mark() const;
    /// The first failure after the mark among the named requests, "\"newRegister\": 931 (the name is taken)", with
    /// the server's text after a colon; empty when none failed.
    [[nodiscard]] std::string FailureSince(std::size_t mark, std::initializer_list<std::string_view> names) const;
    /// Each request posted after the mark that ended refused: its name, its code and how it is said.
    struct Refusal
    {
        std::string name;
        int32_t code = 0;
        std::string said;
    };
    [[nodiscard]] std::vector<Refusal> RefusalsSince(std::size_t mark) const;
    /// The failure of the last request of that name; empty when it did not fail.
    [[nodiscard]] std::string FailureOf(std::string_view name) const;
    /// The requests posted after the mark with how each stands, "\"sellItem\" ok, \"getMain\" pending, \"x\": 923 (an
    /// error of the server)"; "none" when there are none. Their failures count as said.
    [[nodiscard]] std::string StatusSince(std::size_t mark);
    /// Prints, once each, the failures of requests other than the named ones ("zev: request \"InitWiseSkill\":
    /// 923 (an error of the server); the game goes on": the game shows them and goes on), and takes the named
    /// ones' failures as said.
    void PrintSideFailures(std::FILE* out, std::initializer_list<std::string_view> own);

    struct State; ///< the exchanges; only the source knows it

private:
    std::shared_ptr<State> state; // shared with the watched posts, which may outlive the log
};
} // namespace zev

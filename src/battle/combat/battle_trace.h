#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zev
{
class Soldier;
class Variant;

/// Every battle event (3 and 111 to 141) with its frame counted from the level's 116 and its payload, as lines:
/// units by name and by the order they first appear in this battle (their ids count on across battles),
/// integers exact, floats by bit pattern. Listens on the message bus from construction to destruction.
class BattleTrace final
{
public:
    BattleTrace();
    ~BattleTrace();
    BattleTrace(const BattleTrace&) = delete;
    BattleTrace& operator=(const BattleTrace&) = delete;

    [[nodiscard]] const std::vector<std::string>& Lines() const { return lines; }
    /// FNV-1a over the lines, each ended by a newline: 16 lower-case hex digits.
    [[nodiscard]] std::string Digest() const;

    /// A line of the caller's own between the events (a sampled state), part of the digest.
    void Note(std::string line) { lines.push_back(std::move(line)); }
    /// A unit as the lines name it: its name and its place in the order units first appear.
    std::string Label(const Soldier* unit);

private:
    void Record(int32_t id, const Variant& payload);
    void Describe(const Variant& payload, std::string& out);
    void AppendLabel(const Soldier* unit, std::string& out);

    std::vector<std::string> lines;
    std::vector<const Soldier*> seen;
    std::shared_ptr<int> owner = std::make_shared<int>(0);
    int32_t loadedAt = -1;
};
} // namespace zev

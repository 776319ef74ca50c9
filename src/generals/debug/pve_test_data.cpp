/*
 * Writes the battle test set-up as JSON text and reads it back, with the same keys and message
 * descriptions both ways. The constructor makes all three records, so reading fills existing
 * objects in place and a key left out keeps its record as constructed.
 */
#include "generals/debug/pve_test_data.h"

#include "protocol/message_json.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/shared_records.h"

#include <nlohmann/json.hpp>

namespace zev
{
namespace
{
// These keys are part of the stored text: after a change, older text would still read without an
// error, but the records under the old keys would be ignored.
constexpr const char* First = "FirstFormation";
constexpr const char* Second = "SecondFormation";
constexpr const char* Coefficients = "pveInfo";
} // namespace

PveTestData::PveTestData()
    : FirstFormation(MakeRef<ZevFormation>()), SecondFormation(MakeRef<ZevFormation>()),
      pveInfo(MakeRef<WuJiangcoefficient>())
{
}

std::string PveTestData::ToJson() const
{
    nlohmann::json json = nlohmann::json::object();
    if (FirstFormation)
        json[First] = MessageToJson(FirstFormation.get(), ZevFormation::Info());
    if (SecondFormation)
        json[Second] = MessageToJson(SecondFormation.get(), ZevFormation::Info());
    if (pveInfo)
        json[Coefficients] = MessageToJson(pveInfo.get(), WuJiangcoefficient::Info());
    return json.dump();
}

Result<PveTestData> PveTestData::FromJson(std::string_view text)
{
    // With exceptions off, malformed text comes back as a discarded value, which the next check
    // turns into an error.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object())
        return MakeError("PVPTest: the stored set-up is no JSON object");
    PveTestData data;
    const auto read = [&json](const char* key, void* record, const MessageInfo& info) -> Result<void>
    {
        const auto it = json.find(key);
        if (it == json.end() || it->is_null())
            return {};
        return MessageFromJson(*it, record, info, std::string("PVPTest: ") + key);
    };
    // The first record that fails ends the read, and the partly filled data is dropped with it.
    if (auto r = read(First, data.FirstFormation.get(), ZevFormation::Info()); !r)
        return r.error();
    if (auto r = read(Second, data.SecondFormation.get(), ZevFormation::Info()); !r)
        return r.error();
    if (auto r = read(Coefficients, data.pveInfo.get(), WuJiangcoefficient::Info()); !r)
        return r.error();
    return data;
}
} // namespace zev

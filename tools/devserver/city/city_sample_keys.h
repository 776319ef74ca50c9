#pragma once

namespace zev::devserver
{
class SampleStates;

/// The main data's sample-state keys: "chatType", "payType", "reviewPay" and "rechargeOnLoss".
void RegisterCitySampleStates(SampleStates& states);
} // namespace zev::devserver

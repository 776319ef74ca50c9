#pragma once

// The physics tests' trigger receivers: each call as "<object>:<enter|stay|exit> <other collider>".

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/trigger_receiver.h"

#include <string>
#include <vector>

namespace zev::testing
{
class TriggerLog final : public Behaviour, public TriggerReceiver
{
public:
    std::vector<std::string>* log = nullptr;
    void Put(const char* what, Collider& other) { log->push_back(gameObject().name + ":" + what + " " + other.name()); }
    void OnTriggerEnter(Collider& other) override { Put("enter", other); }
    void OnTriggerStay(Collider& other) override { Put("stay", other); }
    void OnTriggerExit(Collider& other) override { Put("exit", other); }
};

/// As TriggerLog, for a receiver that says it hears no Stay.
class EnterExitLog final : public Behaviour, public TriggerReceiver
{
public:
    EnterExitLog() : TriggerReceiver(HearsEnter | HearsExit) {}
    std::vector<std::string>* log = nullptr;
    void OnTriggerEnter(Collider& other) override { Put("enter", other); }
    void OnTriggerExit(Collider& other) override { Put("exit", other); }

private:
    void Put(const char* what, Collider& other) { log->push_back(gameObject().name + ":" + what + " " + other.name()); }
};
} // namespace zev::testing

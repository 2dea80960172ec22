#pragma once
// Messages by name: every component of the target offering an operation of that name is
// called. Inactive objects receive nothing; disabled components still do.
#include <span>
#include <string_view>

#include "engine/core/value.h"

namespace hf {

class GameObject;

enum class Receiver { optional, required };

// Returns whether anybody received it. With Receiver::required an unanswered message is
// logged as an error. An empty name does nothing.
bool send_message(GameObject& target, std::string_view name, const Value& arg = {},
                  Receiver receiver = Receiver::optional);
// With two arguments, for operations that take two.
bool send_message(GameObject& target, std::string_view name, const Value& first,
                  const Value& second, Receiver receiver = Receiver::optional);
// The same to the target and all its descendants.
bool broadcast_message(GameObject& target, std::string_view name, const Value& arg = {},
                       Receiver receiver = Receiver::optional);

// The engine's own operations on an object, callable from event lists and messages:
// "SetActive" (bool), "Destroy".
bool invoke_object_operation(GameObject& target, std::string_view op, const Value& arg);
bool has_object_operation(std::string_view op);

}  // namespace hf

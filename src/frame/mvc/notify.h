#pragma once

#include <any>
#include <stdexcept>
#include <string_view>

namespace yunxu {

/// Thrown by a handler whose work ended early, after it has logged or shown the reason.
struct OperationFailed : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Sends a notification through the application's facade. False when its work ended early, as it does while
/// the database is out of reach. Texts travel as std::string.
bool notify(std::string_view name, const std::any& data = {});

}  // namespace yunxu

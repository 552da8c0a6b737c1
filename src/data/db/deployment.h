#pragma once

#include "platform/sql/connection.h"

namespace yunxu {

inline constexpr const char* client_version = "0.2025.02";

/// What differs from one installation to the next. It comes from the settings file and the environment.
struct Deployment {
  sql::Settings database;
  std::string store_client_id;
  std::string store_client_token;
  /// The account name for which a failed device check makes a new character. Unset, it matches nothing.
  std::string service_account;
  /// What an operator writes into `verify` to open an account to every device, or to free it for the next
  /// one.
  std::string open_marker;
  std::string rebind_marker;
  /// The administrator's QQ number.
  std::string admin_contact;
};

inline Deployment deployment;

}  // namespace yunxu

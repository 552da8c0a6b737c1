#pragma once

#include <memory>

#include "platform/core/text.h"

namespace yunxu::sql {

struct Settings {
  std::string host;
  int port = 3306;
  /// Used in place of host and port when set.
  std::string socket;
  std::string database = "onlinestore";
  std::string user;
  std::string password;

  std::string tls_ca;
  std::string tls_capath;
  std::string tls_cert;
  std::string tls_key;
  std::string tls_cipher;
  bool tls_verify = false;

  bool operator==(const Settings&) const = default;
};

struct Error : std::runtime_error {
  enum class Kind {
    unreachable,  ///< The connection failed; what the server did with the last statement is unknown.
    contention,   ///< Another client was in the way. Worth trying again from the start of the transaction.
    duplicate,    ///< A unique key is taken.
    rejected,     ///< The server refused the statement.
  };

  Error(Kind kind, const std::string& message) : std::runtime_error(message), kind(kind) {}
  Kind kind;
};

/// One row of a result, every value as text. NULL reads as the empty text.
class Row {
 public:
  Row(std::shared_ptr<const Texts> names, Texts values)
      : names_(std::move(names)), values_(std::move(values)) {}

  /// Column names are case-blind. Throws ParseError for a column that is not there.
  const std::string& operator[](std::string_view column) const;
  const Texts& values() const { return values_; }

 private:
  std::shared_ptr<const Texts> names_;
  Texts values_;
};

using Rows = std::vector<Row>;

struct Result {
  Rows rows;
  /// The rows that a write matched.
  int64_t matched = 0;
  /// The automatic key that an insert gave its row.
  int64_t new_id = 0;
};

/// A connection to a MySQL server that reconnects on demand. Nothing waits longer than about two seconds, and
/// once the server has been that slow, further attempts to reach it run in the background. Failures throw
/// Error.
class Connection {
 public:
  explicit Connection(Settings settings);
  ~Connection();

  const Settings& settings() const;
  /// Makes sure that the connection is up. `patient` waits for a slow server instead of giving up at once.
  void open(bool patient = false);
  /// Runs a statement with each `?` bound to a value. The statements used most recently stay prepared.
  Result execute(const std::string& statement, const Texts& values = {});

  void begin();
  void commit();
  /// Never fails: the server rolls back for a connection that is lost.
  void rollback() noexcept;

 private:
  struct Link;
  std::unique_ptr<Link> link_;
};

}  // namespace yunxu::sql

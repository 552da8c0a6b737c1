#include "platform/sql/connection.h"

#include <errmsg.h>
#include <mysql.h>
#include <mysqld_error.h>
#include <poll.h>
#include <strings.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <future>
#include <unordered_map>

#include "platform/core/clock.h"

namespace yunxu::sql {
namespace {

using namespace std::chrono_literals;
using Stopwatch = std::chrono::steady_clock;
using Handle = std::unique_ptr<MYSQL, decltype(&mysql_close)>;
using Statement = std::unique_ptr<MYSQL_STMT, decltype(&mysql_stmt_close)>;

constexpr unsigned timeout_seconds = 2;
/// A failure that took this long means a server that hangs rather than one that refuses.
constexpr auto slow_failure = 1s;
/// How long the game waits for a server known to hang.
constexpr auto short_wait = 15ms;
/// How long the game waits for a connection at most; an attempt that takes longer goes on in the background.
constexpr auto longest_wait = std::chrono::seconds(timeout_seconds) + 500ms;
/// How many prepared statements a connection keeps. The server limits how many its clients keep together.
constexpr std::size_t kept_statements = 32;

// Strict mode refuses what does not fit instead of cutting it. Lock waits end before the read times out, and
// READ COMMITTED takes no gap locks, which clients making their first rows would deadlock on.
constexpr const char* session_setup[] = {
    "SET SESSION sql_mode = 'STRICT_ALL_TABLES', innodb_lock_wait_timeout = 1",
    "SET SESSION TRANSACTION ISOLATION LEVEL READ COMMITTED",
};

const char* or_null(const std::string& text) { return text.empty() ? nullptr : text.c_str(); }

/// The server gives and takes dates on the device's wall clock, which the game's own dates follow.
std::string device_time_zone() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  const long offset = local.tm_gmtoff / 60;
  return fmt::format("SET SESSION time_zone = '{}{:02}:{:02}'", offset < 0 ? '-' : '+',
                     std::labs(offset) / 60, std::labs(offset) % 60);
}

Handle connect(const Settings& settings) {
  Handle handle(mysql_init(nullptr), &mysql_close);
  if (!handle) throw std::bad_alloc();
  MYSQL* mysql = handle.get();
  for (const auto option : {MYSQL_OPT_CONNECT_TIMEOUT, MYSQL_OPT_READ_TIMEOUT, MYSQL_OPT_WRITE_TIMEOUT})
    mysql_options(mysql, option, &timeout_seconds);
  const unsigned never = 0;
  mysql_options(mysql, MYSQL_OPT_LOCAL_INFILE, &never);
  mysql_options(mysql, MYSQL_SET_CHARSET_NAME, "utf8mb4");
  for (const char* statement : session_setup) mysql_options(mysql, MYSQL_INIT_COMMAND, statement);
  mysql_options(mysql, MYSQL_INIT_COMMAND, device_time_zone().c_str());

  const std::pair<mysql_option, const std::string&> tls[] = {{MYSQL_OPT_SSL_CA, settings.tls_ca},
                                                             {MYSQL_OPT_SSL_CAPATH, settings.tls_capath},
                                                             {MYSQL_OPT_SSL_CERT, settings.tls_cert},
                                                             {MYSQL_OPT_SSL_KEY, settings.tls_key},
                                                             {MYSQL_OPT_SSL_CIPHER, settings.tls_cipher}};
  for (const auto& [option, value] : tls) {
    if (!value.empty()) mysql_options(mysql, option, value.c_str());
  }
  const my_bool yes = 1;
  if (settings.tls_verify) {
    mysql_options(mysql, MYSQL_OPT_SSL_ENFORCE, &yes);
    mysql_options(mysql, MYSQL_OPT_SSL_VERIFY_SERVER_CERT, &yes);
  }

  const unsigned protocol = settings.socket.empty() ? MYSQL_PROTOCOL_TCP : MYSQL_PROTOCOL_SOCKET;
  mysql_options(mysql, MYSQL_OPT_PROTOCOL, &protocol);
  if (!mysql_real_connect(mysql, settings.socket.empty() ? or_null(settings.host) : nullptr,
                          settings.user.c_str(), settings.password.c_str(), settings.database.c_str(),
                          settings.port, or_null(settings.socket), CLIENT_FOUND_ROWS)) {
    throw Error(Error::Kind::unreachable, mysql_error(mysql));
  }
  return handle;
}

Error::Kind kind_of(unsigned code) {
  const bool from_client =
      (code >= CR_MIN_ERROR && code <= CR_MAX_ERROR) || (code >= CER_MIN_ERROR && code <= CER_MAX_ERROR);
  if (from_client || code == ER_SERVER_SHUTDOWN || code == ER_CONNECTION_KILLED ||
      code == ER_QUERY_INTERRUPTED)
    return Error::Kind::unreachable;
  if (code == ER_LOCK_DEADLOCK || code == ER_LOCK_WAIT_TIMEOUT) return Error::Kind::contention;
  return code == ER_DUP_ENTRY ? Error::Kind::duplicate : Error::Kind::rejected;
}

/// Reads the stored result of a statement. False when the connector fails.
bool fetch_rows(MYSQL_STMT* statement, Rows& rows) {
  const std::unique_ptr<MYSQL_RES, decltype(&mysql_free_result)> layout(mysql_stmt_result_metadata(statement),
                                                                        &mysql_free_result);
  if (!layout) return true;
  if (mysql_stmt_store_result(statement)) return false;

  struct Cell {
    char start[128];
    unsigned long length;
    my_bool null;
  };
  const unsigned width = mysql_num_fields(layout.get());
  const auto names = std::make_shared<Texts>();
  std::vector<Cell> cells(width);
  std::vector<MYSQL_BIND> binds(width);
  for (unsigned i = 0; i < width; ++i) {
    names->emplace_back(mysql_fetch_field_direct(layout.get(), i)->name);
    binds[i].buffer_type = MYSQL_TYPE_STRING;
    binds[i].buffer = cells[i].start;
    binds[i].buffer_length = sizeof cells[i].start;
    binds[i].length = &cells[i].length;
    binds[i].is_null = &cells[i].null;
  }
  if (mysql_stmt_bind_result(statement, binds.data())) return false;

  for (int status; (status = mysql_stmt_fetch(statement)) != MYSQL_NO_DATA;) {
    if (status != 0 && status != MYSQL_DATA_TRUNCATED) return false;
    Texts values(width);
    for (unsigned i = 0; i < width; ++i) {
      if (cells[i].null) continue;
      if (cells[i].length <= sizeof cells[i].start) {
        values[i].assign(cells[i].start, cells[i].length);
        continue;
      }
      values[i].resize(cells[i].length);
      MYSQL_BIND whole = binds[i];
      whole.buffer = values[i].data();
      whole.buffer_length = cells[i].length;
      if (mysql_stmt_fetch_column(statement, &whole, i, 0)) return false;
    }
    rows.emplace_back(names, std::move(values));
  }
  mysql_stmt_free_result(statement);
  return true;
}

}  // namespace

const std::string& Row::operator[](std::string_view column) const {
  for (std::size_t i = 0; i < names_->size(); ++i) {
    const std::string& name = (*names_)[i];
    if (name.size() == column.size() && strncasecmp(name.data(), column.data(), name.size()) == 0)
      return values_[i];
  }
  throw ParseError("the column is missing");
}

struct Connection::Link {
  struct Kept {
    Statement statement;
    std::uint64_t last_use = 0;
  };

  Settings settings;
  Handle handle{nullptr, &mysql_close};
  /// The statements used most recently, by their text.
  std::unordered_map<std::string, Kept> statements;
  std::uint64_t uses = 0;
  std::future<Handle> attempt;
  bool server_hangs = false;
  std::optional<DateTime> clock_sent;

  void drop() {
    // The connection goes first, so that closing its statements sends nothing.
    handle.reset();
    statements.clear();
    clock_sent.reset();
  }

  /// An idle connection has nothing to read unless the server has closed it.
  bool alive() const {
    if (!handle) return false;
    pollfd socket{mysql_get_socket(handle.get()), POLLIN, 0};
    return poll(&socket, 1, 0) == 0;
  }

  MYSQL* mysql() const {
    if (!handle) throw Error(Error::Kind::unreachable, "the connection to the database was lost");
    return handle.get();
  }

  /// The kept statement of a text, made when there is none, and the least recently used one closed to make
  /// room.
  std::unordered_map<std::string, Kept>::iterator keep(const std::string& statement) {
    if (const auto kept = statements.find(statement); kept != statements.end()) {
      kept->second.last_use = ++uses;
      return kept;
    }
    if (statements.size() >= kept_statements) {
      statements.erase(
          std::ranges::min_element(statements, {}, [](const auto& entry) { return entry.second.last_use; }));
    }
    Statement made(mysql_stmt_init(mysql()), &mysql_stmt_close);
    if (!made) throw std::bad_alloc();
    return statements.emplace(statement, Kept{std::move(made), ++uses}).first;
  }

  [[noreturn]] void fail(unsigned code, const std::string& message, Stopwatch::time_point started) {
    const Error::Kind kind = kind_of(code);
    if (kind == Error::Kind::unreachable) {
      server_hangs = Stopwatch::now() - started >= slow_failure;
      drop();
    }
    throw Error(kind, message);
  }

  void run(const std::string& statement) {
    const auto started = Stopwatch::now();
    if (mysql_query(mysql(), statement.c_str())) fail(mysql_errno(mysql()), mysql_error(mysql()), started);
  }

  void reconnect(bool patient) {
    drop();
    // An attempt that has ended meanwhile is old news unless it brought a connection that still stands.
    if (attempt.valid() && attempt.wait_for(0s) == std::future_status::ready) {
      try {
        handle = attempt.get();
      } catch (const Error&) {
        handle.reset();
      }
    }
    if (!alive()) {
      const auto started = Stopwatch::now();
      if (!attempt.valid()) attempt = std::async(std::launch::async, connect, settings);
      // Looking up the server's name is not bounded by the connector's own timeout.
      if (attempt.wait_for(server_hangs && !patient ? short_wait : longest_wait) !=
          std::future_status::ready) {
        server_hangs = true;
        throw Error(Error::Kind::unreachable, "the database does not answer");
      }
      server_hangs |= Stopwatch::now() - started >= slow_failure;
      handle = attempt.get();
    }
    server_hangs = false;
  }
};

Connection::Connection(Settings settings) : link_(std::make_unique<Link>()) {
  std::signal(SIGPIPE, SIG_IGN);
  mysql_library_init(0, nullptr, nullptr);
  link_->settings = std::move(settings);
}

Connection::~Connection() { link_->drop(); }

const Settings& Connection::settings() const { return link_->settings; }

void Connection::open(bool patient) {
  if (!link_->alive()) link_->reconnect(patient);
  // On a stepped clock the server's time follows the game's.
  if (Clock::follows_frames() && link_->clock_sent != Clock::now()) {
    link_->run(fmt::format("SET time_zone = '+00:00', timestamp = {}", Clock::now().seconds()));
    link_->clock_sent = Clock::now();
  }
}

Result Connection::execute(const std::string& statement, const Texts& values) {
  const auto started = Stopwatch::now();
  const bool fresh = !link_->statements.contains(statement);
  const auto kept = link_->keep(statement);
  MYSQL_STMT* prepared = kept->second.statement.get();

  std::vector<MYSQL_BIND> binds(values.size());
  for (std::size_t i = 0; i < values.size(); ++i) {
    binds[i].buffer_type = MYSQL_TYPE_STRING;
    binds[i].buffer = const_cast<char*>(values[i].data());
    binds[i].buffer_length = values[i].size();
  }

  Result result;
  const auto prepare = [&] { return mysql_stmt_prepare(prepared, statement.data(), statement.size()) == 0; };
  bool ready = !fresh || prepare();
  if (!ready && mysql_stmt_errno(prepared) == ER_MAX_PREPARED_STMT_COUNT_REACHED) {
    // Other clients fill the server's room for statements: this connection keeps none but the one it needs.
    std::erase_if(link_->statements, [&](const auto& entry) { return entry.first != statement; });
    ready = prepare();
  }
  if (ready && mysql_stmt_param_count(prepared) != values.size())
    throw std::logic_error("wrong number of values for " + statement);
  if (ready && (binds.empty() || !mysql_stmt_bind_param(prepared, binds.data())) &&
      !mysql_stmt_execute(prepared) && fetch_rows(prepared, result.rows)) {
    result.matched = static_cast<int64_t>(mysql_stmt_affected_rows(prepared));
    result.new_id = static_cast<int64_t>(mysql_stmt_insert_id(prepared));
    return result;
  }
  const unsigned code = mysql_stmt_errno(prepared);
  const std::string message = mysql_stmt_error(prepared);
  link_->statements.erase(kept);
  link_->fail(code, message, started);
}

void Connection::begin() { link_->run("START TRANSACTION"); }
void Connection::commit() { link_->run("COMMIT"); }

void Connection::rollback() noexcept {
  try {
    if (link_->handle) link_->run("ROLLBACK");
  } catch (const Error&) {
    link_->drop();
  }
}

}  // namespace yunxu::sql

/*
 * Builds the program's settings in layers: defaults, then the text of a file, then environment
 * variables. One table of setters, keyed by setting name, serves both the file and the
 * environment, so a key added there is at once accepted in both. A setter stores its value and
 * returns a complaint or null, and the reader turns a complaint into a SettingsError that says
 * where the value came from.
 */
#include "app/settings_file.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/core/ordered_map.h"

extern "C" char** environ;

namespace yunxu {
namespace {

/// Variables of the project's tools, which the game passes over.
constexpr const char* tool_variables[] = {"YUNXU_PRESET", "YUNXU_DB_OWNER"};

/// Takes a value, and says what is wrong with it; nothing when it is good.
using Setter = std::function<const char*(const std::string&)>;

Setter text_setter(std::string& field) {
  // The field is captured by reference, so a setter must not outlive the settings it writes to.
  return [&field](const std::string& value) -> const char* {
    field = value;
    return nullptr;
  };
}

template <class T>
Setter choice_setter(T& field, OrderedMap<std::string, T> choices, const char* complaint) {
  return [&field, choices, complaint](const std::string& value) {
    // An unknown choice leaves the field as it was, and the complaint is returned on the next
    // line.
    field = choices.value_or(value, field);
    return choices.contains(value) ? nullptr : complaint;
  };
}

Setter marker_setter(std::string& field) {
  return [&field](const std::string& value) {
    field = value;
    // Empty is accepted too; otherwise the length is counted in characters, not bytes.
    return value.empty() || characters(value).size() == 2 ? nullptr : "must be two characters";
  };
}

OrderedMap<std::string, Setter> setters_of(ProgramSettings& settings) {
  using enum Engine::Renderer;
  Deployment& site = settings.deployment;
  sql::Settings& db = site.database;
  const auto port_setter = [&db](const std::string& value) {
    // Text that is no number becomes 0, which the range check below then refuses.
    db.port = try_parse<int>(value).value_or(0);
    return db.port >= 1 && db.port <= 65535 ? nullptr : "must be a port from 1 to 65535";
  };
  return {
      {"db_host", text_setter(db.host)},
      {"db_port", port_setter},
      {"db_socket", text_setter(db.socket)},
      {"db_name", text_setter(db.database)},
      {"db_user", text_setter(db.user)},
      {"db_password", text_setter(db.password)},
      {"db_tls_ca", text_setter(db.tls_ca)},
      {"db_tls_capath", text_setter(db.tls_capath)},
      {"db_tls_cert", text_setter(db.tls_cert)},
      {"db_tls_key", text_setter(db.tls_key)},
      {"db_tls_cipher", text_setter(db.tls_cipher)},
      {"db_tls_verify", choice_setter(db.tls_verify, {{"yes", true}, {"no", false}}, "must be yes or no")},
      {"store_client_id", text_setter(site.store_client_id)},
      {"store_client_token", text_setter(site.store_client_token)},
      {"service_account", text_setter(site.service_account)},
      {"open_marker", marker_setter(site.open_marker)},
      {"rebind_marker", marker_setter(site.rebind_marker)},
      {"admin_contact", text_setter(site.admin_contact)},
      {"renderer",
       choice_setter(settings.renderer, {{"auto", automatic}, {"software", software}, {"gpu", gpu}},
                     "must be auto, software or gpu")},
  };
}

std::string environment(const std::string& name) {
  const char* value = std::getenv(name.c_str());
  return value ? value : "";
}

std::string user_folder(const char* variable, const char* below_home) {
  const std::string base = environment(variable);
  // An unset variable and an empty one both fall back to the home folder: with HOME=/home/a and no
  // XDG_DATA_HOME, the data folder is /home/a/.local/share/yunxu.
  return (base.empty() ? environment("HOME") + below_home : base) + "/yunxu";
}

}  // namespace

std::string data_folder() { return user_folder("XDG_DATA_HOME", "/.local/share"); }

ProgramSettings read_settings(std::string_view text, const std::string& file_name) {
  ProgramSettings settings;
  settings.deployment.database.user = "yunxu";
  // The setters point into `settings`, which therefore has to stay in place until both passes are
  // over.
  const auto setters = setters_of(settings);

  int line_number = 0;
  for (const auto& raw_line : split(text, '\n')) {
    // The number goes up before blank lines and remarks are skipped, so it matches what an editor
    // shows.
    const std::string place = fmt::format("{}, line {}", file_name, ++line_number);
    const std::string_view line = trim(raw_line);
    if (line.empty() || line.starts_with('#')) continue;
    // Only the first equals sign divides the line, so a value such as a password may contain
    // others.
    const auto equals = line.find('=');
    if (equals == line.npos) throw SettingsError(place + ": expected \"key = value\"");
    const std::string key(trim(line.substr(0, equals)));
    const Setter* setter = setters.find(key);
    if (!setter) throw SettingsError(fmt::format("{}: unknown key {}", place, key));
    if (const char* complaint = (*setter)(std::string(trim(line.substr(equals + 1)))))
      throw SettingsError(fmt::format("{}: {} {}", place, key, complaint));
  }
  // Collects every YUNXU_ name that is allowed; the loop below adds one for each setting, and the
  // last check compares the environment with it.
  Texts overrides(std::begin(tool_variables), std::end(tool_variables));
  for (const auto& [key, setter] : setters) {
    std::string variable = "YUNXU_" + key;
    std::ranges::transform(variable, variable.begin(), [](unsigned char c) { return std::toupper(c); });
    const char* value = std::getenv(variable.c_str());
    // A variable that is set but empty still counts as an override: it clears a text setting, and
    // is refused for a port or a choice.
    if (const char* complaint = value ? setter(value) : nullptr)
      throw SettingsError(fmt::format("{} {}", variable, complaint));
    overrides.push_back(std::move(variable));
  }
  // A misspelt override would otherwise leave the game on another database without a word.
  for (char** entry = environ; *entry; ++entry) {
    const std::string_view variable = std::string_view(*entry).substr(0, std::string_view(*entry).find('='));
    if (variable.starts_with("YUNXU_") && std::ranges::find(overrides, variable) == overrides.end())
      throw SettingsError(fmt::format("the environment variable {} names no setting", variable));
  }
  return settings;
}

ProgramSettings load_settings(const std::optional<std::string>& file) {
  const std::string name = file.value_or(user_folder("XDG_CONFIG_HOME", "/.config") + "/settings.conf");
  std::ifstream stream(name);
  std::string text;
  for (std::string line; std::getline(stream, line);) text += line + '\n';
  // The user's own file is optional, but one that is there and cannot be read is not passed over.
  std::error_code missing;
  // Reading to the end sets eof, even for an empty file, while a file that did not open never gets
  // there. So a file named by the caller must exist, and only the user's own may be absent.
  if ((file || std::filesystem::exists(name, missing)) && !stream.eof())
    throw SettingsError("cannot read " + name);
  return read_settings(text, name);
}

}  // namespace yunxu

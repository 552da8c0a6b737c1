#pragma once

#include "data/db/deployment.h"
#include "platform/scene/engine.h"

namespace yunxu {

struct ProgramSettings {
  Deployment deployment;
  Engine::Renderer renderer = Engine::Renderer::automatic;
};

/// A setting that is unknown or has a bad value. The message names it and never repeats the value.
struct SettingsError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Reads "key = value" lines, and then the environment, where YUNXU_DB_HOST overrides `db_host` and so on.
ProgramSettings read_settings(std::string_view text, const std::string& file_name);
/// Reads a settings file; without a name, the user's own if there is one.
ProgramSettings load_settings(const std::optional<std::string>& file);

/// Where this user's preferences and private database live.
std::string data_folder();

}  // namespace yunxu

#pragma once

#include <gmock/gmock.h>

#include "platform/storage/json.h"

namespace yunxu {

/// The driver's answer to one command.
struct Answer {
  struct Box {
    std::string title;
    std::string text;
  };

  explicit Answer(const Json& json);

  bool ok;
  std::string error;
  Texts toasts;
  Texts log;
  Texts texts;
  std::vector<Box> boxes;
  Json::Array nodes;
  /// Each as "path 「text」 why".
  Texts misfits;
};

/// Somebody who plays through the driver's commands (docs/testing.md), in this process or in another.
class Player {
 public:
  virtual ~Player() = default;

  /// Runs a command, whatever comes of it.
  virtual Answer attempt(const std::string& command) = 0;
  /// Runs a command that must succeed and log no error; otherwise the test ends here.
  Answer send(const std::string& command);

  /// The visible texts below a path, joined by line breaks.
  std::string text(const std::string& path = "") { return join(send("texts " + path).texts, "\n"); }
  bool sees(const std::string& path) { return attempt("texts " + path).ok; }
  /// The toast lines on screen that cover an open modal box (a template's ModalArea) or the list of an open
  /// dropdown, each as "toast over box".
  Texts toasts_over_boxes();
};

}  // namespace yunxu

/*
 * Ties the engine, the main scene and the data layer into one lifetime. Construction fills the
 * upcalls and then loads the scene; closing happens once, by an explicit call or else in the
 * destructor.
 */
#include "app/game.h"

#include "app/wiring.h"
#include "data/db/noti_list.h"
#include "data/proxies/mediators.h"
#include "data/records/sum_save.h"
#include "frame/common/upcalls.h"
#include "frame/mvc/notify.h"
#include "platform/core/log.h"
#include "platform/scene/resources.h"

namespace yunxu {
namespace {

Engine::Options titled(Engine::Options options) {
  options.title = "云墟";
  return options;
}

}  // namespace

Game::Game(Engine::Options options) : engine_(titled(std::move(options))) {
  // The upcalls are filled first, so that whatever the scene calls while it loads finds them set.
  wire_upcalls();
  if (!Prefab("scene/Main").instantiate(Node::root()))
    throw std::runtime_error("the game's scene could not be loaded");
}

Game::~Game() {
  if (!closed_) run_guarded([this] { close(); });
}

void Game::open_login() { upcalls.show_login(); }

void Game::run() {
  engine_.run([] {
    if (!SumSave::wirtes.entries.empty()) notify(NotiList::Execute_Write, &SumSave::wirtes);
  });
}

bool Game::close() {
  // Set before the attempt, so that the destructor does not try again after a failed save.
  closed_ = true;
  const bool saved = close_data_layer();
  if (!saved) log_error("the last changes could not be saved to the database");
  return saved;
}

}  // namespace yunxu

#include "smallworld/world_fixture.h"

namespace yunxu {
namespace {

using WorldHub = SmallWorldTest;

TEST_F(WorldHub, Shots) {
  send("shot /tmp/sw_hub.png");
  send("press 农庄");
  send("confirm");
  send("shot /tmp/sw_farm.png");
  send("tap panel_smallWorld/close_button");
  send("press 灵宠");
  send("confirm");
  send("shot /tmp/sw_pets.png");
  send("tap hatching_progress/but");
  send("press 探险");
  send("confirm");
  send("shot /tmp/sw_explore.png");
}

}  // namespace
}  // namespace yunxu

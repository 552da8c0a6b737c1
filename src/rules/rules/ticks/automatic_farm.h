// The farm that tends itself while the small world is open.
#pragma once

namespace yunxu {

/// One second of the automatic farm: harvests every ripe 天麻 plot, then sows 天麻种子 in the empty plots as
/// far as the material bag holds seeds. A changed farm is queued, also when no seed could be paid.
void monitor_plant();

}  // namespace yunxu

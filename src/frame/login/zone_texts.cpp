/*
 * Turns a zone's opening time into a wait in seconds and into its button's two-line texts.
 */
#include "frame/login/zone_texts.h"

#include "frame/common/formats.h"

namespace yunxu {

// An opening at second 100 gives 30 at second 70, and 0 rather than -30 at second 130.
int64_t seconds_until_open(const DateTime& now, const DateTime& opentime) {
  return std::max<int64_t>(0, opentime.seconds() - now.seconds());
}

std::string countdown_text(const db_base_par& zone, int64_t seconds) {
  return zone.par_name + "\n倒计时:" + ConvertSecondsToHHMMSS(saturate<int>(seconds), 1);
}

std::string opening_text(const db_base_par& zone) { return zone.par_name + "\n开区:" + zone.opentime.text(); }

}  // namespace yunxu

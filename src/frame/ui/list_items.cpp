/*
 * Holds the component declarations of three widgets written wholly in headers.
 */
#include "frame/ui/btn_item.h"
#include "frame/ui/info_item.h"

namespace yunxu {

YUNXU_COMPONENT(btn_item);
YUNXU_COMPONENT(info_item);
YUNXU_COMPONENT(show_info_item);

}  // namespace yunxu

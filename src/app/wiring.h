#pragma once

namespace yunxu {

/// Connects the calls that go from lower layers to higher ones.
void wire_upcalls();

}  // namespace yunxu

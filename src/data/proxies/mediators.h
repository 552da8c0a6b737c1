#pragma once

namespace yunxu {

/// Registers the six proxies with their mediators, once in a process.
void register_data_layer();

/// Puts the loaded character away and saves all that is pending. False when something could not be saved.
bool close_data_layer();

}  // namespace yunxu

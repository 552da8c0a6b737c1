// Checks of the configuration that no screen runs: tools for whoever edits the tables.
#pragma once

namespace yunxu::Battle_Tool {

/// Logs every drop line of the maps that cannot work as written (a name given twice differently, a name that
/// the item table lacks, a line of another form), and looks up the picture of every map's monsters.
void tool_map();
/// Looks up the icon of every item of the item table.
void tool_item();

}  // namespace yunxu::Battle_Tool

// Makes a traced puzzle fair by changing as few cells as it can.
#pragma once

#include "rules/grid.h"

namespace packer {

// Cells only ever take a neighbour's value, so shapes grow or shrink a little and no specks appear. Gives up, leaving
// the puzzle unfair, rather than spoil the picture. Returns the number of cells changed.
int Repair(Grid& solution);

} // namespace packer

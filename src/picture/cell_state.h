#pragma once

// What the player has done to a cell.
enum class CellState { Unchecked = 0, Marked = 1, Crossed = 2 };

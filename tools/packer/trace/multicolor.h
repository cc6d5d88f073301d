// Turns a fitted grid into a multicolour puzzle: a few colours that every player can tell apart.
#pragma once

#include "source/drawing.h"
#include "trace/flat_art.h"

namespace packer {

Drawing TraceMulticolor(const FlatArt& art, Grid grid);

} // namespace packer

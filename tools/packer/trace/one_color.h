// Turns a fitted grid into a one-colour puzzle: chooses which colours are solid, and keeps them all for the reveal.
#pragma once

#include "source/drawing.h"
#include "trace/flat_art.h"

namespace packer {

Drawing TraceOneColor(const FlatArt& art, const Grid& grid);

} // namespace packer

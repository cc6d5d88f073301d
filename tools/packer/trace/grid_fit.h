// The second step of tracing: lays a board over flat art so that its lines follow the art's edges.
#pragma once

#include "trace/flat_art.h"

namespace packer {

// Each cell holds a value of the art.
Grid FitGrid(const FlatArt& art, int size);

} // namespace packer

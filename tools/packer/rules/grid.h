// A square of small numbers: 0 is an empty cell, any other value stands for a colour.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace packer {

struct Grid {
    int size = 0;
    std::vector<uint8_t> cells; // Row by row from the top.

    explicit Grid(int side = 0) : size(side), cells(side * side) {}
    bool operator==(const Grid&) const = default;

    int Area() const { return size * size; }
    int Count(int value) const { return int(std::ranges::count(cells, value)); }
    uint8_t& At(int x, int y) { return cells[x + y * size]; }
    uint8_t At(int x, int y) const { return cells[x + y * size]; }

    // Lines are numbered rows first, then columns.
    int CellOfLine(int line, int position) const {
        return line < size ? position + line * size : line - size + position * size;
    }

    // The cells that share a side with a cell: fewer than four on the border.
    std::vector<int> Neighbours(int cell) const {
        std::vector<int> result;
        result.reserve(4);
        if (cell % size > 0) result.push_back(cell - 1);
        if (cell % size < size - 1) result.push_back(cell + 1);
        if (cell >= size) result.push_back(cell - size);
        if (cell < Area() - size) result.push_back(cell + size);
        return result;
    }

    // Marks the cells that can be reached from beyond the border through values that `isOpen` accepts.
    std::vector<bool> Outside(auto isOpen) const {
        std::vector<bool> outside(cells.size());
        std::vector<int> pending;
        for (int cell = 0; cell < Area(); ++cell) {
            if (Neighbours(cell).size() < 4) pending.push_back(cell);
        }
        while (!pending.empty()) {
            const int cell = pending.back();
            pending.pop_back();
            if (outside[cell] || !isOpen(cells[cell])) continue;
            outside[cell] = true;
            for (int next : Neighbours(cell)) pending.push_back(next);
        }
        return outside;
    }
};

} // namespace packer

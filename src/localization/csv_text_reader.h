#pragma once

#include <functional>

#include <QStringList>
#include <QStringView>

// Splits the comma-separated text of a translation table into lines of cells.
//
// A double quote opens or closes a quoted part anywhere in a cell; within it, commas and line feeds
// belong to the cell and a doubled quote stands for one. Carriage returns are dropped everywhere.
namespace CsvTextReader {

using LineHandler = std::function<void(int lineNumber, const QStringList& cells)>;

// A last line whose quoted part is never closed is not delivered.
void LoadFromString(QStringView text, const LineHandler& onLine);

} // namespace CsvTextReader

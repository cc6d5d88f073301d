#pragma once

#include <cstdint>

#include <QStringView>

// Packages store no names, only this hash of them: Bob Jenkins' lookup2, run over the UTF-16 code
// units of the name. It is part of the package format and can never change.
namespace HashValue {

std::uint32_t Hash(QStringView name);

} // namespace HashValue

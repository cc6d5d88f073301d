#pragma once

#include <cstdint>

namespace Utils {

// Thirty-two flags indexed by the values of an enumeration, stored as one integer.
class BitData {
public:
    constexpr BitData(int32_t data = 0) : _data(static_cast<uint32_t>(data)) {}

    constexpr bool operator[](auto flag) const { return (_data & Mask(flag)) != 0; }
    constexpr void Set(auto flag, bool on = true) { _data = on ? _data | Mask(flag) : _data & ~Mask(flag); }
    constexpr int32_t Value() const { return static_cast<int32_t>(_data); }
    constexpr bool operator==(const BitData&) const = default;

private:
    static constexpr uint32_t Mask(auto flag) { return 1U << (static_cast<uint32_t>(flag) & 31U); }

    uint32_t _data;
};

} // namespace Utils

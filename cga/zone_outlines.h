// The built-in table of time-zone outlines of the CGA zone finder.
#pragma once
#include <cstddef>
#include <span>

struct OutlinePair {
    float longitudeDeg, latitudeDeg;  // west positive
    bool operator==(const OutlinePair&) const = default;
};
inline constexpr OutlinePair EndOfPolyline{888, 888}, EndOfOutline{999, 999};

std::span<const OutlinePair> ZoneOutlineTable();

// Reads the table pair by pair from its start; past its end it answers EndOfOutline.
class OutlineReader {
public:
    OutlinePair Next();

private:
    std::size_t m_next = 0;
};

#pragma once
// Reading the start of a small file (settings, favourites) through the C
// library: a stream would first set up the C++ locale machinery, which the
// program otherwise never needs while it starts.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace klv {

// Up to `limit` bytes from the start of the file at `path`; fewer when the
// file is shorter or a read fails part way. Nothing when it cannot be opened.
std::optional<std::vector<std::uint8_t>> readFileStart(const std::string& path, std::size_t limit);

} // namespace klv

#pragma once
// Replacing a file without ever leaving it half written: the bytes go to a
// new file beside it, which then takes the old one's place in one step.

#include <cstdint>
#include <string>
#include <vector>

namespace klv {

// False when the file could not be written whole; the old file is then untouched.
bool writeFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes);

} // namespace klv

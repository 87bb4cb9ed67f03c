#include "library/FileRead.h"

#include <cstdio>
#include <memory>

namespace klv {

std::optional<std::vector<std::uint8_t>> readFileStart(const std::string& path, std::size_t limit) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!f) return std::nullopt;
    std::vector<std::uint8_t> bytes(limit);
    std::size_t got = 0;
    while (got < limit) {
        const std::size_t n = std::fread(bytes.data() + got, 1, limit - got, f.get());
        if (n == 0) break; // the end, or an error: what came so far is kept
        got += n;
    }
    bytes.resize(got);
    return bytes;
}

} // namespace klv

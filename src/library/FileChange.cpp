// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/FileChange.h"

#include <filesystem>
#include <system_error>

namespace klv {

namespace fs = std::filesystem;

bool sameFile(const std::string& a, const std::string& b) {
    if (a.empty() || b.empty()) return false;
    std::error_code error;
    if (fs::equivalent(a, b, error)) return true;
    if (fs::exists(a, error) && fs::exists(b, error)) return false; // two files
    // Reached when a path was not found to exist: /a/b/../c and /a/c both become /a/c and match.
    const fs::path one = fs::absolute(a, error).lexically_normal();
    const fs::path other = fs::absolute(b, error).lexically_normal();
    return one == other;
}

bool changedSince(const FileContents& then, const FileContents& now) {
    if (now.status == ReadStatus::Missing) return false;
    // The bytes stop at the read limit, so the size also shows growth beyond it.
    if (then.ok() && now.ok()) return then.size != now.size || then.bytes != now.bytes;
    // A file Missing then and Ok now differs in status, so it counts as changed.
    return then.status != now.status || then.size != now.size || then.modifiedNs != now.modifiedNs;
}

} // namespace klv

// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Between the model's strings and Qt's: UTF-8 texts, and names and memos held
// as bytes of the system's code page.

#include "library/CodePage.h"
#include "library/Records.h"

#include <QString>
#include <string>

namespace klv {

inline QString qs(const std::string& utf8) { return QString::fromStdString(utf8); }
inline std::string ss(const QString& s) { return s.toStdString(); }

QString displayText(const ByteText& bytes, CodePage cp);
ByteText typedBytes(const QString& text, CodePage cp);

} // namespace klv

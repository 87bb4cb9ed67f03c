#pragma once
// Between the model's strings and Qt's: UTF-8 texts, and names and memos held
// as bytes of the interface's code page.

#include "library/Records.h"

#include <QString>
#include <string>

namespace klv {

inline QString qs(const std::string& utf8) { return QString::fromStdString(utf8); }
inline std::string ss(const QString& s) { return s.toStdString(); }

QString displayText(const ByteText& bytes, bool japaneseUI);
ByteText typedBytes(const QString& text, bool japaneseUI);

} // namespace klv

/*
 * Converts text in a given code page to and from Qt strings, and reports any system language but
 * Japanese as English.
 */
#include "app/UiText.h"

#include "app/LaunchOptions.h"

#include <QLocale>

namespace klv {

QString displayText(const ByteText& bytes, CodePage cp) { return qs(toDisplay(bytes, cp)); }

ByteText typedBytes(const QString& text, CodePage cp) { return fromDisplay(ss(text), cp); }

int systemLanguageId() {
    return QLocale::system().language() == QLocale::Japanese ? kLanguageJapanese : kLanguageEnglish;
}

} // namespace klv

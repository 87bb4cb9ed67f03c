#include "app/UiText.h"

#include "app/LaunchOptions.h"
#include "library/CodePage.h"

#include <QLocale>

namespace klv {

QString displayText(const ByteText& bytes, bool japaneseUI) {
    return qs(toDisplay(bytes, codePageFor(japaneseUI)));
}

ByteText typedBytes(const QString& text, bool japaneseUI) {
    return fromDisplay(ss(text), codePageFor(japaneseUI));
}

int systemLanguageId() {
    return QLocale::system().language() == QLocale::Japanese ? kLanguageJapanese : kLanguageEnglish;
}

} // namespace klv

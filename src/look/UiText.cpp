/*
 * Converts text by way of UTF-8 in both directions, with the code page chosen by the interface
 * language.
 */
#include "look/UiText.h"

#include "library/CodePage.h"

namespace klv {

QString displayText(const ByteText& bytes, bool japaneseUI) {
    return qs(toDisplay(bytes, codePageFor(japaneseUI)));
}

ByteText typedBytes(const QString& text, bool japaneseUI) {
    return fromDisplay(ss(text), codePageFor(japaneseUI));
}

} // namespace klv

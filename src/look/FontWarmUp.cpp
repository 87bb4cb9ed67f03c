#include "look/FontWarmUp.h"

#include "look/Theme.h"

#include <QFontDatabase>
#include <QFontMetrics>

namespace klv {

FontWarmUp::FontWarmUp()
    : thread_([] {
          QFontDatabase::families();
          QFontMetrics(theme::uiFont(12)).horizontalAdvance(QStringLiteral("KLV"));
      }) {}

FontWarmUp::~FontWarmUp() {
    if (thread_.joinable()) thread_.join();
}

} // namespace klv

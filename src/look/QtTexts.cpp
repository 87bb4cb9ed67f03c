// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "look/QtTexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace klv {

namespace {

// Owned by the application, so that it goes with it.
QPointer<QTranslator> g_japanese;

} // namespace

bool useQtTexts(bool japaneseUI) {
    if (!japaneseUI) {
        delete g_japanese; // a translator takes itself out of the application as it goes
        return true;
    }
    if (g_japanese) return true;
    auto* t = new QTranslator(QCoreApplication::instance());
    // qtbase alone: the widgets' dialogs and buttons are all in it.
    if (!t->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete t;
        return false;
    }
    QCoreApplication::installTranslator(t);
    g_japanese = t;
    return true;
}

} // namespace klv

// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Qt's file dialogs as the program shows them: they name and draw a file from
// its name alone. Qt's own icon provider opens any file whose name says
// nothing of its type, on the GUI thread, to guess one from its content; a
// file such as /proc/kmsg then holds the whole program for good.

#include <QString>

class QAbstractFileIconProvider;
class QWidget;

namespace klv {

// The path of an existing file the user chose; empty on Cancel.
QString askOpenFileName(QWidget* parent, const QString& caption, const QString& filter);

// The path the user chose to write; empty on Cancel. `preset` is the file
// (and its folder) offered first; `defaultSuffix` is added to a name typed without one.
QString askSaveFileName(QWidget* parent, const QString& caption, const QString& preset, const QString& filter,
                        const QString& defaultSuffix = QString());

// The icon provider of those dialogs.
QAbstractFileIconProvider* nameOnlyIconProvider();

} // namespace klv

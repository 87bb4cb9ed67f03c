// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The platform's own style, but for the arrow of the menu bar's overflow
// button: Qt reads that icon from an image file, and the first image read
// loads every image-format plugin, at start-up, for one small arrow. The
// arrow is drawn instead.

#include <QProxyStyle>

namespace klv {

class AppStyle : public QProxyStyle {
    Q_OBJECT
public:
    AppStyle(); // over the default style
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

} // namespace klv

// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What an editor needs of the main window: the edit buffer, the change
// notification, the interface language and the status bar.

#include "library/PatchData.h"

#include <QString>

namespace klv {

class EditorHost {
public:
    virtual ~EditorHost() = default;
    virtual PatchData& editBuffer() = 0;
    // After every change the user makes to a byte of the edit buffer.
    virtual void ParameterChanged() = 0;
    virtual bool japaneseUI() const = 0;
    // A hover text ("|..." or plain) shown in the status bar.
    virtual void showHint(const QString& hint) = 0;
};

} // namespace klv

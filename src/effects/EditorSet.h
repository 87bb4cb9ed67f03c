// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Registers every built editor form; each is created the first time it is needed.

namespace klv {

class EditorHost;
class EditorRegistry;

void createEditorForms(EditorRegistry& registry, EditorHost& host);

} // namespace klv

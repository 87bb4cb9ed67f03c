// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "look/FileDialog.h"

#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QMimeDatabase>

namespace klv {

namespace {

// Runs modal open and save dialogs that take a regular file's icon and type from its name and
// directory entry, without reading its content. Both ask functions set up a dialog and pass it to
// chosen(), which attaches the one shared icon provider before running it and turns Cancel into an
// empty string.
class NameOnlyIcons final : public QFileIconProvider {
public:
    using QFileIconProvider::icon;
    QIcon icon(const QFileInfo& info) const override {
        if (info.isRoot()) return icon(Drive);
        return icon(info.isDir() ? Folder : File);
    }
    QString type(const QFileInfo& info) const override {
        // Qt names only a regular file from its content; anything else from what the system says it is.
        if (!info.isFile()) return QFileIconProvider::type(info);
        // MatchExtension goes by the name alone; the default mode may open the file to look at its
        // content.
        const QMimeType mime = QMimeDatabase().mimeTypeForFile(info, QMimeDatabase::MatchExtension);
        return mime.comment().isEmpty() ? mime.name() : mime.comment();
    }
};

QString chosen(QFileDialog& d) {
    d.setIconProvider(nameOnlyIconProvider());
    return d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty() ? d.selectedFiles().first()
                                                                         : QString();
}

} // namespace

QAbstractFileIconProvider* nameOnlyIconProvider() {
    // Static, so that it outlives the dialogs: QFileDialog does not take ownership of its
    // provider.
    static NameOnlyIcons provider;
    return &provider;
}

QString askOpenFileName(QWidget* parent, const QString& caption, const QString& filter) {
    QFileDialog d(parent, caption, QString(), filter);
    d.setAcceptMode(QFileDialog::AcceptOpen);
    d.setFileMode(QFileDialog::ExistingFile);
    return chosen(d);
}

QString askSaveFileName(QWidget* parent, const QString& caption, const QString& preset, const QString& filter,
                        const QString& defaultSuffix) {
    QFileDialog d(parent, caption, preset, filter);
    d.setAcceptMode(QFileDialog::AcceptSave);
    // AnyFile also accepts a name that does not exist yet.
    d.setFileMode(QFileDialog::AnyFile);
    if (!defaultSuffix.isEmpty()) d.setDefaultSuffix(defaultSuffix);
    if (!preset.isEmpty()) d.selectFile(preset);
    return chosen(d);
}

} // namespace klv

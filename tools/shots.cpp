// Renders the program's windows into PNG files for review:
//   klv_shots <folder>
// Runs anywhere, also without a display (QT_QPA_PLATFORM=offscreen).

#include "app/AboutBox.h"
#include "app/MainWin.h"
#include "controls/BPButton.h"
#include "controls/BitPanel.h"
#include "controls/NumEdit.h"
#include "effects/EditorForm.h"
#include "effects/EditorSet.h"
#include "library/PatchWin.h"
#include "look/Artwork.h"
#include "look/Theme.h"

#include <QApplication>
#include <QDir>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>

namespace {

bool save(QWidget* w, const QDir& dir, const QString& name) {
    QApplication::processEvents();
    const QString path = dir.filePath(name + QStringLiteral(".png"));
    const bool ok = w->grab().save(path);
    std::fprintf(stdout, "%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
    return ok;
}

bool shootMainWindow(const QDir& dir, bool japanese, const QString& suffix) {
    QTemporaryDir data;
    klv::MainWinSetup setup;
    setup.systemMidi = false; // the pictures do not show the system's ports
    setup.launch.japaneseUI = japanese;
    setup.favoritesPath = data.filePath(QStringLiteral("MyFavor.vlf"));
    setup.showSplash = false;
    klv::TMainWin main(setup);
    klv::createEditorForms(main.Editors, main);
    main.resize(1024, main.height());
    main.show();
    QApplication::processEvents();
    bool ok = save(&main, dir, QStringLiteral("main") + suffix);
    if (!suffix.isEmpty()) return ok;
    ok &= save(main.SpPanel, dir, QStringLiteral("strip"));
    ok &= save(main.AboutBox->BitPanel1, dir, QStringLiteral("about"));
    if (main.ActivePatchWindow) ok &= save(main.ActivePatchWindow, dir, QStringLiteral("patchlist"));
    for (klv::TPatchWin* w : main.PatchWindows) w->project().Changed = false;
    main.close();
    return ok;
}

// The EXTRA editors in the main window with their extended panels, and each
// of their panels alone, showing patches with something to see.
bool shootExtraEditors(const QDir& dir) {
    QTemporaryDir data;
    klv::MainWinSetup setup;
    setup.systemMidi = false;
    setup.favoritesPath = data.filePath(QStringLiteral("MyFavor.vlf"));
    setup.showSplash = false;
    klv::TMainWin main(setup);
    klv::createEditorForms(main.Editors, main);
    main.resize(1024, main.height());
    main.show();
    QApplication::processEvents();
    struct Shot {
        int type;
        const char* name;
        std::vector<std::pair<int, int>> bytes;
    };
    const Shot shots[] = {
        {1, "peq", {{3, 8}, {4, 15}, {5, 18}, {6, 9}, {7, 30}, {8, 50}, {9, 14}, {10, 9}, {11, 70},
                    {12, 20}, {13, 88}, {14, 40}, {15, 6}, {16, 30}, {17, 26}}},
        {0, "geq", {{3, 7}, {4, 14}, {5, 16}, {6, 10}}},
    };
    bool ok = true;
    for (const Shot& shot : shots) {
        klv::PatchData& edit = main.EditBuffer;
        edit.setBank(klv::kExtraBank);
        edit.setType(static_cast<std::uint8_t>(shot.type));
        main.ShowEditor();
        klv::TEditorForm* form = main.Editors.formFor(klv::effectType(klv::kExtraBank, shot.type));
        form->Init();
        for (const auto& [byte, value] : shot.bytes) edit[static_cast<std::size_t>(byte)] = static_cast<std::uint8_t>(value);
        if (shot.type == 0) // a smile curve over the 31 bands
            for (int k = 0; k < 31; ++k) edit[static_cast<std::size_t>(7 + k)] = static_cast<std::uint8_t>(12 + (k - 15) * (k - 15) / 6);
        form->Load();
        const QString name = QString::fromLatin1(shot.name);
        ok &= save(&main, dir, QStringLiteral("main_") + name);
        ok &= save(form->GetPanel(), dir, name + QStringLiteral("_panel"));
        ok &= save(form->GetExtPanel(), dir, name + QStringLiteral("_ext"));
    }
    for (klv::TPatchWin* w : main.PatchWindows) w->project().Changed = false;
    main.close();
    return ok;
}

// The strip buttons in each of their states, and numeric fields as the
// editors dress them.
bool shootControls(const QDir& dir) {
    QWidget board;
    board.setFixedSize(420, 70);
    board.setAutoFillBackground(true);
    QPalette pal = board.palette();
    pal.setColor(QPalette::Window, klv::theme::kBlack);
    board.setPalette(pal);
    const char* captions[] = {"Normal", "Pointed", "Pressed", "Lit", "Disabled"};
    for (int i = 0; i < 5; ++i) {
        auto* b = new klv::TBPButton(&board);
        b->setGeometry(10 + i * 80, 10, 69, 22);
        const QSize size(69, 22);
        using F = klv::artwork::ButtonFace;
        const qreal dpr = board.devicePixelRatioF();
        b->SetUpGlyph(klv::artwork::stripButton(F::Up, size, dpr));
        b->SetDwGlyph(klv::artwork::stripButton(F::Down, size, dpr));
        b->SetDiGlyph(klv::artwork::stripButton(F::Disabled, size, dpr));
        b->SetLiGlyph(klv::artwork::stripButton(F::Lit, size, dpr));
        b->setFont(klv::theme::uiFont(12));
        b->FontColor = klv::theme::kWhite;
        b->PointColor = klv::theme::kYellow;
        b->LitColor = klv::theme::kBlack;
        b->SetCaption(QString::fromLatin1(captions[i]));
        if (i == 1 || i == 2) {
            QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
            QApplication::sendEvent(b, &enter);
        }
        if (i == 2) {
            QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                              Qt::NoModifier);
            QApplication::sendEvent(b, &press);
        }
        if (i == 3) b->SetHilite(true);
        if (i == 4) b->setEnabled(false);
    }
    for (int i = 0; i < 3; ++i) {
        auto* e = new klv::TNumEdit(&board);
        e->setGeometry(10 + i * 60, 42, 40, 18);
        e->setFrame(false);
        e->setFont(klv::theme::uiFont(12));
        e->setStyleSheet(QStringLiteral("QLineEdit { background: black; color: white; border: 1px solid #333; }"));
        e->SetMin(-12);
        e->SetMax(12);
        if (i == 1) e->OnSetText = [](int v) { return QString::asprintf("%+3d", v); };
        e->SetValue(i * 5 - 2);
    }
    board.show();
    return save(&board, dir, QStringLiteral("controls"));
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: klv_shots <folder>\n");
        return 2;
    }
    QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.exists() && !QDir().mkpath(dir.path())) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    bool ok = shootMainWindow(dir, false, QString());
    ok &= shootMainWindow(dir, true, QStringLiteral("_ja"));
    ok &= shootControls(dir);
    ok &= shootExtraEditors(dir);
    return ok ? 0 : 1;
}

// Renders the program's windows into PNG files for review:
//   klv_shots <folder>
// Runs anywhere, also without a display (QT_QPA_PLATFORM=offscreen).

#include "app/AboutBox.h"
#include "app/MainWin.h"
#include "controls/BPButton.h"
#include "controls/BitPanel.h"
#include "controls/NumEdit.h"
#include "effects/EditorForm.h"
#include "effects/EditorRegistry.h"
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
#include <vector>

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

// One editor's panel as the main window shows it, with its default values.
struct PanelShot {
    int bank, type;
    const char* name;
};

bool shootEditorPanels(const QDir& dir, const std::vector<PanelShot>& shots) {
    QTemporaryDir data;
    klv::MainWinSetup setup;
    setup.systemMidi = false;
    setup.favoritesPath = data.filePath(QStringLiteral("MyFavor.vlf"));
    setup.showSplash = false;
    klv::TMainWin main(setup);
    klv::createEditorForms(main.Editors, main);
    main.show();
    QApplication::processEvents(); // the first show opens the new project and shows its first patch
    bool ok = true;
    for (const PanelShot& shot : shots) {
        main.EditBuffer.setBank(static_cast<std::uint8_t>(shot.bank));
        main.EditBuffer.setType(static_cast<std::uint8_t>(shot.type));
        main.ShowEditor();
        klv::TEditorForm* form = main.Editors.formFor(klv::effectType(shot.bank, shot.type));
        if (!form || !main.EditorPanel) {
            std::fprintf(stdout, "FAILED no panel for %s\n", shot.name);
            ok = false;
            continue;
        }
        form->Init();
        ok &= save(main.EditorPanel, dir, QStringLiteral("panel_") + QString::fromLatin1(shot.name));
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
    ok &= shootEditorPanels(dir, {
                                     {2, 0, "pitch"},
                                     {2, 1, "chorus"},
                                     {2, 2, "flanger"},
                                     {2, 3, "phaser"},
                                     {2, 4, "trmpan"},
                                     {2, 5, "chorev"},
                                     {2, 6, "flgrev"},
                                 });
    return ok ? 0 : 1;
}

// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the program's windows into PNG files for review, and with a page
// name also a Markdown page showing every editor panel:
//   klv_shots <folder> [<editors page.md>]
// Runs anywhere, also without a display (QT_QPA_PLATFORM=offscreen).

#include "app/AboutBox.h"
#include "app/MainWin.h"
#include "controls/BPButton.h"
#include "controls/BitPanel.h"
#include "controls/ListCombo.h"
#include "controls/NumEdit.h"
#include "effects/EditorForm.h"
#include "effects/EditorRegistry.h"
#include "effects/EditorSet.h"
#include "effects/EditorForm.h"
#include "effects/EffectTypeTable.h"
#include "library/PatchWin.h"
#include "look/Artwork.h"
#include "look/Theme.h"
#include "midi/BuiltinDriver.h"
#include "midi/GkbdGeometry.h"
#include "midi/GkbdWin.h"
#include "midi/DeviceMessages.h"
#include "midi/Midi.h"
#include "midi/MidiMonWin.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTextStream>

#include <cctype>
#include <cstdio>
#include <vector>
#include <string>
#include <utility>

namespace {

// Pending events are run before the grab, so layout and text changes made just before the call are
// in the picture. grab() draws the widget itself rather than the screen, without a window frame,
// and also works for a widget that was not shown. The folder must exist already. The result goes
// back to the caller, which notes a failure and carries on.
bool save(QWidget* w, const QDir& dir, const QString& name) {
    QApplication::processEvents();
    const QString path = dir.filePath(name + QStringLiteral(".png"));
    const bool ok = w->grab().save(path);
    std::fprintf(stdout, "%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
    return ok;
}

// Every type's control panel (and in EXTRA its extended panel) with its
// editor's defaults, as the main window shows it: editor_<bank>_<type>.png
// and editor_<bank>_<type>_ext.png. Each picture is listed in `shown`.
struct EditorShot {
    // Both are display names, used as the page's headings; the file names below are made from
    // them.
    std::string bank, type;
    // Kept without ".png", which save() and the page's link() each add.
    QString panel, ext; // file names; ext empty without an extended panel
};

// Works through the caller's main window and leaves its edit buffer at the last type shown, so a
// picture of the start-up state has to be taken before this call. A shot is listed in `shown` even
// if saving it failed; the failure is in the return value.
bool shootEditorPanels(klv::TMainWin& main, const QDir& dir, std::vector<EditorShot>& shown) {
    bool ok = true;
    auto fileName = [](std::string s) {
        // '+' stays: FLG+REV and FLG/REV must not share a file.
        for (char& c : s)
            c = std::isalnum(static_cast<unsigned char>(c)) ? char(std::tolower(c)) : c == '+' ? '+' : '-';
        return QString::fromStdString(s);
    };
    for (int bank = 0; bank < klv::kBankCount; ++bank) {
        for (int type = 0; type < klv::kTypesPerBank; ++type) {
            klv::TEditorForm* form = main.Editors.formFor(klv::effectType(bank, type));
            // A type without a form is passed over and is not a failure, unlike in the overload
            // below that takes a list of named types.
            if (!form) continue;
            // Bank and type go into the edit buffer first, because ShowEditor takes no arguments
            // and has to find the type there. Init follows on the form now showing, so the picture
            // has its defaults and not values from the type before.
            main.EditBuffer.setBank(static_cast<std::uint8_t>(bank));
            main.EditBuffer.setType(static_cast<std::uint8_t>(type));
            main.ShowEditor();
            form->Init();
            EditorShot shot{klv::bankName(bank), klv::typeName(bank, type),
                            QStringLiteral("editor_") + fileName(klv::bankName(bank)) + QStringLiteral("_") +
                                fileName(klv::typeName(bank, type)),
                            QString()};
            // &= evaluates its right side even when ok is already false, so one failed picture
            // does not stop the rest.
            ok &= save(form->GetPanel(), dir, shot.panel);
            if (form->GetExtPanel()) {
                shot.ext = shot.panel + QStringLiteral("_ext");
                ok &= save(form->GetExtPanel(), dir, shot.ext);
            }
            shown.push_back(shot);
        }
    }
    return ok;
}

// A page that shows every editor's pictures, bank by bank, linked relative to
// where the page is written.
bool writeEditorsPage(const QString& page, const QDir& pictures, const std::vector<EditorShot>& shots) {
    // Makes missing parent folders. The result is not looked at here: if the folder could not be
    // made, the open below fails and reports it.
    QDir().mkpath(QFileInfo(page).absolutePath());
    QFile file(page);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        std::fprintf(stdout, "FAILED %s\n", qPrintable(page));
        return false;
    }
    // Links are worked out from the page's own folder: a page docs/editors.md with pictures in
    // docs/shots gets links such as shots/name.png. The picture's path is made absolute first,
    // because one relative to the working directory would not lead there from the page.
    const QDir from = QFileInfo(page).absoluteDir();
    auto link = [&](const QString& name) {
        return from.relativeFilePath(pictures.absoluteFilePath(name + QStringLiteral(".png")));
    };
    // Declared after the file, so it is destroyed first and flushes its text while the file is
    // still open.
    QTextStream out(&file);
    out << "# The effect editors\n\n"
           "Every effect type's control panel as it first shows, with its editor's default patch; the EXTRA "
           "bank's types also have an extended panel, shown below their control panel. Written by `klv_shots` "
           "(`make shots`).\n";
    // A heading is written when the bank's name differs from the previous shot's. This needs the
    // shots grouped by bank, as the nested loops in shootEditorPanels leave them; mixed banks
    // would repeat headings.
    std::string bank;
    for (const EditorShot& s : shots) {
        if (s.bank != bank) {
            bank = s.bank;
            out << "\n## " << QString::fromStdString(bank) << "\n";
        }
        const QString type = QString::fromStdString(s.type);
        out << "\n### " << type << "\n\n![" << type << "](" << link(s.panel) << ")\n";
        if (!s.ext.isEmpty()) out << "\n![" << type << ", extended panel](" << link(s.ext) << ")\n";
    }
    std::fprintf(stdout, "wrote %s\n", qPrintable(page));
    return true;
}

// An empty suffix asks for the full set: window, strip, about panel, patch list, editor panels and
// the optional page. With a suffix such as "_ja" just main_ja.png is written and `page` is not
// used.
bool shootMainWindow(const QDir& dir, bool japanese, const QString& suffix, const QString& page = {}) {
    // Declared before the main window, so the folder holding its favorites file is removed after
    // the window is gone.
    QTemporaryDir data;
    klv::MainWinSetup setup;
    setup.systemMidi = false; // the pictures do not show the system's ports
    setup.launch.japaneseUI = japanese;
    setup.favoritesPath = data.filePath(QStringLiteral("MyFavor.vlf"));
    setup.showSplash = false;
    klv::TMainWin main(setup);
    klv::createEditorForms(main.Editors, main);
    // A fixed width set before showing gives the same picture width on different screens; the
    // height stays the window's own.
    main.resize(1024, main.height());
    main.show();
    QApplication::processEvents();
    bool ok = save(&main, dir, QStringLiteral("main") + suffix);
    if (!suffix.isEmpty()) return ok;
    ok &= save(main.SpPanel, dir, QStringLiteral("strip"));
    ok &= save(main.AboutBox->BitPanel1, dir, QStringLiteral("about"));
    if (main.ActivePatchWindow) ok &= save(main.ActivePatchWindow, dir, QStringLiteral("patchlist"));
    std::vector<EditorShot> shots;
    // Comes after the pictures above because it switches the main window from type to type.
    ok &= shootEditorPanels(main, dir, shots);
    if (!page.isEmpty()) ok &= writeEditorsPage(page, dir, shots);
    // Takes the changed mark off each project before closing, so that the close finds nothing
    // unsaved.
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
    // The order matters: the index picks the caption here and the state set up further down.
    const char* captions[] = {"Normal", "Pointed", "Pressed", "Lit", "Disabled"};
    for (int i = 0; i < 5; ++i) {
        auto* b = new klv::TBPButton(&board);
        // Steps of 80 leave 11 pixels between buttons; the last runs from 330 to 399, inside the
        // board's 420.
        b->setGeometry(10 + i * 80, 10, 69, 22);
        const QSize size(69, 22);
        using F = klv::artwork::ButtonFace;
        // The glyphs are drawn for the board's pixel ratio, so they stay sharp in a grab at that
        // ratio.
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
        // The pressed button gets the enter event too, as a real press comes with the pointer
        // already over the button.
        if (i == 1 || i == 2) {
            QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
            QApplication::sendEvent(b, &enter);
        }
        // No release follows, so the button is still down when the board is grabbed.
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
        // The range and the text callback are in place before the value is set. The values are -2,
        // 3 and 8, and the middle field's format turns 3 into " +3", with its sign.
        e->SetMin(-12);
        e->SetMax(12);
        if (i == 1) e->OnSetText = [](int v) { return QString::asprintf("%+3d", v); };
        e->SetValue(i * 5 - 2);
    }
    board.show();
    return save(&board, dir, QStringLiteral("controls"));
}

// The editor panels of the given types, each as the type's first pick shows
// it with `bytes` set over it. A type with an extended panel shows it too,
// alone and in the main window.
struct PanelShot {
    // Written to the edit buffer's bank and type before the editor is shown.
    int bank, type;
    // The picture's file name without ".png", also printed when there is no panel.
    const char* name;
    // Pairs of a byte's index in the edit buffer and its value, which is cut to 8 bits. Empty
    // means the type's defaults are shown unchanged.
    std::vector<std::pair<int, int>> bytes{};
};

// An EXTRA patch with something to see: the PEQ's bands apart, the GEQ's a smile.
std::vector<std::pair<int, int>> geqSmile() {
    std::vector<std::pair<int, int>> bytes = {{3, 7}, {4, 14}, {5, 16}, {6, 10}};
    // Fills bytes 7 to 37 with a parabola in whole numbers: k = 0 and k = 30 give 12 + 225 / 6 =
    // 49, k = 12 gives 12 + 9 / 6 = 13, and the five middle ones stay at 12 because 4 / 6 is 0.
    for (int k = 0; k < 31; ++k) bytes.emplace_back(7 + k, 12 + (k - 15) * (k - 15) / 6);
    return bytes;
}

// Opens a main window of its own, so nothing is left over from the pictures before.
bool shootEditorPanels(const QDir& dir, const std::vector<PanelShot>& shots) {
    QTemporaryDir data;
    klv::MainWinSetup setup;
    setup.systemMidi = false;
    setup.favoritesPath = data.filePath(QStringLiteral("MyFavor.vlf"));
    setup.showSplash = false;
    klv::TMainWin main(setup);
    klv::createEditorForms(main.Editors, main);
    main.resize(1024, main.height());
    main.show();
    QApplication::processEvents(); // the first patch is shown once the window is up
    bool ok = true;
    for (const PanelShot& s : shots) {
        main.EditBuffer.setBank(static_cast<std::uint8_t>(s.bank));
        main.EditBuffer.setType(static_cast<std::uint8_t>(s.type));
        main.ShowEditor();
        klv::TEditorForm* form = main.Editors.formFor(klv::effectType(s.bank, s.type));
        // The types here are named by the caller, so a missing form or panel counts as a failure;
        // the remaining types are still drawn.
        if (!form || !main.EditorPanel) {
            std::fprintf(stdout, "FAILED no panel for %s\n", s.name);
            ok = false;
            continue;
        }
        // Init comes before the bytes, so that they lie over the defaults. Load then brings the
        // changed buffer into the form's controls, which is not needed when no byte was changed.
        form->Init();
        for (const auto& [byte, value] : s.bytes)
            main.EditBuffer[static_cast<std::size_t>(byte)] = static_cast<std::uint8_t>(value);
        if (!s.bytes.empty()) form->Load();
        const QString name = QString::fromLatin1(s.name);
        ok &= save(main.EditorPanel, dir, name);
        // For such a type three files come out, for instance editor_geq.png, editor_geq_ext.png
        // and main_editor_geq.png.
        if (main.ExtPanel) {
            ok &= save(main.ExtPanel, dir, name + QStringLiteral("_ext"));
            ok &= save(&main, dir, QStringLiteral("main_") + name);
        }
    }
    for (klv::TPatchWin* w : main.PatchWindows) w->project().Changed = false;
    main.close();
    return ok;
}

// The graphic keyboard with C4 held and a controller chosen.
bool shootKeyboard(const QDir& dir) {
    // With the built-in driver as the sole one, the picture does not depend on the system's MIDI
    // ports.
    std::vector<std::unique_ptr<klv::MidiDriver>> drivers;
    drivers.push_back(std::make_unique<klv::BuiltinDriver>());
    klv::TMidi midi(std::move(drivers));
    midi.OpenKBD();
    klv::TGkbdWin* w = klv::TMidi::KeyboardWindow();
    w->MessCombo->setCurrentIndex(7);
    const klv::gkbd::KeyRect c4 = klv::gkbd::keyRect(w->keySize(), 60);
    // The middle of the key, 5 pixels above its lower edge, where no black key covers a white one.
    const QPointF at((c4.left + c4.right) / 2.0, c4.bottom - 5.0);
    // The handlers are called directly, the move before the press as with a real pointer. The key
    // is released after the picture, so that it shows as held.
    w->KBDimageMouseMove(at.toPoint());
    w->KBDimageMouseDown(at.toPoint());
    const bool ok = save(w, dir, QStringLiteral("keyboard"));
    w->KBDimageMouseUp();
    return ok;
}

// The MIDI monitor after going on line (a unit on every channel answers at
// once), a patch received and bypass switched on.
bool shootMidiMonitor(const QDir& dir) {
    QTemporaryDir data;
    klv::MainWinSetup setup;
    setup.systemMidi = false;
    setup.favoritesPath = data.filePath(QStringLiteral("MyFavor.vlf"));
    setup.showSplash = false;
    klv::TMainWin main(setup);
    // The units are replaced before going on line, so that they are there to answer. The index
    // counts from 0: units[1] is the one on channel 2.
    main.Builtin->withBus([](klv::emu::Bus& b) {
        b.units.clear();
        for (int ch = 0; ch < 16; ++ch) b.units.emplace_back(ch);
        b.units[1].misbehave.familyLow = 0x21; // another model of the maker on channel 2
    });
    main.show();
    // The monitor is opened before going on line, so the traffic of that step can appear in it.
    main.MonitorMenuClick();
    bool ok = main.GoOnLine();
    // Input is running and has its buffer before the request goes out, since the answer can come
    // at once.
    main.MIDI->Start();
    main.MIDI->AddBuf(klv::msg::kPatchDumpBuffer);
    // Cleared before the request because the wait below ends as soon as it is not 0; an old value
    // would end it immediately.
    main.LastReceived = 0;
    main.SendPatchRequest(0);
    // The wait gives up after 2000 ms. Running out of time does not clear ok; the monitor is then
    // pictured with what it has.
    QElapsedTimer t;
    t.start();
    while (main.LastReceived == 0 && t.elapsed() < 2000) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    main.MIDI->Reset();
    main.BypMenuClick();
    QApplication::processEvents();
    ok &= save(main.MidiMonitor, dir, QStringLiteral("midi_monitor"));
    for (klv::TPatchWin* w : main.PatchWindows) w->project().Changed = false;
    main.close();
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    // Made before the arguments are counted, because Qt takes its own options, such as -platform,
    // out of argc and argv.
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: klv_shots <folder> [<editors page.md>]\n");
        // Exit code 2 means wrong usage, 1 a folder or picture that failed, 0 that everything was
        // written.
        return 2;
    }
    QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.exists() && !QDir().mkpath(dir.path())) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    const QString page = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    bool ok = shootMainWindow(dir, false, QString(), page);
    // The remaining sets run even after a failure, so one run reports every picture that failed.
    ok &= shootMainWindow(dir, true, QStringLiteral("_ja"));
    ok &= shootControls(dir);
    // Each entry is bank, type, file name and optional bytes: {6, 4, "editor_multi", {{3, 1}}}
    // shows bank 6, type 4 with byte 3 set to 1.
    ok &= shootEditorPanels(dir, {
        {1, 0, "editor_stdly"}, {1, 1, "editor_mndly"}, {1, 2, "editor_pandly"}, {1, 3, "editor_rhythm"},
        {1, 4, "editor_chodly"}, {1, 5, "editor_dlyflg"}, {1, 6, "editor_dlyrev"},
        {5, 0, "editor_final"}, {5, 1, "editor_powerboost"}, {5, 2, "editor_wideimage"},
        {5, 3, "editor_boosteq"}, {5, 4, "editor_vocalprs"}, {5, 5, "editor_complim"},
        {5, 6, "editor_micsim"}, {5, 7, "editor_cabisim"},
        {6, 0, "editor_geq", geqSmile()},
        {6, 1, "editor_peq", {{3, 8}, {4, 15}, {5, 18}, {6, 9}, {7, 30}, {8, 50}, {9, 14}, {10, 9}, {11, 70},
                              {12, 20}, {13, 88}, {14, 40}, {15, 6}, {16, 30}, {17, 26}}},
        {2, 0, "editor_pitch"}, {2, 1, "editor_chorus"}, {2, 2, "editor_flanger"}, {2, 3, "editor_phaser"},
        {2, 4, "editor_trmpan"}, {2, 5, "editor_chorev"}, {2, 6, "editor_flgrev"}, {2, 7, "editor_flg-rev"},
        {6, 2, "editor_tap20", {{27, 80}, {28, 60}, {29, 40}, {30, 90}, {31, 20}}},
        {6, 3, "editor_tap10", {{27, 90}, {28, 70}, {29, 50}, {30, 99}, {31, 30}, {32, 80}}},
        {6, 4, "editor_multi", {{3, 1}}},
        {6, 5, "editor_er"},
        {6, 6, "editor_customrev"}, {6, 7, "editor_customfinal"},
    });
    ok &= shootKeyboard(dir);
    ok &= shootMidiMonitor(dir);
    return ok ? 0 : 1;
}

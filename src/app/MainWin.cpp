// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MainWin.h"

#include "app/AboutBox.h"
#include "app/IdleHandler.h"
#include "app/InputWatch.h"
#include "app/MainWinGeometry.h"
#include "controls/BPButton.h"
#include "controls/BitPanel.h"
#include "controls/FlatMenuBar.h"
#include "controls/NewPaintBox.h"
#include "controls/ScrollPaint.h"
#include "effects/EffectTypeTable.h"
#include "library/Captions.h"
#include "library/MemoWin.h"
#include "library/OwnFiles.h"
#include "library/PatchWin.h"
#include "library/ProjectFile.h"
#include "look/Artwork.h"
#include "look/FileDialog.h"
#include "look/PlaceWindow.h"
#include "look/Prompt.h"
#include "look/Theme.h"
#include "look/UiText.h"
#include "midi/BuiltinDriver.h"
#include "midi/Midi.h"
#include "midi/MidiMonWin.h"
#include "midi/ProgressWin.h"
#include "midi/SystemMidi.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStandardPaths>
#include <QStatusBar>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include <unistd.h>

namespace klv {

namespace {

// Rows the scroll area shows below the strip: the selector pictures and a margin.
constexpr int kEditAreaHeight = 143;
// Serves as the strip's fixed height, as the height of its painted picture and as its share of the
// client height in the constructor, so the three stay equal.
constexpr int kStripHeight = 53;

// The parent owns the label and deletes it; the caller adds the pixmap.
QLabel* picture(QWidget* parent, const QRect& geometry) {
    auto* l = new QLabel(parent);
    l->setGeometry(geometry);
    return l;
}

} // namespace

// Sets everything up in an order where each step finds what it needs: the file questions, the MIDI
// component, the language, the form with its menus, then the favourites and ports that fill those
// menus, and last the window's place. No project is opened here; that waits for the first show
// event, which leads through FormShow to openFirstWindows.
TMainWin::TMainWin(const MainWinSetup& setup, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      launch_(setup.launch), listWindowsAfterMap_(setup.listWindowsAfterMap), links_(setup.links) {
    setObjectName(QStringLiteral("MainWin"));
    openUrl = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    askOpenPath = [](QWidget* parent) {
        return askOpenFileName(parent, QString(), QString::fromLatin1(kProjectFilter));
    };
    askSavePath = [](QWidget* parent, const QString& preset) {
        return askSaveFileName(parent, QString(), preset, QString::fromLatin1(kProjectFilter));
    };
    askSysExPath = [](QWidget* parent) {
        return askSaveFileName(parent, QStringLiteral("SysEx Bank"), QString(),
                               QStringLiteral("CakeWalk SysEx Bank(*.sys)"));
    };
    askImportSysExPath = [](QWidget* parent) {
        return askOpenFileName(parent, QStringLiteral("Import SysEx"),
                               QStringLiteral("SysEx (*.syx *.sys *.SYX *.SYS);;All files (*)"));
    };
    askProjectSysExPath = [](QWidget* parent) {
        return askSaveFileName(parent, QStringLiteral("Export SysEx"), QString(), QStringLiteral("SysEx (*.syx)"),
                               QStringLiteral("syx"));
    };
    askPatchListPath = [](QWidget* parent, const QString& preset) {
        return askSaveFileName(parent, QString(), preset, QStringLiteral("Text file(*.txt);;All files(*.*)"),
                               QStringLiteral("txt"));
    };

    // The MIDI component lists its ports once. The system's MIDI services are
    // asked on a thread of their own once the window is on screen (or when a
    // port is needed before that).
    Builtin = setup.builtinDevice ? setup.builtinDevice : std::make_shared<BuiltinDevice>();
    TMidi::DriverList drivers;
    // The driver and the Builtin member share one device, so a device passed in by the setup is
    // the very one that the MIDI menus reach.
    drivers.push_back(std::make_unique<BuiltinDriver>(Builtin));
    MIDI = new TMidi(std::move(drivers), this);
    if (setup.systemMidi)
        MIDI->addDriversLater([] { return systemMidiDrivers(kAppTitle); });
    MIDI->OnLong = [this](const LongMess& m) { MIDILong(m); };

    // Language first, so that the form is built with its texts once.
    JapaneseUI = setup.launch.japaneseUI;
    TextCodePage = setup.launch.textCodePage;
    buildForm();
    // Needs buildForm first: menu() looks in the table that MainMenu::build fills and gives null
    // for a name not yet there.
    MIDI->SetMIDIOUTMenu(menu(QStringLiteral("MidiOutMenu")));
    MIDI->SetMIDIINMenu(menu(QStringLiteral("MidiInMenu")));

    // Settled before setupPorts, because the file of chosen ports lies beside the favourites
    // unless the setup names another place. The path is kept, since writeFavorites saves to it
    // again on exit.
    FavoritesPath = setup.favoritesPath.isEmpty() ? defaultFavoritesPath() : setup.favoritesPath;
    Favorites.load(ss(FavoritesPath));
    RebuildFavorMenu();
    setupPorts(setup);

    ProgressWin = new TProgressWin(this);
    OnIdleHandler = new TOnIdleHandler(this);
    OnIdleHandler->Interval = 50;
    OnIdleHandler->Done = true;
    OnIdleHandler->SetOnIdle([this](QObject*, unsigned) { OnIdleHandlerIdle(); });

    // Made even when no splash is wanted, because Help > About runs the same box.
    AboutBox = new TAboutBox(this);
    if (setup.showSplash) AboutBox->showSplash();

    CurrentSlot = 0;
    DeviceChannel = 0;
    EditBuffer = startupEditBuffer();
    UntitledCount = 0;
    Copy = CopyBuffer{};
    ActivePatchWindow = nullptr;
    MixDrag = 0;
    PendingSend = false;
    PatchWindows.clear();

    // The window spans the top of the screen, frame and title bar included.
    const int clientHeight = menuBar()->sizeHint().height() + kStripHeight + kEditAreaHeight +
                             statusBar()->sizeHint().height();
    // The least height of 229 is the 260 of the whole window less the 31 of its title bar. The
    // least width gives way on a small screen: an area 600 wide with borders of 2 on either side
    // allows 596 instead of 640. ExtGrowth is read when the callback runs, not when it is handed
    // over.
    placeByFrame(this, [this, clientHeight](const placement::Frame& f, const placement::Box& area) {
        // 640 x 260 with the frame (its title bar takes about 31 of it), as far
        // as a small screen (or a large scale factor) leaves room.
        setMinimumSize(std::min(640, area.width - f.left - f.right), std::min(229, clientHeight));
        // As tall as an extended panel shown before the frame came has made it.
        return placement::keepOnArea(
            {area.x, area.y, area.width, clientHeight + ExtGrowth + f.top + f.bottom}, area);
    });

    setAcceptDrops(true);
}

// The body runs before the members and the child widgets are destroyed, so the borrowed panels can
// still be returned here. Deleting a null pointer does nothing, so a monitor or memo window that
// was never opened needs no test.
TMainWin::~TMainWin() {
    delete MidiMonitor; // it stops listening while the port component is there
    delete MemoWin;
    // The editors' panels go home before the editors are destroyed.
    giveBack(EditorPanel, EditorPanelHome);
    giveBack(ExtPanel, ExtPanelHome);
}

// ---------------------------------------------------------------- the form

void TMainWin::buildForm() {
    setWindowTitle(QString::fromUtf8(kAppTitle));
    setFont(theme::uiFont(12));
    theme::setColours(this, {{QPalette::Window, theme::kBlack}});

    auto* bar = new TFlatMenuBar(this);
    theme::setColours(bar, {{QPalette::Window, theme::kMenuBarBack},
                            {QPalette::ButtonText, theme::kMenuBarText},
                            {QPalette::Highlight, theme::kAmber},
                            {QPalette::HighlightedText, theme::kBlack}});
    // Comes before the calls of menuBar() below: with no bar set, QMainWindow would make a plain
    // one of its own and the menus would be built on that.
    setMenuBar(bar);
    menu_.build(menuBar(), mainMenuTable(links_), JapaneseUI);
    // Finds the actions by name, so it has to follow the building of the menu.
    connectCommands();

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    setCentralWidget(central);

    SpPanel = new TBitPanel(central);
    SpPanel->setObjectName(QStringLiteral("SpPanel"));
    SpPanel->setFixedHeight(kStripHeight);
    SpPanel->BevelOuter = TPanelBevel::bvNone;
    SpPanel->OnPaint = [](TBitPanel* panel, QPainter& p) {
        p.fillRect(panel->rect(), theme::kBlack);
        // The picture is asked for at least 800 wide. A strip of 640 therefore shows the left 640
        // of it, while a strip of 1920 gets one of 1920.
        artwork::paintStripPanel(p, QSize(qMax(800, panel->width()), kStripHeight), panel->devicePixelRatioF());
    };
    layout->addWidget(SpPanel);
    buildStrip(SpPanel);
    // The button members are set by buildStrip, so the handlers can be attached only after it.
    // Most of them are the same methods that the menu items call, which keeps button and menu
    // alike.
    OnLineBtn->OnClick = [this](TBPButton*) { OnLineBtnClick(); };
    OffLineBtn->OnClick = [this](TBPButton*) { OffLineBtnClick(); };
    UploadBtn->OnClick = [this](TBPButton*) { UploadBtnClick(); };
    DownloadBtn->OnClick = [this](TBPButton*) { DownloadBtnClick(); };
    BypBtn->OnClick = [this](TBPButton*) { BypMenuClick(); };
    LearnBtn->OnClick = [this](TBPButton*) { PCTableMenuClick(); };
    CompareBtn->OnClick = [this](TBPButton*) { CompareMenuClick(); };

    ScrollPaint = new TScrollPaint(central);
    ScrollPaint->setObjectName(QStringLiteral("ScrollPaint"));
    ScrollPaint->OnPaint = [this](TScrollPaint*, QPainter& p) { ScrollPaintPaint(p); };
    // The stretch of 1 gives this area whatever height the fixed strip leaves, so a window that
    // grows shows more of it.
    layout->addWidget(ScrollPaint, 1);
    buildEditArea(ScrollPaint->surface());
    // Edits under way end an undo step only once the pointer is let go; any
    // edit on the panel while comparing goes back to the edited patch first.
    inputWatch_ = new InputWatch(this);
    // The answer tells the watch whether to swallow the input. Only a press is marked as such for
    // leaveCompareFor; other kinds of input arrive with false.
    inputWatch_->watchArea(ScrollPaint, [this](QWidget* target, InputWatch::Input input) {
        return leaveCompareFor(target, input == InputWatch::Input::Press);
    });
    inputWatch_->OnPress = [this] { endSettledSteps(); };

    statusBar()->setObjectName(QStringLiteral("StatusBar"));
    statusBar()->setSizeGripEnabled(false);
    theme::setColours(statusBar(), {{QPalette::Window, theme::kStatusBack}, {QPalette::WindowText, theme::kStatusText}});
    statusBar()->setAutoFillBackground(true);
}

// Makes the two displays and then the buttons from a table. The members OnLineBtn to CompareBtn
// are unset until the loop has run, so nothing may use them earlier.
void TMainWin::buildStrip(QWidget* strip) {
    auto display = [&](const QString& name, const QRect& geometry, Qt::Alignment align, const QString& text) {
        auto* l = new QLabel(text, strip);
        l->setObjectName(name);
        l->setGeometry(geometry);
        l->setAlignment(align | Qt::AlignVCenter);
        l->setFont(theme::uiFont(19));
        theme::setColours(l, {{QPalette::WindowText, theme::kLime}, {QPalette::Window, theme::kLcdBack}});
        l->setAutoFillBackground(true);
        return l;
    };
    PatchNum = display(QStringLiteral("PatchNum"), QRect(8, 25, 30, 19), Qt::AlignHCenter, QStringLiteral("01"));
    PatchName = display(QStringLiteral("PatchName"), QRect(48, 25, 485, 19), Qt::AlignLeft, QString());

    // field points at the window's own member, which is how the loop stores each new button in the
    // right place.
    struct ButtonSpec {
        TBPButton** field;
        const char* name;
        const char* caption;
        int x;
        int y;
        int width;
        bool enabled;
        bool lit;
    };
    // The table shows the program off line: OffLine is lit, and the two transfers and Bypass are
    // disabled. In the upper row each x is the one before plus its width: 189 + 69 = 258, 258 + 69
    // = 327, and so on to 534. Whoever widens a button has to move those after it.
    const ButtonSpec buttons[] = {
        {&OnLineBtn, "OnLineBtn", "OnLine", 189, 1, 69, true, false},
        {&OffLineBtn, "OffLineBtn", "OffLine", 258, 1, 69, true, true},
        {&UploadBtn, "UploadBtn", "RecvAll", 327, 1, 69, false, false},
        {&DownloadBtn, "DownloadBtn", "SendAll", 396, 1, 69, false, false},
        {&BypBtn, "BypBtn", "Bypass", 465, 1, 69, false, false},
        {&LearnBtn, "LearnBtn", "LearnTable", 534, 1, 99, true, false},
        // Beside the patch name: lit while the patch as selected is shown.
        {&CompareBtn, "CompareBtn", "Compare", 540, 24, 93, false, false},
    };
    // Read once while the form is built; all the button pictures are drawn for this pixel ratio.
    const qreal dpr = devicePixelRatioF();
    for (const ButtonSpec& b : buttons) {
        auto* btn = new TBPButton(strip);
        btn->setObjectName(QString::fromLatin1(b.name));
        btn->setGeometry(b.x, b.y, b.width, 22);
        const QSize size(b.width, 22);
        btn->SetUpGlyph(artwork::stripButton(artwork::ButtonFace::Up, size, dpr));
        btn->SetDwGlyph(artwork::stripButton(artwork::ButtonFace::Down, size, dpr));
        btn->SetDiGlyph(artwork::stripButton(artwork::ButtonFace::Disabled, size, dpr));
        btn->SetLiGlyph(artwork::stripButton(artwork::ButtonFace::Lit, size, dpr));
        QFont f = font();
        f.setPixelSize(12);
        btn->setFont(f);
        btn->FontColor = theme::kWhite;
        btn->PointColor = theme::kYellow;
        btn->LitColor = theme::kBlack;
        btn->SetCaption(QString::fromLatin1(b.caption));
        btn->setEnabled(b.enabled);
        btn->SetHilite(b.lit);
        *b.field = btn;
    }
}

void TMainWin::buildEditArea(QWidget* area) {
    const qreal dpr = devicePixelRatioF();
    // Each background has a window cut into it, and the control made later lies exactly over that
    // window. For the bank selector, 5 + 11 = 16 and 1 + 29 = 30 give the position of BankSel, and
    // 87 by 100 is the size of both. TYPE (119 + 14 = 133) and MIX (222 + 6 = 228) follow the same
    // sum, so a background and its control have to be moved together.
    BankSelBG = picture(area, QRect(5, 1, 110, 140));
    BankSelBG->setPixmap(artwork::selectorBackground(QStringLiteral("BANK"), QSize(110, 140), QRect(11, 29, 87, 100), dpr));
    TypeSelBG = picture(area, QRect(119, 1, 100, 140));
    TypeSelBG->setPixmap(artwork::selectorBackground(QStringLiteral("TYPE"), QSize(100, 140), QRect(14, 29, 72, 100), dpr));
    MixBG = picture(area, QRect(222, 1, 70, 140));
    MixBG->setPixmap(artwork::selectorBackground(QStringLiteral("MIX"), QSize(70, 140), QRect(6, 29, 61, 100), dpr, true));

    // The slider sprite: every pixel of the key colour at 50,7 is see-through.
    mixBarSprite_ = artwork::mixBar(dpr);

    // Created after the backgrounds, since a later sibling lies on top of an earlier one; made
    // before them, it would be hidden by the picture.
    Mix = new TNewPaintBox(area);
    Mix->setObjectName(QStringLiteral("Mix"));
    Mix->setGeometry(228, 30, 61, 100);
    Mix->OnPaint = [this](TNewPaintBox*, QPainter& p) { MixPaint(p); };
    Mix->OnMouseDown = [this](TNewPaintBox*, QMouseEvent* e) { MixMouseDown(e->position().toPoint()); };
    Mix->OnMouseMove = [this](TNewPaintBox*, QMouseEvent* e) { MixMouseMove(e->position().toPoint()); };
    Mix->OnMouseUp = [this](TNewPaintBox*, QMouseEvent*) { MixMouseUp(); };

    BankSel = new TNewPaintBox(area);
    BankSel->setObjectName(QStringLiteral("BankSel"));
    BankSel->setGeometry(16, 30, 87, 100);
    // One painter serves both selectors; true stands for the banks and false for the types, as in
    // selectorStepped.
    BankSel->OnPaint = [this](TNewPaintBox* box, QPainter& p) { paintSelector(box, p, true); };
    BankSel->OnMouseMove = [this](TNewPaintBox*, QMouseEvent* e) { BankSelMouseMove(e->position().toPoint()); };
    // Only the left button selects a row. The fader above makes no such test and passes on a press
    // of whichever button.
    BankSel->OnMouseDown = [this](TNewPaintBox*, QMouseEvent* e) {
        if (e->button() == Qt::LeftButton) BankSelClick(e->position().toPoint());
    };
    BankSel->OnLeave = [this](TNewPaintBox*) { BankSelLeave(); };

    TypeSel = new TNewPaintBox(area);
    TypeSel->setObjectName(QStringLiteral("TypeSel"));
    TypeSel->setGeometry(133, 30, 72, 100);
    TypeSel->OnPaint = [this](TNewPaintBox* box, QPainter& p) { paintSelector(box, p, false); };
    TypeSel->OnMouseMove = [this](TNewPaintBox*, QMouseEvent* e) { TypeSelMouseMove(e->position().toPoint()); };
    TypeSel->OnMouseDown = [this](TNewPaintBox*, QMouseEvent* e) {
        if (e->button() == Qt::LeftButton) TypeSelClick(e->position().toPoint());
    };
    TypeSel->OnLeave = [this](TNewPaintBox*) { TypeSelLeave(); };

    // Tab reaches the selectors and the fader, in the order they stand.
    BankSel->setOnStep([this](TNewPaintBox*, int step) { selectorStepped(true, step); });
    TypeSel->setOnStep([this](TNewPaintBox*, int step) { selectorStepped(false, step); });
    Mix->setOnStep([this](TNewPaintBox*, int step) { MixStepped(step); });
    // Mix was created before the two selectors, so the order of creation would put it first; these
    // two calls make it bank, type, mix.
    setTabOrder(BankSel, TypeSel);
    setTabOrder(TypeSel, Mix);

    // Where an editor's panels go while no editor is shown.
    CPanel = new QWidget(area);
    CPanel->setObjectName(QStringLiteral("CPanel"));
    CPanel->setGeometry(297, 1, 330, 140);
    CPanel->hide();
    ExPanel = new QWidget(area);
    ExPanel->setObjectName(QStringLiteral("ExPanel"));
    // Its top at 148 lies below the 143 rows the window normally leaves for this area, so an
    // extended panel can be seen whole only after the window has grown or the area is scrolled.
    ExPanel->setGeometry(5, 148, 185, 41);
    ExPanel->hide();
}

// Ties each menu action to its method by the action's name in the menu table. A name that has no
// action is passed over silently, so renaming a row in the table without its line here leaves a
// command that does nothing.
void TMainWin::connectCommands() {
    auto on = [this](const char* name, auto handler) {
        if (QAction* a = action(QString::fromLatin1(name))) connect(a, &QAction::triggered, this, handler);
    };
    // The learn table is modal: a shortcut that leads away from it (to another
    // window, project or the exit) closes it first, as its close box would.
    auto leaving = [this](auto handler) {
        // The handler is copied into the returned function, because the local one is gone by the
        // time an action is triggered.
        return [this, handler] {
            closeLearnTable();
            handler();
        };
    };
    on("NewMenu", leaving([this] { FileNewExecute(); }));
    on("OnLineMenu", [this] { OnLineExecute(); });
    on("BypMenu", [this] { BypMenuClick(); });
    on("UploadMenu", [this] { UploadBtnClick(); });
    on("DownloadMenu", [this] { DownloadBtnClick(); });
    // Menu names count from 1 and channels from 0: ch 0 belongs to Chan1Menu and ch 15 to
    // Chan16Menu.
    for (int ch = 0; ch < 16; ++ch)
        on(("Chan" + std::to_string(ch + 1) + "Menu").c_str(), [this, ch] { Chan1MenuClick(ch); });
    on("OpenMenu", leaving([this] { FileOpenExecute(); }));
    on("SaveMenu", [this] { FileSaveExecute(); });
    on("SaveAsMenu", [this] { FileSaveAsExecute(); });
    on("CopyMenu", [this] { CopyMenuClick(); });
    on("AddFavorMenu", [this] { AddFavorMenuClick(); });
    on("SysExBankMenu", [this] { SysExBankMenuClick(); });
    on("ImportSysExMenu", leaving([this] { ImportSysExMenuClick(); }));
    on("ProjectSysExMenu", [this] { ProjectSysExMenuClick(); });
    on("NameTypeMenu", [this] { NameTypeMenuClick(); });
    on("WithParmsMenu", [this] { WithParmsMenuClick(); });
    on("AllMenu", [this] { AllMenuClick(); });
    on("PCTableMenu", [this] { PCTableMenuClick(); });
    on("KbdMenu", [this] { MIDI->OpenKBD(); });
    on("MonitorMenu", [this] { MonitorMenuClick(); });
    on("PasteMenu", [this] { PasteMenuClick(); });
    on("UndoMenu", [this] { UndoMenuClick(); });
    on("RedoMenu", [this] { RedoMenuClick(); });
    on("CompareMenu", [this] { CompareMenuClick(); });
    on("ExitMenu", leaving([this] { FileExitExecute(); }));
    on("AboutMenu", [this] { HelpAbout1Execute(); });
    on("OnLineHMenu", [this] { OnLineHMenuClick(); });
    on("OHomeMenu", [this] { OHomeMenuClick(); });
    on("KLVXPageMenu", [this] { KLVXPageMenuClick(); });
    on("EditorMenu", leaving([this] { EditorMenuClick(); }));
    on("MemoMenu", leaving([this] { MemoMenuClick(); }));
    on("NextWindowMenu", leaving([this] { NextWindowMenuClick(); }));
    on("PrevWindowMenu", leaving([this] { PrevWindowMenuClick(); }));
}

// ---------------------------------------------------------------- start and exit

void TMainWin::FileExitExecute() { close(); }

// A window can be shown more than once, but the start-up work may run only once. shown_ is set
// before FormShow is called, so a show event that arrives while it is running does not start it
// again.
void TMainWin::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    if (shown_) return;
    shown_ = true;
    FormShow();
}

// When both steps have to wait for the screen they run in the order given here, the listing of the
// ports being started before the project windows open.
void TMainWin::FormShow() {
    whenOnScreen([this] { MIDI->listPortsInBackground(); });
    if (listWindowsAfterMap_) whenOnScreen([this] { openFirstWindows(); });
    else openFirstWindows();
}

void TMainWin::openFirstWindows() {
    // The first projects: the files named on the command line, in order, or a
    // new one. Files that cannot be read are reported over the Control Panel
    // once it is up, one after the other.
    if (launch_.openProject) {
        // The result is not looked at, so a file that fails does not keep the next ones from being
        // opened.
        for (const std::string& p : launch_.projects()) openProject(qs(p), false);
    } else {
        FileNewExecute();
    }
    ShowEditor();
    // memoWin() creates the window if need be, which is why MemoWin can be used directly on the
    // next line. It is given its place before it is shown.
    placeBelow(memoWin(), QPoint(314, 0), QSize(275, 205));
    MemoWin->show();
}

// Code that reads MemoWin directly has to allow for null; a call of this method never returns
// null.
TMemoWin* TMainWin::memoWin() {
    if (!MemoWin) MemoWin = new TMemoWin(this);
    return MemoWin;
}

void TMainWin::placeBelow(QWidget* w, QPoint offset, QSize clientSize) {
    // Below the Control Panel's frame: its client height plus the frame the
    // window manager gives every window of the program.
    constexpr int kLeastListHeight = 120;
    // The placing function may be called after this method has returned. The guarded pointer turns
    // null if the main window has gone by then, and the corner of the screen area is used in its
    // place.
    QPointer<TMainWin> self(this);
    placeByFrame(
        w,
        [self, offset, clientSize](const placement::Frame& f, const placement::Box& area) {
            // Example: a main window at top 0 with a client 236 high and a frame of 31 above and 1
            // below gives 0 + 236 + 32 = 268. With an offset of 0 the other window's frame then
            // starts at 269, one row further down.
            const int top = self ? placedFrame(self).top() + self->height() + f.top + f.bottom : area.y;
            const int left = self ? placedFrame(self).left() : area.x;
            const placement::Box frame =
                placement::frameOf({0, 0, clientSize.width(), clientSize.height()}, f);
            return placement::keepOnArea({left + offset.x(), top + 1 + offset.y(), frame.width, frame.height},
                                         area, kLeastListHeight + f.top + f.bottom);
        },
        this);
}

// Measures first, resizes next and moves the windows last. The offsets have to be taken against
// the old lower edge, so none of them may be worked out after the resize.
void TMainWin::setHeightKeepingWindowsBelow(int clientHeight) {
    const QRect frame = placedFrame(this);
    // from is the lower edge of the frame now and to is where it will be. With a frame from 0 to
    // 268 and a client growing from 236 to 281, from is 268 and to is 313.
    const int from = frame.top() + frame.height(), to = from + clientHeight - height();
    // Where each window in the band the edge sweeps sits, from the lower left corner.
    std::vector<std::pair<QWidget*, std::optional<QPoint>>> windows;
    // No offset means that the window is outside the band; the loop below fills it in for those
    // inside.
    for (QWidget* w : PatchWindows)
        windows.emplace_back(w, std::nullopt);
    if (MemoWin) windows.emplace_back(MemoWin, std::nullopt);
    // The offset undoes the sum in placeBelow, which adds 1 to the edge: a frame top of 269 with
    // the edge at 268 gives 0, and placeBelow(0) under the new edge keeps the same gap.
    for (auto& [w, offset] : windows)
        if (const QRect f = placedFrame(w); followsEdge(f.top(), from, to))
            offset = QPoint(f.left() - frame.left(), f.top() - from - 1);
    resize(width(), clientHeight);
    // A window still where placeBelow put it is placed so again (as far below,
    // its size back where there is room again); one the user moved into the
    // band keeps its distance below the edge; any other stays where it is.
    for (const auto& [w, offset] : windows)
        if (!placeAgain(w) && offset) placeBelow(w, *offset, w->size());
}

// Without a native window there is no expose event to wait for, so f runs at once in that case
// too. Otherwise it is kept until eventFilter sees the window exposed.
void TMainWin::whenOnScreen(std::function<void()> f) {
    QWindow* window = windowHandle();
    if (!window || window->isExposed()) {
        f();
        return;
    }
    // The filter goes on with the first waiting function only; later ones join the list that it
    // already serves.
    if (onScreen_.empty()) window->installEventFilter(this);
    onScreen_.push_back(std::move(f));
}

bool TMainWin::eventFilter(QObject* watched, QEvent* e) {
    // An expose event is also sent when a window becomes hidden, hence the separate test that it
    // really is exposed.
    if (watched == windowHandle() && e->type() == QEvent::Expose && windowHandle()->isExposed() &&
        !onScreen_.empty()) {
        // One exposure is enough: from now on whenOnScreen finds the window exposed and runs its
        // function directly.
        windowHandle()->removeEventFilter(this);
        // After this expose has been painted.
        QMetaObject::invokeMethod(this, [this, pending = std::move(onScreen_)] {
            for (const auto& f : pending) f();
        }, Qt::QueuedConnection);
        // The list has been moved into the queued call. Clearing it makes sure that it is empty,
        // which is what whenOnScreen tests before it installs the filter again.
        onScreen_.clear();
    }
    // The event is passed on, not swallowed, since the window still has to paint itself.
    return QMainWindow::eventFilter(watched, e);
}

// Exit and the close box both arrive here. Busy is tested first, so during a search or a transfer
// no project is closed or asked about. Once all have closed, quit() ends the program.
void TMainWin::closeEvent(QCloseEvent* e) {
    if (Busy || !FormClose()) {
        e->ignore();
        return;
    }
    e->accept();
    QMainWindow::closeEvent(e);
    QCoreApplication::quit();
}

// Closes the projects from the last to the first. A window that closes has to leave PatchWindows
// before close() returns, because an unchanged count is taken as a refusal. With three open, if
// the third closes and the second refuses, the count stays at 2 and false is returned; the third
// remains closed and the favourites are not written.
bool TMainWin::FormClose() {
    while (!PatchWindows.isEmpty()) {
        const auto count = PatchWindows.size();
        PatchWindows.last()->close();
        if (PatchWindows.size() >= count) return false; // refused: nothing is written
    }
    writeFavorites();
    return true;
}

// A failure is reported but does not stop the exit: FormClose goes on to return true.
void TMainWin::writeFavorites() {
    if (Favorites.save(ss(FavoritesPath), TextCodePage)) return;
    const QString text = JapaneseUI ? QStringLiteral("お気に入りファイルに書き込めませんでした。\n") + FavoritesPath
                                    : QStringLiteral("The MyFavorite file could not be written:\n") + FavoritesPath;
    ask(this, PromptIcon::Warning, QString::fromUtf8(kAppTitle), text, PromptButtons::Ok);
}

// ---------------------------------------------------------------- help

void TMainWin::HelpAbout1Execute() { AboutBox->exec(); }

// fromLocalFile takes the text as a path, so a # or % in a folder's name stays part of it; parsed
// as a URL it would be given another meaning.
void TMainWin::OnLineHMenuClick() { openUrl(QUrl::fromLocalFile(helpFilePath())); }

void TMainWin::OHomeMenuClick() { openUrl(QUrl(qs(links_.home(JapaneseUI)))); }

void TMainWin::KLVXPageMenuClick() { openUrl(QUrl(qs(links_.download(JapaneseUI)))); }

QString TMainWin::helpFilePath() {
    // Beside the executable (a portable copy or the build tree), else where an
    // installed copy keeps its data.
    const QDir exeDir(QCoreApplication::applicationDirPath());
    const QString beside = exeDir.filePath(QStringLiteral("OnLineHelp/index.html"));
    const QString installed = exeDir.filePath(QStringLiteral("../share/klv3500ed/OnLineHelp/index.html"));
    // The installed page is taken only when it exists and the one beside does not. If neither
    // exists, the path beside the program is returned, so the result need not name an existing
    // file. cleanPath removes the step up: /usr/bin/../share becomes /usr/share.
    return !QFileInfo::exists(beside) && QFileInfo::exists(installed) ? QDir::cleanPath(installed) : beside;
}

QString TMainWin::defaultFavoritesPath() {
    const QString exeDir = QCoreApplication::applicationDirPath();
    // The choice depends on the program's folder and on the effective user, so the same copy may
    // use different places for different users.
    if (keepsOwnFilesBeside(programFolder(ss(exeDir)), ::geteuid()))
        return QDir(exeDir).filePath(QStringLiteral("MyFavor.vlf"));
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // The data folder may not exist on a first run, and saving needs it; mkpath makes the missing
    // parents too and does no harm when it is there.
    QDir().mkpath(data);
    return QDir(data).filePath(QStringLiteral("MyFavor.vlf"));
}

} // namespace klv

// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Control Panel: the current patch's number and name, the strip buttons,
// the bank, type and mix selectors, the borrowed editor panel and the menus.

#include "app/HelpLinks.h"
#include "app/LaunchOptions.h"
#include "app/MainMenu.h"
#include "app/MainWinGeometry.h"
#include "effects/EditorHost.h"
#include "effects/EditorRegistry.h"
#include "library/FavoritesStore.h"
#include "library/FileRead.h"
#include "library/LibraryHost.h"
#include "library/PatchCompare.h"
#include "library/Records.h"
#include "midi/DeviceSession.h"

#include <QApplication>
#include <QList>
#include <QMainWindow>
#include <QPixmap>
#include <QPointer>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class QEventLoop;
class QLabel;
class QTimer;
class QUrl;

namespace klv {

class BuiltinDevice;
class ExitSignals;
class InputWatch;
class TAboutBox;
class TOnIdleHandler;
class TProgressWin;
class TMemoWin;
class TMidi;
class TMidiMonWin;
struct LongMess;
class TBitPanel;
class TBPButton;
class TNewPaintBox;
class TPatchWin;
class TLearnWin;
class TScrollPaint;

struct MainWinSetup {
    LaunchOptions launch;
    // The system's MIDI ports (RtMidi) come first; the built-in KLV-3500 is always last.
    bool systemMidi = true;
    std::shared_ptr<BuiltinDevice> builtinDevice; // empty: a fresh one
    QString favoritesPath; // empty: defaultFavoritesPath()
    QString portsPath;     // the chosen MIDI ports and channel; empty: beside the favourites
    HelpLinks links = defaultHelpLinks();
    bool showSplash = true;
    // The first project's list window and the memo window come once the main
    // window is on screen, so that the main window is up first; false: while
    // it is being shown, which is when a test that shows it can use them.
    bool listWindowsAfterMap = false;
};

class TMainWin : public QMainWindow, public EditorHost, public LibraryHost, public DeviceSession {
    Q_OBJECT
public:
    explicit TMainWin(const MainWinSetup& setup, QWidget* parent = nullptr);
    ~TMainWin() override;

    // ---- state shared with the other windows
    bool JapaneseUI = false;
    // Names and memos are bytes of the system's code page, whatever the interface language.
    CodePage TextCodePage = CodePage::Cp1252;
    PatchData EditBuffer;
    int CurrentSlot = 0;
    bool IsOnLine = false;
    bool PendingSend = false;
    int UntitledCount = 0;
    CopyBuffer Copy;
    TPatchWin* ActivePatchWindow = nullptr;
    QList<TPatchWin*> PatchWindows;
    int MixDrag = 0;
    int HoverBank = 0;
    int HoverType = 0;
    FavoritesStore Favorites;
    QString FavoritesPath;
    EditorRegistry Editors;
    const EffectTypeInfo* CurrentInfo = nullptr;
    QWidget* EditorPanel = nullptr;
    QWidget* EditorPanelHome = nullptr;
    QWidget* ExtPanel = nullptr;
    QWidget* ExtPanelHome = nullptr;
    // Made on first use (memoWin()): its text box loads a font, which the
    // first paint of the main window need not wait for. Null until then.
    TMemoWin* MemoWin = nullptr;
    TMemoWin* memoWin();

    // ---- the device link
    TMidi* MIDI;
    std::shared_ptr<BuiltinDevice> Builtin; // the built-in KLV-3500 of the MIDI menus
    TProgressWin* ProgressWin;
    TOnIdleHandler* OnIdleHandler;
    // A search or a transfer is under way: what would pull the ground from
    // under it (closing a project, exit, going off line, another transfer) waits.
    bool Busy = false;

    // ---- on line
    void OnLineExecute();
    void OnLineBtnClick();
    void OffLineBtnClick();
    void Chan1MenuClick(int tag);
    void BypMenuClick();
    bool GoOnLine();
    void GoOffLine();
    int SearchDevice();
    // Receive All and Send All.
    void UploadBtnClick();
    void DownloadBtnClick();
    // The idle tick: every command's state, and the pending live edit.
    void OnIdleHandlerIdle();
    void updateCommandState();

    // ---- ports that follow the user
    QString PortChoicePath;
    // The channel last chosen in the Channel menu, kept across runs: the first
    // search of a run prefers it when a KLV-3500 answers there.
    int RememberedChannel = -1;
    bool Searched = false; // a search has run in this run
    QLabel* PortNotice; // in the status bar: the chosen ports that have gone
    void savePortChoice();
    void portPresenceChanged(bool out, const QString& name, bool present);

    // ---- the MIDI monitor (made when first opened)
    TMidiMonWin* MidiMonitor = nullptr;
    void MonitorMenuClick();

    // ---- controls
    TBitPanel* SpPanel;
    QLabel* PatchNum;
    QLabel* PatchName;
    TBPButton* OnLineBtn;
    TBPButton* OffLineBtn;
    TBPButton* UploadBtn;
    TBPButton* DownloadBtn;
    TBPButton* BypBtn;
    TBPButton* LearnBtn;
    TBPButton* CompareBtn;
    TScrollPaint* ScrollPaint;
    QLabel* BankSelBG;
    QLabel* TypeSelBG;
    QLabel* MixBG;
    TNewPaintBox* Mix;
    TNewPaintBox* BankSel;
    TNewPaintBox* TypeSel;
    QWidget* CPanel;
    QWidget* ExPanel;
    TAboutBox* AboutBox;

    QAction* action(const QString& name) const { return menu_.action(name); }
    QMenu* menu(const QString& name) const { return menu_.menu(name); }

    // ---- operations offered to the other windows
    void ShowPatch(int index) override;
    void ShowEditor();
    QString TypeName(int bank, int type) const;
    void ParameterChanged() override;

    // ---- EditorHost (and LibraryHost)
    PatchData& editBuffer() override { return EditBuffer; }
    bool japaneseUI() const override { return JapaneseUI; }
    void showHint(const QString& hint) override;

    // ---- LibraryHost
    bool isBusy() const override { return Busy; }
    CodePage textCodePage() const override { return TextCodePage; }
    TPatchWin* activePatchWindow() const override { return ActivePatchWindow; }
    void patchRenamed(TPatchWin* w, int slot, const QString& name) override;
    void patchesReplaced(TPatchWin* w, int from, int to) override;

    // ---- undo, redo and compare
    // The patch as it was when selected, against the edited one.
    PatchCompare Compare;
    void UndoMenuClick();
    void RedoMenuClick();
    void CompareMenuClick();
    // Shows the edited patch again when the selected one is shown for
    // comparison. True when that put another type's panel in place: the
    // control under the pointer is then no longer the one shown.
    bool leaveCompare();
    // Ends the undo step under way in every open project (nothing when nothing changed).
    void endUndoSteps();
    // Takes what is typed but not yet stored (a value, a memo) into the patch
    // it was typed for, and ends the step: before a command replaces that patch.
    void takeTypedEdits();

    // A value typed into the shown editor but not confirmed is stored into
    // the patch it was typed for.
    void commitPendingEdit();

    // ---- selectors and mix (pointer positions in the control's coordinates)
    void BankSelMouseMove(const QPoint& pos);
    void TypeSelMouseMove(const QPoint& pos);
    void BankSelClick(const QPoint& pos);
    void TypeSelClick(const QPoint& pos);
    void BankSelLeave();
    void TypeSelLeave();
    void MixMouseDown(const QPoint& pos);
    void MixMouseMove(const QPoint& pos);
    void MixMouseUp();
    // From the keyboard or the wheel: one row (+1 up) of a selector, one unit of the mix.
    void selectorStepped(bool banks, int step);
    void MixStepped(int step);

    // ---- window switching
    void EditorMenuClick();
    void MemoMenuClick();
    void NextWindowMenuClick() { switchWindow(true, QApplication::activeWindow()); }
    void PrevWindowMenuClick() { switchWindow(false, QApplication::activeWindow()); }
    // Shows the window that follows (or precedes) `active` in the cycle; returns it.
    QWidget* switchWindow(bool forward, QWidget* active);
    void AddPatchWindow(TPatchWin* w);
    void RemovePatchWindow(TPatchWin* w);
    void RebuildWindowMenu();
    void MarkChanged() override;
    void MarkSaved();

    // Called by a patch list window when it becomes the active one and when it closes.
    void PatchWindowActivated(TPatchWin* w) override;
    void PatchWindowClosed(TPatchWin* w) override;

    // ---- device messages: DeviceSession's Send... (nothing is sent while the MIDI output is closed)
    // A returned receive buffer, handed to DeviceSession::takeMessage.
    void MIDILong(const LongMess& mess);

    // ---- commands
    TPatchWin* FileNewExecute();
    void FileOpenExecute();
    void FileSaveExecute();
    void FileSaveAsExecute();
    // Opens the project file at `path` in a new window, or brings the window
    // that has it open to the front; false when it could not be read, which is
    // reported over the new window, or (`overList` false) over the Control
    // Panel once that is on screen.
    bool openProject(const QString& path, bool overList = true);
    void reportOpenFailure(const QString& path, ReadStatus why, QWidget* over);
    // "can't be opened", and why where a folder or a pipe is the reason.
    QString cannotOpenText(const QString& path, ReadStatus why) const;
    // The window of the project file at `path` (under any spelling of it); null when none has it.
    TPatchWin* windowOfFile(const QString& path) const;
    // A project a second copy of the program handed over: opened, and the program comes to the front.
    void openHandedProject(const QString& path);
    // Save As for `w`; false when the user cancelled or the file could not be written.
    bool saveProjectAs(TPatchWin* w) override;
    void openDroppedFiles(const QList<QUrl>& urls);
    void CopyMenuClick() override;
    void PasteMenuClick() override;
    void AddFavorMenuClick() override;
    void RecallFavorite(int index);
    void RebuildFavorMenu();
    void SysExBankMenuClick() override;
    // File > Import SysEx and File > Export SysEx > Whole Project.
    void ImportSysExMenuClick();
    void importSysExFile(TPatchWin* w, const QString& path) override;
    void ProjectSysExMenuClick();
    std::function<QString(QWidget* parent)> askImportSysExPath;
    std::function<QString(QWidget* parent)> askProjectSysExPath;
    void NameTypeMenuClick();
    void WithParmsMenuClick();
    void AllMenuClick();
    void PCTableMenuClick();
    // Called with the learn window before it runs; tests work it from here.
    std::function<void(class TLearnWin*)> learnWinOpened;
    // Closes the learn table when it is open, applying its row as its close box does.
    void closeLearnTable();
    std::function<QString(QWidget* parent)> askSysExPath;
    std::function<QString(QWidget* parent, const QString& preset)> askPatchListPath;

    // The file dialogs; tests answer them.
    std::function<QString(QWidget* parent)> askOpenPath;
    std::function<QString(QWidget* parent, const QString& preset)> askSavePath;
    static constexpr const char* kProjectFilter = "RackKeeper Project(*.vlp)";
    void FileExitExecute();
    // ---- leaving at a signal or a logout (MainWinSession.cpp)
    // SIGTERM, SIGHUP and SIGINT leave as Exit does, and the session
    // manager's question before a logout is answered by commitSessionData.
    void leaveOn(ExitSignals& exitSignals);
    // Exit, as soon as no dialog, drag or transfer holds the program (a
    // transfer is aborted first); `stayed` runs when the user keeps it running.
    void leaveWhenFree(std::function<void()> stayed);
    // Before a logout: each unsaved project asked about as Exit asks, the last
    // first, but nothing closed. False keeps the session: Cancel, a save that
    // did not happen, or a transfer under way. Without leave to ask, nothing
    // is asked and the session goes on.
    bool commitSessionData(bool mayAsk);
    void HelpAbout1Execute();
    void OnLineHMenuClick();
    void OHomeMenuClick();
    void KLVXPageMenuClick();

    // Opens a document or web page; the desktop's handler unless replaced.
    std::function<bool(const QUrl&)> openUrl;

    // The help page beside the executable.
    static QString helpFilePath();
    // Where MyFavor.vlf (and beside it MyPorts.txt) lives: beside the
    // executable in a portable copy of the user's own (library/OwnFiles),
    // else in the user's data folder.
    static QString defaultFavoritesPath();

    // Places `w` (a patch list, the memo window) under the main window's
    // frame, `offset` from its lower left corner, with a client of `clientSize`.
    void placeBelow(QWidget* w, QPoint offset, QSize clientSize);
    // Runs `f` once the main window is on screen (at once when it is).
    void whenOnScreen(std::function<void()> f);

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    TPatchWin* createPatchWindow(Project project);
    bool writeProject(TPatchWin* w);
    // False when the file changed on disk since `w` read or wrote it and the user keeps it.
    bool mayReplaceFile(TPatchWin* w);
    void writePatchList(int level);
    void reportCannotCreate(const QString& path);
    // ---- DeviceSession: the ports of MIDI, the progress window and its Abort
    void sendMessage(const msg::Bytes& bytes) override;
    void queueBuffer(int size) override;
    bool aborted() const override;
    void progress(const std::string& text) override;
    void processEvents() override;
    void dataFailure() override;
    PatchData& dumpTarget() override { return EditBuffer; }
    // Processes events until `done` holds, Abort is pressed or `timeoutMs`
    // (-1: none) has passed; sleeps while nothing happens. False on abort or timeout.
    bool waitFor(const std::function<bool()>& done, int timeoutMs) override;
    void setBusy(bool busy);
    // On line, a project open, and the user says Yes.
    bool confirmTransfer(const QString& caption, const QString& question);
    void setupPorts(const MainWinSetup& setup);
    QEventLoop* wait_ = nullptr;
    QPointer<TLearnWin> learnWin_;
    std::vector<std::function<void()>> onScreen_;
    void buildForm();
    // Undo (back) or redo in the active project's history.
    void stepHistory(bool back);
    // The slot an undo step of `w`'s project ends on.
    int slotOf(TPatchWin* w) const;
    void showComparePatch(const PatchData& data);
    // Input bound for `target` in the editing area: compare ends first. True
    // when the input is to go no further.
    bool leaveCompareFor(QWidget* target, bool press);
    void updateHistoryCommands();
    // Ends the undo steps under way where nothing is being typed or held: at
    // an idle moment and when a button goes down.
    void endSettledSteps();
    // The names of `w`'s patches as its list shows them.
    QStringList patchNames(TPatchWin* w) const;
    InputWatch* inputWatch_ = nullptr;
    bool showingCompare_ = false;
    void buildStrip(QWidget* parent);
    void buildEditArea(QWidget* parent);
    void connectCommands();
    void FormShow();
    // The first project and the memo window (FormShow opens them at once or once the window is on screen).
    void openFirstWindows();
    bool FormClose();
    void writeFavorites();
    void leaveIfFree();
    QTimer* leaveRetry_ = nullptr;
    std::function<void()> leaveStayed_;
    bool leavePending_ = false;
    void applyCaptions(bool changed);
    void paintSelector(TNewPaintBox* box, QPainter& p, bool banks);
    void selectorClicked(bool banks, const QPoint& pos);
    void selectRow(bool banks, int row);
    void giveBack(QWidget*& panel, QWidget*& home);
    void borrow(QWidget*& panel, QWidget*& home, QWidget* newPanel, const QPoint& at);
    // The window grows to show a borrowed extended panel whole, and gives the
    // height back when the panel goes.
    void fitToExtPanel();
    int ExtGrowth = 0;
    // Gives the window a client `height` high; the patch lists and the memo
    // window below it move with its bottom edge.
    void setHeightKeepingWindowsBelow(int height);
    void MixPaint(QPainter& p);
    void ScrollPaintPaint(QPainter& p);
    void showBackdrop();

    LaunchOptions launch_;
    bool listWindowsAfterMap_ = false;
    HelpLinks links_;
    MainMenu menu_;
    bool shown_ = false;
    QPixmap mixBarSprite_;
};

} // namespace klv

// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The MIDI port component: one output and one input port chosen in two
// menus, long (SysEx) and short messages out, and SysEx in, received into
// buffers that the caller queues one per expected message. Everything it
// reports reaches its owner on the GUI thread.

#include "midi/MidiDriver.h"

#include <QObject>
#include <QPointer>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

class QMenu;

namespace klv {

class TGkbdWin;

// One receive buffer: its bytes and how many of them a message filled.
struct MidiHeader {
    std::vector<std::uint8_t> data;
    int bytesRecorded = 0;
};

struct LongMess {
    std::uint32_t time = 0; // ms since the previous input event
    MidiHeader* header = nullptr;
};

class TMidi : public QObject {
    Q_OBJECT
public:
    using DriverList = std::vector<std::unique_ptr<MidiDriver>>;
    explicit TMidi(DriverList drivers, QObject* parent = nullptr);
    ~TMidi() override;

    // Drivers to be made by `make` later, on a thread of their own (the
    // system's MIDI services take a while to answer, a JACK server
    // especially), so that the first window need not wait for them.
    // listPortsInBackground starts the thread; they go before the drivers
    // given at construction once they are in, which is as soon as the event
    // loop runs after they are made. The menus are filled and the default and
    // remembered ports chosen then, as if they had been there from the start.
    // Everything that needs the ports before that waits for them; nothing
    // else does, and the component's end waits for nothing of it.
    void addDriversLater(std::function<DriverList()> make);
    void listPortsInBackground();
    bool portsPending() const;
    // Takes in the drivers of addDriversLater (waiting for them) and
    // lists their ports; nothing when there are none.
    void ensurePorts();

    int MidiOutID = 0;
    int MidiInID = 0;
    bool Thru = false;
    std::function<void(bool& autoStart)> OnOpen;
    std::function<void(std::uint32_t message, bool& canThru)> OnData;
    // The handler owns the buffer and gives it back with DeleteBuf.
    std::function<void(const LongMess&)> OnLong;

    void SetMIDIOUTMenu(QMenu* menu);
    void SetMIDIINMenu(QMenu* menu);
    void MidiOutMenuClick(int index);
    void MidiInMenuClick(int index);

    int OpenMidiOut();
    void CloseMidiOut();
    int OpenMidiIn();
    void CloseMidiIn();
    int Start();
    int Stop();
    int Reset();
    int AddBuf(int size);
    void DeleteBuf(MidiHeader* header);
    const std::uint8_t* GetSysEx(const MidiHeader* header) const { return header->data.data(); }
    int GetBytes(const MidiHeader* header) const { return header->bytesRecorded; }
    int Send(const std::uint8_t* bytes, int length);
    // Sends the bytes the status calls for (a program change is two bytes).
    int OutMess(int status, int data1, int data2);

    // The graphic keyboard: one window for every instance, playing through
    // the instance that opened it first. CloseKBD destroys it.
    void OpenKBD();
    void CloseKBD();
    static TGkbdWin* KeyboardWindow();

    bool outputOpen() const { return out_ != nullptr; }
    bool inputOpen() const { return in_ != nullptr; }
    // True once the open ports carry messages both ways (MidiOutput::live):
    // what is sent before that may be lost on the way.
    bool portsLive();
    bool started() const { return started_; }
    std::size_t queuedBuffers() const { return queued_.size(); }
    std::size_t heldBuffers() const { return held_.size(); }
    std::vector<std::string> outputNames() const;
    std::vector<std::string> inputNames() const;

    // ---- ports that follow the user
    // The ports are followed by name: the one picked in a menu (or opened)
    // stays the chosen one when others come and go. Empty: none chosen yet,
    // the first port is taken.
    const std::string& chosenOut() const { return outName_; }
    const std::string& chosenIn() const { return inName_; }
    // Chooses the ports by name (the choice of an earlier run) while they are
    // closed; a port that is not there now is chosen all the same and taken
    // when it comes.
    void choosePorts(const std::string& in, const std::string& out);
    // True while the chosen port is not among the system's ports.
    bool outMissing() const { return outMissing_; }
    bool inMissing() const { return inMissing_; }
    // Reads the port lists again, refills the menus, and reopens an open port
    // that went away and came back. The drivers keep their lists, so this
    // costs next to nothing and never waits for a MIDI system; it runs by
    // itself whenever a driver tells that ports came or went.
    void refreshPorts();

    // Every message in and out goes to this while it is set (the MIDI monitor);
    // unset, nothing is done for it.
    std::function<void(bool out, const std::string& port, const std::vector<std::uint8_t>& bytes)> OnTraffic;

Q_SIGNALS:
    // The output is about to close: what sounds through it must stop now.
    void outputClosing();
    // The output has just opened.
    void outputOpened();
    // The user picked a port in a menu.
    void portChosen();
    // A chosen port went away (`present` false) or came back.
    void portPresence(bool out, const QString& name, bool present);

private:
    void arrived(unsigned session, std::vector<std::uint8_t> piece, qint64 atMs);
    void take(std::vector<std::uint8_t> message, std::uint32_t time);
    void MmOpen(unsigned session);
    void MmLong(std::unique_ptr<MidiHeader> header, std::uint32_t time);
    void chooseFirstPorts();
    void fillMenu(QMenu* menu, const std::vector<std::string>& names, int checked, bool out);
    void enableMenu(QMenu* menu, bool on);
    int openInput(MidiInput* port);
    void takePorts(std::vector<std::unique_ptr<MidiOutput>> outs, std::vector<std::unique_ptr<MidiInput>> ins);
    template <typename Port>
    bool follow(std::vector<std::unique_ptr<Port>>& ports, std::vector<std::unique_ptr<Port>> fresh, Port*& open,
                std::unique_ptr<Port>& gone, std::string& name, int& id, bool& missing, bool out);
    bool reopen(MidiOutput* port);
    bool reopen(MidiInput* port);

    DriverList drivers_;
    // Drivers made on another thread, with the ports they listed there.
    struct Listed {
        DriverList drivers;
        std::vector<std::unique_ptr<MidiOutput>> outputs;
        std::vector<std::unique_ptr<MidiInput>> inputs;
    };
    // What the drivers' threads reach the component through; once it is
    // gone, they reach nothing, and nothing of theirs is waited for.
    struct Link {
        std::mutex mutex;
        std::condition_variable listed;
        TMidi* midi = nullptr;
        bool listing = false;       // drivers being made and listed on a thread
        std::optional<Listed> done; // made and listed, not taken in yet
        std::atomic<bool> refreshQueued{false};
        // A driver's word that ports came or went: one refresh for a burst of them.
        void portsChanged();
    };
    void watchPorts(MidiDriver& driver);
    std::function<DriverList()> make_;
    std::shared_ptr<Link> link_ = std::make_shared<Link>();
    // What choosePorts was given while drivers were still to come.
    std::string wantedOut_, wantedIn_;
    std::vector<std::unique_ptr<MidiOutput>> outputs_;
    std::vector<std::unique_ptr<MidiInput>> inputs_;
    MidiOutput* out_ = nullptr;
    MidiInput* in_ = nullptr;
    QPointer<QMenu> outMenu_, inMenu_;
    bool started_ = false;
    unsigned session_ = 0; // input opened this many times; older arrivals are stale
    qint64 lastInputTime_ = 0;
    std::deque<std::unique_ptr<MidiHeader>> queued_;
    std::list<std::unique_ptr<MidiHeader>> held_; // handed to OnLong, not given back yet

    std::string outName_, inName_;
    bool outMissing_ = false, inMissing_ = false;
    // An open port that went away: kept open (and in out_/in_) until it comes back or is closed.
    std::unique_ptr<MidiOutput> goneOut_;
    std::unique_ptr<MidiInput> goneIn_;
};

} // namespace klv

#pragma once
// The MIDI port component: one output and one input port chosen in two
// menus, long (SysEx) and short messages out, and SysEx in, received into
// buffers that the caller queues one per expected message. Everything it
// reports reaches its owner on the GUI thread.

#include "midi/MidiDriver.h"

#include <QObject>
#include <QPointer>

#include <cstdint>
#include <deque>
#include <functional>
#include <list>
#include <memory>
#include <vector>

class QMenu;

namespace klv {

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
    explicit TMidi(std::vector<std::unique_ptr<MidiDriver>> drivers, QObject* parent = nullptr);
    ~TMidi() override;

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
    int OutMess(int status, int data1, int data2);

    bool outputOpen() const { return out_ != nullptr; }
    bool inputOpen() const { return in_ != nullptr; }
    bool started() const { return started_; }
    std::size_t queuedBuffers() const { return queued_.size(); }
    std::size_t heldBuffers() const { return held_.size(); }
    std::vector<std::string> outputNames() const;
    std::vector<std::string> inputNames() const;

private:
    void arrived(unsigned session, std::vector<std::uint8_t> piece, qint64 atMs);
    void take(std::vector<std::uint8_t> message, std::uint32_t time);
    void MmOpen(unsigned session);
    void MmLong(std::unique_ptr<MidiHeader> header, std::uint32_t time);
    void fillMenu(QMenu* menu, const std::vector<std::string>& names, int checked, bool out);
    void enableMenu(QMenu* menu, bool on);

    std::vector<std::unique_ptr<MidiDriver>> drivers_;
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
};

} // namespace klv

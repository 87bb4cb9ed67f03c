// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pattern every effect editor follows: a hidden form holding a 330 x 140
// control panel (and, in the EXTRA bank, an extended panel), the remembered
// patch, and controls bound to parameter bytes by a descriptor table.

#include "effects/EditorModel.h"
#include "effects/GraphDrag.h"
#include "look/Artwork.h"

#include <QPixmap>
#include <QWidget>

#include <functional>
#include <vector>

class QComboBox;
class QLabel;
class QRadioButton;

namespace klv {

class EditorHost;
class TBitPanel;
class TBPButton;
class TNewPaintBox;
class TNumEdit;

class TEditorForm : public QWidget {
    Q_OBJECT
public:
    TEditorForm(EditorHost& host, const QString& panelName, const editor::Defaults& defaults,
                std::vector<editor::ParamDesc> params, QSize extPanelSize = QSize());
    ~TEditorForm() override;

    // The operations the main window drives.
    virtual void Load();
    void Save();
    void Init();
    // Only ST DLY, MN DLY and PAN DLY have one (the type table says which);
    // nothing in the program calls it yet. The others do nothing.
    virtual void TempoSync(int command, int value);
    TBitPanel* GetPanel() const { return panel_; }
    TBitPanel* GetExtPanel() const { return extPanel_; }
    // The panel's background picture, from which graphics copy their part
    // (drawn here when the panel has not been painted yet).
    QPixmap panelBackground() const;
    QPixmap extPanelBackground() const;

    const PatchData& savedPatch() const { return saved_.data(); }
    const std::vector<editor::ParamDesc>& params() const { return params_; }

    // The control bound to a parameter byte, or nullptr.
    QWidget* control(int byte) const;
    TNumEdit* numEdit(int byte) const;
    // The radio button of store mode `mode` of the value in `byte`, or nullptr.
    QRadioButton* modeRadio(int byte, int mode) const;
    // The buttons of the Radio row or store modes of `byte` (radio or lit picture buttons).
    std::vector<QWidget*> choiceButtons(int byte) const;

    // A value typed into a numeric edit of this editor but not confirmed yet
    // is stored now (before the panel goes away).
    void commitTypedValue();

    // The pointer over the graphs that can be dragged: a pointing hand, or
    // the arrow (see handOverGraphs). A drag shows its sizing cursor either way.
    void showHandOverGraphs(bool on);

protected:
    // Repaint the graphics that show `byte`; -1 for all of them.
    virtual void repaintGraphics(int byte);
    // Fills lists that depend on the type, before the controls are set
    // (control changes made here store nothing).
    virtual void beforeLoad() {}
    // After Load has set the controls: the bytes whose controls it changed.
    virtual void loaded(const std::vector<int>& changedBytes) { (void)changedBytes; }
    // Whether the field of `byte` is shown (false for the fields of an item
    // that a list does not show): Load corrects only the bytes of fields shown.
    virtual bool fieldShown(int byte) const { (void)byte; return true; }
    // Stores a value the user gave a bound control; through store mode
    // `mode` for a value with store modes.
    virtual void storeChange(const editor::ParamDesc& d, int shown, int mode);
    // The help text ("|...") of item `index` of a list, in the interface language.
    virtual QString itemHelp(const editor::ParamDesc& d, int index) const;

    EditorHost& host() const { return host_; }
    PatchData& edit() const;
    // A fixed title in amber in the panel's corner.
    QLabel* addTitle(const QString& text, const QRect& place);

    // The user changed a bound control: store, notify, repaint.
    void userChanged(const editor::ParamDesc& d, int shown);

    // A graphic on the control panel: `draw` paints it off screen over the
    // panel's background; it is repainted when one of `bytes` changes (by
    // the default repaintGraphics).
    using GraphDraw = std::function<void(QPainter&, int W, int H)>;
    TNewPaintBox* addGraph(const char* name, const QRect& place, std::vector<int> bytes, GraphDraw draw);
    // The same on the extended panel, over its background.
    TNewPaintBox* addExtGraph(const char* name, const QRect& place, std::vector<int> bytes, GraphDraw draw);
    // A drag channel over the value the numeric edit of `byte` shows, in its
    // scale and clamped to its Min..Max: setting it sets the edit, which
    // stores, notifies and repaints.
    GraphDrag::Channel shownChannel(int byte, GraphDrag::Axis axis, int range, int extent, bool invert = false);
    // The ramp kind over the value of a bound numeric edit, dragged sideways:
    // it shows the value's amount (see amount) clamped to `clamp` over
    // `divisor`; a drag across the whole width changes the value by `dragRange`.
    TNewPaintBox* addRamp(const char* name, const QRect& place, int byte, int clamp, int divisor, int dragRange);
    // The same on the extended panel.
    TNewPaintBox* addExtRamp(const char* name, const QRect& place, int byte, int clamp, int divisor, int dragRange);
    // The slider kind over the value of a bound numeric edit, dragged sideways:
    // `knob` at the value's amount of `steps` steps; a drag across the whole
    // width changes the value by `steps`.
    TNewPaintBox* addSlider(const char* name, const QRect& place, int byte, int steps, const QPixmap& knob);
    // The fader kind, the slider upright: `knob` (its top-left colour see-through)
    // at the value's amount of `steps` steps, at the top for `steps`; a drag
    // over the whole height changes the value by `steps`, and keeps following
    // the pointer up to the fader's width to either side. It has no window:
    // the panel's picture draws its slot (see artwork::FaderSlot).
    TNewPaintBox* addFader(const char* name, const QRect& place, int byte, int steps, const QPixmap& knob);
    // The panel's artwork: `labels`, a sunken window under every bound field
    // and every graph added so far (but those marked bare) and under
    // `windows`, then `decorate`.
    // It is drawn again at the pixel ratio of the screen the panel is shown
    // on, so that it stays sharp wherever the panel goes.
    void drawPanel(const std::vector<artwork::PanelLabel>& labels, std::vector<QRect> windows = {},
                   const std::function<void(QPainter&)>& decorate = {});
    // The same for the extended panel, with its own fields and graphs.
    void drawExtPanel(const std::vector<artwork::PanelLabel>& labels, std::vector<QRect> windows = {},
                      const std::function<void(QPainter&)>& decorate = {});
    // A graph drawn straight on the panel's artwork, without a window of its own.
    void setBare(TNewPaintBox* graph);
    // A label at `place` with the name of the type being edited, set on every Load.
    QLabel* addTitle(const QRect& place);
    // What graphs draw of a bound value: the shown value less its offset (the
    // stored byte, brought into range), or for store modes the shown amount.
    int amount(int byte) const;
    // A shelving-EQ graph of two bytes shown -12..+12, dragged up and down by
    // the half of the box that was pressed.
    TNewPaintBox* addShelvingEq(const char* name, const QRect& place, int lowByte, int highByte);

    // The faces of the lit picture buttons of the Radio row of `byte`, one per
    // button: up, pressed (the lit face when none), lit.
    struct ButtonFaces {
        QPixmap up, down, lit;
    };
    void setChoiceFaces(int byte, const std::vector<ButtonFaces>& faces);

    // A meter of `byte` (50 steps): the grey sprite whole, the lit one revealed
    // from the left (never past its own width). Dragging sideways moves one
    // step per (W - 12) / 50 pixels.
    TNewPaintBox* addMeter(const char* name, const QRect& place, int byte, const QPixmap& grey, const QPixmap& lit);
    // A vertical slider of `byte`: the frame sprite over the whole box (not the
    // panel's background), its bar at the y that `barY(travel)` gives for a
    // travel of the box's height less the bar's. The caller attaches the drag.
    // The frame is its own window: drawPanel sinks none under it.
    TNewPaintBox* addBarSlider(const char* name, const QRect& place, int byte, std::function<int(int travel)> barY);
    // The LFO kind: a band of `depthByte` (clamped to `clamp` over `divisor`)
    // crossed by a black rate wave of `rateByte`, as tall as the band; dragged
    // in two dimensions (north-east/south-west): up deepens, `clamp` steps over
    // half the height, left quickens over the width.
    TNewPaintBox* addLfo(const char* name, const QRect& place, int depthByte, int rateByte, int clamp = 29,
                         int divisor = 29);


private:
    struct Bound {
        editor::ParamDesc desc;
        QWidget* widget = nullptr;
        std::vector<QRadioButton*> radios; // Radio buttons, or the store modes' buttons
        std::vector<TBPButton*> lit{};     // Radio buttons in the lit-picture look
    };
    struct Graph {
        TNewPaintBox* box;
        std::vector<int> bytes;
        bool bare = false;
    };
    void buildControl(std::size_t index);
    TNewPaintBox* addRampOn(TBitPanel* panel, const char* name, const QRect& place, int byte, int clamp, int divisor,
                            int dragRange);
    TNewPaintBox* addGraphOn(TBitPanel* panel, const char* name, const QRect& place, std::vector<int> bytes,
                             GraphDraw draw);
    void paintPanel(TBitPanel* panel, bool ext, const std::vector<artwork::PanelLabel>& labels,
                    std::vector<QRect> windows, const std::function<void(QPainter&)>& decorate);
    // The panel's picture, drawn the first time it is needed (the forms of
    // every type are built at start-up; most are never shown) and again when
    // the screen's pixel ratio changes.
    const QPixmap& artOf(TBitPanel* panel) const;
    QWidget* parentFor(const editor::ParamDesc& d) const;
    void showOnMirrors(const editor::ParamDesc& changed);
    void showItemHelp(QComboBox* combo, const editor::ParamDesc& d, int index);
    int checkedMode(const Bound& b) const;
    // The edit takes the Min, Max and enabled state of store mode `mode`.
    void applyModeRange(Bound& b, int mode);
    void showLit(Bound& b, int chosen);

    EditorHost& host_;
    TBitPanel* panel_;
    TBitPanel* extPanel_ = nullptr;
    std::function<QPixmap(qreal dpr)> panelArt_, extPanelArt_;
    editor::SavedPatch saved_;
    std::vector<editor::ParamDesc> params_;
    std::vector<Bound> bound_;
    std::vector<Graph> graphs_;
    QLabel* title_ = nullptr;
    bool loading_ = false;
    bool loadedOnce_ = false;
};

} // namespace klv

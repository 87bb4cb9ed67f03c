#pragma once
// The pattern every effect editor follows: a hidden form holding a 330 x 140
// control panel (and, in the EXTRA bank, an extended panel), the remembered
// patch, and controls bound to parameter bytes by a descriptor table.

#include "effects/EditorModel.h"
#include "effects/GraphDrag.h"

#include <QPixmap>
#include <QWidget>

#include <functional>
#include <vector>

class QComboBox;
class QRadioButton;

namespace klv {

class EditorHost;
class TBitPanel;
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

    const PatchData& savedPatch() const { return saved_.data(); }
    const std::vector<editor::ParamDesc>& params() const { return params_; }

    // The control bound to a parameter byte, or nullptr.
    QWidget* control(int byte) const;
    TNumEdit* numEdit(int byte) const;
    // The radio button of store mode `mode` of the value in `byte`, or nullptr.
    QRadioButton* modeRadio(int byte, int mode) const;

    // A value typed into a numeric edit of this editor but not confirmed yet
    // is stored now (before the panel goes away).
    void commitTypedValue();

protected:
    // Repaint the graphics that show `byte`; -1 for all of them.
    virtual void repaintGraphics(int byte);
    // Fills lists that depend on the type, before the controls are set
    // (control changes made here store nothing).
    virtual void beforeLoad() {}
    // Stores a value the user gave a bound control; through store mode
    // `mode` for a value with store modes.
    virtual void storeChange(const editor::ParamDesc& d, int shown, int mode);
    // The help text ("|...") of item `index` of a list, in the interface language.
    virtual QString itemHelp(const editor::ParamDesc& d, int index) const;

    EditorHost& host() const { return host_; }
    PatchData& edit() const;
    // The panel's background picture, from which graphics copy their part.
    QPixmap panelBackground() const;
    QPixmap extPanelBackground() const;

    // The user changed a bound control: store, notify, repaint.
    void userChanged(const editor::ParamDesc& d, int shown);

    // A graphic on the control panel: `draw` paints it off screen over the
    // panel's background; it is repainted when one of `bytes` changes (by
    // the default repaintGraphics).
    using GraphDraw = std::function<void(QPainter&, int W, int H)>;
    TNewPaintBox* addGraph(const char* name, const QRect& place, std::vector<int> bytes, GraphDraw draw,
                           bool handCursor = true);
    // A drag channel over the value the numeric edit of `byte` shows, in its
    // scale and clamped to its Min..Max: setting it sets the edit, which
    // stores, notifies and repaints.
    GraphDrag::Channel shownChannel(int byte, GraphDrag::Axis axis, int range, int extent, bool invert = false);
    // The ramp kind over the value of a bound numeric edit, dragged sideways:
    // it shows the value's amount (see amount) clamped to `clamp` over
    // `divisor`; a drag across the whole width changes the value by `dragRange`.
    TNewPaintBox* addRamp(const char* name, const QRect& place, int byte, int clamp, int divisor, int dragRange);
    // What graphs draw of a bound value: the shown value less its offset (the
    // stored byte, brought into range), or for store modes the shown amount.
    int amount(int byte) const;

private:
    struct Bound {
        editor::ParamDesc desc;
        QWidget* widget = nullptr;
        std::vector<QRadioButton*> radios; // Radio buttons, or the store modes' buttons
    };
    struct Graph {
        TNewPaintBox* box;
        std::vector<int> bytes;
    };
    void buildControl(std::size_t index);
    QWidget* parentFor(const editor::ParamDesc& d) const;
    void showOnMirrors(const editor::ParamDesc& changed);
    void showItemHelp(QComboBox* combo, const editor::ParamDesc& d, int index);
    int checkedMode(const Bound& b) const;

    EditorHost& host_;
    TBitPanel* panel_;
    TBitPanel* extPanel_ = nullptr;
    editor::SavedPatch saved_;
    std::vector<editor::ParamDesc> params_;
    std::vector<Bound> bound_;
    std::vector<Graph> graphs_;
    bool loading_ = false;
};

} // namespace klv

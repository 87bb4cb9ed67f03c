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

class QAbstractButton;
class QComboBox;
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
    TBitPanel* GetPanel() const { return panel_; }
    TBitPanel* GetExtPanel() const { return extPanel_; }

    const PatchData& savedPatch() const { return saved_.data(); }
    const std::vector<editor::ParamDesc>& params() const { return params_; }

    // The control bound to a parameter byte, or nullptr.
    QWidget* control(int byte) const;
    TNumEdit* numEdit(int byte) const;
    // The buttons of a choice bound to `byte` (radio or lit picture buttons), in table order.
    std::vector<QWidget*> choiceButtons(int byte) const;
    // The button a choice of `byte` shows chosen (lit or checked), -1 for none.
    int chosen(int byte) const;

    // A value typed into a numeric edit of this editor but not confirmed yet
    // is stored now (before the panel goes away).
    void commitTypedValue();

protected:
    // Repaint the graphics that show `byte`; -1 for all of them.
    virtual void repaintGraphics(int byte);
    // Fills lists that depend on the type, before the controls are set.
    virtual void beforeLoad() {}
    // The help text ("|...") of item `index` of a list, in the interface language.
    virtual QString itemHelp(const editor::ParamDesc& d, int index) const;
    // The faces of the lit picture buttons of the choice of `byte`, one per
    // button: up, pressed (the lit face when none), lit.
    struct ButtonFaces {
        QPixmap up, down, lit;
    };
    void setChoiceFaces(int byte, const std::vector<ButtonFaces>& faces);

    // A graph on the panel: a paint box drawn over the panel's picture by `draw`.
    TNewPaintBox* addGraph(const char* name, const QRect& place,
                           std::function<void(QPainter& p, int W, int H)> draw, bool handCursor = true);
    // A shelving-EQ graph of two bytes shown -12..+12, dragged up and down by
    // the half of the box that was pressed.
    TNewPaintBox* addShelvingEq(const char* name, const QRect& place, int lowByte, int highByte);

    // A drag channel on the control of `byte`: it reads and sets the shown
    // value, or the stored byte when `stored` (shown = byte + offset).
    enum class Scale { Shown, Stored };
    GraphDrag::Channel channel(int byte, GraphDrag::Axis axis, int range, int extent, int lo, int hi,
                               Scale scale = Scale::Shown) const;
    // What the control of `byte` shows, and setting it as a user would.
    int shown(int byte) const;
    void setShown(int byte, int value);

    EditorHost& host() const { return host_; }
    PatchData& edit() const;
    // The panel's background picture, from which graphics copy their part.
    QPixmap panelBackground() const;

    // The user changed a bound control: store, notify, repaint.
    void userChanged(const editor::ParamDesc& d, int shown);

private:
    struct Bound {
        editor::ParamDesc desc;
        QWidget* widget = nullptr;
        std::vector<QWidget*> buttons; // QRadioButton or TBPButton
        int choice = -1;               // the chosen button
    };
    void buildControl(std::size_t index);
    void buildButtons(std::size_t index);
    void showItemHelp(QComboBox* combo, const editor::ParamDesc& d, int index);
    // Shows button `choice` chosen; a NumEdit with choices takes its range, then `shown`.
    void showChoice(Bound& b, int choice, int shown);
    void choiceClicked(std::size_t index, int button);
    const Bound* boundOf(int byte) const;

    EditorHost& host_;
    TBitPanel* panel_;
    TBitPanel* extPanel_ = nullptr;
    editor::SavedPatch saved_;
    std::vector<editor::ParamDesc> params_;
    std::vector<Bound> bound_;
    bool loading_ = false;
};

} // namespace klv

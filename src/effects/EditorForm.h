#pragma once
// The pattern every effect editor follows: a hidden form holding a 330 x 140
// control panel (and, in the EXTRA bank, an extended panel), the remembered
// patch, and controls bound to parameter bytes by a descriptor table.

#include "app/Artwork.h"
#include "effects/EditorModel.h"
#include "effects/GraphDrag.h"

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

    // A value typed into a numeric edit of this editor but not confirmed yet
    // is stored now (before the panel goes away).
    void commitTypedValue();

    // Building blocks of a form's graphs, also for the helpers several forms share.
    PatchData& edit() const;

    // The scale a graph's drag computes in: stored bytes, or the values the
    // control shows.
    enum class DragScale { Stored, Shown };
    // Completes `c` for the numeric edit of `byte`: the drag starts from the
    // byte (or the edit's value) and sets the edit, whose change handler then
    // stores, notifies and repaints, as a user's edit does.
    GraphDrag::Channel bindDrag(int byte, GraphDrag::Channel c, DragScale scale = DragScale::Stored);

    // A graph on the panel: a paint box at `place` with the hand cursor whose
    // paint handler draws through `draw` off screen, over the panel's background.
    TNewPaintBox* addGraph(const QString& name, const QRect& place,
                           std::function<void(QPainter& g, int W, int H)> draw);

    // Sets the panel's background: the drawn panel with `labels`, a sunken
    // window under every bound control and under each of `graphs`, then the
    // panel's own `decorate` drawing (scales, marks). Cached under the panel's name.
    void setArtwork(const std::vector<artwork::PanelLabel>& labels, const std::vector<QRect>& graphs,
                    const std::function<void(QPainter&)>& decorate = {});

protected:
    // Repaint the graphics that show `byte`; -1 for all of them.
    virtual void repaintGraphics(int byte);
    // Fills lists that depend on the type, before the controls are set.
    virtual void beforeLoad() {}
    // The help text ("|...") of item `index` of a list, in the interface language.
    virtual QString itemHelp(const editor::ParamDesc& d, int index) const;

    EditorHost& host() const { return host_; }
    // The panel's background picture, from which graphics copy their part.
    QPixmap panelBackground() const;

    // The user changed a bound control: store, notify, repaint.
    void userChanged(const editor::ParamDesc& d, int shown);

    // A label at `place` that shows the edited type's name; Load keeps it current.
    QLabel* addTitle(const QRect& place);

private:
    struct Bound {
        editor::ParamDesc desc;
        QWidget* widget = nullptr;
        std::vector<QRadioButton*> radios;
    };
    void buildControl(std::size_t index);
    void showItemHelp(QComboBox* combo, const editor::ParamDesc& d, int index);

    EditorHost& host_;
    TBitPanel* panel_;
    TBitPanel* extPanel_ = nullptr;
    editor::SavedPatch saved_;
    std::vector<editor::ParamDesc> params_;
    std::vector<Bound> bound_;
    QLabel* title_ = nullptr;
    bool loading_ = false;
};

} // namespace klv

#pragma once
// The pattern every effect editor follows: a hidden form holding a 330 x 140
// control panel (and, in the EXTRA bank, an extended panel), the remembered
// patch, and controls bound to parameter bytes by a descriptor table.

#include "effects/EditorModel.h"

#include <QPixmap>
#include <QWidget>

#include <vector>

class QComboBox;
class QRadioButton;

namespace klv {

class EditorHost;
class TBitPanel;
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

protected:
    // Repaint the graphics that show `byte`; -1 for all of them.
    virtual void repaintGraphics(int byte);
    // Fills lists that depend on the type, before the controls are set.
    virtual void beforeLoad() {}
    // The help text ("|...") of item `index` of a list, in the interface language.
    virtual QString itemHelp(const editor::ParamDesc& d, int index) const;

    EditorHost& host() const { return host_; }
    PatchData& edit() const;
    // The panel's background picture, from which graphics copy their part.
    QPixmap panelBackground() const;
    QPixmap extPanelBackground() const;

    // The user changed a bound control: store, notify, repaint.
    void userChanged(const editor::ParamDesc& d, int shown);

private:
    struct Bound {
        editor::ParamDesc desc;
        QWidget* widget = nullptr;
        std::vector<QRadioButton*> radios;
    };
    void buildControl(std::size_t index);
    QWidget* parentFor(const editor::ParamDesc& d) const;
    void showOnMirrors(const editor::ParamDesc& changed);
    void showItemHelp(QComboBox* combo, const editor::ParamDesc& d, int index);

    EditorHost& host_;
    TBitPanel* panel_;
    TBitPanel* extPanel_ = nullptr;
    editor::SavedPatch saved_;
    std::vector<editor::ParamDesc> params_;
    std::vector<Bound> bound_;
    bool loading_ = false;
};

} // namespace klv

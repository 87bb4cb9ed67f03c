#include "effects/EditorForm.h"

#include "controls/BitPanel.h"
#include "controls/ListCombo.h"
#include "controls/NumEdit.h"
#include "effects/EditorHost.h"
#include "look/Hints.h"
#include "look/Theme.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QScopedValueRollback>

namespace klv {

TEditorForm::TEditorForm(EditorHost& host, const QString& panelName, const editor::Defaults& defaults,
                         std::vector<editor::ParamDesc> params, QSize extPanelSize)
    : QWidget(nullptr), host_(host), panel_(new TBitPanel(this)), saved_(defaults), params_(std::move(params)) {
    setAttribute(Qt::WA_DontShowOnScreen); // the form itself is never shown
    panel_->setObjectName(panelName);
    panel_->setGeometry(0, 0, 330, 140);
    panel_->BevelOuter = TPanelBevel::bvNone;
    panel_->SetColor(theme::kBlack);
    if (extPanelSize.isValid()) {
        extPanel_ = new TBitPanel(this);
        extPanel_->setObjectName(panelName + QStringLiteral("Ext"));
        extPanel_->setGeometry(QRect(QPoint(0, 150), extPanelSize));
        extPanel_->BevelOuter = TPanelBevel::bvNone;
        extPanel_->SetColor(theme::kBlack);
    }
    bound_.reserve(params_.size());
    for (const editor::ParamDesc& d : params_) bound_.push_back({d, nullptr, {}});
    for (std::size_t i = 0; i < bound_.size(); ++i) buildControl(i);
}

TEditorForm::~TEditorForm() = default;

PatchData& TEditorForm::edit() const { return host_.editBuffer(); }

QPixmap TEditorForm::panelBackground() const { return panel_->Bitmap(); }

QLabel* TEditorForm::addTitle(const QString& text, const QRect& place) {
    auto* title = new QLabel(text, panel_);
    title->setObjectName(QStringLiteral("TitleLabel"));
    title->setGeometry(place);
    title->setFont(theme::uiFont(12));
    title->setStyleSheet(QStringLiteral("QLabel { color: #efb700; background: transparent; }"));
    return title;
}

void TEditorForm::buildControl(std::size_t index) {
    Bound& b = bound_[index];
    const editor::ParamDesc& d = b.desc;
    const QRect place(d.x, d.y, d.w, d.h);
    switch (d.kind) {
    case editor::ControlKind::NumEdit: {
        auto* e = buildNumEdit(d);
        e->OnChanged = [this, index](TNumEdit* self) {
            if (!loading_) userChanged(bound_[index].desc, self->Value());
        };
        b.widget = e;
        break;
    }
    case editor::ControlKind::Combo: {
        auto* c = new TListCombo(panel_);
        c->setObjectName(QString::fromLatin1(d.name));
        c->setGeometry(place);
        connect(c, &QComboBox::activated, this, [this, c, index](int item) {
            userChanged(bound_[index].desc, item);
            showItemHelp(c, bound_[index].desc, item);
        });
        // While the list is open, the status bar tells what the item under the pointer is.
        connect(c, &TListCombo::itemHovered, this,
                [this, index](int item) { host_.showHint(itemHelp(bound_[index].desc, item)); });
        b.widget = c;
        break;
    }
    case editor::ControlKind::Radio: {
        auto* group = buildRadios(b);
        connect(group, &QButtonGroup::idClicked, this,
                [this, index](int button) { userChanged(bound_[index].desc, button); });
        b.widget = b.radios.empty() ? nullptr : b.radios.front();
        break;
    }
    case editor::ControlKind::ModeAmount: {
        auto* e = buildNumEdit(d);
        e->SetMin(editor::amountMin(d));
        e->SetMax(editor::amountMax(d, 0));
        e->SetValue(editor::amountMin(d));
        e->OnChanged = [this, index](TNumEdit*) {
            if (!loading_) modeAmountChanged(bound_[index]);
        };
        b.widget = e;
        auto* group = buildRadios(b);
        connect(group, &QButtonGroup::idClicked, this, [this, index](int) { modeAmountChanged(bound_[index]); });
        break;
    }
    }
}

TNumEdit* TEditorForm::buildNumEdit(const editor::ParamDesc& d) {
    auto* e = new TNumEdit(panel_);
    e->setObjectName(QString::fromLatin1(d.name));
    e->setGeometry(d.x, d.y, d.w, d.h);
    e->setFrame(false);
    e->setFont(theme::uiFont(12));
    e->setStyleSheet(QStringLiteral("QLineEdit { background: black; color: white; border: none; }"));
    e->SetMin(d.min);
    e->SetMax(d.max);
    if (d.format) e->OnSetText = [d](int v) { return QString::fromStdString(editor::formatShown(d, v)); };
    e->SetValue(std::max(d.min, std::min(0, d.max)));
    return e;
}

QButtonGroup* TEditorForm::buildRadios(Bound& b) {
    const editor::ParamDesc& d = b.desc;
    auto* group = new QButtonGroup(this);
    const std::size_t count = d.buttons.empty() ? d.codes.size() : d.buttons.size();
    for (std::size_t i = 0; i < count; ++i) {
        auto* r = new QRadioButton(panel_);
        if (d.buttons.empty()) {
            r->setObjectName(QString::fromLatin1(d.name) + QString::number(i));
            r->setGeometry(QRect(d.x, d.y, d.w, d.h).translated(0, static_cast<int>(i) * d.h));
        } else {
            const editor::ButtonDesc& bd = d.buttons[i];
            r->setObjectName(QString::fromLatin1(bd.name));
            r->setText(QString::fromUtf8(bd.caption));
            r->setGeometry(bd.x, bd.y, bd.w, bd.h);
        }
        r->setFont(theme::uiFont(12));
        r->setStyleSheet(QStringLiteral(
            "QRadioButton { color: white; background: transparent; spacing: 4px; }"
            "QRadioButton::indicator { width: 8px; height: 8px; border: 1px solid #785c00; border-radius: 5px;"
            " background: black; }"
            "QRadioButton::indicator:checked { background: #efb700; border-color: #efb700; }"));
        group->addButton(r, static_cast<int>(i));
        b.radios.push_back(r);
    }
    return group;
}

void TEditorForm::modeAmountChanged(const Bound& b) {
    auto* amount = static_cast<TNumEdit*>(b.widget);
    const int mode = std::max(0, b.radios.empty() ? 0 : b.radios.front()->group()->checkedId());
    {
        // The new Max may clamp the amount; that is part of this one change.
        const QScopedValueRollback<bool> quiet(loading_, true);
        amount->SetMax(editor::amountMax(b.desc, mode));
    }
    edit()[static_cast<std::size_t>(b.desc.byte)] = editor::storeValue(b.desc, amount->Value(), mode);
    host_.ParameterChanged();
    repaintGraphics(b.desc.byte);
}

QWidget* TEditorForm::control(int byte) const {
    for (const Bound& b : bound_)
        if (b.desc.byte == byte) return b.widget;
    return nullptr;
}

TNumEdit* TEditorForm::numEdit(int byte) const { return qobject_cast<TNumEdit*>(control(byte)); }

void TEditorForm::userChanged(const editor::ParamDesc& d, int shown) {
    edit()[static_cast<std::size_t>(d.byte)] = editor::storeValue(d, shown);
    host_.ParameterChanged();
    repaintGraphics(d.byte);
}

void TEditorForm::Load() {
    beforeLoad();
    std::vector<editor::Loaded> shown;
    // Showing a patch changes nothing, unless a byte was out of range: the
    // corrected byte is written back and the change is reported.
    const bool corrected = editor::loadAll(params_, edit(), shown);
    loading_ = true;
    for (std::size_t i = 0; i < bound_.size(); ++i) {
        Bound& b = bound_[i];
        switch (b.desc.kind) {
        case editor::ControlKind::NumEdit: static_cast<TNumEdit*>(b.widget)->SetValue(shown[i].shown); break;
        case editor::ControlKind::Combo: {
            auto* c = static_cast<TListCombo*>(b.widget);
            c->setCurrentIndex(shown[i].shown);
            c->setStatusTip(QString::fromStdString(longHint(itemHelp(b.desc, shown[i].shown).toStdString())));
            break;
        }
        case editor::ControlKind::Radio: checkRadio(b, shown[i].shown); break;
        case editor::ControlKind::ModeAmount: {
            // Radio, Max, then amount, all silent: the byte ends as loaded.
            checkRadio(b, shown[i].mode);
            auto* amount = static_cast<TNumEdit*>(b.widget);
            amount->SetMax(editor::amountMax(b.desc, shown[i].mode));
            amount->SetValue(shown[i].shown);
            break;
        }
        }
    }
    loading_ = false;
    repaintGraphics(-1);
    if (corrected) host_.ParameterChanged();
}

void TEditorForm::checkRadio(Bound& b, int button) {
    for (std::size_t k = 0; k < b.radios.size(); ++k) {
        QRadioButton* r = b.radios[k];
        if (static_cast<int>(k) == button) r->setChecked(true);
        else if (r->isChecked()) {
            // an exclusive group cannot uncheck its last button directly
            r->group()->setExclusive(false);
            r->setChecked(false);
            r->group()->setExclusive(true);
        }
    }
}

void TEditorForm::Save() { saved_.save(edit()); }

void TEditorForm::Init() {
    saved_.init(edit());
    Load();
}

void TEditorForm::commitTypedValue() {
    auto* focused = qobject_cast<TNumEdit*>(QApplication::focusWidget());
    if (!focused || (!panel_->isAncestorOf(focused) && !(extPanel_ && extPanel_->isAncestorOf(focused)))) return;
    focused->commitText();
}

void TEditorForm::repaintGraphics(int) {}

QString TEditorForm::itemHelp(const editor::ParamDesc&, int) const { return {}; }

void TEditorForm::showItemHelp(QComboBox* combo, const editor::ParamDesc& d, int index) {
    const QString help = itemHelp(d, index);
    combo->setStatusTip(QString::fromStdString(longHint(help.toStdString())));
    host_.showHint(help);
}

} // namespace klv

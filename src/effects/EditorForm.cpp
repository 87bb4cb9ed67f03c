#include "effects/EditorForm.h"

#include "app/Theme.h"
#include "app/MenuTable.h"
#include "controls/BitPanel.h"
#include "controls/BPButton.h"
#include "controls/ListCombo.h"
#include "controls/NewPaintBox.h"
#include "controls/NumEdit.h"
#include "effects/EditorHost.h"
#include "effects/GraphPaint.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QPainter>
#include <QRadioButton>

#include <climits>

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

void TEditorForm::buildControl(std::size_t index) {
    Bound& b = bound_[index];
    const editor::ParamDesc& d = b.desc;
    const QRect place(d.x, d.y, d.w, d.h);
    switch (d.kind) {
    case editor::ControlKind::NumEdit: {
        auto* e = new TNumEdit(panel_);
        e->setObjectName(QString::fromLatin1(d.name));
        e->setGeometry(place);
        e->setFrame(false);
        e->setFont(theme::uiFont(12));
        e->setStyleSheet(QStringLiteral("QLineEdit { background: black; color: white; border: none; }"));
        e->SetMin(d.min);
        e->SetMax(d.max);
        if (d.format || d.scale != 1)
            e->OnSetText = [d](int v) { return QString::fromStdString(editor::formatShown(d, v)); };
        if (d.scale != 1)
            e->OnTextToVal = [d](const QString& t) { return double(editor::parseShown(d, t.toStdString())); };
        e->SetValue(std::max(d.min, std::min(0, d.max)));
        e->OnChanged = [this, index](TNumEdit* self) {
            if (loading_) return;
            Bound& bound = bound_[index];
            if (bound.desc.choices.empty()) {
                userChanged(bound.desc, self->Value());
                return;
            }
            edit()[static_cast<std::size_t>(bound.desc.byte)] =
                editor::storeValue(bound.desc, bound.choice, self->Value());
            host_.ParameterChanged();
            repaintGraphics(bound.desc.byte);
        };
        b.widget = e;
        if (!d.choices.empty()) buildButtons(index);
        break;
    }
    case editor::ControlKind::Combo: {
        auto* c = new TListCombo(panel_);
        c->setObjectName(QString::fromLatin1(d.name));
        c->setGeometry(place);
        for (const char* item : d.items) c->addItem(QString::fromUtf8(item));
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
    case editor::ControlKind::Radio:
        buildButtons(index);
        b.widget = b.buttons.empty() ? nullptr : b.buttons.front();
        break;
    }
}

void TEditorForm::buildButtons(std::size_t index) {
    Bound& b = bound_[index];
    const editor::ParamDesc& d = b.desc;
    // Buttons of a plain code list stack downwards from the row's place.
    const std::size_t count = d.choices.empty() ? d.codes.size() : d.choices.size();
    auto placeOf = [&d](std::size_t i) {
        if (d.choices.empty()) return QRect(d.x, d.y + static_cast<int>(i) * d.h, d.w, d.h);
        const editor::Choice& c = d.choices[i];
        return QRect(c.x, c.y, c.w, c.h);
    };
    auto nameOf = [&d](std::size_t i) {
        if (d.choices.empty() || !*d.choices[i].name) return QString::fromLatin1(d.name) + QString::number(i);
        return QString::fromLatin1(d.choices[i].name);
    };
    if (d.look == editor::ChoiceLook::LitButtons) {
        for (std::size_t i = 0; i < count; ++i) {
            auto* button = new TBPButton(panel_);
            button->setObjectName(nameOf(i));
            button->setGeometry(placeOf(i));
            button->OnClick = [this, index, i](TBPButton*) { choiceClicked(index, static_cast<int>(i)); };
            b.buttons.push_back(button);
        }
        return;
    }
    auto* group = new QButtonGroup(this);
    for (std::size_t i = 0; i < count; ++i) {
        auto* r = new QRadioButton(panel_);
        r->setObjectName(nameOf(i));
        r->setGeometry(placeOf(i));
        r->setStyleSheet(QStringLiteral(
            "QRadioButton { color: white; background: transparent; }"
            "QRadioButton::indicator { width: 10px; height: 10px; border-radius: 6px;"
            " border: 1px solid #6a6c72; background: #0c0c0e; }"
            "QRadioButton::indicator:checked { border: 1px solid #efb700;"
            " background: qradialgradient(cx:0.5, cy:0.5, radius:0.5, fx:0.4, fy:0.4,"
            " stop:0 #fff2b0, stop:0.55 #efb700, stop:1 #7a5c00); }"));
        group->addButton(r, static_cast<int>(i));
        b.buttons.push_back(r);
    }
    connect(group, &QButtonGroup::idClicked, this, [this, index](int button) { choiceClicked(index, button); });
}

void TEditorForm::showChoice(Bound& b, int choice, int shown) {
    b.choice = choice;
    for (std::size_t k = 0; k < b.buttons.size(); ++k) {
        const bool on = static_cast<int>(k) == choice;
        if (auto* lit = qobject_cast<TBPButton*>(b.buttons[k])) {
            lit->SetHilite(on);
        } else if (auto* r = qobject_cast<QRadioButton*>(b.buttons[k])) {
            if (on) r->setChecked(true);
            else if (r->isChecked()) {
                // an exclusive group cannot uncheck its last button directly
                r->group()->setExclusive(false);
                r->setChecked(false);
                r->group()->setExclusive(true);
            }
        }
    }
    if (b.desc.kind != editor::ControlKind::NumEdit || b.desc.choices.empty()) return;
    const editor::Choice& c = b.desc.choices[static_cast<std::size_t>(
        std::clamp(choice, 0, static_cast<int>(b.desc.choices.size()) - 1))];
    auto* e = static_cast<TNumEdit*>(b.widget);
    const bool wasLoading = loading_;
    loading_ = true; // the range follows the button; the byte is stored by the caller
    e->SetMin(INT_MIN);
    e->SetMax(c.max);
    e->SetMin(c.min);
    e->SetValue(shown);
    e->setEnabled(c.enabled);
    loading_ = wasLoading;
}

void TEditorForm::choiceClicked(std::size_t index, int button) {
    Bound& b = bound_[index];
    if (b.desc.kind == editor::ControlKind::Radio) {
        showChoice(b, button, 0);
        userChanged(b.desc, button);
        return;
    }
    const int value = editor::choiceShown(b.desc, button, static_cast<TNumEdit*>(b.widget)->Value());
    showChoice(b, button, value);
    edit()[static_cast<std::size_t>(b.desc.byte)] = editor::storeValue(b.desc, button, value);
    host_.ParameterChanged();
    repaintGraphics(b.desc.byte);
}

const TEditorForm::Bound* TEditorForm::boundOf(int byte) const {
    for (const Bound& b : bound_)
        if (b.desc.byte == byte) return &b;
    return nullptr;
}

QWidget* TEditorForm::control(int byte) const {
    const Bound* b = boundOf(byte);
    return b ? b->widget : nullptr;
}

std::vector<QWidget*> TEditorForm::choiceButtons(int byte) const {
    const Bound* b = boundOf(byte);
    return b ? b->buttons : std::vector<QWidget*>{};
}

int TEditorForm::chosen(int byte) const {
    const Bound* b = boundOf(byte);
    return b ? b->choice : -1;
}

int TEditorForm::shown(int byte) const {
    const Bound* b = boundOf(byte);
    if (!b) return edit()[static_cast<std::size_t>(byte)];
    switch (b->desc.kind) {
    case editor::ControlKind::NumEdit: return static_cast<TNumEdit*>(b->widget)->Value();
    case editor::ControlKind::Combo: return static_cast<QComboBox*>(b->widget)->currentIndex();
    case editor::ControlKind::Radio: return b->choice;
    }
    return 0;
}

void TEditorForm::setShown(int byte, int value) {
    for (std::size_t i = 0; i < bound_.size(); ++i) {
        Bound& b = bound_[i];
        if (b.desc.byte != byte) continue;
        switch (b.desc.kind) {
        case editor::ControlKind::NumEdit: static_cast<TNumEdit*>(b.widget)->SetValue(value); break;
        case editor::ControlKind::Combo: {
            auto* c = static_cast<QComboBox*>(b.widget);
            if (value == c->currentIndex() || value < 0 || value >= c->count()) break;
            c->setCurrentIndex(value);
            userChanged(b.desc, value);
            break;
        }
        case editor::ControlKind::Radio:
            if (value != b.choice) choiceClicked(i, value);
            break;
        }
        return;
    }
}

GraphDrag::Channel TEditorForm::channel(int byte, GraphDrag::Axis axis, int range, int extent, int lo, int hi,
                                        Scale scale) const {
    GraphDrag::Channel c;
    c.axis = axis;
    c.range = range;
    c.extent = extent;
    c.lo = lo;
    c.hi = hi;
    const Bound* b = boundOf(byte);
    const int offset = b && scale == Scale::Stored ? b->desc.offset : 0;
    auto* self = const_cast<TEditorForm*>(this);
    if (scale == Scale::Stored) c.get = [self, byte] { return int(self->edit()[static_cast<std::size_t>(byte)]); };
    else c.get = [self, byte] { return self->shown(byte); };
    c.set = [self, byte, offset](int v) { self->setShown(byte, v + offset); };
    return c;
}

TNewPaintBox* TEditorForm::addGraph(const char* name, const QRect& place,
                                    std::function<void(QPainter&, int, int)> draw, bool handCursor) {
    auto* box = new TNewPaintBox(panel_);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(place);
    if (handCursor) box->setCursor(Qt::PointingHandCursor);
    box->OnPaint = [this, draw = std::move(draw)](TNewPaintBox* self, QPainter& p) {
        graph::paintGraph(self, p, panelBackground(), self->pos(), [&draw](QPainter& g, int W, int H) {
            g.setRenderHint(QPainter::Antialiasing);
            draw(g, W, H);
        });
    };
    return box;
}

TNewPaintBox* TEditorForm::addShelvingEq(const char* name, const QRect& place, int lowByte, int highByte) {
    TNewPaintBox* box = addGraph(name, place, [this, lowByte, highByte](QPainter& g, int W, int H) {
        graph::drawShelvingEq(g, graph::shelvingEq(edit()[static_cast<std::size_t>(lowByte)],
                                                   edit()[static_cast<std::size_t>(highByte)], W, H));
    });
    // The half pressed in decides which shelf moves (the middle column is the
    // low one's), up raises it.
    auto shelf = [this, box, &place](int byte, bool rightHalf) {
        GraphDrag::Channel c = channel(byte, GraphDrag::Axis::Vertical, 12, place.height(), -12, 12);
        c.when = [box, rightHalf](const QPoint& press) { return (press.x() > box->width() / 2) == rightHalf; };
        return c;
    };
    new GraphDrag(box, {shelf(lowByte, false), shelf(highByte, true)});
    return box;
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
        case editor::ControlKind::NumEdit:
            if (b.desc.choices.empty()) static_cast<TNumEdit*>(b.widget)->SetValue(shown[i].shown);
            else showChoice(b, shown[i].choice, shown[i].shown);
            break;
        case editor::ControlKind::Combo: {
            auto* c = static_cast<TListCombo*>(b.widget);
            c->setCurrentIndex(shown[i].shown);
            c->setStatusTip(QString::fromStdString(longHint(itemHelp(b.desc, shown[i].shown).toStdString())));
            break;
        }
        case editor::ControlKind::Radio: showChoice(b, shown[i].shown, 0); break;
        }
    }
    loading_ = false;
    repaintGraphics(-1);
    if (corrected) host_.ParameterChanged();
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

void TEditorForm::setChoiceFaces(int byte, const std::vector<ButtonFaces>& faces) {
    const Bound* b = boundOf(byte);
    if (!b) return;
    for (std::size_t i = 0; i < b->buttons.size() && i < faces.size(); ++i) {
        auto* button = qobject_cast<TBPButton*>(b->buttons[i]);
        if (!button) continue;
        button->SetUpGlyph(faces[i].up);
        button->SetDwGlyph(faces[i].down.isNull() ? faces[i].lit : faces[i].down);
        button->SetLiGlyph(faces[i].lit);
    }
}

void TEditorForm::showItemHelp(QComboBox* combo, const editor::ParamDesc& d, int index) {
    const QString help = itemHelp(d, index);
    combo->setStatusTip(QString::fromStdString(longHint(help.toStdString())));
    host_.showHint(help);
}

} // namespace klv

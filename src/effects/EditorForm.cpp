// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/EditorForm.h"

#include "controls/BitPanel.h"
#include "controls/BPButton.h"
#include "controls/ListCombo.h"
#include "controls/NewPaintBox.h"
#include "controls/NumEdit.h"
#include "effects/EditorHost.h"
#include "effects/EffectTypeTable.h"
#include "effects/GraphPaint.h"
#include "look/Hints.h"
#include "look/Sprites.h"
#include "look/Theme.h"

#include <QApplication>
#include <QPainter>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QScopedValueRollback>

#include <algorithm>
#include <memory>
#include <climits>
#include <string_view>

namespace klv {

namespace {

// Radio buttons in the panels' look: a sunken round window lit amber when on.
const QString kRadioStyle = QStringLiteral(
    "QRadioButton { background: transparent; spacing: 0px; }"
    "QRadioButton::indicator { width: 11px; height: 11px; border-radius: 7px; background: black;"
    " border-top: 2px solid #060608; border-left: 2px solid #060608;"
    " border-bottom: 2px solid #606268; border-right: 2px solid #606268; }"
    "QRadioButton::indicator:checked { background: qradialgradient(cx:0.5, cy:0.5, radius:0.5, fx:0.4, fy:0.4,"
    " stop:0 #ffe27a, stop:0.55 #efb700, stop:0.62 black, stop:1 black); }");

// Check boxes alike: a sunken square window with an amber tick.
const QString kCheckStyle = QStringLiteral(
    "QCheckBox { background: transparent; spacing: 0px; }"
    "QCheckBox::indicator { width: 10px; height: 10px; background: black;"
    " border-top: 2px solid #060608; border-left: 2px solid #060608;"
    " border-bottom: 2px solid #606268; border-right: 2px solid #606268; }"
    "QCheckBox::indicator:checked { background: qlineargradient(x1:0, y1:0, x2:1, y2:1,"
    " stop:0 #ffe27a, stop:1 #efb700); }");

} // namespace

// Builds an effect editor's controls from a table of parameter descriptions and keeps them in step
// with the host's edit buffer. Load carries values from the buffer to the controls, with loading_
// set so that the numeric fields and mode buttons do not store them back. A user's change runs the
// other way through userChanged: store, mirrors, host, graphs. Graphs draw from the buffer through
// amount but are dragged through the numeric fields, so a drag follows the same path as typing.
// Add graphs before drawing the panels, because the panel artwork takes its windows from the
// graphs registered by then.
TEditorForm::TEditorForm(EditorHost& host, const QString& panelName, const editor::Defaults& defaults,
                         std::vector<editor::ParamDesc> params, QSize extPanelSize)
    : QWidget(nullptr), host_(host), panel_(new TBitPanel(this)), saved_(defaults), params_(std::move(params)) {
    setAttribute(Qt::WA_DontShowOnScreen); // the form itself is never shown
    panel_->setObjectName(panelName);
    panel_->setGeometry(0, 0, 330, 140);
    panel_->BevelOuter = TPanelBevel::bvNone;
    panel_->SetColor(theme::kBlack);
    // A default QSize is invalid and means no extension panel; code that uses extPanel_ must
    // therefore expect null.
    if (extPanelSize.isValid()) {
        extPanel_ = new TBitPanel(this);
        extPanel_->setObjectName(panelName + QStringLiteral("Ext"));
        // Placed 10 pixels below the main panel, which ends at 140, so the two do not overlap.
        extPanel_->setGeometry(QRect(QPoint(0, 150), extPanelSize));
        extPanel_->BevelOuter = TPanelBevel::bvNone;
        extPanel_->SetColor(theme::kBlack);
    }
    bound_.reserve(params_.size());
    for (const editor::ParamDesc& d : params_) bound_.push_back({d, nullptr, {}});
    // Controls are built only when bound_ is complete: buildControl holds a reference into it,
    // which a growing vector could leave dangling, and the handlers find their entry again by
    // index.
    for (std::size_t i = 0; i < bound_.size(); ++i) buildControl(i);
}

TEditorForm::~TEditorForm() = default;

PatchData& TEditorForm::edit() const { return host_.editBuffer(); }

QPixmap TEditorForm::panelBackground() const { return artOf(panel_); }

QLabel* TEditorForm::addTitle(const QString& text, const QRect& place) {
    auto* title = new QLabel(text, panel_);
    title->setObjectName(QStringLiteral("TitleLabel"));
    title->setGeometry(place);
    title->setFont(theme::uiFont(12));
    title->setStyleSheet(QStringLiteral("QLabel { color: #efb700; background: transparent; }"));
    return title;
}

QPixmap TEditorForm::extPanelBackground() const { return extPanel_ ? artOf(extPanel_) : QPixmap(); }

// A parameter marked for the extension panel lands on the main one when the form has none, so the
// result is never null.
QWidget* TEditorForm::parentFor(const editor::ParamDesc& d) const {
    return d.ext && extPanel_ ? extPanel_ : panel_;
}

// Creates the widgets for one description, records them in its Bound and routes what the user does
// with them to userChanged. Graphic and Cleared parameters leave widget null, so look-ups by byte
// must allow for that.
void TEditorForm::buildControl(std::size_t index) {
    Bound& b = bound_[index];
    const editor::ParamDesc& d = b.desc;
    const QRect place(d.x, d.y, d.w, d.h);
    switch (d.kind) {
    case editor::ControlKind::NumEdit: {
        auto* e = new TNumEdit(parentFor(d));
        e->setObjectName(QString::fromLatin1(d.name));
        e->setGeometry(place);
        e->setFrame(false);
        e->setFont(theme::uiFont(12));
        // A field a mode disables (ISOLATOR's fixed bands) shows its value greyed.
        e->setStyleSheet(QStringLiteral("QLineEdit { background: black; color: white; border: none; }"
                                        "QLineEdit:disabled { color: #808080; }"));
        e->SetMin(d.min);
        e->SetMax(d.max);
        // The text hooks are set only where the description shows something other than the plain
        // number. They capture d by value, so each field carries its own copy of the description.
        if (d.format || d.textScale != 1 || d.text)
            e->OnSetText = [d](int v) { return QString::fromStdString(editor::formatShown(d, v)); };
        if (d.text && d.text->parse)
            e->OnTextToVal = [d](const QString& t) { return editor::parseShown(d, t.toStdString()); };
        else if (d.textScale != 1)
            e->OnTextToVal = [d](const QString& t) { return double(editor::parseTyped(d, t.toStdString())); };
        // Starts at the value nearest 0 that the range allows: 1 for 1..50, -5 for -20..-5.
        // OnChanged is attached only afterwards, so building the field stores nothing in the
        // buffer.
        e->SetValue(std::max(d.min, std::min(0, d.max)));
        e->OnChanged = [this, index](TNumEdit* self) {
            if (!loading_) userChanged(bound_[index].desc, self->Value());
        };
        b.widget = e;
        if (!d.modes.empty()) {
            // The value's store modes: switching mode stores the shown value anew.
            auto* group = new QButtonGroup(this);
            for (std::size_t i = 0; i < d.modes.size(); ++i) {
                const editor::StoreMode& m = d.modes[i];
                auto* r = new QRadioButton(parentFor(d));
                r->setObjectName(QString::fromLatin1(m.name));
                r->setGeometry(m.x, m.y, m.w, m.h);
                r->setStyleSheet(kRadioStyle);
                if (m.caption) {
                    r->setText(QString::fromUtf8(m.caption));
                    r->setFont(theme::uiFont(12));
                    r->setStyleSheet(kRadioStyle + QStringLiteral("QRadioButton { color: white; spacing: 4px; }"));
                }
                group->addButton(r, static_cast<int>(i));
                b.radios.push_back(r);
            }
            // The first mode is checked before the signal is connected, so this initial choice
            // does not count as a user's change.
            b.radios.front()->setChecked(true);
            applyModeRange(b, 0);
            connect(group, &QButtonGroup::idToggled, this, [this, index, e](int mode, bool on) {
                // The group signals both the button going off and the one coming on; acting on the
                // second alone gives one store per switch. While Load sets the buttons, nothing is
                // stored at all.
                if (!on || loading_) return;
                // The edit takes the mode's range first, keeping its value where it can.
                applyModeRange(bound_[index], mode);
                userChanged(bound_[index].desc, e->Value());
            });
        }
        break;
    }
    case editor::ControlKind::Combo: {
        auto* c = new TListCombo(parentFor(d));
        c->setObjectName(QString::fromLatin1(d.name));
        c->setGeometry(place);
        for (const char* item : d.items) c->addItem(QString::fromUtf8(item));
        // Qt sends activated only for a choice by the user, not for setCurrentIndex, so Load can
        // set the list without a loading_ check here.
        connect(c, &QComboBox::activated, this, [this, c, index](int item) {
            userChanged(bound_[index].desc, item);
            showItemHelp(c, bound_[index].desc, item);
        });
        // While the list is open, the list's hint and the status bar tell
        // what the item under the pointer is.
        connect(c, &TListCombo::itemHovered, this,
                [this, c, index](int item) { showItemHelp(c, bound_[index].desc, item); });
        b.widget = c;
        break;
    }
    case editor::ControlKind::Radio: {
        // Buttons with places of their own, or a stack downwards from the row's place.
        auto placeOf = [&d, &place](std::size_t i) {
            // Buttons without a place of their own are stacked by the row's height: with the row
            // at y 20 and 15 high, button 2 sits at y 50.
            if (i >= d.buttons.size()) return place.translated(0, static_cast<int>(i) * place.height());
            const editor::Button& bt = d.buttons[i];
            return QRect(bt.x, bt.y, bt.w, bt.h);
        };
        auto nameOf = [&d](std::size_t i) {
            // The number is the index from 0, so the second button of a row without names of its
            // own ends in 1.
            if (i >= d.buttons.size()) return QString::fromLatin1(d.name) + QString::number(i);
            return QString::fromLatin1(d.buttons[i].name);
        };
        if (d.look == editor::ChoiceLook::LitButtons) {
            for (std::size_t i = 0; i < d.codes.size(); ++i) {
                auto* button = new TBPButton(parentFor(d));
                button->setObjectName(nameOf(i));
                button->setGeometry(placeOf(i));
                // These buttons belong to no QButtonGroup, so exclusivity is made by hand: showLit
                // lights the chosen one and puts out the rest before the value is stored.
                button->OnClick = [this, index, i](TBPButton*) {
                    const int chosen = static_cast<int>(i);
                    showLit(bound_[index], chosen);
                    userChanged(bound_[index].desc, chosen);
                };
                b.lit.push_back(button);
            }
            // The first button stands for the whole row in control(); a row without codes has no
            // widget.
            b.widget = b.lit.empty() ? nullptr : b.lit.front();
            break;
        }
        auto* group = new QButtonGroup(this);
        for (std::size_t i = 0; i < d.codes.size(); ++i) {
            auto* r = new QRadioButton(parentFor(d));
            r->setObjectName(nameOf(i));
            r->setGeometry(placeOf(i));
            r->setStyleSheet(kRadioStyle);
            group->addButton(r, static_cast<int>(i));
            b.radios.push_back(r);
        }
        // idClicked answers clicks only, so the setChecked calls in Load do not come back here as
        // changes.
        connect(group, &QButtonGroup::idClicked, this,
                [this, index](int button) { userChanged(bound_[index].desc, button); });
        b.widget = b.radios.empty() ? nullptr : b.radios.front();
        break;
    }
    case editor::ControlKind::Check: {
        auto* c = new QCheckBox(parentFor(d));
        c->setObjectName(QString::fromLatin1(d.name));
        c->setGeometry(place);
        c->setStyleSheet(kCheckStyle);
        connect(c, &QCheckBox::clicked, this, [this, index](bool on) { userChanged(bound_[index].desc, on ? 1 : 0); });
        b.widget = c;
        break;
    }
    case editor::ControlKind::Graphic:
    case editor::ControlKind::Cleared: break; // no control of its own
    }
}

// Gives a numeric field the range and enabled state of a store mode without storing anything, even
// if the new range moves the value. A mode outside the list leaves the field enabled. The callers
// set or store the value themselves afterwards.
void TEditorForm::applyModeRange(Bound& b, int mode) {
    auto* e = static_cast<TNumEdit*>(b.widget);
    const editor::Range r = editor::modeRange(b.desc, mode);
    const bool enabled = mode < 0 || mode >= static_cast<int>(b.desc.modes.size()) ||
                         b.desc.modes[static_cast<std::size_t>(mode)].enabled;
    const bool wasLoading = loading_;
    loading_ = true; // the caller stores the value once it is in range
    // Dropping the minimum first keeps the range from turning inside out on the way: going from
    // 10..50 to 0..5, a new maximum of 5 would otherwise meet the old minimum of 10.
    e->SetMin(INT_MIN);
    e->SetMax(r.max);
    e->SetMin(r.min);
    e->setEnabled(enabled);
    // Restored rather than cleared, because Load calls this with loading_ already set and still
    // has controls to fill.
    loading_ = wasLoading;
}

// An index that matches no button, such as -1 for a byte without a choice, puts them all out.
void TEditorForm::showLit(Bound& b, int chosen) {
    for (std::size_t k = 0; k < b.lit.size(); ++k) b.lit[k]->SetHilite(static_cast<int>(k) == chosen);
}

void TEditorForm::setChoiceFaces(int byte, const std::vector<ButtonFaces>& faces) {
    for (Bound& b : bound_) {
        if (b.desc.byte != byte) continue;
        // The shorter of the two lists sets the end, so surplus buttons keep their present glyphs
        // and surplus faces are ignored.
        for (std::size_t i = 0; i < b.lit.size() && i < faces.size(); ++i) {
            b.lit[i]->SetUpGlyph(faces[i].up);
            // A face without a pressed picture shows its lit one while held down.
            b.lit[i]->SetDwGlyph(faces[i].down.isNull() ? faces[i].lit : faces[i].down);
            b.lit[i]->SetLiGlyph(faces[i].lit);
        }
    }
}

// Collects the buttons of every control on this byte, including the mode buttons of a numeric
// field. The list is empty when the byte has neither radio nor lit buttons.
std::vector<QWidget*> TEditorForm::choiceButtons(int byte) const {
    std::vector<QWidget*> out;
    for (const Bound& b : bound_) {
        if (b.desc.byte != byte) continue;
        for (QRadioButton* r : b.radios) out.push_back(r);
        for (TBPButton* l : b.lit) out.push_back(l);
    }
    return out;
}

TNewPaintBox* TEditorForm::addShelvingEq(const char* name, const QRect& place, int lowByte, int highByte) {
    TNewPaintBox* box = addGraph(name, place, {lowByte, highByte}, [this, lowByte, highByte](QPainter& g, int W, int H) {
        graph::drawShelvingEq(g, graph::shelvingEq(amount(lowByte), amount(highByte), W, H));
    });
    // The half pressed in decides which shelf moves (the middle column is the
    // low one's); up raises it.
    auto shelf = [this, box, &place](int byte, bool rightHalf) {
        // Both channels are vertical and are told apart by the press position alone: in a box 100
        // wide, x 50 still moves the low shelf and x 51 the high one.
        GraphDrag::Channel c = shownChannel(byte, GraphDrag::Axis::Vertical, 12, place.height());
        c.when = [box, rightHalf](const QPoint& press) { return (press.x() > box->width() / 2) == rightHalf; };
        return c;
    };
    new GraphDrag(box, {shelf(lowByte, false), shelf(highByte, true)});
    return box;
}

TNewPaintBox* TEditorForm::addMeter(const char* name, const QRect& place, int byte, const QPixmap& grey,
                                    const QPixmap& lit) {
    // The pictures are captured by value because painting goes on long after the caller's pixmaps
    // may be gone.
    TNewPaintBox* box = addGraph(name, place, {byte}, [this, byte, grey, lit](QPainter& g, int W, int H) {
        graph::drawMeter(g, grey, lit, amount(byte), W, H);
    });
    GraphDrag::Channel c = shownChannel(byte, GraphDrag::Axis::Horizontal, 0, place.width());
    // The range is passed as 0 above and the step is set here instead, from the width less 12 and
    // a span of 50: a box 162 wide gives pixelStep(150, 50).
    c.step = graph::pixelStep(place.width() - 12, 50);
    new GraphDrag(box, {c});
    return box;
}

QLabel* TEditorForm::addTitle(const QRect& place) {
    // Remembered so that Load can fill in the type name; a title added with a text of its own
    // keeps that text.
    title_ = addTitle(QString(), place);
    return title_;
}

// The first entry in table order wins when several controls show the same byte. The result is null
// for an unknown byte and also for one without a widget.
QWidget* TEditorForm::control(int byte) const {
    for (const Bound& b : bound_)
        if (b.desc.byte == byte) return b.widget;
    return nullptr;
}

// Also null when the byte's first control is of another kind, so callers must check before use.
TNumEdit* TEditorForm::numEdit(int byte) const { return qobject_cast<TNumEdit*>(control(byte)); }

QRadioButton* TEditorForm::modeRadio(int byte, int mode) const {
    for (const Bound& b : bound_)
        if (b.desc.byte == byte && b.desc.kind == editor::ControlKind::NumEdit && mode >= 0 &&
            mode < static_cast<int>(b.radios.size()))
            return b.radios[static_cast<std::size_t>(mode)];
    return nullptr;
}

// Answers 0 when there are no radio buttons or none is checked, so a value without modes is stored
// with mode 0.
int TEditorForm::checkedMode(const Bound& b) const {
    for (std::size_t k = 0; k < b.radios.size(); ++k)
        if (b.radios[k]->isChecked()) return static_cast<int>(k);
    return 0;
}

void TEditorForm::storeChange(const editor::ParamDesc& d, int shown, int mode) {
    editor::storeShown(d, shown, edit(), mode);
}

// Stores a value the user chose and brings everything else into line. The store must come first
// because the mirrors and the graphs read the new value back from the edit buffer. The match on
// byte and kind also finds the mode for a description that is a copy, such as one from params_,
// and not the entry in bound_ itself.
void TEditorForm::userChanged(const editor::ParamDesc& d, int shown) {
    int mode = 0;
    for (const Bound& b : bound_)
        if (&b.desc == &d || (b.desc.byte == d.byte && b.desc.kind == d.kind)) mode = checkedMode(b);
    // The store comes before the notification.
    storeChange(d, shown, mode);
    showOnMirrors(d);
    host_.ParameterChanged();
    repaintGraphics(d.byte);
}

void TEditorForm::showOnMirrors(const editor::ParamDesc& changed) {
    // Controls that show the same byte (a gain on both panels) follow at
    // once; they store nothing more, the byte is already written.
    const bool wasLoading = loading_;
    loading_ = true;
    for (Bound& b : bound_) {
        // The control that was changed is recognised by its name and left alone, since it already
        // shows the value.
        if (b.desc.byte != changed.byte || std::string_view(b.desc.name) == changed.name) continue;
        const editor::Loaded l = editor::loadValue(b.desc, edit());
        if (b.desc.kind == editor::ControlKind::NumEdit) static_cast<TNumEdit*>(b.widget)->SetValue(l.shown);
        else if (b.desc.kind == editor::ControlKind::Combo) static_cast<QComboBox*>(b.widget)->setCurrentIndex(l.shown);
    }
    loading_ = wasLoading;
}

TNewPaintBox* TEditorForm::addGraph(const char* name, const QRect& place, std::vector<int> bytes, GraphDraw draw) {
    return addGraphOn(panel_, name, place, std::move(bytes), std::move(draw));
}

TNewPaintBox* TEditorForm::addExtGraph(const char* name, const QRect& place, std::vector<int> bytes, GraphDraw draw) {
    return addGraphOn(extPanel_ ? extPanel_ : panel_, name, place, std::move(bytes), std::move(draw));
}

// Only graphs with a GraphDrag as a direct child get the hand, so a graph that cannot be dragged
// does not look as if it could.
void TEditorForm::showHandOverGraphs(bool on) {
    for (const Graph& g : graphs_) {
        if (!g.box->findChild<GraphDrag*>(QString(), Qt::FindDirectChildrenOnly)) continue;
        if (on) g.box->setCursor(Qt::PointingHandCursor);
        else g.box->unsetCursor();
    }
}

TNewPaintBox* TEditorForm::addGraphOn(TBitPanel* panel, const char* name, const QRect& place, std::vector<int> bytes,
                                      GraphDraw draw) {
    auto* box = new TNewPaintBox(panel);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(place);
    // Each graph keeps its off-screen picture from one paint to the next.
    box->OnPaint = [this, panel, draw = std::move(draw), kept = std::make_shared<QPixmap>()](TNewPaintBox* self,
                                                                                            QPainter& p) {
        // The panel's artwork and the box's position in it are handed over at each paint, so a
        // graph follows when the artwork is made again for another screen scale. The cached
        // picture is held by a shared_ptr because std::function needs a copyable handler.
        graph::paintGraph(
            self, p, artOf(panel), self->pos(),
            [&draw](QPainter& g, int W, int H) {
                g.setRenderHint(QPainter::Antialiasing);
                draw(g, W, H);
            },
            kept.get());
    };
    // Registration ties the graph to its bytes for repaintGraphics and lets paintPanel find it
    // when it collects the windows.
    graphs_.push_back({box, std::move(bytes)});
    return box;
}

// Describes a drag that works on the numeric field of a byte instead of writing to the buffer. The
// limits are read once, at this call, while get and set use the live field. Without such a field
// the limits are 0..0, get gives 0 and set does nothing.
GraphDrag::Channel TEditorForm::shownChannel(int byte, GraphDrag::Axis axis, int range, int extent, bool invert) {
    TNumEdit* e = numEdit(byte);
    GraphDrag::Channel c;
    c.axis = axis;
    c.range = range;
    c.extent = extent;
    c.lo = e ? e->Min() : 0;
    c.hi = e ? e->Max() : 0;
    c.invert = invert;
    c.get = [e] { return e ? e->Value() : 0; };
    c.set = [e](int v) {
        if (e) e->SetValue(v);
    };
    return c;
}

// Reads the buffer and not the control, so graphs are right even when a control has yet to be
// updated. A byte that no description covers is returned as it is stored.
int TEditorForm::amount(int byte) const {
    for (const editor::ParamDesc& d : params_)
        if (d.byte == byte) {
            const int shown = editor::loadValue(d, edit()).shown;
            // Takes the display offset and sign off a plain numeric field: shown 5 with offset 1
            // and sign 1 gives 4, shown -12 with offset 0 and sign -1 gives 12. Values with modes
            // and other kinds of control are used as shown.
            return d.modes.empty() && d.kind == editor::ControlKind::NumEdit ? d.sign * (shown - d.offset) : shown;
        }
    return edit()[static_cast<std::size_t>(byte)];
}

TNewPaintBox* TEditorForm::addRamp(const char* name, const QRect& place, int byte, int clamp, int divisor,
                                   int dragRange) {
    return addRampOn(panel_, name, place, byte, clamp, divisor, dragRange);
}

TNewPaintBox* TEditorForm::addExtRamp(const char* name, const QRect& place, int byte, int clamp, int divisor,
                                      int dragRange) {
    return addRampOn(extPanel_ ? extPanel_ : panel_, name, place, byte, clamp, divisor, dragRange);
}

TNewPaintBox* TEditorForm::addRampOn(TBitPanel* panel, const char* name, const QRect& place, int byte, int clamp,
                                     int divisor, int dragRange) {
    TNewPaintBox* box = addGraphOn(panel, name, place, {byte}, [this, byte, clamp, divisor](QPainter& g, int W, int H) {
        graph::fillPolygon(g, graph::ramp(amount(byte), clamp, divisor, W, H));
    });
    new GraphDrag(box, {shownChannel(byte, GraphDrag::Axis::Horizontal, dragRange, place.width())});
    return box;
}

TNewPaintBox* TEditorForm::addSlider(const char* name, const QRect& place, int byte, int steps, const QPixmap& knob) {
    TNewPaintBox* box = addGraph(name, place, {byte}, [this, byte, steps, knob](QPainter& g, int W, int H) {
        // the groove the knob rides in
        g.fillRect(QRectF(2, H / 2 - 1, W - 4, 3), QColor(44, 45, 49));
        g.fillRect(QRectF(2, H / 2 + 1, W - 4, 1), QColor(80, 82, 88));
        // Clamped so that a byte beyond the last step cannot carry the knob out of its groove.
        graph::drawSlider(g, knob, std::clamp(amount(byte), 0, steps), steps, W);
    });
    new GraphDrag(box, {shownChannel(byte, GraphDrag::Axis::Horizontal, steps, place.width())});
    return box;
}

TNewPaintBox* TEditorForm::addFader(const char* name, const QRect& place, int byte, int steps, const QPixmap& knob) {
    TNewPaintBox* box = addGraph(name, place, {byte}, [this, byte, steps, knob](QPainter& g, int, int H) {
        // The knob is measured in logical pixels like the box: a picture 40 pixels high at scale 2
        // counts as 20, which leaves a travel of 80 in a box 100 high. Its raw pixel height would
        // shorten the travel on dense screens.
        const int travel = H - static_cast<int>(knob.deviceIndependentSize().height());
        graph::drawKeyedSprite(g, QPoint(0, graph::faderKnobY(amount(byte), steps, travel)), knob, QPoint(0, 0));
    });
    setBare(box);
    auto* drag = new GraphDrag(box, {shownChannel(byte, GraphDrag::Axis::Vertical, steps, place.height())});
    drag->setFallBackMargin(place.width());
    return box;
}

void TEditorForm::drawPanel(const std::vector<artwork::PanelLabel>& labels, std::vector<QRect> windows,
                            const std::function<void(QPainter&)>& decorate) {
    paintPanel(panel_, false, labels, std::move(windows), decorate);
}

void TEditorForm::drawExtPanel(const std::vector<artwork::PanelLabel>& labels, std::vector<QRect> windows,
                               const std::function<void(QPainter&)>& decorate) {
    if (extPanel_) paintPanel(extPanel_, true, labels, std::move(windows), decorate);
}

// Collects the windows to cut into one panel and sets up its artwork. The graphs and their bare
// marks are read at this call, so anything added or marked later shows only after the panel is
// drawn again.
void TEditorForm::paintPanel(TBitPanel* panel, bool ext, const std::vector<artwork::PanelLabel>& labels,
                             std::vector<QRect> windows, const std::function<void(QPainter&)>& decorate) {
    for (const editor::ParamDesc& d : params_)
        if ((d.kind == editor::ControlKind::NumEdit || d.kind == editor::ControlKind::Combo) && d.w > 0 &&
            d.ext == ext)
            windows.emplace_back(d.x, d.y, d.w, d.h);
    for (const Graph& g : graphs_)
        if (!g.bare && g.box->parentWidget() == panel) windows.push_back(g.box->geometry());
    // Two forms may name their panels alike: the artwork is cached per form class.
    const QString key = QString::fromLatin1(metaObject()->className()) + QLatin1Char(':') + panel->objectName();
    (ext ? extPanelArt_ : panelArt_) = [key, size = panel->size(), labels, windows, decorate](qreal dpr) {
        return artwork::editorPanel(key, size, labels, windows, dpr, decorate);
    };
    panel->SetBitmap(QPixmap()); // a picture drawn before is redrawn with these marks
    panel->OnPaint = [this](TBitPanel* b, QPainter& p) {
        // Called for its effect and not its result: it renews the panel's bitmap if the screen
        // scale has changed since the last paint.
        artOf(b);
        p.fillRect(b->rect(), b->Color());
    };
}

// Makes the panel's picture on first use and again when the device pixel ratio changes, as when
// the window moves to a denser screen. A panel not yet drawn has no artwork function and keeps the
// bitmap it has. Although const, it does replace the panel's bitmap.
const QPixmap& TEditorForm::artOf(TBitPanel* panel) const {
    const auto& art = panel == extPanel_ ? extPanelArt_ : panelArt_;
    const qreal dpr = panel->devicePixelRatioF();
    if (art && (panel->Bitmap().isNull() || panel->Bitmap().devicePixelRatio() != dpr)) panel->SetBitmap(art(dpr));
    return panel->Bitmap();
}

// Keeps the panel from drawing a window around this graph. It has to run before drawPanel or
// drawExtPanel, which is where the mark is read.
void TEditorForm::setBare(TNewPaintBox* graph) {
    for (Graph& g : graphs_)
        if (g.box == graph) g.bare = true;
}

TNewPaintBox* TEditorForm::addBarSlider(const char* name, const QRect& place, int byte,
                                        std::function<int(int travel)> barY) {
    // barY receives the free travel, the box height less the 5 of the bar, so 95 for a box 100
    // high. No drag is attached here, unlike with addSlider and addFader.
    TNewPaintBox* box = addGraph(name, place, {byte}, [barY = std::move(barY)](QPainter& g, int W, int H) {
        const qreal dpr = g.device()->devicePixelRatioF();
        const QSize bar(W - 4, 5);
        // addGraphOn switches antialiasing on before each draw, so it has to be switched off again
        // in here.
        g.setRenderHint(QPainter::Antialiasing, false);
        // The frame runs a little past the box, as a taller picture cut by it.
        graph::drawBarSlider(g, sprites::sliderFrame(QSize(W, H + 5), dpr), sprites::sliderBar(bar, dpr),
                             barY(H - bar.height()));
    });
    setBare(box); // the opaque frame is its own window
    return box;
}

TNewPaintBox* TEditorForm::addLfo(const char* name, const QRect& place, int depthByte, int rateByte, int clamp,
                                 int divisor) {
    TNewPaintBox* box = addGraph(name, place, {depthByte, rateByte},
                                 [this, depthByte, rateByte, clamp, divisor](QPainter& g, int W, int H) {
                                     graph::drawLfo(g, graph::lfoGraph(amount(depthByte), clamp, divisor,
                                                                       amount(rateByte), W, H));
                                 });
    // One drag serves both values: up and down moves the depth over half the height, sideways
    // moves the rate over the full width, inverted.
    new GraphDrag(box,
                  {shownChannel(depthByte, GraphDrag::Axis::Vertical, clamp, place.height() / 2),
                   shownChannel(rateByte, GraphDrag::Axis::Horizontal, 49, place.width(), true)},
                  Qt::SizeBDiagCursor);
    return box;
}

void TEditorForm::TempoSync(int, int) {}

// Fills every control from the edit buffer. All bytes are read and corrected first, then the
// controls are set, and only then do the graphs, the loaded hook and the host hear of it, so each
// of them finds a finished form.
void TEditorForm::Load() {
    loading_ = true;
    if (title_) title_->setText(QString::fromStdString(typeName(edit().bank(), edit().type())));
    beforeLoad();
    std::vector<editor::Loaded> shown;
    // Showing a patch changes nothing, unless a byte of a field shown was out
    // of range: the corrected byte is written back and the change is reported.
    // The fields of an item a list does not show keep their bytes.
    const bool corrected = editor::loadAll(params_, edit(), shown,
                                           [this](const editor::ParamDesc& d) { return !fieldShown(d.byte); });
    // The bytes whose controls show another value now. Before its first Load
    // a form's controls stand for its default block.
    std::vector<int> changed;
    const bool first = !loadedOnce_;
    loadedOnce_ = true;
    for (std::size_t i = 0; i < bound_.size(); ++i) {
        Bound& b = bound_[i];
        switch (b.desc.kind) {
        case editor::ControlKind::NumEdit: {
            auto* e = static_cast<TNumEdit*>(b.widget);
            // Taken before the mode's range is applied, because the new range may already move the
            // field's value and hide the change.
            const int before = first ? editor::loadValue(b.desc, saved_.data()).shown : e->Value();
            // The mode first, so that the value is shown in it.
            if (shown[i].mode >= 0 && shown[i].mode < static_cast<int>(b.radios.size())) {
                b.radios[static_cast<std::size_t>(shown[i].mode)]->setChecked(true);
                applyModeRange(b, shown[i].mode);
            }
            e->SetValue(shown[i].shown);
            // Compares what the field holds after SetValue, so a value that ends up the same does
            // not count as changed.
            if (e->Value() != before) changed.push_back(b.desc.byte);
            break;
        }
        case editor::ControlKind::Combo: {
            auto* c = static_cast<TListCombo*>(b.widget);
            // Must be read before setCurrentIndex below, which replaces the old index.
            const int before = first ? editor::loadValue(b.desc, saved_.data()).shown : c->currentIndex();
            if (before != shown[i].shown) changed.push_back(b.desc.byte);
            c->setCurrentIndex(shown[i].shown); // -1: a byte past the list selects no item
            // No item means no help text: the index -1 must not reach itemHelp.
            const QString help = shown[i].shown >= 0 ? itemHelp(b.desc, shown[i].shown) : QString();
            c->setStatusTip(QString::fromStdString(longHint(help.toStdString())));
            break;
        }
        case editor::ControlKind::Radio:
            for (std::size_t k = 0; k < b.radios.size(); ++k) {
                QRadioButton* r = b.radios[k];
                if (static_cast<int>(k) == shown[i].shown) r->setChecked(true);
                else if (r->isChecked()) {
                    // an exclusive group cannot uncheck its last button directly
                    r->group()->setExclusive(false);
                    // Needed when the byte matches no button: shown is then -1 and the old choice
                    // would otherwise stay marked. Exclusivity comes back at once, so clicks still
                    // leave one button checked.
                    r->setChecked(false);
                    r->group()->setExclusive(true);
                }
            }
            showLit(b, shown[i].shown);
            break;
        case editor::ControlKind::Check:
            static_cast<QCheckBox*>(b.widget)->setChecked(shown[i].shown != 0);
            break;
        case editor::ControlKind::Graphic:
        case editor::ControlKind::Cleared: break;
        }
    }
    // Cleared before the hook below, so a change it makes to a numeric field is stored like any
    // other.
    loading_ = false;
    repaintGraphics(-1);
    loaded(changed);
    // Reported last, when the controls and the buffer agree on the corrected value.
    if (corrected) host_.ParameterChanged();
}

void TEditorForm::Save() { saved_.save(edit()); }

// Load must follow, since init changes only the buffer and the controls would go on showing the
// old values.
void TEditorForm::Init() {
    saved_.init(edit());
    Load();
}

// Takes over a number still being typed, which otherwise reaches the buffer only when the field
// loses focus or Enter is pressed. The focus may lie in another form's field or in no numeric
// field, and then nothing happens.
void TEditorForm::commitTypedValue() {
    auto* focused = qobject_cast<TNumEdit*>(QApplication::focusWidget());
    if (!focused || (!panel_->isAncestorOf(focused) && !(extPanel_ && extPanel_->isAncestorOf(focused)))) return;
    focused->commitText();
}

// A negative byte means all graphs, as after Load. update only schedules a paint, so several
// changes in a row can be drawn together.
void TEditorForm::repaintGraphics(int byte) {
    for (const Graph& g : graphs_)
        if (byte < 0 || std::find(g.bytes.begin(), g.bytes.end(), byte) != g.bytes.end()) g.box->update();
}

// Gives no help for any item, in which case showItemHelp passes on an empty hint.
QString TEditorForm::itemHelp(const editor::ParamDesc&, int) const { return {}; }

// Serves both hovering and choosing. It stores nothing, so moving over an open list leaves the
// patch as it is.
void TEditorForm::showItemHelp(QComboBox* combo, const editor::ParamDesc& d, int index) {
    const QString help = itemHelp(d, index);
    combo->setStatusTip(QString::fromStdString(longHint(help.toStdString())));
    host_.showHint(help);
}

} // namespace klv

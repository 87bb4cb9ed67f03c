// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// How the editors' panels read: every label of every type's panels stands
// whole inside its panel, off the rounded rim, and the names MULTI EFX draws
// for its modulation are lettered as the panel's own labels.

#include "EditorFixture.h"

#include "controls/BitPanel.h"
#include "effects/EditorForm.h"
#include "effects/EffectTypeTable.h"
#include "effects/extra/Multi.h"
#include "effects/extra/MultiWin.h"
#include "look/Theme.h"

using namespace klv;

namespace {

// A pixel of the labels' amber, or of its anti-aliased edge over the grey metal.
bool amberInk(QColor c) {
    return c.red() - c.blue() > 80 && c.green() - c.blue() > 40;
}

// The box round the amber ink of `img` inside `within` (logical pixels), empty without any.
QRect inkBox(const QImage& img, const QRect& within) {
    const qreal dpr = img.devicePixelRatio();
    QRect box;
    for (int y = int(within.top() * dpr); y < int((within.bottom() + 1) * dpr); ++y)
        for (int x = int(within.left() * dpr); x < int((within.right() + 1) * dpr); ++x)
            if (x >= 0 && y >= 0 && x < img.width() && y < img.height() && amberInk(img.pixelColor(x, y)))
                box |= QRect(int(x / dpr), int(y / dpr), 1, 1);
    return box;
}

// The panel's picture, drawn.
QImage pictureOf(TBitPanel* panel) {
    (void)panel->grab(); // paints it, which draws the picture
    return panel->Bitmap().toImage();
}

} // namespace

class PanelLookTest : public QObject {
    Q_OBJECT
    EditorFixture f_;

private Q_SLOTS:
    void init() { QVERIFY(f_.start()); }
    void cleanup() { f_.stop(); }

    void everyLabelStandsOffThePanelsRim() {
        constexpr int kRim = 4; // the rounded rim and its bevel
        TMainWin& main = f_.main();
        for (int bank = 0; bank < kBankCount; ++bank) {
            for (int type = 0; type < kTypesPerBank; ++type) {
                f_.pick(bank, type);
                TEditorForm* form = main.Editors.formFor(effectType(bank, type));
                QVERIFY(form);
                for (TBitPanel* panel : {form->GetPanel(), form->GetExtPanel()}) {
                    if (!panel) continue;
                    const QImage art = pictureOf(panel);
                    QVERIFY(!art.isNull());
                    const QRect whole = panel->rect();
                    const QRect inside = whole.adjusted(kRim, kRim, -kRim, -kRim);
                    for (const QRect& band : {QRect(whole.topLeft(), QSize(whole.width(), kRim)),
                                              QRect(whole.left(), inside.bottom() + 1, whole.width(), kRim),
                                              QRect(whole.topLeft(), QSize(kRim, whole.height())),
                                              QRect(inside.right() + 1, whole.top(), kRim, whole.height())}) {
                        const QRect ink = inkBox(art, band);
                        QVERIFY2(ink.isEmpty(),
                                 qPrintable(QStringLiteral("%1 %2: a label reaches the rim at %3,%4")
                                                .arg(QString::fromLatin1(effectType(bank, type)->Name),
                                                     panel->objectName())
                                                .arg(ink.x())
                                                .arg(ink.y())));
                    }
                }
            }
        }
    }

    void multiEfxNamesItsModulationInTheLabelsLettering() {
        TMainWin& main = f_.main();
        f_.pick(kExtraBank, 4);
        auto* multi = f_.form<TMultiWin>(EditorUnit::Multi);
        QVERIFY(multi);
        for (int connection : {0, 1}) { // a chorus, a flanger
            auto* connect = qobject_cast<TNumEdit*>(multi->control(multi::kConnectionByte));
            QVERIFY(connect);
            EditorFixture::type(connect, QString::number(connection + 1));
            QCOMPARE(int(main.EditBuffer[multi::kConnectionByte]), connection);
            // The header over the modulation's fields stands on the line of DELAY and REVERB, as high.
            const QImage ext = multi->GetExtPanel()->grab().toImage();
            const QRect delay = inkBox(ext, QRect(241, 10, 141, 30));
            const QRect reverb = inkBox(ext, QRect(447, 10, 141, 30));
            const QRect mod = inkBox(ext, multi->ModName->geometry());
            QVERIFY(!delay.isEmpty() && !mod.isEmpty());
            QCOMPARE(reverb.top(), delay.top());
            QCOMPARE(reverb.height(), delay.height());
            QCOMPARE(mod.top(), delay.top());
            QCOMPARE(mod.height(), delay.height());
            // Its mix's name is lettered as DELAY MIX and REVERB MIX below it.
            const QImage panel = multi->GetPanel()->grab().toImage();
            const QRect delayMix = inkBox(panel, QRect(170, 51, 110, 16));
            const QRect modMix = inkBox(panel, multi->MixName->geometry());
            QVERIFY(!delayMix.isEmpty() && !modMix.isEmpty());
            QCOMPARE(modMix.height(), delayMix.height());
            QVERIFY(std::abs(modMix.left() - delayMix.left()) <= 1);      // a C's bearing is not a D's
            QVERIFY(modMix.right() < multi->MixName->geometry().right()); // whole, not cut by its box
            QCOMPARE(modMix.bottom() - multi->MixName->geometry().top(), delayMix.bottom() - 51);
        }
    }
};

QTEST_MAIN(PanelLookTest)
#include "panel_look_test.moc"

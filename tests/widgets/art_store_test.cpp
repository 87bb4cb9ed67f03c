// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures drawn when the program is built: the store's format, that the
// artwork cache takes them, and that the main window's start-up finds all of
// its pictures there; and the one icon the program draws in place of Qt's.

#include "TestSetup.h"

#include "app/LaunchOptions.h"
#include "app/MainWin.h"
#include "effects/EditorSet.h"
#include "library/MemoWin.h"
#include "look/AppStyle.h"
#include "look/ArtStore.h"
#include "look/Artwork.h"

#include <QFile>
#include <QMenuBar>
#include <QPainter>
#include <QPixmapCache>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

using namespace klv;

namespace {

QImage sample(int width, int height, QColor colour) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(colour);
    p.drawEllipse(QRectF(0.5, 0.5, width - 1, height - 1)); // partly covered edge pixels: alpha between
    return image;
}

QImage pixels(const QImage& image) {
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

class ArtStoreTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup() {
        artstore::setStore({});
        artstore::setRecorder({});
        QPixmapCache::clear();
    }

    void packedPicturesComeBackAsTheyWent() {
        const std::vector<std::pair<QString, QImage>> in{
            {QStringLiteral("klv:a:3x5@1"), sample(3, 5, Qt::red)},
            {QStringLiteral("klv:b\u00e9:17x9@2"), sample(17, 9, Qt::blue)}};
        const QByteArray blob = artstore::pack(in);
        const auto out = artstore::unpack(blob);
        QCOMPARE(out.size(), in.size());
        for (std::size_t i = 0; i < in.size(); ++i) {
            QCOMPARE(out[i].first, in[i].first);
            QCOMPARE(pixels(out[i].second), pixels(in[i].second));
        }
    }

    void aCutOrForeignBlobGivesOnlyWhatCameWhole() {
        const std::vector<std::pair<QString, QImage>> in{
            {QStringLiteral("first"), sample(6, 4, Qt::green)},
            {QStringLiteral("second"), sample(5, 7, Qt::yellow)}};
        const QByteArray blob = artstore::pack(in);
        // The index comes first, then the pixels: the first picture's (a multiple
        // of 16 bytes, so none of the padding) end where the second's begin.
        const qsizetype firstEnd = blob.size() - 5 * 7 * 4;
        // Every cut: nothing read beyond the end (the sanitizer build checks), and a
        // picture is there only when all of it is.
        for (qsizetype n = 0; n < blob.size(); ++n) {
            const QByteArray cut = blob.left(n);
            const auto out = artstore::unpack(cut);
            QVERIFY2(out.size() <= 1, qPrintable(QString::number(n)));
            QCOMPARE(out.size() == 1, n >= firstEnd);
            if (!out.empty()) QCOMPARE(pixels(out[0].second), pixels(in[0].second));
        }
        QByteArray otherOrder = blob;
        std::reverse(otherOrder.begin() + 8,
                     otherOrder.begin() + 12); // the byte-order mark of another machine
        QVERIFY(artstore::unpack(otherOrder).empty());
        QByteArray huge = artstore::pack({in[0]});
        const quint32 side = 1u << 30;
        std::memcpy(huge.data() + 8 + 4 + 4 + 4 + 5, &side, 4); // a width no picture has
        QVERIFY(artstore::unpack(huge).empty());
        QVERIFY(artstore::unpack(QByteArray("KLVART1\n")).empty());
        QVERIFY(artstore::unpack(artstore::pack({in[0]}).replace(0, 8, "KLVART2\n")).empty());
        // Pixels said to lie beyond the end, or off a word boundary.
        const qsizetype offsetAt = 8 + 4 + 4 + 4 + 5 + 4 + 4 + 4;
        for (const quint32 offset : {quint32(huge.size()), 1u << 31, 18u}) {
            QByteArray moved = artstore::pack({in[0]});
            std::memcpy(moved.data() + offsetAt, &offset, 4);
            QVERIFY2(artstore::unpack(moved).empty(), qPrintable(QString::number(offset)));
        }
    }

    void anOpaquePictureIsUsedInPlace_data() {
        QTest::addColumn<qreal>("dpr");
        QTest::newRow("ratio 1") << 1.0;
        QTest::newRow("ratio 2") << 2.0;
    }

    // An opaque picture is kept without alpha, so that a pixmap takes it as it
    // is; the cache's pixmap then paints from the store's own bytes, at either
    // ratio (the ratio is the image's, not its pixels').
    void anOpaquePictureIsUsedInPlace() {
        QFETCH(qreal, dpr);
        QImage solid(40, 30, QImage::Format_ARGB32_Premultiplied);
        solid.fill(QColor(10, 20, 30));
        const QImage round = sample(40, 30, Qt::cyan);
        const QString solidKey = artwork::cacheKey(QStringLiteral("splash"), QSize(377, 246), dpr);
        const QByteArray blob = artstore::pack({{solidKey, solid}, {QStringLiteral("round"), round}});
        const auto out = artstore::unpack(blob);
        QCOMPARE(out.size(), std::size_t(2));
        QCOMPARE(out[0].second.format(), QImage::Format_RGB32);
        QCOMPARE(out[1].second.format(), QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(pixels(out[0].second), solid);
        QCOMPARE(pixels(out[1].second), round);

        artstore::setStore(blob);
        const QPixmap pm = artwork::splash(dpr);
        QCOMPARE(pm.devicePixelRatio(), dpr);
        const QImage shown = pm.toImage();
        QImage expected = solid;
        expected.setDevicePixelRatio(dpr);
        QCOMPARE(pixels(shown), expected);
        // The store shares the blob's bytes; the pixmap must not have copied them.
        const auto* bits = reinterpret_cast<const char*>(shown.constBits());
        QVERIFY(bits >= blob.constData() && bits < blob.constData() + blob.size());
    }

    void theCacheTakesAStoredPictureUnderItsKey() {
        const QImage stored = sample(513, 107, Qt::magenta);
        artstore::setStore(
            artstore::pack({{artwork::cacheKey(QStringLiteral("logo"), QSize(513, 107), 1), stored}}));
        QStringList drawn;
        artstore::setRecorder([&drawn](const QString& key, const QImage&) { drawn << key; });
        QCOMPARE(pixels(artwork::logo(1).toImage()), pixels(stored));
        QVERIFY(drawn.isEmpty());
        // Another ratio is not in the store: drawn, and seen by the recorder.
        const QPixmap sharp = artwork::logo(2);
        QCOMPARE(sharp.devicePixelRatio(), 2.0);
        QCOMPARE(drawn, QStringList{artwork::cacheKey(QStringLiteral("logo"), QSize(513, 107), 2)});
        QVERIFY(pixels(sharp.toImage()) != pixels(stored));
    }

    // A wide window's strip is painted from the base strip: it must look as if
    // drawn at its own width.
    void aWideStripLooksAsIfDrawnWhole_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<qreal>("dpr");
        for (const qreal dpr : {1.0, 2.0})
            for (const int width : {800, 801, 1280, 1920})
                QTest::addRow("%d at %g", width, dpr) << width << dpr;
    }

    void aWideStripLooksAsIfDrawnWhole() {
        QFETCH(int, width);
        QFETCH(qreal, dpr);
        const QSize size(width, 53);
        const QImage whole =
            artwork::render(size, dpr, [size](QPainter& p) { artwork::drawStripPanel(p, size); });
        // Painted as the main window paints it: a plain painter on black.
        QImage painted(whole.size(), QImage::Format_ARGB32_Premultiplied);
        painted.setDevicePixelRatio(dpr);
        painted.fill(Qt::black);
        {
            QPainter p(&painted);
            artwork::paintStripPanel(p, size, dpr);
        }
        QCOMPARE(pixels(painted), pixels(whole));
    }

    // The style the program runs with draws the menu bar's overflow arrow (so
    // that no image file, and no image plugin, is read for it at start-up).
    void theOverflowArrowIsDrawnInTheBarsTextColour() {
        AppStyle style;
        QMenuBar bar;
        QPalette pal = bar.palette();
        pal.setColor(QPalette::ButtonText, QColor(0, 200, 0));
        bar.setPalette(pal);
        for (const auto which :
             {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton})
            for (const qreal dpr : {1.0, 2.0}) {
                const QImage arrow =
                    style.standardIcon(which, nullptr, &bar).pixmap(QSize(12, 12), dpr).toImage();
                QCOMPARE(arrow.devicePixelRatio(), dpr);
                int inked = 0;
                for (int y = 0; y < arrow.height(); ++y)
                    for (int x = 0; x < arrow.width(); ++x) {
                        const QColor c = arrow.pixelColor(x, y);
                        if (c.alpha() < 200) continue;
                        ++inked;
                        QCOMPARE(c.rgb(), QColor(0, 200, 0).rgb());
                    }
                QVERIFY(inked >= 4 * dpr * dpr);
            }
        // Every other icon is the platform style's.
        QVERIFY(!style.standardIcon(QStyle::SP_DialogOkButton).isNull());
    }

    // What the program is built with covers what its main window draws at
    // start-up, so that none of it is drawn then.
    void theStartUpFindsEveryPictureInTheBuiltStore() {
        QFile built(QStringLiteral(KLV_ART_PATH));
        QVERIFY(built.open(QIODevice::ReadOnly));
        artstore::setStore(built.readAll());
        QStringList drawn;
        artstore::setRecorder([&drawn](const QString& key, const QImage&) { drawn << key; });
        QTemporaryDir dir;
        MainWinSetup setup = quietSetup(dir);
        setup.launch = parseLaunch({}, kLanguageEnglish);
        setup.showSplash = true;
        setup.listWindowsAfterMap = true;
        TMainWin main(setup);
        createEditorForms(main.Editors, main);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QTRY_VERIFY(main.MemoWin && main.MemoWin->isVisible()); // the windows that follow the first paint
        QTest::qWait(50);
        QVERIFY2(drawn.isEmpty(), qPrintable(drawn.join(QLatin1Char(' '))));
    }

    // A key stored twice is found in its last place: a picture that the run at
    // one ratio drew for another would take a window at that ratio into the
    // pages of the first.
    void eachPictureIsStoredOnce() {
        QFile built(QStringLiteral(KLV_ART_PATH));
        QVERIFY(built.open(QIODevice::ReadOnly));
        const QByteArray blob = built.readAll();
        QSet<QString> keys;
        for (const auto& [key, image] : artstore::unpack(blob)) {
            QVERIFY2(!keys.contains(key), qPrintable(key));
            keys.insert(key);
        }
        QVERIFY(!keys.isEmpty());
    }
};

QTEST_MAIN(ArtStoreTest)
#include "art_store_test.moc"

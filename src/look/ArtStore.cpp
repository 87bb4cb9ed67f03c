// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "look/ArtStore.h"

#include <QCoreApplication>
#include <QHash>
#include <QPixmapCache>

#include <cstdint>
#include <cstring>
#include <optional>

namespace klv::artstore {

namespace {

// "KLVART3\n", a byte-order mark, a count, then an index: per picture its key
// (length and UTF-8), width, height, pixel format and where its pixels start.
// The pixels follow the index, each picture's on a 16-byte boundary, in the
// builder's byte order: RGB32 for an opaque picture (a pixmap then takes it
// as it is, with no scan for alpha and no copy), premultiplied ARGB32 for the
// others. Raw pixels: decoding a compressed picture cost as much as drawing
// it. The index comes first so that loading the store reads only its first
// pages; a picture's pixels are read when it is painted.
constexpr char kMagic[] = "KLVART3\n";
constexpr qsizetype kMagicSize = sizeof kMagic - 1;
constexpr quint32 kByteOrderMark = 0x01020304;
constexpr qsizetype kAlign = 16;
constexpr quint32 kMaxSide = 16384;
enum PixelFormat : quint32 { kOpaque = 0, kPremultiplied = 1 };

void putWord(QByteArray& out, quint32 v) {
    out.append(reinterpret_cast<const char*>(&v), sizeof v);
}

class Reader {
public:
    explicit Reader(const QByteArray& data) : data_(data) {}
    std::optional<quint32> word() {
        if (data_.size() - at_ < 4) return std::nullopt;
        quint32 v = 0;
        std::memcpy(&v, data_.constData() + at_, sizeof v);
        at_ += 4;
        return v;
    }
    // The next `n` bytes; null when fewer are left.
    const char* bytes(quint64 n) {
        if (quint64(data_.size() - at_) < n) return nullptr;
        const char* p = data_.constData() + at_;
        at_ += qsizetype(n);
        return p;
    }
    // The `n` bytes at `offset`, wherever the reader is; null when they are not all there.
    const char* bytesAt(quint64 offset, quint64 n) const {
        if (offset > quint64(data_.size()) || quint64(data_.size()) - offset < n) return nullptr;
        return data_.constData() + offset;
    }

private:
    const QByteArray& data_;
    qsizetype at_ = 0;
};

struct Store {
    QByteArray blob; // the images in the index are views of it
    QHash<QString, QImage> index;

    void load(QByteArray b) {
        // Pixels are read as 32-bit words: a blob off that boundary is copied to one on it.
        if (reinterpret_cast<std::uintptr_t>(b.constData()) % alignof(quint32) != 0)
            b = QByteArray(b.constData(), b.size());
        blob = std::move(b);
        index.clear();
        for (auto& [key, image] : unpack(blob))
            index.insert(key, image);
    }
};

Store& store() {
    static Store s;
    return s;
}

Recorder& recorderSlot() {
    static Recorder r;
    return r;
}

bool opaque(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(row[x]) != 255) return false;
    }
    return true;
}

qsizetype aligned(qsizetype at) {
    return (at + kAlign - 1) / kAlign * kAlign;
}

} // namespace

QByteArray pack(const std::vector<std::pair<QString, QImage>>& images) {
    std::vector<QImage> converted;
    std::vector<QByteArray> keys;
    qsizetype indexEnd = kMagicSize + 8;
    for (const auto& [key, picture] : images) {
        converted.push_back(picture.convertToFormat(QImage::Format_ARGB32_Premultiplied));
        keys.push_back(key.toUtf8());
        indexEnd += 4 + keys.back().size() + 4 * 4;
    }
    QByteArray out(kMagic, kMagicSize);
    putWord(out, kByteOrderMark);
    putWord(out, quint32(images.size()));
    qsizetype pixelsAt = aligned(indexEnd);
    for (std::size_t i = 0; i < converted.size(); ++i) {
        const QImage& image = converted[i];
        putWord(out, quint32(keys[i].size()));
        out += keys[i];
        putWord(out, quint32(image.width()));
        putWord(out, quint32(image.height()));
        putWord(out, opaque(image) ? kOpaque : kPremultiplied);
        putWord(out, quint32(pixelsAt));
        pixelsAt = aligned(pixelsAt + qsizetype(image.width()) * image.height() * 4);
    }
    for (const QImage& image : converted) {
        out.append(QByteArray(aligned(out.size()) - out.size(), '\0'));
        for (int y = 0; y < image.height(); ++y)
            out.append(reinterpret_cast<const char*>(image.constScanLine(y)), qsizetype(image.width()) * 4);
    }
    return out;
}

std::vector<std::pair<QString, QImage>> unpack(const QByteArray& blob) {
    std::vector<std::pair<QString, QImage>> out;
    if (!blob.startsWith(QByteArray::fromRawData(kMagic, kMagicSize))) return out;
    if (reinterpret_cast<std::uintptr_t>(blob.constData()) % alignof(quint32) != 0) return out;
    Reader r(blob);
    r.bytes(kMagicSize);
    // Another byte order (a cross build) would give wrong colours: nothing is taken.
    if (r.word() != kByteOrderMark) return out;
    const std::optional<quint32> count = r.word();
    for (quint32 i = 0; count && i < *count; ++i) {
        const std::optional<quint32> keyLength = r.word();
        const char* key = keyLength ? r.bytes(*keyLength) : nullptr;
        const std::optional<quint32> width = key ? r.word() : std::nullopt;
        const std::optional<quint32> height = width ? r.word() : std::nullopt;
        const std::optional<quint32> format = height ? r.word() : std::nullopt;
        const std::optional<quint32> offset = format ? r.word() : std::nullopt;
        if (!offset || *width == 0 || *height == 0 || *width > kMaxSide || *height > kMaxSide) break;
        if (*format != kOpaque && *format != kPremultiplied) break;
        // Rows are read as 32-bit words.
        if (*offset % alignof(quint32) != 0) break;
        const char* pixels = r.bytesAt(*offset, quint64(*width) * *height * 4);
        if (!pixels) break;
        // A view of the blob: read-only, so that painting on it makes a copy.
        const QImage image(reinterpret_cast<const uchar*>(pixels), int(*width), int(*height), int(*width) * 4,
                           *format == kOpaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
        out.emplace_back(QString::fromUtf8(key, qsizetype(*keyLength)), image);
    }
    return out;
}

QImage find(const QString& key) {
    const QImage stored = store().index.value(key);
    if (stored.isNull()) return {};
    // A view of its own over the same bytes: the index's is shared, and a
    // shared image copies its pixels when only its ratio is set.
    return QImage(stored.constBits(), stored.width(), stored.height(), stored.bytesPerLine(), stored.format());
}

void setStore(QByteArray blob) {
    // Pictures cached from the store before may be views of the blob it lets go.
    if (QCoreApplication::instance()) QPixmapCache::clear();
    store().load(std::move(blob));
}

void setRecorder(Recorder r) {
    recorderSlot() = std::move(r);
}
const Recorder& recorder() {
    return recorderSlot();
}

} // namespace klv::artstore

#include "look/ArtStore.h"

#include <QHash>

#include <cstdint>
#include <cstring>
#include <optional>

namespace klv::artstore {

namespace {

// "KLVART2\n", a byte-order mark, a count, then per picture its key (length
// and UTF-8), width and height, and its pixels as premultiplied ARGB32 in the
// builder's byte order, starting on a 16-byte boundary. Raw pixels: decoding
// a compressed picture cost as much as drawing it.
constexpr char kMagic[] = "KLVART2\n";
constexpr qsizetype kMagicSize = sizeof kMagic - 1;
constexpr quint32 kByteOrderMark = 0x01020304;
constexpr qsizetype kAlign = 16;
constexpr quint32 kMaxSide = 16384;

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
    void align() { at_ = std::min(data_.size(), (at_ + kAlign - 1) / kAlign * kAlign); }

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

} // namespace

QByteArray pack(const std::vector<std::pair<QString, QImage>>& images) {
    QByteArray out(kMagic, kMagicSize);
    putWord(out, kByteOrderMark);
    putWord(out, quint32(images.size()));
    for (const auto& [key, picture] : images) {
        const QImage image = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QByteArray k = key.toUtf8();
        putWord(out, quint32(k.size()));
        out += k;
        putWord(out, quint32(image.width()));
        putWord(out, quint32(image.height()));
        out.append(QByteArray((kAlign - out.size() % kAlign) % kAlign, '\0'));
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
        if (!height || *width == 0 || *height == 0 || *width > kMaxSide || *height > kMaxSide) break;
        r.align();
        const char* pixels = r.bytes(quint64(*width) * *height * 4);
        if (!pixels) break;
        // A view of the blob: read-only, so that painting on it makes a copy.
        const QImage image(reinterpret_cast<const uchar*>(pixels), int(*width), int(*height), int(*width) * 4,
                           QImage::Format_ARGB32_Premultiplied);
        out.emplace_back(QString::fromUtf8(key, qsizetype(*keyLength)), image);
    }
    return out;
}

QImage find(const QString& key) {
    return store().index.value(key);
}

void setStore(QByteArray blob) {
    store().load(std::move(blob));
}

void setRecorder(Recorder r) {
    recorderSlot() = std::move(r);
}
const Recorder& recorder() {
    return recorderSlot();
}

} // namespace klv::artstore

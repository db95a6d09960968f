#include "ui/clips/aviclip.h"

#include <QFile>

#include <optional>

#include "game/error.h"
#include "ui/clips/dibframe.h"
#include "ui/riff/riffchunks.h"

namespace tarv {
namespace {

using riff::Chunk;
using riff::Malformed;

// Limits that keep a damaged header from asking for absurd amounts of memory
// or a timer that fires without pause.
constexpr int MaxSide = 4096;
constexpr qint64 MaxDecodedPixels = 16 * 1024 * 1024;
constexpr quint32 MinMicroSecondsPerFrame = 1000;
constexpr quint32 MaxMicroSecondsPerFrame = 60'000'000;

constexpr quint32 BiRgb = 0;
constexpr quint32 BiRle8 = 1;
constexpr int BitmapInfoHeaderSize = 40;

struct MainHeader {
    quint32 microSecondsPerFrame;
    quint32 totalFrames;
    quint32 width;
    quint32 height;
};

struct VideoStream {
    int index;
    quint32 scale;
    quint32 rate;
    dib::Layout layout;
};

void require(bool condition)
{
    if (!condition)
        throw Malformed{};
}

const Chunk* find(const std::vector<Chunk>& chunks, QByteArrayView id)
{
    for (const Chunk& c : chunks)
        if (c.id == id)
            return &c;
    return nullptr;
}

const Chunk* findList(const std::vector<Chunk>& chunks, QByteArrayView listType)
{
    for (const Chunk& c : chunks)
        if (riff::isList(c, listType))
            return &c;
    return nullptr;
}

MainHeader readMainHeader(QByteArrayView avih)
{
    require(avih.size() >= 56);
    return {riff::u32(avih, 0), riff::u32(avih, 16), riff::u32(avih, 32), riff::u32(avih, 36)};
}

dib::Layout readLayout(QByteArrayView strf)
{
    require(strf.size() >= BitmapInfoHeaderSize);
    const quint32 headerSize = riff::u32(strf, 0);
    const qint32 width = riff::s32(strf, 4);
    const qint32 height = riff::s32(strf, 8);
    const quint16 bitCount = riff::u16(strf, 14);
    const quint32 compression = riff::u32(strf, 16);
    const quint32 colorsUsed = riff::u32(strf, 32);
    require(headerSize >= BitmapInfoHeaderSize && headerSize <= quint32(strf.size()));
    require(width > 0 && width <= MaxSide && height != 0 && height >= -MaxSide && height <= MaxSide);

    dib::Layout layout;
    layout.width = width;
    layout.height = height < 0 ? -height : height;
    layout.topDown = height < 0;
    if (compression == BiRgb && bitCount == 24) {
        layout.coding = dib::Coding::Rgb24;
        return layout;
    }
    require(bitCount == 8 && (compression == BiRgb || compression == BiRle8));
    // RLE frames are always stored bottom-up.
    require(compression == BiRgb || !layout.topDown);
    layout.coding = compression == BiRle8 ? dib::Coding::Rle8 : dib::Coding::Indexed8;

    const quint32 colors = colorsUsed == 0 ? 256 : colorsUsed;
    require(colors <= 256 && qsizetype(colors) * 4 <= strf.size() - qsizetype(headerSize));
    // Indices past the palette show black.
    layout.palette.fill(qRgb(0, 0, 0), 256);
    for (quint32 i = 0; i < colors; ++i) {
        const qsizetype at = headerSize + 4 * i;
        layout.palette[i] = qRgb(quint8(strf[at + 2]), quint8(strf[at + 1]), quint8(strf[at]));
    }
    return layout;
}

VideoStream readVideoStream(const std::vector<Chunk>& header)
{
    int index = 0;
    for (const Chunk& c : header) {
        if (!riff::isList(c, "strl"))
            continue;
        const std::vector<Chunk> stream = riff::listChunks(c);
        const Chunk* strh = find(stream, "strh");
        require(strh && strh->body.size() >= 36);
        if (strh->body.first(4) == QByteArrayView("vids")) {
            const Chunk* strf = find(stream, "strf");
            require(strf != nullptr);
            return {index, riff::u32(strh->body, 20), riff::u32(strh->body, 24), readLayout(strf->body)};
        }
        ++index;
    }
    throw Malformed{};
}

quint32 frameDuration(const MainHeader& main, const VideoStream& video)
{
    quint64 us = main.microSecondsPerFrame;
    if (us == 0 && video.rate != 0)
        us = quint64(video.scale) * 1'000'000 / video.rate;
    require(us >= MinMicroSecondsPerFrame && us <= MaxMicroSecondsPerFrame);
    return quint32(us);
}

bool isFrameOf(const Chunk& c, int streamIndex)
{
    const char digits[2] = {char('0' + streamIndex / 10), char('0' + streamIndex % 10)};
    return c.id.size() == 4 && c.id[0] == digits[0] && c.id[1] == digits[1]
        && (c.id.sliced(2) == QByteArrayView("db") || c.id.sliced(2) == QByteArrayView("dc"));
}

// Frame chunks in order; "rec " lists group chunks one level deep.
std::vector<QByteArrayView> frameChunks(const Chunk& movi, int streamIndex, quint32 wanted)
{
    std::vector<QByteArrayView> frames;
    auto take = [&](const Chunk& c) {
        if (frames.size() < wanted && isFrameOf(c, streamIndex))
            frames.push_back(c.body);
    };
    for (const Chunk& c : riff::listChunks(movi)) {
        if (riff::isList(c, "rec ")) {
            for (const Chunk& inner : riff::listChunks(c))
                take(inner);
        } else {
            take(c);
        }
    }
    require(frames.size() == wanted);
    return frames;
}

AviClip parse(QByteArrayView file)
{
    const std::vector<Chunk> top = riff::chunks(riff::form(file, "AVI "));
    const Chunk* hdrl = findList(top, "hdrl");
    const Chunk* movi = findList(top, "movi");
    require(hdrl && movi);
    const std::vector<Chunk> header = riff::listChunks(*hdrl);
    const Chunk* avih = find(header, "avih");
    require(avih != nullptr);
    const MainHeader main = readMainHeader(avih->body);
    const VideoStream video = readVideoStream(header);
    const dib::Layout& layout = video.layout;
    require(main.width == quint32(layout.width) && main.height == quint32(layout.height));
    require(main.totalFrames >= 1
            && qint64(main.totalFrames) * layout.width * layout.height <= MaxDecodedPixels);

    AviClip clip;
    clip.frameSize = QSize(layout.width, layout.height);
    clip.microSecondsPerFrame = int(frameDuration(main, video));
    QImage frame(clip.frameSize, QImage::Format_RGB32);
    frame.fill(layout.palette.isEmpty() ? qRgb(0, 0, 0) : layout.palette[0]);
    for (QByteArrayView bytes : frameChunks(*movi, video.index, main.totalFrames)) {
        // An empty chunk repeats the frame before it.
        if (!bytes.isEmpty())
            dib::decode(layout, bytes, frame); // writing detaches it from the frame kept before
        clip.frames.push_back(frame);
    }
    return clip;
}

} // namespace

AviClip parseAvi(QByteArrayView file)
{
    try {
        return parse(file);
    } catch (const Malformed&) {
        throw Error(AviOpenError);
    }
}

AviClip loadAvi(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw Error(AviOpenError);
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError)
        throw Error(AviOpenError);
    return parseAvi(bytes);
}

} // namespace tarv

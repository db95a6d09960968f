/*
 * Turns an AVI file into a list of fully decoded pictures and a frame duration. The headers are
 * read and checked first, then the frame chunks of the first video stream are gathered and decoded
 * in order onto one running picture, a copy of which is kept for each frame. The order matters,
 * since the header checks bound the memory that the later steps reserve. A failed check throws
 * Malformed, which parseAvi turns into the error callers see.
 */
#include "ui/clips/aviclip.h"

#include <optional>

#include "game/error.h"
#include "ui/clips/dibframe.h"
#include "ui/outsidefile.h"
#include "ui/riff/riffchunks.h"

namespace tarv {
namespace {

using riff::Chunk;
using riff::Malformed;

// Limits that keep a damaged header from asking for absurd amounts of memory
// or a timer that fires without pause.
constexpr int MaxSide = 4096;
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

// The index counts all streams in the header, not just video ones, because frame chunks are named
// by it.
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

// The first chunk of region with that id, or of that list type when id is "LIST".
std::optional<Chunk> first(QByteArrayView region, QByteArrayView id, QByteArrayView listType = {})
{
    std::optional<Chunk> found;
    riff::forEachChunk(region, [&](const Chunk& c) {
        // Testing found first keeps the earliest match when several chunks share an id.
        if (!found && c.id == id && (listType.isEmpty() || riff::isList(c, listType)))
            found = c;
    });
    return found;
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
    // A negative height marks rows stored from the top down. The lower bound also keeps the
    // negation below from overflowing.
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
    // The palette follows the header, four bytes a colour: with a 40-byte header, 256 colours need
    // a chunk of at least 1064 bytes. The count is limited first, so a huge value never reaches
    // the size comparison.
    require(colors <= 256 && qsizetype(colors) * 4 <= strf.size() - qsizetype(headerSize));
    // Indices past the palette show black.
    layout.palette.fill(qRgb(0, 0, 0), 256);
    for (quint32 i = 0; i < colors; ++i) {
        const qsizetype at = headerSize + 4 * i;
        // Entries are stored blue, green, red and a spare byte, so the offsets run backwards.
        layout.palette[i] = qRgb(quint8(strf[at + 2]), quint8(strf[at + 1]), quint8(strf[at]));
    }
    return layout;
}

VideoStream readVideoStream(QByteArrayView header)
{
    std::optional<VideoStream> video;
    int index = 0;
    riff::forEachChunk(header, [&](const Chunk& c) {
        if (video || !riff::isList(c, "strl"))
            return;
        const QByteArrayView stream = riff::listBody(c);
        const std::optional<Chunk> strh = first(stream, "strh");
        require(strh && strh->body.size() >= 36);
        if (strh->body.first(4) == QByteArrayView("vids")) {
            const std::optional<Chunk> strf = first(stream, "strf");
            require(strf.has_value());
            video = VideoStream{index, riff::u32(strh->body, 20), riff::u32(strh->body, 24), readLayout(strf->body)};
        }
        // Streams of other kinds count too: with sound first and video second, the video gets
        // index 1 and its frames are named 01db or 01dc.
        ++index;
    });
    require(video.has_value());
    return *video;
}

quint32 frameDuration(const MainHeader& main, const VideoStream& video)
{
    quint64 us = main.microSecondsPerFrame;
    // The stream's own rate stands in when the main header gives none: scale 1 and rate 15 make
    // 66666 microseconds. If the rate is zero as well, the duration stays 0 and the check below
    // refuses it.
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
    // The caller has already held the wanted count to the memory limit, so this reservation is
    // bounded.
    frames.reserve(wanted);
    auto take = [&](const Chunk& c) {
        if (frames.size() < wanted && isFrameOf(c, streamIndex))
            frames.push_back(c.body);
    };
    riff::forEachChunk(riff::listBody(movi), [&](const Chunk& c) {
        if (riff::isList(c, "rec "))
            riff::forEachChunk(riff::listBody(c), take);
        else
            take(c);
    });
    // Frames beyond the announced number are ignored, but too few make the clip invalid.
    require(frames.size() == wanted);
    return frames;
}

// What one decoded frame holds in memory.
qint64 frameBytes(const dib::Layout& layout)
{
    // Widening the width first makes the whole product 64 bits. A 320 by 240 picture takes 307200
    // bytes plus the overhead.
    return qint64(layout.width) * layout.height * 4 + FrameOverheadBytes;
}

AviClip parseAviChunks(QByteArrayView file)
{
    const QByteArrayView top = riff::form(file, "AVI ");
    const std::optional<Chunk> hdrl = first(top, "LIST", "hdrl");
    const std::optional<Chunk> movi = first(top, "LIST", "movi");
    require(hdrl && movi);
    const QByteArrayView header = riff::listBody(*hdrl);
    const std::optional<Chunk> avih = first(header, "avih");
    require(avih.has_value());
    const MainHeader main = readMainHeader(avih->body);
    const VideoStream video = readVideoStream(header);
    const dib::Layout& layout = video.layout;
    require(main.width == quint32(layout.width) && main.height == quint32(layout.height));
    // Every frame is counted at full size, even one that will share its pixels with the frame
    // before it.
    require(main.totalFrames >= 1 && main.totalFrames * frameBytes(layout) <= MaxDecodedClipBytes);

    AviClip clip;
    clip.frameSize = QSize(layout.width, layout.height);
    clip.microSecondsPerFrame = int(frameDuration(main, video));
    clip.frames.reserve(main.totalFrames);
    QImage frame(clip.frameSize, QImage::Format_RGB32);
    // QImage is null when its memory could not be allocated.
    require(!frame.isNull());
    // This is the picture before the first frame, and what shows if the first chunk is empty.
    frame.fill(layout.palette.isEmpty() ? qRgb(0, 0, 0) : layout.palette[0]);
    for (QByteArrayView bytes : frameChunks(*movi, video.index, main.totalFrames)) {
        // An empty chunk repeats the frame before it.
        if (!bytes.isEmpty())
            dib::decode(layout, bytes, frame); // writing detaches it from the frame kept before
        // QImage copies share their pixels until one is written to, so a repeated frame costs
        // hardly any memory.
        clip.frames.push_back(frame);
    }
    return clip;
}

} // namespace

AviClip parseAvi(QByteArrayView file)
{
    try {
        return parseAviChunks(file);
    } catch (const Malformed&) {
        throw Error(AviOpenError);
    }
}

AviClip loadAvi(const QString& path)
{
    // A file that could not be read ends in the same error as a malformed one, so callers have one
    // case to handle.
    const OutsideFile file = readOutsideFile(path, MaxAviFileBytes);
    if (file.status != OutsideFile::Status::Read)
        throw Error(AviOpenError);
    return parseAvi(file.bytes);
}

} // namespace tarv

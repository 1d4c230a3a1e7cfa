#include "platform/toolbox/qt/ImageFormats.h"

#include <QBuffer>
#include <QImageReader>
#include <QScopedValueRollback>
#include <QtEndian>

#include <algorithm>
#include <cstdio>
#include <optional>

namespace platform {
namespace {

using namespace std::string_view_literals;

constexpr std::string_view kIcnsType = "icns";
constexpr std::string_view kTableOfContentsType = "TOC ";
constexpr std::string_view kPngMagic = "\x89PNG";

FILE* mutedStream()
{
    static FILE* const stream = std::fopen("/dev/null", "we");
    return stream ? stream : stderr;
}

/// Reads the pictures in a file's bytes. Naming the format saves loading and asking every plug-in.
class Decoder {
public:
    Decoder(std::string_view bytes, const char* format)
        : m_bytes(QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size())))
    {
        m_buffer.open(QIODevice::ReadOnly);
        m_reader.setDevice(&m_buffer);
        m_reader.setFormat(format);
        m_reader.setAutoDetectImageFormat(format == nullptr);
    }

    QImageReader* operator->() { return &m_reader; }

private:
    // libtiff and libpng complain about a damaged file by themselves, past Qt's message handler.
    QScopedValueRollback<FILE*> m_muting{stderr, mutedStream()};
    QByteArray m_bytes;
    QBuffer m_buffer{&m_bytes};
    QImageReader m_reader;
};

bool isTiff(std::string_view bytes)
{
    return bytes.starts_with("II*\0"sv) || bytes.starts_with("MM\0*"sv);
}

/// An ICNS file is a block of blocks. Each starts with its type and its whole length.
struct Block {
    std::string_view type;
    std::string_view content;
};

/// Takes a block off the front; none when it is cut short.
std::optional<Block> takeBlock(std::string_view& bytes)
{
    constexpr std::size_t kTypeSize = 4;
    constexpr std::size_t kHeaderSize = kTypeSize + sizeof(quint32);
    const std::size_t size = bytes.size() < kHeaderSize ? 0 : qFromBigEndian<quint32>(&bytes[kTypeSize]);
    if (size < kHeaderSize || size > bytes.size())
        return std::nullopt;
    const Block block{bytes.substr(0, kTypeSize), bytes.substr(kHeaderSize, size - kHeaderSize)};
    bytes.remove_prefix(size);
    return block;
}

/// None when a block holds anything else. Qt's ICNS reader would load every image plug-in, and all the
/// libraries behind them, to recognize a PNG.
std::optional<std::vector<QImage>> decodePngBlocks(std::string_view blocks)
{
    std::vector<QImage> images;
    while (const std::optional<Block> block = takeBlock(blocks)) {
        if (block->content.starts_with(kPngMagic))
            images.push_back(Decoder(block->content, "png")->read());
        else if (block->type != kTableOfContentsType)
            return std::nullopt;
    }
    return images;
}

std::vector<QImage> decodeAnyBlocks(std::string_view file)
{
    std::vector<QImage> images;
    Decoder decoder(file, "icns");
    for (int index = 0; index < decoder->imageCount() && decoder->jumpToImage(index); ++index)
        images.push_back(decoder->read());
    return images;
}

} // namespace

QImage decodeImage(std::string_view bytes)
{
    return bytes.empty() ? QImage() : Decoder(bytes, isTiff(bytes) ? "tiff" : nullptr)->read();
}

std::vector<QImage> decodeIconFamily(std::string_view bytes)
{
    std::string_view rest = bytes;
    const std::optional<Block> family = takeBlock(rest);
    if (!family || family->type != kIcnsType)
        return {};

    const std::optional<std::vector<QImage>> pngs = decodePngBlocks(family->content);
    std::vector<QImage> images = pngs ? *pngs : decodeAnyBlocks(bytes);
    std::erase_if(images, [](const QImage& image) { return image.isNull(); });
    std::ranges::stable_sort(images, {}, &QImage::width);
    return images;
}

} // namespace platform

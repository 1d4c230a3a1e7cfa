#include "platform/toolbox/Graphics.h"

#include "platform/foundation/Files.h"
#include "platform/toolbox/qt/Conversions.h"
#include "platform/toolbox/qt/Pictures.h"

#include <QBuffer>
#include <QImageReader>
#include <QScopedValueRollback>
#include <QtEndian>

#include <algorithm>
#include <cstdio>
#include <map>

namespace platform {
namespace {

using namespace std::string_view_literals;

constexpr std::string_view kIcnsMagic = "icns";

FILE* mutedStream()
{
    static FILE* const stream = std::fopen("/dev/null", "we");
    return stream ? stream : stderr;
}

/// Reads the pictures in a file's bytes. Naming the format saves loading and asking every plug-in.
class Decoder {
public:
    Decoder(const std::string& bytes, const char* format)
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

std::string contentOf(const Url& file)
{
    const std::optional<String> path = file.filePath();
    return path ? readFile(*path).value_or("") : "";
}

bool isTiff(std::string_view bytes)
{
    return bytes.starts_with("II*\0"sv) || bytes.starts_with("MM\0*"sv);
}

/// The magic word is followed by the file's length.
bool isWholeIcns(std::string_view bytes)
{
    return bytes.starts_with(kIcnsMagic) && bytes.size() >= kIcnsMagic.size() + sizeof(quint32)
           && qFromBigEndian<quint32>(bytes.data() + kIcnsMagic.size()) <= bytes.size();
}

std::vector<QImage> readIconFamily(const std::string& bytes)
{
    std::vector<QImage> images;
    if (!isWholeIcns(bytes))
        return images;
    Decoder decoder(bytes, "icns");
    for (int index = 0; index < decoder->imageCount() && decoder->jumpToImage(index); ++index) {
        if (QImage image = decoder->read(); !image.isNull())
            images.push_back(std::move(image));
    }
    std::ranges::stable_sort(images, {}, &QImage::width);
    return images;
}

Result<Icon> makeIcon(std::vector<QImage> images, std::optional<Url> source)
{
    if (images.empty())
        return Failure{kNoSuchIcon};
    return Icon(std::make_shared<const Icon::Family>(Icon::Family{std::move(images), std::move(source)}));
}

std::optional<Image> makeImage(QImage image)
{
    if (image.isNull())
        return std::nullopt;
    return Image(std::make_shared<const Image::Pixels>(Image::Pixels{std::move(image)}));
}

std::map<std::pair<FourCC, FourCC>, Icon>& registeredIcons()
{
    static std::map<std::pair<FourCC, FourCC>, Icon> icons;
    return icons;
}

} // namespace

Image::Image(std::shared_ptr<const Pixels> pixels)
    : m_pixels(std::move(pixels))
{
}

std::optional<Image> Image::read(const Url& file)
{
    const std::string bytes = contentOf(file);
    if (bytes.empty())
        return std::nullopt;
    return makeImage(Decoder(bytes, isTiff(bytes) ? "tiff" : nullptr)->read());
}

std::optional<Image> Image::render(int width, int height, const std::function<Status(Canvas&)>& draw)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return std::nullopt;
    image.fill(Qt::transparent);
    QPainter painter(&image);
    PainterCanvas canvas(painter, {0, height});
    const Status status = draw(canvas);
    painter.end();
    return status == kNoError ? makeImage(std::move(image)) : std::nullopt;
}

int Image::width() const
{
    return m_pixels->image.width();
}

int Image::height() const
{
    return m_pixels->image.height();
}

Color Image::pixel(int x, int y) const
{
    return m_pixels->image.valid(x, y) ? toColor(m_pixels->image.pixelColor(x, y)) : Color{.alpha = 0};
}

Icon::Icon(std::shared_ptr<const Family> family)
    : m_family(std::move(family))
{
}

std::optional<Url> Icon::source() const
{
    return m_family->source;
}

Result<Icon> registerIcon(FourCC creator, FourCC type, const Url& file)
{
    Result<Icon> icon = makeIcon(readIconFamily(contentOf(file)), file);
    if (icon)
        registeredIcons().insert_or_assign({creator, type}, *icon);
    return icon;
}

void unregisterIcon(FourCC creator, FourCC type)
{
    registeredIcons().erase({creator, type});
}

Result<Icon> findIcon(FourCC creator, FourCC type)
{
    if (const auto found = registeredIcons().find({creator, type}); found != registeredIcons().end())
        return found->second;
    if (creator != kSystemIconCreator)
        return Failure{kNoSuchIcon};
    return makeIcon(drawSystemIcon(type), std::nullopt);
}

} // namespace platform
